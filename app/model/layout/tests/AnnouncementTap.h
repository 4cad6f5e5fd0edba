// Records every property announcement made while it lives, whether or not
// anybody observes the announcing object: the test program is linked with
// Observable::notifyPropertyChanged wrapped (see the layout's CMakeLists.txt).
#pragma once

#include "qmk/common/PropertyId.h"

#include <functional>
#include <utility>
#include <vector>

namespace qmk::model {

class AnnouncementTap {
public:
    AnnouncementTap();
    ~AnnouncementTap();
    AnnouncementTap(const AnnouncementTap&) = delete;
    AnnouncementTap& operator=(const AnnouncementTap&) = delete;

    const std::vector<PropertyId>& ids() const { return ids_; }
    // How deep inside other announcements each one was made: 0 for one the
    // edit made itself, 1 for one made while an observer heard another.
    const std::vector<int>& depths() const { return depths_; }

    // Called by the wrapper around each announcement.
    static void enter(PropertyId id);
    static void leave();

private:
    std::vector<PropertyId> ids_;
    std::vector<int> depths_;
    int depth_ = 0;
};

// What one announcement was and how deep inside another it was made.
using Announcement = std::pair<PropertyId, int>;

// What the edit announces, in order.
std::vector<Announcement> announcementsDuring(const std::function<void()>& edit);

// The current slot's limit properties, in the order a command publishes them.
const std::vector<PropertyId>& slotLimitIds();

} // namespace qmk::model
