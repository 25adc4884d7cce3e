#pragma once
// The developers' tuning overlay (--dev, in the window): F1 shows or hides
// it. Drawn with Dear ImGui over the game after each frame: the frame-time
// graph, the time scale, pause and single step, physics debug lines, and
// live fields for the values designers tune most (the bots' settings, the
// level's MinForce and slow-motion preset, the player's fighter's balance
// and gait values, either fighter's joint drives, the camera mode). A change acts at once; "Write" puts
// the value back into its data file in place, the rest of the file as it
// was. Hot reload's last change and error show at the bottom.
//
//   TuningOverlay overlay(*window, engine.GetRuntime(), watcher.get());
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ConfigurableJoint;
class Runtime;
class SceneObject;
class WindowService;
}
class ContentWatcher;

class TuningOverlay {
public:
    /// Needs a window with graphics; Ok() is false (and nothing drawn) otherwise.
    TuningOverlay(engine::WindowService& window, engine::Runtime& runtime, const ContentWatcher* watcher);
    ~TuningOverlay();
    TuningOverlay(const TuningOverlay&) = delete;
    TuningOverlay& operator=(const TuningOverlay&) = delete;

    bool Ok() const { return _ok; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    /// Replaces the first number given to `field` in `file` with `value`,
    /// leaving every other byte of the file alone. False with a message
    /// when the file or the field is not there.
    static bool WriteBack(const std::string& file, const std::string& field, double value, std::string& message);
    /// Where one of a joint's drive values sits in its fighter's template
    /// (for SetJsonNumberInFile): the part's chain of names below the
    /// fighter's root, its ConfigurableJoint, the twist or swing drive, the
    /// spring or damper.
    /// The template a level's fighter was made from ("Fighters/PlayerFighter"):
    /// the level file's child of that name with a "template"; empty when none.
    static std::string FighterTemplate(const std::string& levelFile, const std::string& fighterName);
    static std::string DrivePath(const engine::ConfigurableJoint& joint, const engine::SceneObject* fighterRoot, bool twist,
                                 bool spring);

private:
    void Draw();
    void DrawTime();
    void DrawBots();
    void DrawLevel();
    void DrawFighter();
    void DrawJointDrives();
    void DrawStatus();
    void PhysicsLines();
    void SetTextInput(bool active);

    engine::WindowService& _window;
    engine::Runtime& _runtime;
    const ContentWatcher* _watcher;
    bool _ok = false;
    bool _visible = false;
    bool _physicsLines = false;
    int _drivesOfEnemy = 0; // the joint-drive section shows the player's (0) or the enemy's (1) fighter
    bool _paused = false;
    bool _textInput = false; // the window's text input turned on for a field
    int _stepFrames = 0;
    float _scaleBeforePause = 1;
    std::vector<float> _frameMs;
    size_t _frameAt = 0;
    std::string _message;
    int _stepHook = 0;
};
