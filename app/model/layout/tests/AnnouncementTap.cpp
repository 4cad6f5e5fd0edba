// The wrapper of Observable::notifyPropertyChanged that feeds AnnouncementTap.
#include "AnnouncementTap.h"

#include "qmk/common/Observable.h"
#include "qmk/layout/LayoutPropertyIds.h"

namespace qmk::model {
namespace {

AnnouncementTap* active = nullptr;

} // namespace

AnnouncementTap::AnnouncementTap() {
    active = this;
}

AnnouncementTap::~AnnouncementTap() {
    active = nullptr;
}

void AnnouncementTap::enter(PropertyId id) {
    if (active) {
        active->ids_.push_back(id);
        active->depths_.push_back(active->depth_++);
    }
}

void AnnouncementTap::leave() {
    if (active) {
        --active->depth_;
    }
}

std::vector<Announcement> announcementsDuring(const std::function<void()>& edit) {
    AnnouncementTap tap;
    edit();
    std::vector<Announcement> result;
    for (size_t i = 0; i < tap.ids().size(); ++i) {
        result.emplace_back(tap.ids()[i], tap.depths()[i]);
    }
    return result;
}

const std::vector<PropertyId>& slotLimitIds() {
    static const std::vector<PropertyId> ids{
        pid::Layout_MinImageRect_100mm,           pid::Layout_MaxImageRect_100mm,
        pid::Layout_MinImageMargin_100mm,         pid::Layout_MaxImageMargin_100mm,
        pid::Layout_MinImageMarginPosition_100mm, pid::Layout_MaxImageMarginPosition_100mm,
        pid::Layout_CurrentImageMargin_100mm};
    return ids;
}

} // namespace qmk::model

// The linker's --wrap sends the library's calls of the member function (the
// object is the first argument) here, and __real_ to the function itself.
extern "C" {
void __real__ZN3qmk5model10Observable21notifyPropertyChangedENS0_10PropertyIdEPS1_PNS0_8ObserverE(
    qmk::model::Observable* self, qmk::model::PropertyId id, qmk::model::Observable* source,
    qmk::model::Observer* originator);

void __wrap__ZN3qmk5model10Observable21notifyPropertyChangedENS0_10PropertyIdEPS1_PNS0_8ObserverE(
    qmk::model::Observable* self, qmk::model::PropertyId id, qmk::model::Observable* source,
    qmk::model::Observer* originator) {
    qmk::model::AnnouncementTap::enter(id);
    __real__ZN3qmk5model10Observable21notifyPropertyChangedENS0_10PropertyIdEPS1_PNS0_8ObserverE(
        self, id, source, originator);
    qmk::model::AnnouncementTap::leave();
}
}
