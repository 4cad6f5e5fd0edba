#include "qmk/layout/LayoutPageInfoBase.h"

#include <algorithm>

namespace qmk::model {

namespace {
bool sameSlots(const LayoutPageInfoBase::ImageSlots& a, const LayoutPageInfoBase::ImageSlots& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

void watch(ImageSlotInfo& slot, Observer* observer) {
    slot.addObserver(observer);
    slot.addObserverForChildrenRecursive(observer);
}

void unwatch(ImageSlotInfo& slot, Observer* observer) {
    slot.removeObserver(observer);
    slot.removeObserverForChildrenRecursive(observer);
}
} // namespace

void LayoutPageInfoBase::setImageSlots(ImageSlots slots) {
    if (!sameSlots(m_ImageSlots, slots)) {
        setFromObserverImageSlots(std::move(slots), nullptr);
    }
}

void LayoutPageInfoBase::setFromObserverImageSlots(ImageSlots slots, Observer* originator) {
    setForSelfImageSlots(std::move(slots));
    notifyImageSlotsChanged(originator);
}

void LayoutPageInfoBase::setForSelfImageSlots(ImageSlots slots) {
    for (const auto& slot : m_ImageSlots) {
        for (Observer* o : childObservers_) {
            if (slot) {
                unwatch(*slot, o);
            }
        }
    }
    m_ImageSlots = std::move(slots);
    for (const auto& slot : m_ImageSlots) {
        for (Observer* o : childObservers_) {
            if (slot) {
                watch(*slot, o);
            }
        }
    }
}

void LayoutPageInfoBase::notifyImageSlotsChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutPageInfo_ImageSlots, this, originator);
    onImageSlotsChanged();
}

void LayoutPageInfoBase::addObserverForChildrenRecursive(Observer* observer) {
    childObservers_.push_back(observer);
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            watch(*slot, observer);
        }
    }
}

void LayoutPageInfoBase::removeObserverForChildrenRecursive(Observer* observer) {
    auto it = std::find(childObservers_.begin(), childObservers_.end(), observer);
    if (it != childObservers_.end()) {
        childObservers_.erase(it);
    }
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            unwatch(*slot, observer);
        }
    }
}

} // namespace qmk::model
