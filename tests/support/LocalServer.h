#pragma once
// A real HTTP server on 127.0.0.1 for the web request tests, on a port the
// system picks, serving the answers a lookup service can give: good JSON,
// garbage, an HTML error page, a 500, a body over the cap, redirects. A
// second socket listens but never answers (a server that hangs). Nothing
// leaves the machine; the server stops with the object.
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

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


inline LocalServer::LocalServer() {
    auto json = [this](std::string path, int status, std::string body) { Answer(path, status, std::move(body)); };
    json("/good", 200, R"({"status": "success", "country": "DE"})");
    json("/extra", 200, R"({"status": "success", "country": "fr", "query": "127.0.0.1", "region": "IDF"})");
    json("/garbage", 200, "%%% {\"status\": \x01 not json");
    Answer("/html", 200, "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
    json("/error", 500, R"({"status": "success", "country": "DE"})");
    json("/wrong-shape", 200, R"({"status": 7, "country": ["DE"]})");
    json("/array", 200, R"([{"status": "success", "country": "DE"}])");
    json("/big", 200, R"({"status": "success", "country": "DE", "pad": ")" + std::string(100 * 1024, 'x') + "\"}");
    _server.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "file:///etc/passwd");
    });
    _server.Get("/redirect-away", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "http://example.com/geo");
    });
    _server.Get("/redirect-loop", [](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", "/redirect-loop");
    });
    _server.Get("/redirect-good", [](const httplib::Request&, httplib::Response& res) {
        res.status = 301;
        res.set_header("Location", "/good");
    });
    _server.Get("/.*", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_hits[req.path];
        auto it = _answers.find(req.path);
        if (it == _answers.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.status;
        res.set_content(it->second.body, it->second.type.c_str());
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the local test server could not bind");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    for (int i = 0; i < 500 && !_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    // Listens, never accepts: the kernel completes the handshake and the request waits forever.
    _silentSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_silentSocket < 0 || bind(_silentSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_silentSocket, 16) != 0 || getsockname(_silentSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the silent test socket could not listen");
    _silentPort = ntohs(address.sin_port);
}

inline LocalServer::~LocalServer() {
    _server.stop();
    if (_thread.joinable()) _thread.join();
    if (_silentSocket >= 0) close(_silentSocket);
}

inline std::string LocalServer::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
inline std::string LocalServer::SilentUrl() const { return "http://127.0.0.1:" + std::to_string(_silentPort) + "/geo"; }

inline int LocalServer::Hits(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _hits[path];
}

inline void LocalServer::Answer(const std::string& path, int status, std::string body, std::string type) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answers[path] = {status, std::move(body), std::move(type)};
}
