#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternPrintColorBalanceTypePresentationModel)
QMK_PM_DEFINE_MODEL(PatternPrintColorBalanceTypePresentationModel,
                    PatternPrintColorBalanceTypePresentationModel,
                    model::PatternPrintColorBalanceType)

std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>
PatternPrintColorBalanceTypePresentationModel::create() {
    return qmk::createInstance<PatternPrintColorBalanceTypePresentationModel>();
}

} // namespace qmk::view_model
