// Filling the memory form of a profile descriptor.
#include "vrl/image_processing/ICCDescriptor2.h"

#include <cstring>

namespace vrl {

ICCDescriptor2::ICCDescriptor2(const void* profile) {
    Initialize(profile);
}

void ICCDescriptor2::Initialize(const void* profile) {
    // Descriptor version, location kind, offset 0, one profile.
    static constexpr uint32_t kLeading[4] = {kHcsDescriptorVersion, kHcsLocationMemory, 0, 1};
    std::memcpy(&record_, kLeading, sizeof kLeading);
    record_.location.memory = profile;
    record_.interfaceVersion = kHcsInterfaceVersion;
}

} // namespace vrl
