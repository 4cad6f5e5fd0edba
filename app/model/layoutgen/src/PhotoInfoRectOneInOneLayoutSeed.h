// The photo-information seed of a one-image page that is not turned: the
// margin on the block's side first uses the white space already left in it
// and grows only by what that cannot hold.
#pragma once

#include "PhotoInfoRectLayoutSeed.h"

namespace qmk::model {

class PhotoInfoRectOneInOneLayoutSeed : public PhotoInfoRectLayoutSeed {
public:
    using PhotoInfoRectLayoutSeed::PhotoInfoRectLayoutSeed;

    int calcLeftMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                       bool al) const override;
    int calcBottomMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                         bool al) const override;
};

} // namespace qmk::model
