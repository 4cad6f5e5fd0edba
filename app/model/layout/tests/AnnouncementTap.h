// Records every property announcement made while it lives, whether or not
// anybody observes the announcing object: the test program is linked with
// Observable::notifyPropertyChanged wrapped (see the layout's CMakeLists.txt).
#pragma once

#include "qmk/common/PropertyId.h"

#include <vector>

namespace qmk::model {

class AnnouncementTap {
public:
    AnnouncementTap();
    ~AnnouncementTap();
    AnnouncementTap(const AnnouncementTap&) = delete;
    AnnouncementTap& operator=(const AnnouncementTap&) = delete;

    const std::vector<PropertyId>& ids() const { return ids_; }

    // Called by the wrapper for each announcement.
    static void record(PropertyId id);

private:
    std::vector<PropertyId> ids_;
};

} // namespace qmk::model
