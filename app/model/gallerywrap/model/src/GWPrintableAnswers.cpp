/*
 * Answers questions about pages, image and registration marks from a frame set, the current image
 * ID and the frame setting. Each of the three may be absent, and the answer is then zero, empty,
 * false, null or kNoPageIndex. Page counts come in two kinds: the total counts frames even without
 * an image, while the printable ones need a valid image.
 */
#include "qmk/gallerywrap/GWPrintableAnswers.h"

#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageID.h"
#include "qmk/printjob/RegistrationMarks.h"

namespace qmk::model {

bool GWPrintableAnswers::isCurrentImageValid() const {
    return currentImageID_ && currentImageID_->isValid();
}

uint32_t GWPrintableAnswers::currentPageIndex() const {
    return frameSet_ ? frameSet_->getCurrentFrameIndex() : kNoPageIndex;
}

uint32_t GWPrintableAnswers::printablePageCount() const {
    if (!frameSet_ || !isCurrentImageValid()) {
        return 0;
    }
    // The count is signed. Raising it to at least 0 before the cast keeps -1 from turning into
    // 4294967295.
    return static_cast<uint32_t>(std::max(frameSet_->printablePageCount(), 0));
}

std::vector<uint32_t> GWPrintableAnswers::printablePageNumbers() const {
    std::vector<uint32_t> numbers;
    if (!frameSet_ || !isCurrentImageValid()) {
        return numbers;
    }
    for (const int32_t number : frameSet_->printablePageNumbers()) {
        numbers.push_back(static_cast<uint32_t>(number));
    }
    return numbers;
}

bool GWPrintableAnswers::isValidPage(int pageIndex) const {
    // The sign is tested first, since a negative index would become a huge number in the cast.
    return pageIndex >= 0 && static_cast<uint32_t>(pageIndex) < totalPageCount();
}

uint32_t GWPrintableAnswers::totalPageCount() const {
    return frameSet_ ? frameSet_->getFrameCount() : 0;
}

std::shared_ptr<ImageID> GWPrintableAnswers::firstImageIDOfAllPages() const {
    return isCurrentImageValid() ? currentImageID_ : nullptr;
}

bool GWPrintableAnswers::isNecessaryToProcessWith16Bits(const IImageRootAccessor& images) const {
    if (!isCurrentImageValid()) {
        return false;
    }
    const auto image = images.getImage(*currentImageID_);
    // An image that the accessor cannot supply counts as not needing 16 bits.
    return image && image->isNecessaryToProcessWith16Bits();
}

bool GWPrintableAnswers::isUsingRegistrationMarks() const {
    return frameSetting_ && frameSetting_->getIsUsingRegistrationMarks();
}

std::shared_ptr<const RegistrationMarks> GWPrintableAnswers::getRegistrationMarksAccessor() const {
    return frameSetting_ ? frameSetting_->getRegistrationMarks() : nullptr;
}

bool GWPrintableAnswers::hasUseCRPImage(const IImageRootAccessor& images) const {
    // Here the image comes from the frame set, not from currentImageID_, so the validity of that
    // ID plays no part.
    const auto info = frameSet_ ? frameSet_->getImageInfo() : nullptr;
    if (!info) {
        return false;
    }
    const auto image = images.getImage(info->imageID());
    return image && image->imageSetting().filterState(kImageFilterContrastReproduction);
}

} // namespace qmk::model
