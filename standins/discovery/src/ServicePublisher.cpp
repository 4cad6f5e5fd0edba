// An avahi client on a threaded poll with one entry group holding the
// services; the group's state is handed to the publishing thread.
#include "discovery/dnssd/ServicePublisher.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/error.h>
#include <avahi-common/strlst.h>
#include <avahi-common/thread-watch.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace discovery {

// Announces DNS-SD services through the avahi daemon and hands back a publisher only once the
// daemon has confirmed them. publish builds the poll, client and entry group in that order, adds
// the services, commits them as one group and only then starts the poll's thread. From there
// avahi's callback writes the group's state into State under its lock and wakes publish, which
// waits up to ten seconds for an outcome. Early returns leave the clean-up to the destructor,
// which therefore has to handle a partly built State.
struct ServicePublisher::State {
    AvahiThreadedPoll* poll = nullptr;
    AvahiClient* client = nullptr;
    AvahiEntryGroup* group = nullptr;
    std::mutex lock;
    std::condition_variable changed;
    AvahiEntryGroupState groupState = AVAHI_ENTRY_GROUP_UNCOMMITED;
};

namespace {

// Runs on whichever thread drives avahi at that moment, so publish must not hold the lock during
// its calls on the group: a callback made from inside one would wait for it forever.
void groupChanged(AvahiEntryGroup*, AvahiEntryGroupState state, void* user) {
    auto* s = static_cast<ServicePublisher::State*>(user);
    std::lock_guard guard(s->lock);
    s->groupState = state;
    s->changed.notify_all();
}

// Takes off one dot at most: "_tenzo-xhmp._tcp." becomes "_tenzo-xhmp._tcp", while "_ipps._tcp"
// stays as it is.
std::string withoutFinalDot(std::string type) {
    if (!type.empty() && type.back() == '.')
        type.pop_back();
    return type;
}

} // namespace

std::vector<PublishedService> printerServices() {
    return {{"_ipps._tcp", {}}, {"_tenzo-xhmp._tcp.", {}}, {"_printer._tcp", {"adminurl=/admin/"}}};
}

std::unique_ptr<ServicePublisher>
ServicePublisher::publish(const std::string& instanceName, unsigned short port,
                          const std::vector<PublishedService>& services, std::string* error) {
    std::unique_ptr<ServicePublisher> publisher(new ServicePublisher);
    publisher->state_ = std::make_unique<State>();
    State& s = *publisher->state_;
    s.poll = avahi_threaded_poll_new();
    if (s.poll == nullptr) {
        *error = "avahi_threaded_poll_new failed";
        return nullptr;
    }
    int code = 0;
    s.client = avahi_client_new(avahi_threaded_poll_get(s.poll), AvahiClientFlags(0), nullptr,
                                nullptr, &code);
    if (s.client == nullptr) {
        *error = std::string("avahi_client_new: ") + avahi_strerror(code) +
                 " (is this running inside mqt_netns_run?)";
        return nullptr;
    }
    s.group = avahi_entry_group_new(s.client, groupChanged, &s);
    if (s.group == nullptr) {
        *error =
            std::string("avahi_entry_group_new: ") + avahi_strerror(avahi_client_errno(s.client));
        return nullptr;
    }
    for (const PublishedService& service : services) {
        AvahiStringList* txt = nullptr;
        for (const std::string& entry : service.txt)
            txt = avahi_string_list_add(txt, entry.c_str());
        const int r = avahi_entry_group_add_service_strlst(
            s.group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
            instanceName.c_str(), withoutFinalDot(service.type).c_str(), nullptr, nullptr, port,
            txt);
        // The entries are already in the group's request by now, so the list is freed before r is
        // checked, on failure too.
        avahi_string_list_free(txt);
        if (r < 0) {
            *error = "adding " + service.type + ": " + avahi_strerror(r);
            return nullptr;
        }
    }
    if (const int r = avahi_entry_group_commit(s.group); r < 0) {
        *error = std::string("avahi_entry_group_commit: ") + avahi_strerror(r);
        return nullptr;
    }
    if (avahi_threaded_poll_start(s.poll) < 0) {
        *error = "avahi_threaded_poll_start failed";
        return nullptr;
    }
    // Probing the names takes about a second.
    std::unique_lock guard(s.lock);
    // The wait gives up the lock while it sleeps, which lets groupChanged in. The state is tested
    // first, so a change that came before the wait is not missed.
    s.changed.wait_for(guard, std::chrono::seconds(10), [&] {
        return s.groupState == AVAHI_ENTRY_GROUP_ESTABLISHED ||
               s.groupState == AVAHI_ENTRY_GROUP_COLLISION ||
               s.groupState == AVAHI_ENTRY_GROUP_FAILURE;
    });
    // A timeout lands here too, with the state last reported; a name clash gives state 3.
    if (s.groupState != AVAHI_ENTRY_GROUP_ESTABLISHED) {
        *error =
            "the services were not established (state " + std::to_string(int(s.groupState)) + ")";
        return nullptr;
    }
    return publisher;
}

ServicePublisher::~ServicePublisher() {
    if (!state_ || state_->poll == nullptr)
        return;
    // The thread has to end first, as its callbacks use the client and State, which both go away
    // after this.
    avahi_threaded_poll_stop(state_->poll);
    // Freeing the client frees its entry group and withdraws the services.
    if (state_->client != nullptr)
        avahi_client_free(state_->client);
    avahi_threaded_poll_free(state_->poll);
}

} // namespace discovery
