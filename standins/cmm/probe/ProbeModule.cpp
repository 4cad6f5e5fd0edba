// A colour-matching module for the tests of the image library's colour code:
// it answers only the context functions that the colour transform uses (and
// HCSInitialize), records what they receive and gives the answers the test
// sets. Every other function is missing on purpose.
#include "ProbeState.h"

#include "hcs/HCSModule.h"

namespace {

CmmProbeState state{};
int32_t contextValue = 7;

const void* memoryOf(const hcsProfileDescriptor* d) {
    return d != nullptr && d->locationKind == kHcsLocationMemory ? d->location.memory : nullptr;
}

} // namespace

extern "C" {

HCS_API CmmProbeState* CmmProbeGetState() {
    return &state;
}

int32_t HCSInitialize(const hcsInitInfo*) {
    return state.initializeStatus;
}

int32_t HCS_Initialize(const hcsInitInfo*, hcsUserContext*, hcsContext* context) {
    ++state.initializeCalls;
    if (state.initializeStatus != 0)
        return state.initializeStatus;
    *context = &contextValue;
    return 0;
}

int32_t HCS_Terminate(hcsContext) {
    ++state.terminateCalls;
    return 0;
}

int32_t HCS_CreateColorMatchingXform(hcsContext, const hcsProfileDescriptor* source,
                                     const hcsProfileDescriptor* destination,
                                     const hcsProfileDescriptor* third, hcsXform* xform,
                                     hcsProgressProc, int32_t, uint32_t options, uint16_t intent) {
    state.lastOptions = options;
    state.lastIntent = intent;
    state.lastProfiles[0] = memoryOf(source);
    state.lastProfiles[1] = memoryOf(destination);
    state.lastProfiles[2] = memoryOf(third);
    if (state.createStatus != 0)
        return state.createStatus;
    static uint8_t transform;
    *xform = &transform;
    return 0;
}

int32_t HCS_MatchColors(hcsContext, hcsXform, const hcsColor16* source, hcsColor16* destination,
                        uint32_t) {
    for (int k = 0; k < 4; ++k) {
        state.lastInput[k] = source->channel[k];
        destination->channel[k] = state.matchOutput[k];
    }
    return 0;
}

int32_t HCS_DisposeXform(hcsContext, hcsXform) {
    ++state.disposeCalls;
    return state.disposeStatus;
}

} // extern "C"
