#pragma once
// Application services the game asks of the platform: language, paths,
// opening web pages and quitting. Pause, focus and quit notifications reach
// components through their OnApplication* hooks (see Runtime).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Application {
public:
    /// The user's language as an English name ("English", "Russian", "German", ...),
    /// from LC_ALL / LC_MESSAGES / LANG; "English" when unknown.
    static std::string SystemLanguage();
    /// Maps a locale code such as "ru_RU.UTF-8" or "pt-BR" to the language name.
    static std::string LanguageOfLocale(std::string_view locale);

    /// Folder of files shipped beside the game (the guid map "guids" lives here).
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    /// Folder of the save files.
    static std::string PersistentDataPath();

    /// Opens an http or https address in the user's browser (an argument
    /// list, never a shell). Other schemes and malformed addresses are refused
    /// with an error; returns whether the address was handed on.
    static bool OpenURL(std::string_view url);
    /// Replaces the opener (tests, headless runs record instead of opening).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool IsSafeWebAddress(std::string_view url);

    /// Ends the run after the current frame (pause then quit notifications first).
    static void Quit();
    /// Quit() with a process exit code: non-zero for a run that cannot go on
    /// (the designer data is broken), so scripts and CI see the failure.
    static void Quit(int exitCode);
    static bool IsPlaying() { return true; }
    /// "Linux" on the desktop; a phone build reports its own.
    static std::string Platform();
};

} // namespace engine
