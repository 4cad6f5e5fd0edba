// Silences the process's standard output stream.
#include "vrl/io/DebugOut.h"

#include <iostream>

namespace vrl {

namespace {

// The discarding buffer std::cout is pointed at. It is never destroyed: a
// process holds several copies of this library (one per engine), whose
// silencers end in the order the copies are finalised, so the stream must
// never be left on a buffer that is gone.
std::streambuf* Discarding() {
    static auto* buffer = new DebugStreamBuffer<char>();
    return buffer;
}

} // namespace

DebugOut::DebugOut()
    : previous_(std::cout.rdbuf(Discarding())) {
    std::cout.clear();
}

DebugOut::~DebugOut() {
    // Another silencer made later still holds the stream: it stays with it.
    if (std::cout.rdbuf() == Discarding()) {
        std::cout.rdbuf(previous_);
    }
    try {
        std::cout.clear();
    } catch (...) {
        // Clearing may raise when the stream asks for exceptions; exit goes on.
    }
}

} // namespace vrl
