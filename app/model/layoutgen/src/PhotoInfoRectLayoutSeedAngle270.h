// Makes room for a photo-information block beside every slot of a page
// printed turned by 90 degrees: on the right of the slots (in paper
// coordinates) on a portrait page, below them on a landscape page. Both
// margin pairs are always made equal.
#pragma once

#include "LayoutSeedDecorator.h"

namespace qmk::model {

class PhotoInfoRectLayoutSeedAngle270 : public LayoutSeedDecorator {
public:
    PhotoInfoRectLayoutSeedAngle270(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle,
                                    const Rect& photoInfoRect, bool headerFooterHorizontal,
                                    bool alignWithHeaderFooter);

    LayoutMargin margin() const override;
    WhiteSpace whiteSpace() const override;
    int horizontalGap() const override { return calcHorizontalGap(); }
    int verticalGap() const override { return calcVerticalGap(); }

    virtual int calcRightMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                                bool al) const;
    virtual int calcBottomMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r,
                                 bool hfh, bool al) const;
    int calcLeftMargin() const { return LayoutSeedDecorator::margin().left; }
    int calcTopMargin() const { return LayoutSeedDecorator::margin().top; }
    int calcHorizontalGap() const;
    int calcVerticalGap() const;

protected:
    static int thickness(const Rect& r, bool hfh, bool al) {
        return hfh == al ? r.getHeight() : r.getWidth();
    }

private:
    Rect photoInfoRect_;
    bool headerFooterHorizontal_;
    bool alignWithHeaderFooter_;
};

} // namespace qmk::model
