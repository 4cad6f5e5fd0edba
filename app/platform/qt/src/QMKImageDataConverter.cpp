/*
 * Turns model pixels into QImages, either for display, with the display's colour space, or in
 * device values without one. Display requests look in a small cache for the whole process first;
 * otherwise the pixels are wrapped or copied outside the lock and the result is added to the
 * cache. One mutex guards both the cache and the display profile last parsed.
 */
#include "qmk/platform/qt/QMKImageDataConverter.h"

#include "qmk/image/ImageDataWrapper.h"
#include "qmk/image/PixelThreads.h"

#include "qmk/common/PlatformServices.h"

#include <climits>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::platform {

namespace {

// Entries leave in the order they came: a hit does not move one, so a seventh conversion drops the
// oldest however often it was used.
constexpr std::size_t kCacheEntries = 6;

struct CacheEntry {
    std::string id;
    QImage image;
};

// The conversions of the whole process, oldest first, and the display's
// colour space with the profile it was read from.
struct ConverterState {
    std::mutex mutex;
    std::deque<CacheEntry> cache;
    std::vector<std::uint8_t> displayProfile;
    QColorSpace display{QColorSpace::SRgb};
};

ConverterState& state() {
    static ConverterState s;
    return s;
}

void releaseBuffer(void* info) {
    // Called by Qt when the last QImage on the buffer goes. It deletes the heap-held shared_ptr,
    // and the pixels go with it only if no other owner is left.
    delete static_cast<std::shared_ptr<const model::ImageData>*>(info);
}

// A new image over (or copied from) the pixels; null when they do not hold
// width × height pixels of three samples.
QImage makeImage(const model::IImageData& image, const std::shared_ptr<model::ImageData>* owner) {
    const model::ImageSize size = image.size();
    const auto depth = image.imageDataSpec().bitDepth;
    const uint64_t sampleBytes = depth == model::BitDepth::Bits16  ? 2
                                 : depth == model::BitDepth::Bits8 ? 1
                                                                   : 0;
    const uint64_t rowBytes = image.bytesPerRow();
    // A row may be longer than its pixels but not shorter: 100 pixels of 16 bits need 600 bytes.
    // That test also turns away a row length of 0 before the division, which stands in for
    // rowBytes * height because the product could overflow. The last row must be there at full
    // length too.
    if (sampleBytes == 0 || size.width == 0 || size.height == 0 || size.width > INT_MAX ||
        size.height > INT_MAX || rowBytes < 3 * sampleBytes * size.width ||
        image.dataSize() / rowBytes < size.height) {
        return {};
    }
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    const uint8_t* pixels = image.data();
    // Only 8-bit pixels with a shared owner are used in place. 16-bit ones are always copied, as
    // Qt has no format of three 16-bit samples.
    if (sampleBytes == 1 && owner) {
        // The image holds its own reference to the buffer.
        auto* keep = new std::shared_ptr<const model::ImageData>(*owner);
        QImage wrapped(pixels, width, height, static_cast<qsizetype>(rowBytes),
                       QImage::Format_RGB888, &releaseBuffer, keep);
        if (wrapped.isNull()) {
            // An image that could not be made never calls releaseBuffer(), so the reference is
            // dropped here.
            delete keep;
        }
        return wrapped;
    }
    QImage copy(width, height, sampleBytes == 1 ? QImage::Format_RGB888 : QImage::Format_RGBX64);
    if (copy.isNull()) {
        return {};
    }
    model::parallelRows(size.height, 64, [&](std::size_t begin, std::size_t end) {
        for (std::size_t y = begin; y < end; ++y) {
            const uint8_t* in = pixels + y * rowBytes;
            // `copy` has no second reference yet, so scanLine() does not detach and the threads
            // can fill their own rows at once.
            uchar* out = copy.scanLine(static_cast<int>(y));
            if (sampleBytes == 1) {
                // Only the pixels are copied, since the row lengths may differ: Qt pads rows to 4
                // bytes, 15 bytes of pixels to 16.
                std::memcpy(out, in, 3 * size.width);
                continue;
            }
            // Native-order 16-bit RGB to RGBX64.
            for (uint32_t x = 0; x < size.width; ++x) {
                quint16 px[4];
                // Copied through a local array because the source may not be aligned for 16-bit
                // reads.
                std::memcpy(px, in + x * 6, 6);
                px[3] = 0xFFFF;
                std::memcpy(out + x * 8, px, 8);
            }
        }
    });
    return copy;
}

QImage convert(const model::IImageData& image, bool deviceRGB,
               const std::shared_ptr<model::ImageData>* owner) {
    if (!image.data()) {
        return {};
    }
    ConverterState& s = state();
    // Fetched before the lock below: displayColorSpace() takes the same mutex, which is not
    // recursive, so calling it under the lock would deadlock.
    const QColorSpace display =
        deviceRGB ? QColorSpace() : QMKImageDataConverter::displayColorSpace();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const CacheEntry& entry : s.cache) {
            if (entry.id == image.uniqueIdStr()) {
                const QSize size(static_cast<int>(image.size().width),
                                 static_cast<int>(image.size().height));
                if (!deviceRGB && entry.image.size() == size) {
                    return entry.image;
                }
                break;
            }
        }
    }
    // Made outside the lock: other threads convert meanwhile.
    QImage made = makeImage(image, owner);
    if (made.isNull()) {
        return {};
    }
    if (!deviceRGB) {
        made.setColorSpace(display);
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    // The cached copy shares its pixels with the one returned. For a wrapped buffer this keeps the
    // model's pixels alive until the entry is dropped, even if the caller lets go earlier.
    s.cache.push_back({image.uniqueIdStr(), made});
    if (s.cache.size() > kCacheEntries) {
        s.cache.pop_front();
    }
    return made;
}

} // namespace

QImage QMKImageDataConverter::imageWithImageData(const model::IImageData& image, bool deviceRGB) {
    return convert(image, deviceRGB, nullptr);
}

QImage QMKImageDataConverter::imageWithImageData(const model::ImageData& image, bool deviceRGB) {
    const model::ImageDataWrapper wrapper(image);
    // Without an owner the pixels are copied, so the result does not depend on the lifetime of
    // `image`.
    return convert(wrapper, deviceRGB, nullptr);
}

QImage QMKImageDataConverter::imageWithImageData(const std::shared_ptr<model::ImageData>& image,
                                                 bool deviceRGB) {
    if (!image) {
        return {};
    }
    const model::ImageDataWrapper wrapper(*image);
    // Passing the owner on lets 8-bit pixels be shared instead of copied; later writes to them
    // show in the QImage.
    return convert(wrapper, deviceRGB, &image);
}

QColorSpace QMKImageDataConverter::displayColorSpace() {
    // Asked on every conversion, so a change of display profile shows in the
    // next image; the profile is parsed again only when its bytes change.
    std::vector<std::uint8_t> profile;
    if (const auto& display = common::platformServices().display) {
        profile = display->mainDisplayProfile();
    }
    ConverterState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // With no display service the profile is empty and equals the initial one, so sRGB stays in
    // place.
    if (profile != s.displayProfile) {
        QColorSpace space = QColorSpace::fromIccProfile(QByteArray(
            reinterpret_cast<const char*>(profile.data()), static_cast<qsizetype>(profile.size())));
        s.display = space.isValid() ? space : QColorSpace(QColorSpace::SRgb);
        // Remembered even if it did not parse, so a bad profile is not parsed again on each call.
        s.displayProfile = std::move(profile);
    }
    return s.display;
}

} // namespace qmk::platform
