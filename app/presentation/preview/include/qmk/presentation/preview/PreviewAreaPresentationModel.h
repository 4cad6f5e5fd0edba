// The preview area of the main window. Its generated part holds what the
// preview shows and the model objects it is bound to; this class adds the
// behaviour, which lives in one exchangeable preview processor chosen by the
// layout category (and in the gallery wrap by its preview type) and
// replaced whenever either changes. Every change hook, mouse event and drag
// event goes to the processor, which reads and writes the preview through
// the accessor and modifier this class implements. Main thread only.
#pragma once

#include "qmk/common/IAffineTransform.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/IPreviewProcessor.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class IPreviewDragDropOwner;

class PreviewAreaPresentationModel : public PreviewAreaPresentationModelBase,
                                     public IPreviewAccessor,
                                     public IPreviewModifier,
                                     public ILayoutSettingsAreaPreviewArea {
public:
    template <class T> using List = std::vector<std::shared_ptr<T>>;
    using ImageDrawList = IPreviewAccessor::ImageDrawList;
    using RectDrawList = IPreviewAccessor::RectDrawList;
    using TextDrawList = IPreviewAccessor::TextDrawList;
    using LineDrawList = IPreviewAccessor::LineDrawList;
    using MouseEventHandlerList = IPreviewAccessor::MouseEventHandlerList;
    using PreviewImageDrawList = IPreviewAccessor::PreviewImageDrawList;
    using PreviewRectDrawList = IPreviewAccessor::PreviewRectDrawList;

    using PreviewAreaPresentationModelBase::PreviewAreaPresentationModelBase;
    ~PreviewAreaPresentationModel() override;

    static std::shared_ptr<PreviewAreaPresentationModel> create(VisualPresentationModel* parent);

    // The base's set-up, empty draw and display areas, page direction and
    // preview type 0, and the unit transform, handed to the menu controller.
    void initialize() override;

    // Where drags over the preview go; held weakly.
    void setDragDropOwner(const std::shared_ptr<IPreviewDragDropOwner>& owner) {
        m_dragDropOwner = owner;
    }

    // Forwarded to the processor; nothing without one.
    void updateImages();
    void closeLeftClickMenu();
    void updatePreviewType();
    // The processor's zoom percentage; 0 without one.
    double getDisplayPreviewScale();
    // The main model's; 0 without one.
    model::ImageCacheSystemID getImageCacheSystemID() const;
    // Show all (zoom 1).
    bool getCanShowInformationArea() const { return getCurrentZoomPreset() == 1; }
    // Makes the processor current (the previous one goes) and starts it.
    void setPreviewProcessor(std::shared_ptr<IPreviewProcessor> processor);
    std::shared_ptr<IPreviewProcessor> getPreviewProcessor() const { return m_processor; }
    // Hands a chosen gallery-wrap preview type to the model through its
    // service; nothing without a mediator.
    void updateGalleryWrapByPreviewType(model::GWPreviewType type);

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- what the layout settings area reads: the upside angle ----
    model::Observable& getAreaPreviewObservable() override { return *this; }
    model::PropertyId getAreaPreviewUpsideAngleChangedId() const override {
        return model::pid::PreviewAreaPresentationModel_PreviewUpsideAngle;
    }
    int32_t getAreaPreviewUpsideAngle() const override {
        return PreviewAreaPresentationModelBase::getPreviewUpsideAngle();
    }
    void closeAreaPreviewLeftClickMenu() override { closeLeftClickMenu(); }

    // ---- IPreviewAccessor ----
    IPreviewDragDropOwner* getDragDropOwner() const override;
    std::shared_ptr<model::MainModel> getMainModel() const override { return getModel(); }
    std::shared_ptr<model::MainMediator> getMainMediator() const override { return getMediator(); }
    const model::IPrintSettingAccessor* getPrintSettingAccessor() const override;
    const model::ILayoutAccessor* getLayoutAccessor() const override;
    const model::IDragOperationInfoAccessor* getDragOperationInfoAccessor() const override;
    const model::ILayoutCategoryAccessor* getLayoutCategoryAccessor() const override;
    const model::IOtherSettingDataAccessor* getOtherSettingDataAccessor() const override;
    const model::IImageRootAccessor* getImageRootAccessor() const override;
    const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const override;
    const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const override;
    const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const override;
    std::shared_ptr<MenuControllerPresentationModel> getMenuController() const override {
        return PreviewAreaPresentationModelBase::getMenuController();
    }
    std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const override {
        return PreviewAreaPresentationModelBase::getAffineTransform();
    }
    Rotate getPreviewUpsideAngle() const override {
        return PreviewAreaPresentationModelBase::getPreviewUpsideAngle();
    }
    std::shared_ptr<MouseEventHandler> getDragTargetMouseEventHandler() const override {
        return m_dragTarget;
    }
    MouseEventHandlerList getMouseCursorEventHandlers() const override { return m_cursorHandlers; }
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const override {
        return PreviewAreaPresentationModelBase::getMouseCursor();
    }
    bool getIsAuxiliaryDrawing() const override { return m_isAuxiliaryDrawing; }
    ImageDrawList getImageDraws_100mm() const override {
        return PreviewAreaPresentationModelBase::getImageDraws_100mm();
    }
    std::shared_ptr<AffineTransformPresentationModel> getUnitConvertAffine_MtoV() const override {
        return m_unitConvert;
    }
    RectDrawList getRectDraws_100mm() const override {
        return PreviewAreaPresentationModelBase::getRectDraws_100mm();
    }
    TextDrawList getTextDraws_100mm() const override {
        return PreviewAreaPresentationModelBase::getTextDraws_100mm();
    }
    LineDrawList getLineDraws_100mm() const override {
        return PreviewAreaPresentationModelBase::getLineDraws_100mm();
    }
    std::shared_ptr<RectPresentationModel> getPaperSize() const override {
        return PreviewAreaPresentationModelBase::getPaperSize();
    }
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const override {
        return PreviewAreaPresentationModelBase::getDisplayArea_gunit();
    }
    model::LayoutOrientation getPaperOrient() const override {
        return PreviewAreaPresentationModelBase::getPaperOrient();
    }
    model::PreviewOrientID getCurrentPageDirection() const override {
        return PreviewAreaPresentationModelBase::getCurrentPageDirection();
    }
    ZoomPresetID getCurrentZoomPreset() const override {
        return PreviewAreaPresentationModelBase::getCurrentZoomPreset();
    }
    PreviewTypeID getCurrentPreviewType() const override {
        return PreviewAreaPresentationModelBase::getCurrentPreviewType();
    }
    model::GWPreviewType getCurrentGWPreviewType() const override {
        return PreviewAreaPresentationModelBase::getCurrentGWPreviewType();
    }
    std::shared_ptr<model::PaperSizeInfo> getCurrentPaperSizeInfo() const override {
        return PreviewAreaPresentationModelBase::getCurrentPaperSizeInfo();
    }
    PreviewImageDrawList getPreviewImageDraws_mm() const override {
        return PreviewAreaPresentationModelBase::getPreviewImageDraws_mm();
    }
    PreviewRectDrawList getPreviewRectDraws_mm() const override {
        return PreviewAreaPresentationModelBase::getPreviewRectDraws_mm();
    }
    bool getIsSuspendCreateImage() const override {
        return PreviewAreaPresentationModelBase::getIsSuspendCreateImage();
    }
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const override {
        return PreviewAreaPresentationModelBase::getDrawArea_gunit();
    }
    bool getCanRollPaperPreview() const override {
        return PreviewAreaPresentationModelBase::getCanRollPaperPreview();
    }
    std::shared_ptr<PaperSizeDataPresentationModel> getCurrentPaperSize() const override {
        return PreviewAreaPresentationModelBase::getCurrentPaperSize();
    }
    std::shared_ptr<Length100mmPresentationModel> getCurrentFrameThickness_100mm() const override {
        return PreviewAreaPresentationModelBase::getCurrentFrameThickness_100mm();
    }
    std::shared_ptr<Size100mmPresentationModel> getCurrentFrameSize_100mm() const override {
        return PreviewAreaPresentationModelBase::getCurrentFrameSize_100mm();
    }
    int32_t getAreaMarginX_gunit() const override { return 20; }
    int32_t getAreaMarginY_gunit() const override { return 20; }
    bool getCanShowCurrentPaperSizeInformation() const override {
        return getCanShowInformationArea();
    }
    bool getCanShowCurrentRollPaperInformation() const override {
        return getCanShowInformationArea() && getCanRollPaperPreview();
    }
    bool getCanShowFrameSizeAndSpaceInformation() const override {
        return getCanShowInformationArea();
    }

    // ---- IPreviewModifier ----
    void setIsSuspendCreateImage(bool suspend) override {
        PreviewAreaPresentationModelBase::setIsSuspendCreateImage(suspend);
    }
    void setDragTargetMouseEventHandler(std::shared_ptr<MouseEventHandler> handler) override {
        m_dragTarget = std::move(handler);
    }
    void setIsAuxiliaryDrawing(bool drawing) override { m_isAuxiliaryDrawing = drawing; }
    void setPreviewImageDraws_mm(List<PreviewImageDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setPreviewImageDraws_mm(std::move(draws));
    }
    void setPreviewRectDraws_mm(List<PreviewRectDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setPreviewRectDraws_mm(std::move(draws));
    }
    void setPreviewTextDraws_mm(List<PreviewTextDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setPreviewTextDraws_mm(std::move(draws));
    }
    void setPreviewLineDraws_mm(List<PreviewLineDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setPreviewLineDraws_mm(std::move(draws));
    }
    void setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> t) override {
        PreviewAreaPresentationModelBase::setAffineTransform(std::move(t));
    }
    // Stored without comparing; only the user interface hears of it.
    void setAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) override;
    void setAuxiliaryDraws_gunit(List<RectDrawDoublePresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setAuxiliaryDraws_gunit(std::move(draws));
    }
    void setIconDraws_gunit(List<IconDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setIconDraws_gunit(std::move(draws));
    }
    void setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> area) override {
        PreviewAreaPresentationModelBase::setDrawArea_gunit(area);
    }
    void setPreviewUpsideAngle(Rotate angle) override {
        PreviewAreaPresentationModelBase::setPreviewUpsideAngle(angle);
    }
    void setMouseCursorEventHandlers(List<MouseEventHandler> handlers) override {
        m_cursorHandlers = std::move(handlers);
    }
    void setCurrentPreviewType(PreviewTypeID type) override {
        PreviewAreaPresentationModelBase::setCurrentPreviewType(type);
    }
    void setAuxiliaryLineDraws_gunit(List<LineDrawDoublePresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setAuxiliaryLineDraws_gunit(std::move(draws));
    }
    void setIsGWPreviewTypeSwitchVisibility(bool visible) override {
        PreviewAreaPresentationModelBase::setIsGWPreviewTypeSwitchVisibility(visible);
    }
    void setLeftContent(const std::string& content) override;
    void setRightContent(const std::string& content) override;
    void setLeftContentVisibility(bool visible) override;
    void setRightContentVisibility(bool visible) override;
    void setLeftContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override;
    void
    setRightContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override;
    void setBackgroundColor(std::shared_ptr<RgbaColorPresentationModel> color) override {
        PreviewAreaPresentationModelBase::setBackgroundColor(std::move(color));
    }
    void setLeftMenuProcessor(std::shared_ptr<IPreviewFloatingMenuProcessor> processor) override;
    void setProgressDraws_gunit(List<ProgressImageDrawPresentationModel> draws) override {
        PreviewAreaPresentationModelBase::setProgressDraws_gunit(std::move(draws));
    }

protected:
    void onImageDraws_100mmChanged() override;
    void onRectDraws_100mmChanged() override;
    void onTextDraws_100mmChanged() override;
    void onLineDraws_100mmChanged() override;
    void onDisplayArea_gunitChanged() override;
    void onAffineTransformChanged() override;
    void onCurrentZoomPresetChanged() override;
    void onCurrentPreviewTypeChanged() override;
    void onCurrentPageDirectionChanged() override;
    void onPaperOrientChanged() override;
    void onCurrentImageSlotChanged() override;
    void onCurrentImageSlotIsInscribedChanged() override;
    void onIsBorderlessLayoutChanged() override;
    void onCanRollPaperPreviewChanged() override;
    void onCurrentPaperSizeChanged() override;
    void onIsCurrentRotate90AngleChanged() override;
    void onRollPaperInfoItemsChanged() override;
    void onCurrentRollPaperIndexChanged() override;
    void onCurrentLayoutCategoryChanged() override;
    void onCurrentGWPreviewTypeChanged() override;
    void onCurrentGWImageChanged() override;
    void onCurrentGWFrameChanged() override;
    void onCurrentFrameSize_100mmChanged() override;
    void onCurrentFrameThickness_100mmChanged() override;
    void onCurrentImageSplitChanged() override;
    void onMouseClick(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseDragEnd(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseUp(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseLeave(const std::shared_ptr<model::MouseEventData>& event) override;
    void onMouseEnter(const std::shared_ptr<model::MouseEventData>& event) override;
    void onDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& event) override;
    void onAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& event) override;

    // Only a set flag chooses its preview type; a cleared one (the other
    // button of the pair let go) sends nothing, so the gallery wrap always
    // keeps one of its two previews.
    void setForObservableIsGWWholePreview(bool value, model::Observer* originator) override;
    void setForObservableIsGWPrintPreview(bool value, model::Observer* originator) override;

private:
    std::shared_ptr<MouseEventHandler> m_dragTarget;
    MouseEventHandlerList m_cursorHandlers;
    bool m_isAuxiliaryDrawing = false;
    std::shared_ptr<common::IAffineTransform> m_unitConvertTransform;
    std::shared_ptr<AffineTransformPresentationModel> m_unitConvert;
    std::shared_ptr<IPreviewProcessor> m_processor;
    std::weak_ptr<IPreviewDragDropOwner> m_dragDropOwner;
};

} // namespace qmk::view_model
