#pragma once
// Hot reload for developers (--dev): watches the content folder's
// Resources/ with inotify and, every frame, applies what changed. A changed
// settings asset that the game has loaded is read again into the same
// object, so its new values act at once; a file with an error keeps the
// old values and its error (file and field) is kept in LastError() for
// the tuning overlay. A changed object template (a level, a fighter) is
// dropped from the cache and OnTemplateChanged asks the game to rebuild.
//
//   ContentWatcher watcher(engine::Resources::DataRoot());
//   watcher.Attach(runtime);                  // polls in the Input phase
//   watcher.OnTemplateChanged = [](const std::string&) { CommonLevelsManager::Instance()->CreateLevel(); };
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

class ContentWatcher {
public:
    explicit ContentWatcher(const std::string& contentDir);
    ~ContentWatcher();
    ContentWatcher(const ContentWatcher&) = delete;
    ContentWatcher& operator=(const ContentWatcher&) = delete;

    /// inotify could watch the folder.
    bool Ok() const { return _fd >= 0; }
    /// Polls once per frame from the runtime's Input phase.
    void Attach(engine::Runtime& runtime);
    /// Reads the changes waiting and applies them (what the hook does).
    void Poll();

    /// The last reload's error ("<file>: <field>: <what>"), empty after a clean one.
    const std::string& LastError() const { return _lastError; }
    /// What the last change did, for the overlay ("reloaded Arenas/HardBot").
    const std::string& LastChange() const { return _lastChange; }
    int Reloads() const { return _reloads; }

    /// Reads a settings asset's file again into the cached object of that
    /// resource path, so everything holding it sees the new values at once.
    /// Fields the file no longer names keep their values. A file with an
    /// error changes nothing: false, with the first error ("<file>: <field>:
    /// <what>") in `error` and in the log.
    static bool ReloadAsset(const std::string& path, std::string& error);

    /// A loaded object template changed (resource path); the game rebuilds what uses it.
    std::function<void(const std::string& path)> OnTemplateChanged;

private:
    void WatchTree(const std::string& folder);
    void Apply(const std::string& file);

    std::string _resources;
    int _fd = -1;
    std::map<int, std::string> _folders;
    std::string _lastError;
    std::string _lastChange;
    int _reloads = 0;
    engine::Runtime* _runtime = nullptr;
    int _hook = 0;
};
