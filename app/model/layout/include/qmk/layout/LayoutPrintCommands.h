// What printing and the print checks ask of the layout document: printable
// pages, the print checks' results and what the image pipeline must prepare;
// answered by its LayoutPrintQueries.
#pragma once

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutPageModifier.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/IPrintValidationUpdater.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/LayoutInterfaceTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ImageID;
class LayoutPrintQueries;
class PrintValidator;
class RegistrationMarks;

class LayoutPrintCommands : public virtual ILayoutAccessor,
                            public virtual ILayoutPageModifier,
                            public virtual ILayoutPrintValidator,
                            public virtual ILayoutSettingModifier,
                            public virtual IPrintValidationUpdater,
                            public virtual IPrintable {
public:
    // The queries outlive the commands and may be built after them.
    explicit LayoutPrintCommands(LayoutPrintQueries& printQueries)
        : printQueries_(printQueries) {}

    // Roll fit in the standard category: slots follow their images and only
    // the current page is printed.
    bool isBasedOnImageSize() const;
    uint32_t currentLayoutPageIndex() const override;
    uint32_t getTotalPageCount() const override;
    // The page holds a print target showing an image item the image root has.
    bool isValidPage(int pageIndex) const override;
    uint32_t currentPageIndex() const override;
    uint32_t printablePageCount() const override;
    bool isPrintOnlyCurrentPageSetting() const override;
    std::vector<uint32_t> printablePageNumbers() const override;
    bool isPrintable() const override;
    bool isBlackBlankArea() const override;
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const override;
    std::shared_ptr<ImageID> getFirstImageIDOfAllPages() const;
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& imageRoot) const override;
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const override;
    bool hasUseCRPImage(const IImageRootAccessor& imageRoot) const override;
    ImageIDSets getImageIDSetsOnCurrentPage() const override;
    void updateIsExistEffectivePage(const PrintValidator& validator) override;
    void synchronizePrintSetting() override;

private:
    LayoutPrintQueries& printQueries_;
};

} // namespace qmk::model
