#pragma once
// A real HTTP server on 127.0.0.1 for the web request tests, on a port the
// system picks, serving the answers a lookup service can give: good JSON,
// garbage, an HTML error page, a 500, a body over the cap, redirects. A
// second socket listens but never answers (a server that hangs). Nothing
// leaves the machine; the server stops with the object.
#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LocalServer {
public:
    LocalServer();
    ~LocalServer();

    /// "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    /// An address whose server accepts connections and never answers.
    std::string SilentUrl() const;
    /// Requests that reached `path` so far.
    int Hits(const std::string& path);
    /// Replaces what `path` answers (status and body).
    void Answer(const std::string& path, int status, std::string body, std::string type = "application/json");

private:
    struct Reply {
        int status;
        std::string body;
        std::string type;
    };

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    int _silentSocket = -1;
    int _silentPort = 0;
    std::mutex _mutex;
    std::map<std::string, int> _hits;
    std::map<std::string, Reply> _answers;
};
