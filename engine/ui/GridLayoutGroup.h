#pragma once
// Children in cells of `_cellSize`, `_spacing` apart, filling rows (or
// columns, by `_startAxis`) from `_startCorner`. The number of columns
// follows the width (Flexible), or is fixed (FixedColumnCount), or follows
// a fixed number of rows (FixedRowCount).
#include "engine/ui/LayoutGroup.h"

#include <glm/glm.hpp>

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)
public:
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    glm::vec2 _cellSize{100, 100};
    glm::vec2 _spacing{0, 0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    static void Reflect(Reflector<GridLayoutGroup>& r);

    void SetCellSize(glm::vec2 size);
    void SetSpacing(glm::vec2 spacing);
    void SetConstraint(GridConstraint constraint, int count);
    void SetStartCorner(GridCorner corner);
    void SetStartAxis(GridAxis axis);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace engine

ENGINE_ENUM(engine::GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM(engine::GridAxis, Horizontal, Vertical)
ENGINE_ENUM(engine::GridConstraint, Flexible, FixedColumnCount, FixedRowCount)
