// The paper of the layout setting's paper size; a new empty rectangle without one.
#pragma once

#include "PaperRectCalculator.h"

namespace qmk::common {

class CommonPaperRectCalculator : public PaperRectCalculator {
public:
    std::shared_ptr<model::Rect>
    calcPaperRect(const model::LayoutSetting& setting, const model::ITextSettingAccessor& text,
                  const model::LayoutInfo& layoutInfo, unsigned int paperWidth,
                  bool suppressBottomMargin, int minLength,
                  const model::IImageRootAccessor* imageRoot) const override;
};

} // namespace qmk::common
