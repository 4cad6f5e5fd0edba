// A target with a fault planted on purpose: an input whose first byte is 32
// or more shifts an int past its width. Its replay compiles with the fuzz
// build's sanitizer flags, and fuzz.fuzz_planted_undefined.stops checks that
// a run stops at the report instead of going on to the next input.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    volatile int one = 1;
    volatile int shifted = one << data[0];
    static_cast<void>(shifted);
    return 0;
}
