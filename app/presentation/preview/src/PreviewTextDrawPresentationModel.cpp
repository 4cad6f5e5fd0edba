/*
 * Pairs a text draw with the transform that converts its page rectangles into preview rectangles.
 * The base class holds the text draw and mirrors its values; this class adds the transform and the
 * conversion.
 */
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PreviewTextDrawPresentationModel> PreviewTextDrawPresentationModel::create() {
    return qmk::createInstance<PreviewTextDrawPresentationModel,
                               PreviewTextDrawPresentationModelBase>();
}

std::shared_ptr<PreviewTextDrawPresentationModel>
PreviewTextDrawPresentationModel::create(std::shared_ptr<TextDrawPresentationModel> draw,
                                         std::shared_ptr<AffineTransformPresentationModel> unit) {
    // Starts from an item without text draw or transform.
    auto item = create();
    // The transform is stored first because setTextDraw ends in onTextDrawChanged, and whatever
    // reacts there can already call convertDstRect.
    item->m_unitTransform = std::move(unit);
    if (draw) {
        item->setTextDraw(std::move(draw));
    }
    return item;
}

std::shared_ptr<RectDoublePresentationModel> PreviewTextDrawPresentationModel::convertDstRect(
    const std::shared_ptr<RectPresentationModel>& rect) const {
    // Without a rectangle or a transform there is nothing to convert, so callers must expect null.
    if (!rect || !m_unitTransform) {
        return nullptr;
    }
    const model::Rect own(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
    return RectDoublePresentationModel::create(m_unitTransform->convertRect(own));
}

} // namespace qmk::view_model
