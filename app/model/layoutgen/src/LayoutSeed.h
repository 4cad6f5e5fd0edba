// A regular grid of image slots on one page: paper, rows and columns,
// margins, gaps, orientation and whether the page is printed turned by 90
// degrees. Any seed turns into slot rectangles with createSlotInfos; the
// decorators wrap a seed to make room for the printable area and for text.
// Lengths in 1/100 mm.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutSeed {
public:
    // How much of each margin is free space a text block may use without
    // moving the slots.
    using WhiteSpace = LayoutMargin;

    virtual ~LayoutSeed() = default;

    virtual Size paperSize() const = 0;
    virtual LayoutMargin margin() const = 0;
    virtual WhiteSpace whiteSpace() const = 0;
    virtual unsigned row() const = 0;
    virtual unsigned col() const = 0;
    virtual int horizontalGap() const = 0;
    virtual int verticalGap() const = 0;
    virtual LayoutOrientation orientation() const = 0;
    virtual bool isRotate90Angle() const = 0;
    virtual bool useSameVerticalMargin() const = 0;

    // The slot rectangles in paper coordinates; overSize (may be null) lets
    // the grid run off the paper by that much on each side.
    std::vector<std::shared_ptr<Rect>> createSlotInfos(const LayoutMargin* overSize) const;

    static Size calcPrintableAreaSize(const Size& paper, const LayoutMargin* overSize);
    static Point calcSlotPosition(int overSizeLeft, int overSizeTop, int column, int row,
                                  int marginLeft, int marginTop, int slotWidth, int slotHeight,
                                  int horizontalGap, int verticalGap);
    // The margins of rect inside the paper (0, 0, paper width, paper height).
    static LayoutMargin marginsInPaper(const Rect& rect, const Size& paper);
};

} // namespace qmk::model
