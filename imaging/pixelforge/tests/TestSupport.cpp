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

// Supplies the tests with a library handle, files, synthetic 16-bit RGB pixels and two ways of
// processing an image in parts. Samples from photo() become an input through bytesOf() and
// makeImage(), runOperation() processes it, and samplesOf() reads the output back. tiles() and
// paddedBand() compute geometry that pasteTile() and unpadBand() later use to pick the wanted
// pixels out of a result.
void* library() {
    static void* handle = nullptr;
    if (handle == nullptr) {
        // After a failure that leaves the handle null, the next call tries again.
        EXPECT_EQ(ipl::iplInitialize(&handle), 0) << "colour module not found";
    }
    return handle;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error.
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
    // This is null outside a running test, so the function may be called only from inside one.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        base / (std::string(info->test_suite_name()) + "." + info->name() + "." + name);
    // Clears what an earlier run, or an earlier call with the same name in this test, left behind.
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

std::vector<uint16_t> photo(uint32_t width, uint32_t height, const PhotoRecipe& r) {
    std::vector<uint16_t> px(size_t(width) * height * 3);
    uint32_t seed = r.seed;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // One step per pixel, wrapping at 32 bits, so a recipe gives the same photo each time;
            // the three channels share the value and take its bits from 8, 9 and 10 upwards.
            seed = seed * 1664525u + 1013904223u;
            const uint32_t base =
                ((x / r.cellWidth + y / r.cellHeight) % 2 ? r.brightLevel : r.darkLevel) +
                x * r.gradientPerColumn;
            for (uint32_t k = 0; k < 3; ++k)
                px[(size_t(y) * width + x) * 3 + k] = uint16_t(std::min<uint32_t>(
                    65535, base + k * r.channelStep + ((seed >> (8 + k)) & r.noiseMask)));
        }
    }
    return px;
}

int32_t runOperation(void* lib, const ipl::IplOperation& operation, const ipl::IplImage& input,
                     ipl::IplImage* output) {
    void* scenario = nullptr;
    EXPECT_EQ(ipl::iplScenarioInitialize(lib, &scenario), 0);
    int32_t result = ipl::iplScenarioAppend(lib, scenario, operation);
    if (result == 0)
        result = ipl::iplScenarioExecute(lib, scenario, input, output, nullptr);
    // Runs after a failed append too, and is checked apart so that the earlier error stays the
    // result.
    EXPECT_EQ(ipl::iplScenarioTerminate(lib, scenario), 0);
    return result;
}

std::vector<Tile> tiles(uint32_t width, uint32_t height, uint32_t unit, uint32_t margin) {
    std::vector<Tile> out;
    for (uint32_t y0 = 0; y0 < height; y0 += unit) {
        for (uint32_t x0 = 0; x0 < width; x0 += unit) {
            const uint32_t x1 = std::min(width, x0 + unit), y1 = std::min(height, y0 + unit);
            // Compared before subtracting because the values are unsigned and would wrap. With
            // width 100, unit 64 and margin 8, the second tile owns x 64 to 99 and its cut covers
            // 56 to 99.
            const uint32_t cx0 = x0 >= margin ? x0 - margin : 0;
            const uint32_t cy0 = y0 >= margin ? y0 - margin : 0;
            const uint32_t cx1 = std::min(width, x1 + margin), cy1 = std::min(height, y1 + margin);
            out.push_back(Tile{{x0, y0, x1 - x0, y1 - y0}, {cx0, cy0, cx1 - cx0, cy1 - cy0}});
        }
    }
    return out;
}

void pasteTile(const std::vector<uint16_t>& result, const Tile& tile, std::vector<uint16_t>& image,
               uint32_t width) {
    const ipl::IplRect& own = tile.own;
    const ipl::IplRect& cut = tile.cut;
    // The cut must contain the tile's own rectangle, since the offsets are unsigned: own.x 64 in a
    // cut from 56 starts at column 8 of the result.
    for (uint32_t y = own.y; y < own.y + own.height; ++y)
        std::copy_n(&result[((size_t(y - cut.y)) * cut.width + (own.x - cut.x)) * 3],
                    size_t(own.width) * 3, &image[(size_t(y) * width + own.x) * 3]);
}

PaddedBand paddedBand(const ipl::IplFilterBandParam& band, const ipl::FilterImageCreateParam& c) {
    PaddedBand p{};
    p.width = c.widthBandCount * band.unitWidth + (c.overlapLeft ? band.marginLeft : 0) +
              (c.overlapRight ? band.marginRight : 0);
    p.height = c.heightBandCount * band.unitHeight + (c.overlapTop ? band.marginTop : 0) +
               (c.overlapBottom ? band.marginBottom : 0);
    // With a left margin of 16, startX 0 gives 16, 10 gives 6, and 16 or more gives 0.
    p.left = c.overlapLeft && c.startX < band.marginLeft ? band.marginLeft - c.startX : 0;
    p.top = c.overlapTop && c.startY < band.marginTop ? band.marginTop - c.startY : 0;
    p.rect.left = c.overlapLeft ? int32_t(band.marginLeft) : 0;
    p.rect.top = c.overlapTop ? int32_t(band.marginTop) : 0;
    // Right and bottom are inclusive: two units of 256 after a margin of 16 span 16 to 527.
    p.rect.right = p.rect.left + int32_t(c.widthBandCount * band.unitWidth) - 1;
    p.rect.bottom = p.rect.top + int32_t(c.heightBandCount * band.unitHeight) - 1;
    return p;
}

std::vector<uint16_t> unpadBand(const PaddedBand& p, const std::vector<uint16_t>& result,
                                uint32_t w, uint32_t h) {
    std::vector<uint16_t> out(size_t(w) * h * 3, 0);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            // Signed 64-bit, to compare with the signed rectangle. With left 6 and rect.left 16,
            // source column 9 maps to 15 and stays zero, while 10 maps to 16 and is copied.
            const int64_t px = int64_t(x) + p.left, py = int64_t(y) + p.top;
            if (px >= p.rect.left && px <= p.rect.right && py >= p.rect.top && py <= p.rect.bottom)
                std::copy_n(&result[(size_t(py) * p.width + size_t(px)) * 3], 3,
                            &out[(size_t(y) * w + x) * 3]);
        }
    return out;
}

} // namespace pf_test
