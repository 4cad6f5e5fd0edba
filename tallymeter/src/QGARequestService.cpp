// The dispatcher: queueing of accepted reports, dispatch passes, results.
#include "QGARequestService.h"

#include "LogMacros.h"
#include "Platform.h"

#include <arpa/inet.h>
#include <cctype>

namespace tallymeter::detail {

namespace {

constexpr std::size_t kMaxEntriesPerTid = 50;

struct AddressParts {
    std::string scheme;
    std::string host;
    std::string rest;
};

std::optional<AddressParts> splitAddress(const std::string& address) {
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0)
        return std::nullopt;
    AddressParts parts;
    for (const char c : address.substr(0, schemeEnd))
        parts.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    parts.rest = address.substr(schemeEnd + 3);
    const std::string authority = parts.rest.substr(0, parts.rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string::npos)
        return std::nullopt;
    if (authority[0] == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        parts.host = authority.substr(1, close - 1);
    } else {
        parts.host = authority.substr(0, authority.find(':'));
    }
    return parts;
}

bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1")
        return true;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

} // namespace

std::optional<std::string> checkedCollectorAddress(const std::string& address) {
    const auto parts = splitAddress(address);
    if (!parts || parts->host.empty() || parts->rest.find_first_of("?#") != std::string::npos)
        return std::nullopt;
    const bool secure = parts->scheme == "https";
    const bool loopback = parts->scheme == "http" && isLoopbackHost(parts->host);
    if (!secure && !loopback)
        return std::nullopt;
    std::string checked = address;
    if (checked.back() != '/')
        checked += '/';
    return checked;
}

QGARequestService::QGARequestService(std::shared_ptr<Clock> clock, QGAArchive& archive,
                                     const std::string& collectorAddress)
    : clock_(std::move(clock))
    , archive_(archive)
    , collectorAddress_(kDefaultCollector)
    , scheduler_(clock_) {
    if (!collectorAddress.empty())
        setCollectorAddress(collectorAddress);
}

QGARequestService::~QGARequestService() {
    // Accepted reports reach the disk; then no timer or clean-up step runs.
    queueingOpeQue_.waitIdle();
    cleanupQueue_.waitIdle();
    scheduler_.stop();
}

void QGARequestService::setOptOut(bool optOut) {
    if (optOut_.load() == optOut)
        return;
    optOut_.store(optOut);
    if (optOut)
        cleanAllQueAsync();
}

void QGARequestService::setDispatchInterval(double seconds) {
    if (seconds == dispatchInterval_.load()) {
        QGA_INFO("QGARequestService::setDispatchInterval", "no changed(same interval)");
        return;
    }
    dispatchInterval_.store(seconds);
    if (!(seconds > 0)) {
        QGA_INFO("QGARequestService::setDispatchInterval", "stop timer");
        stopTimer();
    } else if (timer_.load() != 0) {
        stopTimer();
        startTimer();
    }
}

bool QGARequestService::setCollectorAddress(const std::string& address) {
    const auto checked = checkedCollectorAddress(address);
    if (!checked) {
        QGA_ERROR("QGARequestService::setCollectorAddress",
                  "collector address refused: it must be https (http only on loopback)");
        return false;
    }
    std::lock_guard lock(addressMutex_);
    collectorAddress_ = *checked;
    return true;
}

std::string QGARequestService::collectorAddress() const {
    std::lock_guard lock(addressMutex_);
    return collectorAddress_;
}

void QGARequestService::sendPayload(const std::string& payload, const std::string& tid,
                                    const std::string& apisecret) {
    if (optOut_.load()) {
        QGA_INFO("QGARequestService::sendPayload",
                 "[QGARequestService::sendPayload] no send Payload reason optOut = true");
        return;
    }
    std::function<void()> done;
    if (timer_.load() == 0) {
        done = [this] {
            QGA_INFO("QGARequestService::sendPayload", "called callback");
            std::lock_guard lock(lock_);
            if (dispatchInterval_.load() > 0)
                startTimer();
        };
    }
    queueingOpeQue_.post(
        [this, payload, tid, apisecret, done] { queueing(tid, payload, apisecret, done); });
}

void QGARequestService::queueing(const std::string& tid, const std::string& payload,
                                 const std::string& apisecret, const std::function<void()>& done) {
    constexpr const char* kFunc = "QGAQueueing::main";
    {
        std::lock_guard coarse(waitQueue_.coarseLock);
        // Stored entries load only while none of the identifier is held in
        // memory, failed ones in the pending queue included: else they would
        // be queued twice and sent twice.
        const bool held =
            waitQueue_.contains(tid) || runQueue_.contains(tid) || pendingQueue_.contains(tid);
        if (!held) {
            std::optional<std::vector<QueueEntry>> stored;
            if (archive_.readAllData(stored, tid) && stored && !stored->empty()) {
                for (QueueEntry& entry : *stored) {
                    QGA_INFO(kFunc, "add queue pending data[key:%s tid:%s payload:%s]",
                             entry["key"].c_str(), entry["tid"].c_str(), entry["payload"].c_str());
                    entry["apisecret"] = apisecret;
                    waitQueue_.enqueue(std::move(entry));
                }
            } else {
                QGA_VERBOSE(kFunc, "no pending data");
            }
        }

        const std::size_t waiting = waitQueue_.countItemsOfTid(tid);
        const std::size_t running = runQueue_.countItemsOfTid(tid);
        const std::size_t pending = pendingQueue_.countItemsOfTid(tid);
        const std::size_t total = waiting + running + pending;
        QGA_VERBOSE(kFunc, "total[%lu] (wait[%lu] run[%lu] pending[%lu])",
                    static_cast<unsigned long>(total), static_cast<unsigned long>(waiting),
                    static_cast<unsigned long>(running), static_cast<unsigned long>(pending));
        if (total >= kMaxEntriesPerTid) {
            QGA_ERROR(kFunc, "over max, current[%lu] max[%lu]", static_cast<unsigned long>(total),
                      static_cast<unsigned long>(kMaxEntriesPerTid));
        } else {
            // A key already on disk waits for the clock to move on by a millisecond.
            std::string key = QGAArchive::getKey();
            while (archive_.exists(tid, key))
                key = QGAArchive::getKey();
            QGA_INFO(kFunc, "add queue new data tid[%s] key[%s]", tid.c_str(), key.c_str());
            QueueEntry entry{
                {"key", key}, {"tid", tid}, {"payload", payload}, {"apisecret", apisecret}};
            archive_.writeData(entry, tid, key);
            waitQueue_.enqueue(std::move(entry));
        }
        QGA_INFO(kFunc, "queue count[%lu]", static_cast<unsigned long>(waitQueue_.count()));
    }
    if (done)
        done();
}

void QGARequestService::requestAll(std::function<void()> completion) {
    constexpr const char* kFunc = "QGARequestService::requestAll";
    // Retry one failed entry per pass.
    {
        std::lock_guard pending(pendingQueue_.coarseLock);
        if (pendingQueue_.count() > 0) {
            std::lock_guard waiting(waitQueue_.coarseLock);
            if (auto entry = pendingQueue_.dequeue())
                waitQueue_.enqueue(std::move(*entry));
        }
    }
    if (!agreement_.load()) {
        QGA_INFO(kFunc, "[QGARequestService::dispatch] don't agree");
        if (completion)
            completion();
        return;
    }
    if (!isNetworkReachable()) {
        QGA_INFO(kFunc, "[QGARequestService::dispatch] network no alive");
        if (completion)
            completion();
        return;
    }

    // The completion runs once, after the last started request's result.
    struct Pass {
        std::recursive_mutex lock;
        int count = 0;
        std::function<void()> completion;
    };
    auto pass = std::make_shared<Pass>();
    pass->completion = std::move(completion);
    const std::function<void()> countdown = [pass] {
        std::lock_guard lock(pass->lock);
        if (pass->count > 0) {
            --pass->count;
            if (pass->count > 0)
                return;
        }
        if (pass->completion)
            pass->completion();
    };
    {
        std::lock_guard lock(pass->lock);
        bool started = true;
        while (started) {
            ++pass->count;
            started = requestOne(countdown);
        }
    }
    countdown();
}

bool QGARequestService::requestOne(const std::function<void()>& countdown) {
    std::optional<QueueEntry> entry;
    {
        std::lock_guard coarse(waitQueue_.coarseLock);
        entry = waitQueue_.dequeue();
        if (!entry) {
            QGA_INFO("QGARequestService::requestOne", "no contents");
            return false;
        }
        runQueue_.add(*entry);
    }
    auto request = std::make_shared<QGARequest>();
    request->tid = (*entry)["tid"];
    request->requestId = (*entry)["key"];
    request->postString = (*entry)["payload"];
    request->apisecret = (*entry)["apisecret"];
    request->dryRun = dryRun_.load();
    request->setRequestCallback(
        [this, countdown](RequestResult result, const std::string& tid, const std::string& key) {
            handleResult(result, tid, key, countdown);
        });
    const std::string address = collectorAddress();
    requestOpeQue_.post([this, request, address] { request->post(transfers_, address); });
    return true;
}

void QGARequestService::handleResult(RequestResult result, const std::string& tid,
                                     const std::string& key,
                                     const std::function<void()>& countdown) {
    constexpr const char* kFunc = "QGARequestService::handleResult";
    QGA_INFO(kFunc, "result[%d] tid[%s] requestId[%s]", static_cast<int>(result), tid.c_str(),
             key.c_str());
    std::optional<QueueEntry> removed;
    switch (result) {
    case RequestResult::Delivered:
    case RequestResult::Refused: {
        std::lock_guard waiting(waitQueue_.coarseLock);
        if (runQueue_.remove(key, removed)) {
            QGA_INFO(kFunc, "remove from runQueue, requestId[%s]", key.c_str());
            archive_.deleteData(tid, key);
        } else {
            QGA_ERROR(kFunc, "not found in runQueue, requestId[%s]", key.c_str());
        }
        break;
    }
    case RequestResult::Retry: {
        // Both locks, so that queueing never sees the entry in neither place.
        std::lock_guard pending(pendingQueue_.coarseLock);
        std::lock_guard waiting(waitQueue_.coarseLock);
        if (runQueue_.remove(key, removed))
            pendingQueue_.enqueue(std::move(*removed));
        else
            QGA_ERROR(kFunc, "not found in runQueue, requestId[%s]", key.c_str());
        break;
    }
    }
    countdown();
}

bool QGARequestService::isNetworkReachable() const {
    const auto parts = splitAddress(collectorAddress());
    if (parts && isLoopbackHost(parts->host))
        return true;
    if (platform::hasUpNonLoopbackInterface())
        return true;
    QGA_INFO("QGARequestService::isNetworkReachable", "Network is not alive");
    return false;
}

void QGARequestService::cleanQue(QGAQueue& queue) {
    std::lock_guard coarse(queue.coarseLock);
    while (auto entry = queue.dequeue())
        archive_.deleteData((*entry)["tid"], (*entry)["key"]);
}

void QGARequestService::cleanAllQueAsync() {
    QGA_INFO("QGARequestService::cleanAllQueAsync", "discard by cleanAllQueAsync");
    cleanupQueue_.post([this] {
        std::lock_guard lock(lock_);
        stopTimer();
        cleanQue(waitQueue_);
        cleanQue(pendingQueue_);
        startTimer();
    });
}

void QGARequestService::startTimer() {
    // The timer belongs to the scheduler's thread: the step is handed over.
    scheduler_.post([this] {
        const double interval = dispatchInterval_.load();
        if (!(interval > 0) || timer_.load() != 0)
            return;
        QGA_INFO("QGARequestService::startTimer", "dispatchInterval[%f]", interval);
        timer_.store(scheduler_.addRepeatingTimer(interval, [this] { timerMethod(); }));
    });
}

void QGARequestService::stopTimer() {
    scheduler_.post([this] {
        const std::uint64_t id = timer_.exchange(0);
        if (id == 0)
            return;
        QGA_INFO("QGARequestService::stopTimer", "stop timer");
        scheduler_.cancelTimer(id);
    });
}

void QGARequestService::waitUntilQueued() {
    queueingOpeQue_.waitIdle();
    cleanupQueue_.waitIdle();
    scheduler_.waitIdle();
}

} // namespace tallymeter::detail
