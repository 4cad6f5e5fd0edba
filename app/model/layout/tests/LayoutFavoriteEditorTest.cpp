// The favourites editor on a context of its own: one page of two slots on an
// A4 paper, and a host that records what the editor asks of the document.
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/RegisterLayoutInfo.h"

#include "LayoutFixture.h"

#include "qmk/layout/Memento.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;

struct RecordingFavoriteHost : ILayoutFavoriteEditorHost {
    const LayoutFavoriteEditor* editor = nullptr;
    std::shared_ptr<LayoutTypeInfo> type;
    std::shared_ptr<LayoutTypeInfo> customType;
    std::shared_ptr<RegisteredLayoutSetting> custom;
    std::shared_ptr<RegisterLayoutInfo> registered = RegisterLayoutInfo::create();
    bool needArrange = true;
    std::vector<std::string> calls;
    // The edge a rebuild would take, seen when the type was set.
    std::vector<HeaderFooterEdge> edgesAtSet;

    bool favoriteIsStarted() const override { return true; }
    std::shared_ptr<LayoutTypeInfo> favoriteCurrentLayoutType() const override { return type; }
    bool favoriteIsCurrentLayoutFixed() const override { return type && type->isFixedLayout(); }
    std::shared_ptr<RegisterLayoutInfo> favoriteRegisteredLayouts() const override {
        return registered;
    }
    bool favoriteSwitchAlignment() const override { return false; }
    ImageIDSets favoriteCurrentImageIDSets() const override { return {}; }
    std::shared_ptr<RegisteredLayoutSetting> favoriteCustomLayoutSetting() const override {
        return custom;
    }
    std::shared_ptr<LayoutTypeInfo>
    favoriteSetLayoutType(const std::shared_ptr<LayoutTypeInfo>& next) override {
        calls.push_back("set");
        edgesAtSet.push_back(editor->headerFooterEdge());
        auto before = type;
        type = next;
        return before;
    }
    void favoriteRecordLayoutType(const std::shared_ptr<LayoutTypeInfo>& next) override {
        calls.push_back("record");
        type = next;
    }
    std::shared_ptr<LayoutTypeInfo>
    favoriteCreateCustomLayout(PresetLayoutType preset) const override {
        return LayoutTypeInfo::createCustomizingLayout("custom", "custom", preset);
    }
    void favoriteSetCustomLayoutType(const std::shared_ptr<LayoutTypeInfo>& next) override {
        customType = next;
    }
    void
    favoriteForgetCustomLayoutTypeUnless(const std::shared_ptr<LayoutTypeInfo>& kept) override {
        if (customType != kept) {
            customType = nullptr;
        }
    }
    std::shared_ptr<RegisteredLayoutSetting> favoriteFillCustomLayoutSetting(
        const std::string& paperSizeID, bool isBorderless, bool isRollFit, TypeID category,
        LayoutOrientation orientation,
        const std::vector<std::shared_ptr<RegisteredPageSetting>>& pages) override {
        custom = RegisteredLayoutSetting::create(paperSizeID, isBorderless, isRollFit, category,
                                                 orientation, pages);
        return custom;
    }
    void
    favoriteReplaceCustomLayoutSetting(std::shared_ptr<RegisteredLayoutSetting> next) override {
        custom = std::move(next);
    }
    void favoriteToDefaultPresetLayout() override { calls.push_back("defaultPreset"); }
    void favoriteRebuildPages() override { calls.push_back("rebuild"); }
    void favoriteApplyPrototypeLayout() override { calls.push_back("prototype"); }
    void favoriteClearAtGalleryWrap() override { calls.push_back("clearGalleryWrap"); }
    void favoriteTurnCustom() override { calls.push_back("custom"); }
    void favoriteRefreshTextSlots() override { calls.push_back("texts"); }
    void favoriteDeriveHeaderFooterFromPaper() override { calls.push_back("edge"); }
    void favoriteCenterAlignmentRestored() override { calls.push_back("centre"); }
    void favoriteRecentre() override { calls.push_back("recentre"); }
    void favoriteFitSlotsToImages() override { calls.push_back("fit"); }
    bool favoriteMaintainOutsideSlots() override { return false; }
    void favoriteFitCurrentSlotToPrintableRect() override { calls.push_back("fitPrintable"); }
    void favoriteStopResettingImages() override { calls.push_back("noReset"); }
    void favoriteSetNeedArrange(bool need) override { needArrange = need; }

    bool called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
};

struct FavoriteEditorFixture {
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();
    std::shared_ptr<LayoutInfo> info = LayoutInfo::create();
    FakeModifier images;
    FakeCategory categoryChoice;
    RecordingFavoriteHost host;
    LayoutContext context;
    LayoutFavoriteEditor editor{context, host};

    explicit FavoriteEditorFixture(TypeID category = kCategoryStandard) {
        host.editor = &editor;
        auto paper = PaperSizeInfo::create();
        paper->setPaperRect(Rect::create(0, 0, 21000, 29700));
        paper->setPrintableRect(Rect::create(300, 300, 20400, 29100));
        categoryChoice.category = category;
        setting->initializeAtStartup(nullptr, nullptr, &categoryChoice, nullptr);
        setting->setPaperSizeInfo(paper);
        setting->toDefault();
        LayoutPageInfo::ImageSlots slots{ImageSlotInfo::create(Rect::create(1000, 1000, 5000, 4000),
                                                               true, 0, true, nullptr, nullptr),
                                         ImageSlotInfo::create(Rect::create(8000, 1000, 5000, 4000),
                                                               true, 0, true, nullptr, nullptr)};
        auto page = LayoutPageInfo::create(2, slots, {});
        info->setLayoutPages({page});
        info->setCurrentLayoutPageInfo(page);
        info->setCurrentImageSlotInfo(slots[0]);
        host.type = setting->getDefaultPresetLayoutTypeInfo();
        context.imageModifier = &images;
        context.pageList = [this] { return info; };
        context.settings = [this] { return setting; };
    }

    // A record of the current settings for the layout type (type, preset).
    FavoriteInfoData record(const std::string& version, uint32_t type, uint32_t preset) const {
        FavoriteInfoData data;
        data.version = version;
        data.layout.currentLayoutTypeInfo = {type, "type", "", preset};
        auto& s = data.layout.setting;
        s.currentMarginAlignment = {0, "m"};
        s.currentCenterAlignment = {0, "c"};
        s.currentImagePositionType = {0, "p"};
        s.canBorderlessLayout = setting->getCanBorderlessLayout();
        data.layout.currentLayoutInfo.orientation = LayoutOrientationPortrait;
        data.layout.currentLayoutInfo.pages.resize(1);
        return data;
    }
};

TEST(LayoutFavoriteEditor, TheApplyingSpanKeepsTheEdgeExceptWhileARecordOlderThanItIsApplied) {
    FavoriteEditorFixture f;
    EXPECT_FALSE(f.editor.isApplying());
    EXPECT_EQ(f.editor.headerFooterEdge(), HeaderFooterEdge::FromPaper);
    f.editor.preDeserializeFavorite();
    EXPECT_TRUE(f.editor.isApplying());
    EXPECT_EQ(f.editor.headerFooterEdge(), HeaderFooterEdge::Kept);

    struct Case {
        const char* version;
        uint32_t type;
        const char* id;
        int result;
        HeaderFooterEdge atSet;
    } cases[] = {
        {"1.3.5", LayoutTypeFixed, "", 0, HeaderFooterEdge::FromPaper},
        {"1.3.6", LayoutTypeFixed, "", 0, HeaderFooterEdge::Kept},
        {"1.3.5", LayoutTypeCustomizing, "", 0, HeaderFooterEdge::FromPaper},
        // Ends early: no registered layout of that name.
        {"1.3.5", LayoutTypeUserSetting, "gone", 10, HeaderFooterEdge::FromPaper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.type));
        f.host.edgesAtSet.clear();
        auto data = f.record(c.version, c.type, PresetLayoutOne);
        data.layout.currentLayoutInfo.pages[0].imageSlots.push_back(
            {true, {1000, 1000, 4000, 3000}, false, 0});
        data.layout.currentLayoutTypeInfo.layoutID = c.id;
        EXPECT_EQ(codeOf(f.editor.deserializeFavorite(data, nullptr)), c.result);
        if (c.result == 0) {
            EXPECT_EQ(f.host.edgesAtSet, (std::vector<HeaderFooterEdge>{c.atSet}));
        }
        // However it ended, later rebuilds of the span keep the edge again.
        EXPECT_EQ(f.editor.headerFooterEdge(), HeaderFooterEdge::Kept);
        EXPECT_TRUE(f.editor.isApplying());
    }

    f.host.calls.clear();
    f.editor.postDeserializeFavorite();
    EXPECT_FALSE(f.editor.isApplying());
    EXPECT_EQ(f.editor.headerFooterEdge(), HeaderFooterEdge::FromPaper);
    // Without roll fit the slots do not follow their images.
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"noReset"}));
}

TEST(LayoutFavoriteEditor, OnlyAnOldRecordTakesTheEdgeFromThePaperWhenThePagesStay) {
    for (const char* version : {"1.3.5", "1.3.6"}) {
        SCOPED_TRACE(version);
        FavoriteEditorFixture f;
        f.editor.preDeserializeFavorite();
        EXPECT_EQ(f.editor.deserializeFavorite(f.record(version, LayoutTypeFixed, PresetLayoutOne),
                                               nullptr),
                  MQTResult::Success);
        EXPECT_EQ(f.host.called("edge"), std::string(version) == "1.3.5");
        EXPECT_FALSE(f.host.called("rebuild"));
        EXPECT_FALSE(f.host.needArrange);
        ASSERT_TRUE(f.host.type);
        EXPECT_TRUE(f.host.type->getIsEqualPreset(PresetLayoutOne));
    }
}

TEST(LayoutFavoriteEditor, TheNestingSheetIsKeptOnlyWhenItWasCurrentBeforeTheApply) {
    struct Case {
        const char* what;
        PresetLayoutType before;
        bool arrange;
    } cases[] = {{"from the nesting sheet", PresetLayoutNesting, false},
                 {"from another layout", PresetLayoutOne, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FavoriteEditorFixture f(kCategoryNesting);
        f.host.type = LayoutTypeInfo::createFixedLayout("before", c.before);
        const auto data = f.record("1.3.6", LayoutTypeFixed, PresetLayoutNesting);
        EXPECT_EQ(f.editor.deserializeFavorite(data, nullptr), MQTResult::Success);
        EXPECT_EQ(f.host.needArrange, c.arrange);
        EXPECT_EQ(f.host.called("rebuild"), c.arrange);
        EXPECT_EQ(f.host.called("prototype"), !c.arrange);
        ASSERT_TRUE(f.host.type);
        EXPECT_EQ(f.host.type->getPresetLayoutType(), PresetLayoutNesting);
    }
}

TEST(LayoutFavoriteEditor, OnlyARestoredCentreAlignmentThatChangedPlacesTheSlots) {
    for (const CenterAlignmentID centre : {0u, 1u}) {
        SCOPED_TRACE(centre);
        FavoriteEditorFixture f;
        auto data = f.record("1.3.6", LayoutTypeFixed, PresetLayoutOne);
        data.layout.setting.currentCenterAlignment = {centre, "c"};
        EXPECT_EQ(f.editor.deserializeFavorite(data, nullptr), MQTResult::Success);
        EXPECT_EQ(f.setting->getCurrentCenterAlignment()->getId(), centre);
        EXPECT_EQ(f.host.called("centre"), centre != 0);
    }
}

TEST(LayoutFavoriteEditor, GalleryWrapRestoresOnlyTheCentreAlignmentAndLeavesNoType) {
    FavoriteEditorFixture f(kCategoryGalleryWrap);
    auto data = f.record("1.3.6", LayoutTypeFixed, PresetLayoutOne);
    data.layout.setting.currentCenterAlignment = {1, "c"};
    EXPECT_EQ(f.editor.deserializeFavorite(data, nullptr), MQTResult::Success);
    EXPECT_EQ(f.setting->getCurrentCenterAlignment()->getId(), 1u);
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"clearGalleryWrap", "set"}));
    EXPECT_FALSE(f.host.type);

    // A record that should hold a centre alignment and does not is applied
    // with a substitution.
    data.layout.setting.currentCenterAlignment = {};
    EXPECT_EQ(f.editor.deserializeFavorite(data, nullptr), MQTResult::FavoriteSubstituted);
}

TEST(LayoutFavoriteEditor, UndoOfACustomLayoutTakesACopyOfTheSnapshotsSettingAndKeepsThePages) {
    FavoriteEditorFixture f;
    f.host.type = f.host.favoriteCreateCustomLayout(PresetLayoutTwo);
    f.host.custom = RegisteredLayoutSetting::create("A4", false, false, kCategoryStandard,
                                                    LayoutOrientationPortrait, {});
    FavoriteInfoData data;
    data.version = FavoriteInfoData::kCurrentVersion;
    Memento memento(FavoriteInfo::create());
    ASSERT_EQ(f.editor.serializeFavorite(data, &memento), MQTResult::Success);
    ASSERT_TRUE(memento.layoutMemento());
    const auto kept = memento.layoutMemento()->customLayoutSetting();
    ASSERT_TRUE(kept);
    EXPECT_NE(kept, f.host.custom);

    // Meanwhile a preset became current and the second slot moved.
    f.host.type = f.setting->getRegisteredPresetLayoutTypeInfo(PresetLayoutOne);
    f.info->getCurrentLayoutPageInfo()->getImageSlot(1)->placeRect_100mm(
        Rect::create(0, 0, 300, 300), true);

    f.host.calls.clear();
    EXPECT_EQ(f.editor.deserializeFavorite(data.layout, memento), MQTResult::Success);
    ASSERT_TRUE(f.host.type);
    EXPECT_TRUE(f.host.type->isCustomizingLayout());
    EXPECT_EQ(f.host.customType, f.host.type);
    // The document holds its own copy; the snapshot stays reusable.
    ASSERT_TRUE(f.host.custom);
    EXPECT_NE(f.host.custom, kept);
    EXPECT_EQ(f.host.calls, (std::vector<std::string>{"record"}));
    EXPECT_EQ(*f.info->getCurrentLayoutPageInfo()->getImageSlot(1)->getRect_100mm(),
              Rect(8000, 1000, 5000, 4000));

    // A snapshot of a preset layout cannot bring a custom one back.
    Memento presetOnly(FavoriteInfo::create());
    presetOnly.createLayoutMemento();
    f.host.type = f.setting->getRegisteredPresetLayoutTypeInfo(PresetLayoutOne);
    EXPECT_EQ(f.editor.deserializeFavorite(data.layout, presetOnly), MQTResult::FavoriteNotApplied);
}

} // namespace
} // namespace qmk::model
