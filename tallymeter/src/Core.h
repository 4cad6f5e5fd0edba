// What a service manager shares with its trackers: the clock, the store, the
// queue on disk, the dispatcher and the application's user properties.
#pragma once

#include "QGAArchive.h"
#include "QGARequestService.h"

#include <tallymeter/QGADictionaryBuilder.h>
#include <tallymeter/QGAServiceManager.h>

#include <memory>
#include <mutex>

namespace tallymeter::detail {

struct Core {
    explicit Core(const QGAEnvironment& environment);

    std::shared_ptr<Clock> clock;
    std::shared_ptr<KeyValueStore> userDefaults;
    // Declared before the dispatcher, which uses it until it is gone.
    QGAArchive archive;
    std::unique_ptr<QGARequestService> dispatcher;

    ValueMap getUserproperties() const;

    mutable std::mutex userPropertiesMutex;
    mutable QGADictionarySetter userProperties;
};

// The environment of the process-wide objects, fixed once they exist.
const QGAEnvironment& processEnvironment();
std::filesystem::path processCachesDir();
// Marks the process environment as in use; later configure calls fail.
void freezeProcessEnvironment();

} // namespace tallymeter::detail
