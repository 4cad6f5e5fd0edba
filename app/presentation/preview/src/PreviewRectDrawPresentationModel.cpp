/*
 * Adapts a rectangle draw for the preview: the destination rectangle is mapped through a unit
 * transform, and information lines are built for an image id handed in from outside, as no id is
 * read from the draw.
 */
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/IInformationDisplayManager.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PreviewRectDrawPresentationModel> PreviewRectDrawPresentationModel::create() {
    return qmk::createInstance<PreviewRectDrawPresentationModel,
                               PreviewRectDrawPresentationModelBase>();
}

std::shared_ptr<PreviewRectDrawPresentationModel>
PreviewRectDrawPresentationModel::create(std::shared_ptr<RectDrawPresentationModel> draw,
                                         std::shared_ptr<AffineTransformPresentationModel> unit) {
    auto item = create();
    // Set before the draw, whose attachment converts the rectangle immediately and would get null
    // without a transform.
    item->m_unitTransform = std::move(unit);
    if (draw) {
        item->setRectDraw(std::move(draw));
    }
    return item;
}

void PreviewRectDrawPresentationModel::setInformationDisplayManagerAndImageID(
    std::shared_ptr<IInformationDisplayManager> manager, const model::ImageID& id) {
    // Only stores the pair; the lines are rebuilt when onUpdateInformationDisplayItems next runs.
    m_manager = std::move(manager);
    m_imageID = id;
}

std::shared_ptr<RectDoublePresentationModel> PreviewRectDrawPresentationModel::convertDstRect(
    const std::shared_ptr<RectPresentationModel>& rect) const {
    if (!rect || !m_unitTransform) {
        return nullptr;
    }
    const model::Rect own(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
    return RectDoublePresentationModel::create(m_unitTransform->convertRect(own));
}

void PreviewRectDrawPresentationModel::onUpdateInformationDisplayItems() {
    // Without a manager the present lines stay. The item argument is a fixed -1, where the image
    // counterpart passes its draw's item id.
    if (m_manager) {
        setInformationDisplayItems(m_manager->createInformationDisplayItems(m_imageID, -1));
    }
}

} // namespace qmk::view_model
