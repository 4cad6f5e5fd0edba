// Shared helpers of the framework's tests.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pf_test {

namespace fs = std::filesystem;

void* library() {
    static void* handle = nullptr;
    if (handle == nullptr) {
        EXPECT_EQ(ipl::iplInitialize(&handle), 0) << "colour module not found";
    }
    return handle;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::string scratchDir(const std::string& name) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const fs::path base =
        fs::path(cache != nullptr ? cache : ".") / "marquetta" / "pixelforge-tests";
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        base / (std::string(info->test_suite_name()) + "." + info->name() + "." + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(base, fs::perms::owner_all, fs::perm_options::replace);
    return dir.string();
}

ipl::IplImage makeImage(const std::vector<uint8_t>& pixels, uint32_t width, uint32_t height,
                        ipl::IplColorSpace cs, uint16_t padding,
                        const std::vector<uint8_t>& profile) {
    return ipl::IplImage(pixels.data(), pixels.size(), {width, height}, cs, padding,
                         profile.empty() ? nullptr : profile.data(), profile.size());
}

std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& samples) {
    std::vector<uint8_t> b(samples.size() * 2);
    std::memcpy(b.data(), samples.data(), b.size());
    return b;
}

std::vector<uint16_t> samplesOf(const ipl::IplImage& image) {
    std::vector<uint16_t> s(image.dataSize() / 2);
    std::memcpy(s.data(), image.data(), s.size() * 2);
    return s;
}

} // namespace pf_test
