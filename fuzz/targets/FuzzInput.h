#pragma once
// The end of one input: what it logged is forgotten with it. The log keeps
// a run's first problems, and memory kept from one input to the next makes
// libFuzzer take it for a leak, run the input again and scan the whole heap
// (the data targets spent most of their time there).
#include "engine/log/Log.h"

namespace fuzz {

inline void EndInput() { engine::Log::ResetCounters(); }

} // namespace fuzz
