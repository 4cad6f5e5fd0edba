// Image files made at test time: PNM pictures written here, turned into
// JPEGs by cjpeg and into TIFFs by ppm2tiff and tiffcp, or written through
// libtiff where no tool sets the tags (profile, resolution of one axis,
// extra samples, CMYK). djpeg gives the reference pixels and profiles.
#pragma once

#include "JpegFixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model::testing {

// A picture: samples interleaved, 16-bit ones as native words.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 3; // 1 gray, 3 RGB, 4 CMYK or RGB with alpha
    uint32_t bits = 8;
    Bytes bytes;

    uint32_t rowBytes() const { return width * channels * (bits / 8); }
    uint32_t sample(uint32_t x, uint32_t y, uint32_t c) const;
};

// Smooth ramps with a few sharp edges; the same for the same arguments.
Picture patternPicture(uint32_t width, uint32_t height, uint32_t channels, uint32_t bits);
// The rectangle of a picture.
Picture cropPicture(const Picture& picture, uint32_t left, uint32_t top, uint32_t width,
                    uint32_t height);

// What the libtiff writer puts into a file besides the samples.
struct TiffTags {
    uint16_t photometric = 2; // RGB
    uint16_t extraSamples = 0;
    bool separatePlanes = false;
    Bytes profile;
    std::optional<float> xResolution;
    std::optional<float> yResolution;
};

class ImageFiles : public JpegFixture {
public:
    std::string path(const std::string& name) const { return folder() + "/" + name; }
    Bytes readBytes(const std::string& file) const;

    // P5 (one channel) or P6 (three), 16-bit samples big-endian as PNM has them.
    std::string writePnm(const std::string& name, const Picture& picture) const;
    std::string cjpeg(const std::string& name, const Picture& picture,
                      const std::vector<std::string>& options) const;
    Picture djpeg(const std::string& jpeg) const;
    Bytes djpegProfile(const std::string& jpeg) const;
    // ppm2tiff without compression, with its options.
    std::string ppm2tiff(const std::string& name, const Picture& picture,
                         const std::vector<std::string>& options) const;
    std::string tiffcp(const std::string& name, const std::string& source,
                       const std::vector<std::string>& options) const;
    std::string writeTiff(const std::string& name, const Picture& picture,
                          const TiffTags& tags) const;
};

Picture readPnm(const Bytes& file);

} // namespace qmk::model::testing
