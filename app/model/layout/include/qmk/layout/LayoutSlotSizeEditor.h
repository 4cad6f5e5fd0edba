// The slot sizes at start-up: the slots holding handed-over images take the
// size the slot size settings choose (a named paper size, the image's own
// size, the paper, the roll width or the last slot size), each first turned
// where its image lies across it, then resized about the paper's centre.
// Works through the slot editor on the page list and settings of the context.
#pragma once

#include "qmk/layout/LayoutContext.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class ILayoutAccessor;
class ILayoutSlotEditorHost;
class ImageSlotInfo;
class LayoutPageInfo;
class LayoutSlotEditor;
class Size;
class Size100mm;

class LayoutSlotSizeEditor {
public:
    // All outlive the editor; the document's queries give the slot size
    // settings the paper of their fallback size.
    LayoutSlotSizeEditor(const LayoutContext& context, LayoutSlotEditor& slots,
                         ILayoutSlotEditorHost& host, const ILayoutAccessor& document)
        : context_(context)
        , slots_(slots)
        , host_(host)
        , document_(document) {}

    // Sizes every slot that holds an image; then applying to all pages (all
    // images when nesting) is switched off and the host hears of the edit,
    // also when no slot changed.
    void updateAllImageSlotWithSlotSizeSettingsAtStartup();
    // Slots without a valid image are left alone.
    void updateImageSlotWithSlotSizeSettingsAtStartup(const std::shared_ptr<LayoutPageInfo>& page,
                                                      const std::shared_ptr<ImageSlotInfo>& slot);
    // Whether the slot must turn by a quarter so that its image is upright on
    // the (possibly turned) page; fills the image rotation it aims at and the
    // turn to make, each when given.
    bool needImageRotateWithSlotSizeSettingsAtStartup(const std::shared_ptr<ImageSlotInfo>& slot,
                                                      ImageRotate* target,
                                                      RotateOperation* operation) const;
    // The size the slot size settings give the slot (0 x 0 when none), its
    // inscribed flag and whether it must turn first; nothing unless all four
    // out-pointers are given.
    void getImageSlotSizeWithSlotSizeSettings(const std::shared_ptr<ImageSlotInfo>& slot,
                                              Size* size, bool* inscribed, bool* rotate,
                                              RotateOperation* operation) const;
    // Turns the slot by a quarter on the paper and its image with it.
    void rotateImageSlot(RotateOperation operation, const std::shared_ptr<LayoutPageInfo>& page,
                         const std::shared_ptr<ImageSlotInfo>& slot);
    // Resize about the paper's centre; true when the rectangle changed. A zero
    // value or an empty size changes nothing.
    bool resizeImageSlotWithSlotSizeSettings(int32_t value, RectSizeType type, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(const Size100mm& size, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);

private:
    const LayoutContext& context_;
    LayoutSlotEditor& slots_;
    ILayoutSlotEditorHost& host_;
    const ILayoutAccessor& document_;
};

} // namespace qmk::model
