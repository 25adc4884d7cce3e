// Draws frames of a fighter-lab scenario in a window (Xvfb works):
//   fighter_lab_render --scenario PushForward --at 3,3.2,3.4 --out docs/fighter-walk
// writes docs/fighter-walk-1.png ... , one per game time given, seen from the
// side; with --sheet COLUMNS all frames go side by side into PREFIX.png.
#include "combat/characters/CharacterBase.h"
#include "lab/FighterLab.h"

#include "engine/app/Engine.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/window/WindowService.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Steps a fighter scenario frame by frame and captures a picture when the game time reaches each
// requested moment. The lab starts first, because the window is opened on its engine's runtime;
// the light and camera are then added to the running scene. Every step moves the camera to the
// fighter before a capture can happen. Pictures go to numbered files or are copied into one sheet
// that is saved at the end. Bad arguments exit with 2, other failures with 1.
int main(int argc, char** argv) {
    ScenarioOptions options;
    std::string out = "fighter";
    std::vector<double> times;
    int width = 960, height = 540;
    int columns = 0;
    bool front = false;
    // Options are read strictly in pairs of name and value. A last argument without a partner is
    // not read, and a pair with an unknown name is passed over.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--scenario") options.Scenario = v;
        else if (a == "--seed") options.Seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--fighter-file") options.FighterFile = v;
        else if (a == "--out") out = v;
        else if (a == "--size") std::sscanf(v.c_str(), "%dx%d", &width, &height);
        else if (a == "--sheet") columns = std::atoi(v.c_str());
        else if (a == "--view") front = v == "front";
        else if (a == "--at") {
            std::stringstream s(v);
            // "3,3.2,3.4" becomes three times. They are served in the order given, so they should
            // rise: an earlier time after a later one is simply taken on the next step.
            for (std::string item; std::getline(s, item, ',');) times.push_back(std::atof(item.c_str()));
        }
    }
    auto scenario = FighterScenario::Load(options.Scenario);
    if (!scenario || times.empty()) {
        std::fprintf(stderr, "fighter_lab_render --scenario NAME --at T1,T2,... [--out PREFIX] [--seed N] [--size WxH]\n"
                     "                   [--sheet COLUMNS] [--view side|front] [--fighter-file FILE]\n");
        return 2;
    }
    FighterLab lab(*scenario, options);
    if (!lab.Start()) return 1;
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    // Without vsync the stepping does not wait for the display's refresh.
    settings.vsync = false;
    settings.frameCap = 0;
    settings.msaaSamples = 4;
    auto window = engine::WindowService::Open(lab.GetEngine().GetRuntime(), settings);
    if (!window->HasGraphics()) {
        engine::Log::Error("No graphics: run under a display (Xvfb :99 & DISPLAY=:99)");
        return 1;
    }
    auto* sun = engine::SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({45, -30, 0});
    sun->AddComponent<engine::Light>();
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(40);
    camera->_clearFlags = engine::CameraClearFlags::SolidColor;

    size_t next = 0;
    int shot = 0;
    engine::Image sheet;
    if (columns > 0) {
        // Rounds up so that a partly filled last row still gets space: 5 times in 2 columns give
        // (5 + 2 - 1) / 2 = 3 rows.
        int rows = static_cast<int>((times.size() + columns - 1) / columns);
        sheet = engine::Image(width * columns, height * rows);
    }
    // Ends when all the pictures are taken or when the scenario has no more frames, whichever
    // comes first.
    while (next < times.size() && lab.StepFrame()) {
        // Follow the fighter from its right side (or from the front, a little
        // to its right), a little above the chest.
        glm::vec3 target = lab.Fighter()->CenterPoint()->GetPosition();
        engine::Transform* fighter = lab.Fighter()->GetTransform();
        // Three parts forward to one part right puts the front view about 18 degrees off the
        // fighter's facing. Normalizing keeps the distance the same as in the side view.
        glm::vec3 side = front ? glm::normalize(fighter->Forward() * 3.0f + fighter->Right()) : fighter->Right();
        // Only x and z follow the fighter. The base height is fixed at 1.2 + 0.4 = 1.6 and the aim
        // at 0.9, so a fall shows as a fall and the camera does not sink with it.
        cameraObject->GetTransform()->SetPosition(glm::vec3(target.x, 1.2f, target.z) + side * 4.2f + glm::vec3(0, 0.4f, 0));
        cameraObject->GetTransform()->LookAt(glm::vec3(target.x, 0.9f, target.z));
        // At most one picture is taken per step, so two equal times give two neighbouring frames.
        if (engine::Time::GameTime() >= times[next]) {
            if (columns > 0) {
                engine::Image frame;
                if (!window->CaptureFrame(frame)) return 1;
                int rows = sheet.height / height;
                // Fills the columns from the left and the rows from the highest y downwards. With
                // 2 columns and 3 rows, shot 3 lands in column 1 and row 3 - 1 - 1 = 1.
                int cx = shot % columns, cy = rows - 1 - shot / columns;
                // Limited by both the captured frame and the cell, so a capture of another size is
                // cropped and cannot spill into its neighbour.
                for (int y = 0; y < frame.height && y < height; ++y)
                    for (int x = 0; x < frame.width && x < width; ++x) sheet.Set(cx * width + x, cy * height + y, frame.At(x, y));
                ++shot;
            } else {
                // The counter is raised before use, so the first file ends in -1.
                std::string file = out + "-" + std::to_string(++shot) + ".png";
                if (!window->CaptureScreenshot(file)) return 1;
            }
            ++next;
        }
    }
    // Runs even if the scenario ended early; the cells of the times not reached then stay as they
    // were created.
    if (columns > 0 && !sheet.SavePng(out + ".png")) return 1;
    lab.Finish();
    return 0;
}
