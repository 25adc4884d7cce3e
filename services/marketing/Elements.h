/*
 * Names the concrete controls that callers hand to MarketingManager::AddElement. Each one reports
 * a FeatureType, by which the manager picks the widget template, while conversion and callback
 * come from the base templates.
 */
#pragma once
// The kinds of control: a checkbox, whole-number, number and text fields,
// and a drop-down of texts.
#include "services/marketing/ElementBase.h"

#include <vector>

namespace Marketing {

class ToggleElement : public FieldElement<bool> {
public:
    using FieldElement<bool>::FieldElement;
    FeatureType Type() const override { return FeatureType::Toggle; }
};

class IntFieldElement : public FieldElement<int> {
public:
    using FieldElement<int>::FieldElement;
    FeatureType Type() const override { return FeatureType::IntField; }
};

class FloatFieldElement : public FieldElement<float> {
public:
    using FieldElement<float>::FieldElement;
    FeatureType Type() const override { return FeatureType::FloatField; }
};

// Offers no default argument, so the field starts with empty text.
class StringFieldElement : public FieldElement<std::string> {
public:
    StringFieldElement(std::string label, std::function<void(std::string)> callback)
        : FieldElement<std::string>(std::move(label), std::move(callback)) {}
    FeatureType Type() const override { return FeatureType::StringField; }
};

// Derives from TypedElementBase rather than FieldElement, so no default is written into the
// widget; SetWidget fills in the options instead.
class EnumElement : public TypedElementBase<std::string> {
public:
    EnumElement(std::string label, std::function<void(std::string)> callback, std::vector<std::string> values)
        : TypedElementBase<std::string>(std::move(label), std::move(callback)), _values(std::move(values)) {}
    FeatureType Type() const override { return FeatureType::Enum; }
    void SetWidget(UiElementBase* widget) override;

private:
    // Option texts in display order; the callback receives the selected text, not its index.
    std::vector<std::string> _values;
};

} // namespace Marketing
