/*
 * Ends the custom print quality dialog with a result that its opener reads through getIsSuccess:
 * true after OK, false after cancel or closing the window.
 */
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<CustomPrintQualityWindowPresentationModel>
CustomPrintQualityWindowPresentationModel::create(VisualPresentationModel* owner) {
    return qmk::createInstance<CustomPrintQualityWindowPresentationModel,
                               CustomPrintQualityWindowPresentationModelBase>(owner);
}

void CustomPrintQualityWindowPresentationModel::initialize() {
    CustomPrintQualityWindowPresentationModelBase::initialize();
}

bool CustomPrintQualityWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

void CustomPrintQualityWindowPresentationModel::onOK() {
    // The result is stored before close(), so it is in place for whoever handles the closing.
    isSuccess_ = true;
    close();
}

void CustomPrintQualityWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

} // namespace qmk::view_model
