/*
 * Builds the overlay rectangles of the gallery wrap edit: the outline of the whole frame set, one
 * rectangle for each frame, and the resize knobs placed around the outline. Everything is
 * converted to view points first and then numbered with a z index in that same order.
 */
#include "qmk/presentation/imageedit/GWImageEditAuxiliaryDrawFactory.h"

#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include <utility>

namespace qmk::view_model {

std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>
GWImageEditAuxiliaryDrawFactory::createAuxiliaryDraws(
    const AffineTransformPresentationModel& frameSetTransform,
    const AffineTransformPresentationModel& pixelToView, const model::RectDouble& frameSet,
    const std::vector<model::RectDouble>& frames) {
    // The frame set's own transform has to run first, since pixelToView expects its result;
    // swapping the two would misplace the overlay whenever they do not commute.
    const auto toView = [&](const model::RectDouble& rect) {
        return pixelToView.convertRect(frameSetTransform.convertRect(rect));
    };
    const auto white = [] { return RgbaColorPresentationModel::create(255, 255, 255, 255); };
    const auto clear = [] { return RgbaColorPresentationModel::create(0, 255, 255, 255); };

    std::vector<std::shared_ptr<RectDrawDoublePresentationModel>> draws;
    const model::RectDouble outline = toView(frameSet);
    auto set = CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(outline, white(), clear());
    set->setZIndex(1);
    draws.push_back(std::move(set));
    int32_t z = 2;
    for (const model::RectDouble& frame : frames) {
        auto item =
            CommonAuxiliaryDrawCreator::createAuxiliaryRectDraw(toView(frame), white(), clear());
        item->setZIndex(z++);
        draws.push_back(std::move(item));
    }
    // Knob numbers restart at a fixed 12 whatever the frame count. Three frames take 2 to 4, and
    // ten would take 2 to 11, just below the first knob.
    z = 12;
    for (auto& knob : CommonAuxiliaryDrawCreator::createResizeKnob(
             outline, RgbaColorPresentationModel::create(255, 0, 0, 0), white(), 0)) {
        knob->setZIndex(z++);
        draws.push_back(std::move(knob));
    }
    return draws;
}

} // namespace qmk::view_model
