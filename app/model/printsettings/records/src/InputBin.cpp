/*
 * Compares input bins by value and derives the roll paper flag from the bin type.
 */
#include "qmk/printsettings/InputBin.h"

namespace qmk::model {

namespace {

// Two missing records are equal, and a missing one never equals a present one; otherwise the
// values decide, so distinct objects can match.
template <class R> bool sameRecord(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}

} // namespace

std::shared_ptr<InputBin> InputBin::create() {
    return createInstance<InputBin, InputBinBase>();
}

bool InputBin::operator==(const InputBin& other) const {
    if (this == &other) {
        return true;
    }
    return getId() == other.getId() && getName() == other.getName() &&
           getIsRollPaper() == other.getIsRollPaper() &&
           getInputBinType() == other.getInputBinType() &&
           sameRecord(getInstalledMediaType(), other.getInstalledMediaType()) &&
           sameRecord(getInstalledRollPaperInfo(), other.getInstalledRollPaperInfo());
}

void InputBin::onInputBinTypeChanged() {
    // Recomputed from the type, overwriting a flag that was set separately.
    setIsRollPaper(getInputBinType() == dp::InputBinType::Roll);
}

} // namespace qmk::model
