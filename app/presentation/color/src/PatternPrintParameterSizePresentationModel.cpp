/*
 * Creates shared instances of the parameter size row, naming both the class and its base class to
 * the common instance helper.
 */
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PatternPrintParameterSizePresentationModel>
PatternPrintParameterSizePresentationModel::create() {
    return qmk::createInstance<PatternPrintParameterSizePresentationModel,
                               PatternPrintParameterSizePresentationModelBase>();
}

} // namespace qmk::view_model
