// What the probe module records of the calls it receives, and the answers it
// is told to give. Tests reach it through the module's CmmProbeState().
#pragma once

#include <cstdint>

struct CmmProbeState {
    // Answers of the calls (0 = success).
    int32_t initializeStatus;
    int32_t createStatus;
    int32_t disposeStatus;
    // The colour every match writes.
    uint16_t matchOutput[4];

    // What the calls received.
    int32_t initializeCalls;
    int32_t terminateCalls;
    int32_t disposeCalls;
    uint32_t lastOptions;
    uint16_t lastIntent;
    uint16_t lastInput[4];
    const void* lastProfiles[3]; // memory addresses of the three descriptors
};

// The probe's single state record.
typedef CmmProbeState* (*CmmProbeStateFn)();
