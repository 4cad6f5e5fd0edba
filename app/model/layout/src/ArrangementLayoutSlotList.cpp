/*
 * Keeps slot entries behind shared pointers and searches them. The named queries only supply a
 * lambda to the generic filter, first-match, minimum and maximum searches, which walk the vector
 * in its current order. Filtered lists and found entries share the same objects, so clearing an
 * index through a filtered list also clears it here.
 */
#include "qmk/layout/ArrangementLayoutSlotList.h"

#include <algorithm>

namespace qmk::model {

void ArrangementLayoutSlotList::addSlot(size_t srcSlotIndex, const Rect& rect) {
    infos_.push_back(std::make_shared<ArrangementLayoutSlotInfo>(srcSlotIndex, rect));
}

void ArrangementLayoutSlotList::forEach(const std::function<void(const InfoPtr&)>& f) const {
    for (const auto& info : infos_) {
        f(info);
    }
}

// The order must be strict (< and not <=), as std::sort requires. Entries that compare equal may
// swap places.
void ArrangementLayoutSlotList::sort(const Less& less) {
    std::sort(infos_.begin(), infos_.end(), less);
}

// Copies pointers, not entries; matches keep their list order.
ArrangementLayoutSlotList ArrangementLayoutSlotList::where(const Predicate& predicate) const {
    Infos matching;
    for (const auto& info : infos_) {
        if (predicate(info)) {
            matching.push_back(info);
        }
    }
    return ArrangementLayoutSlotList(std::move(matching));
}

ArrangementLayoutSlotList::InfoPtr
ArrangementLayoutSlotList::findSlot(const Predicate& predicate) const {
    for (const auto& info : infos_) {
        if (predicate(info)) {
            return info;
        }
    }
    return nullptr;
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMaxSlot(const Less& less) const {
    InfoPtr best;
    for (const auto& info : infos_) {
        // The strict comparison lets the first of equal entries win: right edges 50, 80, 80 give
        // the second entry. An empty list gives null.
        if (!best || less(best, info)) {
            best = info;
        }
    }
    return best;
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMinSlot(const Less& less) const {
    InfoPtr best;
    for (const auto& info : infos_) {
        // Arguments are swapped against the maximum search; ties again go to the earlier entry.
        if (!best || less(info, best)) {
            best = info;
        }
    }
    return best;
}

int ArrangementLayoutSlotList::maxIndex() const {
    auto best =
        findMaxSlot([](const InfoPtr& a, const InfoPtr& b) { return a->index() < b->index(); });
    // An empty list gives 0, which looks the same as a largest index of 0.
    return best ? best->index() : 0;
}

bool ArrangementLayoutSlotList::indexedAll() const {
    // True for an empty list.
    return std::all_of(infos_.begin(), infos_.end(),
                       [](const InfoPtr& info) { return info->hasValidIndex(); });
}

void ArrangementLayoutSlotList::clearIndexOfAll() {
    for (const auto& info : infos_) {
        info->clearIndex();
    }
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findSlotByLeft(int32_t x) const {
    // Exact match without tolerance; the first one in list order is returned.
    return findSlot([x](const InfoPtr& info) { return info->left() == x; });
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findSlotByTop(int32_t y) const {
    return findSlot([y](const InfoPtr& info) { return info->top() == y; });
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMinLeftSlot() const {
    return findMinSlot([](const InfoPtr& a, const InfoPtr& b) { return a->left() < b->left(); });
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMinTopSlot() const {
    return findMinSlot([](const InfoPtr& a, const InfoPtr& b) { return a->top() < b->top(); });
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMaxRightSlot() const {
    return findMaxSlot([](const InfoPtr& a, const InfoPtr& b) { return a->right() < b->right(); });
}

ArrangementLayoutSlotList::InfoPtr ArrangementLayoutSlotList::findMaxBottomSlot() const {
    return findMaxSlot(
        [](const InfoPtr& a, const InfoPtr& b) { return a->bottom() < b->bottom(); });
}

ArrangementLayoutSlotList ArrangementLayoutSlotList::findUnindexedSlots() const {
    return where([](const InfoPtr& info) { return !info->hasValidIndex(); });
}

ArrangementLayoutSlotList ArrangementLayoutSlotList::findIntersectSlots(const Rect& q) const {
    return where([&q](const InfoPtr& info) { return info->rect().getIntersect(q); });
}

ArrangementLayoutSlotList ArrangementLayoutSlotList::findUpperSlots(int32_t y) const {
    // Tests the top edge only and includes y itself: for y = 100, a slot from 100 to 300 matches
    // although it reaches below.
    return where([y](const InfoPtr& info) { return info->top() <= y; });
}

ArrangementLayoutSlotList
ArrangementLayoutSlotList::findAllIntersectedSlotsInRow(const Rect& q) const {
    // No entry is left out by identity, so a slot whose own rectangle is passed is tested like the
    // others.
    return where([&q](const InfoPtr& info) { return info->rect().getIntersectInRow(q); });
}

} // namespace qmk::model
