// The rubber band over the preview's drawing area: the press starts it, each
// drag step selects the slots it overlaps (selection before deselection), the
// release ends the area selection and brings back the press's selection when
// the band hit nothing.
#pragma once

#include "qmk/presentation/preview/MouseEventHandler.h"

#include <cstddef>
#include <vector>

namespace qmk::model {
class MainMediator;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class PreviewAreaMouseEventHandler : public MouseEventHandler {
public:
    PreviewAreaMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                 std::shared_ptr<AffineTransformPresentationModel> transform,
                                 const model::RectDouble& rect, unsigned long index);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void deSelectAllSlot() override;

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::shared_ptr<AffineTransformPresentationModel> transform_;
    std::vector<size_t> pressSelection_;
    std::vector<size_t> bandSelection_;
    bool pressMultiple_ = false;
};

} // namespace qmk::view_model
