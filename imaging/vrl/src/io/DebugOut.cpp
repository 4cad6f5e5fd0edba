// Silences the process's standard output stream.
#include "vrl/io/DebugOut.h"

#include <iostream>

namespace vrl {

DebugOut::DebugOut()
    : previous_(std::cout.rdbuf(this)) {
    std::cout.clear();
}

DebugOut::~DebugOut() {
    std::cout.rdbuf(previous_);
    try {
        std::cout.clear();
    } catch (...) {
        // Clearing may raise when the stream asks for exceptions; exit goes on.
    }
}

} // namespace vrl
