// The layout document's slot sizes at start-up: slots holding handed-over
// images take the size the slot size settings choose, done by its
// LayoutSlotSizeEditor. Each command publishes the current slot's limits once
// it is done.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class ILayoutCommandHost;
class ImageSlotInfo;
class LayoutPageInfo;
class LayoutSlotSizeEditor;
class Size100mm;

class LayoutSlotSizeCommands : public virtual ILayoutModifier {
public:
    // Both outlive the commands; the editor may be built after them.
    LayoutSlotSizeCommands(ILayoutCommandHost& host, LayoutSlotSizeEditor& slotSizes)
        : host_(host)
        , slotSizes_(slotSizes) {}

    void updateAllImageSlotWithSlotSizeSettingsAtStartup() override;
    void updateImageSlotWithSlotSizeSettingsAtStartup(const std::shared_ptr<LayoutPageInfo>& page,
                                                      const std::shared_ptr<ImageSlotInfo>& slot);
    bool needImageRotateWithSlotSizeSettingsAtStartup(const std::shared_ptr<ImageSlotInfo>& slot,
                                                      ImageRotate* target,
                                                      RotateOperation* operation) const;
    void getImageSlotSizeWithSlotSizeSettings(const std::shared_ptr<ImageSlotInfo>& slot,
                                              Size* size, bool* inscribed, bool* rotate,
                                              RotateOperation* operation) const;
    void rotateImageSlot(RotateOperation operation, const std::shared_ptr<LayoutPageInfo>& page,
                         const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(int32_t value, RectSizeType type, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);
    bool resizeImageSlotWithSlotSizeSettings(const Size100mm& size, bool ignoreAspect,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot);

private:
    ILayoutCommandHost& host_;
    LayoutSlotSizeEditor& slotSizes_;
};

} // namespace qmk::model
