#pragma once
// Sanitized builds only: keeps the shared libraries loaded now from being
// unloaded before the process ends.
//
// Mesa's GL driver (swrast_dri.so under Xvfb) keeps a few blocks (240 bytes)
// from its own static data and is unloaded when the display closes, before
// LeakSanitizer looks at exit. With the driver gone its data is no longer a
// root, so the blocks look leaked, allocated from "<unknown module>". Kept
// loaded, they stay reachable, and a real leak in a library names it.
namespace engine {

/// Call once a GL context exists. Does nothing in builds without AddressSanitizer.
void KeepLoadedLibrariesForLeakCheck();

} // namespace engine
