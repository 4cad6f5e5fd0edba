// Waiting for a media job's completion: GetStatus polls of the "media"
// service for the job's completion status, one interval apart.
#pragma once

#include "dp/PipsConfig.h"

#include <cstdint>
#include <string>

namespace media {

// JOB_COMPLETION_STATUS
inline constexpr uint32_t kJobStatusUnknown = 0;
inline constexpr uint32_t kJobStatusSuccess = 1;
inline constexpr uint32_t kJobStatusError = 2;
inline constexpr uint32_t kJobStatusCancelled = 3;

// What a poll waits on before it asks; the tests drive it.
using PollSleeper = void (*)(uint32_t milliseconds);
void setPollSleeper(PollSleeper sleeper); // null: the real clock

class CJobCompletion {
public:
    CJobCompletion(const _tagPipsConfig* config, const char* jobDescription)
        : config_(config)
        , jobDescription_(jobDescription != nullptr ? jobDescription : "") {}
    virtual ~CJobCompletion() = default;
    // 0 with the status, 3, 5 or 8 at once, 4 when no poll told, 6.
    virtual uint32_t Wait(uint32_t* status, uint32_t polls, uint32_t intervalMs);
    // One poll.
    uint32_t GetJobCompletionStatus(uint32_t* status);

private:
    const _tagPipsConfig* config_;
    std::string jobDescription_;
};

} // namespace media
