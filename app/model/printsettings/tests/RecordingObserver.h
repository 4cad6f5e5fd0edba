// An observer that records each announcement it hears, in order.
#pragma once

#include "qmk/common/Observable.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qmk::model::testing {

struct RecordingObserver : Observer {
    std::vector<PropertyId> ids;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    size_t count(PropertyId id) const {
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
};

} // namespace qmk::model::testing
