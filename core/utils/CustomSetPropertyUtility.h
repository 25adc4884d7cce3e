#pragma once
// Assign-if-changed helpers: they report whether the value really changed,
// so widgets skip needless layout and redraw work.
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <utility>

class CustomSetPropertyUtility {
public:
    /// False when every channel is approximately equal; otherwise assigns.
    static bool SetColor(engine::Color& currentValue, const engine::Color& newValue) {
        using engine::Math::Approximately;
        if (Approximately(currentValue.r, newValue.r) && Approximately(currentValue.g, newValue.g) &&
            Approximately(currentValue.b, newValue.b) && Approximately(currentValue.a, newValue.a))
            return false;
        currentValue = newValue;
        return true;
    }
    /// For references (pointers, shared pointers): false when both are none
    /// or both name the same object.
    template <class P>
    static bool SetClass(P& currentValue, P newValue) {
        if (currentValue == newValue) return false;
        currentValue = std::move(newValue);
        return true;
    }
    /// For values: false when equal.
    template <class T>
    static bool SetStruct(T& currentValue, const T& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
};
