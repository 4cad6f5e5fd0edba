// The application's access to the image-processing framework: the one
// library handle of the process, the colour-profile queries, and per image
// placement the ids of the engine handles (contrast, depth, HDR print) the
// framework keeps for it, so that the band queries and band operations of
// one print image share the engine state and the handles are released when
// the placement is done. Results: 0 success, 3 failure (the CRP handle
// passes the framework's code through).
//
// The registry has a lock of its own, so print bands on the print thread
// and previews on the image thread may use one processor side by side.
#pragma once

#include "ipl/IplDataStore.h"
#include "ipl/IplTypes.h"
#include "qmk/common/Mutex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {

class ImageProcessSetting;

enum class ImageProcessingType : int32_t {
    CRP = 0,
    HRP = 1,
    DRP = 2,
};

struct HandleIdItem {
    int32_t handleId;
    int32_t imageId;
    int32_t imageItemId;
    ImageProcessingType type;
};

class ImageProcessorBase {
public:
    ImageProcessorBase() = default;
    ImageProcessorBase(const ImageProcessorBase&) = delete;
    ImageProcessorBase& operator=(const ImageProcessorBase&) = delete;
    virtual ~ImageProcessorBase();

    // Creates the process's library handle when there is none (once the
    // application has finished launching); the framework's answer is not
    // needed: without a handle every later call fails.
    static void initialize();
    // Releases the handle (when the application terminates).
    static void terminate();
    // Null before initialize and after terminate.
    static void* iplHandle() { return iplHandle_; }

    int getSystemProfilePath(std::string* path) const;
    int enumSystemProfilePaths(std::vector<std::string>* paths) const;
    int enumProfilePaths(const std::string& folder, std::vector<std::string>* paths) const;
    int getProfileInfo(const std::string& path, ipl::IplProfileInfo* info) const;
    int getProfileInfoMemory(const ipl::IplColorProfile& profile, ipl::IplProfileInfo* info) const;

    // The handle id of the first item with these values; -1 when none.
    int getHandleId(int imageId, int imageItemId, ImageProcessingType type) const;
    // Appends; a placement registered twice keeps both items.
    void registerHandleId(int handleId, int imageId, int imageItemId, ImageProcessingType type);
    // Releases and removes the first matching item; nothing when none.
    void releaseHandle(int imageId, int imageItemId, ImageProcessingType type);
    // The placement's CRP, DRP, then HRP item.
    void releaseHandle(int imageId, int imageItemId);
    void releaseAllHandle();
    // A copy, taken under the registry's lock.
    std::vector<HandleIdItem> handleIdItems() const;

    // The framework's code; the caller registers the id.
    int createCrpHandle(unsigned imageWidth, unsigned imageHeight, unsigned printWidth,
                        unsigned printHeight, unsigned resolutionX, unsigned resolutionY,
                        unsigned filterId, int* handleId);
    // The analysed HDR engine of the placement's first HRP item; null when none.
    void* hrpHandle(int imageId, int imageItemId) const;
    // The depth engine accepts the depth information, a block of size bytes
    // (a block shorter than the engine's record is refused unread).
    bool canApplyDrp(const void* drpInfo, uint64_t size) const;

    // 3 when the recipe needs no contrast reproduction.
    int getBandParamCrp(const ImageProcessSetting& setting, ipl::IplFilterBandParam* band) const;
    // 3, calling nothing, when the recipe needs no depth reproduction. The
    // framework makes a depth handle when the placement has none live and
    // it is registered; a failed query releases the id it was left with.
    int getBandParamDrp(const ImageProcessSetting& setting, int imageId, int imageItemId,
                        unsigned srcWidth, unsigned srcHeight, unsigned dstWidth,
                        unsigned dstHeight, unsigned resolutionX, unsigned resolutionY,
                        int filterId, const void* drpInfo, ipl::IplFilterBandParam* band);
    // 3 when the placement has no HRP item (the pre-print path registers it).
    int getBandParamHrp(int imageId, int imageItemId, ipl::IplFilterBandParam* band) const;

private:
    static void* iplHandle_;
    mutable common::Mutex itemsMutex_;
    std::vector<HandleIdItem> items_;
};

} // namespace qmk::model
