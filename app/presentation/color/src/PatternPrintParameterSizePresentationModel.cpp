#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternPrintParameterSizePresentationModel)
QMK_PM_DEFINE_MODEL(PatternPrintParameterSizePresentationModel,
                    PatternPrintParameterSizePresentationModel, model::PatternPrintParameterSize)

std::shared_ptr<PatternPrintParameterSizePresentationModel>
PatternPrintParameterSizePresentationModel::create() {
    return qmk::createInstance<PatternPrintParameterSizePresentationModel>();
}

} // namespace qmk::view_model
