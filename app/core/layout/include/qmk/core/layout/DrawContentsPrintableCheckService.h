// The printable check of the standard, arrange and nesting layouts: the
// image, line and text draws of each page against the print area (the paper
// with borderless printing on, else the printable rectangle). Everything it
// compares against is read when it is made.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {
class DrawContentsCreator;
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class ILayoutPrintValidator;
class IPrintSettingAccessor;
class ITextSettingAccessor;
class ImageDataCreator;
} // namespace qmk::model

namespace qmk::service {

class DrawContentsPrintableCheckService : public IDrawContentsPrintableCheckService {
public:
    // None is owned; the two flags go to the draw contents creator (skip
    // slots without a size, keep only printed slots with an image). No check
    // needs the text setting, which is not kept.
    DrawContentsPrintableCheckService(const model::IPrintSettingAccessor& printSetting,
                                      const model::ILayoutCategoryAccessor& category,
                                      const model::ILayoutPrintValidator& validator,
                                      const model::ILayoutAccessor& layout,
                                      const model::IImageRootAccessor& imageRoot,
                                      std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                                      const model::ITextSettingAccessor& textSetting,
                                      bool sizeRequired, bool print);
    ~DrawContentsPrintableCheckService() override;

    // 5 without a page; 0 for a borderless standard or arrange layout; only
    // the current page in the standard category with fit to roll on; else
    // the first page's result that is not 0.
    MQTResult canPrintAllDrawContents() const override;
    MQTResult canPrintDrawContentsOnPage(uint32_t pageIndex) const;

private:
    const model::ILayoutPrintValidator& validator_;
    const model::IImageRootAccessor& imageRoot_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    model::TypeID category_;
    bool borderless_;
    bool fitRoll_;
    // The sheet is wider than the roll in use: the printer cannot print all
    // of it, whatever is drawn on it.
    bool sheetWiderThanRoll_ = false;
    model::Rect printableRect_;
    model::Rect printArea_;
    std::unique_ptr<model::DrawContentsCreator> creator_;
};

} // namespace qmk::service
