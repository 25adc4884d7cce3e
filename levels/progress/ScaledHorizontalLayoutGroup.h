#pragma once
// A row of children, left to right, `_spacing` apart, each taking the room it
// looks: its rectangle times its local scale. The progress strip scales its
// markers down for long locations, and they close up instead of leaving
// gaps. Children keep their own sizes; only their positions are driven.
#include "engine/ui/LayoutGroup.h"

class ScaledHorizontalLayoutGroup : public engine::LayoutGroup {
    ENGINE_TYPE(ScaledHorizontalLayoutGroup, engine::LayoutGroup)
public:
    /// Canvas units between neighbours (not scaled).
    float _spacing = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    static void Reflect(engine::Reflector<ScaledHorizontalLayoutGroup>& r);

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
};
