// An observable size of 32-bit integers; the unit is the owner's.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/SizeBase.h"

#include <memory>

namespace qmk::model {

class Size : public SizeBase {
public:
    Size() = default;
    Size(int32_t width, int32_t height);
    explicit Size(const ImageSize& size);
    ~Size() override;

    static std::shared_ptr<Size> create();
    static std::shared_ptr<Size> create(const Size& other);
    static std::shared_ptr<Size> create(const ImageSize& size);
    static std::shared_ptr<Size> create(int32_t width, int32_t height);

    bool operator==(const Size& other) const;
    bool operator!=(const Size& other) const { return !(*this == other); }

    // Each extent clamped to [min, max].
    Size normalizeSize(const Size& min, const Size& max) const;
    // min <= this <= max in both extents.
    bool checkSize(const Size& min, const Size& max) const;
    // Exchanges width and height in place without notifying.
    void swap();
    // A new size with width and height exchanged.
    static Size swap(const Size& size);
    // Width / Height; 0.0 when Height is 0.
    double getAspectRatio() const;
    // The largest size of this aspect ratio inside box, in whole units. A 0 x 0
    // size or box gives this size unchanged.
    Size getInscribedSize(const Size& box) const;
    // The smallest size of the given aspect ratio (width / height) around this
    // size; 0 x 0 when either extent or the ratio is 0.
    Size getCircumscribedSize(double ratio) const;
};

} // namespace qmk::model
