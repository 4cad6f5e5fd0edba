// A small preview for the tests of the preview's processors: it answers the
// accessor from plain members and the models the test hands it (none owned)
// and keeps what the modifier writes, forwarding the information strip's
// texts and items to a real strip. The margins and the information rules are
// those of the preview area.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qmk::view_model::previewtest {

// Serves both interfaces from one set of members, so what a processor writes through the modifier
// is what it or the next one reads back through the accessor, as with the transform, the draw area
// and the preview type. Some written values, such as the icon draws and the background colour,
// have no getter here and are read by the test straight from the member. Setters store or forward
// at once and compare nothing; the only one that calls back is the one for the auxiliary draws.
class TestPreviewArea : public IPreviewAccessor, public IPreviewModifier {
public:
    // ---- what the test sets ----
    const model::IPrintSettingAccessor* printSetting = nullptr;
    // Plain pointers are handed out as they are. The test keeps the objects and has to let them
    // outlive each use of this area; one left unset is answered as null.
    const model::ILayoutAccessor* layout = nullptr;
    const model::ILayoutCategoryAccessor* layoutCategory = nullptr;
    const model::IImageRootAccessor* imageRoot = nullptr;
    // One pointer feeds three getters: the gallery wrap itself and the two frame accessors reached
    // through it.
    const model::IGalleryWrapAccessor* galleryWrap = nullptr;
    const model::IOtherSettingDataAccessor* otherSettingData = nullptr;
    // These four lists are the input in hundredths of a millimetre. They are kept apart from the
    // preview lists further down, which hold what a processor made, so a test can compare the two
    // sides.
    ImageDrawList imageDraws;
    RectDrawList rectDraws;
    TextDrawList textDraws;
    LineDrawList lineDraws;
    std::shared_ptr<RectPresentationModel> paperSize = RectPresentationModel::create();
    // With the fixed margins of 20 this leaves 760 x 560 for a page.
    std::shared_ptr<RectDoublePresentationModel> displayArea =
        RectDoublePresentationModel::create(0, 0, 800, 600);
    model::LayoutOrientation paperOrient = model::LayoutOrientationPortrait;
    model::PreviewOrientID pageDirection = 0;
    // Zoom 4 is 100 %. The information getters answer true only for zoom 1, so a test of the
    // information strip has to change this first.
    ZoomPresetID zoom = 4;
    model::GWPreviewType gwPreviewType = 0;
    // Matters to the roll information only together with zoom 1; on its own it changes just its
    // own getter.
    bool canRollPaperPreview = false;
    // The frame's thickness and size start out null and are returned so, which lets a test play a
    // preview without a frame by leaving them alone.
    std::shared_ptr<Length100mmPresentationModel> frameThickness;
    std::shared_ptr<Size100mmPresentationModel> frameSize;
    // Input from the test and present from the start, unlike the two transforms that the modifier
    // sets, which are null until written.
    std::shared_ptr<AffineTransformPresentationModel> unitConvert_MtoV =
        AffineTransformPresentationModel::create();
    // Not owned, like the accessors above, while the shared members around it are kept alive by
    // this area.
    IPreviewDragDropOwner* dragDropOwner = nullptr;
    std::shared_ptr<MenuControllerPresentationModel> menuController;
    std::shared_ptr<MouseCursorPresentationModel> mouseCursor =
        MouseCursorPresentationModel::create();
    std::shared_ptr<model::PaperSizeInfo> paperSizeInfo;
    // The mediator and the main model are null unless a test sets them, so a processor that works
    // through them needs both supplied first.
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<model::MainModel> mainModel;

    // ---- what the modifier wrote ----
    bool suspendCreateImage = false;
    // Read back through the accessor, so a handler stored by one event is there for the next.
    // Setting null clears it.
    std::shared_ptr<MouseEventHandler> dragTargetHandler;
    bool auxiliaryDrawing = false;
    PreviewImageDrawList previewImageDraws;
    PreviewRectDrawList previewRectDraws;
    List<PreviewTextDrawPresentationModel> previewTextDraws;
    List<PreviewLineDrawPresentationModel> previewLineDraws;
    // Null until a processor has set it. Code that reads the transform depends on that earlier
    // write, or on the test assigning the member itself.
    std::shared_ptr<AffineTransformPresentationModel> affineTransform;
    // Has no getter here, so it is visible to the test alone. The accessor's conversion transform
    // is a different member and does not follow it.
    std::shared_ptr<AffineTransformPresentationModel> affine_MtoV;
    List<RectDrawDoublePresentationModel> auxiliaryDraws;
    // How often the auxiliary draws were set, and what setting them does
    // next (a view answering with the pointer's events).
    int auxiliaryDrawSets = 0;
    // Left empty, nothing follows a write. When set, it runs inside the setter, before the
    // processor's call returns, so a test can send the next pointer event in the middle of an
    // operation.
    std::function<void()> onAuxiliaryDraws;
    List<IconDrawPresentationModel> iconDraws;
    // Separate from the display area, which the test sets: this is what a processor worked out,
    // and it is null before that.
    std::shared_ptr<RectDoublePresentationModel> drawArea;
    Rotate upsideAngle = 0;
    MouseEventHandlerList cursorHandlers;
    // Both input and output: a test may preset it, and a processor may switch it through the
    // modifier. The value 1 is the roll-paper preview, 0 the paper preview.
    PreviewTypeID previewType = 0;
    List<LineDrawDoublePresentationModel> auxiliaryLineDraws;
    bool gwPreviewTypeSwitchVisibility = false;
    std::shared_ptr<RgbaColorPresentationModel> backgroundColor;
    std::shared_ptr<IPreviewFloatingMenuProcessor> leftMenuProcessor;
    List<ProgressImageDrawPresentationModel> progressDraws;
    // Made at once, so the strip's setters can forward without a check for null. A test that
    // replaces it must not put null in its place.
    std::shared_ptr<PreviewInformationAreaPresentationModel> informationArea =
        PreviewInformationAreaPresentationModel::create(nullptr);

    // ---- IPreviewAccessor ----
    IPreviewDragDropOwner* getDragDropOwner() const override { return dragDropOwner; }
    std::shared_ptr<model::MainModel> getMainModel() const override { return mainModel; }
    std::shared_ptr<model::MainMediator> getMainMediator() const override { return mediator; }
    const model::IPrintSettingAccessor* getPrintSettingAccessor() const override {
        return printSetting;
    }
    const model::ILayoutAccessor* getLayoutAccessor() const override { return layout; }
    // Fixed at null, with no member to change it, so this area cannot stand in where a processor
    // needs drag information.
    const model::IDragOperationInfoAccessor* getDragOperationInfoAccessor() const override {
        return nullptr;
    }
    const model::ILayoutCategoryAccessor* getLayoutCategoryAccessor() const override {
        return layoutCategory;
    }
    const model::IOtherSettingDataAccessor* getOtherSettingDataAccessor() const override {
        return otherSettingData;
    }
    const model::IImageRootAccessor* getImageRootAccessor() const override { return imageRoot; }
    const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const override {
        return galleryWrap;
    }
    // Checks the pointer before going through it, so an area without gallery wrap answers null
    // instead of crashing. The frame set accessor below does the same.
    const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const override {
        return galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr;
    }
    const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const override {
        return galleryWrap ? galleryWrap->getFrameSetAccessor() : nullptr;
    }
    std::shared_ptr<MenuControllerPresentationModel> getMenuController() const override {
        return menuController;
    }
    std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const override {
        return affineTransform;
    }
    Rotate getPreviewUpsideAngle() const override { return upsideAngle; }
    std::shared_ptr<MouseEventHandler> getDragTargetMouseEventHandler() const override {
        return dragTargetHandler;
    }
    MouseEventHandlerList getMouseCursorEventHandlers() const override { return cursorHandlers; }
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const override {
        return mouseCursor;
    }
    bool getIsAuxiliaryDrawing() const override { return auxiliaryDrawing; }
    ImageDrawList getImageDraws_100mm() const override { return imageDraws; }
    std::shared_ptr<AffineTransformPresentationModel> getUnitConvertAffine_MtoV() const override {
        return unitConvert_MtoV;
    }
    RectDrawList getRectDraws_100mm() const override { return rectDraws; }
    TextDrawList getTextDraws_100mm() const override { return textDraws; }
    LineDrawList getLineDraws_100mm() const override { return lineDraws; }
    std::shared_ptr<RectPresentationModel> getPaperSize() const override { return paperSize; }
    // The full area with the margins still inside; whoever fits a page has to take them off. With
    // the defaults, 800 - 2 * 20 = 760.
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const override {
        return displayArea;
    }
    model::LayoutOrientation getPaperOrient() const override { return paperOrient; }
    model::PreviewOrientID getCurrentPageDirection() const override { return pageDirection; }
    ZoomPresetID getCurrentZoomPreset() const override { return zoom; }
    // Follows the setter at once, so code that switches the type and then asks for it sees the new
    // value.
    PreviewTypeID getCurrentPreviewType() const override { return previewType; }
    model::GWPreviewType getCurrentGWPreviewType() const override { return gwPreviewType; }
    std::shared_ptr<model::PaperSizeInfo> getCurrentPaperSizeInfo() const override {
        return paperSizeInfo;
    }
    PreviewImageDrawList getPreviewImageDraws_mm() const override { return previewImageDraws; }
    PreviewRectDrawList getPreviewRectDraws_mm() const override { return previewRectDraws; }
    bool getIsSuspendCreateImage() const override { return suspendCreateImage; }
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const override {
        return drawArea;
    }
    bool getCanRollPaperPreview() const override { return canRollPaperPreview; }
    // Constant null and not linked to the paper size information above, which a test can set.
    std::shared_ptr<PaperSizeDataPresentationModel> getCurrentPaperSize() const override {
        return nullptr;
    }
    std::shared_ptr<Length100mmPresentationModel> getCurrentFrameThickness_100mm() const override {
        return frameThickness;
    }
    std::shared_ptr<Size100mmPresentationModel> getCurrentFrameSize_100mm() const override {
        return frameSize;
    }
    // The same 20 that the transform tests pass in as margins. It is fixed, so a test changes the
    // room for a page through the display area.
    int32_t getAreaMarginX_gunit() const override { return 20; }
    int32_t getAreaMarginY_gunit() const override { return 20; }
    // Worked out at each call from the current zoom and not stored, so changing the zoom between
    // two calls changes the answer. Zoom 1 is show all; zoom 0, fit width, gives false.
    bool getCanShowCurrentPaperSizeInformation() const override { return zoom == 1; }
    // Needs both conditions: at zoom 1 without roll-paper preview it is false while the paper size
    // information is still shown, and at zoom 4 it is false either way.
    bool getCanShowCurrentRollPaperInformation() const override {
        return zoom == 1 && canRollPaperPreview;
    }
    bool getCanShowFrameSizeAndSpaceInformation() const override { return zoom == 1; }

    // ---- IPreviewModifier ----
    void setIsSuspendCreateImage(bool suspend) override { suspendCreateImage = suspend; }
    void setDragTargetMouseEventHandler(std::shared_ptr<MouseEventHandler> handler) override {
        dragTargetHandler = std::move(handler);
    }
    void setIsAuxiliaryDrawing(bool drawing) override { auxiliaryDrawing = drawing; }
    // Replaces the whole list and adds nothing to it, so after several writes only the last one
    // can be checked. The other draw setters work alike.
    void setPreviewImageDraws_mm(List<PreviewImageDrawPresentationModel> draws) override {
        previewImageDraws = std::move(draws);
    }
    void setPreviewRectDraws_mm(List<PreviewRectDrawPresentationModel> draws) override {
        previewRectDraws = std::move(draws);
    }
    void setPreviewTextDraws_mm(List<PreviewTextDrawPresentationModel> draws) override {
        previewTextDraws = std::move(draws);
    }
    void setPreviewLineDraws_mm(List<PreviewLineDrawPresentationModel> draws) override {
        previewLineDraws = std::move(draws);
    }
    // No notice is given and nothing is recalculated: draws made with the earlier transform stay
    // as they are until a processor sets new ones.
    void setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> t) override {
        affineTransform = std::move(t);
    }
    void setAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) override {
        affine_MtoV = std::move(t);
    }
    void setAuxiliaryDraws_gunit(List<RectDrawDoublePresentationModel> draws) override {
        // The order matters. The list and the count are in place before the callback runs, so
        // whatever it triggers sees the new draws and not the previous ones.
        auxiliaryDraws = std::move(draws);
        // Counts each write, also one with an empty list or with the same draws, so a test can
        // tell a repeated update from none.
        ++auxiliaryDrawSets;
        // Calling an empty std::function throws, hence the check. A callback that leads to another
        // write of the auxiliary draws enters this setter again, so it needs its own condition to
        // stop.
        if (onAuxiliaryDraws) {
            onAuxiliaryDraws();
        }
    }
    void setIconDraws_gunit(List<IconDrawPresentationModel> draws) override {
        iconDraws = std::move(draws);
    }
    void setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> area) override {
        drawArea = std::move(area);
    }
    void setPreviewUpsideAngle(Rotate angle) override { upsideAngle = angle; }
    // The list can be read back through the accessor, so a processor may fetch the handlers,
    // change the list and write it back whole.
    void setMouseCursorEventHandlers(List<MouseEventHandler> handlers) override {
        cursorHandlers = std::move(handlers);
    }
    void setCurrentPreviewType(PreviewTypeID type) override { previewType = type; }
    void setAuxiliaryLineDraws_gunit(List<LineDrawDoublePresentationModel> draws) override {
        auxiliaryLineDraws = std::move(draws);
    }
    void setIsGWPreviewTypeSwitchVisibility(bool visible) override {
        gwPreviewTypeSwitchVisibility = visible;
    }
    // The strip's texts, visibilities and items are not kept in this class. They go to the real
    // strip, so a test reads the outcome there, after the strip's own handling.
    void setLeftContent(const std::string& content) override {
        informationArea->setLeftContent(content);
    }
    void setRightContent(const std::string& content) override {
        informationArea->setRightContent(content);
    }
    void setLeftContentVisibility(bool visible) override {
        informationArea->setLeftContentVisibility(visible);
    }
    void setRightContentVisibility(bool visible) override {
        informationArea->setRightContentVisibility(visible);
    }
    void
    setLeftContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override {
        // The pointer is moved on, so this area holds no reference of its own to the item.
        informationArea->setLeftContentItem(std::move(item));
    }
    void
    setRightContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override {
        informationArea->setRightContentItem(std::move(item));
    }
    void setBackgroundColor(std::shared_ptr<RgbaColorPresentationModel> color) override {
        backgroundColor = std::move(color);
    }
    // Shares ownership, so the processor lives at least as long as it stays set here; writing null
    // lets it go.
    void setLeftMenuProcessor(std::shared_ptr<IPreviewFloatingMenuProcessor> processor) override {
        leftMenuProcessor = std::move(processor);
    }
    // Kept apart from the icon and auxiliary draws, so each kind of overlay can be replaced or
    // emptied without touching the others.
    void setProgressDraws_gunit(List<ProgressImageDrawPresentationModel> draws) override {
        progressDraws = std::move(draws);
    }
};

} // namespace qmk::view_model::previewtest
