// Finalizers of lazily created singletons, run newest first when the
// application ends.
#pragma once

#include "qmk/common/Mutex.h"

#include <functional>

namespace qmk::common {

class SingletonManager {
public:
    using Finalizer = void (*)();

    static void initialize();
    // Runs every finalizer, the most recently added first, then forgets them.
    static void finalize();
    static bool isValid();
    // Ignored while not initialised.
    static void addFinalizer(Finalizer finalizer);
    // Null while not initialised.
    static Mutex* getMutex();
};

} // namespace qmk::common
