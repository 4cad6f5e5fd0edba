// The layout document's copy and paste of slots, done by its
// LayoutCopyPasteEditor. Each paste publishes the current slot's limits once
// it is done.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ILayoutCommandHost;
class ILayoutSlotSorter;
class Image;
class ImageID;
class ImageSlotInfo;
class LayoutCopyPasteEditor;
class Point;

class LayoutCopyPasteCommands : public virtual ILayoutAccessor, public virtual ILayoutSlotModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    LayoutCopyPasteCommands(ILayoutCommandHost& host, LayoutCopyPasteEditor& copyPaste)
        : host_(host)
        , copyPaste_(copyPaste) {}

    // A page list and a current slot, and slot operations available.
    bool canCopyCurrentImageSlot() const;
    // Copies the current slot, or every selected slot in multiple selection.
    void copyCurrentImageSlot() override;
    // Pastes the copies on the current page with the given images (one per
    // copy in the order of the copies; an empty list pastes them without
    // images). A single copy is centred on the point; copied selections land
    // a tenth of their size right of and below their originals and end as the
    // selection. 0 pasted, 1 not allowed or failed, 4 the copies do not fit.
    MQTResult pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                             const ILayoutSlotSorter& sorter) override;
    // One copy centred on the point, turned when the 90-degree rotation
    // changed since it was copied; none when no slot was made.
    std::shared_ptr<ImageSlotInfo>
    pasteImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
                   const ILayoutSlotSorter& sorter, bool copiedRotate90Angle,
                   const Rect& copiedPaperRect, const std::shared_ptr<ImageSlotInfo>& copied,
                   bool makeCurrent);
    // The flag is passed to the image root's maximum use count check.
    bool canPasteImageSlotOnCurrentPage(bool includingCurrent) const override;
    // Whether the current page has room for all the copies.
    bool canPasteImageSlotsOnCurrentPage() const override;
    bool canCreateImageSlotOnCurrentPage() const override;
    // The image of every copy, in order (empty entries for copies without an
    // image).
    std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const override;
    // Forgets copies whose images are no longer among the images; called when
    // the image list changed.
    void clearPasteboardIfNeeds(const std::vector<std::shared_ptr<Image>>& images);

private:
    ILayoutCommandHost& host_;
    LayoutCopyPasteEditor& copyPaste_;
};

} // namespace qmk::model
