/*
 * Builds a favorite's list entry from model data: the base fields are copied first, and image,
 * print time and comment follow only when the favorite carries detail data.
 */
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"

#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::view_model {

std::shared_ptr<FavoriteInfoPresentationModel> FavoriteInfoPresentationModel::create() {
    return qmk::createInstance<FavoriteInfoPresentationModel, FavoriteInfoPresentationModelBase>();
}

std::shared_ptr<FavoriteInfoPresentationModel>
FavoriteInfoPresentationModel::create(const model::FavoriteInfo& info) {
    auto entry = create();
    entry->setName(info.getName());
    entry->setTypeId(info.getTypeId());
    entry->setFileName(info.getFileName());
    // Inverted on purpose: a printer default favorite yields a disabled entry.
    entry->setIsEnabled(!info.isPrinterDefaultFavorite());
    const auto* data = info.favoriteInfoData();
    // Without detail data the entry is still returned, with its last three properties left as
    // created.
    if (data == nullptr) {
        return entry;
    }
    entry->setImageFileName(data->getImageFileNameForDisplay());
    entry->setPrintTime(
        DateTimePresentationModel::convert(model::DateTime::create(data->printHistory.printTime)));
    entry->setComment(data->printHistory.comment);
    return entry;
}

} // namespace qmk::view_model
