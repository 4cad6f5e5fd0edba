/*
 * Keeps a length in hundredths of a millimetre together with its display text in the environment's
 * unit. A changed value passes through setFromObserverValue, which stores value and text through
 * setForSelfValue and then notifies; the text is therefore rewritten only when the value changes.
 */
#include "qmk/printjob/RegistrationMarksLength100mm.h"

#include "qmk/common/Environment.h"
#include "qmk/common/StringUtil.h"

#include <climits>
#include <cmath>

namespace qmk::model {

namespace {
constexpr int32_t kPlaceholder = -99;
} // namespace

std::shared_ptr<RegistrationMarksLength100mm> RegistrationMarksLength100mm::create(int32_t value,
                                                                                   bool allowSign) {
    auto length = std::make_shared<RegistrationMarksLength100mm>();
    // Storing the placeholder first makes a later value count as a change, so even 0 gets its text
    // formatted. A requested -99 already has its text after this step and skips the second store.
    length->setForSelfValue(kPlaceholder);
    length->setAllowSign(allowSign);
    if (length->getValue() != value) {
        length->setFromObserverValue(value, nullptr);
    }
    return length;
}

std::shared_ptr<RegistrationMarksLength100mm>
RegistrationMarksLength100mm::createForMax(int32_t value, bool allowSign) {
    return create(findMinMaxValue(value, true, allowSign), allowSign);
}

std::shared_ptr<RegistrationMarksLength100mm>
RegistrationMarksLength100mm::createForMin(int32_t value, bool allowSign) {
    return create(findMinMaxValue(value, false, allowSign), allowSign);
}

void RegistrationMarksLength100mm::setValue(int32_t value) {
    if (value != getValue()) {
        setFromObserverValue(value, nullptr);
    }
}

void RegistrationMarksLength100mm::setFromObserverValue(int32_t value, Observer* originator) {
    // The store ignores an equal value, but the notification below is sent either way.
    setForSelfValue(value);
    notifyValueChanged(originator);
}

void RegistrationMarksLength100mm::setForSelfValue(int32_t value) {
    if (value == getValue()) {
        return;
    }
    Length100mmBase::setForSelfValue(value);
    std::string text;
    if (Environment::isMetric()) {
        Length100mmBase::setForSelfText(toString_mm(value));
    } else if (toString_inch(value, text)) {
        Length100mmBase::setForSelfText(text);
    }
}

std::string RegistrationMarksLength100mm::toString_mm(int32_t value) {
    std::string text;
    if (!StringUtil::doubleToString(value / 100.0, true, Environment::getNumberOfDecimals(),
                                    Environment::getFloatingPointType(), text)) {
        return "0.00";
    }
    return text;
}

bool RegistrationMarksLength100mm::toString_inch(int32_t value, std::string& out) {
    if (!Length100mm::isValid(value, true)) {
        return false;
    }
    // One inch is 2540 hundredths of a millimetre, so 2540 gives 1.0; the double argument selects
    // the other overload.
    return toString_inch(value / 2540.0, out);
}

bool RegistrationMarksLength100mm::toString_inch(double inches, std::string& out) {
    // Beyond this bound the length in hundredths of a millimetre would no longer fit an int; out
    // is left untouched.
    if (!std::isfinite(inches) || std::fabs(inches) > static_cast<double>(INT_MAX) / 2540.0) {
        return false;
    }
    return StringUtil::doubleToString(inches, true, Environment::getNumberOfDecimals(),
                                      Environment::getFloatingPointType(), out);
}

} // namespace qmk::model
