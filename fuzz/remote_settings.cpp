/*
 * A libFuzzer entry point for RemoteSettings, which calls Setup once to silence the log and set
 * the data root.
 */
#include "targets/DataTargets.h"
#include "targets/FuzzInput.h"

#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup(RAGDOLL_SOURCE_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RemoteSettings(data, size);
    fuzz::EndInput();
    return 0;
}
