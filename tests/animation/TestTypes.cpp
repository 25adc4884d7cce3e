// Registrations of the test types (once for the whole test program).
#include "AnimatorFixture.h"

ENGINE_REGISTER(RecordingBehaviour)

namespace {
struct DialProperty {
    DialProperty() {
        engine::AnimatableProperties::Register<Dial>(
            "value", [](const Dial& d) { return d.value; },
            [](Dial& d, float v) {
                d.value = v;
                ++d.writes;
            });
    }
} g_dialProperty;
} // namespace
