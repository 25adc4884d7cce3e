#pragma once
// Screenshots of the game's telling moments, each the first time it comes:
// the menu, a duel under way, a clinch, a strong hit and its slow motion, a
// ring-out, a boss duel, the fatality's grading dial and its finishing
// sequence, the win and lose screens, the pause menu and an interstitial
// advert. For the docs, and for a quick look at a build.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class WindowService;
}

class MomentShots {
public:
    /// Files go to `folder` as <moment>.png.
    MomentShots(engine::WindowService& window, std::string folder);
    /// Once per frame, after the game's update.
    void OnFrame();
    /// Every moment has been written.
    bool Done() const;
    const std::vector<std::string>& Written() const { return _written; }

private:
    struct Moment {
        const char* name;
        /// Real seconds the condition must hold before the shot.
        double hold;
        std::function<bool()> condition;
        double since = -1;
        bool taken = false;
    };
    engine::WindowService& _window;
    std::string _folder;
    std::vector<Moment> _moments;
    std::vector<std::string> _written;
};
