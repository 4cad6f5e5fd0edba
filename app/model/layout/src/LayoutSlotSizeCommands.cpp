// The slot sizes at start-up, done by the slot size editor; each command holds
// the limits back until it is done.
#include "qmk/layout/LayoutSlotSizeCommands.h"

#include "LayoutLimitsHold.h"
#include "qmk/layout/LayoutSlotSizeEditor.h"

namespace qmk::model {

void LayoutSlotSizeCommands::updateAllImageSlotWithSlotSizeSettingsAtStartup() {
    // The hold has to be a named local: it lasts until the method returns, or is left by an
    // exception, whereas an unnamed temporary would end on this same line. The editor calls its
    // own methods for the single slots, so one hold spans the whole run.
    LayoutLimitsHold hold(host_);
    slotSizes_.updateAllImageSlotWithSlotSizeSettingsAtStartup();
}

void LayoutSlotSizeCommands::updateImageSlotWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<LayoutPageInfo>& page, const std::shared_ptr<ImageSlotInfo>& slot) {
    // Turn, resize and inscribed flag of this slot all fall under one hold.
    LayoutLimitsHold hold(host_);
    slotSizes_.updateImageSlotWithSlotSizeSettingsAtStartup(page, slot);
}

bool LayoutSlotSizeCommands::needImageRotateWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<ImageSlotInfo>& slot, ImageRotate* target,
    RotateOperation* operation) const {
    // Only a question about the slot; nothing is changed, so no hold is taken.
    return slotSizes_.needImageRotateWithSlotSizeSettingsAtStartup(slot, target, operation);
}

void LayoutSlotSizeCommands::getImageSlotSizeWithSlotSizeSettings(
    const std::shared_ptr<ImageSlotInfo>& slot, Size* size, bool* inscribed, bool* rotate,
    RotateOperation* operation) const {
    // Also just computes, and writes only to the caller's variables.
    slotSizes_.getImageSlotSizeWithSlotSizeSettings(slot, size, inscribed, rotate, operation);
}

void LayoutSlotSizeCommands::rotateImageSlot(RotateOperation operation,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot) {
    // The hold spans the turn, the re-centring and the image's own rotation.
    LayoutLimitsHold hold(host_);
    slotSizes_.rotateImageSlot(operation, page, slot);
}

bool LayoutSlotSizeCommands::resizeImageSlotWithSlotSizeSettings(
    int32_t value, RectSizeType type, bool ignoreAspect,
    const std::shared_ptr<LayoutPageInfo>& page, const std::shared_ptr<ImageSlotInfo>& slot) {
    LayoutLimitsHold hold(host_);
    // The result is computed while the hold is still in place; it is released after that.
    return slotSizes_.resizeImageSlotWithSlotSizeSettings(value, type, ignoreAspect, page, slot);
}

bool LayoutSlotSizeCommands::resizeImageSlotWithSlotSizeSettings(
    const Size100mm& size, bool ignoreAspect, const std::shared_ptr<LayoutPageInfo>& page,
    const std::shared_ptr<ImageSlotInfo>& slot) {
    LayoutLimitsHold hold(host_);
    return slotSizes_.resizeImageSlotWithSlotSizeSettings(size, ignoreAspect, page, slot);
}

} // namespace qmk::model
