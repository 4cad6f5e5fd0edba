/*
 * Creates the print history manager model through the shared instance helper, passing no parent
 * and setting no properties here.
 */
#include "qmk/presentation/printerhistory/PrintHistoryInfoManagerPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintHistoryInfoManagerPresentationModel>
PrintHistoryInfoManagerPresentationModel::create() {
    return qmk::createInstance<PrintHistoryInfoManagerPresentationModel,
                               PrintHistoryInfoManagerPresentationModelBase>();
}

} // namespace qmk::view_model
