// Where a thread made to run beside its maker is placed.
#pragma once

#include <functional>
#include <thread>

namespace qmk::base {

// Runs `run` on a thread of its own, kept off its maker's processor when the
// process has others (else left where the system puts it). A thread just made
// is queued on its maker's processor, and a short one often ends there,
// taking its time from the maker: this one is moved before `run` begins, and
// until then it waits, so that even when it is first given the maker's
// processor it hands it back at once. Throws std::system_error when no thread
// can be made, as std::thread does.
std::thread startOffThisProcessor(std::function<void()> run);

} // namespace qmk::base
