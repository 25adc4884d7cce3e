#pragma once
// How well the duel camera showed the fight, measured through the level
// camera's own projection every frame of the fight (from the start to the
// blow or fall that decides it): the share of frames with both
// fighters (head and soles) inside the follow point's safe frame, the share
// with the player's fighter on the left half of the screen, and the longest
// clinch (the fighters' roots closer than kClinchDistance), in game seconds.
// The boss's fatality is measured apart (its shot is held): the share of its
// frames with both fighters (head and soles) on screen while the dial runs,
// and with both finishing figures on screen while the finishing sequence plays.
//
//   engine.AddReportSection("camera", [] { return CameraFramingStatistics::Instance()->Report(); });
#include "core/bootstrap/SingletonBehaviour.h"

#include <nlohmann/json.hpp>

class CameraFramingStatistics : public SingletonBehaviour<CameraFramingStatistics> {
    ENGINE_TYPE(CameraFramingStatistics, SingletonBehaviour<CameraFramingStatistics>)
public:
    /// Metres between the fighters' roots below which they are in a clinch.
    static constexpr float kClinchDistance = 1.0f;

    /// Measures the frame just drawn (after the camera's late update).
    void LateUpdate() override;

    long long Frames() const { return _frames; }
    long long FramedFrames() const { return _framed; }
    long long PlayerLeftFrames() const { return _playerLeft; }
    double LongestClinchSeconds() const { return _longestClinch; }
    long long FatalityFrames() const { return _fatalityFrames; }
    long long FatalityShownFrames() const { return _fatalityShown; }

    nlohmann::json Report() const;

private:
    void MeasureFatality(class Level& level);

    long long _frames = 0;
    long long _framed = 0;
    long long _playerLeft = 0;
    double _clinch = 0;
    double _longestClinch = 0;
    double _clinchTotal = 0;
    long long _fatalityFrames = 0;
    long long _fatalityShown = 0;
};
