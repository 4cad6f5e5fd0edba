// The pixels' anchor the image and print benchmarks share: one libjpeg-turbo
// decode of a whole JPEG plus one lcms2 transform of the decoded pixels
// between two profiles, 8 bits in, 16 out.
#pragma once

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <lcms2.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace mqt_bench {

// One libjpeg-turbo decode of the whole file into RGB.
inline std::vector<uint8_t> decodeJpeg(const std::string& path, uint32_t* width, uint32_t* height) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *width = info.output_width;
    *height = info.output_height;
    std::vector<uint8_t> pixels(size_t{*width} * *height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + size_t{info.output_scanline} * *width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return pixels;
}

// The decode plus one perceptual lcms2 transform from the input profile into
// the output profile at 16 bits; the bytes made.
inline uint64_t decodeAndTransform(const std::string& path, const std::string& inputProfile,
                                   const std::string& outputProfile) {
    uint32_t width = 0, height = 0;
    const auto pixels = decodeJpeg(path, &width, &height);
    cmsHPROFILE in = cmsOpenProfileFromFile(inputProfile.c_str(), "r");
    cmsHPROFILE out = cmsOpenProfileFromFile(outputProfile.c_str(), "r");
    cmsHTRANSFORM transform =
        cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_16, INTENT_PERCEPTUAL, 0);
    std::vector<uint16_t> matched(size_t{width} * height * 3);
    cmsDoTransform(transform, pixels.data(), matched.data(), width * height);
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    benchmark::DoNotOptimize(matched.data());
    return matched.size() * 2;
}

} // namespace mqt_bench
