/*
 * Holds an ID and a name and tells observers when they change. The plain setters skip equal values
 * and otherwise go through the setFromObserver methods, which do the storing and notifying.
 */
#include "qmk/model/PatternPrintColorBalanceType.h"

namespace qmk::model {

std::shared_ptr<PatternPrintColorBalanceType> PatternPrintColorBalanceType::create() {
    return qmk::createInstance<PatternPrintColorBalanceType>();
}

void PatternPrintColorBalanceType::setId(PatternPrintColorBalanceTypeID value) {
    if (id_ != value) {
        setFromObserverId(value, nullptr);
    }
}

// Does not compare with the old value, so a direct call notifies even when nothing changed.
// originator is passed on with the notice; setId passes null.
void PatternPrintColorBalanceType::setFromObserverId(PatternPrintColorBalanceTypeID value,
                                                     Observer* originator) {
    setForSelfId(value);
    notifyIdChanged(originator);
}

void PatternPrintColorBalanceType::notifyIdChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintColorBalanceType_Id, this, originator);
}

void PatternPrintColorBalanceType::setName(const std::string& value) {
    if (name_ != value) {
        setFromObserverName(value, nullptr);
    }
}

void PatternPrintColorBalanceType::setFromObserverName(const std::string& value,
                                                       Observer* originator) {
    // Stored before the notice, so that an observer reading the name back gets the new one.
    setForSelfName(value);
    notifyNameChanged(originator);
}

void PatternPrintColorBalanceType::notifyNameChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintColorBalanceType_Name, this, originator);
}

} // namespace qmk::model
