// The dispatcher: accepts report bodies, has them stored and queued, and in
// dispatch passes posts the waiting entries to the collector.
#pragma once

#include "QGAArchive.h"
#include "QGAQueue.h"
#include "QGARequest.h"
#include "Scheduler.h"
#include "SerialQueue.h"

#include <tallymeter/Clock.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tallymeter::detail {

class QGARequestService {
public:
    static constexpr const char* kDefaultCollector = "https://www.google-analytics.com/";

    QGARequestService(std::shared_ptr<Clock> clock, QGAArchive& archive,
                      const std::string& collectorAddress);
    // Finishes the queueing of accepted reports; open exchanges are abandoned
    // (their entries stay on disk for the next run).
    ~QGARequestService();
    QGARequestService(const QGARequestService&) = delete;
    QGARequestService& operator=(const QGARequestService&) = delete;

    // Turning it on discards the waiting and pending entries with their files.
    void setOptOut(bool optOut);
    void setAgreement(bool agreement) { agreement_.store(agreement); }
    void setDryRun(bool dryRun) { dryRun_.store(dryRun); }
    // 0 or less stops the timer.
    void setDispatchInterval(double seconds);
    // https, or http with a loopback host; false (and no change) otherwise.
    bool setCollectorAddress(const std::string& address);
    std::string collectorAddress() const;

    void sendPayload(const std::string& payload, const std::string& tid,
                     const std::string& apisecret);
    // One pass; `completion` runs once when it has completed.
    void dispatch(std::function<void()> completion) { requestAll(std::move(completion)); }
    void requestAll(std::function<void()> completion);
    bool requestOne(const std::function<void()>& countdown);
    void timerMethod() { requestAll(nullptr); }
    bool isNetworkReachable() const;
    void cleanQue(QGAQueue& queue);
    void cleanAllQueAsync();
    void cleanAllCaches() { archive_.deleteAllData(); }

    // For tests: waits until the accepted reports are queued and the timer
    // steps handed to the scheduler have run.
    void waitUntilQueued();
    std::size_t waitingCount() const { return waitQueue_.count(); }
    std::vector<std::string> waitingKeys() const { return waitQueue_.keys(); }
    std::size_t pendingCount() const { return pendingQueue_.count(); }
    std::size_t inFlightCount() const { return runQueue_.count(); }
    bool hasTimer() const { return timer_.load() != 0; }

private:
    void startTimer();
    void stopTimer();
    void queueing(const std::string& tid, const std::string& payload, const std::string& apisecret,
                  const std::function<void()>& done);
    void handleResult(RequestResult result, const std::string& tid, const std::string& key,
                      const std::function<void()>& countdown);

    std::shared_ptr<Clock> clock_;
    QGAArchive& archive_;
    std::atomic<bool> optOut_{true};
    std::atomic<double> dispatchInterval_{120.0};
    std::atomic<bool> dryRun_{false};
    std::atomic<bool> agreement_{false};
    QGASet runQueue_;
    QGAQueue waitQueue_;
    QGAQueue pendingQueue_;
    std::atomic<std::uint64_t> timer_{0};

    std::recursive_mutex lock_; // the dispatcher's own lock
    mutable std::mutex addressMutex_;
    std::string collectorAddress_;

    // Declared last: their threads stop first, while everything above exists.
    HttpTransfers transfers_;
    Scheduler scheduler_;
    SerialQueue cleanupQueue_{"tallymeter-clean"};
    SerialQueue requestOpeQue_{"tallymeter-req"};
    SerialQueue queueingOpeQue_{"tallymeter-queue"};
};

// An address the dispatcher accepts, with its trailing slash; nothing when
// it is neither https nor http to a loopback host.
std::optional<std::string> checkedCollectorAddress(const std::string& address);

} // namespace tallymeter::detail
