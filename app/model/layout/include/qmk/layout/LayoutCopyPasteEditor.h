// Copying the current slot (or the selection) into the layout's own
// pasteboard and pasting the copies on the current page, also after the
// paper or its 90-degree rotation changed; the pasteboard forgets copies
// whose images are gone. Works on the page list and settings of the context;
// a companion of the page editor, it asks the document what the page
// editor's host answers.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/layout/LayoutPasteboard.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ILayoutPageEditorHost;
class ILayoutSlotSorter;
class Image;
class ImageID;
class ImageIDSet;
class ImageSlotInfo;
class LayoutNewSlotEditor;
class LayoutSlotEditor;

class LayoutCopyPasteEditor {
public:
    // All four outlive the editor.
    LayoutCopyPasteEditor(const LayoutContext& context, ILayoutPageEditorHost& host,
                          LayoutNewSlotEditor& newSlots, LayoutSlotEditor& slots)
        : context_(context)
        , host_(host)
        , newSlots_(newSlots)
        , slots_(slots) {}

    // A page list and a current slot, and slot operations available.
    bool canCopyCurrentImageSlot() const;
    // Copies the current slot, or every selected slot in multiple selection.
    void copyCurrentImageSlot();
    // Pastes the copies on the current page with the given images (one per
    // copy in the order of the copies; an empty list pastes them without
    // images). A single copy is centred on the point; copied selections land
    // a tenth of their size right of and below their originals and end as the
    // selection. 0 pasted, 1 not allowed or failed, 4 the copies do not fit.
    MQTResult pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                             const ILayoutSlotSorter& sorter);
    // One copy centred on the point, turned when the 90-degree rotation
    // changed since it was copied; none when no slot was made.
    std::shared_ptr<ImageSlotInfo>
    pasteImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
                   const ILayoutSlotSorter& sorter, bool copiedRotate90Angle,
                   const Rect& copiedPaperRect, const std::shared_ptr<ImageSlotInfo>& copied,
                   bool makeCurrent);
    // The flag is passed to the image root's maximum use count check.
    bool canPasteImageSlotOnCurrentPage(bool includingCurrent) const;
    // Whether the current page has room for all the copies.
    bool canPasteImageSlotsOnCurrentPage() const;
    bool canCreateImageSlotOnCurrentPage() const;
    // The image of every copy, in order (empty entries for copies without an
    // image).
    std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const;
    // Forgets copies whose images are no longer among the images.
    void clearPasteboardIfNeeds(const std::vector<std::shared_ptr<Image>>& images);

    const LayoutPasteboard& pasteboard() const { return pasteboard_; }

private:
    bool isTurned() const;

    const LayoutContext& context_;
    ILayoutPageEditorHost& host_;
    LayoutNewSlotEditor& newSlots_;
    LayoutSlotEditor& slots_;
    LayoutPasteboard pasteboard_;
};

} // namespace qmk::model
