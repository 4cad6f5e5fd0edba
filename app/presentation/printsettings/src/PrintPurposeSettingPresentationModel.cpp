#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrintPurposeSettingPresentationModel)
QMK_PM_DEFINE_MODEL(PrintPurposeSettingPresentationModel, PrintPurposeSettingPresentationModel,
                    model::PrintPurposeSetting)

std::shared_ptr<PrintPurposeSettingPresentationModel>
PrintPurposeSettingPresentationModel::create() {
    return qmk::createInstance<PrintPurposeSettingPresentationModel>();
}

} // namespace qmk::view_model
