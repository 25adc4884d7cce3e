/*
 * Lays children out in equal cells. The two Calculate methods turn the child count and the
 * constraint into the sizes the group reports, and SetCellsAlongAxis then applies the layout.
 * Width has to be settled before height, because a flexible grid derives its rows from the columns
 * that fit the current width. The horizontal pass only sizes the children; the vertical pass,
 * which needs both dimensions, places them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

ENGINE_REGISTER(GridLayoutGroup)

void GridLayoutGroup::Reflect(Reflector<GridLayoutGroup>& r) {
    r.Field("_startCorner", &GridLayoutGroup::_startCorner)
        .Field("_startAxis", &GridLayoutGroup::_startAxis)
        .Field("_cellSize", &GridLayoutGroup::_cellSize)
        .Field("_spacing", &GridLayoutGroup::_spacing)
        .Field("_constraint", &GridLayoutGroup::_constraint)
        .Field("_constraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    _cellSize = size;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    _spacing = spacing;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    _constraint = constraint;
    // At least 1, because the count is used as a divisor. The layout methods repeat this clamp
    // since the field is public and reflected, so it can be set without this method.
    _constraintCount = std::max(1, count);
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    _startCorner = corner;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    _startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    int constraint = std::max(1, _constraintCount);
    if (_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraint;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.333, so 3 columns. The small
        // subtraction keeps a quotient a hair above a whole number from adding an empty column; 6
        // in 3 rows still gives 2.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(constraint) - 0.001f));
    } else {
        minColumns = 1;
        // A flexible grid prefers to be roughly square: 10 children have a root of about 3.16, so
        // 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column counts a cell plus a gap, then the gap after the last one is taken off: 3
    // columns of 100 with spacing 10 and no padding need 330 - 10 = 320.
    SetLayoutInputForAxis(_padding.Horizontal() + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          _padding.Horizontal() + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int constraint = std::max(1, _constraintCount);
    int minRows = 0;
    if (_constraint == GridConstraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(constraint) - 0.001f));
    } else if (_constraint == GridConstraint::FixedRowCount) {
        minRows = constraint;
    } else {
        float width = RectSize(0);
        // One spacing is added to the width because the last column has no gap after it. With
        // cells of 100, spacing 10 and no padding, a width of 320 gives 330 / 110 = 3 columns;
        // 0.001 guards an exact fit against rounding down. A group too narrow for one cell still
        // gets one column.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - _padding.Horizontal() + _spacing.x + 0.001f) /
                                                                 (_cellSize.x + _spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = _padding.Vertical() + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first: the vertical pass places the cells.
        for (RectTransform* child : children) {
            // Both anchors sit at the top-left corner, so the size delta is the child's whole size
            // and doesn't vary with the parent.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    float width = RectSize(0), height = RectSize(1);
    int cellCountX = 1, cellCountY = 1;
    int constraint = std::max(1, _constraintCount);
    if (_constraint == GridConstraint::FixedColumnCount) {
        cellCountX = constraint;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        cellCountY = constraint;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less can't be divided by, so the count is unbounded here and cut
        // down to the child count further on.
        cellCountX = _cellSize.x + _spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((width - _padding.Horizontal() + _spacing.x + 0.001f) /
                                                                   (_cellSize.x + _spacing.x))));
        cellCountY = _cellSize.y + _spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((height - _padding.Vertical() + _spacing.y + 0.001f) /
                                                                   (_cellSize.y + _spacing.y))));
    }
    // Depends on the order of GridCorner: the remainder picks left or right, the quotient upper or
    // lower. LowerRight is 3, giving 1 and 1. Reordering the enum would break this.
    int cornerX = static_cast<int>(_startCorner) % 2;
    int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (_startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so alignment works on the real block: 2 children in a row
        // with room for 5 are centred as 2 cells.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1, std::max(1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis)))));
    }
    glm::vec2 required(actualX * _cellSize.x + (actualX - 1) * _spacing.x, actualY * _cellSize.y + (actualY - 1) * _spacing.y);
    glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (_startAxis == GridAxis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index for a right-hand start: with 3 columns in use, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}

} // namespace engine
