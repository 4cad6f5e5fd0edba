/*
 * Keeps a list of observers under rising tokens and calls them in the order they were added,
 * allowing them to add or remove observers while a post is running.
 */
#include "qmk/ui/views/MQTNotificationCenter.h"

#include <algorithm>

namespace qmk::ui {

MQTNotificationCenter& MQTNotificationCenter::defaultCenter() {
    static MQTNotificationCenter center;
    return center;
}

int MQTNotificationCenter::addObserver(Observer observer) {
    const int token = nextToken_++;
    observers_.push_back({token, std::move(observer)});
    return token;
}

void MQTNotificationCenter::removeObserver(int token) {
    std::erase_if(observers_, [token](const Entry& entry) { return entry.token == token; });
}

void MQTNotificationCenter::postNotificationName(const QString& name, QObject* object) {
    // Only observers present at the start are called; one removed meanwhile is no longer found and
    // is skipped.
    std::vector<int> tokens;
    for (const auto& entry : observers_) {
        tokens.push_back(entry.token);
    }
    for (const int token : tokens) {
        const auto found =
            std::find_if(observers_.begin(), observers_.end(),
                         [token](const Entry& entry) { return entry.token == token; });
        if (found != observers_.end()) {
            // The copy keeps the callable alive if the observer removes itself during its own
            // call.
            const auto observer = found->observer;
            observer(name, object);
        }
    }
}

} // namespace qmk::ui
