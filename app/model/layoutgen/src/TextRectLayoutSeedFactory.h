// Chooses the header/footer and photo-information seed classes for a page
// that is turned or not, and for one image or several a page.
#pragma once

#include "LayoutSeed.h"
#include "qmk/layout/FixedLayoutTextSlotCalculator.h"

#include <memory>

namespace qmk::model {

class TextRectLayoutSeedFactory {
public:
    static std::shared_ptr<LayoutSeed>
    createPrintSettingsRectLayoutSeed(std::shared_ptr<LayoutSeed> seed, bool turned,
                                      const Rect& textRect, LayoutPosition position, bool rollFit,
                                      bool headerFooterHorizontal);
    static std::shared_ptr<LayoutSeed>
    createPhotoInfoRectLayoutSeed(PresetLayoutType type, std::shared_ptr<LayoutSeed> seed,
                                  bool turned, const Rect& photoInfoRect, bool rollFit, bool hfh,
                                  bool al);
    static std::shared_ptr<LayoutSeed>
    createPhotoInfoRectLayoutSeed(std::shared_ptr<LayoutSeed> seed, bool turned,
                                  const Rect& photoInfoRect, bool rollFit, bool hfh, bool al);
};

} // namespace qmk::model
