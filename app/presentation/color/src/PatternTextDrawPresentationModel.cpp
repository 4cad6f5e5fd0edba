/*
 * Pairs a text draw with a unit transform, so that the draw's integer rectangles can be turned
 * into double rectangles in the transform's target units. The base class holds the draw; this
 * class adds the transform.
 */
#include "qmk/presentation/color/PatternTextDrawPresentationModel.h"

#include "qmk/common/IAffineTransform.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PatternTextDrawPresentationModel> PatternTextDrawPresentationModel::create() {
    return qmk::createInstance<PatternTextDrawPresentationModel,
                               PatternTextDrawPresentationModelBase>();
}

std::shared_ptr<PatternTextDrawPresentationModel>
PatternTextDrawPresentationModel::create(std::shared_ptr<TextDrawPresentationModel> draw,
                                         std::shared_ptr<common::IAffineTransform> unit) {
    auto item = create();
    // The transform goes in before the draw, because setTextDraw runs change callbacks at once and
    // convertDstRect gives null while there is no transform.
    item->convertUnitTransform = std::move(unit);
    if (draw) {
        item->setTextDraw(std::move(draw));
    }
    return item;
}

std::shared_ptr<RectDoublePresentationModel> PatternTextDrawPresentationModel::convertDstRect(
    const std::shared_ptr<RectPresentationModel>& rect) const {
    // A null result means that there is nothing to convert or nothing to convert with.
    if (!rect || !convertUnitTransform) {
        return nullptr;
    }
    const model::Rect own(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
    return RectDoublePresentationModel::create(convertUnitTransform->convertRect(own));
}

} // namespace qmk::view_model
