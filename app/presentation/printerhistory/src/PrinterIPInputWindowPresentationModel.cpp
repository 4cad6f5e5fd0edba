#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrinterIPInputWindowPresentationModel>
PrinterIPInputWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrinterIPInputWindowPresentationModel,
                               PrinterIPInputWindowPresentationModelBase>(parent);
}

void PrinterIPInputWindowPresentationModel::initialize() {
    PrinterIPInputWindowPresentationModelBase::initialize();
    ownSetting_ = model::SearchSetting::create();
    setSearchSetting(ownSetting_);
}

bool PrinterIPInputWindowPresentationModel::onWindowClose() {
    isSettingCancel_ = true;
    return false;
}

void PrinterIPInputWindowPresentationModel::onCancelIP() {
    isSettingCancel_ = true;
    close();
}

void PrinterIPInputWindowPresentationModel::onRegisterIP() {
    close();
}

} // namespace qmk::view_model
