#include "qmk/presentation/framework/ProcessValueResets.h"

#include <vector>

namespace qmk::view_model {

namespace {

std::vector<ProcessValueResets::Reset>& processValueResetList() {
    static std::vector<ProcessValueResets::Reset> resets;
    return resets;
}

} // namespace

bool ProcessValueResets::add(Reset reset) {
    if (reset) {
        processValueResetList().push_back(reset);
    }
    return true;
}

void ProcessValueResets::resetAllForTesting() {
    for (Reset reset : processValueResetList()) {
        reset();
    }
}

} // namespace qmk::view_model
