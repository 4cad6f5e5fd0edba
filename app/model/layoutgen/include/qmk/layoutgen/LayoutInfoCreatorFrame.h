// The frame of every layout creator (the layout model's LayoutInfoCreator
// interface): holds the images, the paper and the
// rotation and text rules of one layout choice, lets an installed delegate
// answer first, and otherwise asks the creator's own operations for the
// layout, its page pattern and fresh pages. Creators keep no state between
// calls; every call builds new objects.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutInfoCreatorFactory.h"
#include "qmk/layoutgen/GeneratedLayoutPrototypeInfo.h"
#include "qmk/layoutgen/HeaderFooterTextSlotCalculator.h"
#include "qmk/layoutgen/ImageTextSlotSizeCalculator.h"
#include "qmk/layoutgen/PhotoInfoTextSlotRectCalculator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qmk::model {

class IRotate90AngleCalculator;
class LayoutInfoCreatorFrame;
class LayoutPageInfo;

// Pixel sizes of the images that may be placed.
using ImageSizeMap = ImageSizes;

// Lets another object (the pattern print) take generation over.
class ILayoutInfoCreatorDelegate {
public:
    virtual ~ILayoutInfoCreatorDelegate() = default;
    // True when its answer stands, whatever it stored in prototype.
    virtual bool layoutInfoCreatorGetPrototypeLayout(
        const LayoutInfoCreatorFrame& creator,
        std::shared_ptr<GeneratedLayoutPrototypeInfo>* prototype) = 0;
    // An empty pointer lets the creator generate as usual.
    virtual std::shared_ptr<LayoutInfo>
    layoutInfoCreatorMakeLayout(LayoutInfoCreatorFrame& creator) = 0;
    virtual ILayoutInfoDelegate*
    layoutInfoCreatorGetLayoutInfoDelegate(const LayoutInfoCreatorFrame& creator) = 0;
};

class LayoutInfoCreatorFrame : public LayoutInfoCreator {
public:
    using Pages = std::vector<std::shared_ptr<LayoutPageInfo>>;
    using Prototype = std::shared_ptr<GeneratedLayoutPrototypeInfo>;

    static constexpr size_t kMaxPageCount = LayoutInfo::kMaxPageCount;

    // The pointers are not owned; rotate90 and text may be null.
    LayoutInfoCreatorFrame(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                           const PaperSizeInfo& paperSizeInfo,
                           const IRotate90AngleCalculator* rotate90,
                           const ITextSettingAccessor* text);
    LayoutInfoCreatorFrame();
    ~LayoutInfoCreatorFrame() override = default;

    // The complete layout with its first page and first slot selected.
    std::shared_ptr<LayoutInfo> layoutInfo() override;
    std::shared_ptr<LayoutInfo> makeLayout();
    // The page pattern with its orientation and text calculators.
    Prototype getGeneratedPrototypeLayout() const;
    std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const override {
        return getGeneratedPrototypeLayout();
    }
    Pages getPages() const override { return makePages(); }

    void setDelegate(ILayoutInfoCreatorDelegate* delegate) { delegate_ = delegate; }
    ILayoutInfoDelegate* getLayoutInfoDelegate() const;

    virtual std::shared_ptr<FixedLayoutTextSlotCalculator>
    createTextInputCalculator(LayoutOrientation orientation, LayoutPosition position,
                              const LayoutMargin& margin) const;
    // The header or footer band of the text settings; none without them.
    std::shared_ptr<HeaderFooterTextSlotCalculator>
    createHeaderFooterTextSlotCalculator(LayoutOrientation orientation, LayoutPosition position,
                                         const LayoutMargin& margin) const;

    ImageIDSets getImageIDSets() const { return imageIDSets_; }
    // ceil(images / slots), between 1 and 100.
    size_t getPageCount(size_t imageCount, size_t slotCount) const;
    ImageSize getImageSize(const ImageID& id) const;
    std::shared_ptr<LayoutInfo> createLayoutInfo(size_t maxSlotCount,
                                                 const Prototype& prototype) const;
    std::shared_ptr<ImageTextSlotSizeCalculator>
    createPhotoInfoSizeCalculator(LayoutOrientation orientation) const;
    std::shared_ptr<PhotoInfoTextSlotRectCalculator>
    createPhotoInfoRectCalculator(const std::shared_ptr<ImageTextSlotSizeCalculator>& size) const;
    // The printable rectangle's margins in the paper, negatives as 0.
    LayoutMargin calcTextInputInfoMargin() const;
    bool isRotate90Angle() const;
    const IRotate90AngleCalculator* rotate90AngleCalculator() const { return rotate90_; }
    const ITextSettingAccessor* textSettingAccessor() const { return text_; }
    Rect paperRect() const;
    Rect printableRect() const;

protected:
    virtual Prototype onGetPrototypeLayout() const = 0;
    virtual std::shared_ptr<LayoutInfo> onMakeLayout() = 0;
    virtual Pages makePages() const = 0;

    // How a placing creator fills the pattern's pages.
    struct FillRule {
        // Only the pattern's first rect is used, one page per image.
        bool firstRectOnly = false;
        // The slot size is handed to the rotation rules only on portrait
        // patterns (borderless pages).
        bool portraitSlotSizeOnly = false;
        bool withPhotoInfo = true;
    };
    // The k-th image over all pages goes into the k-th slot; slots beyond the
    // last image stay empty; at most 100 pages.
    std::shared_ptr<LayoutInfo> fillPages(const Prototype& prototype, size_t maxSlotCount,
                                          const FillRule& rule) const;
    // The photo-information slot of an image slot, measured by a new
    // calculator of the orientation.
    std::shared_ptr<TextSlotInfo> createPhotoInfoSlot(LayoutOrientation orientation,
                                                      const Rect& rect,
                                                      const std::shared_ptr<ImageIDSet>& set) const;

private:
    ImageSizeMap imageSizes_;
    ImageIDSets imageIDSets_;
    PaperSizeInfo paperSizeInfo_;
    const ITextSettingAccessor* text_ = nullptr;
    ILayoutInfoCreatorDelegate* delegate_ = nullptr;
    const IRotate90AngleCalculator* rotate90_ = nullptr;
};

} // namespace qmk::model
