// Makes room for a photo-information block beside every slot of a page that
// is not turned: below the slots on a portrait page, on their left (the
// bottom of the turned view) on a landscape page. A block of thickness 0
// leaves margins and gaps as they are.
#pragma once

#include "LayoutSeedDecorator.h"

namespace qmk::model {

class PhotoInfoRectLayoutSeed : public LayoutSeedDecorator {
public:
    PhotoInfoRectLayoutSeed(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle,
                            const Rect& photoInfoRect, bool rollFit, bool headerFooterHorizontal,
                            bool alignWithHeaderFooter);

    LayoutMargin margin() const override;
    bool rollFit() const { return rollFit_; }
    WhiteSpace whiteSpace() const override;
    int horizontalGap() const override { return calcHorizontalGap(); }
    int verticalGap() const override { return calcVerticalGap(); }

    virtual int calcLeftMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r, bool hfh,
                               bool al) const;
    virtual int calcBottomMargin(const LayoutMargin& m, LayoutOrientation o, const Rect& r,
                                 bool hfh, bool al) const;
    int calcTopMargin() const { return LayoutSeedDecorator::margin().top; }
    int calcRightMargin() const { return LayoutSeedDecorator::margin().right; }
    int calcHorizontalGap() const;
    int calcVerticalGap() const;

protected:
    // The block's thickness: its height when the photo text runs with the
    // header and footer, its width otherwise.
    static int thickness(const Rect& r, bool hfh, bool al) {
        return hfh == al ? r.getHeight() : r.getWidth();
    }
    const Rect& photoInfoRect() const { return photoInfoRect_; }
    bool headerFooterHorizontal() const { return headerFooterHorizontal_; }
    bool alignWithHeaderFooter() const { return alignWithHeaderFooter_; }

private:
    Rect photoInfoRect_;
    bool rollFit_;
    bool headerFooterHorizontal_;
    bool alignWithHeaderFooter_;
};

} // namespace qmk::model
