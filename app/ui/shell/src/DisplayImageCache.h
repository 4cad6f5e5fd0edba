// The core's images as the views draw them, in the display's colour space,
// converted once per image: while a view still holds the converted handle,
// the same image gives the same handle back, so a view that keys its pixmap
// on the handle draws again without converting. The cache holds neither the
// images nor their conversions; an entry whose image or handle is gone is
// dropped on a later call. The core's images never change once made, so an
// image's conversion stays right for its life. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

namespace qmk::model {
class ImageData;
}

namespace qmk::view_model {
class OSImageData;
}

namespace qmk::ui {

class DisplayImageCache {
public:
    using Conversion = std::function<std::shared_ptr<view_model::OSImageData>(
        const std::shared_ptr<model::ImageData>& image)>;

    explicit DisplayImageCache(Conversion convert);

    // The handle of the image: the one still held from an earlier call, else
    // a new conversion (null when the conversion gives none).
    std::shared_ptr<view_model::OSImageData>
    imageOf(const std::shared_ptr<model::ImageData>& image);

    // The entries kept, live or not yet dropped.
    size_t entryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<model::ImageData> image;
        std::weak_ptr<view_model::OSImageData> converted;
    };

    void dropGoneEntries();

    Conversion convert_;
    std::map<const model::ImageData*, Entry> entries_;
    size_t dropAt_ = 64;
};

} // namespace qmk::ui
