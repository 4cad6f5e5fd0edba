#include "qmk/presentation/printerhistory/PrintHistoryInfoManagerPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_MODEL(PrintHistoryInfoManagerPresentationModel,
                    PrintHistoryInfoManagerPresentationModel, model::PrintHistoryInfoManager)

std::shared_ptr<PrintHistoryInfoManagerPresentationModel>
PrintHistoryInfoManagerPresentationModel::create() {
    return qmk::createInstance<PrintHistoryInfoManagerPresentationModel>();
}

} // namespace qmk::view_model
