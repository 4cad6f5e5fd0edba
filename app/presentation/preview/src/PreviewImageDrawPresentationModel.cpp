/*
 * Adapts an image draw for the preview: its destination rectangle goes through a unit transform, a
 * progress flag is derived from the request status, and information lines come from a manager. The
 * three-argument factory stores the transform and the progress choice before it attaches the draw,
 * since the conversions and hooks that follow rely on them.
 */
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/IInformationDisplayManager.h"
#include "qmk/printjob/ImageDraw.h"

#include <utility>

namespace qmk::view_model {

std::shared_ptr<PreviewImageDrawPresentationModel> PreviewImageDrawPresentationModel::create() {
    return qmk::createInstance<PreviewImageDrawPresentationModel,
                               PreviewImageDrawPresentationModelBase>();
}

std::shared_ptr<PreviewImageDrawPresentationModel> PreviewImageDrawPresentationModel::create(
    std::shared_ptr<ImageDrawPresentationModel> draw,
    std::shared_ptr<AffineTransformPresentationModel> unitTransform, bool progress) {
    auto item = create();
    // Must precede setImageDraw, because convertDstRect gives null while the transform is missing
    // and onRequestStatusChanged reads m_progress.
    item->m_unitTransform = std::move(unitTransform);
    item->m_progress = progress;
    if (draw) {
        item->setImageDraw(std::move(draw));
    }
    return item;
}

void PreviewImageDrawPresentationModel::initialize() {
    // Put in directly: the view hears of the lines when it asks for them.
    setForSelfInformationDisplayItems({ItemContentPresentationModel::create("取得情報", "なし")});
}

std::shared_ptr<RectDoublePresentationModel> PreviewImageDrawPresentationModel::convertDstRect(
    const std::shared_ptr<RectPresentationModel>& rect) const {
    if (!rect || !m_unitTransform) {
        return nullptr;
    }
    const model::Rect own(rect->getLeft(), rect->getTop(), rect->getWidth(), rect->getHeight());
    return RectDoublePresentationModel::create(m_unitTransform->convertRect(own));
}

void PreviewImageDrawPresentationModel::onRequestStatusChanged() {
    // Stays false unless the item was created with progress, its draw has a model that needs
    // progress, and the status is Running; any other status switches the flag off again.
    bool progressing = false;
    if (m_progress && m_ImageDraw) {
        const auto draw = m_ImageDraw->getModel();
        progressing = draw && draw->needProgress() &&
                      getRequestStatus() == model::ImageRequestStatus::Running;
    }
    setIsProgressing(progressing);
}

void PreviewImageDrawPresentationModel::onUpdateInformationDisplayItems() {
    if (!m_manager) {
        return;
    }
    // Without a draw or a model the manager is still asked, with a default id and item 0, so lines
    // of an earlier image are replaced.
    model::ImageID id;
    int item = 0;
    if (m_ImageDraw) {
        if (const auto draw = m_ImageDraw->getModel()) {
            if (draw->getImageID()) {
                id = *draw->getImageID();
            }
            item = draw->getImageItemId();
        }
    }
    setInformationDisplayItems(m_manager->createInformationDisplayItems(id, item));
}

} // namespace qmk::view_model
