// An ordered list of arrangement slots with the searches the arranger needs.
// Every search keeps list order and answers an empty pointer or an empty list
// when nothing matches.
#pragma once

#include "qmk/layout/ArrangementLayoutSlotInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class ArrangementLayoutSlotList {
public:
    using InfoPtr = std::shared_ptr<ArrangementLayoutSlotInfo>;
    using Infos = std::vector<InfoPtr>;
    using Less = std::function<bool(const InfoPtr&, const InfoPtr&)>;
    using Predicate = std::function<bool(const InfoPtr&)>;

    ArrangementLayoutSlotList() = default;
    explicit ArrangementLayoutSlotList(Infos infos)
        : infos_(std::move(infos)) {}

    void reserve(size_t n) { infos_.reserve(n); }
    void addSlot(size_t srcSlotIndex, const Rect& rect);
    size_t size() const { return infos_.size(); }
    bool isEmpty() const { return infos_.empty(); }
    Infos::const_iterator begin() const { return infos_.begin(); }
    Infos::const_iterator end() const { return infos_.end(); }
    const InfoPtr& at(size_t i) const { return infos_.at(i); }
    const Infos& infos() const { return infos_; }

    void forEach(const std::function<void(const InfoPtr&)>& f) const;
    // Unstable.
    void sort(const Less& less);
    ArrangementLayoutSlotList where(const Predicate& predicate) const;

    InfoPtr findSlot(const Predicate& predicate) const;
    // The first largest and the first smallest by the ordering.
    InfoPtr findMaxSlot(const Less& less) const;
    InfoPtr findMinSlot(const Less& less) const;
    // The largest index; 0 for an empty list.
    int maxIndex() const;
    // Every info has a valid index (true for an empty list).
    bool indexedAll() const;
    void clearIndexOfAll();

    InfoPtr findSlotByLeft(int32_t x) const;
    InfoPtr findSlotByTop(int32_t y) const;
    InfoPtr findMinLeftSlot() const;
    InfoPtr findMinTopSlot() const;
    InfoPtr findMaxRightSlot() const;
    InfoPtr findMaxBottomSlot() const;
    ArrangementLayoutSlotList findUnindexedSlots() const;
    // Rectangles that meet q, touching edges included.
    ArrangementLayoutSlotList findIntersectSlots(const Rect& q) const;
    // Infos whose top is at or above y.
    ArrangementLayoutSlotList findUpperSlots(int32_t y) const;
    // Infos whose bottom lies below q's top.
    ArrangementLayoutSlotList findAllIntersectedSlotsInRow(const Rect& q) const;

private:
    Infos infos_;
};

} // namespace qmk::model
