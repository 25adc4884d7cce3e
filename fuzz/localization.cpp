/*
 * A libFuzzer entry point that feeds each input to the LocalizationTable target, with the log
 * silenced once beforehand.
 */
#include "targets/FuzzInput.h"
#include "targets/TextTargets.h"

#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LocalizationTable(data, size);
    fuzz::EndInput();
    return 0;
}
