// The slot's values with the preview unturned: every value as the model keeps it.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaRectInfo.h"

namespace qmk::view_model {

// Identity case of the slot mapping: displayed left, top, width and height stand for the same
// page-coordinate values, so what a getter shows and what a setter takes back share one meaning.
// It holds no state of its own, and each call works from the arguments it is given. By the
// factory's rule a half turn uses this mapping too, so a change here also affects an upside-down
// preview.
class LayoutSettingsAreaRectInfoAngle0 : public LayoutSettingsAreaRectInfo {
public:
    std::shared_ptr<RectPresentationModel> getMinImageRect_100mm(
        const std::shared_ptr<RectPresentationModel>& limitRect,
        const std::shared_ptr<MarginPresentationModel>& limitPositions) const override;
    std::shared_ptr<RectPresentationModel> getMaxImageRect_100mm(
        const std::shared_ptr<RectPresentationModel>& limitRect,
        const std::shared_ptr<MarginPresentationModel>& limitPositions) const override;
    std::shared_ptr<model::Rect>
    getCurrentImageRect_100mm(const std::shared_ptr<model::Rect>& slot,
                              const std::shared_ptr<model::Margin>& margin,
                              const std::shared_ptr<model::Rect>& paper) const override;
    // With no turn to undo, a committed 2540 means a left edge at 25.4 mm in page coordinates.
    void setLeft(const std::shared_ptr<model::MainMediator>& mediator,
                 int32_t value) const override;
    void setTop(const std::shared_ptr<model::MainMediator>& mediator, int32_t value) const override;
    void setWidth(const std::shared_ptr<model::MainMediator>& mediator,
                  int32_t value) const override;
    void setHeight(const std::shared_ptr<model::MainMediator>& mediator,
                   int32_t value) const override;
    // The paper is passed because the interface serves every angle, and a turned view may need the
    // paper's extent to measure from another edge.
    int32_t getLeft(const std::shared_ptr<model::Rect>& slot,
                    const std::shared_ptr<model::Rect>& paper) const override;
    int32_t getTop(const std::shared_ptr<model::Rect>& slot,
                   const std::shared_ptr<model::Rect>& paper) const override;
    int32_t getWidth(const std::shared_ptr<model::Rect>& slot) const override;
    int32_t getHeight(const std::shared_ptr<model::Rect>& slot) const override;
    // Both overloads must agree on which side is which, since one carries the margin and the other
    // its presentation model.
    std::shared_ptr<model::Margin>
    rotatedMargin(const std::shared_ptr<model::Margin>& margin) const override;
    std::shared_ptr<MarginPresentationModel>
    rotatedMargin(const std::shared_ptr<MarginPresentationModel>& margin) const override;
    void setRotatedMarginLeft(const std::shared_ptr<model::MainMediator>& mediator,
                              int32_t value) const override;
    void setRotatedMarginTop(const std::shared_ptr<model::MainMediator>& mediator,
                             int32_t value) const override;
    void setRotatedMarginRight(const std::shared_ptr<model::MainMediator>& mediator,
                               int32_t value) const override;
    void setRotatedMarginBottom(const std::shared_ptr<model::MainMediator>& mediator,
                                int32_t value) const override;
};

} // namespace qmk::view_model
