// Replays a fuzz target's seed corpus as an ordinary program, so the target
// keeps compiling and its seeds (valid files and the inputs of mended faults)
// keep passing in every test run. Arguments name corpus folders or files; a
// target may add seeds it writes itself through MqtFuzzExtraSeeds. Exit 0 when
// every input ran; a crash or sanitizer report fails the test.
#include "FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Optional, as for libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: hands each generated seed to the callback.
extern "C" __attribute__((weak)) void MqtFuzzExtraSeeds(void (*run)(const uint8_t* data,
                                                                    size_t size));

namespace {

size_t g_inputs = 0;

void runOne(const uint8_t* data, size_t size) {
    LLVMFuzzerTestOneInput(data, size);
    ++g_inputs;
}

void runFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::printf("replay %s (%zu bytes)\n", path.filename().c_str(), bytes.size());
    runOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                runFile(file);
            }
        } else {
            runFile(path);
        }
    }
    if (MqtFuzzExtraSeeds != nullptr) {
        MqtFuzzExtraSeeds(runOne);
    }
    qmk::fuzz::removeScratchFolder();
    std::printf("%zu inputs replayed\n", g_inputs);
    return g_inputs > 0 ? 0 : 1;
}
