// The views' notifications.
#include "qmk/ui/views/MQTNotificationCenter.h"

#include <vector>

namespace qmk::ui {

MQTNotificationCenter& MQTNotificationCenter::defaultCenter() {
    static MQTNotificationCenter center;
    return center;
}

int MQTNotificationCenter::addObserver(const QString& name, Handler handler) {
    const int token = next_++;
    registrations_[token] = {name, std::move(handler)};
    return token;
}

void MQTNotificationCenter::removeObserver(int token) {
    registrations_.erase(token);
}

void MQTNotificationCenter::post(const QString& name, QObject* sender) {
    // A handler may remove registrations: call a copy of the matching ones.
    std::vector<Handler> handlers;
    for (const auto& [token, registration] : registrations_) {
        if (registration.name == name) {
            handlers.push_back(registration.handler);
        }
    }
    for (const Handler& handler : handlers) {
        handler(sender);
    }
}

} // namespace qmk::ui
