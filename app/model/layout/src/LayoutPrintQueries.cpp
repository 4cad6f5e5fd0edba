/*
 * Answers what printing asks about the layout, reading pages, settings and images through context_
 * or the image root passed in. isValidPage judges one zero-based page, and printablePageNumbers
 * and isPrintable run it over the current page alone or over the whole list, as
 * isPrintOnlyCurrentPageSetting decides. The 16-bit and contrast reproduction checks look at
 * images instead and stop at the first one that needs the feature. Without pages or settings the
 * queries fall back to false, zero, null or an empty list, and the current index to all ones. The
 * last two methods are const, yet they change the page and setting objects behind the context.
 */
#include "qmk/layout/LayoutPrintQueries.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/PrintValidator.h"
#include "qmk/printjob/RegistrationMarks.h"

namespace qmk::model {

namespace {

// Some slot of the page shows an image with contrast reproduction switched on.
bool hasUseCRPImageOnPage(const LayoutPageInfo& page, const IImageRootAccessor& imageRoot) {
    for (const auto& slot : page.getImageSlots()) {
        // Both the slot and its image set may be null, as for a slot with no image; such slots are
        // passed over and do not end the search.
        auto set = slot ? slot->getImageIDSet() : nullptr;
        if (!set) {
            continue;
        }
        auto image = imageRoot.getImage(set->getImageID());
        if (image && image->imageSetting().filterState(kImageFilterContrastReproduction)) {
            return true;
        }
    }
    return false;
}

} // namespace

uint32_t LayoutPrintQueries::currentPageIndex() const {
    auto info = context_.pages();
    if (!info || !info->getCurrentLayoutPageInfo()) {
        // Zero would name the first page, so a missing page needs a value outside the real
        // indexes.
        return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(info->getCurrentPageIndex());
}

uint32_t LayoutPrintQueries::printablePageCount() const {
    auto info = context_.pages();
    // Counts every page in the list, valid or not; callers pass each index to isValidPage to find
    // the ones that can be printed.
    return info ? static_cast<uint32_t>(info->getLayoutPages().size()) : 0;
}

bool LayoutPrintQueries::isBasedOnImageSize() const {
    auto setting = context_.setting();
    return setting && setting->getLayoutCategoryType() == kCategoryStandard &&
           setting->getIsRollFit();
}

bool LayoutPrintQueries::isValidPage(int pageIndex) const {
    auto info = context_.pages();
    if (!info) {
        return false;
    }
    const IImageRootAccessor* root = context_.imageRoot;
    // The page info hands each image ID and item to this callback. An item passes only if its ID
    // is valid, the root still knows the image and the image still holds that item, so without an
    // image root every item is refused.
    return info->isPrintablePage(pageIndex, [root](const ImageID& id, int itemID) {
        if (!id.isValid() || !root) {
            return false;
        }
        auto image = root->getImage(id);
        return image && image->isExistImageItemID(itemID);
    });
}

std::vector<uint32_t> LayoutPrintQueries::printablePageNumbers() const {
    std::vector<uint32_t> numbers;
    if (!context_.pages()) {
        return numbers;
    }
    // Without a current page the current index is all ones; it reads as the
    // index -1, which names no page.
    auto consider = [&](uint32_t number) {
        // Page numbers start at 1 and indexes at 0, so number 3 tests index 2.
        if (isValidPage(static_cast<int>(number - 1))) {
            numbers.push_back(number);
        }
    };
    if (isPrintOnlyCurrentPageSetting()) {
        // With no current page, 0xFFFFFFFF + 1 wraps to 0 in unsigned arithmetic, and consider
        // then tests index -1.
        consider(currentPageIndex() + 1);
    } else {
        const uint32_t count = printablePageCount();
        for (uint32_t number = 1; number <= count; ++number) {
            consider(number);
        }
    }
    return numbers;
}

bool LayoutPrintQueries::isPrintable() const {
    if (!context_.pages()) {
        return false;
    }
    if (isPrintOnlyCurrentPageSetting()) {
        return isValidPage(static_cast<int>(currentPageIndex()));
    }
    const uint32_t count = printablePageCount();
    for (uint32_t index = 0; index < count; ++index) {
        if (isValidPage(static_cast<int>(index))) {
            return true;
        }
    }
    return false;
}

bool LayoutPrintQueries::isBlackBlankArea() const {
    auto setting = context_.setting();
    return setting && setting->getIsBlackBlankArea();
}

std::shared_ptr<ImageID> LayoutPrintQueries::firstImageIDOfAllPages() const {
    auto info = context_.pages();
    return info ? info->getFirstImageIDOfAllPages() : nullptr;
}

LayoutInfo::ImageIDSets LayoutPrintQueries::imageIDSetsOnCurrentPage() const {
    auto info = context_.pages();
    return info ? info->getImageIDSetsOnCurrentPage() : LayoutInfo::ImageIDSets{};
}

bool LayoutPrintQueries::isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const {
    if (isPrintOnlyCurrentPageSetting()) {
        const auto sets = imageIDSetsOnCurrentPage();
        // Only the first image set of the current page decides here; a null first set gives false
        // even if others follow.
        if (sets.empty() || !sets.front()) {
            return false;
        }
        auto image = imageRoot.getImage(sets.front()->getImageID());
        return image && image->isNecessaryToProcessWith16Bits();
    }
    // For a job over all pages the root's main images are asked directly, without walking the
    // slots.
    for (const auto& image : imageRoot.mainImages()) {
        if (!image || image->imageItemsCount() == 0) {
            continue;
        }
        if (image->isNecessaryToProcessWith16Bits()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<const RegistrationMarks> LayoutPrintQueries::registrationMarks() const {
    auto setting = context_.setting();
    return setting ? setting->getRegistrationMarks() : nullptr;
}

bool LayoutPrintQueries::hasUseCRPImage(const IImageRootAccessor& imageRoot) const {
    auto info = context_.pages();
    if (!info) {
        return false;
    }
    const auto& pages = info->getLayoutPages();
    if (pages.empty()) {
        return false;
    }
    if (isBasedOnImageSize()) {
        // The current index is checked against the list before use, as it may name no page.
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

void LayoutPrintQueries::updateIsExistEffectivePage(const PrintValidator& validator) const {
    if (auto info = context_.pages()) {
        info->setIsExistEffectivePage(validator.isAnyPrintablePage());
    }
}

void LayoutPrintQueries::synchronizePrintSetting() const {
    if (auto setting = context_.setting()) {
        setting->synchronizePrintSetting();
    }
}

} // namespace qmk::model
