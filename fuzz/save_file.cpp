/*
 * A libFuzzer entry point that runs SaveFileRoundTrip on each input.
 */
#include "targets/FuzzInput.h"
#include "targets/SaveFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SaveFileRoundTrip(data, size);
    fuzz::EndInput();
    return 0;
}
