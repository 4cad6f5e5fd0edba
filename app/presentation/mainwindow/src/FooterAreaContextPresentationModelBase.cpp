/*
 * Stores the footer's two observed sources and the print flags read from them, and tells observers
 * about changes. A set call passes through three layers: the plain setter drops a value already
 * held, the FromObserver step stores and then notifies, and the ForSelf step moves the observer
 * registration and refreshes the cached flag. Sources are held weakly, so this class does not keep
 * them alive. Later changes inside a source arrive through the receiver table, which refreshes the
 * same cached flag and calls its handler.
 */
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModelBase.h"

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/layout/LayoutInfo.h"

namespace qmk::view_model {

namespace {

// Whether the weak reference already names this object, or names nothing
// alive and none is given.
template <class T>
bool footerHoldsAlready(const std::weak_ptr<T>& held, const std::shared_ptr<T>& given) {
    // An expired reference counts as null: giving null then is no change, while giving a live
    // object is one.
    const auto live = held.lock();
    return live ? live == given : given == nullptr;
}

} // namespace

FooterAreaContextPresentationModelBase::~FooterAreaContextPresentationModelBase() = default;

void FooterAreaContextPresentationModelBase::setLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    if (!footerHoldsAlready(m_LayoutInfo, info)) {
        setFromObserverLayoutInfo(info, this);
    }
}

void FooterAreaContextPresentationModelBase::setFromObserverLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info, model::Observer* originator) {
    // The pointer, the registration and the cached flag are settled before the first notification,
    // so a handler that reads them back sees the new source. The flag is announced before the
    // source itself.
    setForSelfLayoutInfo(info);
    notifyIsDefaultPrintEnableChanged();
    notifyLayoutInfoChanged(originator);
}

void FooterAreaContextPresentationModelBase::setForSelfLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    // Unsubscribe while the old source can still be reached; once the pointer is overwritten, its
    // registration could not be removed from here.
    if (const auto old = m_LayoutInfo.lock()) {
        old->removeObserver(this);
    }
    m_LayoutInfo = info;
    if (info) {
        info->addObserver(this);
    }
    // Read at once, because the receiver table reports only later changes. No source gives false.
    m_IsDefaultPrintEnable = info ? info->getIsExistEffectivePage() : false;
}

void FooterAreaContextPresentationModelBase::setGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (!footerHoldsAlready(m_GwFrameSet, frameSet)) {
        setFromObserverGwFrameSet(frameSet, this);
    }
}

void FooterAreaContextPresentationModelBase::setFromObserverGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet, model::Observer* originator) {
    setForSelfGwFrameSet(frameSet);
    notifyIsGWPrintEnableChanged();
    notifyGwFrameSetChanged(originator);
}

void FooterAreaContextPresentationModelBase::setForSelfGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (const auto old = m_GwFrameSet.lock()) {
        old->removeObserver(this);
    }
    m_GwFrameSet = frameSet;
    if (frameSet) {
        frameSet->addObserver(this);
    }
    m_IsGWPrintEnable = frameSet ? frameSet->getIsExistEffectiveFrame() : false;
}

void FooterAreaContextPresentationModelBase::setIsPrintEnable(bool value) {
    // Setting true twice notifies once; setFromObserverIsPrintEnable makes no such comparison.
    if (value != m_IsPrintEnable) {
        setFromObserverIsPrintEnable(value, this);
    }
}

void FooterAreaContextPresentationModelBase::setFromObserverIsPrintEnable(
    bool value, model::Observer* originator) {
    setForSelfIsPrintEnable(value);
    notifyIsPrintEnableChanged(originator);
}

void FooterAreaContextPresentationModelBase::notifyIsPrintEnableChanged(
    model::Observer* originator) {
    notifyPropertyChanged(model::pid::FooterAreaContextPresentationModel_IsPrintEnable, this,
                          originator);
    onIsPrintEnableChanged();
}

// clang-format off
QMK_PM_DEFINE_RECEIVERS(FooterAreaContextPresentationModelBase) = {
    QMK_PM_ON_HELD(GWFrameSet_IsExistEffectiveFrame, self.m_GwFrameSet.lock(), {
        self.m_IsGWPrintEnable = holder->getIsExistEffectiveFrame();
        self.onIsGWPrintEnableChanged();
    })
    QMK_PM_ON_HELD(LayoutInfo_IsExistEffectivePage, self.m_LayoutInfo.lock(), {
        self.m_IsDefaultPrintEnable = holder->getIsExistEffectivePage();
        self.onIsDefaultPrintEnableChanged();
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(FooterAreaContextPresentationModelBase)

} // namespace qmk::view_model
