/*
 * Arranges slots in rows within a target rectangle, for a whole page or for slots added to those
 * already placed. Both entry points store the inputs with setUp(), compute a result for each slot
 * in list order, and then write the new positions. A slot is tried in the current row, then in a
 * new row, and finally goes to a last position where it is no longer a print target. The helpers
 * read the stored reference slots, target and gap, so setUp() must run first.
 */
#include "LayoutSlotArrangerBase.h"

#include <algorithm>
#include <climits>

namespace qmk::model {

void LayoutSlotArrangerBase::setUp(const ArrangementLayoutSlotList& reference, const Rect& target,
                                   const Point& outOfRange, const Margin& gap) {
    // The reference slots are what candidate and line helpers measure against: the slots
    // themselves in a full arrangement, the placed ones when slots are added.
    referenceSlots_ = reference;
    targetRect_100mm_ = target;
    outRangePoint_ = outOfRange;
    // Only the left value of the margin is the gap between neighbours.
    slotMargin_100mm_ = gap.getLeft();
}

void LayoutSlotArrangerBase::arrangeSlots(bool reorder, ArrangementLayoutSlotList& slots,
                                          const Rect& target, const Point& outOfRange,
                                          const Margin& gap) {
    if (slots.isEmpty()) {
        return;
    }
    setUp(slots, target, outOfRange, gap);
    // The caller's list is replaced only at the end, after reordering and placement are finished.
    ArrangementLayoutSlotList work = slots;
    if (reorder) {
        // Must follow setUp(), because the judge line is taken from the reference slots.
        reorderPlacement(work);
    }
    applyResults(optimizePlacement(true, work));
    slots = work;
}

void LayoutSlotArrangerBase::arrangeAdditionalSlots(const ArrangementLayoutSlotList& placed,
                                                    ArrangementLayoutSlotList& added,
                                                    const Rect& target, const Point& outOfRange,
                                                    const Margin& gap) {
    if (added.isEmpty()) {
        return;
    }
    setUp(placed, target, outOfRange, gap);
    ArrangementLayoutSlotList work = added;
    // With nothing placed, the first added slot starts the page. Otherwise it continues from the
    // slots already there.
    applyResults(optimizePlacement(placed.isEmpty(), work));
    added = work;
}

std::vector<LayoutSlotArrangerBase::AutoArrangeResult>
LayoutSlotArrangerBase::optimizePlacement(bool firstRow, const ArrangementLayoutSlotList& list) {
    std::vector<AutoArrangeResult> results;
    results.reserve(list.size());
    // line is the lower edge reached by the current row and rowTop is its upper edge. Both are
    // passed by reference to the attempts, which change them for the slots that follow.
    int32_t line = getInitialColumn();
    int32_t rowTop = getInitialColumn();
    std::optional<AutoArrangeResult> previous;
    for (const auto& info : list) {
        auto result = tryCurrentLineArrangement(firstRow, previous, info, line, rowTop);
        if (!result) {
            // This attempt moves line and rowTop to the new row even when it fails, and
            // finalArrangement() then works with those moved values.
            result = tryNextLineArrangement(info, line, rowTop);
        }
        if (!result) {
            result = finalArrangement(info, line, rowTop);
        }
        results.push_back(*result);
        line = result->line;
        info->setIsPrintTarget(result->printTarget);
        // Set for a slot at the last position too, so the next slot takes its first candidate from
        // there.
        previous = result;
    }
    return results;
}

std::optional<LayoutSlotArrangerBase::AutoArrangeResult>
LayoutSlotArrangerBase::tryCurrentLineArrangement(bool firstRow,
                                                  const std::optional<AutoArrangeResult>& previous,
                                                  const InfoPtr& info, int32_t& line,
                                                  int32_t& rowTop) const {
    const Size size = info->size();
    Point candidate;
    if (!previous && firstRow) {
        // The very first slot starts the first row whatever its size.
        const Point top = getPaperTopPos(size);
        rowTop = top.getY();
        return AutoArrangeResult{info, top, std::max(line, size.getHeight() + top.getY()), true};
    }
    if (!previous) {
        // First added slot beside existing ones: row top and lower edge are derived from the
        // placed slots, as there is no previous result to follow.
        candidate = getPartialReArrangeTopPos(size);
        line = getPartialReArrangeNextLine(referenceSlots_);
        rowTop = getPartialReArrangeLine(candidate);
    } else {
        candidate = getFirstCandidatePoint(previous->newRect(), size, rowTop);
    }
    candidate = calcInterval(candidate, size);
    return tryArrangement({info, candidate, line, rowTop}, false);
}

std::optional<LayoutSlotArrangerBase::AutoArrangeResult>
LayoutSlotArrangerBase::tryNextLineArrangement(const InfoPtr& info, int32_t& line,
                                               int32_t& rowTop) const {
    rowTop = slotMargin_100mm_ + line;
    line = getInitialColumn();
    const Size size = info->size();
    const Point candidate = calcInterval(getSecondCandidatePoint(size, rowTop), size);
    return tryArrangement({info, candidate, line, rowTop}, false);
}

LayoutSlotArrangerBase::AutoArrangeResult
LayoutSlotArrangerBase::finalArrangement(const InfoPtr& info, int32_t line, int32_t rowTop) const {
    const Point candidate = getPaperLastPos(info->width());
    // With final set, tryArrangement() skips its checks and returns a value, so the dereference is
    // valid.
    return *tryArrangement({info, candidate, line, rowTop}, true);
}

std::optional<LayoutSlotArrangerBase::AutoArrangeResult>
LayoutSlotArrangerBase::tryArrangement(const AutoArrangeArgs& args, bool final) const {
    const Rect r(args.candidate, args.info->size());
    if (!final && !targetRect_100mm_.containsRect(r) && !getValidateIntersect(r)) {
        return std::nullopt;
    }
    return AutoArrangeResult{args.info, args.candidate,
                             std::max(args.line, args.info->height() + args.rowTop), !final};
}

void LayoutSlotArrangerBase::reorderPlacement(ArrangementLayoutSlotList& list) const {
    // The indexes serve as temporary sort keys and are cleared again after sorting.
    assignIndexToAllSlots(list);
    list.sort([](const InfoPtr& a, const InfoPtr& b) { return a->index() < b->index(); });
    list.clearIndexOfAll();
}

void LayoutSlotArrangerBase::assignIndexToAllSlots(ArrangementLayoutSlotList& list) const {
    list.clearIndexOfAll();
    const size_t n = list.size();
    // Bounds the number of rounds, so the loop ends even if some slots never get an index. For 3
    // slots there are at most 2 + 3 + 4 = 9 calls, fewer once all are indexed.
    for (size_t k = 1; !list.indexedAll() && k <= n; ++k) {
        for (size_t j = 0; j < k + 1 && !list.indexedAll(); ++j) {
            assignIndexToSlots(list, getJudgeLine(referenceSlots_));
        }
    }
}

void LayoutSlotArrangerBase::assignIndexToSlots(ArrangementLayoutSlotList& list,
                                                double judgeLine) const {
    // Numbering continues after the highest index so far, which keeps earlier rows in front. If
    // that is 2, a row of three slots gets 3, 4 and 5.
    const int m = list.maxIndex();
    // The cast drops the fraction: a judge line of 120.7 admits slots whose top is at most 120.
    const int32_t limit = static_cast<int32_t>(judgeLine);
    ArrangementLayoutSlotList row = list.where(
        [limit](const InfoPtr& info) { return !info->hasValidIndex() && info->top() <= limit; });
    if (row.isEmpty()) {
        return;
    }
    // Sorting comes before numbering, since the indexes fix the order inside the row.
    sortSlotsByPosition(row);
    int next = m + 1;
    for (const auto& info : row) {
        info->setIndex(next++);
    }
}

LayoutSlotArrangerBase::InfoPtr LayoutSlotArrangerBase::getLastSlot() const {
    InfoPtr last;
    int32_t lastLine = 0;
    for (const auto& info : referenceSlots_) {
        const int32_t slotLine = getSlotLine(info);
        // The first slot is accepted whatever its line. On a tie the earlier slot is kept, and
        // without reference slots the result is null.
        if (!last || slotLine > lastLine) {
            last = info;
            lastLine = slotLine;
        }
    }
    return last;
}

int32_t LayoutSlotArrangerBase::getIntersectItemsLine(const Rect& q) const {
    // Starts from the reference slots that q meets, widens to the intersected slots of the row,
    // and returns their greatest line.
    return getMaxLine(referenceSlots_.findIntersectSlots(q).findAllIntersectedSlotsInRow(q));
}

bool LayoutSlotArrangerBase::validateTargetPointInclude(
    const Rect& r, const std::function<Point(const Rect&)>& first,
    const std::function<Point(const Rect&)>& second) const {
    // Both points derived from the rectangle must lie inside the target.
    return targetRect_100mm_.containsPoint(first(r)) && targetRect_100mm_.containsPoint(second(r));
}

int32_t LayoutSlotArrangerBase::updatePreValue(int32_t line, int32_t top, const InfoPtr& info) {
    return std::max(line, top + info->height());
}

void LayoutSlotArrangerBase::applyResults(const std::vector<AutoArrangeResult>& results) {
    for (const auto& result : results) {
        // Writes positions alone; the print target flag was already set during placement.
        result.info->setNewPosition(result.position);
    }
}

} // namespace qmk::model
