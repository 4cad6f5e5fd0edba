// A usage-analytics manager that keeps what it is told, for tests: screen
// views, events and the consent answers, with the region and server stops a
// test sets. Installed while it lives; main thread only.
#pragma once

#include "qmk/analytics/GAManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::presentationtest {

class RecordingGAManager : public common::GAManager {
public:
    struct Event {
        std::string action;
        std::string label;
        std::int64_t value = 0;
        bool operator==(const Event&) const = default;
    };

    RecordingGAManager() { common::GAManager::setInstance(this); }
    ~RecordingGAManager() override { common::GAManager::setInstance(nullptr); }
    RecordingGAManager(const RecordingGAManager&) = delete;
    RecordingGAManager& operator=(const RecordingGAManager&) = delete;

    void recordScreenInfo(const std::string& screenName) override { screens.push_back(screenName); }
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t value) override {
        events.push_back({action, label, value});
    }
    void setLicenseAgreement(bool agreed) override { agreements.push_back(agreed); }
    bool isDisabledTrackingForLocale() const override { return disabledForLocale; }
    bool isDisabledTrackingForServerSetting() const override { return disabledByServer; }

    // The actions of the events, in order.
    std::vector<std::string> actions() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.action);
        }
        return names;
    }

    // Forgets what was recorded and lifts both stops.
    void clear() {
        screens.clear();
        events.clear();
        agreements.clear();
        disabledForLocale = false;
        disabledByServer = false;
    }

    std::vector<std::string> screens;
    std::vector<Event> events;
    std::vector<bool> agreements;
    bool disabledForLocale = false;
    bool disabledByServer = false;
};

} // namespace qmk::presentationtest
