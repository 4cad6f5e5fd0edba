// The generated part of the tool bar's paging context: the layout
// information (default mode) or the gallery-wrap frame set (gallery-wrap
// mode) it follows, held weakly, one at a time; a copy of the seven paging
// values of each; the seven values shown, written from whichever copy changed
// last; and whether page add and delete are shown. Only the shown values and
// the visibility are announced; no view model mirrors the context.
#pragma once

#include "qmk/gallerywrap/GWFrameSet.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"

#include <cstdint>
#include <memory>

// A value the context announces to its observers: getter, setters, store,
// notification and hook, no user-interface callback.
#define QMK_TBC_SHOWN_(T, P, Id, ...)                                                              \
    QMK_PM_STORED_(T, P, QMK_PM_ANNOUNCE_(Id), __VA_ARGS__)                                        \
    QMK_PM_SETTERS_(T, P, , )
// A copy of a source's value: store and hook only.
#define QMK_TBC_COPY_(T, P, ...) QMK_PM_STORED_(T, P, , __VA_ARGS__)

namespace qmk::view_model {

class ToolBarContextPresentationModelBase : public ObjectPresentationModel,
                                            public model::Observable,
                                            public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(ToolBarContextPresentationModelBase)
    QMK_TBC_SHOWN_(bool, IsPageAddEnable, ToolBarContextPresentationModel_IsPageAddEnable, false)
    QMK_TBC_SHOWN_(bool, IsPageDeleteEnable, ToolBarContextPresentationModel_IsPageDeleteEnable,
                   false)
    QMK_TBC_SHOWN_(model::LayoutOrientation, PaperOrient,
                   ToolBarContextPresentationModel_PaperOrient, model::LayoutOrientationPortrait)
    QMK_TBC_SHOWN_(bool, IsGotoPreviousPageEnable,
                   ToolBarContextPresentationModel_IsGotoPreviousPageEnable, false)
    QMK_TBC_SHOWN_(bool, IsGotoNextPageEnable, ToolBarContextPresentationModel_IsGotoNextPageEnable,
                   false)
    QMK_TBC_SHOWN_(uint32_t, CurrentPageNum, ToolBarContextPresentationModel_CurrentPageNum, 0)
    QMK_TBC_SHOWN_(uint32_t, TotalPageCount, ToolBarContextPresentationModel_TotalPageCount, 0)
    QMK_TBC_SHOWN_(bool, IsPageAddDeleteVisibility,
                   ToolBarContextPresentationModel_IsPageAddDeleteVisibility, false)
    QMK_TBC_COPY_(bool, IsGWPageAddEnable, false)
    QMK_TBC_COPY_(bool, IsGWPageDeleteEnable, false)
    QMK_TBC_COPY_(model::LayoutOrientation, GwPaperOrient, model::LayoutOrientationPortrait)
    QMK_TBC_COPY_(bool, IsGWGotoPreviousPageEnable, false)
    QMK_TBC_COPY_(bool, IsGWGotoNextPageEnable, false)
    QMK_TBC_COPY_(uint32_t, GwCurrentPageNum, 0)
    QMK_TBC_COPY_(uint32_t, GwTotalPageCount, 0)
    QMK_TBC_COPY_(bool, IsDefaultPageAddEnable, false)
    QMK_TBC_COPY_(bool, IsDefaultPageDeleteEnable, false)
    QMK_TBC_COPY_(model::LayoutOrientation, DefaultPaperOrient, model::LayoutOrientationPortrait)
    QMK_TBC_COPY_(bool, IsDefaultGotoPreviousPageEnable, false)
    QMK_TBC_COPY_(bool, IsDefaultGotoNextPageEnable, false)
    QMK_TBC_COPY_(uint32_t, DefaultCurrentPageNum, 0)
    QMK_TBC_COPY_(uint32_t, DefaultTotalPageCount, 0)

public:
    ~ToolBarContextPresentationModelBase() override;

    // ---- the two sources: held weakly and observed ----
    std::shared_ptr<model::LayoutInfo> getLayoutInfo() const { return m_LayoutInfo.lock(); }
    // Nothing when this layout information is held already (or none is
    // held and none is given).
    void setLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    virtual void setFromObserverLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info,
                                           model::Observer* originator);
    void setForSelfLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);

    std::shared_ptr<model::GWFrameSet> getGwFrameSet() const { return m_GwFrameSet.lock(); }
    void setGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);
    virtual void setFromObserverGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet,
                                           model::Observer* originator);
    void setForSelfGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onLayoutInfoChanged() {}
    virtual void onGwFrameSetChanged() {}

private:
    // The hooks of the seven copies of one source, in paging order.
    void notifyGWCopiesChanged();
    void notifyDefaultCopiesChanged();

    std::weak_ptr<model::LayoutInfo> m_LayoutInfo;
    std::weak_ptr<model::GWFrameSet> m_GwFrameSet;
};

} // namespace qmk::view_model

#undef QMK_TBC_SHOWN_
#undef QMK_TBC_COPY_
