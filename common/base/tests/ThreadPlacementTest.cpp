/*
 * Starts threads through startOffThisProcessor and checks where their work finds itself running.
 * The test thread is first narrowed to a known set of processors, then starts a thread whose work
 * notes its processor and its allowed set, and compares the notes after joining it. With two
 * processors the work must have the other one to itself; with one it must still run there. The
 * narrowing is undone at the end of each test, so the next one sees the full set again.
 */
#include "qmk/base/ThreadPlacement.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <vector>

namespace {

// The calling thread kept to the processors given, its own set given back
// at the end.
class KeptTo {
public:
    explicit KeptTo(const std::vector<int>& processors) {
        // The old set has to be read before the new one is put in place, as the destructor gives
        // it back. The 0 means the calling thread, so the object must be destroyed on the thread
        // that made it.
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int processor : processors) {
            CPU_SET(processor, &set);
        }
        kept_ = sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~KeptTo() { sched_setaffinity(0, sizeof before_, &before_); }
    bool kept() const { return kept_; }

private:
    cpu_set_t before_{};
    bool kept_ = false;
};

std::vector<int> allowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> processors;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        // Allowed processors needn't be numbered without gaps, so each number is tried. If the set
        // can't be read the list stays empty.
        for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
            if (CPU_ISSET(processor, &set)) {
                processors.push_back(processor);
            }
        }
    }
    return processors;
}

// The starting values are ones the tests refuse, so work that never ran can't pass for work that
// ran in the right place.
struct Seen {
    int processor = -1;
    int allowed = 0;
    bool makersAllowed = true;
};

// What the started thread sees as its work begins, its maker on `maker`.
Seen seenByTheWork() {
    Seen seen;
    const int maker = sched_getcpu();
    std::thread thread = qmk::base::startOffThisProcessor([&seen, maker] {
        seen.processor = sched_getcpu();
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        seen.allowed = CPU_COUNT(&set);
        seen.makersAllowed = CPU_ISSET(maker, &set);
    });
    // The work writes to `seen` by reference, so it must have ended before the result is read and
    // returned.
    thread.join();
    return seen;
}

TEST(StartOffThisProcessor, TheWorkBeginsOnlyOnceItsThreadIsOffTheMakersProcessor) {
    const std::vector<int> processors = allowedProcessors();
    if (processors.size() < 2) {
        GTEST_SKIP() << "one processor: nowhere else to go";
    }
    // The maker on two processors: its thread has the other one alone from
    // the work's first step.
    const KeptTo two({processors[0], processors[1]});
    ASSERT_TRUE(two.kept());
    // Where a thread first runs varies from start to start, so one good round would say little.
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const Seen seen = seenByTheWork();
        EXPECT_EQ(seen.allowed, 1);
        EXPECT_FALSE(seen.makersAllowed);
        EXPECT_TRUE(seen.processor == processors[0] || seen.processor == processors[1]);
        if (HasFailure()) {
            break;
        }
    }
}

TEST(StartOffThisProcessor, OnOneProcessorTheWorkRunsThereAsGiven) {
    const std::vector<int> processors = allowedProcessors();
    ASSERT_FALSE(processors.empty());
    const KeptTo one({processors[0]});
    ASSERT_TRUE(one.kept());
    // makersAllowed isn't checked here: the one processor is the maker's own, so the work has to
    // share it.
    const Seen seen = seenByTheWork();
    EXPECT_EQ(seen.processor, processors[0]);
    EXPECT_EQ(seen.allowed, 1);
}

} // namespace
