// Edits of the current slot, or of every selected slot: rectangle updates
// through calculation records, moves and centring, resizes, corner and edge
// drags, quarter turns, margins, and the limits the settings panel bounds its
// input fields with. Works on the page list and settings of the context;
// commands do nothing without a current slot.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class CenterAlignment;
class ImageSlotInfo;
class LayoutPageInfo;
class MarginAlignment;
class PositionType;
struct LayoutCalcInfo;

// What the slot edits ask of the document they belong to.
class ILayoutSlotEditorHost {
public:
    virtual ~ILayoutSlotEditorHost() = default;
    // The alignment axes trade places (the paper is turned).
    virtual bool slotEditorSwitchAlignment() const = 0;
    // A slot was edited: the layout turns custom.
    virtual void slotEditorSlotChanged() = 0;
};

// The bounds of the current slot's fields; all empty without a current slot,
// paper or settings.
struct SlotLimits {
    Rect minImageRect;
    Rect maxImageRect;
    Margin minImageMargin;
    Margin maxImageMargin;
    Margin minImageMarginPosition;
    Margin maxImageMarginPosition;
    Margin currentImageMargin;
};

class LayoutSlotEditor {
public:
    using ImageSlots = std::vector<std::shared_ptr<ImageSlotInfo>>;

    // Both outlive the editor.
    LayoutSlotEditor(const LayoutContext& context, ILayoutSlotEditorHost& host)
        : context_(context)
        , host_(host) {}

    // ---- calculation records
    // The record of one slot edit: the paper as limit area.
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio) const;
    // The record of a move of the whole selection: limiting the current slot
    // keeps every selected slot touching the paper.
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                bool limitToAreaOrigin) const;

    // ---- rectangle updates; each answers whether the rectangle changed
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio);
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode);
    // The slot at an index of the current page; throws std::out_of_range past
    // the slot count.
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode, size_t index);
    bool updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot);

    // ---- moving and centring
    void moveCurrentImageSlot(const Point& point);
    void moveCurrentImageSlot(int32_t value, RectOriginType type);
    void moveCurrentImageSlotByRightMargin(int32_t margin);
    void moveCurrentImageSlotByBottomMargin(int32_t margin);
    void moveCurrentImageSlotToCenter();
    void moveCurrentImageSlotToHorizontalCenter();
    void moveCurrentImageSlotToVerticalCenter();
    void alignVerticalCenter();
    void alignHorizontalCenter();

    // ---- resizing
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner);
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                size_t index);
    void resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect, Corner corner);
    void resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                const std::vector<Size100mm>& sizes, Corner corner);
    void setCurrentImageSlotType(ImageSlotResizeType type) { currentImageSlotType_ = type; }
    ImageSlotResizeType currentImageSlotType() const { return currentImageSlotType_; }
    void updateLastSlotSetting();
    // Re-applies the centre alignment; the mode is the switched alignment.
    void repositionImageOnCenteringMode(bool centeringMode);
    bool centeringMode() const { return centeringMode_; }
    void setCenteringMode(bool centeringMode) { centeringMode_ = centeringMode; }
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Corner dragged,
                                       bool ignoreAspect);
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                       Corner anchor, bool ignoreAspect);

    // ---- turning
    bool canRotateCurrentImageSlot() const;
    void rotateCurrentImageSlot(RotateOperation operation);

    // ---- margins, alignment and limits
    bool changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment);
    bool changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type);
    // Also places the slots on the new centre alignment.
    bool changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment);
    // Places the slots of the pages on the current centre alignment (standard
    // category only, with the centring mode); what every change of the centre
    // alignment is followed by.
    void centreSlotsOnCenterAlignment();
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed);
    void changeCurrentImageSlotMargin(int32_t margin, MarginType type);
    // The smallest width and height among the selection and the current slot.
    Size100mm getMinWidthAndHeightInfo() const;
    SlotLimits limits() const;

private:
    // The largest size of a slot the user moves or sizes.
    Size editedSlotSizeMax() const;
    std::shared_ptr<LayoutInfo> pages() const { return context_.pages(); }
    std::shared_ptr<ImageSlotInfo> currentSlot() const;
    ImageSlots currentPageSlots() const;
    bool isSelectMulti() const;
    std::shared_ptr<Rect> paperRect() const;
    Rect paperRect_100mm() const;
    MarginAlignmentID marginAlignmentId() const;
    ImageSlotApplyingMode applyingMode() const;
    std::shared_ptr<LayoutCalcInfo> recordFor(const std::shared_ptr<ImageSlotInfo>& slot,
                                              bool ignoreAspect) const;
    // Applies one calculation to the current slot, or to every selected slot;
    // the host hears of it when any slot changed.
    template <typename Calc> void moveEach(const Calc& calc);

    const LayoutContext& context_;
    ILayoutSlotEditorHost& host_;
    bool centeringMode_ = true;
    ImageSlotResizeType currentImageSlotType_ = 0;
};

} // namespace qmk::model
