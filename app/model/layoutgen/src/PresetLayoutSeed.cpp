/*
 * Supplies a seed with the grid of a preset type, taken from a table laid out for one design
 * paper, and produces the same grid for other papers. The table constructor picks the row and lets
 * the rotation rules turn it; scaled() multiplies the stored margins and gaps by the paper ratio
 * and hands them to the second constructor, which overwrites what the first one set. A paper size
 * of zero marks a seed that has no grid.
 */
#include "PresetLayoutSeed.h"

#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

namespace {

// One table row. The margin reads left, top, right, bottom, and lengths are in the unit of the
// design paper, so they mean nothing until scaled against it.
struct PresetGrid {
    unsigned rows;
    unsigned cols;
    LayoutMargin margin;
    int horizontalGap;
    int verticalGap;
    LayoutOrientation orientation;
};

// Bordered grids on A4; the borderless ones share rows, columns and
// orientation with no margins or gaps.
constexpr PresetGrid kPresetGrids[] = {
    {1, 1, {1800, 1900, 1800, 1900}, 0, 0, LayoutOrientationLandscape},
    {2, 1, {950, 1000, 950, 1000}, 0, 950, LayoutOrientationPortrait},
    {2, 2, {800, 1050, 800, 1050}, 800, 800, LayoutOrientationLandscape},
    {3, 2, {950, 1000, 950, 1000}, 400, 400, LayoutOrientationPortrait},
    {4, 5, {2258, 2000, 2158, 2000}, 400, 708, LayoutOrientationLandscape},
};

} // namespace

PresetLayoutSeed::PresetLayoutSeed(PresetLayoutType type, bool noEdge,
                                   const IRotate90AngleCalculator* rotate90)
    : type_(type)
    , noEdge_(noEdge)
    , rotate90_(rotate90)
    , paperSize_(0, 0) {
    // Leaves paper, rows and columns at zero and the orientation at portrait, but keeps the
    // caller's noEdge.
    if (type == PresetLayoutNone) {
        return;
    }
    // Types past the last table row would index outside the array. They also get no grid, and
    // their noEdge is dropped whatever the caller passed.
    if (type > PresetLayoutIndex) {
        noEdge_ = false;
        return;
    }
    const PresetGrid& grid = kPresetGrids[type];
    paperSize_ = Size(kDesignPaperWidth, kDesignPaperHeight);
    row_ = grid.rows;
    col_ = grid.cols;
    if (!noEdge) {
        margin_ = grid.margin;
        horizontalGap_ = grid.horizontalGap;
        verticalGap_ = grid.verticalGap;
    }
    if (rotate90_ != nullptr) {
        rotate90_->rotateSidewaysIfNeeds(paperSize_, row_, col_, margin_, horizontalGap_,
                                         verticalGap_);
    }
    // Set after the turn because the rotation call does not receive it: rows, columns and paper
    // may be swapped while the orientation stays that of the table.
    orientation_ = grid.orientation;
}

PresetLayoutSeed::PresetLayoutSeed(PresetLayoutType type, bool noEdge,
                                   const IRotate90AngleCalculator* rotate90, const Size& paper,
                                   unsigned row, unsigned col, const LayoutMargin& margin,
                                   int horizontalGap, int verticalGap,
                                   LayoutOrientation orientation)
    : PresetLayoutSeed(type, noEdge, rotate90) {
    // The delegated constructor has already filled, and perhaps turned, the table grid. Every grid
    // value is replaced here, so the rotation below starts from the given values and not from a
    // mixture.
    paperSize_ = Size(paper.getWidth(), paper.getHeight());
    row_ = row;
    col_ = col;
    margin_ = margin;
    horizontalGap_ = horizontalGap;
    verticalGap_ = verticalGap;
    if (rotate90_ != nullptr) {
        rotate90_->rotateSidewaysIfNeeds(paperSize_, row_, col_, margin_, horizontalGap_,
                                         verticalGap_);
    }
    orientation_ = orientation;
}

std::shared_ptr<PresetLayoutSeed> PresetLayoutSeed::scaled(const Size& paper) const {
    // Also keeps the divisions below away from a zero width or height.
    if (paperSize_.getWidth() == 0 || paperSize_.getHeight() == 0) {
        // A seed without a grid (user setting) has nothing to scale.
        return std::make_shared<PresetLayoutSeed>(type_, noEdge_, rotate90_, paper, row(), col(),
                                                  LayoutMargin{}, 0, 0, orientation());
    }
    const double sx =
        static_cast<double>(paper.getWidth()) / static_cast<double>(paperSize_.getWidth());
    const double sy =
        static_cast<double>(paper.getHeight()) / static_cast<double>(paperSize_.getHeight());
    const LayoutMargin m = margin();
    // Horizontal and vertical lengths scale separately, and the casts cut off the fraction: from
    // width 21000 to 14800 a left margin of 1800 gives 1268.57, stored as 1268.
    const LayoutMargin scaledMargin{
        static_cast<int32_t>(m.left * sx), static_cast<int32_t>(m.top * sy),
        static_cast<int32_t>(m.right * sx), static_cast<int32_t>(m.bottom * sy)};
    return std::make_shared<PresetLayoutSeed>(type_, noEdge_, rotate90_, paper, row(), col(),
                                              scaledMargin, static_cast<int>(horizontalGap() * sx),
                                              static_cast<int>(verticalGap() * sy), orientation());
}

bool PresetLayoutSeed::isRotate90Angle() const {
    return rotate90_ != nullptr && rotate90_->isActualRotate90Angle();
}

LayoutOrientation PresetLayoutSeed::getOrientation(PresetLayoutType type) {
    return presetLayoutOrientation(type);
}

} // namespace qmk::model
