// The preview processor of the gallery wrap's whole preview: the frames of
// the current frame set side by side inside the rectangle that encloses
// them, on a dark background, with the bands between the frames of a split
// image and an animation over each image still being made. No paper, no
// roll icons, no rotation; a press opens the floating menu or, twice, the
// image-edit window; drags of files go to the preview's owner.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/IPreviewProcessor.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class IPreviewAccessor;
class IPreviewModifier;
class VisualPresentationModel;

class GWWholePreviewProcessor : public IPreviewProcessor {
public:
    // The progress items' first z-order.
    static constexpr int32_t kFirstProgressZOrder = 4051;

    GWWholePreviewProcessor(const IPreviewAccessor& accessor, IPreviewModifier& modifier,
                            std::shared_ptr<CommonPreviewProcessor> common,
                            VisualPresentationModel& owner,
                            std::shared_ptr<RgbaColorPresentationModel> background);

    void startProcessor() override;
    void updateImages() override;
    double getDisplayPreviewScale() override;
    std::shared_ptr<RgbaColorPresentationModel> getBackgroundColor() override {
        return m_background;
    }
    void closeLeftClickMenu() override;
    void updatePreviewType() override {}

    void onMouseClick(const MouseEvent& event) override;
    void onMouseDrag(const MouseEvent&) override {}
    void onMouseDragEnd(const MouseEvent& event) override;
    void onMouseUp(const MouseEvent& event) override;
    void onMouseLeave(const MouseEvent&) override {}
    void onMouseEnter(const MouseEvent&) override {}
    void onDraggingOver(const DragEvent& event) override;
    void onAcceptDrop(const DragEvent& event) override;

    void onImageDraws_100mmChanged() override;
    void onRectDraws_100mmChanged() override;
    void onDisplayArea_gunitChanged() override { updateImageAndDrawInfo(); }
    void onCurrentZoomPresetChanged() override;
    void onCurrentPageDirectionChanged() override {}
    void onCurrentPreviewTypeChanged() override {}
    void onAffineTransformChanged() override;
    void onPaperOrientChanged() override {}
    void onCanRollPaperPreviewChanged() override;
    void onTextDraws_100mmChanged() override;
    void onLineDraws_100mmChanged() override;
    void onLayoutCategoryChanged() override;
    void onRollPaperInfoItemsChanged() override { updateLeftContent(); }
    void onCurrentRollPaperIndexChanged() override { updateLeftContent(); }
    void onCurrentPaperSizeChanged() override {}
    void onCurrentFrameSize_100mmChanged() override { updateRightContent(); }
    void onCurrentFrameThickness_100mmChanged() override { updateRightContent(); }
    void onCurrentGWImageChanged() override { closeLeftClickMenu(); }
    void onCurrentGWFrameChanged() override {}
    void onCurrentImageSlotChanged() override {}
    void onIsBorderlessLayoutChanged() override;
    void onCurrentImageSlotIsInscribedChanged() override;
    void onCurrentImageSplitChanged() override { updateRightContent(); }
    void onIsCurrentRotate90AngleChanged() override {}

    // The rectangle (1/100 mm) that encloses every frame of the current
    // frame set, at the origin; all zero without a frame set.
    common::RectValue<int32_t> getFramesUnionRect_100mm() const;
    // The right-hand text: the frame size for one frame, the finished size
    // with the space between frames otherwise; empty without a frame size
    // or thickness.
    std::string createRightContent() const;
    void updateImageAndDrawInfo();

private:
    void initPreview();
    void updateLeftContent();
    void updateRightContent();
    void updateAffineTransform();
    void updateDrawAreaSize();
    void updateAuxiliaryDraws();
    void updateInformationDisplayManager();
    void updateProgressImageDraws();
    void mouseDragAfterProcess();

    const IPreviewAccessor& m_accessor;
    IPreviewModifier& m_modifier;
    std::shared_ptr<CommonPreviewProcessor> m_common;
    [[maybe_unused]] VisualPresentationModel& m_owner;
    std::shared_ptr<RgbaColorPresentationModel> m_background;
};

} // namespace qmk::view_model
