/*
 * Maps the environment's locale to a language name, gives the data paths, hands web addresses to a
 * browser and passes quit requests on. The streaming path and the URL opener are process-wide
 * values in function-local statics, which their setters replace. An address must pass
 * IsSafeWebAddress before the current opener gets it. Quit prefers the current Engine and falls
 * back to a bare Runtime.
 */
#include "engine/app/Application.h"

#include "engine/app/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <map>

#ifndef RAGDOLL_STREAMING_ASSETS
#define RAGDOLL_STREAMING_ASSETS "StreamingAssets"
#endif

namespace engine {
namespace {
std::string& StreamingPath() {
    static std::string path = RAGDOLL_STREAMING_ASSETS;
    return path;
}

// True means only that the first fork worked: a missing xdg-open shows up in the grandchild, whose
// exit status nobody collects.
bool LaunchBrowser(const std::string& url) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // Detach twice so the browser never becomes our zombie.
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers
            // copied from the game, which exit() would run and flush a second time.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return true;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener = LaunchBrowser;
    return opener;
}
} // namespace

std::string Application::LanguageOfLocale(std::string_view locale) {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},   {"ru", "Russian"},  {"de", "German"},   {"fr", "French"},    {"es", "Spanish"},
        {"it", "Italian"},   {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"zh", "Chinese"},
        {"tr", "Turkish"},   {"pl", "Polish"},   {"uk", "Ukrainian"}, {"nl", "Dutch"},   {"sv", "Swedish"},
        {"ar", "Arabic"},    {"id", "Indonesian"}, {"th", "Thai"},    {"vi", "Vietnamese"}, {"cs", "Czech"}};
    std::string code;
    // Only the leading letters count: "ru_RU.UTF-8" stops at the underscore and gives "ru", so
    // Russian. An empty locale gives an empty code, which is not in the table and falls back to
    // English.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

std::string Application::SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // Unset, empty, "C" and "POSIX" values name no language, so the search moves on: LC_ALL=C
        // with LANG=de_DE.UTF-8 gives German.
        if (value && *value && std::string_view(value) != "C" && std::string_view(value) != "POSIX")
            return LanguageOfLocale(value);
    }
    return "English";
}

const std::string& Application::StreamingAssetsPath() { return StreamingPath(); }
void Application::SetStreamingAssetsPath(std::string path) { StreamingPath() = std::move(path); }
std::string Application::PersistentDataPath() { return SaveStore::Directory().string(); }

bool Application::IsSafeWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.substr(0, 8) == "https://") rest = url.substr(8);
    else if (url.substr(0, 7) == "http://") rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;
    // The unsigned type matters: as negative signed chars, UTF-8 bytes would compare below 0x20
    // and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsSafeWebAddress(url)) {
        Log::Error("Refused to open \"" + std::string(url) + "\": only http and https addresses are opened");
        return false;
    }
    return Opener()(std::string(url));
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function restores the browser launcher, since calling an empty std::function would
    // throw in OpenURL.
    Opener() = opener ? std::move(opener) : std::function<bool(const std::string&)>(LaunchBrowser);
}

void Application::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
    else if (Runtime::Exists()) Runtime::Current().RequestQuit();
}

void Application::Quit(int exitCode) {
    if (Engine* e = Engine::Current()) e->RequestQuit(exitCode);
    else if (Runtime::Exists()) Runtime::Current().RequestQuit();
}

std::string Application::Platform() { return "Linux"; }

} // namespace engine
