/*
 * Pairs a drawable image with the unit transform that its target rectangle needs. The transform is
 * stored when the item is created, and convertDstRect() uses it later to turn a whole-number
 * rectangle into a double one.
 */
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"

#include "qmk/common/IAffineTransform.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PatternImageDrawPresentationModel> PatternImageDrawPresentationModel::create() {
    return qmk::createInstance<PatternImageDrawPresentationModel,
                               PatternImageDrawPresentationModelBase>();
}

std::shared_ptr<PatternImageDrawPresentationModel>
PatternImageDrawPresentationModel::create(std::shared_ptr<ImageDrawPresentationModel> draw,
                                          std::shared_ptr<common::IAffineTransform> unit) {
    auto item = create();
    item->convertUnitTransform = std::move(unit);
    // Without a draw the item is still returned, with its image values untouched.
    if (draw) {
        item->setImageDraw(std::move(draw));
    }
    return item;
}

std::shared_ptr<RectDoublePresentationModel> PatternImageDrawPresentationModel::convertDstRect(
    const std::shared_ptr<RectPresentationModel>& rect) const {
    // A missing rectangle or transform gives null, so callers have to test the result. An item
    // from the create() without arguments has not been given a transform.
    if (!rect || !convertUnitTransform) {
        return nullptr;
    }
    const model::Rect own(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
    return RectDoublePresentationModel::create(convertUnitTransform->convertRect(own));
}

} // namespace qmk::view_model
