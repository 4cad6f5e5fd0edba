/*
 * Passes reports to the client's tracker, or keeps them in a list while the consent answer is
 * outstanding. Direct reports and collected parameter reports both end in sendLocked, which
 * decides between dropping, holding and sending. Methods whose names end in Locked expect the
 * caller to hold mutex_. The public methods that touch the shared state lock it themselves, so
 * they must not be called with it held. The manager borrows the same mutex for its event cache.
 */
#include "GAClientPlatform.h"

#include "qmk/analytics/GAVocabulary.h"

#include <tallymeter/QGADictionaryBuilder.h>
#include <tallymeter/QGAServiceManager.h>
#include <tallymeter/QGATracker.h>

#include <optional>
#include <string_view>

namespace qmk::common {

GAClientPlatform::GAClientPlatform(tallymeter::QGAServiceManager& serviceManager)
    : serviceManager_(serviceManager) {}

GAClientPlatform::~GAClientPlatform() = default;

bool GAClientPlatform::hasTracker() const {
    std::lock_guard lock(mutex_);
    return tracker_ != nullptr;
}

bool GAClientPlatform::enableSendReservation() const {
    std::lock_guard lock(mutex_);
    return enableSendReservation_;
}

void GAClientPlatform::setEnableSendReservation(bool hold) {
    std::lock_guard lock(mutex_);
    enableSendReservation_ = hold;
}

bool GAClientPlatform::endSendReservation(bool send) {
    std::lock_guard lock(mutex_);
    if (!enableSendReservation_) {
        return false;
    }
    // Cleared before the loop: with the flag still set, sendLocked would put each report back on
    // the list instead of sending it.
    enableSendReservation_ = false;
    auto held = std::move(sendReservationInfo_);
    sendReservationInfo_.clear();
    if (send) {
        // Under the one lock, so a report recorded meanwhile follows these.
        for (auto& builder : held) {
            sendLocked(std::move(builder));
        }
    }
    return true;
}

std::size_t GAClientPlatform::heldBackCount() const {
    std::lock_guard lock(mutex_);
    return sendReservationInfo_.size();
}

void GAClientPlatform::send(std::unique_ptr<tallymeter::QGADictionaryBuilder> builder) {
    std::lock_guard lock(mutex_);
    sendLocked(std::move(builder));
}

void GAClientPlatform::sendLocked(std::unique_ptr<tallymeter::QGADictionaryBuilder> builder) {
    // Tested before the hold, so without a tracker reports are dropped rather than piling up in
    // the list.
    if (!tracker_ || !builder) {
        return;
    }
    if (enableSendReservation_) {
        sendReservationInfo_.push_back(std::move(builder));
        return;
    }
    tracker_->send(&builder->build(), nullptr);
}

void GAClientPlatform::initAppInfo(const std::string& name, const std::string& version,
                                   const std::string& installer) {
    serviceManager_.initAppInfo(name, std::nullopt, version, installer);
}

void GAClientPlatform::newTracker(const std::string& apiSecret, const std::string& measurementId) {
    // The client is called before locking, so the mutex covers only the change of the pointer.
    auto tracker = serviceManager_.newTracker(apiSecret, measurementId, std::nullopt, false);
    std::lock_guard lock(mutex_);
    tracker_ = std::move(tracker);
}

std::string GAClientPlatform::getRegion() const {
    std::optional<std::string> region;
    serviceManager_.getRegion(region);
    return region.value_or(std::string());
}

void GAClientPlatform::setSendInfo(bool on) {
    serviceManager_.setOptOut(!on);
    serviceManager_.setAgreement(on);
    // Discards what the client has stored. The held-back list is not touched here;
    // endSendReservation empties it.
    if (!on) {
        serviceManager_.clean();
    }
}

tallymeter::QGAParameterBuilder* GAClientPlatform::parameterBuilderLocked(const std::string& name) {
    constexpr std::string_view kNames[] = {PARAMETER_EVENT_NAME_PRINTSETTING,
                                           PARAMETER_EVENT_NAME_FILELOAD, PARAMETER_EVENT_NAME_DPL};
    bool known = false;
    for (const std::string_view known_name : kNames) {
        known = known || known_name == name;
    }
    // Rejecting other names before the map is accessed keeps it to at most three entries.
    if (!known) {
        return nullptr;
    }
    auto& builder = parameterBuilders_[name];
    if (!builder) {
        builder = std::make_unique<tallymeter::QGAParameterBuilder>();
        // The report's own name goes in as its first parameter, so a fresh builder is never empty.
        builder->setParamString(name, std::string(PARAMETER_EVENT_NAME_NAME));
    }
    return builder.get();
}

void GAClientPlatform::setParameter(
    const std::string& name, const std::function<void(tallymeter::QGAParameterBuilder&)>& set) {
    std::lock_guard lock(mutex_);
    if (auto* builder = parameterBuilderLocked(name)) {
        set(*builder);
    }
}

void GAClientPlatform::sendParameterReport(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto* builder = parameterBuilderLocked(name);
    // A report with only its name has size 1 and is kept; with one parameter added it has size 2
    // and goes on.
    if (builder == nullptr || builder->build().size() < 2) {
        return;
    }
    // The next parameter of this name starts a new report.
    std::unique_ptr<tallymeter::QGADictionaryBuilder> report = std::move(parameterBuilders_[name]);
    // The move left a null pointer under this name; erasing the entry lets the next parameter
    // start afresh, even if sendLocked then drops the report.
    parameterBuilders_.erase(name);
    sendLocked(std::move(report));
}

} // namespace qmk::common
