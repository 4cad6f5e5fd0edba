#include "qmk/presentation/toolbar/ToolBarContextPresentationModelBase.h"

namespace qmk::view_model {

namespace {

// Whether the weak reference already names this object, or names nothing
// alive and none is given.
template <class T>
bool contextHoldsAlready(const std::weak_ptr<T>& held, const std::shared_ptr<T>& given) {
    const auto live = held.lock();
    return live ? live == given : given == nullptr;
}

} // namespace

ToolBarContextPresentationModelBase::~ToolBarContextPresentationModelBase() = default;

void ToolBarContextPresentationModelBase::setLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    if (!contextHoldsAlready(m_LayoutInfo, info)) {
        setFromObserverLayoutInfo(info, this);
    }
}

void ToolBarContextPresentationModelBase::setFromObserverLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info, model::Observer*) {
    setForSelfLayoutInfo(info);
    notifyDefaultCopiesChanged();
    onLayoutInfoChanged();
}

void ToolBarContextPresentationModelBase::setForSelfLayoutInfo(
    const std::shared_ptr<model::LayoutInfo>& info) {
    if (const auto old = m_LayoutInfo.lock()) {
        old->removeObserver(this);
    }
    m_LayoutInfo = info;
    if (info) {
        info->addObserver(this);
    }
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
    setForSelfIsGWPageAddEnable(set && set->getIsPageAddEnable());
    setForSelfIsGWPageDeleteEnable(set && set->getIsPageDeleteEnable());
    setForSelfGwPaperOrient(set ? set->getPaperOrient() : model::LayoutOrientationPortrait);
    setForSelfIsGWGotoPreviousPageEnable(set && set->getIsGotoPreviousPageEnable());
    setForSelfIsGWGotoNextPageEnable(set && set->getIsGotoNextPageEnable());
    setForSelfGwCurrentPageNum(set ? set->getCurrentPageNum() : 0);
    setForSelfGwTotalPageCount(set ? set->getTotalPageCount() : 0);
}

void ToolBarContextPresentationModelBase::notifyGWCopiesChanged() {
    notifyIsGWPageAddEnableChanged(nullptr);
    notifyIsGWPageDeleteEnableChanged(nullptr);
    notifyGwPaperOrientChanged(nullptr);
    notifyIsGWGotoPreviousPageEnableChanged(nullptr);
    notifyIsGWGotoNextPageEnableChanged(nullptr);
    notifyGwCurrentPageNumChanged(nullptr);
    notifyGwTotalPageCountChanged(nullptr);
}

void ToolBarContextPresentationModelBase::notifyDefaultCopiesChanged() {
    notifyIsDefaultPageAddEnableChanged(nullptr);
    notifyIsDefaultPageDeleteEnableChanged(nullptr);
    notifyDefaultPaperOrientChanged(nullptr);
    notifyIsDefaultGotoPreviousPageEnableChanged(nullptr);
    notifyIsDefaultGotoNextPageEnableChanged(nullptr);
    notifyDefaultCurrentPageNumChanged(nullptr);
    notifyDefaultTotalPageCountChanged(nullptr);
}

// Copies one property of a source into its copy and runs the copy's hook.
#define QMK_TBC_RECEIVE_(SourceId, Source, Copy, Getter)                                           \
    if (id == model::pid::SourceId) {                                                              \
        setForSelf##Copy(Source->Getter());                                                        \
        notify##Copy##Changed(nullptr);                                                            \
        return;                                                                                    \
    }

void ToolBarContextPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                 model::Observable* source,
                                                                 model::Observer* originator) {
    if (originator == this) {
        return;
    }
    const auto frameSet = m_GwFrameSet.lock();
    if (frameSet && source == frameSet.get()) {
        QMK_TBC_RECEIVE_(GWFrameSet_IsPageAddEnable, frameSet, IsGWPageAddEnable,
                         getIsPageAddEnable)
        QMK_TBC_RECEIVE_(GWFrameSet_IsPageDeleteEnable, frameSet, IsGWPageDeleteEnable,
                         getIsPageDeleteEnable)
        QMK_TBC_RECEIVE_(GWFrameSet_PaperOrient, frameSet, GwPaperOrient, getPaperOrient)
        QMK_TBC_RECEIVE_(GWFrameSet_IsGotoPreviousPageEnable, frameSet, IsGWGotoPreviousPageEnable,
                         getIsGotoPreviousPageEnable)
        QMK_TBC_RECEIVE_(GWFrameSet_IsGotoNextPageEnable, frameSet, IsGWGotoNextPageEnable,
                         getIsGotoNextPageEnable)
        QMK_TBC_RECEIVE_(GWFrameSet_CurrentPageNum, frameSet, GwCurrentPageNum, getCurrentPageNum)
        QMK_TBC_RECEIVE_(GWFrameSet_TotalPageCount, frameSet, GwTotalPageCount, getTotalPageCount)
        return;
    }
    const auto info = m_LayoutInfo.lock();
    if (info && source == info.get()) {
        QMK_TBC_RECEIVE_(LayoutInfo_IsPageAddEnable, info, IsDefaultPageAddEnable,
                         getIsPageAddEnable)
        QMK_TBC_RECEIVE_(LayoutInfo_IsPageDeleteEnable, info, IsDefaultPageDeleteEnable,
                         getIsPageDeleteEnable)
        QMK_TBC_RECEIVE_(LayoutInfo_PaperOrient, info, DefaultPaperOrient, getPaperOrient)
        QMK_TBC_RECEIVE_(LayoutInfo_IsGotoPreviousPageEnable, info, IsDefaultGotoPreviousPageEnable,
                         getIsGotoPreviousPageEnable)
        QMK_TBC_RECEIVE_(LayoutInfo_IsGotoNextPageEnable, info, IsDefaultGotoNextPageEnable,
                         getIsGotoNextPageEnable)
        QMK_TBC_RECEIVE_(LayoutInfo_CurrentPageNum, info, DefaultCurrentPageNum, getCurrentPageNum)
        QMK_TBC_RECEIVE_(LayoutInfo_TotalPageCount, info, DefaultTotalPageCount, getTotalPageCount)
    }
}

#undef QMK_TBC_RECEIVE_

} // namespace qmk::view_model
