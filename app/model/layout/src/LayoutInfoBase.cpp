#include "qmk/layout/LayoutInfoBase.h"

#include <algorithm>

namespace qmk::model {

QMK_DEFINE_CHILD(LayoutInfoBase, CurrentImageSlotInfo)
QMK_DEFINE_CHILD(LayoutInfoBase, CurrentLayoutPageInfo)

void LayoutInfoBase::setCurrentImageSlotInfo(const std::shared_ptr<ImageSlotInfo>& slot,
                                             bool makeCurrent) {
    if (makeCurrent && slot != m_CurrentImageSlotInfo) {
        setFromObserverCurrentImageSlotInfo(slot, this);
    }
    setFromObserverCurrentImageSlotInfos(slot, this);
}

void LayoutInfoBase::setFromObserverCurrentImageSlotInfos(
    const std::shared_ptr<ImageSlotInfo>& slot, Observer*) {
    if (!isMultiImageSlotSelectMode_) {
        setForSelfCurrentImageSlotInfos(slot ? ImageSlots{slot} : ImageSlots{});
        return;
    }
    if (!slot) {
        if (!currentImageSlotInfos_.empty()) {
            setForSelfCurrentImageSlotInfos({});
        }
        return;
    }
    if (currentImageSlotInfos_.empty()) {
        setForSelfCurrentImageSlotInfos({slot});
        return;
    }
    const bool selected = std::find(currentImageSlotInfos_.begin(), currentImageSlotInfos_.end(),
                                    slot) != currentImageSlotInfos_.end();
    if (selected) {
        if (!isSkipRemoveSameSlot_) {
            removeImageSlotInfo(slot);
        }
        return;
    }
    ImageSlots slots = currentImageSlotInfos_;
    slots.push_back(slot);
    setForSelfCurrentImageSlotInfos(std::move(slots));
}

void LayoutInfoBase::setForSelfCurrentImageSlotInfos(ImageSlots slots) {
    for (const auto& s : currentImageSlotInfos_) {
        if (s) {
            s->removeObserver(this);
        }
    }
    currentImageSlotInfos_ = std::move(slots);
    for (const auto& s : currentImageSlotInfos_) {
        if (s) {
            s->addObserver(this);
        }
    }
}

void LayoutInfoBase::removeImageSlotInfo(const std::shared_ptr<ImageSlotInfo>& slot) {
    if (!isMultiImageSlotSelectMode_) {
        return;
    }
    ImageSlots slots = currentImageSlotInfos_;
    auto it = std::find(slots.begin(), slots.end(), slot);
    if (it == slots.end()) {
        return;
    }
    slots.erase(it);
    if (slots.size() < 2) {
        isMultiImageSlotSelectMode_ = false;
    }
    setForSelfCurrentImageSlotInfos(slots);
    if (slots.empty()) {
        setCurrentImageSlotInfo(nullptr, true);
    } else {
        setFromObserverCurrentImageSlotInfo(slots.back(), this);
    }
}

void LayoutInfoBase::setIsMultiImageSlotSelectMode(bool on) {
    isMultiImageSlotSelectMode_ = on;
    if (on || currentImageSlotInfos_.empty()) {
        return;
    }
    const auto last = currentImageSlotInfos_.back();
    if (last != m_CurrentImageSlotInfo) {
        setFromObserverCurrentImageSlotInfo(last, this);
    }
    setForSelfCurrentImageSlotInfos({});
    setCurrentImageSlotInfo(m_CurrentImageSlotInfo, true);
}

// ---- pages ---------------------------------------------------------------------------

void LayoutInfoBase::setLayoutPages(Pages pages) {
    const bool same = pages.size() == m_LayoutPages.size() &&
                      std::equal(pages.begin(), pages.end(), m_LayoutPages.begin());
    if (!same) {
        setFromObserverLayoutPages(std::move(pages), this);
    }
}

void LayoutInfoBase::setFromObserverLayoutPages(Pages pages, Observer* originator) {
    setForSelfLayoutPages(std::move(pages));
    notifyLayoutPagesChanged(originator);
}

void LayoutInfoBase::setForSelfLayoutPages(Pages pages) {
    for (const auto& page : m_LayoutPages) {
        for (Observer* o : childObservers_) {
            if (page) {
                page->removeObserver(o);
                page->removeObserverForChildrenRecursive(o);
            }
        }
    }
    m_LayoutPages = std::move(pages);
    for (const auto& page : m_LayoutPages) {
        for (Observer* o : childObservers_) {
            if (page) {
                page->addObserver(o);
                page->addObserverForChildrenRecursive(o);
            }
        }
    }
}

void LayoutInfoBase::notifyLayoutPagesChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutInfo_LayoutPages, this, originator);
    onLayoutPagesChanged();
}

void LayoutInfoBase::setCurrentPageDirection(PreviewOrientID direction) {
    if (direction != m_CurrentPageDirection) {
        setFromObserverCurrentPageDirection(direction, nullptr);
    }
}

void LayoutInfoBase::setFromObserverCurrentPageDirection(PreviewOrientID direction,
                                                         Observer* originator) {
    setForSelfCurrentPageDirection(direction);
    notifyCurrentPageDirectionChanged(originator);
}

void LayoutInfoBase::notifyCurrentPageDirectionChanged(Observer* originator) {
    notifyPropertyChanged(pid::LayoutInfo_CurrentPageDirection, this, originator);
    onCurrentPageDirectionChanged();
}

void LayoutInfoBase::addObserverForChildrenRecursive(Observer* observer) {
    childObservers_.push_back(observer);
    for (const auto& page : m_LayoutPages) {
        if (page) {
            page->addObserver(observer);
            page->addObserverForChildrenRecursive(observer);
        }
    }
}

void LayoutInfoBase::removeObserverForChildrenRecursive(Observer* observer) {
    auto it = std::find(childObservers_.begin(), childObservers_.end(), observer);
    if (it != childObservers_.end()) {
        childObservers_.erase(it);
    }
    for (const auto& page : m_LayoutPages) {
        if (page) {
            page->removeObserver(observer);
            page->removeObserverForChildrenRecursive(observer);
        }
    }
}

} // namespace qmk::model
