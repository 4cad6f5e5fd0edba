// The length that shows the registration marks' offset, its minimum and its
// maximum as text: in millimetres or inches as the environment says, both
// with the environment's number of decimals and decimal separator.
#pragma once

#include "qmk/common/Length100mm.h"

#include <memory>
#include <string>

namespace qmk::model {

class RegistrationMarksLength100mm : public Length100mm {
public:
    // The value with its text made by this class's rules (also for 0).
    static std::shared_ptr<RegistrationMarksLength100mm> create(int32_t value, bool allowSign);
    // A limit whose inch text reads back to itself.
    static std::shared_ptr<RegistrationMarksLength100mm> createForMax(int32_t value,
                                                                      bool allowSign);
    static std::shared_ptr<RegistrationMarksLength100mm> createForMin(int32_t value,
                                                                      bool allowSign);

    void setValue(int32_t value);
    void setFromObserverValue(int32_t value, Observer* originator) override;
    void setForSelfValue(int32_t value) override;

    // The millimetre text; "0.00" when it cannot be made.
    static std::string toString_mm(int32_t value);
    // False for the invalid-value markers.
    static bool toString_inch(int32_t value, std::string& out);
    // False for a value that is no finite length within range.
    static bool toString_inch(double inches, std::string& out);
};

} // namespace qmk::model
