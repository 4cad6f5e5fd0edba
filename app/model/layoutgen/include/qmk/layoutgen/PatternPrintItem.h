// The selectable items of the pattern print (colour balance type, pattern
// size, parameter size): each an id with its display name, announced under
// its own property identifiers.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"
#include "qmk/layoutgen/PatternPrintDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

// Holds one id and one name, and splits each change into a store and a separate notification. The
// plain setters compare first and pass a null originator; the observer variants store and notify
// without comparing and hand the originator on. The property identifiers are template arguments,
// so the same code serves several kinds of item.
template <class ItemID, PropertyId IdProperty, PropertyId NameProperty>
class PatternPrintItem : public Observable {
    QMK_MODEL_BASE(PatternPrintItem)

public:
    static std::shared_ptr<PatternPrintItem> create() {
        return qmk::createInstance<PatternPrintItem>();
    }

    ItemID getId() const { return id_; }
    void setId(ItemID value) {
        // Setting the id already held notifies nobody, so an observer that writes the same value
        // back starts no further round.
        if (id_ != value) {
            setFromObserverId(value, nullptr);
        }
    }
    void setFromObserverId(ItemID value, Observer* originator) {
        // Stored before the notification, so an observer that calls getId in response reads the
        // new id.
        setForSelfId(value);
        notifyIdChanged(originator);
    }
    void setForSelfId(ItemID value) { id_ = value; }
    void notifyIdChanged(Observer* originator) {
        notifyPropertyChanged(IdProperty, this, originator);
    }

    std::string getName() const { return name_; }
    void setName(const std::string& value) {
        if (name_ != value) {
            setFromObserverName(value, nullptr);
        }
    }
    void setFromObserverName(const std::string& value, Observer* originator) {
        setForSelfName(value);
        notifyNameChanged(originator);
    }
    void setForSelfName(const std::string& value) { name_ = value; }
    void notifyNameChanged(Observer* originator) {
        notifyPropertyChanged(NameProperty, this, originator);
    }

private:
    // Starts at 0, which is the small choice for pattern and parameter sizes but matches no colour
    // balance type, as those begin at 1.
    ItemID id_{};
    std::string name_;
};

using PatternPrintColorBalanceType =
    PatternPrintItem<PatternPrintColorBalanceTypeID, pid::PatternPrintColorBalanceType_Id,
                     pid::PatternPrintColorBalanceType_Name>;
using PatternPrintPatternSize =
    PatternPrintItem<PatternPrintPatternSizeID, pid::PatternPrintPatternSize_Id,
                     pid::PatternPrintPatternSize_Name>;
using PatternPrintParameterSize =
    PatternPrintItem<PatternPrintParameterSizeID, pid::PatternPrintParameterSize_Id,
                     pid::PatternPrintParameterSize_Name>;

} // namespace qmk::model
