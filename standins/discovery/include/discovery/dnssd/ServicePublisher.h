// Publishes one printer's DNS-SD services through avahi's client library
// (inside mqt_netns_run, whose avahi-daemon answers them on the namespace's
// interfaces) and withdraws them when it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace discovery {

struct PublishedService {
    std::string type;             // "_ipps._tcp"; a final dot is dropped
    std::vector<std::string> txt; // "key=value" strings of its TXT record
};

// The services a printer emulator publishes: "_ipps._tcp",
// "_tenzo-xhmp._tcp." and "_printer._tcp" with TXT "adminurl=/admin/".
std::vector<PublishedService> printerServices();

class ServicePublisher {
public:
    // Publishes the services as the instance name at port on every
    // interface and returns once the daemon has established them; null with
    // a message when that does not happen within a few seconds.
    static std::unique_ptr<ServicePublisher> publish(const std::string& instanceName,
                                                     unsigned short port,
                                                     const std::vector<PublishedService>& services,
                                                     std::string* error);
    ~ServicePublisher();
    ServicePublisher(const ServicePublisher&) = delete;
    ServicePublisher& operator=(const ServicePublisher&) = delete;

    struct State;

private:
    ServicePublisher() = default;
    std::unique_ptr<State> state_;
};

} // namespace discovery
