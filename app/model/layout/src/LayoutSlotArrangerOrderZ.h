// The arranger that fills rows left to right and top to bottom (Z order).
#pragma once

#include "LayoutSlotArrangerBase.h"

namespace qmk::model {

// Answers the base class's geometry questions for horizontal rows: slots advance in x, while a
// slot's line is its bottom edge.
class LayoutSlotArrangerOrderZ : public LayoutSlotArrangerBase {
protected:
    int32_t getInitialColumn() const override;
    double getJudgeLine(const ArrangementLayoutSlotList& list) const override;
    bool getValidateIntersect(const Rect& r) const override;
    // Right edge of the right-most slot, or INT_MIN for an empty list.
    int32_t getMaxLine(const ArrangementLayoutSlotList& list) const override;
    int32_t getSlotLine(const InfoPtr& info) const override;
    Point getPaperTopPos(const Size& size) const override;
    // Ignores the width and gives the out-of-range point.
    Point getPaperLastPos(int32_t width) const override;
    Point getFirstCandidatePoint(const Rect& previous, const Size& size,
                                 int32_t rowTop) const override;
    Point getSecondCandidatePoint(const Size& size, int32_t rowTop) const override;
    Point getPartialReArrangeTopPos(const Size& size) const override;
    int32_t getPartialReArrangeNextLine(const ArrangementLayoutSlotList& list) const override;
    int32_t getPartialReArrangeLine(const Point& p) const override;
    // Adds the gap in x only: with target left 500 and gap 200, x 500 stays and x 3000 becomes
    // 3200.
    Point calcInterval(const Point& p, const Size& size) const override;
    void sortSlotsByPosition(ArrangementLayoutSlotList& list) const override;
};

} // namespace qmk::model
