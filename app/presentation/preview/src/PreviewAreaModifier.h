// What the preview processors write into the preview area: the area's own
// properties, the information strip's texts and items and the floating
// menu's processor, handed on; and the pointer state the area keeps for its
// processor (the handler a drag goes to, the handlers that set the cursor,
// whether an auxiliary drawing runs), which the accessor reads back.
#pragma once

#include "qmk/presentation/preview/IPreviewModifier.h"

namespace qmk::view_model {

class PreviewAreaPresentationModel;

class PreviewAreaModifier final : public IPreviewModifier {
public:
    explicit PreviewAreaModifier(PreviewAreaPresentationModel& area)
        : m_area(area) {}

    const std::shared_ptr<MouseEventHandler>& dragTarget() const { return m_dragTarget; }
    const List<MouseEventHandler>& cursorHandlers() const { return m_cursorHandlers; }
    bool isAuxiliaryDrawing() const { return m_isAuxiliaryDrawing; }

    void setIsSuspendCreateImage(bool suspend) override;
    void setDragTargetMouseEventHandler(std::shared_ptr<MouseEventHandler> handler) override {
        m_dragTarget = std::move(handler);
    }
    void setIsAuxiliaryDrawing(bool drawing) override { m_isAuxiliaryDrawing = drawing; }
    void setPreviewImageDraws_mm(List<PreviewImageDrawPresentationModel> draws) override;
    void setPreviewRectDraws_mm(List<PreviewRectDrawPresentationModel> draws) override;
    void setPreviewTextDraws_mm(List<PreviewTextDrawPresentationModel> draws) override;
    void setPreviewLineDraws_mm(List<PreviewLineDrawPresentationModel> draws) override;
    void setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> t) override;
    void setAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) override;
    void setAuxiliaryDraws_gunit(List<RectDrawDoublePresentationModel> draws) override;
    void setIconDraws_gunit(List<IconDrawPresentationModel> draws) override;
    void setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> area) override;
    void setPreviewUpsideAngle(Rotate angle) override;
    void setMouseCursorEventHandlers(List<MouseEventHandler> handlers) override {
        m_cursorHandlers = std::move(handlers);
    }
    void setCurrentPreviewType(PreviewTypeID type) override;
    void setAuxiliaryLineDraws_gunit(List<LineDrawDoublePresentationModel> draws) override;
    void setIsGWPreviewTypeSwitchVisibility(bool visible) override;
    void setLeftContent(const std::string& content) override;
    void setRightContent(const std::string& content) override;
    void setLeftContentVisibility(bool visible) override;
    void setRightContentVisibility(bool visible) override;
    void setLeftContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override;
    void
    setRightContentItem(std::shared_ptr<PreviewInformationItemPresentationModel> item) override;
    void setBackgroundColor(std::shared_ptr<RgbaColorPresentationModel> color) override;
    void setLeftMenuProcessor(std::shared_ptr<IPreviewFloatingMenuProcessor> processor) override;
    void setProgressDraws_gunit(List<ProgressImageDrawPresentationModel> draws) override;

private:
    PreviewAreaPresentationModel& m_area;
    std::shared_ptr<MouseEventHandler> m_dragTarget;
    List<MouseEventHandler> m_cursorHandlers;
    bool m_isAuxiliaryDrawing = false;
};

} // namespace qmk::view_model
