// What a preview processor reads of the preview: the bound main model and
// its accessors, the transforms, the draws, the display area, the current
// zoom, page direction and preview types, and what the information strip
// may show. The preview area's accessor (src/PreviewAreaAccessor.h) is its
// implementation; the accessors are not owned and are null while no main
// model is bound.
#pragma once

#include "qmk/gallerywrap/GWPreviewType.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/presentation/preview/PreviewForwardTypes.h"
#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class ImageDrawPresentationModel;
class Length100mmPresentationModel;
class LineDrawPresentationModel;
class PreviewImageDrawPresentationModel;
class PreviewRectDrawPresentationModel;
class RectDoublePresentationModel;
class RectDrawPresentationModel;
class RectPresentationModel;
class Size100mmPresentationModel;
class TextDrawPresentationModel;

class IPreviewAccessor {
public:
    using ImageDrawList = std::vector<std::shared_ptr<ImageDrawPresentationModel>>;
    using RectDrawList = std::vector<std::shared_ptr<RectDrawPresentationModel>>;
    using TextDrawList = std::vector<std::shared_ptr<TextDrawPresentationModel>>;
    using LineDrawList = std::vector<std::shared_ptr<LineDrawPresentationModel>>;
    using MouseEventHandlerList = std::vector<std::shared_ptr<MouseEventHandler>>;
    using PreviewImageDrawList = std::vector<std::shared_ptr<PreviewImageDrawPresentationModel>>;
    using PreviewRectDrawList = std::vector<std::shared_ptr<PreviewRectDrawPresentationModel>>;

    virtual ~IPreviewAccessor() = default;

    // Where drags over the preview go (the main window); null without one.
    virtual IPreviewDragDropOwner* getDragDropOwner() const = 0;
    virtual std::shared_ptr<model::MainModel> getMainModel() const = 0;
    virtual std::shared_ptr<model::MainMediator> getMainMediator() const = 0;
    virtual const model::IPrintSettingAccessor* getPrintSettingAccessor() const = 0;
    virtual const model::ILayoutAccessor* getLayoutAccessor() const = 0;
    virtual const model::IDragOperationInfoAccessor* getDragOperationInfoAccessor() const = 0;
    virtual const model::ILayoutCategoryAccessor* getLayoutCategoryAccessor() const = 0;
    virtual const model::IOtherSettingDataAccessor* getOtherSettingDataAccessor() const = 0;
    virtual const model::IImageRootAccessor* getImageRootAccessor() const = 0;
    virtual const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const = 0;
    // Null without a gallery-wrap accessor.
    virtual const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const = 0;
    virtual const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const = 0;
    virtual std::shared_ptr<MenuControllerPresentationModel> getMenuController() const = 0;
    virtual std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const = 0;
    virtual Rotate getPreviewUpsideAngle() const = 0;
    virtual std::shared_ptr<MouseEventHandler> getDragTargetMouseEventHandler() const = 0;
    virtual MouseEventHandlerList getMouseCursorEventHandlers() const = 0;
    virtual std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const = 0;
    virtual bool getIsAuxiliaryDrawing() const = 0;
    virtual ImageDrawList getImageDraws_100mm() const = 0;
    virtual std::shared_ptr<AffineTransformPresentationModel> getUnitConvertAffine_MtoV() const = 0;
    virtual RectDrawList getRectDraws_100mm() const = 0;
    virtual TextDrawList getTextDraws_100mm() const = 0;
    virtual LineDrawList getLineDraws_100mm() const = 0;
    virtual std::shared_ptr<RectPresentationModel> getPaperSize() const = 0;
    virtual std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const = 0;
    virtual model::LayoutOrientation getPaperOrient() const = 0;
    virtual model::PreviewOrientID getCurrentPageDirection() const = 0;
    virtual ZoomPresetID getCurrentZoomPreset() const = 0;
    virtual PreviewTypeID getCurrentPreviewType() const = 0;
    virtual model::GWPreviewType getCurrentGWPreviewType() const = 0;
    virtual std::shared_ptr<model::PaperSizeInfo> getCurrentPaperSizeInfo() const = 0;
    virtual PreviewImageDrawList getPreviewImageDraws_mm() const = 0;
    virtual PreviewRectDrawList getPreviewRectDraws_mm() const = 0;
    virtual bool getIsSuspendCreateImage() const = 0;
    virtual std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const = 0;
    virtual bool getCanRollPaperPreview() const = 0;
    virtual std::shared_ptr<PaperSizeDataPresentationModel> getCurrentPaperSize() const = 0;
    virtual std::shared_ptr<Length100mmPresentationModel>
    getCurrentFrameThickness_100mm() const = 0;
    virtual std::shared_ptr<Size100mmPresentationModel> getCurrentFrameSize_100mm() const = 0;
    // The room kept around the page in the display area: 20 each way.
    virtual int32_t getAreaMarginX_gunit() const = 0;
    virtual int32_t getAreaMarginY_gunit() const = 0;
    // Show all (zoom 1); the roll paper's also needs the roll-paper preview.
    virtual bool getCanShowCurrentPaperSizeInformation() const = 0;
    virtual bool getCanShowCurrentRollPaperInformation() const = 0;
    virtual bool getCanShowFrameSizeAndSpaceInformation() const = 0;
};

} // namespace qmk::view_model
