// Boxes against the planes of a view: only what the projection would clip
// away entirely counts as outside.
#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct BoxCase {
    const char* name;
    Bounds box;
    bool inside;
};

// A camera at the origin looking down -Z (GL eye space), 60 degrees, 16:9, 0.3..100 m.
glm::mat4 Perspective() { return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f); }

TEST(Frustum, PerspectiveKeepsWhatItShowsOrCrosses) {
    Frustum f(Perspective());
    const BoxCase cases[] = {
        {"in front", {{0, 0, -10}, {1, 1, 1}}, true},
        {"behind the camera", {{0, 0, 5}, {1, 1, 1}}, false},
        {"across the near plane", {{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, true},
        {"beyond the far plane", {{0, 0, -102}, {1, 1, 1}}, false},
        {"across the far plane", {{0, 0, -100.5f}, {1, 1, 1}}, true},
        {"far to the left", {{-30, 0, -10}, {1, 1, 1}}, false},
        {"touching the left edge", {{-10.5f, 0, -10}, {1, 1, 1}}, true},
        {"above", {{0, 20, -10}, {1, 1, 1}}, false},
        {"a flat floor below reaching into view", {{0, -3, -20}, {50, 0, 50}}, true},
        {"a flat floor far below", {{0, -30, -5}, {2, 0, 2}}, false},
    };
    for (const BoxCase& c : cases) EXPECT_EQ(f.Intersects(c.box), c.inside) << c.name;
}

TEST(Frustum, OrthographicLightViewKeepsItsBox) {
    // A sun's view: looking down from 20 m over a 10 m square, 0.05..40 m deep.
    glm::mat4 view = glm::lookAt(glm::vec3(0, 20, 0), glm::vec3(0), glm::vec3(0, 0, 1));
    Frustum f(glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.05f, 40.0f) * view);
    const BoxCase cases[] = {
        {"on the ground in the square", {{2, 0, 2}, {0.5f, 1, 0.5f}}, true},
        {"outside the square", {{8, 0, 0}, {1, 1, 1}}, false},
        {"straddling its edge", {{5.5f, 0, 0}, {1, 1, 1}}, true},
        {"above the light", {{0, 25, 0}, {1, 1, 1}}, false},
        {"below its far plane", {{0, -25, 0}, {1, 1, 1}}, false},
    };
    for (const BoxCase& c : cases) EXPECT_EQ(f.Intersects(c.box), c.inside) << c.name;
}

} // namespace
