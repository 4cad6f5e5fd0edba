// The layout document's slot edits (moves, resizes, quarter turns, margins,
// alignment and aspect-ratio choices), done by its LayoutSlotEditor. Each
// command publishes the current slot's limits once it is done.
#pragma once

#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

// Forward declarations are enough here: these types appear only behind references and pointers or,
// like Size100mm, as a declared return type. Code that calls getMinWidthAndHeightInfo needs the
// full Size100mm definition.
class ILayoutCommandHost;
class ImageSlotInfo;
class LayoutPageInfo;
class LayoutSlotEditor;
class Size100mm;
struct LayoutCalcInfo;

// The bases are virtual because other command classes, such as LayoutSlotSizeCommands, also derive
// from ILayoutModifier. A class that combines them then holds one ILayoutModifier; with plain
// inheritance it would hold several, and conversions to it would be ambiguous.
class LayoutSlotCommands : public virtual ILayoutSlotModifier,
                           public virtual ILayoutModifier,
                           public virtual ILayoutSettingModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    LayoutSlotCommands(ILayoutCommandHost& host, LayoutSlotEditor& slots)
        : host_(host)
        , slots_(slots) {}

    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio) const;
    std::shared_ptr<LayoutCalcInfo> getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                bool limitToAreaOrigin) const;
    // None of these turns the layout custom.
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio);
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode);
    // The index counts slots of the current page, and the editor throws std::out_of_range past the
    // slot count, so check it first.
    bool updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                    ImageSlotApplyingMode mode, size_t index);
    bool updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot);
    void moveCurrentImageSlot(const Point& point) override;
    void moveCurrentImageSlot(int32_t value, RectOriginType type) override;
    void moveCurrentImageSlotByRightMargin(int32_t margin) override;
    void moveCurrentImageSlotByBottomMargin(int32_t margin) override;
    // LayoutSlotEditor declares no alignCenter, unlike the vertical and horizontal variants, so
    // this command has no namesake there to forward to.
    void alignCenter() override;
    void alignVerticalCenter() override;
    void alignHorizontalCenter() override;
    void moveCurrentImageSlotToCenter();
    void moveCurrentImageSlotToHorizontalCenter();
    void moveCurrentImageSlotToVerticalCenter();
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner) override;
    void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                size_t index) override;
    void resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                Corner corner) override;
    // The editor initialises an ImageSlotResizeType from a plain 0, so the first two arguments are
    // weak at telling this overload from the previous one; the vector in third place is what
    // separates them.
    void resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                const std::vector<Size100mm>& sizes, Corner corner) override;
    // The editor just stores this type, which starts at 0; storing it resizes no slot.
    void setCurrentImageSlotType(ImageSlotResizeType type);
    ImageSlotResizeType currentImageSlotType() const;
    void updateLastSlotSetting();
    // The flag tells whether the alignment axes trade places, as on turned paper; it does not
    // switch centring on or off.
    void repositionImageOnCenteringMode(bool centeringMode);
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Corner dragged,
                                       bool ignoreAspect) override;
    // Here the corner is the anchor, whereas the four-argument overload takes the dragged corner.
    // Don't carry a corner over from one call to the other unchanged.
    void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                       Corner anchor, bool ignoreAspect) override;
    bool canRotateCurrentImageSlot() const;
    void rotateCurrentImageSlot(RotateOperation operation) override;
    bool changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) override;
    bool changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) override;
    // The editor also places the slots on the new alignment, so slot rectangles can change along
    // with the setting.
    bool changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) override;
    bool changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) override;
    void changeCurrentImageSlotMargin(int32_t margin, MarginType type) override;
    Size100mm getMinWidthAndHeightInfo() const;

private:
    // The constructor only binds these references, which is why the editor may be built later, but
    // no command may run before it exists.
    ILayoutCommandHost& host_;
    LayoutSlotEditor& slots_;
};

} // namespace qmk::model
