// What identifies one print pre-processing of an image: the image, the print
// size and resolution, the engine filter table, the print depth and the
// placement's whole-image needs. One pre-processing serves every item of an
// image, so the item index is carried but not compared.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class ImagePreProcessSetting;

class PrintPreProcessingRequestParam {
public:
    PrintPreProcessingRequestParam(const ImageID& imageID, int32_t imageItemId,
                                   const Size& requestSize_px, const Resolution& outputResolution,
                                   int32_t filterId, BitDepth printBitDepth,
                                   std::shared_ptr<ImagePreProcessSetting> imagePreProcessSetting);

    const ImageID& imageID() const { return imageID_; }
    int32_t imageItemId() const { return imageItemId_; }
    const Size& requestSize_px() const { return requestSize_px_; }
    const Resolution& outputResolution() const { return outputResolution_; }
    int32_t filterId() const { return filterId_; }
    BitDepth printBitDepth() const { return printBitDepth_; }
    const std::shared_ptr<ImagePreProcessSetting>& imagePreProcessSetting() const {
        return imagePreProcessSetting_;
    }

    // Same image, request size, both resolution values, print depth and
    // filter id, and the same pre-process answers; the item index is not
    // compared. Two requests without a pre-process setting are the same in
    // that respect; one with and one without are not.
    bool isSame(const PrintPreProcessingRequestParam& other) const;

private:
    ImageID imageID_;
    int32_t imageItemId_;
    Size requestSize_px_;
    Resolution outputResolution_;
    int32_t filterId_;
    BitDepth printBitDepth_;
    std::shared_ptr<ImagePreProcessSetting> imagePreProcessSetting_;
};

} // namespace qmk::model
