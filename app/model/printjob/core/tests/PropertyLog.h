// Records the property announcements of the objects it watches.
#pragma once

#include "qmk/common/Observable.h"

#include <algorithm>
#include <vector>

namespace qmk::model::testing {

class PropertyLog : public Observer {
public:
    std::vector<PropertyId> ids;

    void watch(Observable& source) { source.addObserver(this); }
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    long count(PropertyId id) const { return std::count(ids.begin(), ids.end(), id); }
};

} // namespace qmk::model::testing
