// The record that tells the colour-matching module where an ICC profile
// lives when the profile is a block of memory.
#pragma once

#include "vrl/cms/HCS.h"

namespace vrl {

class ICCDescriptor2 {
public:
    // Calls Initialize(profile).
    explicit ICCDescriptor2(const void* profile);

    // Writes the memory form of the descriptor for profile (the first byte
    // of a complete ICC profile): the four leading words, the address and
    // the interface version. The profile bytes are neither copied nor
    // examined, so the caller keeps them alive while the record is in use;
    // the other bytes of the record are left as they are.
    void Initialize(const void* profile);

    const hcsProfileDescriptor* descriptor() const { return &record_; }
    hcsProfileDescriptor* descriptor() { return &record_; }

private:
    // Zero until a caller writes the bytes the library leaves alone.
    hcsProfileDescriptor record_{};
};

} // namespace vrl
