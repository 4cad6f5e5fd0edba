// Stored properties of the pattern print choices.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/PatternPrintDefinitions.h"
#include "qmk/layoutgen/PatternPrintItem.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

using PatternPrintColorBalanceTypes = std::vector<std::shared_ptr<PatternPrintColorBalanceType>>;
using PatternPrintPatternSizes = std::vector<std::shared_ptr<PatternPrintPatternSize>>;
using PatternPrintParameterSizes = std::vector<std::shared_ptr<PatternPrintParameterSize>>;

// Keeps, for colour balance type, pattern size and parameter size, the list of items to choose
// from beside the item currently chosen. List and choice are separate properties, and nothing here
// checks that the chosen item is in its list; the derived class offers setters that choose by id.
// The correction type is a plain enumeration value and has no such list.
class PatternPrintSettingsBase : public Observable {
    // Only the correction type is given a default here. The current items are shared pointers and
    // can be null, so code must test them before reading an id.
    QMK_MODEL_BASE(PatternPrintSettingsBase)
    QMK_PROPERTY(PatternPrintCorrectionTypeID, CorrectionType, PatternPrintSettings_CorrectionType,
                 PatternPrintCorrectionColorBalance)
    QMK_PROPERTY(PatternPrintColorBalanceTypes, ColorBalanceTypes,
                 PatternPrintSettings_ColorBalanceTypes)
    QMK_PROPERTY(std::shared_ptr<PatternPrintColorBalanceType>, ColorBalanceType,
                 PatternPrintSettings_ColorBalanceType)
    QMK_PROPERTY(PatternPrintPatternSizes, PatternSizes, PatternPrintSettings_PatternSizes)
    QMK_PROPERTY(std::shared_ptr<PatternPrintPatternSize>, PatternSize,
                 PatternPrintSettings_PatternSize)
    QMK_PROPERTY(PatternPrintParameterSizes, ParameterSizes, PatternPrintSettings_ParameterSizes)
    QMK_PROPERTY(std::shared_ptr<PatternPrintParameterSize>, ParameterSize,
                 PatternPrintSettings_ParameterSize)
    // Remembered for the pattern print only; observers are never told.
    QMK_PROPERTY_SILENT(std::string, SavedPaperSizeId)

public:
    ~PatternPrintSettingsBase() override = default;
};

} // namespace qmk::model
