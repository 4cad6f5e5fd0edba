// Records the property announcements of the models it watches, in order.
#pragma once

#include "qmk/common/Observable.h"

#include <vector>

namespace qmk::testing {

class AnnouncementLog : public model::Observer {
public:
    void watch(model::Observable& model) { model.addObserver(this); }
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(id);
    }
    size_t count(model::PropertyId id) const {
        size_t n = 0;
        for (const auto seen : ids) {
            n += seen == id ? 1 : 0;
        }
        return n;
    }

    std::vector<model::PropertyId> ids;
};

} // namespace qmk::testing
