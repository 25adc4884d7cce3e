#pragma once
// Downloads remote texts for the run: one download per address shared by
// every caller asking meanwhile (answered in request order), a good answer
// kept for the rest of the run, a failed one not kept, so a later request
// tries again (once the network is back). Every request ends within the
// web request's time limit, so a caller always gets its answer.
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/platform/IWebRequest.h"
#include "engine/platform/WebRequestSettings.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RemoteManager : public SingletonBehaviour<RemoteManager> {
    ENGINE_TYPE(RemoteManager, SingletonBehaviour<RemoteManager>)
public:
    using Callback = std::function<void(const std::string& text)>;

    /// Calls back with the text at `uri`, or an empty text when it could not
    /// be downloaded (at once when offline or already downloaded).
    void GetRemoteInfo(const std::string& uri, Callback callback);

    /// Whether a download for `uri` is in flight.
    bool IsDownloading(const std::string& uri) const { return requestUris.count(uri) > 0; }
    /// Downloads started this run (tests, the run report).
    int DownloadsStarted() const { return _downloadsStarted; }
    /// Wall-clock seconds the last finished download of `uri` took (-1: none yet).
    double LastDownloadSeconds(const std::string& uri) const;

    /// For the run report: each address with its state and the seconds its download took.
    nlohmann::json Report() const;

    /// Limits of each download (a 64 KB cap: settings documents are small).
    engine::WebRequestSettings _requestSettings;

    /// Moves the downloads on and answers those that ended (every frame).
    void Update() override;

    static void Reflect(engine::Reflector<RemoteManager>& r);

private:
    void Finish(const std::string& uri, const engine::WebResponse& response);

    std::map<std::string, std::shared_ptr<engine::IWebOperation>> _downloads;

    std::map<std::string, std::string> downloadedUris;
    std::map<std::string, std::vector<Callback>> requestUris;
    std::map<std::string, double> _lastSeconds;
    int _downloadsStarted = 0;
};
