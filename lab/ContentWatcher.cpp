/*
 * Turns file events under the Resources folder into reloads of live game data. WatchTree maps
 * inotify watch descriptors to folder paths, and Poll uses that map to turn events back into file
 * names. Apply then decides whether a file is a settings asset, which ReloadAsset reads into the
 * live object, or a template, which is dropped from the cache and announced through
 * OnTemplateChanged. Attach makes Poll run from a runtime hook, which the destructor removes.
 */
#include "lab/ContentWatcher.h"

#include "engine/core/Runtime.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Close-after-write catches files saved in place, moved-to catches saves that rename a finished
// file over the old one, and create is needed to notice new folders.
constexpr uint32_t kMask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE_SELF;
}

ContentWatcher::ContentWatcher(const std::string& contentDir) : _resources((fs::path(contentDir) / "Resources").string()) {
    // Non-blocking, because Poll reads until the queue is empty and would otherwise stall the
    // frame there.
    _fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_fd < 0) {
        engine::Log::Warning("Hot reload is off: inotify is not available (" + std::string(std::strerror(errno)) + ")");
        return;
    }
    WatchTree(_resources);
}

ContentWatcher::~ContentWatcher() {
    // The hook captures this object, so it must go first. The stored pointer is used only while a
    // runtime still exists.
    if (_runtime && engine::Runtime::Exists()) _runtime->RemoveHook(_hook);
    if (_fd >= 0) ::close(_fd);
}

void ContentWatcher::WatchTree(const std::string& folder) {
    // An inotify watch covers one folder and not its subfolders, hence the recursion. Adding a
    // folder already watched returns its existing descriptor, so its map entry is just written
    // again.
    int wd = inotify_add_watch(_fd, folder.c_str(), kMask);
    if (wd >= 0) _folders[wd] = folder;
    // With an error code the iterator ends the loop on an unreadable folder instead of throwing.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) WatchTree(it->path().string());
}

void ContentWatcher::Attach(engine::Runtime& runtime) {
    _runtime = &runtime;
    _hook = runtime.AddHook(engine::Phase::Input, [this] { Poll(); }, -50);
}

void ContentWatcher::Poll() {
    if (_fd < 0) return;
    // An editor's save is often several events (write, rename): each file is applied once per frame.
    std::set<std::string> changed;
    // Aligned for inotify_event because the bytes are read in place as that struct.
    alignas(inotify_event) char buffer[8192];
    while (true) {
        ssize_t n = ::read(_fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // An event is a fixed header followed by len bytes of name, so its size varies. The
            // step is taken before the continue statements below, which would otherwise loop on
            // the same event.
            p += sizeof(inotify_event) + e->len;
            auto folder = _folders.find(e->wd);
            // Events about the watched folder itself carry no name, so there is no file to apply.
            if (folder == _folders.end() || e->len == 0) continue;
            std::string file = (fs::path(folder->second) / e->name).string();
            if (e->mask & IN_ISDIR) {
                // A folder that appears while running needs its own watch before changes inside it
                // can be seen.
                if (e->mask & (IN_CREATE | IN_MOVED_TO)) WatchTree(file);
                continue;
            }
            // A bare create is not enough for a file, as its content may not be written yet.
            // Saving Bot.json.tmp is ignored for its extension; renaming it to Bot.json is picked
            // up.
            if ((e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) && fs::path(file).extension() == ".json") changed.insert(file);
        }
    }
    for (const std::string& file : changed) Apply(file);
}

bool ContentWatcher::ReloadAsset(const std::string& path, std::string& error) {
    auto file = engine::Resources::FilePath(path);
    if (!file) {
        error = "\"" + path + "\" is not a resource path";
        return false;
    }
    // Built aside first: only a file that reads without an error reaches the live asset.
    std::vector<std::string> problems;
    std::optional<nlohmann::json> doc;
    std::shared_ptr<engine::Asset> live;
    {
        engine::LogCapture capture;
        doc = engine::Resources::ReadJsonFile(*file);
        live = engine::Resources::LoadAsset(path, nullptr);
        // The built object is thrown away; what counts is the errors logged while building it.
        if (doc && live) engine::Resources::BuildAsset(*doc, *file, live->GetTypeInfo());
        for (const engine::LogEntry& e : capture.Entries())
            if (e.level == engine::LogLevel::Error) problems.push_back(e.message);
        // A failure that logged no error still needs a message, because an empty list means
        // success below and front() needs an entry.
        if (problems.empty() && (!doc || !live)) problems.push_back(*file + ": can't be read");
    }
    if (!problems.empty()) {
        for (const std::string& p : problems) engine::Log::Error(p);
        error = problems.front();
        return false;
    }
    engine::ReadContext ctx(*file);
    // Both doc and live are set here, since a missing one leaves an entry in problems and returns
    // above.
    if (doc->contains("fields")) {
        engine::ReadScope scope(ctx, "fields");
        engine::ReadFields(live.get(), *live->GetTypeInfo(), (*doc)["fields"], ctx);
    }
    ctx.RunDeferred();
    return true;
}

void ContentWatcher::Apply(const std::string& file) {
    std::error_code ec;
    // The path under Resources without its extension, with forward slashes:
    // Resources/Arenas/HardBot.json becomes Arenas/HardBot.
    std::string path = fs::relative(file, _resources, ec).replace_extension().generic_string();
    if (ec || path.empty()) return;
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A settings asset names its type; a template does not. A broken file counts as what it was.
    nlohmann::json peek = nlohmann::json::parse(text, nullptr, false);
    // Text that doesn't parse is judged by the words in it: a half-typed file with "type" and no
    // "components" goes to ReloadAsset, which reports the error.
    bool asset = peek.is_discarded() ? text.find("\"type\"") != std::string::npos && text.find("\"components\"") == std::string::npos
                                     : peek.is_object() && peek.contains("type");
    if (asset) {
        std::string error;
        if (ReloadAsset(path, error)) {
            ++_reloads;
            _lastError.clear();
            _lastChange = "reloaded " + path;
            engine::Log::Info("Hot reload: " + path);
        } else {
            _lastError = error;
            _lastChange = "kept the old " + path;
            engine::Log::Warning("Hot reload: kept the old " + path + " (" + error + ")");
        }
        return;
    }
    // A template: re-read when the game next asks for it; the game rebuilds what uses it now.
    auto json = engine::Resources::ReadJsonFile(file);
    // Returns before Unload, so broken JSON leaves the cached template in use.
    if (!json) {
        _lastError = file + ": not valid JSON";
        _lastChange = "kept the old " + path;
        return;
    }
    // Must come before the callback, or a rebuild started there would get the old template from
    // the cache.
    engine::Resources::Unload(path);
    _lastError.clear();
    _lastChange = "changed " + path;
    ++_reloads;
    if (OnTemplateChanged) OnTemplateChanged(path);
}
