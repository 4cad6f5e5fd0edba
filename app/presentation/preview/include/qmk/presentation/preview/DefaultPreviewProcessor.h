// The preview processor of every page that is not a gallery wrap (the
// standard, arrange and nesting categories): the page's drawing items and
// transforms, the hover handlers, the auxiliary draws, the information
// strip and the image information, and the mouse: a single press that finds
// a handler suspends the preview images until the release, a drag step
// renews only the auxiliary draws and the release runs the whole recompute
// once. Drags of files and thumbnails go to the preview's owner.
#pragma once

#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/IPreviewProcessor.h"

#include <memory>
#include <string>

namespace qmk::model {
class PointDouble;
}

namespace qmk::view_model {

class IPreviewAccessor;
class IPreviewModifier;
class MouseEventHandler;
class VisualPresentationModel;

class DefaultPreviewProcessor : public IPreviewProcessor {
public:
    // The press counts as made with the selection key (Shift or Command).
    static constexpr uint32_t kSelectionKeyMask = 0x120000;

    // The accessor, modifier and owner are the preview area, which outlives
    // the processor.
    DefaultPreviewProcessor(const IPreviewAccessor& accessor, IPreviewModifier& modifier,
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
    void updatePreviewType() override;

    void onMouseClick(const MouseEvent& event) override;
    void onMouseDrag(const MouseEvent& event) override;
    void onMouseDragEnd(const MouseEvent& event) override;
    void onMouseUp(const MouseEvent& event) override;
    void onMouseLeave(const MouseEvent& event) override;
    void onMouseEnter(const MouseEvent& event) override;
    void onDraggingOver(const DragEvent& event) override;
    void onAcceptDrop(const DragEvent& event) override;

    void onImageDraws_100mmChanged() override;
    void onRectDraws_100mmChanged() override;
    void onDisplayArea_gunitChanged() override { updateImageAndDrawInfo(); }
    void onCurrentZoomPresetChanged() override;
    void onCurrentPageDirectionChanged() override { updateImageAndDrawInfo(); }
    void onCurrentPreviewTypeChanged() override;
    void onAffineTransformChanged() override;
    void onPaperOrientChanged() override { updatePreviewUpsideAngle(); }
    void onCanRollPaperPreviewChanged() override;
    void onTextDraws_100mmChanged() override;
    void onLineDraws_100mmChanged() override;
    void onLayoutCategoryChanged() override;
    void onRollPaperInfoItemsChanged() override { updateLeftContent(); }
    void onCurrentRollPaperIndexChanged() override { updateLeftContent(); }
    void onCurrentPaperSizeChanged() override { updateRightContent(); }
    void onCurrentFrameSize_100mmChanged() override {}
    void onCurrentFrameThickness_100mmChanged() override {}
    void onCurrentGWImageChanged() override {}
    void onCurrentGWFrameChanged() override {}
    void onCurrentImageSlotChanged() override { closeLeftClickMenu(); }
    void onIsBorderlessLayoutChanged() override;
    void onCurrentImageSlotIsInscribedChanged() override;
    void onCurrentImageSplitChanged() override {}
    void onIsCurrentRotate90AngleChanged() override { updatePreviewUpsideAngle(); }

    // The six steps run after every change of the page or the view: the
    // transforms, the draw area, the hover handlers, the image requests, the
    // auxiliary draws and the image information.
    void updateImageAndDrawInfo();
    void createAuxiliaryDraws();

private:
    common::RectValue<int32_t> paperRect() const;
    common::RectValue<int32_t> printableRect() const;
    model::Rect pageRect() const;

    void updateAffineTransform();
    void updateDrawAreaSize();
    void updateMouseCursorEventHandler();
    void updateImageDatas();
    void updateAuxiliaryDraws();
    bool canCreateAuxiliaryDraws() const;
    void updateInformationDisplayManager();
    void updateLeftContentItem();
    void updateRightContentItem();
    void initPreview();
    void updateLeftContent();
    void updateRightContent();
    std::string createLeftContent() const;
    std::string createRightContent() const;
    void updateLeftContentVisibility();
    void updateRightContentVisibility();
    void updatePreviewUpsideAngle();
    void onMouseDoubleClick(const std::shared_ptr<MouseEventHandler>& handler,
                            const model::PointDouble& point);
    void mouseDragAfterProcess();

    const IPreviewAccessor& m_accessor;
    IPreviewModifier& m_modifier;
    std::shared_ptr<CommonPreviewProcessor> m_common;
    [[maybe_unused]] VisualPresentationModel& m_owner;
    std::shared_ptr<RgbaColorPresentationModel> m_background;
    bool m_isMovedAfterMouseDown = false;
    bool m_isDeselectAtMouseUp = false;
    bool m_isCreatingAuxiliaryDraws = false;
    double m_mouseDownPositionX = 0;
    double m_mouseDownPositionY = 0;
};

} // namespace qmk::view_model
