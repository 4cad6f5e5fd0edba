// One selectable item of the pattern print: its id and display name.
#pragma once

#include "qmk/model/PatternPrintDefinitions.h"
#include "qmk/model/Property.h"

#include <memory>
#include <string>

namespace qmk::model {

// Stores an id and a name as two independent fields, so setting one never adjusts the other. Code
// that changes both through the setForSelf methods has to announce each with its own notify
// method.
class PatternPrintParameterSize : public Observable {
    QMK_MODEL_BASE(PatternPrintParameterSize)

public:
    static std::shared_ptr<PatternPrintParameterSize> create();

    PatternPrintParameterSizeID getId() const { return id_; }
    void setId(PatternPrintParameterSizeID value);
    void setFromObserverId(PatternPrintParameterSizeID value, Observer* originator);
    void setForSelfId(PatternPrintParameterSizeID value) { id_ = value; }
    void notifyIdChanged(Observer* originator);

    std::string getName() const { return name_; }
    void setName(const std::string& value);
    void setFromObserverName(const std::string& value, Observer* originator);
    void setForSelfName(const std::string& value) { name_ = value; }
    void notifyNameChanged(Observer* originator);

private:
    // Value-initialised by the braces, so an item fresh from create can be read before setId
    // without yielding an indeterminate id.
    PatternPrintParameterSizeID id_{};
    std::string name_;
};

} // namespace qmk::model
