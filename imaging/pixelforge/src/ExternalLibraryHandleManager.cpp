/*
 * Keeps the engine handles of the process behind integer ids, in one list guarded by one mutex.
 * Each create call builds its record and engine handle before taking the lock, and registerRecord
 * then gives it an id. Lookups hand out shared ownership, so deleting an id takes the record off
 * the list while a band that holds it can finish.
 */
#include "ExternalLibraryHandleManager.h"

#include <limits>
#include <new>

namespace ipl {

ExternalLibraryHandleManager& ExternalLibraryHandleManager::instance() {
    static ExternalLibraryHandleManager manager;
    return manager;
}

int32_t ExternalLibraryHandleManager::registerRecord(std::shared_ptr<HandleInformation> record) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int32_t id = nextId_;
    record->setHandleId(id);
    // After the largest int32_t the count restarts at 0, so ids never turn negative and stay
    // distinct from the -1 that reports failure.
    nextId_ = nextId_ == std::numeric_limits<int32_t>::max() ? 0 : nextId_ + 1;
    records_.push_back(std::move(record));
    return id;
}

int32_t ExternalLibraryHandleManager::createHandleDrp(const uint32_t conditions[4], int filterId,
                                                      const tagDRP_PROCESS_INFO* depthInfo) {
    try {
        auto record = std::make_shared<HandleInformation>();
        if (!record->createHandleDrp(conditions, filterId, depthInfo)) {
            return -1;
        }
        return registerRecord(std::move(record));
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int32_t ExternalLibraryHandleManager::createHandleCrp(int filterId) {
    try {
        auto record = std::make_shared<HandleInformation>();
        if (!record->createHandleCrp(filterId)) {
            return -1;
        }
        return registerRecord(std::move(record));
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

int32_t ExternalLibraryHandleManager::analizeHdrPrint(const IplHRPParam& param,
                                                      const IplImage& image) {
    try {
        auto record = std::make_shared<HandleInformation>();
        if (!record->createHandleHrp(param, image)) {
            return -1;
        }
        return registerRecord(std::move(record));
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// Takes no lock itself: the caller must hold mutex_.
std::shared_ptr<HandleInformation> ExternalLibraryHandleManager::find(int32_t id) const {
    for (const auto& r : records_) {
        if (r->handleId() == id) {
            return r;
        }
    }
    return nullptr;
}

std::shared_ptr<const HandleInformation> ExternalLibraryHandleManager::record(int32_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return find(id);
}

// The record is let go on return, so the bare pointer is good only while something else keeps the
// record alive. Work that may overlap deleteHandle should hold the result of record() instead, as
// processBand does.
void* ExternalLibraryHandleManager::getDRPHandle(int32_t id) const {
    const auto r = record(id);
    return r ? r->DRPHandle() : nullptr;
}

void* ExternalLibraryHandleManager::getCRPHandle(int32_t id) const {
    const auto r = record(id);
    return r ? r->CRPHandle() : nullptr;
}

void* ExternalLibraryHandleManager::getHRPHandle(int32_t id) const {
    const auto r = record(id);
    return r ? r->HRPHandle() : nullptr;
}

void ExternalLibraryHandleManager::deleteHandle(int32_t id) {
    // Declared outside the locked block so that it outlives the lock.
    std::shared_ptr<HandleInformation> removed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if ((*it)->handleId() == id) {
                removed = *it;
                records_.erase(it);
                // The erase invalidates the iterator, so the loop must end here. An id that is not
                // found changes nothing.
                break;
            }
        }
    }
    // The engine handle is released here, outside the lock, unless a band
    // on another thread still holds the record: then when it lets go.
}

void ExternalLibraryHandleManager::setNextIdForTesting(int32_t id) {
    std::lock_guard<std::mutex> lock(mutex_);
    nextId_ = id;
}

int32_t ExternalLibraryHandleManager::nextId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return nextId_;
}

} // namespace ipl
