// The preview processor of the gallery wrap's print preview: the paper as
// it will be printed with the current frame and its wrapped sides on it,
// the printable-area dimming, the roll icons, the frame lines and the
// quarter turn of a rotated print. A press on an image or rectangle draw
// opens the floating menu or, twice, the image-edit window; nothing can be
// dropped on it.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/IPreviewProcessor.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class IPreviewAccessor;
class IPreviewModifier;
class VisualPresentationModel;

class GWPrintPreviewProcessor : public IPreviewProcessor {
public:
    GWPrintPreviewProcessor(const IPreviewAccessor& accessor, model::ImageCacheSystemID cacheSystem,
                            IPreviewModifier& modifier,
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
    void updatePreviewType() override { onCanRollPaperPreviewChanged(); }

    void onMouseClick(const MouseEvent& event) override;
    void onMouseDrag(const MouseEvent&) override {}
    void onMouseDragEnd(const MouseEvent& event) override;
    void onMouseUp(const MouseEvent& event) override;
    void onMouseLeave(const MouseEvent&) override {}
    void onMouseEnter(const MouseEvent&) override {}
    // Nothing can be dropped on the print preview.
    void onDraggingOver(const DragEvent& event) override;
    void onAcceptDrop(const DragEvent& event) override;

    void onImageDraws_100mmChanged() override;
    void onRectDraws_100mmChanged() override;
    void onDisplayArea_gunitChanged() override { updateImageAndDrawInfo(); }
    void onCurrentZoomPresetChanged() override;
    void onCurrentPageDirectionChanged() override { updateImageAndDrawInfo(); }
    void onCurrentPreviewTypeChanged() override;
    void onAffineTransformChanged() override;
    void onPaperOrientChanged() override {}
    void onCanRollPaperPreviewChanged() override;
    void onTextDraws_100mmChanged() override;
    void onLineDraws_100mmChanged() override;
    void onLayoutCategoryChanged() override {}
    void onRollPaperInfoItemsChanged() override { updateLeftContent(); }
    void onCurrentRollPaperIndexChanged() override { updateLeftContent(); }
    void onCurrentPaperSizeChanged() override { updateRightContent(); }
    void onCurrentFrameSize_100mmChanged() override {}
    void onCurrentFrameThickness_100mmChanged() override {}
    void onCurrentGWImageChanged() override {}
    void onCurrentGWFrameChanged() override { closeLeftClickMenu(); }
    void onCurrentImageSlotChanged() override {}
    void onIsBorderlessLayoutChanged() override;
    void onCurrentImageSlotIsInscribedChanged() override;
    void onCurrentImageSplitChanged() override {}
    void onIsCurrentRotate90AngleChanged() override { updatePreviewUpsideAngle(); }

    // The gallery wrap's paper at the origin and its printable rectangle
    // (1/100 mm); all zero without a gallery wrap.
    common::RectValue<int32_t> getCurrentPaperRect_100mm() const;
    common::RectValue<int32_t> getPrintableRect_100mm() const;
    void updateImageAndDrawInfo();

private:
    model::Rect pageRect() const;
    model::LayoutOrientation paperOrientation() const;
    void initPreview();
    std::string createRightContent() const;
    void updateLeftContent();
    void updateRightContent();
    void updateAffineTransform();
    void updateDrawAreaSize();
    void updateAuxiliaryDraws();
    void updateAuxiliaryLineDraws();
    void updateInformationDisplayManager();
    void updatePreviewUpsideAngle();
    void mouseDragAfterProcess();

    const IPreviewAccessor& m_accessor;
    [[maybe_unused]] model::ImageCacheSystemID m_cacheSystem;
    IPreviewModifier& m_modifier;
    std::shared_ptr<CommonPreviewProcessor> m_common;
    [[maybe_unused]] VisualPresentationModel& m_owner;
    std::shared_ptr<RgbaColorPresentationModel> m_background;
};

} // namespace qmk::view_model
