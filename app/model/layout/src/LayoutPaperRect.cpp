// The paper rectangle as the print and preview pipelines need it.
#include "qmk/layout/Layout.h"

#include "NoTextSetting.h"
#include "PaperRectCalculator.h"
#include "qmk/layout/IPrintSettingAccessor.h"
#include "qmk/layout/ITextSettingAccessor.h"

namespace qmk::model {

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
    const int minLength = context_.printSetting
                              ? context_.printSetting->customPaperSizeRanges_100mm().second.getMin()
                              : 0;
    return calculator->calcPaperRect(*setting, textSettingOrNone(getTextSettingAccessor()), *info,
                                     paperWidth, false, minLength, context_.imageRoot);
}

} // namespace qmk::model
