// The user's choices for the pattern (test) print: what it varies, the colour
// direction, how many cells, how far apart their corrections are, and the
// paper last used. Loaded from and saved to the standard preferences.
#pragma once

#include "qmk/common/Preferences.h"
#include "qmk/layoutgen/PatternPrintSettingsBase.h"

#include <memory>

namespace qmk::model {

class PatternPrintSettings : public PatternPrintSettingsBase {
public:
    static std::shared_ptr<PatternPrintSettings> create();
    void initialize() override;

    // The preference keys with their registered defaults, for the main
    // model's preference set-up.
    static common::Preferences::KeyValues preferenceDefaults();

    void loadFromPreferences();
    void loadFromPreferences(bool fromDefaults, bool withCorrectionType);
    void reset(bool withCorrectionType);
    void saveToPreferences() const;

    std::shared_ptr<PatternPrintSettings> clone() const;
    void copyFrom(const PatternPrintSettings* source);
    void apply(const std::shared_ptr<PatternPrintSettings>& source);

    bool isContrast() const;
    // An id that no item has clears the current item.
    void setColorBalanceTypeID(PatternPrintColorBalanceTypeID id);
    void setPatternSizeID(PatternPrintPatternSizeID id);
    void setParameterSizeID(PatternPrintParameterSizeID id);
};

} // namespace qmk::model
