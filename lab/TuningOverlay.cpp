/*
 * Shows a panel over the running game for changing its settings live and saving chosen values to
 * the data files. The constructor sets up ImGui on the game's SDL window and installs three
 * callbacks: one takes raw events, one draws, one runs at the end of a frame. Draw builds the
 * sections anew each time; their drag fields change the running game, while the Write buttons
 * change the files, through WriteBack or, for joint drives, through a JSON path. The outcome of a
 * write lands in one shared message, which DrawStatus shows. Where the window can't carry the
 * overlay, none of this is installed.
 */
#include "lab/TuningOverlay.h"

#include "lab/ContentWatcher.h"
#include "lab/JsonNumberEdit.h"
#include "lab/PhysicsLines.h"

#include "combat/camera/CameraController.h"
#include "core/bootstrap/BehaviourUtils.h"
#include "combat/characters/CharacterBase.h"
#include "combat/characters/EnemySettings.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/DebugDraw.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowService.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

constexpr int kGraphFrames = 240;

/// A settings asset of the game's data, for the bot section.
struct BotAsset {
    // Serves both to load the asset and, through FileOf, to find the file that Write changes.
    const char* path;
    const char* label;
};
constexpr BotAsset kBots[] = {{"Arenas/HardBot", "Hard bot (bosses, the duel runner's player side)"},
                              {"Arenas/EasyBot", "Easy bot (tutorials)"},
                              {"Fighters/EnemySettings", "Enemy's own settings (other levels)"}};

std::string FileOf(const std::string& resourcePath) { return engine::Resources::FilePath(resourcePath).value_or(""); }

} // namespace

TuningOverlay::TuningOverlay(engine::WindowService& window, engine::Runtime& runtime, const ContentWatcher* watcher)
    : _window(window), _runtime(runtime), _watcher(watcher), _frameMs(kGraphFrames, 0.0f) {
    auto* sdl = dynamic_cast<engine::SdlWindow*>(&window.GetWindow());
    if (!sdl || !window.HasGraphics() || !SDL_GL_GetCurrentContext()) {
        engine::Log::Warning("The tuning overlay needs the window; it is off");
        return;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(sdl->Handle(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set once ImGui is up; the destructor relies on it, since after the early return there is no
    // context, callback or hook to undo.
    _ok = true;
    window.GetEventRouter().onRawEvent = [this](const SDL_Event& e) {
        // Tested before visibility, because a hidden overlay must still open on F1. Key repeats
        // don't toggle, so holding F1 doesn't make the panel flicker.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) {
            _visible = !_visible;
            return true;
        }
        if (!_visible) return false;
        // While the panel is open ImGui is shown the event whether or not it wants it. The result
        // then says if the overlay claims it: mouse events when ImGui wants the mouse, others when
        // it wants the keyboard.
        ImGui_ImplSDL2_ProcessEvent(&e);
        const ImGuiIO& io = ImGui::GetIO();
        bool pointer = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEWHEEL;
        return pointer ? io.WantCaptureMouse : io.WantCaptureKeyboard;
    };
    window.SetOverlay([this] { Draw(); });
    // Single steps: one frame at the old time scale, then paused again.
    _stepHook = runtime.AddHook(engine::Phase::EndOfFrame, [this] {
        // A step sets the counter to 1; this takes it to 0 and stops time again. At 0 the first
        // test fails, so the time scale is left alone.
        if (_stepFrames > 0 && --_stepFrames == 0) engine::Time::SetTimeScale(0);
        if (_physicsLines) PhysicsLines();
    }, 100);
}

TuningOverlay::~TuningOverlay() {
    if (!_ok) return;
    // The callbacks capture this and use ImGui, so they go first; then the backends shut down
    // while their context still exists.
    _window.SetOverlay(nullptr);
    _window.GetEventRouter().onRawEvent = nullptr;
    if (engine::Runtime::Exists()) _runtime.RemoveHook(_stepHook);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// Changes a single number as text instead of parsing and dumping the JSON, so layout and the other
// values stay as they were. The first number under that key wins, wherever it stands in the file.
// False leaves the reason in message; success puts a summary there.
bool TuningOverlay::WriteBack(const std::string& file, const std::string& field, double value, std::string& message) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "can't read " + file;
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // Group 1 is the key with its colon, group 2 the number. The field goes into the pattern as it
    // is, so its name must hold no characters with a special meaning in a regex.
    std::regex number("(\"" + field + "\"\\s*:\\s*)(-?[0-9][0-9.eE+-]*)");
    std::smatch m;
    if (!std::regex_search(text, m, number)) {
        message = file + " has no number for " + field;
        return false;
    }
    char formatted[64];
    // Six digits hide what a float gains on the way to double: 0.1f arrives as 0.10000000149 and
    // is written as 0.1.
    std::snprintf(formatted, sizeof formatted, "%.6g", value);
    text.replace(static_cast<size_t>(m.position(2)), static_cast<size_t>(m.length(2)), formatted);
    // Written aside and renamed over, so a crash never leaves half a file.
    std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << text;
        if (!out) {
            message = "can't write " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        message = "can't replace " + file;
        return false;
    }
    message = "wrote " + field + " = " + formatted + " into " + file;
    return true;
}

void TuningOverlay::Draw() {
    // Taken before the visibility test, so the graph has its history ready when the panel opens.
    // The index wraps from 239 to 0 and, once moved on, points at the oldest sample.
    _frameMs[_frameAt] = engine::Time::UnscaledDeltaTime() * 1000.0f;
    _frameAt = (_frameAt + 1) % _frameMs.size();
    if (!_visible) {
        // A panel closed in the middle of typing must not leave text input on in the game.
        SetTextInput(false);
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // At the right edge, clear of the fighters in the middle.
    const ImGuiIO& io = ImGui::GetIO();
    // Applies the first time the window appears; after that it stays where the user drags it. The
    // next run starts here again, as no ini file is kept.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - 480, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(470, std::min(700.0f, io.DisplaySize.y - 20)), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::Begin("Tuning (F1)");
    ImGui::PushItemWidth(110);
    DrawTime();
    DrawBots();
    DrawLevel();
    DrawFighter();
    DrawJointDrives();
    DrawStatus();
    ImGui::PopItemWidth();
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // The window keeps text input off for the game; a field being typed into needs it.
    SetTextInput(ImGui::GetIO().WantTextInput);
}

void TuningOverlay::SetTextInput(bool active) {
    if (active == _textInput) return;
    _textInput = active;
    _window.GetWindow().SetTextInput(active);
}

void TuningOverlay::DrawTime() {
    if (!ImGui::CollapsingHeader("Time", ImGuiTreeNodeFlags_DefaultOpen)) return;
    float worst = 0;
    for (float ms : _frameMs) worst = std::max(worst, ms);
    char label[64];
    std::snprintf(label, sizeof label, "frame ms (max %.1f)", worst);
    // _frameAt is the oldest sample, so as the offset it makes time run from left to right. The
    // top is at least 33 ms: a worst of 12 gives 33, a worst of 50 gives 50.
    ImGui::PlotLines("##frames", _frameMs.data(), static_cast<int>(_frameMs.size()), static_cast<int>(_frameAt), label, 0.0f,
                     std::max(33.0f, worst), ImVec2(440, 60));
    float scale = engine::Time::TimeScale();
    if (ImGui::SliderFloat("time scale", &scale, 0.0f, 2.0f, "%.2f")) engine::Time::SetTimeScale(scale);
    if (ImGui::Button(_paused ? "Resume" : "Pause")) {
        _paused = !_paused;
        if (_paused) {
            // Remembering a scale of 0 would make Resume do nothing, so 1 takes its place.
            _scaleBeforePause = engine::Time::TimeScale() > 0 ? engine::Time::TimeScale() : 1.0f;
            engine::Time::SetTimeScale(0);
        } else {
            engine::Time::SetTimeScale(_scaleBeforePause);
        }
    }
    ImGui::SameLine();
    // The button comes first in the test so it is drawn whether paused or not. _paused stays true
    // during the step, and the end-of-frame hook sets the scale back to 0.
    if (ImGui::Button("Step") && _paused) {
        engine::Time::SetTimeScale(_scaleBeforePause);
        _stepFrames = 1;
    }
    ImGui::SameLine();
    ImGui::Checkbox("physics lines", &_physicsLines);
}

void TuningOverlay::DrawBots() {
    if (!ImGui::CollapsingHeader("Bots", ImGuiTreeNodeFlags_DefaultOpen)) return;
    for (const BotAsset& b : kBots) {
        std::shared_ptr<EnemySettings> bot = engine::Resources::Load<EnemySettings>(b.path);
        if (!bot) continue;
        // The sections repeat the same field labels, so the asset path keeps their ImGui IDs
        // apart.
        ImGui::PushID(b.path);
        if (!ImGui::TreeNodeEx(b.label, &b == &kBots[0] ? ImGuiTreeNodeFlags_DefaultOpen : 0)) {
            ImGui::PopID();
            continue;
        }
        // One row for both float and int fields, chosen at compile time by the pointer's type; for
        // an int the bounds are cast. The field name is label, ImGui ID and JSON key in one, so it
        // must match the key in the file.
        auto row = [&](const char* field, auto* value, float speed, float lo, float hi) {
            ImGui::PushID(field);
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, float>)
                ImGui::DragFloat(field, value, speed, lo, hi, "%.2f");
            else
                ImGui::DragInt(field, value, speed, static_cast<int>(lo), static_cast<int>(hi));
            ImGui::SameLine();
            if (ImGui::SmallButton("Write")) WriteBack(FileOf(b.path), field, static_cast<double>(*value), _message);
            ImGui::PopID();
        };
        row("_maxDistanceToEnemyForAttack", &bot->_maxDistanceToEnemyForAttack, 0.01f, 0.1f, 3.0f);
        row("_movingSpeed", &bot->_movingSpeed, 1.0f, 0.0f, 1000.0f);
        row("_refreshDirectionDelay", &bot->_refreshDirectionDelay, 0.01f, 0.05f, 5.0f);
        row("_probabilityBackDirection", &bot->_probabilityBackDirection, 0.2f, 0, 100);
        row("_probabilityIdle", &bot->_probabilityIdle, 0.2f, 0, 100);
        row("_edgeLookAhead", &bot->_edgeLookAhead, 0.01f, 0.0f, 6.0f);
        ImGui::TreePop();
        ImGui::PopID();
    }
}

void TuningOverlay::DrawLevel() {
    if (!ImGui::CollapsingHeader("Level", ImGuiTreeNodeFlags_DefaultOpen)) return;
    CommonLevel* common = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    // A null level passes through the cast as null, so a missing manager, no current level and a
    // level of another type end in the same message.
    auto* level = dynamic_cast<Level*>(common);
    if (!level) {
        ImGui::TextDisabled("no duel level");
        return;
    }
    std::string file;
    file = FileOf("Levels/" + BehaviourUtils::OriginalName(level->GetSceneObject()));
    ImGui::Text("%s", BehaviourUtils::OriginalName(level->GetSceneObject()).c_str());
    ImGui::DragFloat("_minForce", &level->_minForce, 0.5f, 0.0f, 500.0f, "%.1f");
    ImGui::SameLine();
    // ImGui hides the text from ## on, which gives buttons with the same caption separate IDs.
    if (ImGui::SmallButton("Write##minForce")) WriteBack(file, "_minForce", level->_minForce, _message);
    ImGui::DragFloat("slow-motion TimeScale", &level->_timeScale.TimeScale, 0.005f, 0.01f, 1.0f, "%.3f");
    ImGui::SameLine();
    if (ImGui::SmallButton("Write##ts")) WriteBack(file, "TimeScale", level->_timeScale.TimeScale, _message);
    ImGui::DragFloat("slow-motion SwitchDuration", &level->_timeScale.SwitchDuration, 0.005f, 0.0f, 2.0f, "%.3f");
    ImGui::SameLine();
    if (ImGui::SmallButton("Write##sd")) WriteBack(file, "SwitchDuration", level->_timeScale.SwitchDuration, _message);
    ImGui::DragFloat("slow-motion _duration", &level->_duration, 0.01f, 0.0f, 5.0f, "%.2f");
    ImGui::SameLine();
    if (ImGui::SmallButton("Write##du")) WriteBack(file, "_duration", level->_duration, _message);
    if (CameraController* camera = level->CameraController()) {
        ImGui::Text("camera: %s", camera->CurrentType().c_str());
        for (const char* type : {"Menu", "Game", "Finish"}) {
            ImGui::SameLine();
            if (ImGui::SmallButton(type)) camera->SwitchCamera(type);
        }
    }
}

void TuningOverlay::DrawFighter() {
    if (!ImGui::CollapsingHeader("Player's fighter", ImGuiTreeNodeFlags_DefaultOpen)) return;
    auto* level = dynamic_cast<Level*>(CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr);
    CharacterBase* player = level ? level->GetCharacter(CharacterTeam::Player) : nullptr;
    // A null is passed on from one lookup to the next, so one test covers a missing level, player
    // or ragdoll.
    CharacterRagdollController* r = player ? player->CharacterRagdoll() : nullptr;
    if (!r) {
        ImGui::TextDisabled("no fighter");
        return;
    }
    std::string file = FileOf("Fighters/PlayerFighter");
    auto row = [&](const char* field, float* value, float speed, float hi) {
        ImGui::PushID(field);
        ImGui::DragFloat(field, value, speed, 0.0f, hi, "%.3f");
        ImGui::SameLine();
        if (ImGui::SmallButton("Write")) WriteBack(file, field, *value, _message);
        ImGui::PopID();
    };
    row("_timeStep", &r->_timeStep, 0.005f, 2.0f);
    row("_legsHeight", &r->_legsHeight, 0.01f, 3.0f);
    row("_fallFactor", &r->_fallFactor, 0.005f, 2.0f);
    row("_speedOfRotateToNormal", &r->_speedOfRotateToNormal, 0.05f, 50.0f);
    row("_idleForce", &r->_idleForce, 1.0f, 2000.0f);
    row("_standUpForce", &r->_standUpForce, 0.1f, 100.0f);
    row("_fallDuration", &r->_fallDuration, 0.01f, 10.0f);
}

// Builds the path from the joint upwards: a parent goes in front of what is there, and the
// fighter's root is left out, so the path starts at its children. The twist spring of a Foot under
// a Leg gives
// children[name=Leg].children[name=Foot].components[type=ConfigurableJoint].fields.angularXDrive.positionSpring.
std::string TuningOverlay::DrivePath(const engine::ConfigurableJoint& joint, const engine::SceneObject* fighterRoot, bool twist,
                                     bool spring) {
    std::string path;
    for (const engine::Transform* t = joint.GetTransform(); t && t->GetSceneObject() != fighterRoot; t = t->GetParent())
        path = "children[name=" + BehaviourUtils::OriginalName(t->GetSceneObject()) + "]" + (path.empty() ? "" : ".") + path;
    return path + ".components[type=ConfigurableJoint].fields." + (twist ? "angularXDrive." : "angularYZDrive.") +
           (spring ? "positionSpring" : "positionDamper");
}

// Finds which template the level file builds this fighter from. An unreadable or unparsable file,
// or no match, gives an empty string, on which DrawJointDrives falls back to a default.
std::string TuningOverlay::FighterTemplate(const std::string& levelFile, const std::string& fighterName) {
    std::ifstream in(levelFile, std::ios::binary);
    if (!in) return "";
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::optional<nlohmann::json> level = engine::JsonText::Parse(text, nullptr, {true});
    if (!level) return "";
    // The level's child of that name that is made from a template (the nearest to the root first).
    std::vector<const nlohmann::json*> open{&*level};
    // Children join the end of the list, so the search goes level by level. The index survives the
    // list growing, which could invalidate an iterator; the pointers lead into the parsed JSON,
    // which doesn't change.
    for (size_t i = 0; i < open.size(); ++i) {
        const nlohmann::json& o = *open[i];
        if (!o.is_object()) continue;
        // The contains test comes first because reading a missing key of a const JSON object is
        // undefined.
        if (o.value("name", "") == fighterName && o.contains("template") && o["template"].is_string())
            return o["template"].get<std::string>();
        if (o.contains("children") && o["children"].is_array())
            for (const nlohmann::json& child : o["children"]) open.push_back(&child);
    }
    return "";
}

void TuningOverlay::DrawJointDrives() {
    if (!ImGui::CollapsingHeader("Joint drives")) return;
    auto* level = dynamic_cast<Level*>(CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr);
    ImGui::RadioButton("player's fighter", &_drivesOfEnemy, 0);
    ImGui::SameLine();
    ImGui::RadioButton("enemy's fighter", &_drivesOfEnemy, 1);
    CharacterBase* fighter = level ? level->GetCharacter(_drivesOfEnemy ? CharacterTeam::Enemy : CharacterTeam::Player) : nullptr;
    CharacterRagdollController* ragdoll = fighter ? fighter->CharacterRagdoll() : nullptr;
    if (!ragdoll) {
        ImGui::TextDisabled("no fighter");
        return;
    }
    engine::SceneObject* root = fighter->GetSceneObject();
    std::string levelFile = FileOf("Levels/" + BehaviourUtils::OriginalName(level->GetSceneObject()));
    std::string fighterTemplate = FighterTemplate(levelFile, BehaviourUtils::OriginalName(root));
    if (fighterTemplate.empty()) fighterTemplate = _drivesOfEnemy ? "Fighters/EnemyFighter" : "Fighters/PlayerFighter";
    std::string file = FileOf(fighterTemplate);
    ImGui::TextDisabled("from %s", fighterTemplate.c_str());
    ImGui::TextDisabled("spring N*m/rad, damper N*m*s/rad; twist (X) and swing (YZ)");
    for (engine::ConfigurableJoint* joint : fighter->GetComponentsInChildren<engine::ConfigurableJoint>()) {
        const std::string part = BehaviourUtils::OriginalName(joint->GetSceneObject());
        ImGui::PushID(part.c_str()); // by name, so a part stays open when hot reload rebuilds the level
        if (ImGui::TreeNode(part.c_str())) {
            auto [x, yz] = ragdoll->DesignerDrives(joint);
            bool changed = false;
            auto row = [&](const char* label, float* value, bool twist, bool spring) {
                ImGui::PushID(label);
                changed |= ImGui::DragFloat(label, value, spring ? 5.0f : 1.0f, 0.0f, 20000.0f, "%.1f");
                ImGui::SameLine();
                // Takes a full path instead of WriteBack's search by key, because positionSpring
                // and positionDamper occur in both drives of a joint.
                if (ImGui::SmallButton("Write")) SetJsonNumberInFile(file, DrivePath(*joint, root, twist, spring), *value, _message);
                ImGui::PopID();
            };
            row("twist spring", &x.positionSpring, true, true);
            row("twist damper", &x.positionDamper, true, false);
            row("swing spring", &yz.positionSpring, false, true);
            row("swing damper", &yz.positionDamper, false, false);
            if (changed) ragdoll->SetDesignerDrives(joint, x, yz);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void TuningOverlay::DrawStatus() {
    ImGui::Separator();
    if (!_message.empty()) ImGui::TextWrapped("%s", _message.c_str());
    if (!_watcher) return;
    if (!_watcher->LastChange().empty()) ImGui::TextWrapped("hot reload: %s", _watcher->LastChange().c_str());
    if (!_watcher->LastError().empty()) ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s", _watcher->LastError().c_str());
}

// Runs from the end-of-frame hook and not from Draw, so the lines stay on when the panel is
// hidden.
void TuningOverlay::PhysicsLines() {
    std::vector<PhysicsLine> lines;
    CollectPhysicsLines(lines);
    for (const PhysicsLine& l : lines) engine::DebugDraw::Line(l.From, l.To, l.Colour);
}
