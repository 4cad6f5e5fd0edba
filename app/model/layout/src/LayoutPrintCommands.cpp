// Printable pages and print checks, answered by the print queries.
#include "qmk/layout/LayoutPrintCommands.h"

#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPrintQueries.h"

namespace qmk::model {

bool LayoutPrintCommands::isBasedOnImageSize() const {
    return printQueries_.isBasedOnImageSize();
}

uint32_t LayoutPrintCommands::currentLayoutPageIndex() const {
    return printQueries_.currentPageIndex();
}

uint32_t LayoutPrintCommands::getTotalPageCount() const {
    return printQueries_.printablePageCount();
}

bool LayoutPrintCommands::isValidPage(int pageIndex) const {
    return printQueries_.isValidPage(pageIndex);
}

uint32_t LayoutPrintCommands::currentPageIndex() const {
    return printQueries_.currentPageIndex();
}

uint32_t LayoutPrintCommands::printablePageCount() const {
    return printQueries_.printablePageCount();
}

bool LayoutPrintCommands::isPrintOnlyCurrentPageSetting() const {
    return printQueries_.isPrintOnlyCurrentPageSetting();
}

std::vector<uint32_t> LayoutPrintCommands::printablePageNumbers() const {
    return printQueries_.printablePageNumbers();
}

bool LayoutPrintCommands::isPrintable() const {
    return printQueries_.isPrintable();
}

bool LayoutPrintCommands::isBlackBlankArea() const {
    return printQueries_.isBlackBlankArea();
}

std::shared_ptr<ImageID> LayoutPrintCommands::firstImageIDOfAllPages() const {
    return printQueries_.firstImageIDOfAllPages();
}

std::shared_ptr<ImageID> LayoutPrintCommands::getFirstImageIDOfAllPages() const {
    return printQueries_.firstImageIDOfAllPages();
}

bool LayoutPrintCommands::isNecessaryToProcessWith16Bits(
    const IImageRootAccessor& imageRoot) const {
    return printQueries_.isNecessaryToProcessWith16Bits(imageRoot);
}

std::shared_ptr<const RegistrationMarks> LayoutPrintCommands::getRegistrationMarksAccessor() const {
    return printQueries_.registrationMarks();
}

bool LayoutPrintCommands::hasUseCRPImage(const IImageRootAccessor& imageRoot) const {
    return printQueries_.hasUseCRPImage(imageRoot);
}

LayoutInfo::ImageIDSets LayoutPrintCommands::getImageIDSetsOnCurrentPage() const {
    return printQueries_.imageIDSetsOnCurrentPage();
}

void LayoutPrintCommands::updateIsExistEffectivePage(const PrintValidator& validator) {
    printQueries_.updateIsExistEffectivePage(validator);
}

void LayoutPrintCommands::synchronizePrintSetting() {
    printQueries_.synchronizePrintSetting();
}

} // namespace qmk::model
