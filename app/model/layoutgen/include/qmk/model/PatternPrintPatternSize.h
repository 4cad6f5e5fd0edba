// One selectable item of the pattern print: its id and display name.
#pragma once

#include "qmk/model/PatternPrintDefinitions.h"
#include "qmk/model/Property.h"

#include <memory>
#include <string>

namespace qmk::model {

// Stores an id with its display name, both readable at once after creation. The inline setForSelf
// methods bypass notification; the other setters are defined out of line.
class PatternPrintPatternSize : public Observable {
    QMK_MODEL_BASE(PatternPrintPatternSize)

public:
    static std::shared_ptr<PatternPrintPatternSize> create();

    PatternPrintPatternSizeID getId() const { return id_; }
    void setId(PatternPrintPatternSizeID value);
    void setFromObserverId(PatternPrintPatternSizeID value, Observer* originator);
    void setForSelfId(PatternPrintPatternSizeID value) { id_ = value; }
    void notifyIdChanged(Observer* originator);

    // Returns a copy, so a name fetched earlier keeps its old text after setName.
    std::string getName() const { return name_; }
    void setName(const std::string& value);
    void setFromObserverName(const std::string& value, Observer* originator);
    void setForSelfName(const std::string& value) { name_ = value; }
    void notifyNameChanged(Observer* originator);

private:
    // The braces matter if this is an enum or integer type: without them a new item's id would be
    // indeterminate.
    PatternPrintPatternSizeID id_{};
    std::string name_;
};

} // namespace qmk::model
