#pragma once
// A display for GL tests: the one in DISPLAY when it works, else a private
// Xvfb (software GL through Mesa) started for this test process, else SDL's
// offscreen driver. Tests call Ensure() and skip when it returns Headless.
#include "engine/window/WindowSettings.h"

namespace testing_support {

/// The mode GL tests should open: Windowed (a real or private X display),
/// Offscreen, or Headless when no GL can be had at all.
engine::WindowMode EnsureDisplay();

/// A fixed-size test window in `mode` that draws as fast as it can: no vsync,
/// no frame cap, not resizable, so frames and pixels are the test's own.
engine::WindowSettings TestWindowSettings(engine::WindowMode mode, int width, int height);

} // namespace testing_support
