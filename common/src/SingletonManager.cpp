// SingletonManager: the process-wide finalizer record.
#include "qmk/common/SingletonManager.h"

#include <memory>
#include <vector>

namespace qmk::common {

namespace {

struct Record {
    std::vector<SingletonManager::Finalizer> finalizers;
    Mutex mutex;
};

std::unique_ptr<Record>& record() {
    static std::unique_ptr<Record> instance;
    return instance;
}

} // namespace

void SingletonManager::initialize() {
    // An existing record is kept, so finalizers already added survive a second call.
    if (!record()) {
        record() = std::make_unique<Record>();
    }
}

void SingletonManager::finalize() {
    auto& current = record();
    if (!current) {
        return;
    }
    // Newest first, so what was registered later is finalized before what it may rely on. The
    // record stays until the loop ends.
    for (auto it = current->finalizers.rbegin(); it != current->finalizers.rend(); ++it) {
        if (*it != nullptr) {
            (*it)();
        }
    }
    current.reset();
}

bool SingletonManager::isValid() {
    return record() != nullptr;
}

void SingletonManager::addFinalizer(Finalizer finalizer) {
    // Before initialize() and after finalize() there is no record, and the finalizer is dropped
    // silently.
    if (auto& current = record()) {
        current->finalizers.push_back(finalizer);
    }
}

// The mutex dies with the record in finalize(), so the pointer must not be kept beyond that.
Mutex* SingletonManager::getMutex() {
    return record() ? &record()->mutex : nullptr;
}

} // namespace qmk::common
