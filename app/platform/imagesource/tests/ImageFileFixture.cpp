/*
 * Builds deterministic test pictures in memory and moves them through PNM, JPEG and TIFF files.
 * Pictures go out through the PNM writer, whose file feeds the command-line encoders, while the
 * libtiff writer takes samples straight from memory. Decoded JPEGs come back as PNM and are parsed
 * into the same in-memory form. 16-bit samples are native words in memory and big-endian in PNM,
 * so the writer and the parser each convert, and the two must stay inverses. Output names are
 * resolved in the fixture's folder, and the encoding and writing methods return the path for the
 * next step.
 */
#include "ImageFileFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tiffio.h>

namespace qmk::model::testing {

// The index counts samples, not bytes: with width 4 and 3 channels, x=1, y=2, c=2 gives
// (2*4+1)*3+2 = 29, which is byte 58 at 16 bits. Coordinates are not checked against the picture.
uint32_t Picture::sample(uint32_t x, uint32_t y, uint32_t c) const {
    const size_t index = (size_t{y} * width + x) * channels + c;
    if (bits == 16) {
        uint16_t v;
        std::memcpy(&v, bytes.data() + 2 * index, 2);
        return v;
    }
    return bytes[index];
}

Picture patternPicture(uint32_t width, uint32_t height, uint32_t channels, uint32_t bits) {
    Picture p{width, height, channels, bits, {}};
    p.bytes.resize(size_t{p.rowBytes()} * height);
    const uint32_t max = bits == 16 ? 65535 : 255;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t c = 0; c < channels; ++c) {
                // A ramp per channel in its own direction, a block edge every
                // 64 pixels, and a little texture.
                const double u = double(x) / std::max(1u, width - 1);
                const double v = double(y) / std::max(1u, height - 1);
                double value = c % 3 == 0 ? u : c % 3 == 1 ? v : (u + v) / 2;
                // Neighbouring blocks alternate like a chessboard. In a 700-wide picture, channel
                // 0 on the top row jumps from about 0.09 at x=63 to about 0.95 at x=64, before the
                // texture is added.
                if (((x / 64) + (y / 64)) % 2) {
                    value = 1.0 - value * 0.5;
                }
                // Scaling to 0.9 leaves room for the texture of 0, 0.025 or 0.05, so the value
                // never passes 0.95 and the rounded sample fits its type without clamping (at most
                // 242 at 8 bits).
                value = value * 0.9 + 0.05 * ((x * 7 + y * 13 + c * 5) % 3) / 2.0;
                const uint32_t s = uint32_t(value * max + 0.5);
                const size_t index = (size_t{y} * width + x) * channels + c;
                if (bits == 16) {
                    const uint16_t w = uint16_t(s);
                    std::memcpy(p.bytes.data() + 2 * index, &w, 2);
                } else {
                    p.bytes[index] = uint8_t(s);
                }
            }
        }
    }
    return p;
}

// The rectangle must lie inside the picture, as rows are copied by pointer. The result is tightly
// packed, with a row length of its own.
Picture cropPicture(const Picture& picture, uint32_t left, uint32_t top, uint32_t width,
                    uint32_t height) {
    Picture out{width, height, picture.channels, picture.bits, {}};
    const size_t pixel = picture.channels * (picture.bits / 8);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* from =
            picture.bytes.data() + size_t{top + y} * picture.rowBytes() + left * pixel;
        out.bytes.insert(out.bytes.end(), from, from + width * pixel);
    }
    return out;
}

Bytes ImageFiles::readBytes(const std::string& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ImageFiles::writePnm(const std::string& name, const Picture& picture) const {
    // The newline after the maximum value is the single separator before the samples. A 2 x 1 gray
    // 8-bit picture starts with P5, then 2 1, then 255, each on its own line.
    const std::string header =
        std::string(picture.channels == 1 ? "P5" : "P6") + "\n" + std::to_string(picture.width) +
        " " + std::to_string(picture.height) + "\n" + (picture.bits == 16 ? "65535" : "255") + "\n";
    Bytes file(header.begin(), header.end());
    if (picture.bits == 16) {
        for (size_t i = 0; i + 1 < picture.bytes.size(); i += 2) {
            uint16_t v;
            std::memcpy(&v, picture.bytes.data() + i, 2);
            // Shifting the value gives high byte first on any host: 0x1234 is stored as 0x12,
            // 0x34.
            file.push_back(uint8_t(v >> 8));
            file.push_back(uint8_t(v));
        }
    } else {
        file.insert(file.end(), picture.bytes.begin(), picture.bytes.end());
    }
    return writeFile(name, file);
}

Picture readPnm(const Bytes& file) {
    // Header: magic, width, height, maxval, each after white space.
    size_t at = 0;
    // Leaves the position on the white space that ended the token, which the step to the samples
    // relies on. At the end of the data it returns an empty string, on which std::stoul throws.
    auto token = [&]() {
        while (at < file.size() && std::isspace(file[at])) {
            ++at;
        }
        std::string t;
        while (at < file.size() && !std::isspace(file[at])) {
            t.push_back(char(file[at++]));
        }
        return t;
    };
    const std::string magic = token();
    Picture p;
    p.channels = magic == "P5" ? 1 : 3;
    p.width = uint32_t(std::stoul(token()));
    p.height = uint32_t(std::stoul(token()));
    p.bits = std::stoul(token()) > 255 ? 16 : 8;
    // Steps over exactly one byte. Skipping all white space here would swallow leading samples
    // that happen to be 0x20 or 0x0A.
    ++at;
    const size_t size = size_t{p.rowBytes()} * p.height;
    // Bytes beyond the computed size are ignored; only too few are an error.
    if (file.size() < at + size) {
        throw std::runtime_error("short PNM");
    }
    p.bytes.assign(file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(at + size));
    if (p.bits == 16) {
        for (size_t i = 0; i + 1 < p.bytes.size(); i += 2) {
            const uint16_t v = uint16_t(p.bytes[i] << 8 | p.bytes[i + 1]);
            std::memcpy(p.bytes.data() + i, &v, 2);
        }
    }
    return p;
}

std::string ImageFiles::cjpeg(const std::string& name, const Picture& picture,
                              const std::vector<std::string>& options) const {
    // The source keeps the full output name, so photo.jpg is encoded from photo.jpg.pnm and the
    // two files never collide.
    const std::string source = writePnm(name + ".pnm", picture);
    std::vector<std::string> args = {"cjpeg"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-outfile", path(name), source});
    runProgram(args, "libjpeg-turbo-progs");
    return path(name);
}

Picture ImageFiles::djpeg(const std::string& jpeg) const {
    const std::string out = jpeg + ".djpeg.pnm";
    // With -pnm, djpeg writes P5 for grayscale and P6 for colour output, so the channel count of
    // the result follows the JPEG.
    runProgram({"djpeg", "-pnm", "-outfile", out, jpeg}, "libjpeg-turbo-progs");
    return readPnm(readBytes(out));
}

Bytes ImageFiles::djpegProfile(const std::string& jpeg) const {
    const std::string out = jpeg + ".icc";
    // djpeg still decodes the image when extracting the profile, so the pixels go to a file that
    // is not read.
    runProgram({"djpeg", "-icc", out, "-outfile", jpeg + ".discard.pnm", jpeg},
               "libjpeg-turbo-progs");
    return readBytes(out);
}

std::string ImageFiles::ppm2tiff(const std::string& name, const Picture& picture,
                                 const std::vector<std::string>& options) const {
    const std::string source = writePnm(name + ".pnm", picture);
    // ppm2tiff would otherwise compress with PackBits. The caller's options come after this one,
    // so a later -c can replace it.
    std::vector<std::string> args = {"ppm2tiff", "-c", "none"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {source, path(name)});
    runProgram(args, "libtiff-tools");
    return path(name);
}

// The source is a complete path, such as another method returned, while the name is resolved in
// the folder.
std::string ImageFiles::tiffcp(const std::string& name, const std::string& source,
                               const std::vector<std::string>& options) const {
    std::vector<std::string> args = {"tiffcp"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {source, path(name)});
    runProgram(args, "libtiff-tools");
    return path(name);
}

std::string ImageFiles::writeTiff(const std::string& name, const Picture& picture,
                                  const TiffTags& tags) const {
    const std::string file = path(name);
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    if (!tiff) {
        throw std::runtime_error("cannot write " + file);
    }
    // The tags come before the first scanline because libtiff fixes the layout once writing
    // starts. Samples per pixel must also precede the extra samples, whose count libtiff checks
    // against it.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(picture.bits));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(picture.channels));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, tags.photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG,
                 tags.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16u);
    if (tags.extraSamples) {
        // Extra samples are included in the channel count: RGB with alpha has 4 channels and 1
        // extra. libtiff copies the array, so it may end with this block.
        std::vector<uint16_t> types(tags.extraSamples, EXTRASAMPLE_UNASSALPHA);
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, tags.extraSamples, types.data());
    }
    if (!tags.profile.empty()) {
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(tags.profile.size()), tags.profile.data());
    }
    if (tags.xResolution) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, *tags.xResolution);
    }
    if (tags.yResolution) {
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, *tags.yResolution);
    }
    // One axis may be set without the other, and the unit is written for either.
    if (tags.xResolution || tags.yResolution) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    const size_t sampleBytes = picture.bits / 8;
    std::vector<uint8_t> line(picture.rowBytes());
    // Separate planes take one pass over all rows per channel, so each plane is written whole, top
    // to bottom, before the next; interleaved samples take a single pass.
    const uint32_t planes = tags.separatePlanes ? picture.channels : 1;
    for (uint32_t plane = 0; plane < planes; ++plane) {
        for (uint32_t y = 0; y < picture.height; ++y) {
            const uint8_t* row = picture.bytes.data() + size_t{y} * picture.rowBytes();
            if (tags.separatePlanes) {
                for (uint32_t x = 0; x < picture.width; ++x) {
                    // Gathers one channel into the front of the line: for plane 1 of 8-bit RGB,
                    // pixel 2 comes from row byte 2*3+1 = 7 and lands at byte 2.
                    std::memcpy(line.data() + x * sampleBytes,
                                row + (size_t{x} * picture.channels + plane) * sampleBytes,
                                sampleBytes);
                }
            } else {
                // TIFFWriteScanline takes a non-const buffer, so it gets a copy and the caller's
                // picture stays untouched.
                std::memcpy(line.data(), row, line.size());
            }
            if (TIFFWriteScanline(tiff, line.data(), y, uint16_t(plane)) < 0) {
                // The handle has no owner that would release it when the exception leaves, so it
                // is closed first.
                TIFFClose(tiff);
                throw std::runtime_error("cannot write " + file);
            }
        }
    }
    TIFFClose(tiff);
    return file;
}

} // namespace qmk::model::testing
