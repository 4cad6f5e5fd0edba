// What the layout document and its editors share: the neighbours the document
// is started up with, and where the current page list and layout settings are
// read. The document fills the two readers with its own; a test hands an
// editor a context of its own making.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {

class IImageRootAccessor;
class IImageRootModifier;
class ILastSlotSizeSettingAccessor;
class ILastSlotSizeSettingModifier;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class IRegisteredLayoutPrinterAccessor;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ITextSettingModel;
class LayoutInfo;
class LayoutSetting;
class PrinterMarks;
class RegisteredLayoutSettingList;

// 1 when the application runs as the layout plug-in host, else 0.
using LayoutInitMode = int32_t;

struct LayoutContext {
    // ---- neighbours; none is owned, each may be null until the start-up
    IImageRootAccessor* imageRoot = nullptr;
    IImageRootModifier* imageModifier = nullptr;
    IRegisteredLayoutPrinterAccessor* registeredPrinter = nullptr;
    const IPrintSettingAccessor* printSetting = nullptr;
    const ILayoutCategoryAccessor* category = nullptr;
    std::shared_ptr<PrinterMarks> printerMarks;
    const ISlotSizeSettingsAccessor* slotSizeSettings = nullptr;
    ILastSlotSizeSettingAccessor* lastSlotAccessor = nullptr;
    ILastSlotSizeSettingModifier* lastSlotModifier = nullptr;
    const IRotate90AngleCalculator* rotate90 = nullptr;
    LayoutInitMode initMode = 0;
    // The registered layouts; the document makes an empty in-memory list when
    // none is given.
    std::shared_ptr<RegisteredLayoutSettingList> registeredLayouts;
    // The text settings model; none until the main model hands it over.
    std::shared_ptr<ITextSettingModel> textSetting;

    // ---- the document's state at the time of asking
    std::function<std::shared_ptr<LayoutInfo>()> pageList;
    std::function<std::shared_ptr<LayoutSetting>()> settings;

    std::shared_ptr<LayoutInfo> pages() const { return pageList ? pageList() : nullptr; }
    std::shared_ptr<LayoutSetting> setting() const { return settings ? settings() : nullptr; }
};

} // namespace qmk::model
