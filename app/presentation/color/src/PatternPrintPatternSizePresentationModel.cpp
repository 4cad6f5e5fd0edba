/*
 * Creates shared instances of the pattern size row, naming both the class and its base to the
 * common helper.
 */
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PatternPrintPatternSizePresentationModel>
PatternPrintPatternSizePresentationModel::create() {
    return qmk::createInstance<PatternPrintPatternSizePresentationModel,
                               PatternPrintPatternSizePresentationModelBase>();
}

} // namespace qmk::view_model
