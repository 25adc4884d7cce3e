#include "services/remote/RemoteManager.h"

#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/platform/NetworkAccess.h"
#include "engine/platform/WebRequest.h"

#include <cstdio>
#include <memory>

ENGINE_REGISTER(RemoteManager)

namespace {
std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}
} // namespace

void RemoteManager::Reflect(engine::Reflector<RemoteManager>&) {}

double RemoteManager::LastDownloadSeconds(const std::string& uri) const {
    auto it = _lastSeconds.find(uri);
    return it == _lastSeconds.end() ? -1.0 : it->second;
}

void RemoteManager::GetRemoteInfo(const std::string& uri, Callback callback) {
    if (auto it = downloadedUris.find(uri); it != downloadedUris.end()) {
        if (callback) callback(it->second);
        return;
    }
    if (!engine::NetworkAccess::IsReachable()) {
        if (callback) callback(std::string{});
        return;
    }
    std::vector<Callback>& waiting = requestUris[uri];
    waiting.push_back(std::move(callback));
    if (waiting.size() == 1) {
        ++_downloadsStarted;
        StartRoutine(Download(uri));
    }
}

engine::Routine RemoteManager::Download(std::string uri) {
    std::shared_ptr<engine::IWebOperation> op = engine::WebRequest::Get(uri, _requestSettings);
    if (!op->IsDone()) co_await engine::WaitUntil([op] { return op->IsDone(); });
    const engine::WebResponse& response = op->Response();
    _lastSeconds[uri] = response.seconds;
    std::string text;
    if (response.ok) {
        text = response.text;
        downloadedUris[uri] = text;
        engine::Log::Info("Remote text of " + uri + ": " + std::to_string(text.size()) + " bytes in " + Seconds(response.seconds));
    } else {
        // Not kept: the next request tries again.
        engine::Log::Warning("Remote text of " + uri + " could not be downloaded after " + Seconds(response.seconds) + ": " +
                             response.error);
    }
    std::vector<Callback> callbacks = std::move(requestUris[uri]);
    requestUris.erase(uri);
    for (Callback& callback : callbacks)
        if (callback) callback(text);
}
