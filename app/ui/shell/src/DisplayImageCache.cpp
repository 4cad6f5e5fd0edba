#include "DisplayImageCache.h"

#include <utility>

namespace qmk::ui {

DisplayImageCache::DisplayImageCache(Conversion convert)
    : convert_(std::move(convert)) {}

std::shared_ptr<view_model::OSImageData>
DisplayImageCache::imageOf(const std::shared_ptr<model::ImageData>& image) {
    if (!image) {
        return nullptr;
    }
    const auto found = entries_.find(image.get());
    // The same address may belong to a later image once the first is gone.
    if (found != entries_.end() && found->second.image.lock() == image) {
        if (auto converted = found->second.converted.lock()) {
            return converted;
        }
    }
    std::shared_ptr<view_model::OSImageData> converted = convert_(image);
    if (!converted) {
        return nullptr;
    }
    entries_[image.get()] = Entry{image, converted};
    if (entries_.size() >= dropAt_) {
        dropGoneEntries();
    }
    return converted;
}

void DisplayImageCache::dropGoneEntries() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.image.expired() || entry->second.converted.expired()) {
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
    // Drops again once as many entries have come on top of the live ones.
    dropAt_ = std::max<size_t>(64, entries_.size() * 2);
}

} // namespace qmk::ui
