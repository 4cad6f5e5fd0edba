// Records the property announcements of the objects it observes, in order.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/common/PropertyId.h"

#include <algorithm>
#include <vector>

namespace qmk::model {

struct PropertyRecorder : Observer {
    std::vector<PropertyId> ids;

    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    int count(PropertyId id) const {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    bool heard(PropertyId id) const { return count(id) > 0; }
};

} // namespace qmk::model
