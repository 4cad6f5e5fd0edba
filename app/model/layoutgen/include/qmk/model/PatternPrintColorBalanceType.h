// One selectable item of the pattern print: its id and display name.
#pragma once

#include "qmk/model/PatternPrintDefinitions.h"
#include "qmk/model/Property.h"

#include <memory>
#include <string>

namespace qmk::model {

// Pairs an id with a display name and offers several ways to write each, which differ in whether
// observers get involved. The setForSelf methods assign the field and do nothing more, while the
// notify methods take only an originator.
class PatternPrintColorBalanceType : public Observable {
    QMK_MODEL_BASE(PatternPrintColorBalanceType)

public:
    static std::shared_ptr<PatternPrintColorBalanceType> create();

    PatternPrintColorBalanceTypeID getId() const { return id_; }
    void setId(PatternPrintColorBalanceTypeID value);
    void setFromObserverId(PatternPrintColorBalanceTypeID value, Observer* originator);
    // Observers hear nothing of this write; call notifyIdChanged afterwards if they need to know.
    void setForSelfId(PatternPrintColorBalanceTypeID value) { id_ = value; }
    void notifyIdChanged(Observer* originator);

    std::string getName() const { return name_; }
    void setName(const std::string& value);
    void setFromObserverName(const std::string& value, Observer* originator);
    void setForSelfName(const std::string& value) { name_ = value; }
    void notifyNameChanged(Observer* originator);

private:
    PatternPrintColorBalanceTypeID id_{};
    std::string name_;
};

} // namespace qmk::model
