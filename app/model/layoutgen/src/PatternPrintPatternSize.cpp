/*
 * Holds the id and name of one pattern size and reports changes to observers: setId and setName
 * ignore an equal value, and otherwise go through the setFromObserver methods, which store first
 * and notify afterwards.
 */
#include "qmk/model/PatternPrintPatternSize.h"

namespace qmk::model {

std::shared_ptr<PatternPrintPatternSize> PatternPrintPatternSize::create() {
    return qmk::createInstance<PatternPrintPatternSize>();
}

void PatternPrintPatternSize::setId(PatternPrintPatternSizeID value) {
    if (id_ != value) {
        setFromObserverId(value, nullptr);
    }
}

// Unlike setId, this stores and notifies even when the value is unchanged. The originator travels
// with the notification; setId passes null because no observer started the change.
void PatternPrintPatternSize::setFromObserverId(PatternPrintPatternSizeID value,
                                                Observer* originator) {
    setForSelfId(value);
    notifyIdChanged(originator);
}

void PatternPrintPatternSize::notifyIdChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintPatternSize_Id, this, originator);
}

void PatternPrintPatternSize::setName(const std::string& value) {
    if (name_ != value) {
        setFromObserverName(value, nullptr);
    }
}

void PatternPrintPatternSize::setFromObserverName(const std::string& value, Observer* originator) {
    setForSelfName(value);
    notifyNameChanged(originator);
}

void PatternPrintPatternSize::notifyNameChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintPatternSize_Name, this, originator);
}

} // namespace qmk::model
