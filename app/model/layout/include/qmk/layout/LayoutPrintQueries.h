// What printing and the preview's print checks ask of the layout: the pages,
// which of them can be printed, and what the image pipeline must prepare.
// Every answer is empty without a page list.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ImageID;
class PrintValidator;
class RegistrationMarks;
struct LayoutContext;

class LayoutPrintQueries {
public:
    // The context outlives the queries.
    explicit LayoutPrintQueries(const LayoutContext& context)
        : context_(context) {}

    // All ones without a current page.
    uint32_t currentPageIndex() const;
    // Every page, valid or not.
    uint32_t printablePageCount() const;
    // Roll fit in the standard category: slots follow their images and only
    // the current page is printed.
    bool isBasedOnImageSize() const;
    bool isPrintOnlyCurrentPageSetting() const { return isBasedOnImageSize(); }
    // The page holds a print target showing an image item the image root has.
    bool isValidPage(int pageIndex) const;
    // 1-based numbers of the valid pages that would be printed.
    std::vector<uint32_t> printablePageNumbers() const;
    bool isPrintable() const;
    bool isBlackBlankArea() const;
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const;
    ImageIDSets imageIDSetsOnCurrentPage() const;
    // The image of the current page when only it is printed, else any image
    // with items.
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const;
    std::shared_ptr<const RegistrationMarks> registrationMarks() const;
    // Some slot of a page that would be printed shows an image with contrast
    // reproduction switched on.
    bool hasUseCRPImage(const IImageRootAccessor& imageRoot) const;
    void updateIsExistEffectivePage(const PrintValidator& validator) const;
    void synchronizePrintSetting() const;

private:
    const LayoutContext& context_;
};

} // namespace qmk::model
