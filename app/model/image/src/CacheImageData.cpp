// The cached stages of an image and their locked list.
#include "qmk/image/CacheImageData.h"

#include "qmk/image/AdditionalData.h"
#include "qmk/image/ImageData.h"

#include <cassert>

namespace qmk::model {

CacheImageData::CacheImageData(std::shared_ptr<ImageData> imageData,
                               std::shared_ptr<ImageProcessSetting> setting, CacheType cacheType,
                               std::vector<std::shared_ptr<AdditionalData>> additionalData)
    : imageData_(std::move(imageData))
    , additionalData_(std::move(additionalData))
    , setting_(std::move(setting))
    , cacheType_(cacheType) {}

// An entry without a setting never matches, and the type is compared first. Which setting fields
// count for a stage is left to isSameCache.
bool CacheImageData::isSame(CacheType type, const ImageProcessSetting& setting) const {
    return cacheType_ == type && setting_ && setting_->isSameCache(type, setting);
}

// The first depth-capable raw entry without additional image data decides: if it has no metadata
// the result is null and later entries are not tried. The pointer is borrowed and does not keep
// the metadata alive.
const uint8_t* CacheImageData::getMetaDataRef() const {
    for (const auto& data : additionalData_) {
        if (data && data->type() == AdditionalDataType::DepthCapableRaw &&
            !data->additionalImageData()) {
            const auto meta = data->metaData();
            return meta ? meta->data() : nullptr;
        }
    }
    return nullptr;
}

// The entry's own reference counts as one, so 2 or more means somebody else holds the pixels too.
bool CacheImageData::isImageDataUsing() const {
    return imageData_ && imageData_.use_count() > 1;
}

// Matching entries leave the current list, but those whose pixels are still in use go to the
// retired list instead of being released. Each call first sweeps that list, so a retired entry
// goes at the first call that finds its pixels unused.
void CacheImageDataList::remove(const Predicate& predicate, const std::function<void()>& callback) {
    // Dropped after the lock is released, so large buffers are freed outside it.
    std::vector<std::shared_ptr<CacheImageData>> released;
    common::MutexLock lock(mutex_, true);
    std::vector<std::shared_ptr<CacheImageData>> retired;
    for (auto& entry : retired_) {
        (entry->isImageDataUsing() ? retired : released).push_back(std::move(entry));
    }
    std::vector<std::shared_ptr<CacheImageData>> kept;
    for (auto& entry : entries_) {
        if (!predicate(*entry)) {
            kept.push_back(std::move(entry));
        } else if (entry->isImageDataUsing()) {
            retired.push_back(std::move(entry));
        } else {
            released.push_back(std::move(entry));
        }
    }
    entries_ = std::move(kept);
    retired_ = std::move(retired);
    // Runs under the same lock and after the filtered list is in place, so add can replace an
    // entry without a moment in which others see neither.
    if (callback) {
        callback();
    }
    lock.unlock();
}

// Replaces whatever current entry has the same stage, so no second one of that stage remains. The
// entry must not be null.
void CacheImageDataList::add(const std::shared_ptr<CacheImageData>& entry) {
    const CacheType type = entry->cacheType();
    remove([type](const CacheImageData& old) { return old.cacheType() == type; },
           [this, &entry] { entries_.push_back(entry); });
}

void CacheImageDataList::remove(CacheType type) {
    remove([type](const CacheImageData& entry) { return entry.cacheType() == type; }, {});
}

// Entries without a setting have no mode to compare and stay.
void CacheImageDataList::remove(RenderingMode mode) {
    remove(
        [mode](const CacheImageData& entry) {
            return entry.imageProcessSetting() &&
                   entry.imageProcessSetting()->renderingMode() == mode;
        },
        {});
}

// The call also sweeps the retired list, so this frees retired entries that have since fallen out
// of use.
void CacheImageDataList::removeUnusedCache() {
    remove([](const CacheImageData& entry) { return !entry.isImageDataUsing(); }, {});
}

// Stages are tried from Stage3 down, so when both Stage3 and Stage1 match, the Stage3 entry is
// returned.
std::shared_ptr<CacheImageData> CacheImageDataList::find(const ImageProcessSetting& setting) const {
    common::MutexLock lock(mutex_, true);
    for (const CacheType type :
         {CacheType::Stage3, CacheType::Stage2, CacheType::Stage1, CacheType::Stage0}) {
        if (auto found = findCacheImageData(type, setting, lock)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<CacheImageData>
CacheImageDataList::findCacheImageData(CacheType type, const ImageProcessSetting& setting,
                                       [[maybe_unused]] const common::MutexLock& held) const {
    assert(held.holds(mutex_) && "the stages are looked up under the list's lock");
    // Current entries come first, but a retired one can still answer while it remains in its list.
    for (const auto* list : {&entries_, &retired_}) {
        for (const auto& entry : *list) {
            if (entry->isSame(type, setting)) {
                return entry;
            }
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<CacheImageData>> CacheImageDataList::entries() const {
    common::MutexLock lock(mutex_, true);
    return entries_;
}

} // namespace qmk::model
