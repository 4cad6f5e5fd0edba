// The tool bar of the main window: the zoom presets, zoom steps and the
// scale text, page navigation with the page number and count, page add and
// delete, the page direction buttons, the preview type, soft proofing and the
// automatic arrangement of the current page, each shown and enabled by the
// layout category, the gallery-wrap preview type and the preview type.
// Main thread only.
//
// The preview area the tool bar zooms and turns is its owner's: without
// one the display scale reads 0, and the zoom preset, page direction and
// preview type chosen here are kept by the tool bar alone.
#pragma once

#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelBase.h"

#include <array>
#include <cstdint>
#include <memory>

namespace qmk::model {
class GWFrameSet;
class LayoutInfo;
} // namespace qmk::model

namespace qmk::view_model {

class PreviewAreaPresentationModel;

// The percentage of each zoom preset; -1 for the two fitting presets.
inline constexpr std::array<int32_t, 8> SCALING_RATE_ARRAY{-1, -1, 400, 200, 100, 75, 50, 25};

class ToolBarAreaPresentationModel : public ToolBarAreaPresentationModelBase {
public:
    using ToolBarAreaPresentationModelBase::ToolBarAreaPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<ToolBarAreaPresentationModel> create(VisualPresentationModel* parent);

    // Makes the paging context and binds it.
    void initialize() override;
    // The paging source, handed to the context.
    void switchDefaultMode(const std::shared_ptr<model::LayoutInfo>& info, model::TypeID category);
    void switchGWMode(const std::shared_ptr<model::GWFrameSet>& frameSet);

    // The display scale as text: the whole percentage (a half to the even
    // neighbour) followed by "%", or "0" when it cannot be written.
    void updateDisplayPreviewScaleString();
    // The percentage of the scale text; false for an empty or unreadable one.
    bool convertToPreviewScaleInt(int32_t& scale) const;
    void updateButtonEnabled();
    // The next preset below (zoom out) or above the current scale.
    void updateCurrentZoomPresetID(bool zoomOut);
    void updatePageDirections();
    void updateButtonVisibility();
    void updateIsPageDirectionEnable();
    void updateIsPreviewTypeEnable();
    void updateIsGotoPreviousPageEnable();
    void updateIsGotoNextPageEnable();
    void updateCurrentPageNum();
    void updateTotalPageCount();

    // The preset, page direction and preview type chosen here go to the
    // preview area when there is one.
    void setFromObserverCurrentZoomPresetID(ZoomPresetID value, model::Observer* originator,
                                            bool notifyView) override;
    // Soft proofing goes through the tool bar's operation service; its
    // availability straight into the colour management.
    void setFromObserverIsSoftProofing(bool value, model::Observer* originator,
                                       bool notifyView) override;
    void setFromObserverIsEnableSoftProofing(bool value, model::Observer* originator,
                                             bool notifyView) override;
    void setForObservableIsSoftProofing(bool value, model::Observer* originator);

    // ---- the preview area ----
    // The preview the tool bar zooms and turns: the owner's, observed while
    // held; its zoom preset, page direction and preview type are mirrored
    // here, and the tool bar's own choices go to it.
    std::shared_ptr<PreviewAreaPresentationModel> getPreviewArea() const {
        return previewArea_.lock();
    }
    void bindPreviewArea(const std::shared_ptr<PreviewAreaPresentationModel>& area);
    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;
    void setFromObserverCurrentPageDirectionID(model::PreviewOrientID value,
                                               model::Observer* originator,
                                               bool notifyView) override;
    void setFromObserverCurrentPreviewTypeID(PreviewTypeID value, model::Observer* originator,
                                             bool notifyView) override;
    // ---- end of the preview area ----

protected:
    // The preview area's display scale in percent; 0 while no preview area
    // is bound.
    virtual double displayPreviewScale() const;
    void onOwnerChanged() override;

    void onCurrentZoomPresetIDChanged() override { updateButtonEnabled(); }
    void onDisplayPreviewScaleStringChanged() override { updateButtonEnabled(); }
    void onPaperOrientChanged() override { updatePageDirections(); }
    void onCurrentPreviewTypeIDChanged() override;
    void onCanRollPaperPreviewChanged() override;
    void onIsPreviewTypeEnableChanged() override { updateButtonVisibility(); }
    void onIsModelGotoPreviousPageEnableChanged() override { updateIsGotoPreviousPageEnable(); }
    void onIsModelGotoNextPageEnableChanged() override { updateIsGotoNextPageEnable(); }
    void onModelCurrentPageNumChanged() override { updateCurrentPageNum(); }
    void onModelTotalPageCountChanged() override { updateTotalPageCount(); }
    void onObservingCurrentLayoutCategoryTypeChanged() override;
    void onGwPreviewTypeChanged() override;

    // The mediator's page add and delete; nothing without a mediator.
    void onPageAdd() override;
    void onPageDelete() override;
    void onZoomOut() override;
    void onZoomIn() override;
    void onPreviewFit() override;
    void onGotoPreviousPage() override;
    void onGotoNextPage() override;
    void onAutoArrangeSlots() override;

private:
    // The category item's identifier; false without one.
    bool currentCategory(model::TypeID& category) const;
    // A category-dependent value: own outside gallery wrap and in the print
    // view, whole in the whole view; nothing without a category or in another
    // view.
    template <class Set, class Own, class Whole> void setByCategory(Set set, Own own, Whole whole);
    // The owner's preview area bound, when the owner announces a new one.
    void followOwnersPreviewArea(model::Observable* source);
    // The preview area's value read again, called back and announced.
    void readZoomPreset();
    void readPageDirection();
    void readPreviewType();
    void readCanRollPaperPreview();

    std::weak_ptr<PreviewAreaPresentationModel> previewArea_;
    std::weak_ptr<model::Observable> observedPreviewArea_;
};

} // namespace qmk::view_model
