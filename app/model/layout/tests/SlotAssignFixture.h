// The layout fixture with creators that hand out a prototype page (so fixed
// layouts can grow by a page), a slot sorter that records its calls, and
// helpers that lay out free pages, fill slots and name images.
#pragma once

#include "LayoutFixture.h"
#include "LayoutTestUtil.h"
#include "OwnPageFixture.h"

#include "qmk/layout/ILayoutSlotSorter.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

// Pages like the plain fake creator's, with their slot rectangles as prototype.
struct PrototypeCreator : FakeCreator {
    std::shared_ptr<LayoutPrototypeInfo> getPrototypeLayout() const override {
        std::vector<std::shared_ptr<Rect>> rects;
        for (size_t i = 0; i < slots; ++i) {
            rects.push_back(Rect::create(1000 + 6000 * static_cast<int32_t>(i), 1000, 5000, 4000));
        }
        return std::make_shared<LayoutPrototypeInfo>(rects, false, false);
    }
};

struct PrototypeFactory : FakeFactory {
    std::shared_ptr<LayoutInfoCreator>
    createLayoutInfo(RegisteredLayoutSettingList* list, LayoutType type, PresetLayoutType preset,
                     unsigned long index, const std::shared_ptr<RegisteredLayoutSetting>& custom,
                     const ImageSizes& sizes, const ImageIDSets& sets, const PaperSizeInfo& paper,
                     bool borderless, bool rollFit, TypeID category, const ILayoutAccessor* layout,
                     const IPrintSettingAccessor* printSetting,
                     const ISlotSizeSettingsAccessor* slotSizes, const IImageRootAccessor* root,
                     const IRotate90AngleCalculator& rotate, const ITextSettingAccessor& text,
                     const ILastSlotSizeSettingAccessor* last) const override {
        FakeFactory::createLayoutInfo(list, type, preset, index, custom, sizes, sets, paper,
                                      borderless, rollFit, category, layout, printSetting,
                                      slotSizes, root, rotate, text, last);
        auto creator = std::make_shared<PrototypeCreator>();
        creator->slots = this->last->slots;
        creator->pages = this->last->pages;
        this->last = creator;
        return creator;
    }
};

// Moves each slot it is given to arrange to (100, 100) and counts the calls.
struct RecordingSorter : ILayoutSlotSorter {
    mutable int additionalCalls = 0;
    bool sortSlots(Slots&, const Rect&, const Point&) const override { return false; }
    bool sortAdditionalSlots(const Slots&, Slots& additional, const Rect&,
                             const Point&) const override {
        ++additionalCalls;
        for (const auto& slot : additional) {
            const Size size = slot->getRect_100mm()->getSize();
            slot->placeRect_100mm(Rect::create(Rect(100, 100, size.getWidth(), size.getHeight())),
                                  false);
        }
        return true;
    }
};

struct SlotAssignFixture : Fixture {
    PrototypeFactory prototypes;
    RecordingSorter sorter;

    // A fixed one-slot standard layout whose creators have a prototype.
    SlotAssignFixture() {
        layout->setLayoutInfoCreatorFactory(&prototypes);
        usePreset(PresetLayoutOne);
    }

    static std::shared_ptr<ImageIDSet> image(int32_t id) {
        return std::make_shared<ImageIDSet>(ImageID(id, 0), -1);
    }

    void setCategory(TypeID c) {
        category->category = c;
        layout->getSetting()->setLayoutCategoryType(c);
    }
    void setBorderless(bool on) { layout->getSetting()->setIsBorderlessLayout(on); }

    // Replaces the pages by `pages` pages of `capacity` slots each, holding
    // `slots` slots in a row; the first page becomes current. A fixed layout
    // type keeps the layout from being custom, so turning custom shows.
    void usePages(size_t capacity, size_t slots, size_t pages = 1) {
        auto list = LayoutInfo::create(capacity, &rotate90, {}, nullptr, nullptr);
        LayoutInfo::Pages all;
        for (size_t p = 0; p < pages; ++p) {
            LayoutPageInfo::ImageSlots row;
            for (size_t i = 0; i < slots; ++i) {
                row.push_back(
                    slotAt(Rect(1000 + 6000 * static_cast<int32_t>(i), 1000, 5000, 4000)));
            }
            all.push_back(LayoutPageInfo::create(capacity, row, {}));
        }
        list->setLayoutPages(all);
        list->setCurrentLayoutPageInfo(all.front());
        layout->setCurrentLayoutInfo(list);
    }
    // Turns the layout type custom without touching the pages.
    void useCustomType() {
        layout->setCurrentLayoutTypeInfo(
            LayoutTypeInfo::createCustomizingLayout("c", "custom", PresetLayoutNone));
    }

    std::shared_ptr<LayoutPageInfo> page() const { return info()->getCurrentLayoutPageInfo(); }
    void fillCurrentPage(int32_t firstId = 100) {
        for (size_t i = 0; i < page()->numOfImageSlots(); ++i) {
            page()->getImageSlot(i)->setImageIDSet(image(firstId + static_cast<int32_t>(i)));
        }
    }
    Rect slotRect(size_t i) const { return Rect(*page()->getImageSlot(i)->getRect_100mm()); }
    Rect currentRect() const { return layout->currentImageSlotRect_100mm(); }
    int32_t currentImageId() const {
        auto slot = layout->getCurrentImageSlot();
        return slot && slot->getImageIDSet() ? slot->getImageIDSet()->getImageID().getId() : 0;
    }
    bool custom() const { return layout->getCurrentLayoutTypeInfo()->isCustomizingLayout(); }
};

// What a case of a table does to the fixture before the call under test.
using Arrange = std::function<void(SlotAssignFixture&)>;

} // namespace qmk::model
