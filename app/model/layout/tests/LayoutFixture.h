// The layout document started with test doubles of its neighbours: a creator
// factory that records each request and builds rows of 5000 x 4000 slots, and
// the category, image and printer accessors the start-up asks for.
#pragma once

#include "FakeImageRoot.h"
#include "FakeImageRootModifier.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/modeltest/FakeTextSetting.h"

#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutInfoCreator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/PrinterMarks.h"
#include "qmk/layout/Rotate90AngleCalculator.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/printsettings/IRegisteredLayoutPrinterAccessor.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

using fakes::FakeCategory;
using fakes::FakePrintSetting;
using fakes::FakeTextSetting;

// An image-root modifier that refuses every count.
struct FakeModifier : FakeImageRootModifier {
    FakeModifier() {
        acceptsCounts = false;
        size = {};
    }
};

struct FakeRegisteredPrinter : IRegisteredLayoutPrinterAccessor {
    std::string paperSizeID = "A4";
    std::string getCurrentPaperSizeID() const override { return paperSizeID; }
    MQTResult setRegisteredPaperSize(const std::string&) override { return MQTResult::Success; }
    bool isAvailablePaperSize(const std::string& id) const override { return id == "A4"; }
    bool isRollFitSupported() const override { return false; }
    bool isRollFit() const override { return false; }
    bool setIsRollFit(bool) override { return false; }
    bool isCurrentInputBinRollPaper() const override { return false; }
};

// A creator of pages with slots 5000 x 4000 in a row.
struct FakeCreator : LayoutInfoCreator {
    size_t slots = 1;
    size_t pages = 1;
    std::shared_ptr<LayoutInfo> built;
    std::shared_ptr<LayoutInfo> layoutInfo() override {
        built = LayoutInfo::create(slots, nullptr, {}, nullptr, nullptr);
        built->setLayoutPages(getPages());
        built->setCurrentLayoutPageInfo(built->getLayoutPages().front());
        return built;
    }
    LayoutInfo::Pages getPages() const override {
        LayoutInfo::Pages result;
        for (size_t p = 0; p < pages; ++p) {
            LayoutPageInfo::ImageSlots list;
            for (size_t i = 0; i < slots; ++i) {
                list.push_back(ImageSlotInfo::create(
                    Rect::create(1000 + 6000 * static_cast<int32_t>(i), 1000, 5000, 4000), true, 0,
                    true, nullptr, nullptr));
            }
            result.push_back(LayoutPageInfo::create(slots, list, {}));
        }
        return result;
    }
    std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const override { return nullptr; }
};

// Records each request; preset n gives a page of n + 1 slots (preset 1 two).
struct FakeFactory : LayoutInfoCreatorFactory {
    struct Call {
        LayoutType type;
        PresetLayoutType preset;
        TypeID category;
    };
    mutable std::vector<Call> calls;
    mutable std::shared_ptr<FakeCreator> last;
    size_t pages = 1;

    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfo(RegisteredLayoutSettingList*, LayoutType type, PresetLayoutType preset,
                     unsigned long, const std::shared_ptr<RegisteredLayoutSetting>&,
                     const ImageSizes&, const ImageIDSets&, const PaperSizeInfo&, bool, bool,
                     TypeID category, const ILayoutAccessor*, const IPrintSettingAccessor*,
                     const ISlotSizeSettingsAccessor*, const IImageRootAccessor*,
                     const IRotate90AngleCalculator&, const ITextSettingAccessor&,
                     const ILastSlotSizeSettingAccessor*) const override {
        calls.push_back({type, preset, category});
        last = std::make_shared<FakeCreator>();
        last->pages = pages;
        last->slots = preset <= PresetLayoutSix ? preset + 1 : 1;
        if (preset == PresetLayoutTwo) {
            last->slots = 2;
        }
        return last;
    }
    std::shared_ptr<LayoutInfoCreator>
    createIndexLayoutInfo(const ImageSizes&, const ImageIDSets&, const PaperSizeInfo&,
                          const IRotate90AngleCalculator&, const IPrintSettingAccessor&, unsigned,
                          unsigned, bool, LayoutOrientation,
                          const ITextSettingAccessor&) const override {
        if (!index) {
            return nullptr;
        }
        last = std::make_shared<FakeCreator>();
        last->slots = 3;
        return last;
    }
    bool index = false;
};

// What a layout document is started up with, apart from its creator factory
// and text settings.
struct LayoutStartupParts {
    std::shared_ptr<FakePrintSetting> printSetting = std::make_shared<FakePrintSetting>();
    std::shared_ptr<FakeCategory> category = std::make_shared<FakeCategory>();
    FakeImageRoot imageRoot;
    FakeModifier modifier;
    FakeRegisteredPrinter printer;
    std::shared_ptr<PrinterMarks> marks = PrinterMarks::create();
    SlotSizeSettings slotSizes{*printSetting};
    SlotSizeSetting lastSlot{true, Size100mm(5000, 4000)};
    Rotate90AngleCalculator rotate90{category, printSetting};
    // None: the layout makes the user's own list.
    std::shared_ptr<RegisteredLayoutSettingList> registeredLayouts;

    // Starts the layout up on these parts and gives it the preset layout.
    void startUp(Layout& layout) { startUp(layout, imageRoot, modifier, printer); }
    // The same with an image root, image modifier or printer of the test's own.
    void startUp(Layout& layout, IImageRootAccessor& root, IImageRootModifier& images,
                 IRegisteredLayoutPrinterAccessor& registered) {
        layout.initializeAtStartup(context(root, images, registered));
        layout.initializePresetLayout();
    }
    // The record the layout is started up with.
    LayoutContext context(IImageRootAccessor& root, IImageRootModifier& images,
                          IRegisteredLayoutPrinterAccessor& registered) {
        LayoutContext c;
        c.imageRoot = &root;
        c.imageModifier = &images;
        c.registeredPrinter = &registered;
        c.printSetting = printSetting.get();
        c.category = category.get();
        c.printerMarks = marks;
        c.slotSizeSettings = &slotSizes;
        c.lastSlotAccessor = &lastSlot;
        c.lastSlotModifier = &lastSlot;
        c.rotate90 = &rotate90;
        c.registeredLayouts = registeredLayouts;
        return c;
    }
};

struct Fixture : LayoutStartupParts {
    FakeFactory factory;
    std::shared_ptr<FakeTextSetting> text = std::make_shared<FakeTextSetting>();
    std::shared_ptr<Layout> layout = Layout::create();

    Fixture() {
        printSetting->canBorderless = true;
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout);
    }
    std::shared_ptr<LayoutInfo> info() const { return layout->getCurrentLayoutInfo(); }
    // Replaces the layout type by a preset with the given number of slots.
    void usePreset(PresetLayoutType preset) {
        layout->setCurrentLayoutTypeInfo(LayoutTypeInfo::createFixedLayout("p", preset));
    }
};

} // namespace qmk::model
