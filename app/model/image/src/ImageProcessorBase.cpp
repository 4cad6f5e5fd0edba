// The framework's library handle, the profile queries and the registry of
// engine-handle ids per image placement.
#include "qmk/image/ImageProcessorBase.h"

#include "ipl/PixelforgeApi.h"
#include "qmk/image/ImageProcessSetting.h"

#include <algorithm>

namespace qmk::model {

// Wraps the imaging library behind one static handle and remembers which library handle id belongs
// to which image placement and processing type. initialize() fills the handle that the library
// calls pass along, and terminate() clears it. Ids obtained from the library are stored by
// registerHandleId(), looked up by getHandleId() and given back by the release methods. The list
// of ids is guarded by itemsMutex_, while the handle has no lock here. Ids have to be released
// before terminate(), because releasing them passes the handle.
void* ImageProcessorBase::iplHandle_ = nullptr;

namespace {

// Collapses library results to two values: kIplSuccess gives 0 and any other code gives 3, so
// callers cannot tell one library error from another.
int zeroOrFailure(int32_t result) {
    return result == ipl::kIplSuccess ? 0 : 3;
}

} // namespace

ImageProcessorBase::~ImageProcessorBase() = default;

void ImageProcessorBase::initialize() {
    // Without a library every later framework call reports the missing library.
    static_cast<void>(ipl::iplInitialize(&iplHandle_));
}

void ImageProcessorBase::terminate() {
    // The check, together with the reset to null, makes a repeated call do nothing.
    if (iplHandle_) {
        ipl::iplTerminate(iplHandle_);
        iplHandle_ = nullptr;
    }
}

int ImageProcessorBase::getSystemProfilePath(std::string* path) const {
    return zeroOrFailure(ipl::iplGetSystemProfilePath(iplHandle_, path));
}

int ImageProcessorBase::enumSystemProfilePaths(std::vector<std::string>* paths) const {
    return zeroOrFailure(ipl::iplEnumSystemProfilePaths(iplHandle_, paths));
}

int ImageProcessorBase::enumProfilePaths(const std::string& folder,
                                         std::vector<std::string>* paths) const {
    return zeroOrFailure(ipl::iplEnumProfilePaths(iplHandle_, folder, paths));
}

int ImageProcessorBase::getProfileInfo(const std::string& path, ipl::IplProfileInfo* info) const {
    return zeroOrFailure(ipl::iplGetProfileInfo(iplHandle_, path, info));
}

int ImageProcessorBase::getProfileInfoMemory(const ipl::IplColorProfile& profile,
                                             ipl::IplProfileInfo* info) const {
    return zeroOrFailure(ipl::iplGetProfileInfo(iplHandle_, profile, info));
}

// Returns the id of the first entry that matches all three keys, or -1 when there is none.
int ImageProcessorBase::getHandleId(int imageId, int imageItemId, ImageProcessingType type) const {
    common::MutexLock lock(itemsMutex_, true);
    for (const HandleIdItem& item : items_) {
        if (item.imageId == imageId && item.imageItemId == imageItemId && item.type == type) {
            return item.handleId;
        }
    }
    return -1;
}

// Appends without looking for an existing entry. A second entry with the same keys would stay
// hidden behind the first in getHandleId(), so callers look for -1 before they register.
void ImageProcessorBase::registerHandleId(int handleId, int imageId, int imageItemId,
                                          ImageProcessingType type) {
    common::MutexLock lock(itemsMutex_, true);
    items_.push_back({handleId, imageId, imageItemId, type});
}

void ImageProcessorBase::releaseHandle(int imageId, int imageItemId, ImageProcessingType type) {
    common::MutexLock lock(itemsMutex_, true);
    const auto it = std::find_if(items_.begin(), items_.end(), [&](const HandleIdItem& item) {
        return item.imageId == imageId && item.imageItemId == imageItemId && item.type == type;
    });
    if (it == items_.end()) {
        return;
    }
    // The id is read through the iterator, so this call has to come before the erase.
    ipl::iplReleaseHandleId(iplHandle_, it->handleId);
    items_.erase(it);
    items_.shrink_to_fit();
}

// Goes through the other overload, which takes the lock anew for each type, so the three releases
// are not one atomic step. Types without an entry are skipped.
void ImageProcessorBase::releaseHandle(int imageId, int imageItemId) {
    releaseHandle(imageId, imageItemId, ImageProcessingType::CRP);
    releaseHandle(imageId, imageItemId, ImageProcessingType::DRP);
    releaseHandle(imageId, imageItemId, ImageProcessingType::HRP);
}

// Returns a copy, so the caller can walk the list without holding the lock.
std::vector<HandleIdItem> ImageProcessorBase::handleIdItems() const {
    common::MutexLock lock(itemsMutex_, true);
    return items_;
}

void ImageProcessorBase::releaseAllHandle() {
    common::MutexLock lock(itemsMutex_, true);
    for (const HandleIdItem& item : items_) {
        ipl::iplReleaseHandleId(iplHandle_, item.handleId);
    }
    items_.clear();
    items_.shrink_to_fit();
}

// Hands back the raw library result, not the 0 or 3 of the band parameter methods, and leaves
// registering the id to the caller.
int ImageProcessorBase::createCrpHandle(unsigned imageWidth, unsigned imageHeight,
                                        unsigned printWidth, unsigned printHeight,
                                        unsigned resolutionX, unsigned resolutionY,
                                        unsigned filterId, int* handleId) {
    const uint32_t values[7] = {imageWidth,  imageHeight, printWidth, printHeight,
                                resolutionX, resolutionY, filterId};
    return ipl::iplGetHandleIdCRP(iplHandle_, values, handleId);
}

// Without a registered HRP entry the library is asked for id -1.
void* ImageProcessorBase::hrpHandle(int imageId, int imageItemId) const {
    return ipl::iplGetHrpHandle(iplHandle_,
                                getHandleId(imageId, imageItemId, ImageProcessingType::HRP));
}

bool ImageProcessorBase::canApplyDrp(const void* drpInfo, uint64_t size) const {
    return ipl::iplCanApplyDRP(iplHandle_, drpInfo, static_cast<size_t>(size)) == ipl::kIplSuccess;
}

int ImageProcessorBase::getBandParamCrp(const ImageProcessSetting& setting,
                                        ipl::IplFilterBandParam* band) const {
    if (!setting.needCRP()) {
        return 3;
    }
    return zeroOrFailure(ipl::iplGetBandParameterCRP(iplHandle_, band));
}

int ImageProcessorBase::getBandParamDrp(const ImageProcessSetting& setting, int imageId,
                                        int imageItemId, unsigned srcWidth, unsigned srcHeight,
                                        unsigned dstWidth, unsigned dstHeight, unsigned resolutionX,
                                        unsigned resolutionY, int filterId, const void* drpInfo,
                                        ipl::IplFilterBandParam* band) {
    const int registered = getHandleId(imageId, imageItemId, ImageProcessingType::DRP);
    if (!setting.needDRP()) {
        return 3;
    }
    // Goes in as the registered id or -1, and the library can change it through the pointer. The
    // separate registered value keeps the earlier state for the test after the call.
    int32_t id = registered;
    const uint32_t values[7] = {srcWidth,
                                srcHeight,
                                dstWidth,
                                dstHeight,
                                resolutionX,
                                resolutionY,
                                static_cast<uint32_t>(filterId)};
    if (ipl::iplGetBandParameterDRP(iplHandle_, values, &id, drpInfo, band) != ipl::kIplSuccess) {
        ipl::iplReleaseHandleId(iplHandle_, id);
        return 3;
    }
    // Avoids a duplicate entry: with registered -1 and a returned id of 7, 7 is stored, while a
    // placement that already had an id adds nothing.
    if (registered == -1) {
        registerHandleId(id, imageId, imageItemId, ImageProcessingType::DRP);
    }
    return 0;
}

int ImageProcessorBase::getBandParamHrp(int imageId, int imageItemId,
                                        ipl::IplFilterBandParam* band) const {
    const int id = getHandleId(imageId, imageItemId, ImageProcessingType::HRP);
    // Fails until an HRP id exists for the placement, which executeBandHdrPreProcess() registers.
    if (id == -1) {
        return 3;
    }
    return zeroOrFailure(ipl::iplGetBandParameterHRP(iplHandle_, id, band));
}

} // namespace qmk::model
