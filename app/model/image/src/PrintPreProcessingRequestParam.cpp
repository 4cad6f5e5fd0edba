// The request of one print pre-processing and its comparison.
#include "qmk/image/PrintPreProcessingRequestParam.h"

#include "qmk/image/ImagePreProcessSetting.h"

namespace qmk::model {

// Stores what one print pre-processing was asked for and decides whether two requests are
// interchangeable. The plain values are compared first and the settings last, by content rather
// than by pointer. imageItemId_ is stored but not compared, so two items with the same image and
// equal parameters count as the same request.
PrintPreProcessingRequestParam::PrintPreProcessingRequestParam(
    const ImageID& imageID, int32_t imageItemId, const Size& requestSize_px,
    const Resolution& outputResolution, int32_t filterId, BitDepth printBitDepth,
    std::shared_ptr<ImagePreProcessSetting> imagePreProcessSetting)
    : imageID_(imageID)
    , imageItemId_(imageItemId)
    , requestSize_px_(requestSize_px)
    , outputResolution_(outputResolution)
    , filterId_(filterId)
    , printBitDepth_(printBitDepth)
    , imagePreProcessSetting_(std::move(imagePreProcessSetting)) {}

bool PrintPreProcessingRequestParam::isSame(const PrintPreProcessingRequestParam& other) const {
    if (imageID_ != other.imageID_ || requestSize_px_ != other.requestSize_px_ ||
        outputResolution_.horizontal != other.outputResolution_.horizontal ||
        outputResolution_.vertical != other.outputResolution_.vertical ||
        printBitDepth_ != other.printBitDepth_ || filterId_ != other.filterId_) {
        return false;
    }
    // With a setting missing, the pointer comparison is true only when both are null. It also
    // keeps the dereference below from meeting a null pointer.
    if (!imagePreProcessSetting_ || !other.imagePreProcessSetting_) {
        return imagePreProcessSetting_ == other.imagePreProcessSetting_;
    }
    return imagePreProcessSetting_->isSame(*other.imagePreProcessSetting_);
}

} // namespace qmk::model
