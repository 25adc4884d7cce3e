#pragma once
// A slice's scene component; the wheel makes one per slice from its template.
#include "engine/core/Component.h"

namespace MonetizationFramework::WheelOfFortune {

template <class T>
class BaseWheelSlice : public engine::Component {
public:
    /// Shows slice `wheelIndex` of the wheel with its prize.
    virtual void Initialize(const T& config, int wheelIndex) = 0;
};

} // namespace MonetizationFramework::WheelOfFortune
