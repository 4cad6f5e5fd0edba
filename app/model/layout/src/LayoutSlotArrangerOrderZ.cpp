#include "LayoutSlotArrangerOrderZ.h"

#include <climits>

namespace qmk::model {

int32_t LayoutSlotArrangerOrderZ::getInitialColumn() const {
    return targetRect_100mm().getLeft();
}

// A row is every unindexed slot whose top lies at or above the middle of the
// left-most slot near the top.
double LayoutSlotArrangerOrderZ::getJudgeLine(const ArrangementLayoutSlotList& list) const {
    const ArrangementLayoutSlotList unindexed = list.findUnindexedSlots();
    if (unindexed.isEmpty()) {
        return 0.0;
    }
    const InfoPtr topmost = unindexed.findMinTopSlot();
    const int32_t middle = static_cast<int32_t>((topmost->top() + topmost->bottom()) * 0.5);
    const InfoPtr leftmost = unindexed.findUpperSlots(middle).findMinLeftSlot();
    if (!leftmost) {
        return 0.0;
    }
    return (leftmost->top() + leftmost->bottom()) * 0.5;
}

// A slot wider or taller than the target still starts a row when its left
// edge is the target's and both its left corners lie inside the target.
bool LayoutSlotArrangerOrderZ::getValidateIntersect(const Rect& r) const {
    return r.getLeft() == targetRect_100mm().getLeft() &&
           validateTargetPointInclude(
               r, [](const Rect& x) { return x.getOrigin(); },
               [](const Rect& x) { return Point(x.getLeft(), x.getBottom()); });
}

int32_t LayoutSlotArrangerOrderZ::getMaxLine(const ArrangementLayoutSlotList& list) const {
    const InfoPtr rightmost = list.findMaxRightSlot();
    return rightmost ? rightmost->right() : INT_MIN;
}

int32_t LayoutSlotArrangerOrderZ::getSlotLine(const InfoPtr& info) const {
    return info->bottom();
}

Point LayoutSlotArrangerOrderZ::getPaperTopPos(const Size&) const {
    return targetRect_100mm().getOrigin();
}

Point LayoutSlotArrangerOrderZ::getPaperLastPos(int32_t) const {
    return outRangePoint();
}

Point LayoutSlotArrangerOrderZ::getFirstCandidatePoint(const Rect& previous, const Size&,
                                                       int32_t rowTop) const {
    return Point(previous.getRight(), rowTop);
}

Point LayoutSlotArrangerOrderZ::getSecondCandidatePoint(const Size&, int32_t rowTop) const {
    return Point(targetRect_100mm().getLeft(), rowTop);
}

// Continue to the right of the lowest placed slot, past every placed slot that
// reaches into that row.
Point LayoutSlotArrangerOrderZ::getPartialReArrangeTopPos(const Size&) const {
    const InfoPtr last = getLastSlot();
    if (!last) {
        return Point(0, 0);
    }
    const Rect q(last->right(), last->top(), targetRect_100mm().getRight(), last->bottom());
    int32_t x = getIntersectItemsLine(q);
    if (x == INT_MIN) {
        x = last->right();
    }
    return Point(x, last->top());
}

int32_t
LayoutSlotArrangerOrderZ::getPartialReArrangeNextLine(const ArrangementLayoutSlotList& list) const {
    const InfoPtr lowest = list.findMaxBottomSlot();
    return lowest ? lowest->bottom() : 0;
}

int32_t LayoutSlotArrangerOrderZ::getPartialReArrangeLine(const Point& p) const {
    return p.getY();
}

// The first slot of every row touches the target's left edge.
Point LayoutSlotArrangerOrderZ::calcInterval(const Point& p, const Size&) const {
    if (p.getX() == targetRect_100mm().getLeft()) {
        return p;
    }
    return Point(p.getX() + slotMargin_100mm(), p.getY());
}

void LayoutSlotArrangerOrderZ::sortSlotsByPosition(ArrangementLayoutSlotList& list) const {
    list.sort([](const InfoPtr& a, const InfoPtr& b) {
        if (a->left() != b->left()) {
            return a->left() < b->left();
        }
        return a->srcSlotIndex() < b->srcSlotIndex();
    });
}

} // namespace qmk::model
