/*
 * Picks the paper size calculator from the layout category and, for nesting alone, from the
 * preview flag. A fresh object is made on each call, so callers share no calculator.
 */
#include "PaperRectCalculator.h"

#include "CommonPaperRectCalculator.h"
#include "NestingPreviewPaperRectCalculator.h"
#include "NestingPrintPaperRectCalculator.h"
#include "qmk/layout/LayoutSetting.h"

namespace qmk::common {

std::shared_ptr<PaperRectCalculator>
PaperRectCalculator::create(const model::LayoutSetting& setting, bool isPreview) {
    // Tested first, so isPreview has no effect outside nesting.
    if (setting.getLayoutCategoryType() != model::kCategoryNesting) {
        return std::make_shared<CommonPaperRectCalculator>();
    }
    if (isPreview) {
        return std::make_shared<NestingPreviewPaperRectCalculator>();
    }
    return std::make_shared<NestingPrintPaperRectCalculator>();
}

} // namespace qmk::common
