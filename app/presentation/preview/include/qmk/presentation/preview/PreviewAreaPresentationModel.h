// The preview area of the main window. Its generated part holds what the
// preview shows and the model objects it is bound to; this class adds the
// behaviour, which lives in one exchangeable preview processor chosen by the
// layout category (and in the gallery wrap by its preview type) and
// replaced whenever either changes. Every change hook, mouse event and drag
// event goes to the processor, which reads and writes the preview through
// the area's accessor and modifier (src/PreviewAreaAccessor.h,
// src/PreviewAreaModifier.h). Main thread only.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class IPreviewDragDropOwner;
class IPreviewModifier;
class IPreviewProcessor;

class PreviewAreaAccessor;
class PreviewAreaModifier;

class PreviewAreaPresentationModel : public PreviewAreaPresentationModelBase,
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

    explicit PreviewAreaPresentationModel(VisualPresentationModel* parent);
    ~PreviewAreaPresentationModel() override;

    static std::shared_ptr<PreviewAreaPresentationModel> create(VisualPresentationModel* parent);
    // Keeps the area's pointer to itself (what its menu controller takes as
    // its owner), then the base's set-up.
    static void setUpInstance(const std::shared_ptr<PreviewAreaPresentationModel>& object);

    // The menu controller, the mouse cursor and the information strip; empty
    // draw and display areas, page direction and preview type 0, and the
    // unit transform, handed to the menu controller.
    void initialize() override;

    // What the processor reads of the area and writes into it.
    const IPreviewAccessor& accessor() const;
    IPreviewModifier& modifier();

    // Where drags over the preview go; held weakly.
    void setDragDropOwner(const std::shared_ptr<IPreviewDragDropOwner>& owner);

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

    // The base's handling, then the declaration's receive lines.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // ---- what the layout settings area reads: the upside angle ----
    model::Observable& getAreaPreviewObservable() override { return *this; }
    model::PropertyId getAreaPreviewUpsideAngleChangedId() const override {
        return model::pid::PreviewAreaPresentationModel_PreviewUpsideAngle;
    }
    int32_t getAreaPreviewUpsideAngle() const override { return getPreviewUpsideAngle(); }
    void closeAreaPreviewLeftClickMenu() override { closeLeftClickMenu(); }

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
    // The tool bar's page direction goes into the bound layout information.
    void setForObservableCurrentPageDirection(model::PreviewOrientID direction,
                                              model::Observer* originator) override;

private:
    // The two gallery-wrap flags from the bound gallery wrap's preview type:
    // both cleared and called back first, then the pair (whole 0, print 1)
    // called back; without a gallery wrap both stay cleared and are called
    // back once. Each is announced after.
    void readGalleryWrapFlags();
    // The layout information's page direction, taken in the paper preview
    // only (the preview type 0); binding another layout information does not
    // come here.
    void followPageDirection();

    // The processor goes first: it holds the accessor and modifier.
    std::unique_ptr<PreviewAreaModifier> m_modifier;
    std::unique_ptr<PreviewAreaAccessor> m_accessor;
    std::shared_ptr<IPreviewProcessor> m_processor;
};

} // namespace qmk::view_model
