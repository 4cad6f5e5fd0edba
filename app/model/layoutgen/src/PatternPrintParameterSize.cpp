/*
 * Pairs an ID with a name, both observable. A change runs from the plain setter, which does
 * nothing on an equal value, to the setFromObserver method, which stores it and sends the notice.
 */
#include "qmk/model/PatternPrintParameterSize.h"

namespace qmk::model {

std::shared_ptr<PatternPrintParameterSize> PatternPrintParameterSize::create() {
    return qmk::createInstance<PatternPrintParameterSize>();
}

void PatternPrintParameterSize::setId(PatternPrintParameterSizeID value) {
    // This test keeps a repeated value from causing another notification.
    if (id_ != value) {
        setFromObserverId(value, nullptr);
    }
}

void PatternPrintParameterSize::setFromObserverId(PatternPrintParameterSizeID value,
                                                  Observer* originator) {
    // The value must be in place before the notice goes out, because observers may read it at
    // once.
    setForSelfId(value);
    notifyIdChanged(originator);
}

void PatternPrintParameterSize::notifyIdChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintParameterSize_Id, this, originator);
}

void PatternPrintParameterSize::setName(const std::string& value) {
    if (name_ != value) {
        setFromObserverName(value, nullptr);
    }
}

void PatternPrintParameterSize::setFromObserverName(const std::string& value,
                                                    Observer* originator) {
    setForSelfName(value);
    notifyNameChanged(originator);
}

void PatternPrintParameterSize::notifyNameChanged(Observer* originator) {
    notifyPropertyChanged(PropertyId::PatternPrintParameterSize_Name, this, originator);
}

} // namespace qmk::model
