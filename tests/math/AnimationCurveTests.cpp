/*
 * Pins down how AnimationCurve turns sorted keys into values and how curves travel through JSON.
 * Evaluation first maps a time outside the keys back into range by the pre or post wrap mode, then
 * blends the two neighbouring keys with a cubic Hermite. Comparisons at key times are exact, while
 * those between keys allow rounding. The JSON tests also require a failed parse to leave the
 * caller's curve as it was.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/AnimationCurveJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace engine;

TEST(AnimationCurve, ExactAtKeysAndHermiteBetween) {
    // Flat tangents: the smoothstep 3s^2 - 2s^3 between the keys.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_EQ(ease.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(ease.Evaluate(2.0f), 10.0f);
    EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, 1e-5f);
    // Time 0.5 of 2 gives s = 0.25, so s^2 = 0.0625, s^3 = 0.015625 and the result is 1.5625.
    EXPECT_NEAR(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);

    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.75f), 5.5f, 1e-5f);

    // Tangents are slopes per unit time: a long segment must scale them.
    const AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 1.0f}, {4.0f, 4.0f, 1.0f, 0.0f}});
    // Slope 1 over a segment of length 4 must enter the Hermite sum as 4, which gives exactly 1.0
    // here. Left unscaled, the sum would be about 0.72.
    EXPECT_NEAR(sloped.Evaluate(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(sloped.Evaluate(3.0f), 3.0f, 1e-5f);

    // Three keys: each key is hit exactly and the middle one is continuous.
    const AnimationCurve three({{0, 0, 0, 0}, {1, 5, 2, 2}, {3, -1, 0, 0}});
    EXPECT_EQ(three.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(three.Evaluate(3.0f), -1.0f);
    EXPECT_NEAR(three.Evaluate(1.0f - 1e-4f), 5.0f, 1e-3f);
    EXPECT_NEAR(three.Evaluate(1.0f + 1e-4f), 5.0f, 1e-3f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    // Line from (1, 0) to (3, 2): one unit of value per second.
    struct Case {
        CurveWrap pre, post;
        float time, expected;
    };
    // The key span is 2 long. Looping 3.5 is offset 2.5, which wraps to 0.5, and 5.0 lands on the
    // start value, not the end. Looping 0.5 is offset -0.5, which must wrap up to 1.5. Ping-pong
    // repeats every 4: offset 2.5 reflects to 1.5 and 4.5 comes round to 0.5. The mixed rows prove
    // that each side uses its own mode.
    const Case cases[] = {
        {CurveWrap::Clamp, CurveWrap::Clamp, -5.0f, 0.0f},
        {CurveWrap::Clamp, CurveWrap::Clamp, 9.0f, 2.0f},
        {CurveWrap::Loop, CurveWrap::Loop, 3.5f, 0.5f},
        {CurveWrap::Loop, CurveWrap::Loop, 5.0f, 0.0f},
        {CurveWrap::Loop, CurveWrap::Clamp, 0.5f, 1.5f},
        {CurveWrap::Loop, CurveWrap::Clamp, 9.0f, 2.0f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 3.5f, 1.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 5.5f, 0.5f},
        {CurveWrap::PingPong, CurveWrap::PingPong, 0.5f, 0.5f},
        {CurveWrap::Clamp, CurveWrap::PingPong, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
        curve.SetPreWrap(c.pre);
        curve.SetPostWrap(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "pre " << CurveWrapName(c.pre) << " post " << CurveWrapName(c.post) << " t=" << c.time;
    }
}

TEST(AnimationCurve, DegenerateCurvesAndKeyEditing) {
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    AnimationCurve single({{2.0f, 7.0f, 0.0f, 0.0f}});
    // One key spans no time, so there is no period to wrap by; the key's value holds on both sides
    // even when looping.
    single.SetPostWrap(CurveWrap::Loop);
    EXPECT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(10.0f), 7.0f);

    AnimationCurve curve({{2.0f, 20.0f}, {0.0f, 0.0f}});  // out of order on purpose
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    // AddKey returns the index at which the key lands in time order: 1 goes between 0 and 2, then
    // 5 goes last.
    EXPECT_EQ(curve.AddKey(1.0f, 50.0f), 1);
    EXPECT_EQ(curve.AddKey(5.0f, 1.0f), 3);
    EXPECT_EQ(curve.Evaluate(1.0f), 50.0f);
    EXPECT_TRUE(curve.RemoveKey(1));
    // An index past the end is refused and changes nothing, so the keys at 0, 2 and 5 remain.
    EXPECT_FALSE(curve.RemoveKey(7));
    EXPECT_EQ(curve.KeyCount(), 3);
    EXPECT_EQ(curve.EndTime(), 5.0f);

    // An infinite tangent holds the left value: a step.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}});
    // Infinity must not reach the Hermite sum, which would yield infinity or NaN. Time 1.0 is
    // exactly on the second key and so already gives 3.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurveJson, RoundTripKeepsKeysAndWraps) {
    AnimationCurve curve({{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 2.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    curve.SetPreWrap(CurveWrap::PingPong);
    curve.SetPostWrap(CurveWrap::Loop);
    const nlohmann::json j = curve;
    AnimationCurve back;
    std::string error;
    ASSERT_TRUE(from_json(j, back, error)) << error;
    EXPECT_EQ(back, curve);

    ASSERT_TRUE(CurveFromJsonText(R"({"keys":[{"time":0,"value":1},{"time":2,"value":3,"inTangent":1}],
                                      "postWrap":"Ping-Pong"})",
                                  back, error))
        << error;
    // The same object is reused, so its three earlier keys must be replaced, not added to.
    EXPECT_EQ(back.KeyCount(), 2);
    EXPECT_EQ(back.Keys()[1].inTangent, 1.0f);
    EXPECT_EQ(back.Keys()[0].outTangent, 0.0f);
    // The text has no preWrap, so the PingPong left from the round trip must fall back to Clamp.
    // Missing tangents likewise read as 0.
    EXPECT_EQ(back.PreWrap(), CurveWrap::Clamp);
    EXPECT_EQ(back.PostWrap(), CurveWrap::PingPong);
}

TEST(AnimationCurveJson, ErrorsNameTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each expected text is only searched for within the message, so an entry may be just its
    // beginning. The 1e300 row is valid JSON and fits a double, but not a float.
    const Case cases[] = {
        {R"([1,2])", "curve: expected an object"},
        {R"({})", "keys: missing"},
        {R"({"keys":{}})", "keys: expected an array, got object"},
        {R"({"keys":[]})", "keys: expected at least one key"},
        {R"({"keys":[{"time":0,"value":0}, 3]})", "keys[1]: expected an object, got number"},
        {R"({"keys":[{"time":0,"value":0}, {"time":"1","value":0}]})", "keys[1].time: expected a number, got string"},
        {R"({"keys":[{"value":0}]})", "keys[0].time: missing"},
        {R"({"keys":[{"time":0}]})", "keys[0].value: missing"},
        {R"({"keys":[{"time":0,"value":0,"outTangent":null}]})", "keys[0].outTangent: expected a number, got null"},
        {R"({"keys":[{"time":1e300,"value":0}]})", "keys[0].time: number out of range"},
        {R"({"keys":[{"time":0,"value":0}],"preWrap":"bounce"})", R"(preWrap: expected "clamp", "loop" or "pingpong", got "bounce")"},
        {R"({"keys":[{"time":0,"value":0}],"postWrap":2})", "postWrap: expected"},
        {R"({"keys":[{"time":0,)", "curve: not valid JSON"},
    };
    for (const Case& c : cases) {
        // The constant 42 is a marker: a parser that wrote into the output before finding the
        // error would change it.
        AnimationCurve out = AnimationCurve::Constant(0.0f, 1.0f, 42.0f);
        std::string error;
        EXPECT_FALSE(CurveFromJsonText(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "for " << c.text << "\n got: " << error;
        EXPECT_EQ(out.Evaluate(0.5f), 42.0f) << "output changed on error: " << c.text;
    }
}
