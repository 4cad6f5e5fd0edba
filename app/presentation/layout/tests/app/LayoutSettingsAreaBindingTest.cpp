// The layout settings area bound through the settings panel and through a
// test's own surroundings over the started application's model: the order
// of its hooks and announcements, the orientation flags the user interface
// hears, the preview angle, and what it leaves alone.
#include "FakeAreaSurroundings.h"
#include "LayoutAreaAppTest.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::LayoutSettingsAreaPresentationModel;
using view_model::LayoutSettingsAreaPresentationModelBase;
using view_model::layouttest::FakeAreaSurroundings;

// Records the hooks of the bound tree that the cascade orders.
class HookRecordingArea : public LayoutSettingsAreaPresentationModel {
public:
    using LayoutSettingsAreaPresentationModel::LayoutSettingsAreaPresentationModel;
    // Construction takes three steps because the self pointer and the set-up both need a
    // shared_ptr that already owns the object. Hooks that run during the set-up are recorded too,
    // so a test clears the list before the step it wants to observe.
    static std::shared_ptr<HookRecordingArea> make(view_model::VisualPresentationModel* parent) {
        auto area = std::make_shared<HookRecordingArea>(parent);
        area->setSelfPointer(area);
        LayoutSettingsAreaPresentationModelBase::setUpInstance(area);
        return area;
    }
    // Names in the order the hooks were entered, kept until a test clears them.
    std::vector<std::string> hooks;

protected:
    // Each hook recorded, then the area's own.
    void onOwnerChanged() override {
        // The name goes in before the base class's hook is called, here and in each override
        // below. If that hook caused another one to run, the outer name would still come first, so
        // the list gives the order of entry and not of completion.
        hooks.push_back("Owner");
        LayoutSettingsAreaPresentationModel::onOwnerChanged();
    }
    void onMainWindowChanged() override {
        hooks.push_back("MainWindow");
        LayoutSettingsAreaPresentationModel::onMainWindowChanged();
    }
    void onPreviewAreaChanged() override {
        hooks.push_back("PreviewArea");
        LayoutSettingsAreaPresentationModel::onPreviewAreaChanged();
    }
    void onPreviewUpsideAngleChanged() override {
        hooks.push_back("PreviewUpsideAngle");
        LayoutSettingsAreaPresentationModel::onPreviewUpsideAngleChanged();
    }
    void onModelChanged() override {
        hooks.push_back("Model");
        LayoutSettingsAreaPresentationModel::onModelChanged();
    }
    void onMediatorChanged() override {
        hooks.push_back("Mediator");
        LayoutSettingsAreaPresentationModel::onMediatorChanged();
    }
    void onPrinterChanged() override {
        hooks.push_back("Printer");
        LayoutSettingsAreaPresentationModel::onPrinterChanged();
    }
    void onPrintSettingChanged() override {
        hooks.push_back("PrintSetting");
        LayoutSettingsAreaPresentationModel::onPrintSettingChanged();
    }
    void onLayoutChanged() override {
        hooks.push_back("Layout");
        LayoutSettingsAreaPresentationModel::onLayoutChanged();
    }
    void onCurrentLayoutInfoChanged() override {
        hooks.push_back("CurrentLayoutInfo");
        LayoutSettingsAreaPresentationModel::onCurrentLayoutInfoChanged();
    }
    void onCurrentImageSlotInfoChanged() override {
        hooks.push_back("CurrentImageSlotInfo");
        LayoutSettingsAreaPresentationModel::onCurrentImageSlotInfoChanged();
    }
    void onCurrentImageRect_100mmChanged() override {
        hooks.push_back("CurrentImageRect_100mm");
        LayoutSettingsAreaPresentationModel::onCurrentImageRect_100mmChanged();
    }
    void onSettingChanged() override {
        hooks.push_back("Setting");
        LayoutSettingsAreaPresentationModel::onSettingChanged();
    }
    void onCurrentImagePositionTypeChanged() override {
        hooks.push_back("CurrentImagePositionType");
        LayoutSettingsAreaPresentationModel::onCurrentImagePositionTypeChanged();
    }
    void onRegisterLayoutInfoChanged() override {
        hooks.push_back("RegisterLayoutInfo");
        LayoutSettingsAreaPresentationModel::onRegisterLayoutInfoChanged();
    }
    void onRegisteredCustomLayoutTypesChanged() override {
        hooks.push_back("RegisteredCustomLayoutTypes");
        LayoutSettingsAreaPresentationModel::onRegisteredCustomLayoutTypesChanged();
    }
    void onLayoutCategoryTypeChanged() override {
        hooks.push_back("LayoutCategoryType");
        LayoutSettingsAreaPresentationModel::onLayoutCategoryTypeChanged();
    }
    void onCurrentLayoutCategoryTypeChanged() override {
        hooks.push_back("CurrentLayoutCategoryType");
        LayoutSettingsAreaPresentationModel::onCurrentLayoutCategoryTypeChanged();
    }
    void onGalleryWrapChanged() override {
        hooks.push_back("GalleryWrap");
        LayoutSettingsAreaPresentationModel::onGalleryWrapChanged();
    }
    void onFrameSettingChanged() override {
        hooks.push_back("FrameSetting");
        LayoutSettingsAreaPresentationModel::onFrameSettingChanged();
    }
};

// What the area announces, with whether the originator was the area.
class AnnouncementRecorder : public model::Observer {
public:
    // Subscribes for exactly the recorder's lifetime. The area is held by reference, so it has to
    // outlive the recorder; the tests declare the recorder after the area, and locals are
    // destroyed in reverse order.
    explicit AnnouncementRecorder(model::Observable& area)
        : area_(area) {
        area_.addObserver(this);
    }
    ~AnnouncementRecorder() override { area_.removeObserver(this); }
    // The slot-moving flag the centring sets is left out.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        // This identifier is dropped before anything is stored, so the exact comparisons of the
        // heard list hold whether or not it is announced in between.
        if (id != model::pid::LayoutSettingsAreaPresentationModel_IsMoveSlotEnabled) {
            // Only whether an originator was given is kept, not which one: true stands for any
            // non-null observer.
            heard.emplace_back(id, originator != nullptr);
        }
    }
    // Pairs of identifier and originator flag in the order of arrival, repeats included.
    std::vector<std::pair<model::PropertyId, bool>> heard;

private:
    model::Observable& area_;
};

// Gives the index of the first match, or the list's size when the name is absent. In {"Layout",
// "Model"}, "Model" gives 1 and "Owner" gives 2. An absent name thus counts as later than every
// present one, so an order check alone could pass with its second name missing.
size_t positionOf(const std::vector<std::string>& hooks, const std::string& name) {
    return static_cast<size_t>(std::find(hooks.begin(), hooks.end(), name) - hooks.begin());
}

// Sets an owner on an area that has none and checks three things: that each hook runs exactly
// once, that dependents run before what they depend on, and which announcements come out in which
// order.
TEST_F(LayoutAreaAppTest, BindingTheOwnerRunsEachHookOnceDependentsFirstThenTellsThreeProperties) {
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(mainModel());
    const auto recording = HookRecordingArea::make(panel.get());
    // Attached before setOwner, as the announcements are made during that call and cannot be read
    // afterwards.
    AnnouncementRecorder recorder(*recording);
    recording->hooks.clear();
    recording->setOwner(surroundings);

    const auto& hooks = recording->hooks;
    for (const char* name : {"Owner",
                             "MainWindow",
                             "PreviewArea",
                             "PreviewUpsideAngle",
                             "Model",
                             "Mediator",
                             "Printer",
                             "PrintSetting",
                             "Layout",
                             "CurrentLayoutInfo",
                             "CurrentImageSlotInfo",
                             "CurrentImageRect_100mm",
                             "Setting",
                             "CurrentImagePositionType",
                             "RegisterLayoutInfo",
                             "RegisteredCustomLayoutTypes",
                             "LayoutCategoryType",
                             "CurrentLayoutCategoryType",
                             "GalleryWrap",
                             "FrameSetting"}) {
        // Exactly one run each: zero would mean a part left unbound, two a part reached along two
        // paths. This also establishes that every name is present, which the position checks below
        // rely on.
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), name), 1) << name;
    }
    // Each pair names the hook that must come first and the one it must precede. Chained together
    // they reach far: the image rectangle comes before the slot, the slot before the layout info,
    // that before the layout, then the model, then the owner. Hooks with no pair between them,
    // such as Mediator and GalleryWrap, may run in either order here.
    const std::vector<std::pair<std::string, std::string>> before = {
        {"PreviewUpsideAngle", "PreviewArea"},
        {"PreviewArea", "MainWindow"},
        {"MainWindow", "Owner"},
        {"PrintSetting", "Printer"},
        {"CurrentImageRect_100mm", "CurrentImageSlotInfo"},
        {"CurrentImageSlotInfo", "CurrentLayoutInfo"},
        {"CurrentLayoutInfo", "Layout"},
        {"CurrentImagePositionType", "Setting"},
        {"Setting", "Layout"},
        {"RegisteredCustomLayoutTypes", "RegisterLayoutInfo"},
        {"RegisterLayoutInfo", "Layout"},
        {"Layout", "Model"},
        {"CurrentLayoutCategoryType", "LayoutCategoryType"},
        {"FrameSetting", "GalleryWrap"},
        {"GalleryWrap", "Model"},
        {"Model", "Owner"},
    };
    for (const auto& [first, second] : before) {
        EXPECT_LT(positionOf(hooks, first), positionOf(hooks, second)) << first << " " << second;
    }
    using Heard = std::vector<std::pair<model::PropertyId, bool>>;
    // Compared as a whole, so an extra, missing or reordered announcement fails. Only Owner
    // carries an originator; the two told on the way to it have none.
    EXPECT_EQ(
        recorder.heard,
        (Heard{{model::pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType, false},
               {model::pid::LayoutSettingsAreaPresentationModel_Model, false},
               {model::pid::LayoutSettingsAreaPresentationModel_Owner, true}}));

    // The same owner again, and none while none lives, change nothing.
    recording->hooks.clear();
    // The list was emptied just above, so a single hook run by setting an equal owner would show.
    recording->setOwner(surroundings);
    EXPECT_TRUE(recording->hooks.empty());
    const auto unbound = HookRecordingArea::make(panel.get());
    unbound->hooks.clear();
    // Null over null counts as the same owner, so an area that was never bound must not run its
    // cascade either.
    unbound->setOwner(nullptr);
    EXPECT_TRUE(unbound->hooks.empty());
}

// Compares pointers, not values: the area has to expose the very objects the main model holds. A
// copy with equal contents would fail, and would also miss later changes to the layout.
TEST_F(LayoutAreaAppTest, TheSettingsPanelsAreaFollowsTheRealLayoutSubtree) {
    EXPECT_EQ(area->getModel(), mainModel());
    EXPECT_EQ(area->getLayout(), mainModel()->getLayout());
    EXPECT_EQ(area->getSetting(), layout().getSetting());
    EXPECT_EQ(area->getCurrentImageSlotInfo(),
              layout().getCurrentLayoutInfo()->getCurrentImageSlotInfo());
    EXPECT_EQ(area->getMediator(), mainModel()->getMediator());
    EXPECT_EQ(area->getFrameSetting(), mainModel()->getGalleryWrap()->getFrameSetting());
    // The state handler hangs below the area: the area is its owner, and it shares the area's
    // model and visibilities instead of having its own.
    EXPECT_EQ(area->getStateHandler()->getOwner(), area);
    EXPECT_EQ(area->getStateHandler()->getModel(), mainModel());
    EXPECT_EQ(area->getStateHandler()->getVisibilities(), area->getVisibilities());
    // The main window's preview, and its angle: the started page of four
    // is a landscape page on upright A4, turned three quarters.
    const std::shared_ptr<view_model::ILayoutSettingsAreaPreviewArea> preview =
        window->getPreviewArea();
    // The preview was converted to the interface type the area returns, so the comparison below is
    // between pointers of one type. The null check comes first because two null pointers would
    // compare equal.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(area->getPreviewArea(), preview);
    EXPECT_EQ(area->getPreviewUpsideAngle(), window->getPreviewArea()->getPreviewUpsideAngle());
    // The angle counts quarter turns. Odd values lay the page on its side, so here the area shows
    // a slot's width and height exchanged.
    EXPECT_EQ(area->getPreviewUpsideAngle(), 3);
}

// The harness records the names of callbacks, not the values read during them. The test therefore
// counts the callbacks by name and order, and checks the flags themselves through the getters once
// the change is over.
TEST_F(LayoutAreaAppTest, APaperOrientationIsHeardAsBothFalseThenTheNewPair) {
    const auto info = layout().getCurrentLayoutInfo();
    const auto orientationCalls = [&] {
        std::vector<std::string> names;
        for (const std::string& name : harness.callsOf(*area)) {
            // Matched by part of the name, keeping the order of the calls. Callbacks about
            // anything else that the same change causes are ignored.
            if (name.find("IsPortrate") != std::string::npos ||
                name.find("IsLandscape") != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    };
    // The first pair belongs to the flags being cleared, the second to the new values. A listener
    // that handles one flag at a time thus does not find both orientations set at once.
    const std::vector<std::string> four = {"IsPortrateChanged", "IsLandscapeChanged",
                                           "IsPortrateChanged", "IsLandscapeChanged"};
    harness.clearCalls();
    info->setFromObserverPaperOrient(model::LayoutOrientationLandscape, nullptr);
    EXPECT_EQ(orientationCalls(), four);
    EXPECT_FALSE(area->getIsPortrate());
    EXPECT_TRUE(area->getIsLandscape());

    harness.clearCalls();
    // A value that is neither portrait nor landscape is accepted. The same four callbacks come,
    // but both flags end false, so code that reads them must not take "not portrait" to mean
    // landscape.
    info->setFromObserverPaperOrient(static_cast<model::LayoutOrientation>(5), nullptr);
    EXPECT_EQ(orientationCalls(), four);
    EXPECT_FALSE(area->getIsPortrate());
    EXPECT_FALSE(area->getIsLandscape());
    // From the state with both flags false, an ordinary orientation brings the portrait flag back.
    info->setFromObserverPaperOrient(model::LayoutOrientationPortrait, nullptr);
    EXPECT_TRUE(area->getIsPortrate());
}

// The surroundings announce under identifiers they name themselves: each
// rebinds only what hangs on its object, its dependents' hooks first, and the
// main model's tells its observers Model. A new paper tells the orientation
// flags again as both false, then the pair.
TEST_F(LayoutAreaAppTest,
       EachIdentifierOfTheSurroundingsRebindsItsPartAndANewPaperRetellsTheFlags) {
    // The surroundings wrap the real main model, so a rebinding walks through real layout objects
    // while the test decides when each identifier is sent.
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(mainModel());
    const auto recording = HookRecordingArea::make(panel.get());
    recording->setOwner(surroundings);
    using Hooks = std::vector<std::string>;
    using Heard = std::vector<std::pair<model::PropertyId, bool>>;
    // The full order of a model rebinding, compared exactly, unlike the pairs of the owner test.
    // Even hooks that do not depend on each other are fixed here, so reordering the cascade means
    // changing this list. Owner, MainWindow and the two preview hooks are absent, as they do not
    // hang on the model.
    const Hooks modelHooks = {"Mediator",
                              "PrintSetting",
                              "Printer",
                              "CurrentImageRect_100mm",
                              "CurrentImageSlotInfo",
                              "CurrentLayoutInfo",
                              "CurrentImagePositionType",
                              "Setting",
                              "RegisteredCustomLayoutTypes",
                              "RegisterLayoutInfo",
                              "Layout",
                              "CurrentLayoutCategoryType",
                              "LayoutCategoryType",
                              "FrameSetting",
                              "GalleryWrap",
                              "Model"};
    // One row per identifier: what is sent, the hooks expected in order, and the announcements
    // expected. The rows shrink along the preview chain: the owner's identifier runs three hooks,
    // the preview's two and the angle's one.
    const struct {
        model::PropertyId id;
        Hooks hooks;
        Heard heard;
    } cases[] = {
        {FakeAreaSurroundings::kOwnerChanged,
         {"PreviewUpsideAngle", "PreviewArea", "MainWindow"},
         {}},
        {FakeAreaSurroundings::kPreviewChanged, {"PreviewUpsideAngle", "PreviewArea"}, {}},
        {FakeAreaSurroundings::kAngleChanged, {"PreviewUpsideAngle"}, {}},
        {FakeAreaSurroundings::kModelChanged,
         modelHooks,
         {{model::pid::LayoutSettingsAreaPresentationModel_CurrentImagePositionType, false},
          {model::pid::LayoutSettingsAreaPresentationModel_Model, false}}},
        // Not one of the surroundings' identifiers.
        {static_cast<model::PropertyId>(90999), {}, {}},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each row starts with an empty list and unsubscribes at the end of
        // the pass, so no row sees the announcements of the one before.
        AnnouncementRecorder recorder(*recording);
        recording->hooks.clear();
        // Only the identifier is sent; nothing in the surroundings is replaced beforehand. The
        // hooks must run even though the objects found again are the same ones.
        surroundings->notifyPropertyChanged(c.id, surroundings.get(), nullptr);
        // The identifier's number goes into the message, as the rows have no names of their own.
        EXPECT_EQ(recording->hooks, c.hooks) << static_cast<int>(c.id);
        EXPECT_EQ(recorder.heard, c.heard) << static_cast<int>(c.id);
    }

    // The callbacks heard of the values read from the chain, in order.
    const std::vector<std::string> chained = {"CurrentIsAspectRatioFixedChanged",
                                              "IsPortrateChanged",
                                              "IsLandscapeChanged",
                                              "MarginAlignmentsChanged",
                                              "CurrentMarginAlignmentChanged",
                                              "IsApplyingAllPagesChanged",
                                              "IsApplyingAllImagesChanged",
                                              "ImagePositionTypesChanged",
                                              "CurrentImagePositionTypeChanged",
                                              "IsBlackBlankAreaChanged",
                                              "CenterAlignmentsChanged",
                                              "CurrentCenterAlignmentChanged",
                                              "CurrentLayoutTypeInfoChanged"};
    // Matches whole names, where the orientation test looks for a part, and keeps repeats.
    // Callbacks missing from the chained list do not disturb the comparison.
    const auto heardOfChain = [&] {
        std::vector<std::string> names;
        for (const std::string& name : harness.callsOf(*recording)) {
            if (std::find(chained.begin(), chained.end(), name) != chained.end()) {
                names.push_back(name);
            }
        }
        return names;
    };
    // A new main model: the page's flags cleared, then every shown value of
    // the tree, the page's and the slot's before the setting's, the layout's
    // own last.
    harness.clearCalls();
    // The same main model is handed in again. That is enough for a complete rebinding, and the
    // values stay equal, so only the callbacks are checked.
    surroundings->replaceModel(mainModel());
    // The expected start is the two orientation callbacks of the clearing followed by the 13
    // chained names, 15 in all. IsPortrateChanged and IsLandscapeChanged therefore appear twice.
    std::vector<std::string> rebound = {"IsPortrateChanged", "IsLandscapeChanged"};
    rebound.insert(rebound.end(), chained.begin(), chained.end());
    const auto heard = heardOfChain();
    // Has to be an ASSERT: with fewer than 15 names heard, begin() + rebound.size() in the next
    // check would run past the end of the vector.
    ASSERT_GE(heard.size(), rebound.size());
    // Only the beginning is compared, so further callbacks after the first 15 are allowed.
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + rebound.size()), rebound);

    const auto setting = layout().getSetting();
    harness.clearCalls();
    // Sent by hand with the paper itself unchanged. The flags are told again without comparing old
    // and new, and the exact match below shows that no other chained value is retold.
    setting->notifyPropertyChanged(model::pid::LayoutSetting_PaperSizeInfo, setting.get(), nullptr);
    EXPECT_EQ(heardOfChain(),
              (std::vector<std::string>{"IsPortrateChanged", "IsLandscapeChanged",
                                        "IsPortrateChanged", "IsLandscapeChanged"}));
}

// Follows one area through the angles 1 and 2, checking the shown size, the size limits and the
// alignment switch, which the area passes on to the layout.
TEST_F(LayoutAreaAppTest, TurningThePreviewSwapsWidthAndHeightAndSetsTheSwitchInTheLayout) {
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(mainModel());
    const auto turned = LayoutSettingsAreaPresentationModel::create(panel.get());
    turned->setOwner(surroundings);
    const std::string width = turned->getCurrentImageRectWidth_100mm();
    const std::string height = turned->getCurrentImageRectHeight_100mm();
    // Reads through the area on every call instead of keeping the length object, because a turn
    // may leave the area with a different one.
    const auto maxWidth = [&] {
        return turned->getMaxImageRect_Length100mm()->getWidth()->getText();
    };
    const auto maxHeight = [&] {
        return turned->getMaxImageRect_Length100mm()->getHeight()->getText();
    };
    const std::string widthLimit = maxWidth();
    const std::string heightLimit = maxHeight();
    // With equal sides the exchange could not be seen and the checks below would pass without
    // proving anything, so the test stops here.
    ASSERT_NE(width, height) << "the test needs a slot that is not square";
    EXPECT_FALSE(layout().getSwitchAlignment());

    // A quarter turn exchanges the axes: a slot shown as 100 by 150 is now shown as 150 by 100.
    // The limits have to change places as well, or the width field would be held to the height's
    // range.
    surroundings->turnPreview(1);
    EXPECT_EQ(turned->getCurrentImageRectWidth_100mm(), height);
    EXPECT_EQ(turned->getCurrentImageRectHeight_100mm(), width);
    EXPECT_EQ(maxWidth(), heightLimit);
    EXPECT_EQ(maxHeight(), widthLimit);
    EXPECT_TRUE(turned->getSwitchAlignment());
    // The switch is checked in the layout as well as in the area, since the layout is shared and
    // other code reads it there.
    EXPECT_TRUE(layout().getSwitchAlignment());

    // A half turn keeps the axes, so the first texts return. Coming from angle 1, it also shows
    // that the switch is cleared again and not merely set once.
    surroundings->turnPreview(2);
    EXPECT_EQ(turned->getCurrentImageRectWidth_100mm(), width);
    EXPECT_EQ(turned->getCurrentImageRectHeight_100mm(), height);
    EXPECT_FALSE(turned->getSwitchAlignment());
    EXPECT_FALSE(layout().getSwitchAlignment());
}

TEST_F(LayoutAreaAppTest, WithoutASlotTheFieldsShowZeroAndWithoutLimitsNoLimitTexts) {
    // Surroundings without a main model leave the area with no layout and hence no slot, yet its
    // getters must still return something to show.
    const auto surroundings = std::make_shared<FakeAreaSurroundings>(nullptr);
    const auto lonely = LayoutSettingsAreaPresentationModel::create(panel.get());
    lonely->setOwner(surroundings);
    // The expected text is made by the same length type the fields use, so the check does not
    // depend on how a zero is written in the current unit.
    const std::string zero = model::Length100mm::create(0, true)->getText();
    EXPECT_EQ(lonely->getCurrentImageRectLeft_100mm(), zero);
    EXPECT_EQ(lonely->getCurrentImageRectTop_100mm(), zero);
    EXPECT_EQ(lonely->getCurrentImageRectWidth_100mm(), zero);
    EXPECT_EQ(lonely->getCurrentImageRectHeight_100mm(), zero);
    for (const std::string& limit :
         {lonely->getRectLimitTopText(), lonely->getRectLimitLeftText(),
          lonely->getRectLimitWidthText(), lonely->getRectLimitHeightText(),
          lonely->getMarginLimitTopText(), lonely->getMarginLimitBottomText(),
          lonely->getMarginLimitLeftText(), lonely->getMarginLimitRightText()}) {
        EXPECT_EQ(limit, "");
    }
    // Inches here: three decimals and a tenth an increment.
    EXPECT_EQ(lonely->getNumberOfDecimals(), 3u);
    EXPECT_DOUBLE_EQ(lonely->getIncrementConstant(), 0.1);
}

// Covers two objects that can still call into the area although they are not, or no longer, its
// own: a length it has replaced and a dialog it never took over.
TEST_F(LayoutAreaAppTest, ATextFromALengthNoLongerHeldOrADialogNotItsOwnChangesNothing) {
    // The shared_ptr keeps this length alive after the area lets go of it, as a text field still
    // being edited might.
    const auto old = area->getCurrentImageRectWidth_Length100mm();
    ASSERT_NE(old, nullptr);
    // A new slot rectangle makes new lengths.
    const auto rect = slotRect();
    // The change is made on a rectangle created from the old one, so the slot gets a different
    // object and its current one is not altered in place. Adding 100 moves the left edge by 1 mm,
    // as the unit is 1/100 mm.
    auto moved = model::Rect::create(*rect);
    moved->setLeft(rect->getLeft() + 100);
    layout().getCurrentLayoutInfo()->getCurrentImageSlotInfo()->setRect_100mm(moved);
    // Establishes that the area has replaced its length. If it still held the old one, the text
    // set below would be a legitimate edit.
    ASSERT_NE(area->getCurrentImageRectWidth_Length100mm(), old);
    const std::string shown = area->getCurrentImageRectWidth_100mm();
    harness.clearCalls();
    old->setFromObserverText("1.234", nullptr);
    EXPECT_EQ(area->getCurrentImageRectWidth_100mm(), shown);
    EXPECT_TRUE(harness.callsOf(*area).empty());

    // The dialog gets the area as parent and delegate but is never handed over with
    // setForSelfIndexLayoutSettingsWindow, so the area does not hold it.
    const auto stranger =
        view_model::IndexLayoutSettingsWindowPresentationModel::create(area.get());
    stranger->setWindowPresentationModelDelegate(area.get());
    stranger->closeImmediately();
    EXPECT_EQ(area->getIndexLayoutSettingsWindow(), nullptr);
    // The calls were last cleared before the text was set, so this covers the stale length and the
    // foreign dialog together.
    EXPECT_TRUE(harness.callsOf(*area).empty());
}

TEST_F(LayoutAreaAppTest, AnAreaDestroyedWithADialogStillHeldLeavesTheDialogWithoutDelegate) {
    auto doomed = LayoutSettingsAreaPresentationModel::create(panel.get());
    const auto dialog = view_model::IndexLayoutSettingsWindowPresentationModel::create(
        doomed.get(), layout().createDefaultIndexLayout());
    // Handing the dialog over also makes the area its delegate, which the next check confirms
    // without the test setting it.
    doomed->setForSelfIndexLayoutSettingsWindow(dialog);
    // The cast matters: with several base classes, the interface part of the area may lie at
    // another address than the object itself.
    EXPECT_EQ(dialog->getWindowPresentationModelDelegate(),
              static_cast<view_model::IWindowPresentationModelDelegate*>(doomed.get()));
    // Drops the test's reference to the area while the dialog lives on through its own shared_ptr.
    // The delegate is a plain pointer, so unless the area clears it while being destroyed, the
    // dialog would keep an address that is no longer valid.
    doomed.reset();
    EXPECT_EQ(dialog->getWindowPresentationModelDelegate(), nullptr);
}

// Without a printer the paper has no width or height: the fields show no
// place and no size, and no range whose lower end lies above its upper.
TEST_F(LayoutAreaAppTest, OnThePaperOfNoPrinterTheFieldsShowZeroWithinTheirRange) {
    // The fixture's references go first, in the same order as in TearDown, so that no view model
    // outlives the application it belongs to. They stay null from here on, and the later reset
    // calls in TearDown do nothing to them.
    text.reset();
    area.reset();
    panel.reset();
    window.reset();
    exitApplication();
    // Done between the exit and the second start, so that the new application comes up with no
    // printer registered.
    removeRegisteredPrinters();
    // Two placeholders, for the lower and the upper end of a range. With this text a range from
    // zero to zero reads as the zero text, " to " and the zero text again.
    harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@");
    for (const char* key : {"IDS_MAIN_LAYOUT_POSITION_TOP", "IDS_MAIN_LAYOUT_POSITION_LEFT",
                            "IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH", "IDS_MAIN_LAYOUT_IMAGESIZE_HEIGHT",
                            "IDS_MAIN_LAYOUT_MARGIN_TOP", "IDS_MAIN_LAYOUT_MARGIN_LEFT",
                            "IDS_MAIN_LAYOUT_MARGIN_RIGHT", "IDS_MAIN_LAYOUT_MARGIN_BOTTOM"}) {
        harness.setString(key, "%1$@");
    }
    ASSERT_TRUE(startApplication());
    // Looked at while the printer search the start offers is open, in front
    // of the main window.
    bool looked = false;
    // Registered before openMainWindow, because the search window opens during that call. An
    // ASSERT in here leaves only the lambda, not the test; looked then stays false and the last
    // check reports it.
    harness.onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& run) {
        // Taken from the application, as the fixture's own window was released above and is not
        // assigned again in this test.
        const auto main = app->getMainWindow();
        ASSERT_NE(main, nullptr);
        const auto shown =
            main->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
        ASSERT_NE(shown, nullptr);
        const auto paper = layout().getPaperRect();
        // The paper rectangle exists even without a printer. It is an empty rectangle, not a null
        // one, so the fields run their calculations with a width of 0.
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->getWidth(), 0);
        const std::string zero = model::Length100mm::create(0, true)->getText();
        for (const std::string& field :
             {shown->getCurrentImageRectLeft_100mm(), shown->getCurrentImageRectTop_100mm(),
              shown->getCurrentImageRectWidth_100mm(), shown->getCurrentImageRectHeight_100mm(),
              shown->getCurrentImageMarginLeft_100mm(), shown->getCurrentImageMarginTop_100mm(),
              shown->getCurrentImageMarginRight_100mm(),
              shown->getCurrentImageMarginBottom_100mm()}) {
            EXPECT_EQ(field, zero);
        }
        for (const std::string& range :
             {shown->getRectLimitTopText(), shown->getRectLimitLeftText(),
              shown->getRectLimitWidthText(), shown->getRectLimitHeightText()}) {
            // Both ends have to be zero. A limit worked out as paper size minus some margin would
            // fall below zero on this paper and put the upper end under the lower.
            EXPECT_EQ(range, zero + " to " + zero);
        }
        // Set only after all the checks, so it also tells that the lambda got this far.
        looked = true;
        EXPECT_TRUE(run.pressCloseButton());
    });
    // Two answers, one for each message box, prepared before openMainWindow since the test gets no
    // chance to act while that call runs.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    openMainWindow();
    // Without this the test would pass with none of the field checks made if the printer search
    // had not opened.
    EXPECT_TRUE(looked);
}

} // namespace
} // namespace qmk::presentationtest
