// The built-in preset grids (one, two, four and six images a page and the
// index base grid), defined on A4 paper and scaled to the real paper.
#pragma once

#include "LayoutSeed.h"

#include <memory>

namespace qmk::model {

class IRotate90AngleCalculator;

class PresetLayoutSeed : public LayoutSeed {
public:
    static constexpr int32_t kDesignPaperWidth = 21000;
    static constexpr int32_t kDesignPaperHeight = 29700;

    // The grid of the table for the type; rotate90 may be null.
    PresetLayoutSeed(PresetLayoutType type, bool noEdge, const IRotate90AngleCalculator* rotate90);
    // The type's seed with its grid replaced by the given values, turned
    // sideways when the rotation rules ask for it, then the orientation set.
    PresetLayoutSeed(PresetLayoutType type, bool noEdge, const IRotate90AngleCalculator* rotate90,
                     const Size& paper, unsigned row, unsigned col, const LayoutMargin& margin,
                     int horizontalGap, int verticalGap, LayoutOrientation orientation);

    // The same grid on another paper.
    std::shared_ptr<PresetLayoutSeed> scaled(const Size& paper) const;

    PresetLayoutType presetLayoutType() const { return type_; }
    bool noEdge() const { return noEdge_; }
    Size paperSize() const override { return paperSize_; }
    LayoutMargin margin() const override { return margin_; }
    WhiteSpace whiteSpace() const override { return margin_; }
    unsigned row() const override { return row_; }
    unsigned col() const override { return col_; }
    int horizontalGap() const override { return horizontalGap_; }
    int verticalGap() const override { return verticalGap_; }
    LayoutOrientation orientation() const override { return orientation_; }
    bool isRotate90Angle() const override;
    bool useSameVerticalMargin() const override { return true; }

    void setRow(unsigned row) { row_ = row; }
    void setCol(unsigned col) { col_ = col; }
    void setOrientation(LayoutOrientation orientation) { orientation_ = orientation; }

    // The page orientation of a preset type: landscape, portrait, landscape,
    // portrait for types 0 to 3, none for every other type.
    static LayoutOrientation getOrientation(PresetLayoutType type);

private:
    PresetLayoutType type_ = PresetLayoutOne;
    bool noEdge_ = false;
    const IRotate90AngleCalculator* rotate90_ = nullptr;
    Size paperSize_;
    unsigned row_ = 0;
    unsigned col_ = 0;
    LayoutMargin margin_;
    int horizontalGap_ = 0;
    int verticalGap_ = 0;
    LayoutOrientation orientation_ = LayoutOrientationPortrait;
};

} // namespace qmk::model
