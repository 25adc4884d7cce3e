/*
 * Fetches texts by address and joins callers that ask for the same one. GetRemoteInfo answers from
 * the kept texts or queues the callback, starting a web request for the first in the queue. Update
 * polls the running requests and passes ended ones to Finish, which keeps a good text and answers
 * the queue.
 */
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

nlohmann::json RemoteManager::Report() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [uri, seconds] : _lastSeconds)
        out[uri] = {{"state", downloadedUris.count(uri) ? "downloaded" : "failed"}, {"seconds", seconds}};
    // Written last, so an address being retried after a failure shows as waiting, not failed.
    for (const auto& [uri, op] : _downloads) out[uri] = {{"state", "waiting"}, {"seconds", op->Seconds()}};
    return out;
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
    // The callback is queued before the request starts because an operation that is done at once
    // goes straight to Finish, which answers from that queue.
    if (waiting.size() == 1) {
        ++_downloadsStarted;
        std::shared_ptr<engine::IWebOperation> op = engine::WebRequest::Get(uri, _requestSettings);
        if (op->IsDone()) Finish(uri, op->Response());
        else _downloads[uri] = std::move(op);
    }
}

void RemoteManager::Update() {
    if (_downloads.empty()) return;
    // Collected first because erasing would break the loop over the map, and callbacks run by
    // Finish may start new downloads.
    std::vector<std::pair<std::string, std::shared_ptr<engine::IWebOperation>>> ended;
    for (auto& [uri, op] : _downloads)
        if (op->IsDone()) ended.emplace_back(uri, op);
    for (auto& [uri, op] : ended) {
        _downloads.erase(uri);
        Finish(uri, op->Response());
    }
}

void RemoteManager::Finish(const std::string& uri, const engine::WebResponse& response) {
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
    // Taken out before the calls, so a callback that asks for a failed address again starts a new
    // download instead of changing the list being walked.
    std::vector<Callback> callbacks = std::move(requestUris[uri]);
    requestUris.erase(uri);
    for (Callback& callback : callbacks)
        if (callback) callback(text);
}
