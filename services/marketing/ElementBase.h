#pragma once
// A control of the marketing menu (the logic side): a label, a widget, and
// a callback that gets the widget's value converted to T.
//
// A value that does not convert logs "Can't parse value" and the callback
// gets T's zero value (false, 0, empty text).
#include "services/marketing/FeatureType.h"
#include "services/marketing/UiElementBase.h"

#include "engine/core/ObjectRef.h"
#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <system_error>

namespace Marketing {

class ElementBase {
public:
    explicit ElementBase(std::string label) : Label(std::move(label)) {}
    virtual ~ElementBase();

    std::string Label;
    virtual FeatureType Type() const = 0;
    UiElementBase* Widget() const { return _widget.Get(); }
    /// Writes the label into the widget and applies the widget's value on its OnApplied.
    virtual void SetWidget(UiElementBase* widget);

protected:
    virtual void OnValueApplied() = 0;

private:
    engine::ObjectRef<UiElementBase> _widget;
    EventToken _appliedToken;
};

/// Text to value, the platform's general conversion; false when it does not convert.
bool ParseValue(const std::string& text, bool& out);
bool ParseValue(const std::string& text, int& out);
bool ParseValue(const std::string& text, float& out);
inline bool ParseValue(const std::string& text, std::string& out) {
    out = text;
    return true;
}
std::string ValueText(bool value);
inline std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(float value);
inline std::string ValueText(const std::string& value) { return value; }

/// ElementBase<T>: the callback side.
template <class T>
class TypedElementBase : public ElementBase {
public:
    TypedElementBase(std::string label, std::function<void(T)> callback) : ElementBase(std::move(label)), applyCallback(std::move(callback)) {}
    std::function<void(T)> applyCallback;

    void SendCallback(const std::string& text) {
        T value{};
        if (!ParseValue(text, value)) {
            engine::Log::Error("Can't parse value " + text + " of " + Label);
            value = T{};
        }
        if (applyCallback) applyCallback(value);
    }

protected:
    void OnValueApplied() override {
        if (UiElementBase* w = Widget()) SendCallback(w->Value());
    }
};

/// A control with a default value, written into the widget when it is set.
template <class T>
class FieldElement : public TypedElementBase<T> {
public:
    FieldElement(std::string label, std::function<void(T)> callback, T defaultValue = T{})
        : TypedElementBase<T>(std::move(label), std::move(callback)), _defaultValue(std::move(defaultValue)) {}
    void SetWidget(UiElementBase* widget) override {
        TypedElementBase<T>::SetWidget(widget);
        if (widget) widget->SetValue(ValueText(_defaultValue));
    }

protected:
    T _defaultValue;
};

} // namespace Marketing
