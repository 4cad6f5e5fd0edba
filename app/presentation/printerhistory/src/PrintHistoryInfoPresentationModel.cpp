/*
 * Turns one print history entry into a display row, copying name, result, image file name and
 * converted print time.
 */
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintHistoryInfoPresentationModel> PrintHistoryInfoPresentationModel::create() {
    return qmk::createInstance<PrintHistoryInfoPresentationModel,
                               PrintHistoryInfoPresentationModelBase>();
}

std::shared_ptr<PrintHistoryInfoPresentationModel>
PrintHistoryInfoPresentationModel::create(const model::PrintHistoryInfo& entry) {
    // One snapshot feeds every property, so the data is fetched once and the row's values come
    // from the same state.
    const auto snapshot = entry.printHistoryInfoData();
    auto row = create();
    row->setName(snapshot.name);
    row->setResult(snapshot.printHistory.result);
    row->setImageFileName(snapshot.getImageFileNameForDisplay());
    row->setPrintTime(DateTimePresentationModel::convert(
        model::DateTime::create(snapshot.printHistory.printTime)));
    return row;
}

} // namespace qmk::view_model
