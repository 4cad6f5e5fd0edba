// The largest single allocation made through operator new while a probe is
// armed, to show that a size read from a file is checked before anything is
// allocated for it.
#pragma once

#include <cstddef>

namespace qmk::model::testing {

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    std::size_t largest() const;
};

} // namespace qmk::model::testing
