#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternPrintPatternSizePresentationModel)
QMK_PM_DEFINE_MODEL(PatternPrintPatternSizePresentationModel,
                    PatternPrintPatternSizePresentationModel, model::PatternPrintPatternSize)

std::shared_ptr<PatternPrintPatternSizePresentationModel>
PatternPrintPatternSizePresentationModel::create() {
    return qmk::createInstance<PatternPrintPatternSizePresentationModel>();
}

} // namespace qmk::view_model
