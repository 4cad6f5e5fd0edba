// What the preview processors read of the preview area: the area's own
// properties, the model's accessors below the main model, the pointer state
// the modifier keeps, the drag-drop owner, the unit transform for the
// drawing items and the information rules (shown only at show all).
#pragma once

#include "qmk/presentation/preview/IPreviewAccessor.h"

#include <memory>

namespace qmk::view_model {

class PreviewAreaModifier;
class PreviewAreaPresentationModel;

class PreviewAreaAccessor final : public IPreviewAccessor {
public:
    PreviewAreaAccessor(const PreviewAreaPresentationModel& area,
                        const PreviewAreaModifier& modifier);

    // Where drags over the preview go; held weakly.
    void setDragDropOwner(const std::shared_ptr<IPreviewDragDropOwner>& owner) {
        m_dragDropOwner = owner;
    }
    void setUnitConvertAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) {
        m_unitConvert = std::move(t);
    }

    IPreviewDragDropOwner* getDragDropOwner() const override;
    std::shared_ptr<model::MainModel> getMainModel() const override;
    std::shared_ptr<model::MainMediator> getMainMediator() const override;
    const model::IPrintSettingAccessor* getPrintSettingAccessor() const override;
    const model::ILayoutAccessor* getLayoutAccessor() const override;
    const model::IDragOperationInfoAccessor* getDragOperationInfoAccessor() const override;
    const model::ILayoutCategoryAccessor* getLayoutCategoryAccessor() const override;
    const model::IOtherSettingDataAccessor* getOtherSettingDataAccessor() const override;
    const model::IImageRootAccessor* getImageRootAccessor() const override;
    const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const override;
    const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const override;
    const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const override;
    std::shared_ptr<MenuControllerPresentationModel> getMenuController() const override;
    std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const override;
    Rotate getPreviewUpsideAngle() const override;
    std::shared_ptr<MouseEventHandler> getDragTargetMouseEventHandler() const override;
    MouseEventHandlerList getMouseCursorEventHandlers() const override;
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const override;
    bool getIsAuxiliaryDrawing() const override;
    ImageDrawList getImageDraws_100mm() const override;
    std::shared_ptr<AffineTransformPresentationModel> getUnitConvertAffine_MtoV() const override {
        return m_unitConvert;
    }
    RectDrawList getRectDraws_100mm() const override;
    TextDrawList getTextDraws_100mm() const override;
    LineDrawList getLineDraws_100mm() const override;
    std::shared_ptr<RectPresentationModel> getPaperSize() const override;
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const override;
    model::LayoutOrientation getPaperOrient() const override;
    model::PreviewOrientID getCurrentPageDirection() const override;
    ZoomPresetID getCurrentZoomPreset() const override;
    PreviewTypeID getCurrentPreviewType() const override;
    model::GWPreviewType getCurrentGWPreviewType() const override;
    std::shared_ptr<model::PaperSizeInfo> getCurrentPaperSizeInfo() const override;
    PreviewImageDrawList getPreviewImageDraws_mm() const override;
    PreviewRectDrawList getPreviewRectDraws_mm() const override;
    bool getIsSuspendCreateImage() const override;
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const override;
    bool getCanRollPaperPreview() const override;
    std::shared_ptr<PaperSizeDataPresentationModel> getCurrentPaperSize() const override;
    std::shared_ptr<Length100mmPresentationModel> getCurrentFrameThickness_100mm() const override;
    std::shared_ptr<Size100mmPresentationModel> getCurrentFrameSize_100mm() const override;
    int32_t getAreaMarginX_gunit() const override { return 20; }
    int32_t getAreaMarginY_gunit() const override { return 20; }
    bool getCanShowCurrentPaperSizeInformation() const override;
    bool getCanShowCurrentRollPaperInformation() const override;
    bool getCanShowFrameSizeAndSpaceInformation() const override;

private:
    const PreviewAreaPresentationModel& m_area;
    const PreviewAreaModifier& m_modifier;
    std::shared_ptr<AffineTransformPresentationModel> m_unitConvert;
    std::weak_ptr<IPreviewDragDropOwner> m_dragDropOwner;
};

} // namespace qmk::view_model
