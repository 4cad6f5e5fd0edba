// The print settings' stored properties: the roll paper option a new model
// starts with, and the held announcements.
#include "qmk/printsettings/PrintSettingBase.h"

#include "qmk/printsettings/RollPaperOption.h"

#include <algorithm>

namespace qmk::model {

void PrintSettingBase::initialize() {
    setRollPaperOption(RollPaperOption::create());
}

void PrintSettingBase::holdAnnouncements() {
    ++announcementHolds_;
}

void PrintSettingBase::releaseAnnouncements() {
    if (announcementHolds_ == 0 || --announcementHolds_ > 0) {
        return;
    }
    // An observer may start another command while it is told: what that one
    // changes waits for its own end.
    auto held = std::move(heldAnnouncements_);
    heldAnnouncements_.clear();
    for (const auto& [id, originator] : held) {
        Observable::notifyPropertyChanged(id, this, originator);
    }
}

void PrintSettingBase::notifyPropertyChanged(PropertyId id, Observable* source,
                                             Observer* originator) {
    if (announcementHolds_ == 0) {
        Observable::notifyPropertyChanged(id, source, originator);
        return;
    }
    const bool waiting = std::any_of(
        heldAnnouncements_.begin(), heldAnnouncements_.end(),
        [id](const std::pair<PropertyId, Observer*>& held) { return held.first == id; });
    if (!waiting) {
        heldAnnouncements_.emplace_back(id, originator);
    }
}

} // namespace qmk::model
