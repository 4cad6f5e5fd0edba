/*
 * Creates shared instances of the colour balance type row, naming both the class and its base
 * class to the common instance helper.
 */
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>
PatternPrintColorBalanceTypePresentationModel::create() {
    return qmk::createInstance<PatternPrintColorBalanceTypePresentationModel,
                               PatternPrintColorBalanceTypePresentationModelBase>();
}

} // namespace qmk::view_model
