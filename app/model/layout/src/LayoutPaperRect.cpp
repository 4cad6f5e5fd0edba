// The paper rectangle as the print and preview pipelines need it.
#include "qmk/layout/Layout.h"

#include "PaperRectCalculator.h"
#include "qmk/layout/IPrintSettingAccessor.h"
#include "qmk/layout/ITextSettingAccessor.h"

namespace qmk::model {

namespace {

// Stands in for missing text settings: no text is printed.
class NoTextSetting final : public ITextSettingAccessor {
public:
    bool isDisplayPrintPhotoInfo() const override { return false; }
    bool isDisplayPrintHeader() const override { return false; }
    bool isDisplayPrintFooter() const override { return false; }
};

} // namespace

std::shared_ptr<Rect> Layout::calcPaperRect(bool preview, unsigned paperWidth) const {
    const auto setting = getSetting();
    const auto info = getCurrentLayoutInfo();
    if (!setting || !info) {
        return nullptr;
    }
    const auto calculator = common::PaperRectCalculator::create(*setting, preview);
    if (!calculator) {
        return nullptr;
    }
    // The shortest custom paper the printer takes.
    const int minLength =
        printSetting_ ? printSetting_->customPaperSizeRanges_100mm().second.getMin() : 0;
    static const NoTextSetting kNoText;
    const ITextSettingAccessor* text = getTextSettingAccessor();
    return calculator->calcPaperRect(*setting, text ? *text : kNoText, *info, paperWidth, false,
                                     minLength, imageRoot_);
}

} // namespace qmk::model
