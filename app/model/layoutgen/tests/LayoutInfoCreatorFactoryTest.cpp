#include "DefaultLayoutInfoCreatorFactory.h"
#include "FitRollEdge1in1LayoutCreator.h"
#include "GalleryWrapLayoutCreator.h"
#include "IndexLayoutCreator.h"
#include "LayoutGenFakes.h"
#include "NestingLayoutCreator.h"
#include "NoEdgeLayoutCreator.h"
#include "PresetEdgeLayoutCreator.h"
#include "RegisterEdgeLayoutCreator.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

using layoutgen_test::Environment;

std::shared_ptr<RegisteredLayoutSetting> registered(TypeID category, bool borderless,
                                                    size_t slots) {
    auto page = RegisteredPageSetting::create();
    std::vector<std::shared_ptr<RegisteredSlotSetting>> list;
    for (size_t i = 0; i < slots; ++i) {
        list.push_back(
            RegisteredSlotSetting::create(true, 0, true, Rect::create(0, 0, 1000, 1000)));
    }
    page->setImageSlots(list);
    return RegisteredLayoutSetting::create("A4", borderless, false, category,
                                           LayoutOrientationPortrait, {page});
}

// A list whose file reads can be made to fail.
struct FakeRegisteredList : RegisteredLayoutSettingList {
    std::vector<std::shared_ptr<RegisteredLayoutSetting>> settings{
        registered(kCategoryStandard, true, 4), registered(kCategoryArrange, false, 4)};
    bool loads = true;
    bool loadFromFile() override { return loads; }
    Settings getRegisteredLayoutSettings(TypeID category, bool borderless) const override {
        Settings out;
        for (const auto& s : settings) {
            if (s->getLayoutCategory() == category && s->getIsBorderless() == borderless) {
                out.push_back(s);
            }
        }
        return out;
    }
    std::string folderPath() const override { return "layouts"; }
    bool loadLayoutSettingFromFile(RegisteredLayoutSetting&, const std::string&) const override {
        return true;
    }
};

enum class Made { None, GalleryWrap, Nesting, FitRoll, PresetEdge, NoEdge, RegisterEdge };

Made kind(const std::shared_ptr<LayoutInfoCreator>& creator) {
    auto* c = creator.get();
    if (c == nullptr)
        return Made::None;
    if (dynamic_cast<GalleryWrapLayoutCreator*>(c))
        return Made::GalleryWrap;
    if (dynamic_cast<NestingLayoutCreator*>(c))
        return Made::Nesting;
    if (dynamic_cast<FitRollEdge1in1LayoutCreator*>(c))
        return Made::FitRoll;
    if (dynamic_cast<PresetEdgeLayoutCreator*>(c))
        return Made::PresetEdge;
    if (dynamic_cast<NoEdgeLayoutCreator*>(c))
        return Made::NoEdge;
    if (dynamic_cast<RegisterEdgeLayoutCreator*>(c))
        return Made::RegisterEdge;
    return Made::None;
}

// The creator each choice must select, as the layout rules name it.
Made expected(TypeID category, uint32_t layoutType, uint32_t preset, bool borderless,
              bool rollFit) {
    if (category == kCategoryGalleryWrap)
        return Made::GalleryWrap;
    if (preset == PresetLayoutNesting || category == kCategoryNesting)
        return Made::Nesting;
    const bool registeredExists = (category == kCategoryStandard && borderless) ||
                                  (category == kCategoryArrange && !borderless);
    const bool customMatches = category == kCategoryArrange && !borderless;
    switch (layoutType) {
    case LayoutTypeCustomizing:
        return customMatches ? Made::RegisterEdge : Made::None;
    case LayoutTypeUserSetting:
        if (!registeredExists)
            return Made::None;
        return borderless ? Made::NoEdge : Made::RegisterEdge;
    case LayoutTypeFixed:
        if (borderless)
            return Made::NoEdge;
        return preset == PresetLayoutOne && rollFit ? Made::FitRoll : Made::PresetEdge;
    default:
        return Made::None;
    }
}

TEST(DefaultLayoutInfoCreatorFactory, EveryLayoutChoiceSelectsItsCreator) {
    Environment env;
    FakeRegisteredList list;
    const auto custom = registered(kCategoryArrange, false, 4);
    for (TypeID category = 0; category <= 3; ++category) {
        for (uint32_t type = 0; type <= 3; ++type) {
            for (uint32_t preset = 0; preset <= 6; ++preset) {
                for (const bool borderless : {false, true}) {
                    for (const bool rollFit : {false, true}) {
                        const auto creator =
                            DefaultLayoutInfoCreatorFactory::createLayoutInfoCreator(
                                &list, static_cast<LayoutType>(type),
                                static_cast<PresetLayoutType>(preset), 0, custom, {}, {},
                                env.paperInfo(), borderless, rollFit, category, nullptr,
                                env.print.get(), nullptr, nullptr, env.rotate90, env.text, nullptr);
                        EXPECT_EQ(kind(creator),
                                  expected(category, type, preset, borderless, rollFit))
                            << "category " << category << " type " << type << " preset " << preset
                            << " borderless " << borderless << " roll fit " << rollFit;
                    }
                }
            }
        }
    }
}

TEST(DefaultLayoutInfoCreatorFactory, RegisteredChoicesFailSoftly) {
    Environment env;
    FakeRegisteredList list;
    auto make = [&](size_t index) {
        return DefaultLayoutInfoCreatorFactory::createLayoutInfoCreator(
            &list, LayoutTypeUserSetting, PresetLayoutOne, index, nullptr, {}, {}, env.paperInfo(),
            false, false, kCategoryArrange, nullptr, env.print.get(), nullptr, nullptr,
            env.rotate90, env.text, nullptr);
    };
    EXPECT_NE(make(0), nullptr);
    // An index equal to the number of registered layouts.
    EXPECT_EQ(make(1), nullptr);
    list.loads = false;
    EXPECT_EQ(make(0), nullptr);
    // Gallery wrap answers whatever the index.
    EXPECT_NE(DefaultLayoutInfoCreatorFactory::createLayoutInfoCreator(
                  &list, LayoutTypeUserSetting, PresetLayoutOne, 99, nullptr, {}, {},
                  env.paperInfo(), false, false, kCategoryGalleryWrap, nullptr, env.print.get(),
                  nullptr, nullptr, env.rotate90, env.text, nullptr),
              nullptr);
    // An unknown category.
    EXPECT_EQ(DefaultLayoutInfoCreatorFactory::createLayoutInfoCreator(
                  &list, LayoutTypeFixed, PresetLayoutOne, 0, nullptr, {}, {}, env.paperInfo(),
                  false, false, 9, nullptr, env.print.get(), nullptr, nullptr, env.rotate90,
                  env.text, nullptr),
              nullptr);
}

TEST(DefaultLayoutInfoCreatorFactory, BorderlessRegisteredLayoutsMapOntoPresetGrids) {
    Environment env;
    const struct {
        size_t slots;
        PresetLayoutType preset;
    } cases[] = {{2, PresetLayoutTwo}, {4, PresetLayoutFour}, {6, PresetLayoutSix},
                 {5, PresetLayoutOne}, {3, PresetLayoutOne},  {1, PresetLayoutOne}};
    for (const auto& c : cases) {
        const auto creator = DefaultLayoutInfoCreatorFactory::createRegisteredOrCustomLayoutInfo(
            registered(kCategoryStandard, true, c.slots), {}, {}, env.paperInfo(),
            kCategoryStandard, env.print.get(), env.rotate90, env.text);
        auto* noEdge = dynamic_cast<NoEdgeLayoutCreator*>(creator.get());
        ASSERT_NE(noEdge, nullptr);
        EXPECT_EQ(noEdge->presetSeed().presetLayoutType(), c.preset) << c.slots << " slots";
    }
}

TEST(DefaultLayoutInfoCreatorFactory, LayoutInterfaceReadsTheListHeldInMemory) {
    Environment env;
    RegisteredLayoutSettingList list;
    list.setSettings({registered(kCategoryArrange, false, 4)});
    const DefaultLayoutInfoCreatorFactory factory;
    const LayoutInfoCreatorFactory& asLayoutSees = factory;
    auto creator = asLayoutSees.createLayoutInfo(&list, LayoutTypeUserSetting, PresetLayoutOne, 0,
                                                 nullptr, {}, {}, env.paperInfo(), false, false,
                                                 kCategoryArrange, nullptr, env.print.get(),
                                                 nullptr, nullptr, env.rotate90, env.text, nullptr);
    ASSERT_NE(dynamic_cast<RegisterEdgeLayoutCreator*>(creator.get()), nullptr);
    EXPECT_NE(creator->layoutInfo(), nullptr);

    auto index =
        asLayoutSees.createIndexLayoutInfo({}, {}, env.paperInfo(), env.rotate90, *env.print, 7, 3,
                                           false, LayoutOrientationPortrait, env.text);
    ASSERT_NE(dynamic_cast<IndexLayoutCreator*>(index.get()), nullptr);
    EXPECT_EQ(index->getPages().at(0)->getImageSlots().size(), 21u);
}

} // namespace
} // namespace qmk::model
