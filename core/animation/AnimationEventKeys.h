#pragma once
// Keys that animation events send through the events service (exact text).
struct AnimationEventKeys {
    /// The last animation event of the finishing sequence: ends the fatality.
    static constexpr const char* FatalityFinish = "FatalityFinish";
};
