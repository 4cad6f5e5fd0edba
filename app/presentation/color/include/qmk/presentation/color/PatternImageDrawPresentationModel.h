// A pattern page's image item: its rectangle in points through the window's
// unit conversion (1/100 mm to points), the same object for every item of
// one window.
#pragma once

#include "qmk/presentation/color/PatternImageDrawPresentationModelBase.h"

#include <memory>

namespace qmk::common {
class IAffineTransform;
} // namespace qmk::common

namespace qmk::view_model {

class PatternImageDrawPresentationModel : public PatternImageDrawPresentationModelBase {
public:
    static std::shared_ptr<PatternImageDrawPresentationModel> create();
    // create(), the conversion stored, then setImageDraw when a draw is given.
    static std::shared_ptr<PatternImageDrawPresentationModel>
    create(std::shared_ptr<ImageDrawPresentationModel> draw,
           std::shared_ptr<common::IAffineTransform> convertUnitTransform);

protected:
    std::shared_ptr<RectDoublePresentationModel>
    convertDstRect(const std::shared_ptr<RectPresentationModel>& rect) const override;

private:
    std::shared_ptr<common::IAffineTransform> convertUnitTransform;
};

} // namespace qmk::view_model
