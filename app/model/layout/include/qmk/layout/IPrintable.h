// A document that can be printed, as the print road and the preview's print
// checks see it: its pages, which of them can be printed, whether only the
// current page is printed, and what the image pipeline must prepare.
//
// Page numbers handed out are 1-based; page indexes are 0-based.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ITextSettingAccessor;
class ImageID;
class RegistrationMarks;

class IPrintable {
public:
    virtual ~IPrintable() = default;

    virtual uint32_t currentPageIndex() const = 0;
    // The number of pages, whether they can be printed or not.
    virtual uint32_t printablePageCount() const = 0;
    virtual bool isPrintOnlyCurrentPageSetting() const = 0;
    // False for a negative index or one past the last page.
    virtual bool isValidPage(int pageIndex) const = 0;
    // Ascending; only the pages that would be printed and are valid.
    virtual std::vector<uint32_t> printablePageNumbers() const = 0;
    virtual bool isPrintable() const = 0;
    virtual bool isApplyBorderlessPrint() const = 0;
    virtual bool isBlackBlankArea() const = 0;
    // Empty when no page shows an image.
    virtual std::shared_ptr<ImageID> firstImageIDOfAllPages() const = 0;
    virtual bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const = 0;
    // May be null.
    virtual const ITextSettingAccessor* getTextSettingAccessor() const = 0;
    virtual bool isUsingRegistrationMarks() const = 0;
    // None without registration marks.
    virtual std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const = 0;
    // Some image on the pages that would be printed has contrast reproduction on.
    virtual bool hasUseCRPImage(const IImageRootAccessor& imageRoot) const = 0;
};

} // namespace qmk::model
