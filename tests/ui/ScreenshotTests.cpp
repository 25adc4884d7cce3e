// The demo screen drawn with GL under a real X display (Xvfb, software GL),
// read back and checked: text is drawn as glyphs, a button sits under its
// anchors, and nothing is drawn outside the safe area. The picture is kept
// as ui-demo.png in the build folder.
#include "UiFixture.h"
#include "UiDemoWiring.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Image.h"
#include "engine/window/LeakCheckSupport.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

// A display for the test: the one in DISPLAY, else an Xvfb this test starts
// (and stops after the last test; it also dies with this process).
class TestDisplay : public ::testing::Environment {
public:
    static bool Ensure(std::string& why) {
        if (!g_display) return false;
        if (!g_display->_tried) g_display->Start();
        why = g_display->_why;
        return g_display->_ok;
    }
    void TearDown() override {
        if (_xvfb > 0) {
            kill(_xvfb, SIGTERM);
            waitpid(_xvfb, nullptr, 0);
            _xvfb = -1;
        }
    }
    static TestDisplay* g_display;

private:
    void Start() {
        _tried = true;
        const char* existing = std::getenv("DISPLAY");
        if (existing && *existing) {
            _ok = true;
            return;
        }
        if (!std::filesystem::exists("/usr/bin/Xvfb")) {
            _why = "no DISPLAY and no Xvfb";
            return;
        }
        int number = 99 + getpid() % 400;
        while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number; // taken
        std::string name = ":" + std::to_string(number);
        _xvfb = fork();
        if (_xvfb == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            int devnull = open("/dev/null", O_RDWR);
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", (char*)nullptr);
            _exit(127);
        }
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(socket)) {
            _why = "Xvfb did not start";
            return;
        }
        setenv("DISPLAY", name.c_str(), 1);
        _ok = true;
    }
    pid_t _xvfb = -1;
    bool _tried = false;
    bool _ok = false;
    std::string _why;
};

TestDisplay* TestDisplay::g_display =
    static_cast<TestDisplay*>(::testing::AddGlobalTestEnvironment(new TestDisplay()));

bool Near(Rgba8 p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
bool Black(Rgba8 p) { return p.r < 4 && p.g < 4 && p.b < 4; }

} // namespace

class ScreenshotTest : public UiTest {
protected:
    void SetUp() override {
        std::string why;
        if (!TestDisplay::Ensure(why)) GTEST_SKIP() << why;
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        _window = SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!_window) GTEST_SKIP() << "no window: " << SDL_GetError();
        _context = SDL_GL_CreateContext(_window);
        if (!_context) GTEST_SKIP() << "no GL 3.3 context: " << SDL_GetError();
        SDL_GL_MakeCurrent(_window, _context);
        engine::KeepLoadedLibrariesForLeakCheck();
        // Draw into our own frame buffer so a hidden window's pixels are defined.
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_colour);
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        UiTest::SetUp();
        Screen::SetSize(kWidth, kHeight);
        // What the 3D renderer would do first: clear the frame.
        runtime->AddHook(Phase::Render, [this] {
            glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
            glViewport(0, 0, kWidth, kHeight);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }, 0);
        _ready = true;
    }
    void TearDown() override {
        if (_ready) {
            UiTest::TearDown();
            UiSystem::ReleaseGpuResources();
        }
        if (_fbo) glDeleteFramebuffers(1, &_fbo);
        if (_colour) glDeleteRenderbuffers(1, &_colour);
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Image ReadFrame() {
        Image out(kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
        return out;
    }

    static constexpr int kWidth = 1280, kHeight = 720;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GLuint _fbo = 0, _colour = 0;
    bool _ready = false;
};

TEST_F(ScreenshotTest, DemoScreenDrawsTextButtonsAndKeepsToTheSafeArea) {
    SafeArea::SetInsets(60, 40, 50, 30); // a phone's notch side, home bar and status bar
    auto templ = Resources::LoadTemplate("Screens/UiDemo");
    ASSERT_NE(templ, nullptr);
    SceneObject* root = Instantiate(*templ);
    UiDemoWiring demo;
    ASSERT_TRUE(demo.Wire(root));
    Frames(3);
    ASSERT_TRUE(UiSystem::DrewLastFrame());
    Image frame = ReadFrame();
    frame.SavePng(TEST_BINARY_DIR "/ui-demo.png");

    // Safe area: the backdrop starts exactly at the insets, black beyond.
    Rect safe = SafeArea::Get();
    auto firstLit = [&](int x, int y, int dx, int dy) {
        for (; x >= 0 && y >= 0 && x < kWidth && y < kHeight; x += dx, y += dy)
            if (!Black(frame.At(x, y))) return dx ? x : y;
        return -1;
    };
    EXPECT_EQ(firstLit(0, 360, 1, 0), static_cast<int>(safe.XMin()));
    EXPECT_EQ(firstLit(kWidth - 1, 360, -1, 0), static_cast<int>(safe.XMax()) - 1);
    EXPECT_EQ(firstLit(652, 0, 0, 1), static_cast<int>(safe.YMin()));
    EXPECT_EQ(firstLit(652, kHeight - 1, 0, -1), static_cast<int>(safe.YMax()) - 1);
    EXPECT_TRUE(Near(frame.At(static_cast<int>(safe.XMin()) + 3, static_cast<int>(safe.YMax()) - 3), 30, 42, 58));

    // The corner button: its green pixels fill exactly its rectangle.
    Rect button = demo.cornerButton->GetComponent<RectTransform>()->GetWorldRect();
    int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Near(frame.At(x, y), 0, 192, 0)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_NEAR(minX, button.XMin(), 1);
    EXPECT_NEAR(maxX + 1, button.XMax(), 1);
    EXPECT_NEAR(minY, button.YMin(), 1);
    EXPECT_NEAR(maxY + 1, button.YMax(), 1);
    EXPECT_NEAR(button.XMax(), safe.XMax() - 20, 1);

    // The title: white glyphs, centred, covering part of their box (not filled boxes).
    Rect title = root->GetTransform()->Find("Safe/Title")->GetSceneObject()->GetComponent<RectTransform>()->GetWorldRect();
    int lit = 0, litMinX = kWidth, litMaxX = -1;
    for (int y = static_cast<int>(title.YMin()); y < static_cast<int>(title.YMax()); ++y)
        for (int x = static_cast<int>(title.XMin()); x < static_cast<int>(title.XMax()); ++x) {
            Rgba8 p = frame.At(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                ++lit;
                litMinX = std::min(litMinX, x);
                litMaxX = std::max(litMaxX, x);
            }
        }
    float area = title.width * title.height;
    EXPECT_GT(lit, 800);
    EXPECT_LT(lit, area * 0.3f);
    EXPECT_NEAR((litMinX + litMaxX) / 2.0f, title.Center().x, 8);
    EXPECT_GT(litMaxX - litMinX, 200); // "UI toolkit demo" at 44 units is wide

    // A tap the frame drew changes what is drawn: the label follows the button.
    int before = 0, after = 0;
    Rect count = demo.clickCount->GetComponent<RectTransform>()->GetWorldRect();
    auto countLit = [&](const Image& img) {
        int n = 0;
        for (int y = static_cast<int>(count.YMin()); y < static_cast<int>(count.YMax()); ++y)
            for (int x = static_cast<int>(count.XMin()); x < static_cast<int>(count.XMax()); ++x)
                n += img.At(x, y).r > 150;
        return n;
    };
    before = countLit(frame);
    for (int i = 0; i < 12; ++i) demo.clickButton->Click();
    Frames(1);
    after = countLit(ReadFrame());
    EXPECT_GT(before, 50);
    EXPECT_GT(after, before); // "Clicks: 12" has one glyph more than "Clicks: 0"
}
