/*
 * Polls the printer for the completion status of one job until it is known or the polls run out.
 * Wait sleeps, then calls GetJobCompletionStatus, which runs one GetStatus sequence and turns the
 * answered word into a status number. The result code of that poll decides whether Wait ends or
 * goes round again. The only state shared between threads is the atomic sleeper, loaded afresh
 * before each poll.
 */
#include "JobCompletion.h"

#include "MediaFilters.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/Sequence.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <strings.h>
#include <thread>

namespace media {

namespace {
std::atomic<PollSleeper> g_sleeper{nullptr};
constexpr char kJobCompletionUnit[] = "JobCompletion";
} // namespace

void setPollSleeper(PollSleeper sleeper) {
    g_sleeper = sleeper;
}

uint32_t CJobCompletion::Wait(uint32_t* status, uint32_t polls, uint32_t intervalMs) {
    if (config_ == nullptr || jobDescription_.empty() || status == nullptr)
        return 6;
    // Zero polls still asks once.
    if (polls == 0)
        polls = 1;
    for (uint32_t i = 0; i < polls; ++i) {
        if (const PollSleeper sleeper = g_sleeper.load(); sleeper != nullptr)
            sleeper(intervalMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
        // Each poll fills a local, so the caller's status is written only when a poll returns 0.
        uint32_t polled = kJobStatusUnknown;
        const uint32_t result = GetJobCompletionStatus(&polled);
        if (result == 0) {
            *status = polled;
            return 0;
        }
        // Other failures, such as 1 for no sequence, use up a poll and are retried. With polls 3
        // and intervalMs 1000, three such failures take at least three seconds of sleep and end in
        // 4.
        if (result == 3 || result == 5 || result == 8)
            return result;
    }
    return 4;
}

uint32_t CJobCompletion::GetJobCompletionStatus(uint32_t* status) {
    if (config_ == nullptr || jobDescription_.empty() || status == nullptr)
        return 6;
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_GET_STATUS, nullptr, false));
    if (!sequence)
        return 1;
    // The flag is added to the generated mode, whose other bits stay set.
    sequence->setMode(sequence->getMode() | kSeqModePreCheckExclusive);
    CSimpleRequest request("media", RAVOOP_GET_STATUS, sequence->getJobDescription(),
                           RAVOSEQ_START);
    CMediaJobCompletionFilter filter;
    if (const uint32_t result = sequence->startAll(&request, config_, &filter); result != 0) {
        // The engine's 4 becomes 5, which makes Wait stop at once; from Wait, 4 means that the
        // polls ran out.
        if (result == 4)
            return 5;
        const char* text = filter.getDetailString();
        if (text != nullptr &&
            (::strcasecmp(text, "Suspended") == 0 || ::strcasecmp(text, "ShuttingDown") == 0))
            return 5;
        return result;
    }
    std::string text;
    if (const uint32_t result = filter.get(jobDescription_.c_str(), &text); result != 0)
        return result;
    logging(kJobCompletionUnit, __LINE__, kLogDebug, 0, "%s = %s", "ravo:jobcompletion_status",
            text.c_str());
    static const struct {
        const char* text;
        uint32_t status;
    } kWords[] = {{"success", kJobStatusSuccess},
                  {"error", kJobStatusError},
                  {"cancelled", kJobStatusCancelled}};
    for (const auto& word : kWords)
        if (::strcasecmp(word.text, text.c_str()) == 0) {
            *status = word.status;
            return 0;
        }
    *status = kJobStatusUnknown;
    // An unlisted word, an empty one included, gives 8, and Wait then returns without touching its
    // caller's status.
    return 8;
}

} // namespace media
