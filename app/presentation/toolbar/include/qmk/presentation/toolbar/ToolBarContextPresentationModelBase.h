// The generated part of the tool bar's paging context: the layout
// information (default mode) or the gallery-wrap frame set (gallery-wrap
// mode) it follows, held weakly, one at a time; a copy of the seven paging
// values of each; the seven values shown, written from whichever copy changed
// last; and whether page add and delete are shown. Only the shown values and
// the visibility are announced; no view model mirrors the context.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/toolbar/ToolBarPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class GWFrameSet;
class LayoutInfo;
} // namespace qmk::model

namespace qmk::view_model {

class ToolBarContextPresentationModelBase : public ObjectPresentationModel,
                                            public model::Observable,
                                            public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(ToolBarContextPresentationModelBase)
    QMK_PM_VALUE(bool, IsPageAddEnable, ANNOUNCED(ToolBarContextPresentationModel_IsPageAddEnable),
                 DEFAULT(false))
    QMK_PM_VALUE(bool, IsPageDeleteEnable,
                 ANNOUNCED(ToolBarContextPresentationModel_IsPageDeleteEnable), DEFAULT(false))
    QMK_PM_VALUE(model::LayoutOrientation, PaperOrient,
                 ANNOUNCED(ToolBarContextPresentationModel_PaperOrient),
                 DEFAULT(model::LayoutOrientationPortrait))
    QMK_PM_VALUE(bool, IsGotoPreviousPageEnable,
                 ANNOUNCED(ToolBarContextPresentationModel_IsGotoPreviousPageEnable),
                 DEFAULT(false))
    QMK_PM_VALUE(bool, IsGotoNextPageEnable,
                 ANNOUNCED(ToolBarContextPresentationModel_IsGotoNextPageEnable), DEFAULT(false))
    QMK_PM_VALUE(uint32_t, CurrentPageNum,
                 ANNOUNCED(ToolBarContextPresentationModel_CurrentPageNum), DEFAULT(0))
    QMK_PM_VALUE(uint32_t, TotalPageCount,
                 ANNOUNCED(ToolBarContextPresentationModel_TotalPageCount), DEFAULT(0))
    QMK_PM_VALUE(bool, IsPageAddDeleteVisibility,
                 ANNOUNCED(ToolBarContextPresentationModel_IsPageAddDeleteVisibility),
                 DEFAULT(false))
    QMK_PM_COPY(bool, IsGWPageAddEnable, false)
    QMK_PM_COPY(bool, IsGWPageDeleteEnable, false)
    QMK_PM_COPY(model::LayoutOrientation, GwPaperOrient, model::LayoutOrientationPortrait)
    QMK_PM_COPY(bool, IsGWGotoPreviousPageEnable, false)
    QMK_PM_COPY(bool, IsGWGotoNextPageEnable, false)
    QMK_PM_COPY(uint32_t, GwCurrentPageNum, 0)
    QMK_PM_COPY(uint32_t, GwTotalPageCount, 0)
    QMK_PM_COPY(bool, IsDefaultPageAddEnable, false)
    QMK_PM_COPY(bool, IsDefaultPageDeleteEnable, false)
    QMK_PM_COPY(model::LayoutOrientation, DefaultPaperOrient, model::LayoutOrientationPortrait)
    QMK_PM_COPY(bool, IsDefaultGotoPreviousPageEnable, false)
    QMK_PM_COPY(bool, IsDefaultGotoNextPageEnable, false)
    QMK_PM_COPY(uint32_t, DefaultCurrentPageNum, 0)
    QMK_PM_COPY(uint32_t, DefaultTotalPageCount, 0)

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
    QMK_PM_RECEIVERS()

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
