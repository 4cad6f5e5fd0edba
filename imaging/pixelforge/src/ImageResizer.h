// Resizers for parts of images: the source holds the part of the full source
// that starts at the source rectangle's corner; the target receives the part
// of the full target given by the target rectangle.
#pragma once

#include "ipl/IplImage.h"

#include <memory>

namespace ipl {

class ImageResizer {
public:
    virtual ~ImageResizer() = default;
    // Allocates the target (the source's format, the target's size) and
    // fills it; false when the target is empty or memory runs out.
    virtual bool resize(IplSize sourceFull, IplSize targetFull, IplRect sourceRect,
                        IplRect targetRect, const IplImage& source, IplImage* target) = 0;

    // Bilinear for method 1, nearest neighbour for every other value.
    static std::unique_ptr<ImageResizer> create(uint32_t method);
    // An empty target of the given size with the source's colour space,
    // padding unit and profile; resize allocates its pixels.
    static IplImage targetFor(IplSize size, const IplImage& source);
};

class ImageResizerBilinear : public ImageResizer {
public:
    bool resize(IplSize sourceFull, IplSize targetFull, IplRect sourceRect, IplRect targetRect,
                const IplImage& source, IplImage* target) override;
};

// Unlike the bilinear resizer, no half-pixel shift.
class ImageResizerNearestNeighbor : public ImageResizer {
public:
    bool resize(IplSize sourceFull, IplSize targetFull, IplRect sourceRect, IplRect targetRect,
                const IplImage& source, IplImage* target) override;
};

} // namespace ipl
