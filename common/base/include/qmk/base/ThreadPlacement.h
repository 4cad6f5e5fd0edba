// Where a thread made to run beside its maker is placed.
#pragma once

#include <thread>

namespace qmk::base {

// A thread just made is queued on its maker's processor, and a short one
// often ends there, taking its time from the maker: it is moved to the
// process's other processors when there are any (else left where it is).
void keepOffThisProcessor(std::thread& thread);

} // namespace qmk::base
