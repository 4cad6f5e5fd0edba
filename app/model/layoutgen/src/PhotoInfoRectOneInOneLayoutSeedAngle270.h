// The photo-information seed of a one-image page printed turned by 90
// degrees: the block's side uses its free white space first.
#pragma once

#include "PhotoInfoRectLayoutSeedAngle270.h"

namespace qmk::model {

class PhotoInfoRectOneInOneLayoutSeedAngle270 : public PhotoInfoRectLayoutSeedAngle270 {
public:
    using PhotoInfoRectLayoutSeedAngle270::PhotoInfoRectLayoutSeedAngle270;

    int calcRightMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                        bool al) const override;
    int calcBottomMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                         bool al) const override;
};

} // namespace qmk::model
