// The exchangeable behaviour of the preview: the preview area holds one
// processor, chosen by the layout category (and in the gallery wrap by its
// preview type), starts it once and forwards to it every change hook, mouse
// event and drag event. A processor reads the preview through its
// IPreviewAccessor and writes it through its IPreviewModifier.
#pragma once

#include <memory>

namespace qmk::model {
class MouseEventData;
}

namespace qmk::view_model {

class DragEventDataPresentationModel;
class RgbaColorPresentationModel;

class IPreviewProcessor {
public:
    using MouseEvent = std::shared_ptr<model::MouseEventData>;
    using DragEvent = std::shared_ptr<DragEventDataPresentationModel>;

    virtual ~IPreviewProcessor() = default;

    virtual void startProcessor() = 0;
    virtual void updateImages() = 0;
    // The zoom shown to the user, as a percentage.
    virtual double getDisplayPreviewScale() = 0;
    virtual std::shared_ptr<RgbaColorPresentationModel> getBackgroundColor() = 0;
    virtual void closeLeftClickMenu() = 0;
    virtual void updatePreviewType() = 0;

    virtual void onMouseClick(const MouseEvent& event) = 0;
    virtual void onMouseDrag(const MouseEvent& event) = 0;
    virtual void onMouseDragEnd(const MouseEvent& event) = 0;
    virtual void onMouseUp(const MouseEvent& event) = 0;
    virtual void onMouseLeave(const MouseEvent& event) = 0;
    virtual void onMouseEnter(const MouseEvent& event) = 0;
    virtual void onDraggingOver(const DragEvent& event) = 0;
    virtual void onAcceptDrop(const DragEvent& event) = 0;

    virtual void onImageDraws_100mmChanged() = 0;
    virtual void onRectDraws_100mmChanged() = 0;
    virtual void onDisplayArea_gunitChanged() = 0;
    virtual void onCurrentZoomPresetChanged() = 0;
    virtual void onCurrentPageDirectionChanged() = 0;
    virtual void onCurrentPreviewTypeChanged() = 0;
    virtual void onAffineTransformChanged() = 0;
    virtual void onPaperOrientChanged() = 0;
    virtual void onCanRollPaperPreviewChanged() = 0;
    virtual void onTextDraws_100mmChanged() = 0;
    virtual void onLineDraws_100mmChanged() = 0;
    virtual void onLayoutCategoryChanged() = 0;
    virtual void onRollPaperInfoItemsChanged() = 0;
    virtual void onCurrentRollPaperIndexChanged() = 0;
    virtual void onCurrentPaperSizeChanged() = 0;
    virtual void onCurrentFrameSize_100mmChanged() = 0;
    virtual void onCurrentFrameThickness_100mmChanged() = 0;
    virtual void onCurrentGWImageChanged() = 0;
    virtual void onCurrentGWFrameChanged() = 0;
    virtual void onCurrentImageSlotChanged() = 0;
    virtual void onIsBorderlessLayoutChanged() = 0;
    virtual void onCurrentImageSlotIsInscribedChanged() = 0;
    virtual void onCurrentImageSplitChanged() = 0;
    virtual void onIsCurrentRotate90AngleChanged() = 0;
};

} // namespace qmk::view_model
