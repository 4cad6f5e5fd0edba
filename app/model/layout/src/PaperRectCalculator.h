// How large the paper of the current layout is, in 1/100 mm: for cut sheets
// the chosen paper size; for nesting on roll paper, as much roll as the
// lowest image needs (printing) or the longest roll (preview).
#pragma once

#include "qmk/common/Rect.h"

#include <memory>

namespace qmk::model {
class IImageRootAccessor;
class ITextSettingAccessor;
class LayoutInfo;
class LayoutSetting;
} // namespace qmk::model

namespace qmk::common {

class PaperRectCalculator {
public:
    virtual ~PaperRectCalculator() = default;

    // The common calculator outside the nesting category; for nesting the
    // preview or the print calculator.
    static std::shared_ptr<PaperRectCalculator> create(const model::LayoutSetting& setting,
                                                       bool isPreview);

    // imageRoot may be null.
    virtual std::shared_ptr<model::Rect>
    calcPaperRect(const model::LayoutSetting& setting, const model::ITextSettingAccessor& text,
                  const model::LayoutInfo& layoutInfo, unsigned int paperWidth,
                  bool suppressBottomMargin, int minLength,
                  const model::IImageRootAccessor* imageRoot) const = 0;
};

} // namespace qmk::common
