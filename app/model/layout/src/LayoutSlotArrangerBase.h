// The placement algorithm of the automatic arranger: slots go row by row into
// the target rectangle with a fixed gap; a slot that fits nowhere is parked at
// the out-of-range point and no longer printed. The geometry questions that
// decide the reading order are answered by the concrete arranger.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/layout/ILayoutSlotArranger.h"

#include <functional>
#include <optional>
#include <vector>

namespace qmk::model {

class LayoutSlotArrangerBase : public ILayoutSlotArranger {
public:
    using InfoPtr = ArrangementLayoutSlotList::InfoPtr;

    struct AutoArrangeArgs {
        InfoPtr info;
        Point candidate;
        int32_t line = 0;
        int32_t rowTop = 0;
    };

    struct AutoArrangeResult {
        InfoPtr info;
        Point position;
        // The lowest bottom reached in the current row.
        int32_t line = 0;
        bool printTarget = true;
        Rect newRect() const { return Rect(position, info->size()); }
    };

    void arrangeSlots(bool reorder, ArrangementLayoutSlotList& slots, const Rect& target,
                      const Point& outOfRange, const Margin& gap) override;
    void arrangeAdditionalSlots(const ArrangementLayoutSlotList& placed,
                                ArrangementLayoutSlotList& added, const Rect& target,
                                const Point& outOfRange, const Margin& gap) override;

protected:
    virtual int32_t getInitialColumn() const = 0;
    virtual double getJudgeLine(const ArrangementLayoutSlotList& list) const = 0;
    virtual bool getValidateIntersect(const Rect& r) const = 0;
    virtual int32_t getMaxLine(const ArrangementLayoutSlotList& list) const = 0;
    virtual int32_t getSlotLine(const InfoPtr& info) const = 0;
    virtual Point getPaperTopPos(const Size& size) const = 0;
    virtual Point getPaperLastPos(int32_t width) const = 0;
    virtual Point getFirstCandidatePoint(const Rect& previous, const Size& size,
                                         int32_t rowTop) const = 0;
    virtual Point getSecondCandidatePoint(const Size& size, int32_t rowTop) const = 0;
    virtual Point getPartialReArrangeTopPos(const Size& size) const = 0;
    virtual int32_t getPartialReArrangeNextLine(const ArrangementLayoutSlotList& list) const = 0;
    virtual int32_t getPartialReArrangeLine(const Point& p) const = 0;
    virtual Point calcInterval(const Point& p, const Size& size) const = 0;
    virtual void sortSlotsByPosition(ArrangementLayoutSlotList& list) const = 0;

    // Among the reference slots, the first whose slot line is the largest.
    InfoPtr getLastSlot() const;
    // The largest line of the reference slots that meet q and reach below its top.
    int32_t getIntersectItemsLine(const Rect& q) const;
    // The target contains both corner points of r, edges included.
    bool validateTargetPointInclude(const Rect& r, const std::function<Point(const Rect&)>& first,
                                    const std::function<Point(const Rect&)>& second) const;
    static int32_t updatePreValue(int32_t line, int32_t top, const InfoPtr& info);
    static int32_t getTopOrLeft(const InfoPtr& info) { return info->top(); }
    static void applyResults(const std::vector<AutoArrangeResult>& results);

    const ArrangementLayoutSlotList& referenceSlots() const { return referenceSlots_; }
    const Rect& targetRect_100mm() const { return targetRect_100mm_; }
    const Point& outRangePoint() const { return outRangePoint_; }
    int32_t slotMargin_100mm() const { return slotMargin_100mm_; }

private:
    std::vector<AutoArrangeResult> optimizePlacement(bool firstRow,
                                                     const ArrangementLayoutSlotList& list);
    std::optional<AutoArrangeResult>
    tryCurrentLineArrangement(bool firstRow, const std::optional<AutoArrangeResult>& previous,
                              const InfoPtr& info, int32_t& line, int32_t& rowTop) const;
    std::optional<AutoArrangeResult> tryNextLineArrangement(const InfoPtr& info, int32_t& line,
                                                            int32_t& rowTop) const;
    AutoArrangeResult finalArrangement(const InfoPtr& info, int32_t line, int32_t rowTop) const;
    std::optional<AutoArrangeResult> tryArrangement(const AutoArrangeArgs& args, bool final) const;

    void reorderPlacement(ArrangementLayoutSlotList& list) const;
    void assignIndexToAllSlots(ArrangementLayoutSlotList& list) const;
    void assignIndexToSlots(ArrangementLayoutSlotList& list, double judgeLine) const;

    void setUp(const ArrangementLayoutSlotList& reference, const Rect& target,
               const Point& outOfRange, const Margin& gap);

    ArrangementLayoutSlotList referenceSlots_;
    Rect targetRect_100mm_;
    Point outRangePoint_;
    int32_t slotMargin_100mm_ = 0;
};

} // namespace qmk::model
