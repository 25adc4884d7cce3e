#pragma once
// A wheel of fortune: equal slices made from a configuration, spun frame by
// frame with a speed that decays along the designer's curve, stopping
// exactly on a chosen or random slice. With the lose-streak rule on, a big
// prize (an exceptional slice) comes up at most once per minLoseStreak + 1
// random spins: after one, the next minLoseStreak random stops are ordinary
// slices (a wheel without ordinary slices still stops, on a big prize).
//
// T: slice configuration, TU: slice component, TC: wheel configuration.
// Derived wheels grant in OnTargetChosen (the draw, before the animation, so
// closing at once loses nothing) and show the result in OnStoppedOnIndex.
#include "meta/wheel/BaseWheelConfiguration.h"
#include "meta/wheel/BaseWheelSlice.h"
#include "meta/wheel/BaseWheelSliceConfiguration.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace MonetizationFramework::WheelOfFortune {

template <class T, class TU, class TC>
class BaseWheel : public engine::Component {
public:
    static constexpr float MAX_SINGLE_SLICE_ANGLE = 180;
    static constexpr float FULL_ROTATION = 360;
    static constexpr const char* LOSE_STREAK_COUNTER = "LoseStreakCounter";
    /// The slowest a spin gets, degrees per frame, so that every spin ends.
    static constexpr float MinSpeed = 0.1f;

    /// Angle of slice 0 and of one slice, degrees.
    float StartAngle = 0;
    float SliceAngle = 0;
    int CurrentSliceIndex = 0;
    std::vector<TU*> WheelSlices;
    std::shared_ptr<engine::Template> wheelSliceTemplate;
    std::shared_ptr<TC> wheelConfiguration;

    /// Builds the slices and turns the wheel to `startIndex` (negative: a
    /// random slice). False, with an error naming the field, when the
    /// configuration is missing or its slice count is 0 or does not match its slices.
    bool Initialize(int startIndex) {
        _random.Reseed(engine::Random::Default().NextUInt());
        _initialized = false;
        if (!wheelConfiguration) {
            engine::Log::Error(Name() + ": wheelConfiguration is not set");
            return false;
        }
        const std::string problem = wheelConfiguration->Validate();
        if (!problem.empty()) {
            engine::Log::Error(Name() + " (" + wheelConfiguration->GetResourcePath() + "): " + problem);
            return false;
        }
        const int count = wheelConfiguration->slicesCount;
        if (startIndex >= count) {
            engine::Log::Error(Name() + ": start slice " + std::to_string(startIndex) + " is outside 0.." + std::to_string(count - 1));
            startIndex = 0;
        }
        SliceAngle = FULL_ROTATION / float(count);
        StartAngle = (MAX_SINGLE_SLICE_ANGLE - SliceAngle) * 0.5f;
        CurrentSliceIndex = startIndex < 0 ? GetRandomSliceIndex() : startIndex;
        for (TU* s : WheelSlices)
            if (engine::Object::IsAlive(s)) engine::Destroy(s->GetSceneObject());
        WheelSlices.clear();
        for (int i = 0; i < count; ++i) {
            TU* slice = MakeSlice();
            if (!slice) {
                engine::Log::Error(Name() + ": wheelSliceTemplate has no slice component");
                return false;
            }
            engine::Transform* t = slice->GetTransform();
            t->SetLocalPosition(glm::vec3(0));
            t->SetLocalEulerAngles(glm::vec3(0, 0, SliceRotation(i)));
            slice->Initialize(wheelConfiguration->sliceConfigurations[size_t(i)], i);
            WheelSlices.push_back(slice);
        }
        SetAngle(SliceAngle * float(CurrentSliceIndex));
        _initialized = true;
        return true;
    }

    /// Starts a spin to `spinToIndex` (negative: a random stop). False when a
    /// spin runs, the wheel is not initialized, the index is past the last
    /// slice or OnTargetChosen refused.
    bool StartSpin(int spinToIndex) {
        if (IsSpinning() || !_initialized) return false;
        if (spinToIndex >= wheelConfiguration->slicesCount) {
            engine::Log::Error(Name() + ": spin target " + std::to_string(spinToIndex) + " is outside 0.." +
                               std::to_string(wheelConfiguration->slicesCount - 1));
            return false;
        }
        const int target = spinToIndex < 0 ? GetRandomStopIndex() : spinToIndex;
        if (!OnTargetChosen(target)) return false;
        _target = target;
        _spinning = true;
        _routine = StartRoutine(Spin(target));
        return true;
    }

    bool IsSpinning() const { return _spinning; }
    bool IsInitialized() const { return _initialized; }
    /// The slice the running spin stops on (the last one when idle).
    int TargetIndex() const { return _target; }
    /// The wheel's angle about z, degrees (kept by the wheel, not read back from the rotation).
    float Angle() const { return _angle; }
    /// Angle at which slice i is placed: StartAngle − SliceAngle × i.
    float SliceRotation(int i) const { return StartAngle - SliceAngle * float(i); }

    /// A random slice, the lose-streak rule applied and its counter stored.
    int GetRandomStopIndex() {
        int index = GetRandomSliceIndex();
        const TC& c = *wheelConfiguration;
        if (!c.useMinLoseStreakForExceptional) return index;
        const int32_t counter = engine::PreferenceStore::GetInt(LOSE_STREAK_COUNTER, c.minLoseStreak);
        if (counter < c.minLoseStreak) {
            if (IsExceptional(index)) {
                // Uniform over the ordinary slices, as redrawing until one comes up would be,
                // but bounded; with none, the big prize stands.
                std::vector<int> ordinary;
                for (int i = 0; i < c.slicesCount; ++i)
                    if (!IsExceptional(i)) ordinary.push_back(i);
                if (!ordinary.empty()) index = *_random.Pick(ordinary);
            }
            engine::PreferenceStore::SetInt(LOSE_STREAK_COUNTER, IsExceptional(index) ? 0 : counter + 1);
        } else if (IsExceptional(index)) {
            engine::PreferenceStore::SetInt(LOSE_STREAK_COUNTER, 0);
        }
        return index;
    }
    /// Uniform over 0 .. slicesCount − 1.
    int GetRandomSliceIndex() { return _random.Range(0, std::max(1, wheelConfiguration ? wheelConfiguration->slicesCount : 1)); }
    /// Forward steps from the current slice to `targetIndex` (wrapping), in degrees.
    float GetAdditionalRotation(int targetIndex) const {
        const int count = std::max(1, wheelConfiguration ? wheelConfiguration->slicesCount : 1);
        const int steps = ((targetIndex - CurrentSliceIndex) % count + count) % count;
        return float(steps) * SliceAngle;
    }

    void OnDestroy() override { _spinning = false; }

protected:
    /// Called once per spin when its stop is known, before the wheel turns;
    /// false refuses the spin (a prize that could not be granted).
    virtual bool OnTargetChosen(int) { return true; }
    /// Called once when a spin has stopped on `index`.
    virtual void OnStoppedOnIndex(int index) = 0;
    /// Makes one slice under the wheel; tests may override.
    virtual TU* MakeSlice() {
        if (!wheelSliceTemplate) return nullptr;
        engine::SceneObject* o = engine::Instantiate(*wheelSliceTemplate, GetTransform());
        return o ? o->GetComponent<TU>() : nullptr;
    }

    engine::Random _random;

private:
    std::string Name() const { return GetSceneObject() ? GetSceneObject()->GetName() : std::string("wheel"); }
    bool IsExceptional(int i) const {
        const auto& slices = wheelConfiguration->sliceConfigurations;
        return i >= 0 && size_t(i) < slices.size() && slices[size_t(i)].exceptionalReward;
    }
    void SetAngle(float degrees) {
        _angle = degrees;
        GetTransform()->SetLocalEulerAngles(glm::vec3(0, 0, std::fmod(degrees, FULL_ROTATION)));
    }

    engine::Routine Spin(int target) {
        const TC& c = *wheelConfiguration;
        float speed = c.rotationStartSpeed;
        const float total = GetAdditionalRotation(target) + c.timesToRotate * FULL_ROTATION;
        const float start = _angle;
        float progress = 0;
        while (progress < total) {
            progress += speed;
            if (progress < total) SetAngle(start + progress);
            speed = std::max(MinSpeed, c.rotationStartSpeed - c.curve.Evaluate(progress / total) * c.rotationStartSpeed);
            co_await engine::NextFrame();
        }
        // Also when the spin had nothing to turn: the wheel always ends on the target.
        SetAngle(SliceAngle * float(target));
        CurrentSliceIndex = target;
        _spinning = false;
        OnStoppedOnIndex(target);
    }

    engine::RoutineHandle _routine;
    float _angle = 0;
    int _target = 0;
    bool _initialized = false;
    bool _spinning = false;
};

} // namespace MonetizationFramework::WheelOfFortune
