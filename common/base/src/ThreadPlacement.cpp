#include "qmk/base/ThreadPlacement.h"

#include <pthread.h>
#include <sched.h>

namespace qmk::base {

void keepOffThisProcessor(std::thread& thread) {
    if (!thread.joinable()) {
        return;
    }
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace qmk::base
