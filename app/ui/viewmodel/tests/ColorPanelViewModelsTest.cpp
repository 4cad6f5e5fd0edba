// The basic settings panel's, the colour adjustment panel's, its presets'
// and channels' and the tone-curve editor's view models on their
// presentation models: the order the panel's areas arrive in, the points the
// colour panel truncates, its view-only button state, the presets' negative
// identifiers, and the tone-curve view model that owns its presentation
// model.
#include "AnnouncedKeys.h"
#include "LayoutDialogStandIns.h"

#include "qmk/color/MonochromeData.h"
#include "qmk/color/ToneCurve.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKClearCoatInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKEventDataConverter.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSideEffectInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameThicknessInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKInputBinViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintPurposeSettingViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using viewmodeltest::AnnouncedKeys;
using Points = std::vector<std::pair<double, double>>;

// A missing list and an empty one both come back as no points, so a test that must tell the two
// apart has to look at the optional itself. The range-based loop keeps the list returned by
// value_or alive until it ends.
Points pointsOf(const std::optional<std::vector<common::PointValue<double>>>& list) {
    Points points;
    for (const auto& point : list.value_or(std::vector<common::PointValue<double>>{})) {
        points.emplace_back(point.x, point.y);
    }
    return points;
}

// The colour management area until its view-model class is in the library.
class ColorManagementAreaStandIn : public QMKViewViewModel {
    // The class adds no keys of its own; it only gives the panel something to hold for its colour
    // management area. Its callbacks are defined at the end of the file, and
    // installPanelAreaClasses installs them with the others.
    QMK_VM_CLASS(ColorManagementAreaStandIn,
                 view_model::ColorManagementSettingsAreaPresentationModelBase)
};

// The view models of the five areas and of everything they make at once.
void installPanelAreaClasses() {
    // View models are made from a callback that runs while a presentation model is being
    // constructed, so this whole list has to be installed before the panel is created. An area
    // constructed before its class is installed would have no view model, and the panel's key for
    // it would stay empty.
    QMKPrintSettingsAreaViewModel::installCallbacks();
    QMKMediaTypeDataViewModel::installCallbacks();
    QMKPaperSizeDataViewModel::installCallbacks();
    QMKSize100mmViewModel::installCallbacks();
    QMKSizeViewModel::installCallbacks();
    QMKInputBinViewModel::installCallbacks();
    QMKDisplayPrintQualityInfoViewModel::installCallbacks();
    QMKClearCoatInfoViewModel::installCallbacks();
    QMKPrintPurposeSettingViewModel::installCallbacks();
    QMKProgressWindowViewModel::installCallbacks();
    QMKPaperSizeSettingWindowViewModel::installCallbacks();
    QMKRollPaperOptionWindowViewModel::installCallbacks();
    QMKCustomPrintQualityWindowViewModel::installCallbacks();
    QMKCRPSettingWindowViewModel::installCallbacks();
    QMKSelectMediaTypeWindowViewModel::installCallbacks();
    QMKLayoutSettingsAreaViewModel::installCallbacks();
    QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks();
    QMKLayoutTypeInfoViewModel::installCallbacks();
    QMKMarginAlignmentViewModel::installCallbacks();
    QMKCenterAlignmentViewModel::installCallbacks();
    QMKPositionTypeViewModel::installCallbacks();
    QMKMarginLength100mmViewModel::installCallbacks();
    QMKRectLength100mmViewModel::installCallbacks();
    QMKLength100mmViewModel::installCallbacks();
    layouttest::installDialogStandIns();
    QMKGWFrameSettingsAreaViewModel::installCallbacks();
    QMKGWImageSplitInfoViewModel::installCallbacks();
    QMKGWFrameSizeInfoViewModel::installCallbacks();
    QMKGWFrameThicknessInfoViewModel::installCallbacks();
    QMKGWFrameSideEffectInfoViewModel::installCallbacks();
    QMKTextSettingsAreaViewModel::installCallbacks();
    ColorManagementAreaStandIn::installCallbacks();
}

// What the basic panel's view model announces from the moment it is made.
std::unique_ptr<AnnouncedKeys> basicPanelHeard;

class BasicSettingsPanelViewModelTest : public presentationtest::PresentationTest {};

// The panel fills its areas inside create, before a test could attach a recorder to the finished
// view model. The test therefore puts its own constructed callback in place, makes the view model
// there and starts recording at once.
TEST_F(BasicSettingsPanelViewModelTest, StartsEmptyAndHearsTheFiveAreasInTheirOrder) {
    QMKBasicSettingsPanelUserControlViewModel::installCallbacks();
    installPanelAreaClasses();
    // Records what the panel's view model holds when it is made, before the
    // presentation model initialises itself.
    struct Made {
        bool empty = false;
    };
    // The callback below captures nothing, so the result has to live in static storage to be
    // reachable from it. Static storage also outlasts one run of the test, hence the reset on the
    // next line.
    static Made made;
    made = {};
    BasicSettingsPanelUserControlPresentationModelBase::installConstructedCallback(
        [](void* argument) {
            // The argument is an untyped pointer to a shared pointer to the base class. The cast
            // has to name exactly that type, because a shared pointer to the derived panel would
            // be a different type and reading through it undefined.
            const auto& pm =
                *static_cast<std::shared_ptr<BasicSettingsPanelUserControlPresentationModelBase>*>(
                    argument);
            // This shared pointer is local to the callback, yet viewModelFrom still finds the view
            // model after create has returned. The binding made by initWithPresentationModel is
            // what leaves it reachable from the presentation model.
            const auto vm = std::make_shared<QMKBasicSettingsPanelUserControlViewModel>();
            vm->initWithPresentationModel(pm);
            // The five getters are read while the panel is still being constructed, so an area
            // found here would have come from the binding itself and not from an announcement. The
            // result is only stored and is checked once create has returned.
            made.empty = !vm->printSettingsAreaViewModel() && !vm->layoutSettingsAreaViewModel() &&
                         !vm->colorManagementSettingsAreaViewModel() &&
                         !vm->gwFrameSettingsAreaViewModel() && !vm->textSettingsArea();
            // Every announcement from here on is recorded.
            basicPanelHeard = std::make_unique<AnnouncedKeys>(
                *vm, std::vector<std::string>{"printSettingsAreaViewModel",
                                              "layoutSettingsAreaViewModel",
                                              "colorManagementSettingsAreaViewModel",
                                              "gwFrameSettingsAreaViewModel", "textSettingsArea"});
        });
    // By the time create returns, the callback has run and the areas have been set, so the
    // recorder already holds the names compared below.
    const auto panel = BasicSettingsPanelUserControlPresentationModel::create(nullptr);
    const auto vm =
        QMKViewModelUtils::viewModelFrom<QMKBasicSettingsPanelUserControlViewModel>(panel);
    ASSERT_TRUE(vm);
    EXPECT_TRUE(made.empty);
    // The recorder exists only if the callback ran, so this stops the test before a null pointer
    // is read.
    ASSERT_TRUE(basicPanelHeard);
    // The whole list is compared, so a swapped pair, a missing area or an area announced twice
    // would each fail.
    EXPECT_EQ(basicPanelHeard->heard,
              (std::vector<std::string>{"printSettingsAreaViewModel", "layoutSettingsAreaViewModel",
                                        "colorManagementSettingsAreaViewModel",
                                        "gwFrameSettingsAreaViewModel", "textSettingsArea"}));
    ASSERT_TRUE(vm->printSettingsAreaViewModel());
    // An area's view model has to stand on the very object the panel holds; an equal but separate
    // presentation model would not pass.
    EXPECT_EQ(vm->printSettingsAreaViewModel()->presentationModel(),
              panel->getPrintSettingsAreaViewModel());
    EXPECT_EQ(vm->textSettingsArea()->presentationModel(), panel->getTextSettingsArea());
    ASSERT_TRUE(vm->colorManagementSettingsAreaViewModel());
    EXPECT_EQ(vm->colorManagementSettingsAreaViewModel()->presentationModel(),
              panel->getColorManagementSettingsAreaViewModel());

    // The same area again changes nothing; none empties the presentation
    // model's area and is announced.
    basicPanelHeard->heard.clear();
    // Names recorded during construction were cleared just before, so the list shows this write
    // alone. Writing the value already held leaves it empty.
    vm->setPrintSettingsAreaViewModel(vm->printSettingsAreaViewModel());
    EXPECT_TRUE(basicPanelHeard->heard.empty());
    vm->setLayoutSettingsAreaViewModel(nullptr);
    EXPECT_EQ(basicPanelHeard->heard, std::vector<std::string>{"layoutSettingsAreaViewModel"});
    EXPECT_FALSE(vm->layoutSettingsAreaViewModel());
    EXPECT_EQ(panel->getLayoutSettingsAreaViewModel(), nullptr);
    // A null write function marks a key that cannot be set through the key table, so the text area
    // can only come from the presentation model.
    EXPECT_EQ(vm->keys().find("textSettingsArea")->write, nullptr);
    // The recorder is a global built on this view model. It is dropped here, while the view model
    // is still alive, and not at the end of the program.
    basicPanelHeard.reset();
}

class ColorSettingsPanelViewModelTest : public presentationtest::PresentationTest {
protected:
    // The class is installed before the panel is created, since creation is what makes the view
    // model. A failed assertion in SetUp also keeps the test body from running, so the tests can
    // use vm without checking it.
    void SetUp() override {
        QMKColorSettingsPanelUserControlViewModel::installCallbacks();
        panel = ColorSettingsPanelUserControlPresentationModel::create(nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(panel);
        ASSERT_TRUE(vm);
    }
    // The view model does not keep its presentation model alive, so the fixture has to hold the
    // panel for as long as a test wants its writes to arrive there.
    std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> vm;
};

TEST_F(ColorSettingsPanelViewModelTest, KeepsTheWrittenTonePointAndPushesItTruncated) {
    AnnouncedKeys heard(*vm, {"monochromePoint"});
    const struct {
        double x, y;
        int pushedX, pushedY;
    } cases[] = {{12.9, -3.7, 12, -3}, {-0.5, 49.99, 0, 49}, {-100, 50, -100, 50}};
    for (const auto& c : cases) {
        vm->setMonochromePoint({c.x, c.y});
        // The unrounded value must survive the push. With 12.9 written and 12 stored in the panel,
        // reading back 12 here would mean that the panel's value had overwritten the view's.
        EXPECT_EQ(vm->monochromePoint().x, c.x);
        EXPECT_EQ(vm->monochromePoint().y, c.y);
        ASSERT_TRUE(panel->getMonochromePoint());
        EXPECT_EQ(panel->getMonochromePoint()->getX(), c.pushedX);
        EXPECT_EQ(panel->getMonochromePoint()->getY(), c.pushedY);
    }
    // Three different points give three announcements, one for each write. The truncated point
    // stored in the panel therefore causes no second announcement.
    EXPECT_EQ(heard.heard.size(), 3u);
}

TEST_F(ColorSettingsPanelViewModelTest, ThePatternPrintButtonStateIsThePresentationModels) {
    AnnouncedKeys heard(*vm, {"patternPrintEnabled"});
    // The test needs the panel to start at false, otherwise the later check that the view's write
    // did not reach it would prove nothing.
    ASSERT_FALSE(panel->getPatternPrintEnabled());
    vm->setPatternPrintEnabled(true);
    EXPECT_TRUE(vm->patternPrintEnabled());
    EXPECT_FALSE(panel->getPatternPrintEnabled());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"patternPrintEnabled"});
    // The presentation model's next announcement brings its own value back.
    panel->setPatternPrintEnabled(true);
    // The panel still held false while the view showed true, so it is taken to true first. That
    // makes this step a real change of value, which the view model then follows.
    panel->setPatternPrintEnabled(false);
    EXPECT_FALSE(vm->patternPrintEnabled());
}

TEST_F(ColorSettingsPanelViewModelTest, AnEmptyChannelIsStoredAnnouncedAndPushedEmpty) {
    // The channel's class has to be installed before the channel is created, or the panel's view
    // model would have no channel view model to show and the assertion below would fail.
    QMKToneCurveChannelViewModel::installCallbacks();
    const auto channel = ToneCurveChannelPresentationModel::create();
    panel->setCurrentToneCurveChannel(channel);
    ASSERT_TRUE(vm->currentToneCurveChannel());
    // The recorder starts after the first channel has been set, so the single name expected at the
    // end belongs to the clearing alone.
    AnnouncedKeys heard(*vm, {"currentToneCurveChannel"});
    vm->setCurrentToneCurveChannel(nullptr);
    EXPECT_FALSE(vm->currentToneCurveChannel());
    EXPECT_EQ(panel->getCurrentToneCurveChannel(), nullptr);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"currentToneCurveChannel"});
}

TEST_F(ColorSettingsPanelViewModelTest, CommandsAfterThePresentationModelIsGoneDoNothing) {
    // The copy keeps the view model alive while the fixture's own two pointers are released. With
    // the panel pointer gone the presentation model is destroyed, which shows that the view
    // model's link to it is not an owning one.
    const auto kept = vm;
    vm.reset();
    panel.reset();
    EXPECT_FALSE(kept->presentationModel());
    // These commands return nothing to compare; the test passes this part when they come back
    // without touching the destroyed presentation model.
    kept->loadToneCurves();
    kept->resetCorrection();
    kept->openPatternPrintWindow();
    kept->setBrightness(20);
    // A plain value is still stored without a presentation model: the 20 written is read back from
    // the view model itself.
    EXPECT_EQ(kept->brightness(), 20);
}

class ColorItemViewModelsTest : public presentationtest::PresentationTest {};

// Identifiers travel from the model through the presentation model to the view model and back.
// They are signed all the way, so a conversion through an unsigned type on either path would break
// the negative presets.
TEST_F(ColorItemViewModelsTest, PresetsPassTheirIdentifiersBothWaysNegativeOnesToo) {
    QMKMonochromeContrastyDataViewModel::installCallbacks();
    QMKMonochroToneDataViewModel::installCallbacks();
    const auto contrast = model::MonochromeContrastyData::create();
    contrast->setId(model::monochrome_contrasty::Soft);
    contrast->setName("soft");
    const auto item = MonochromeContrastyDataPresentationModel::create();
    // The view model was already made when the item was created, so the identifier and name read
    // below arrive through this call.
    item->setModel(contrast);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKMonochromeContrastyDataViewModel>(item);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->id(), -3);
    EXPECT_EQ(vm->getDescription(), std::optional<std::string>("soft"));
    // A write on the view model goes down two levels: -1 is read back from the model itself as
    // WeakContrasty. The next step goes the other way, with -2 set on the model and read from the
    // view model.
    vm->setId(-1);
    EXPECT_EQ(contrast->getId(), model::monochrome_contrasty::WeakContrasty);
    contrast->setId(-2);
    EXPECT_EQ(vm->id(), -2);

    const auto tone = model::MonochroToneData::create();
    tone->setId(model::monochrome_tone::WarmTone);
    const auto toneItem = MonochroToneDataPresentationModel::create();
    toneItem->setModel(tone);
    const auto toneVm = QMKViewModelUtils::viewModelFrom<QMKMonochroToneDataViewModel>(toneItem);
    ASSERT_TRUE(toneVm);
    // The tone presets use a positive identifier here, WarmTone being 3, and pass through the same
    // chain of objects.
    EXPECT_EQ(toneVm->id(), 3);
    toneVm->setName(std::string("warm"));
    EXPECT_EQ(tone->getName(), "warm");
}

// Both classes are needed: the channel's view model holds a list whose elements are view models of
// the single points, and those are made only if their class is installed too.
TEST_F(ColorItemViewModelsTest, AChannelHoldsItsAnchorsAsPointViewModels) {
    QMKToneCurveChannelViewModel::installCallbacks();
    QMKPointViewModel::installCallbacks();
    const auto curve = model::ToneCurve::create(model::ToneCurveChannelID::Green, "green");
    const auto channel = ToneCurveChannelPresentationModel::create();
    channel->setModel(curve);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKToneCurveChannelViewModel>(channel);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->id(), 2);
    EXPECT_EQ(vm->getDescription(), std::optional<std::string>("green"));
    ASSERT_TRUE(vm->anchors());
    // A new curve has two anchors. The size is asserted first because the next line reads index 1,
    // which would throw on a shorter list.
    ASSERT_EQ(vm->anchors()->size(), 2u);
    EXPECT_EQ(vm->anchors()->at(1)->x(), 255);
    // Index 1 is the last valid one for two anchors, and the selection is pushed to the
    // presentation model.
    vm->setSelectedIndex(1);
    EXPECT_EQ(channel->getSelectedIndex(), 1);
}

// Here the direction of ownership is the reverse of the other fixtures: the view model is created
// first and owns its presentation model, so holding vm is enough to keep both alive.
class ToneCurveViewModelTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKToneCurveViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
        vm = QMKToneCurveViewModel::create();
    }
    // The view's own area, as the tone-curve view hands it over.
    void giveArea(double left, double top, double width, double height) {
        // This rectangle has no presentation model, so its four values live in the view model
        // alone. They are all set before the area is handed over, so the editor receives a
        // complete rectangle.
        const auto area = std::make_shared<QMKRectDoubleViewModel>();
        area->setLeft(left);
        area->setTop(top);
        area->setWidth(width);
        area->setHeight(height);
        vm->setMovableDisplayArea(area);
    }
    std::shared_ptr<QMKToneCurveViewModel> vm;
};

TEST_F(ToneCurveViewModelTest, StartsWithTheTwoDefaultAnchorsAndAnArea) {
    // The default curve is the straight line from (0, 0) to (255, 255), which leaves values
    // unchanged.
    EXPECT_EQ(pointsOf(vm->anchors()), (Points{{0, 0}, {255, 255}}));
    ASSERT_TRUE(vm->movableDisplayArea());
    const auto pm = vm->ownedPresentationModel();
    ASSERT_TRUE(pm);
    EXPECT_EQ(vm->presentationModel(), pm);
    EXPECT_EQ(vm->movableDisplayArea()->presentationModel(), pm->getMovableDisplayArea());
    // The presentation model does not own the view model.
    const std::weak_ptr<QMKToneCurveViewModel> weak = vm;
    // The local pm still holds the presentation model at this point. If that object held a strong
    // reference back, the view model would survive the reset and the two would keep each other
    // alive.
    vm.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ToneCurveViewModelTest, AnEmptyAnchorListReadsAsNil) {
    AnnouncedKeys heard(*vm, {"anchors"});
    vm->ownedPresentationModel()->setAnchors({});
    // The optional is examined directly, because pointsOf would return the same empty result for
    // nil and for an empty list.
    EXPECT_FALSE(vm->anchors().has_value());
    EXPECT_EQ(heard.heard, std::vector<std::string>{"anchors"});
}

TEST_F(ToneCurveViewModelTest, KeysReachTheEditorAndNoRecordIsKeyZero) {
    // A missing event still yields a record, with key and modifiers at zero, so the editor does
    // not have to handle a null one.
    const auto none = QMKEventDataConverter::keyEventDataWithEvent(std::nullopt);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->getKey(), 0);
    EXPECT_EQ(none->getModifiers(), 0u);
    // The flags are given as a 64-bit number with bit 32 set above 0x20000. The record keeps only
    // the low 32 bits, so the high bit disappears and 0x20000 remains.
    const auto some =
        QMKEventDataConverter::keyEventDataWithEvent(QMKKeyEventData{124, 0x1'0002'0000ull});
    EXPECT_EQ(some->getKey(), 124);
    EXPECT_EQ(some->getModifiers(), 0x20000u);

    giveArea(5, 5, 246, 246);
    vm->setAnchors(std::vector<common::PointValue<double>>{{0, 0}, {100, 80}, {255, 255}});
    vm->setSelectedAnchorIndex(1);
    // The missing event arrives as key zero, which the editor does not handle: the flag stays
    // false and the anchors stay where they were.
    vm->keyDown(std::nullopt);
    EXPECT_FALSE(vm->eventHandled());
    EXPECT_EQ(pointsOf(vm->anchors()), (Points{{0, 0}, {100, 80}, {255, 255}}));
    // With the middle anchor selected, this key moves its x by one, from 100 to 101, and leaves y
    // at 80. The input value follows the selected anchor.
    vm->keyDown(QMKKeyEventData{124, 0});
    EXPECT_TRUE(vm->eventHandled());
    EXPECT_EQ(pointsOf(vm->anchors()), (Points{{0, 0}, {101, 80}, {255, 255}}));
    EXPECT_EQ(vm->input(), 101);
}

TEST_F(ToneCurveViewModelTest, AnInputBeyondTheNeighbourMovesTheAnchorOnlyAsFarAsItMay) {
    giveArea(5, 5, 246, 246);
    vm->setAnchors(
        std::vector<common::PointValue<double>>{{0, 0}, {100, 80}, {200, 210}, {255, 255}});
    vm->setSelectedAnchorIndex(1);
    // Selecting an anchor loads its x into the input value, so the edit below starts from 100.
    ASSERT_EQ(vm->input(), 100);
    // 300 lies beyond both the end of the scale and the neighbour at x 200. The anchor still
    // moves, but stops short of that neighbour.
    vm->setInput(300);
    const auto moved = pointsOf(vm->anchors());
    ASSERT_EQ(moved.size(), 4u);
    // The checks leave the exact stopping place open and fix only the rule: x ends strictly
    // between the old 100 and the neighbour's 200, so the anchors keep their order.
    EXPECT_LT(moved[1].first, 200);
    EXPECT_GT(moved[1].first, 100);
    // After a limited move the typed input may differ from where the anchor really is. This call
    // brings both fields back to the anchor; the cast drops any fraction, and the output is still
    // 80 because only x was moved.
    vm->correctInputAndOutputValues();
    EXPECT_EQ(vm->input(), static_cast<int32_t>(moved[1].first));
    EXPECT_EQ(vm->output(), 80);
}

TEST_F(ToneCurveViewModelTest, APressOnAnAnchorSelectsItAndADragMovesIt) {
    giveArea(5, 5, 246, 246);
    const auto pm = vm->ownedPresentationModel();
    // Positions are given in curve coordinates and converted by the presentation model itself, so
    // the test does not repeat the scaling that follows from the area.
    const auto at = [&](int x, int y) {
        const auto p = pm->logicalPointToDisplayPoint(x, y);
        return QMKMouseEventData{p.getX(), p.getY(), 0, true, false, 1};
    };
    vm->mouseEnter(at(255, 255));
    // The press lands exactly on the second anchor, so it selects index 1 and does not add a new
    // point. The drag below depends on that selection.
    vm->mouseLeftButtonDown(at(255, 255));
    EXPECT_EQ(vm->selectedAnchorIndex(), 1);
    vm->mouseMove(at(255, 200));
    vm->mouseLeftButtonUp(at(255, 200));
    // The drag changed y from 255 to 200 and left x at 255. There are still two anchors, so the
    // gesture moved the existing one.
    EXPECT_EQ(pointsOf(vm->anchors()), (Points{{0, 0}, {255, 200}}));
    ASSERT_TRUE(vm->displayCurve());
    // The drawn curve has 256 points, as many as there are whole values from 0 to 255, however few
    // anchors define it.
    EXPECT_EQ(vm->displayCurve()->size(), 256u);
    ASSERT_TRUE(vm->displayAnchors());
    EXPECT_EQ(vm->displayAnchors()->size(), 2u);
}

} // namespace

QMK_VM_DEFINE_CALLBACKS(ColorManagementAreaStandIn, ColorManagementAreaStandIn)

} // namespace qmk::ui
