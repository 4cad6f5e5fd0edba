// The current set of stretcher frames: one, or a grid when the image is
// split, with the size the set and its image take on the paper, the image
// placed on it, the current frame and the page navigation over the frames.
// Gallery-wrap pages are neither added nor deleted. It keeps the page
// preview's last image draws for the next preview.
#pragma once

#include "qmk/gallerywrap/GWFrameSetBase.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSetModifier.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class IGWFrameSizeCalculator;

class GWFrameSet : public GWFrameSetBase, public IGWFrameSetAccessor, public IGWFrameSetModifier {
public:
    static constexpr uint32_t kNoIndex = 0xFFFFFFFFu;

    static std::shared_ptr<GWFrameSet> create(const IGWFrameSizeCalculator& calculator,
                                              const GWFrameInfoList& frames);

    // The frames and the sizes the calculator derives from them.
    void updateFrameInfos(const IGWFrameSizeCalculator& calculator, const GWFrameInfoList& frames);
    void updateIsPageAddEnable() { setIsPageAddEnable(false); }
    void updateIsPageDeleteEnable() { setIsPageDeleteEnable(false); }
    void updatePaperOrient() { setPaperOrient(LayoutOrientationPortrait); }

    std::shared_ptr<GWFrameInfo> getFrameInfo(int32_t frameNo) const;
    void changeCurrentFrame(int32_t frameNo);
    void changeImage(const Size& imageSize_100mm, const std::shared_ptr<GWImageInfo>& image);
    void setIsExistImageRootImages(bool exist);
    // Without frames or image, or when the image is split otherwise: none.
    int32_t printablePageCount() const;
    std::vector<int32_t> printablePageNumbers() const;

    // IGWFrameSetAccessor
    const GWFrameInfo* getCurrentFrame() const override { return getCurrentFrameInfo().get(); }
    int32_t getCurrentFrameNo() const override;
    uint32_t getCurrentFrameIndex() const override;
    uint32_t getFrameCount() const override {
        return static_cast<uint32_t>(getFrameInfos().size());
    }
    const GWFrameInfo* getFrameAtIndex(uint32_t index) const override;
    int32_t getFrameNoAtIndex(uint32_t index) const override;
    const GWFrameInfo* getPreviousFrameInfo(int32_t frameNo) const override;
    const GWFrameInfo* getNextFrameInfo(int32_t frameNo) const override;
    uint32_t getIndexOfFrameNo(int32_t frameNo) const override;
    Size getFramesCircumscribedSize() const override;
    Size getOuterSize() const override;
    Rect getImageArea() const override;
    std::shared_ptr<GWImageInfo> getImageInfo() const override { return getImage(); }
    LayoutOrientation getPaperOrientation() const override { return getPaperOrient(); }
    bool isExistEffectiveFrame() const override { return getIsExistEffectiveFrame(); }
    std::vector<std::shared_ptr<Rect>> getFrameRects_100mm() const override;

    // IGWFrameSetModifier: the page preview's last image draws, a plain store.
    void setImageDraws(const ImageDrawList& draws) override { imageDraws_ = draws; }
    ImageDrawList imageDraws() const override { return imageDraws_; }

protected:
    void onFrameInfosChanged() override;
    void onCurrentFrameInfoChanged() override;

private:
    void updateGotoFlags();
    bool hasImages_ = false;
    ImageDrawList imageDraws_;
};

} // namespace qmk::model
