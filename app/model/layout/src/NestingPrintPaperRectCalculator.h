// The print of a nesting layout: the given width and as much roll as the
// lowest printed image needs, with its photo-information text and the room
// of the registration marks, plus the paper's bottom margin.
#pragma once

#include "PaperRectCalculator.h"

namespace qmk::common {

class NestingPrintPaperRectCalculator : public PaperRectCalculator {
public:
    std::shared_ptr<model::Rect>
    calcPaperRect(const model::LayoutSetting& setting, const model::ITextSettingAccessor& text,
                  const model::LayoutInfo& layoutInfo, unsigned int paperWidth,
                  bool suppressBottomMargin, int minLength,
                  const model::IImageRootAccessor* imageRoot) const override;

    // The extra length the registration marks need above and below a slot.
    void calcRegistrationMarkOuterLength(const model::LayoutSetting& setting, int* above,
                                         int* below) const;
};

} // namespace qmk::common
