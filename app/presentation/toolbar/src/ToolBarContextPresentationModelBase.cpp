/*
 * Mirrors the page state of two weakly held sources, a LayoutInfo and a GWFrameSet, into two
 * separate sets of copies. Setting a source moves this object's observer registration to the new
 * source, refills that source's copies, then announces them and calls the change hook. Later
 * changes of a source come in through the receiver table at the end, which pairs a source property
 * with its copy and getter.
 */
#include "qmk/presentation/toolbar/ToolBarContextPresentationModelBase.h"

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/layout/LayoutInfo.h"

namespace qmk::view_model {

namespace {

// Whether the weak reference already names this object, or names nothing
// alive and none is given.
template <class T>
bool contextHoldsAlready(const std::weak_ptr<T>& held, const std::shared_ptr<T>& given) {
    // The lock keeps the held object alive while it is compared. Identity counts, not content: two
    // sources with equal values are still different.
    const auto live = held.lock();
    return live ? live == given : given == nullptr;
}

} // namespace

ToolBarContextPresentationModelBase::~ToolBarContextPresentationModelBase() = default;

void ToolBarContextPresentationModelBase::setLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    // Setting the source already held stops here, so the observer is not removed and added again
    // and nothing is announced.
    if (!contextHoldsAlready(m_LayoutInfo, info)) {
        setFromObserverLayoutInfo(info, this);
    }
}

void ToolBarContextPresentationModelBase::setFromObserverLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info, model::Observer*) {
    // Storing comes before notifying: by the time the first notification goes out, all seven
    // copies have been taken from the new source, so an observer that reads several of them gets a
    // matching set.
    setForSelfLayoutInfo(info);
    notifyDefaultCopiesChanged();
    onLayoutInfoChanged();
}

void ToolBarContextPresentationModelBase::setForSelfLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    // Unregisters while m_LayoutInfo still names the old source, because the assignment below
    // drops the reference. Skipping this would leave the object observing a source it has
    // replaced. An expired source has nothing to unregister from.
    if (const auto old = m_LayoutInfo.lock()) {
        old->removeObserver(this);
    }
    // The reference is weak, so some other owner has to keep the source alive.
    m_LayoutInfo = info;
    if (info) {
        info->addObserver(this);
    }
    // A null source resets the copies to false, portrait and page 0 of 0. A source on page 3 of 8
    // gives 3 and 8 here; a null set after it gives 0 and 0.
    setForSelfIsDefaultPageAddEnable(info && info->getIsPageAddEnable());
    setForSelfIsDefaultPageDeleteEnable(info && info->getIsPageDeleteEnable());
    setForSelfDefaultPaperOrient(info ? info->getPaperOrient() : model::LayoutOrientationPortrait);
    setForSelfIsDefaultGotoPreviousPageEnable(info && info->getIsGotoPreviousPageEnable());
    setForSelfIsDefaultGotoNextPageEnable(info && info->getIsGotoNextPageEnable());
    setForSelfDefaultCurrentPageNum(info ? info->getCurrentPageNum() : 0);
    setForSelfDefaultTotalPageCount(info ? info->getTotalPageCount() : 0);
}

void ToolBarContextPresentationModelBase::setGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (!contextHoldsAlready(m_GwFrameSet, frameSet)) {
        setFromObserverGwFrameSet(frameSet, this);
    }
}

void ToolBarContextPresentationModelBase::setFromObserverGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet, model::Observer*) {
    // Same order as for the layout: store, announce, then call the hook, which therefore runs when
    // the copies are in place and observers have been told.
    setForSelfGwFrameSet(frameSet);
    notifyGWCopiesChanged();
    onGwFrameSetChanged();
}

void ToolBarContextPresentationModelBase::setForSelfGwFrameSet(
    const std::shared_ptr<model::GWFrameSet>& frameSet) {
    if (const auto old = m_GwFrameSet.lock()) {
        old->removeObserver(this);
    }
    m_GwFrameSet = frameSet;
    if (frameSet) {
        frameSet->addObserver(this);
    }
    const auto& set = frameSet;
    // The short circuit turns a null frame set into false without calling its getter.
    setForSelfIsGWPageAddEnable(set && set->getIsPageAddEnable());
    setForSelfIsGWPageDeleteEnable(set && set->getIsPageDeleteEnable());
    setForSelfGwPaperOrient(set ? set->getPaperOrient() : model::LayoutOrientationPortrait);
    setForSelfIsGWGotoPreviousPageEnable(set && set->getIsGotoPreviousPageEnable());
    setForSelfIsGWGotoNextPageEnable(set && set->getIsGotoNextPageEnable());
    setForSelfGwCurrentPageNum(set ? set->getCurrentPageNum() : 0);
    setForSelfGwTotalPageCount(set ? set->getTotalPageCount() : 0);
}

// Announces the seven copies without checking which of them differ, so an observer can be told of
// a property whose value is the same as before.
void ToolBarContextPresentationModelBase::notifyGWCopiesChanged() {
    notifyIsGWPageAddEnableChanged(nullptr);
    notifyIsGWPageDeleteEnableChanged(nullptr);
    notifyGwPaperOrientChanged(nullptr);
    notifyIsGWGotoPreviousPageEnableChanged(nullptr);
    notifyIsGWGotoNextPageEnableChanged(nullptr);
    notifyGwCurrentPageNumChanged(nullptr);
    notifyGwTotalPageCountChanged(nullptr);
}

// This list has to match the copies filled in setForSelfLayoutInfo; one added there but not here
// would be missing from the announcements after a change of source.
void ToolBarContextPresentationModelBase::notifyDefaultCopiesChanged() {
    notifyIsDefaultPageAddEnableChanged(nullptr);
    notifyIsDefaultPageDeleteEnableChanged(nullptr);
    notifyDefaultPaperOrientChanged(nullptr);
    notifyIsDefaultGotoPreviousPageEnableChanged(nullptr);
    notifyIsDefaultGotoNextPageEnableChanged(nullptr);
    notifyDefaultCurrentPageNumChanged(nullptr);
    notifyDefaultTotalPageCountChanged(nullptr);
}

// Each source's values, copied into that source's copies.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ToolBarContextPresentationModelBase) = {
    QMK_PM_ON_COPY(GWFrameSet_IsPageAddEnable, self.m_GwFrameSet.lock(),
                   IsGWPageAddEnable, getIsPageAddEnable)
    QMK_PM_ON_COPY(GWFrameSet_IsPageDeleteEnable, self.m_GwFrameSet.lock(),
                   IsGWPageDeleteEnable, getIsPageDeleteEnable)
    QMK_PM_ON_COPY(GWFrameSet_PaperOrient, self.m_GwFrameSet.lock(), GwPaperOrient, getPaperOrient)
    QMK_PM_ON_COPY(GWFrameSet_IsGotoPreviousPageEnable, self.m_GwFrameSet.lock(),
                   IsGWGotoPreviousPageEnable, getIsGotoPreviousPageEnable)
    QMK_PM_ON_COPY(GWFrameSet_IsGotoNextPageEnable, self.m_GwFrameSet.lock(),
                   IsGWGotoNextPageEnable, getIsGotoNextPageEnable)
    QMK_PM_ON_COPY(GWFrameSet_CurrentPageNum, self.m_GwFrameSet.lock(),
                   GwCurrentPageNum, getCurrentPageNum)
    QMK_PM_ON_COPY(GWFrameSet_TotalPageCount, self.m_GwFrameSet.lock(),
                   GwTotalPageCount, getTotalPageCount)
    QMK_PM_ON_COPY(LayoutInfo_IsPageAddEnable, self.m_LayoutInfo.lock(),
                   IsDefaultPageAddEnable, getIsPageAddEnable)
    QMK_PM_ON_COPY(LayoutInfo_IsPageDeleteEnable, self.m_LayoutInfo.lock(),
                   IsDefaultPageDeleteEnable, getIsPageDeleteEnable)
    QMK_PM_ON_COPY(LayoutInfo_PaperOrient, self.m_LayoutInfo.lock(),
                   DefaultPaperOrient, getPaperOrient)
    QMK_PM_ON_COPY(LayoutInfo_IsGotoPreviousPageEnable, self.m_LayoutInfo.lock(),
                   IsDefaultGotoPreviousPageEnable, getIsGotoPreviousPageEnable)
    QMK_PM_ON_COPY(LayoutInfo_IsGotoNextPageEnable, self.m_LayoutInfo.lock(),
                   IsDefaultGotoNextPageEnable, getIsGotoNextPageEnable)
    QMK_PM_ON_COPY(LayoutInfo_CurrentPageNum, self.m_LayoutInfo.lock(),
                   DefaultCurrentPageNum, getCurrentPageNum)
    QMK_PM_ON_COPY(LayoutInfo_TotalPageCount, self.m_LayoutInfo.lock(),
                   DefaultTotalPageCount, getTotalPageCount)
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(ToolBarContextPresentationModelBase)

} // namespace qmk::view_model
