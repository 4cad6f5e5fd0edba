// What printing and the preview's print checks ask of the layout: the pages,
// which of them can be printed, and what the image pipeline must prepare.
#include "qmk/layout/Layout.h"

#include "PrintValidator.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/layout/RegistrationMarks.h"

namespace qmk::model {

namespace {

// Some slot of the page shows an image with contrast reproduction switched on.
bool hasUseCRPImageOnPage(const LayoutPageInfo& page, const IImageRootAccessor& imageRoot) {
    // The slot list may hold null slots and slots without an image set; neither can switch the
    // result to true.
    for (const auto& slot : page.getImageSlots()) {
        auto set = slot ? slot->getImageIDSet() : nullptr;
        if (!set) {
            continue;
        }
        auto image = imageRoot.getImage(set->getImageID());
        // An ID the root cannot resolve gives a null image and is skipped like an empty slot.
        if (image && image->imageSetting().filterState(kImageFilterContrastReproduction)) {
            return true;
        }
    }
    return false;
}

} // namespace

uint32_t Layout::currentPageIndex() const {
    return currentLayoutPageIndex();
}

uint32_t Layout::printablePageCount() const {
    return getTotalPageCount();
}

// One condition narrows the whole job: when the page follows the image size, the page numbers, the
// printable check and the 16-bit check look at the current page only. hasUseCRPImage tests the
// same condition directly and so stays in step.
bool Layout::isPrintOnlyCurrentPageSetting() const {
    return isBasedOnImageSize();
}

std::vector<uint32_t> Layout::printablePageNumbers() const {
    std::vector<uint32_t> numbers;
    // Checked first so that a layout without pages gives an empty list before any index is worked
    // out.
    if (!getCurrentLayoutInfo()) {
        return numbers;
    }
    // Without a current page the current index is all ones; it reads as the
    // index -1, which names no page.
    auto consider = [&](uint32_t number) {
        // Turns a page number counted from 1 into an index counted from 0; with three pages the
        // numbers 1 to 3 test the indexes 0 to 2.
        if (isValidPage(static_cast<int>(number - 1))) {
            numbers.push_back(number);
        }
    };
    if (isPrintOnlyCurrentPageSetting()) {
        consider(currentPageIndex() + 1);
    } else {
        const uint32_t count = printablePageCount();
        // Numbers come out in rising order, with gaps where a page is not valid: if the second of
        // three pages fails, the result is 1 and 3.
        for (uint32_t number = 1; number <= count; ++number) {
            consider(number);
        }
    }
    return numbers;
}

bool Layout::isPrintable() const {
    if (!getCurrentLayoutInfo()) {
        return false;
    }
    if (isPrintOnlyCurrentPageSetting()) {
        // The cast turns an all-ones index into -1, so a missing current page is tested as an
        // index outside the list.
        return isValidPage(static_cast<int>(currentPageIndex()));
    }
    const uint32_t count = printablePageCount();
    // One valid page is enough, so the loop stops there; printablePageNumbers would have to test
    // them all.
    for (uint32_t index = 0; index < count; ++index) {
        if (isValidPage(static_cast<int>(index))) {
            return true;
        }
    }
    return false;
}

bool Layout::isBlackBlankArea() const {
    return getIsBlackBlankArea();
}

std::shared_ptr<ImageID> Layout::firstImageIDOfAllPages() const {
    return getFirstImageIDOfAllPages();
}

// Null means either no page info or none found by it; callers must check before using the ID.
std::shared_ptr<ImageID> Layout::getFirstImageIDOfAllPages() const {
    auto info = getCurrentLayoutInfo();
    return info ? info->getFirstImageIDOfAllPages() : nullptr;
}

LayoutInfo::ImageIDSets Layout::getImageIDSetsOnCurrentPage() const {
    auto info = getCurrentLayoutInfo();
    return info ? info->getImageIDSetsOnCurrentPage() : LayoutInfo::ImageIDSets{};
}

bool Layout::isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const {
    if (isPrintOnlyCurrentPageSetting()) {
        const auto sets = getImageIDSetsOnCurrentPage();
        // The list can be empty and its first entry null, and front() on an empty list is
        // undefined, so the order of these tests matters.
        if (sets.empty() || !sets.front()) {
            return false;
        }
        auto image = imageRoot.getImage(sets.front()->getImageID());
        return image && image->isNecessaryToProcessWith16Bits();
    }
    for (const auto& image : imageRoot.mainImages()) {
        // Images without items have nothing to process and must not force the whole job to 16
        // bits.
        if (!image || image->imageItemsCount() == 0) {
            continue;
        }
        if (image->isNecessaryToProcessWith16Bits()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<const RegistrationMarks> Layout::getRegistrationMarksAccessor() const {
    return getRegistrationMarks();
}

bool Layout::hasUseCRPImage(const IImageRootAccessor& imageRoot) const {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    const auto& pages = info->getLayoutPages();
    if (pages.empty()) {
        return false;
    }
    // Must agree with isPrintOnlyCurrentPageSetting, or pages outside the job would influence the
    // result.
    if (isBasedOnImageSize()) {
        const size_t index = info->getCurrentPageIndex();
        return index < pages.size() && pages[index] &&
               hasUseCRPImageOnPage(*pages[index], imageRoot);
    }
    for (const auto& page : pages) {
        if (page && hasUseCRPImageOnPage(*page, imageRoot)) {
            return true;
        }
    }
    return false;
}

void Layout::updateIsExistEffectivePage(const PrintValidator& validator) {
    // The validator's answer is stored in the page info, so it is a snapshot and has to be
    // refreshed by another call after pages change.
    if (auto info = getCurrentLayoutInfo()) {
        info->setIsExistEffectivePage(validator.isAnyPrintablePage());
    }
}

void Layout::synchronizePrintSetting() {
    if (auto setting = getSetting()) {
        setting->synchronizePrintSetting();
    }
}

} // namespace qmk::model
