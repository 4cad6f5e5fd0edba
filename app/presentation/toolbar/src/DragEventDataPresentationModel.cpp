/*
 * Turns the data of a drag into the model's own types: dragged files become import data and
 * dragged thumbnails the data for one image, both carrying the drop point.
 */
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/image/ImportFileData.h"

namespace qmk::view_model {

std::shared_ptr<DragEventDataPresentationModel> DragEventDataPresentationModel::create() {
    return qmk::createInstance<DragEventDataPresentationModel,
                               DragEventDataPresentationModelBase>();
}

// A drag without a position gives null, not a point at 0,0, and both converters pass that null on.
std::shared_ptr<model::PointDouble> DragEventDataPresentationModel::dropPoint() const {
    const auto position = getPosition();
    return position ? model::PointDouble::create(position->getX(), position->getY()) : nullptr;
}

std::shared_ptr<model::ImportFileData> DragEventDataPresentationModel::toImportFileData() const {
    return std::make_shared<model::ImportFileData>(getFiles(), dropPoint());
}

std::shared_ptr<model::ThumbnailDataDouble>
DragEventDataPresentationModel::toThumbnailDataDouble() const {
    const auto ids = getItemImageIds();
    if (ids.empty()) {
        return nullptr;
    }
    const auto point = dropPoint();
    // Only the first dragged image is used: numbers 7 and 9 give image 7.
    const auto id = model::ImageID::clone(ids.front());
    if (!id) {
        return nullptr;
    }
    return model::ThumbnailDataDouble::create(*id, point);
}

} // namespace qmk::view_model
