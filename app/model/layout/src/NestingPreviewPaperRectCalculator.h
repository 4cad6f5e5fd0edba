// The preview of a nesting layout: the given width and the longest roll (18 m).
#pragma once

#include "PaperRectCalculator.h"

namespace qmk::common {

class NestingPreviewPaperRectCalculator : public PaperRectCalculator {
public:
    std::shared_ptr<model::Rect>
    calcPaperRect(const model::LayoutSetting& setting, const model::ITextSettingAccessor& text,
                  const model::LayoutInfo& layoutInfo, unsigned int paperWidth,
                  bool suppressBottomMargin, int minLength,
                  const model::IImageRootAccessor* imageRoot) const override;
};

} // namespace qmk::common
