// The preview's menus over a plain main model (its default children, a print
// setting of the test's, no mediator): the menu items and their factory, the
// menu controller's binding to the preview area, and the floating menu's
// size list and commands over a recording processor.
#include "qmk/common/AffineTransform.h"
#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/IPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/IRotate90AnglePreviewCalculator.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MenuItemFactory.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previewmenutest {
namespace {

namespace pid = model::pid;

// The main model the tests share. It adds no children or overrides of its own, so what the menus
// read from it is what the base class sets up.
class MenuPlainMainModel : public model::MainModel {
public:
    MenuPlainMainModel()
        : MainModel(model::ImageCacheSystemID{}, nullptr, nullptr) {}
    // Construction and initialisation are two steps here, so a test has to come through this
    // function; a bare make_shared would leave initialize() uncalled.
    static std::shared_ptr<MenuPlainMainModel> make() {
        auto model = std::make_shared<MenuPlainMainModel>();
        // The qualified name switches off virtual dispatch: this runs the version found in
        // MainModelBase even if a class further down overrides it.
        model->MainModelBase::initialize();
        return model;
    }
};

// Adds no behaviour, so whatever a test sees of the area, its controller and its menus comes from
// the base class.
class MenuTestArea : public PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
};

// Keeps notifications in the order they arrive. The two vectors grow together, so entry i of one
// belongs to entry i of the other. The controllers are given its plain address while it lives on a
// test's stack, so the tests take it off again before they end.
class IdListener : public model::Observer {
public:
    // The observable is not recorded, so a listener is put on a single object; with two of them
    // the ids could not be told apart.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        ids.push_back(id);
        originators.push_back(originator);
    }
    std::vector<model::PropertyId> ids;
    std::vector<model::Observer*> originators;
};

// Neutral answers: no quarter turn, a value-initialised rotation and zero rectangles. The
// processor's interface returns a calculator by reference, so a real object has to stand behind
// it.
class NoTurnCalculator : public IRotate90AnglePreviewCalculator {
public:
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return model::ImageRotate{};
    }
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
};

// Answers from plain members and records the commands.
class RecordingMenuProcessor : public IPreviewFloatingMenuProcessor {
public:
    // In hundredths of a millimetre. The controller turns it into display units with the affine
    // the fixture sets, so the default width of 2540 is 72 on the display.
    model::Rect getDstRect_100mm() const override { return rect; }
    bool getIsInscribed() const override { return inscribed; }
    bool getCanTrim() const override { return canTrim; }
    bool getCanRotate() const override { return canRotate; }
    // Fixed answers, unlike the neighbouring getters: no test varies these two, so they have no
    // member behind them.
    bool getCanSetImageSlotSize() const override { return true; }
    bool getCanSwitchInscribe() const override { return true; }
    bool getSlotSizeSettingVisibility() const override { return sizeVisible; }
    Visibility getAddImageSlotVisibility() const override { return addVisibility; }
    bool getSwitchInscribeVisibility() const override { return inscribeVisible; }
    void importImage(VisualPresentationModel*) override { calls.push_back("import"); }
    // Records the value but leaves the inscribed member alone, so getIsInscribed goes on answering
    // what the test put there.
    void setIsInscribe(bool value) override {
        calls.push_back(value ? "inscribe on" : "inscribe off");
    }
    // The record joins the row's id and the angle, as in "size S1 at 1", so one string shows both
    // which row was handed over and which upside angle went with it. The action is dropped and not
    // run.
    void setImageSlotSize(const PaperSizeDataPresentationModel& row, Rotate angle,
                          const Action&) override {
        calls.push_back("size " + row.getId() + " at " + std::to_string(angle));
    }
    // Written as a number, so the expected strings are "rotate 0" and "rotate 1".
    void setRotate(model::RotateOperation operation) override {
        calls.push_back("rotate " + std::to_string(operation));
    }
    void executeShowTrimWindow(const Action&, const Action&) override { calls.push_back("trim"); }
    // Refers to the member below, so the reference is good for as long as this processor lives.
    const IRotate90AnglePreviewCalculator& getRotate90AnglePreviewCalculator() const override {
        return calculator;
    }

    NoTurnCalculator calculator;
    model::Rect rect{0, 0, 2540, 2540};
    bool inscribed = false;
    bool canTrim = true;
    bool canRotate = true;
    bool sizeVisible = true;
    // A number and not a flag; a test sets 2 to see that the value reaches the menu unchanged.
    Visibility addVisibility = 0;
    bool inscribeVisible = true;
    // Commands of every kind go into this one list, so comparing it whole also shows that nothing
    // else was called and in what order.
    std::vector<std::string> calls;
};

// Makes a size whose name equals its id, with sides in hundredths of a millimetre: 10000 by 15000
// is 100 by 150 mm. The id is what rowNames() later prints.
std::shared_ptr<model::PaperSizeData> sizeRow(const std::string& id, int32_t width,
                                              int32_t height) {
    auto data = model::PaperSizeData::create();
    data->setId(id);
    data->setName(id);
    data->setFixedFormPaperSize_100mm(model::Size100mm::create(width, height));
    return data;
}

class PreviewMenus : public presentationtest::PresentationTest {
protected:
    // The print setting is hung on the model's printer, but the area is not given the model here.
    // A test that needs the size list calls area->setModel itself; the others run the menu without
    // a model.
    void SetUp() override {
        model = MenuPlainMainModel::make();
        setting = model::PrintSetting::create();
        // Accepted sides run from 1000 to 30000, that is 10 to 300 mm. The size list test depends
        // on this: its 90000 row lies outside and is rejected.
        setting->setCustomPaperSizeWidthRange_100mm(model::Range::create(1000, 30000));
        setting->setCustomPaperSizeHeightRange_100mm(model::Range::create(1000, 30000));
        model->getPrinter()->setPrintSetting(setting);
        area = createInstance<MenuTestArea, PreviewAreaPresentationModel>(nullptr);
        // The area makes its own controller and the controller its menus, so the tests drive the
        // same objects that the area is wired to.
        controller = area->getMenuController();
        menu = controller->getLeftClickMenu();
        processor = std::make_shared<RecordingMenuProcessor>();
        // A pure scale of 72 units to the inch, as 2540 hundredths of a millimetre are one inch:
        // 2540 * 72 / 2540 = 72. The offsets are zero, so a left edge at 0 stays at 0.
        controller->setUnitConvertAffine(std::make_shared<common::AffineTransform>(
            72.0 / 2540, 0, 0, 72.0 / 2540, 0, 0, common::AffineTransformRotateType::Rotate0));
        // Handing the processor over already makes the menu read its visibilities, so a test that
        // changes those members afterwards has to hand it over again.
        controller->setPreviewFloatingMenuProcessor(processor);
    }

    // The rows of the pop-up by identifier; "-" for the separator, "title".
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const auto& row : menu->getPaperSizeItems()) {
            // Compared by pointer and not by id: the list repeats the menu's one separator object
            // between its groups, and the title is likewise one fixed row.
            if (row == menu->separatorRow()) {
                names.push_back("-");
            } else if (row == menu->titleRow()) {
                names.push_back("title");
            } else {
                names.push_back(row->getId());
            }
        }
        return names;
    }

    std::shared_ptr<MenuPlainMainModel> model;
    std::shared_ptr<model::PrintSetting> setting;
    std::shared_ptr<MenuTestArea> area;
    std::shared_ptr<MenuControllerPresentationModel> controller;
    std::shared_ptr<PreviewFloatingMenuPresentationModel> menu;
    // Shared with the controller, so a test can change the answers and read the recorded calls
    // while the menu is using it.
    std::shared_ptr<RecordingMenuProcessor> processor;
};

TEST_F(PreviewMenus, AnItemMadeWithChildrenHoldsExactlyThemAndStartsEnabledAndVisible) {
    const auto right = MenuItemPresentationModel::create(MenuItem::RotateRight);
    const auto left = MenuItemPresentationModel::create(MenuItem::RotateLeft);
    const auto rotate = MenuItemPresentationModel::create(MenuItem::Rotate, {right, left});
    EXPECT_EQ(rotate->getType(), MenuItem::Rotate);
    // The lists hold shared pointers, so this checks the same child objects in the same order, not
    // equal copies.
    EXPECT_EQ(rotate->getChildren(), (MenuItemPresentationModel::ItemList{right, left}));
    EXPECT_TRUE(rotate->getIsEnabled());
    EXPECT_TRUE(rotate->getIsVisibility());

    // The default type is not set again.
    harness.clearCalls();
    const auto none = MenuItemPresentationModel::create(MenuItem::None);
    EXPECT_EQ(none->getType(), MenuItem::None);
    const auto noneCalls = harness.callsOf(*none);
    // Counts one name instead of expecting no calls at all, so other notifications made during
    // creation do not matter.
    EXPECT_EQ(std::count(noneCalls.begin(), noneCalls.end(), "TypeChanged"), 0);
}

TEST_F(PreviewMenus, TheSlotMenuFollowsItsSettingsAndKeepsTheSubmenuHeadsEnabled) {
    // Flags that are not set below keep their defaults, and the checks lean on that: both slot
    // order entries come out disabled and the third align entry visible without a line here for
    // them.
    MenuItemFactory::slotMenuItemSettings settings;
    settings.canDelete = true;
    settings.canCopy = true;
    settings.alignCenterVisible = false;
    settings.alignVerticalCenterVisible = true;
    const auto items = MenuItemFactory::createSlotMenuItem(settings);
    ASSERT_EQ(items.size(), 5u);
    const std::vector<MenuItem> types = {MenuItem::Delete, MenuItem::Copy, MenuItem::Rotate,
                                         MenuItem::Align, MenuItem::SlotOrder};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getType(), types[i]);
        EXPECT_TRUE(items[i]->getIsVisibility());
    }
    // The head stays enabled although both of its children are disabled: a head's state is not
    // worked out from its children.
    const auto& order = items[4];
    EXPECT_TRUE(order->getIsEnabled());
    ASSERT_EQ(order->getChildren().size(), 2u);
    EXPECT_FALSE(order->getChildren()[0]->getIsEnabled());
    EXPECT_FALSE(order->getChildren()[1]->getIsEnabled());
    // Child 0 follows alignCenterVisible and child 1 alignVerticalCenterVisible. A false flag
    // hides the entry but keeps it in the list, so the size is still three.
    const auto& align = items[3]->getChildren();
    ASSERT_EQ(align.size(), 3u);
    EXPECT_FALSE(align[0]->getIsVisibility());
    EXPECT_TRUE(align[1]->getIsVisibility());
    EXPECT_TRUE(align[2]->getIsVisibility());

    // With nothing but canCreateImageSlot set, the page menu still has three entries. Paste is
    // there but disabled, while the last one is hidden, so the two states are told apart.
    MenuItemFactory::outOfSlotMenuItemSettings page;
    page.canCreateImageSlot = true;
    const auto pageItems = MenuItemFactory::createOutOfSlotMenuItem(page);
    ASSERT_EQ(pageItems.size(), 3u);
    EXPECT_EQ(pageItems[1]->getType(), MenuItem::Paste);
    EXPECT_FALSE(pageItems[1]->getIsEnabled());
    EXPECT_FALSE(pageItems[2]->getIsVisibility());
}

TEST_F(PreviewMenus, ANewOwnerMakesTheControllerAnnounceModelDisplayAreaAngleAndOwnerInOrder) {
    // The other area has its model before it becomes the owner, so the change of owner has a new
    // model to bring along.
    const auto other = createInstance<MenuTestArea, PreviewAreaPresentationModel>(nullptr);
    other->setModel(model);
    IdListener listener;
    controller->addObserver(&listener);
    harness.clearCalls();

    controller->setOwner(other);

    // The order is part of the contract: Owner comes last, so an observer that waits for it has
    // already been told of the model, the display area and the angle.
    EXPECT_EQ(listener.ids, (std::vector<model::PropertyId>{
                                pid::MenuControllerPresentationModel_Model,
                                pid::MenuControllerPresentationModel_DisplayArea_gunit,
                                pid::MenuControllerPresentationModel_PreviewUpsideAngle,
                                pid::MenuControllerPresentationModel_Owner,
                            }));
    // Of the four ids the observer hears, just the display area also shows up as a call to the
    // views.
    EXPECT_EQ(harness.callsOf(*controller), std::vector<std::string>{"DisplayArea_gunitChanged"});
    EXPECT_EQ(controller->getModel(), model);
    // Nobody set a model on the menus; both took it from the controller when its owner changed.
    EXPECT_EQ(menu->getModel(), model);
    EXPECT_EQ(controller->getRightClickMenu()->getModel(), model);
    // The listener is a local and the controller a fixture member that outlives it, so it must be
    // taken off before the test returns.
    controller->removeObserver(&listener);
}

TEST_F(PreviewMenus, TheMenusFollowTheAreasUpsideAngleThroughTheController) {
    // The menus are owned by the controller, not by the area, so a change in the area reaches them
    // in two steps: area to controller, then controller to menu.
    EXPECT_EQ(menu->getOwner(), controller);
    EXPECT_EQ(controller->getRightClickMenu()->getOwner(), controller);
    IdListener listener;
    controller->addObserver(&listener);
    area->setPreviewUpsideAngle(1);
    EXPECT_EQ(listener.ids, std::vector<model::PropertyId>{
                                pid::MenuControllerPresentationModel_PreviewUpsideAngle});
    // Setting the angle on the area names no observer as the originator, and the controller passes
    // the change on with null.
    EXPECT_EQ(listener.originators.front(), nullptr);
    EXPECT_EQ(menu->getPreviewUpsideAngle(), 1);
    controller->removeObserver(&listener);
}

TEST_F(PreviewMenus, TheSizeListIsBuiltFromHistoryCustomAndSlotSizes) {
    using Rows = std::vector<std::shared_ptr<model::PaperSizeData>>;
    using Names = std::vector<std::string>;
    const auto s1 = sizeRow("S1", 10000, 15000);
    const auto s2 = sizeRow("S2", 12700, 17800);
    const auto tooBig = sizeRow("huge", 90000, 90000);
    // Known by its id, its size being zero. In the list it does not appear under this id but as
    // the menu's own "operation_id_fitRoll" row.
    const auto fitRoll = sizeRow("SlotSizeMenu_FitRollPaper", 0, 0);
    struct Case {
        const char* what;
        Rows history, customs, slots;
        bool roll;
        Names rows;
    };
    // What follows the sizes when there is no roll paper: four fixed entries, each with a
    // separator before it.
    const Names tail = {"-", "operation_id_original",
                        "-", "operation_id_fitPaper",
                        "-", "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID",
                        "-", "operation_id_setting"};
    // The head is taken by value so it can be extended and returned, while the shared tail stays
    // as it is for the next case.
    auto with = [](Names head, const Names& rest) {
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    };
    // With no sizes the list is the title alone, without the fixed entries. Roll paper puts its
    // entry between fitPaper and the aspect ratio, so that case is spelled out in full. In the
    // last case both 900 mm rows are dropped, yet the history and custom groups still leave their
    // separators: "title", "-", "-", "S1".
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {}, false, {"title"}},
        {"two slot sizes", {}, {}, {s1, s2}, false, with({"title", "S1", "S2"}, tail)},
        {"with roll paper",
         {},
         {},
         {s1},
         true,
         {"title", "S1", "-", "operation_id_original", "-", "operation_id_fitPaper", "-",
          "operation_id_fitRoll", "-", "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID", "-",
          "operation_id_setting"}},
        {"a fit-to-roll history entry without roll paper",
         {fitRoll},
         {},
         {s1},
         false,
         with({"title", "operation_id_fitRoll", "-", "S1"}, tail)},
        {"rejected history and custom entries",
         {tooBig},
         {tooBig},
         {s1},
         false,
         with({"title", "-", "-", "S1"}, tail)},
    };
    // Set once before the loop: from here on the menu must follow changes of the print setting
    // without a new model.
    area->setModel(model);
    for (const auto& c : cases) {
        // Every case sets all four values, so nothing is left over from the case before. The list
        // is compared after the last setter, and the lists in between do not count.
        setting->setHasRollPaper(c.roll);
        setting->setSelectHistorySlotSizes(c.history);
        setting->setSlotCustomPaperSizes(c.customs);
        setting->setSlotPaperSizes(c.slots);
        EXPECT_EQ(rowNames(), c.rows) << c.what;
        EXPECT_EQ(menu->getSelectedPaperSize(), menu->titleRow()) << c.what;
    }
}

TEST_F(PreviewMenus, ChoosingARowHandsItToTheProcessorAndReturnsToTheTitle) {
    area->setModel(model);
    // This angle is what comes back at the end of "size S1 at 1".
    area->setPreviewUpsideAngle(1);
    setting->setSlotPaperSizes({sizeRow("S1", 10000, 15000)});
    // A copy of the list: row 0 is the title and row 1 is S1. The assertion guards the index used
    // below.
    const auto rows = menu->getPaperSizeItems();
    ASSERT_GE(rows.size(), 2u);

    // The title stands for no choice, so applying it must not reach the processor.
    menu->setFromViewModelSelectedPaperSize(menu->titleRow());
    menu->setImageSlotSize();
    EXPECT_TRUE(processor->calls.empty());

    // Selecting just stores the row; the processor is called by setImageSlotSize, which then puts
    // the selection back on the title.
    menu->setFromViewModelSelectedPaperSize(rows[1]);
    menu->setImageSlotSize();
    EXPECT_EQ(processor->calls, std::vector<std::string>{"size S1 at 1"});
    EXPECT_EQ(menu->getSelectedPaperSize(), menu->titleRow());
}

TEST_F(PreviewMenus, RotationTurnsLeftForAnyNonZeroDirectionAndResetsIt) {
    struct Case {
        int32_t direction;
        const char* call;
    };
    // Direction 2 is there to show that the value is not passed through: it gives "rotate 1", the
    // same as direction 1.
    for (const Case c : {Case{0, "rotate 0"}, Case{1, "rotate 1"}, Case{2, "rotate 1"}}) {
        processor->calls.clear();
        menu->setFromViewModelTurnDirection(c.direction);
        menu->rotate();
        EXPECT_EQ(processor->calls, std::vector<std::string>{c.call}) << c.direction;
        // Back at 0 after each turn, so a direction does not carry over into the next rotation.
        EXPECT_EQ(menu->getTurnDirection(), 0);
    }
}

// A document without a mediator gives the menu no processor: the
// processors still refresh it, and showing it places it on a zero rectangle.
TEST_F(PreviewMenus, AMenuWithoutAProcessorRefreshesToNothingAndShowsOnAZeroRectangle) {
    const auto other = createInstance<MenuTestArea, PreviewAreaPresentationModel>(nullptr);
    const auto bare = other->getMenuController();
    const auto bareMenu = bare->getLeftClickMenu();
    // The unit conversion is supplied, so the missing processor is the one difference from the
    // fixture's controller.
    bare->setUnitConvertAffine(std::make_shared<common::AffineTransform>(
        72.0 / 2540, 0, 0, 72.0 / 2540, 0, 0, common::AffineTransformRotateType::Rotate0));

    bare->refreshPreviewFloatingMenu();
    bare->showLeftClickMenu();

    EXPECT_TRUE(bareMenu->getIsVisible());
    // The rectangle is a real object of size zero and not null; the assertion stops the test
    // before the lines that read it.
    ASSERT_NE(bareMenu->getDstRect(), nullptr);
    EXPECT_DOUBLE_EQ(bareMenu->getDstRect()->getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(bareMenu->getDstRect()->getHeight(), 0.0);
}

TEST_F(PreviewMenus, ShowingPlacesTheMenuAndCopiesTheProcessorsState) {
    processor->canTrim = false;
    processor->inscribed = true;
    processor->sizeVisible = false;
    processor->addVisibility = 2;
    // The same processor once more: this makes the menu read the changed visibilities while it is
    // still hidden. The other states are checked after showing.
    controller->setPreviewFloatingMenuProcessor(processor);
    EXPECT_FALSE(menu->getSlotSizeSettingVisibility());
    EXPECT_EQ(menu->getAddImageSlotVisibility(), 2);

    // Hidden: neither moving nor closing changes anything.
    harness.clearCalls();
    controller->refreshPreviewFloatingMenuPosition();
    controller->closeLeftClickMenu();
    EXPECT_TRUE(harness.callsOf(*menu).empty());

    controller->showLeftClickMenu();
    EXPECT_TRUE(menu->getIsVisible());
    ASSERT_NE(menu->getDstRect(), nullptr);
    EXPECT_DOUBLE_EQ(menu->getDstRect()->getWidth(), 72.0);
    EXPECT_TRUE(menu->getCanRotate());
    EXPECT_FALSE(menu->getCanTrim());
    EXPECT_TRUE(menu->getIsInscribe());
    // The refresh stored the inscribe state through the plain setter.
    EXPECT_EQ(processor->calls, std::vector<std::string>{"inscribe on"});

    // An unchanged rectangle neither hides nor shows the menu.
    harness.clearCalls();
    controller->refreshPreviewFloatingMenuPosition();
    EXPECT_TRUE(harness.callsOf(*menu).empty());
    // A moved slot hides it, places it anew and shows it.
    processor->rect = model::Rect(2540, 0, 2540, 2540);
    controller->refreshPreviewFloatingMenuPosition();
    const auto calls = harness.callsOf(*menu);
    // One change for hiding and one for showing. The left edge goes from 0 to 2540 * 72 / 2540 =
    // 72, and the menu ends up visible as before.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "IsVisibleChanged"), 2);
    EXPECT_DOUBLE_EQ(menu->getDstRect()->getLeft(), 72.0);
    EXPECT_TRUE(menu->getIsVisible());
}

// The start holds the owner's model from the floating menu until its first
// picture: the hidden menu is told nothing meanwhile, and takes the model
// once, when the hold is let go of or when it is shown first, with the rows
// an unheld menu has; a menu ended while held is left out of the let-go.
TEST_F(PreviewMenus, AMenuHeldAtTheStartTakesItsOwnersModelOnceWhenLetGoOfOrShown) {
    // The hold is the process's: let go of whatever the test's end.
    struct LetGo {
        // A destructor also runs when an ASSERT leaves the test early, so the hold cannot carry
        // over into later tests of the same process.
        ~LetGo() { PreviewFloatingMenuPresentationModel::letGoOfOwnersModel(); }
    } letGo;
    const std::vector<std::string> rows = {"title", "S1",
                                           "-",     "operation_id_original",
                                           "-",     "operation_id_fitPaper",
                                           "-",     "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID",
                                           "-",     "operation_id_setting"};
    setting->setSlotPaperSizes({sizeRow("S1", 10000, 15000)});
    struct Case {
        const char* what;
        bool letGoFirst;
    };
    for (const Case c : {Case{"let go of", true}, Case{"shown", false}}) {
        const auto other = createInstance<MenuTestArea, PreviewAreaPresentationModel>(nullptr);
        const auto heldMenu = other->getMenuController()->getLeftClickMenu();
        // A second area whose menu is destroyed while it waits; the first one lives through the
        // whole round.
        const auto ended = createInstance<MenuTestArea, PreviewAreaPresentationModel>(nullptr);
        harness.clearCalls();
        // Has to come before the setModel calls, since it is the passing on of the model to the
        // menu that is held back.
        PreviewFloatingMenuPresentationModel::holdOwnersModel();
        other->setModel(model);
        ended->setModel(model);
        // The controller is not held: it has the model at once, and just its floating menu waits.
        EXPECT_EQ(other->getMenuController()->getModel(), model) << c.what;
        EXPECT_EQ(heldMenu->getModel(), nullptr) << c.what;
        EXPECT_TRUE(heldMenu->isOwnersModelHeld()) << c.what;
        // Not even the title row is there, unlike an unheld menu without sizes, which shows the
        // title.
        EXPECT_TRUE(heldMenu->getPaperSizeItems().empty()) << c.what;
        EXPECT_TRUE(harness.callsOf(*heldMenu).empty()) << c.what;
        // Placing and refreshing the hidden menu need no model.
        other->getMenuController()->refreshPreviewFloatingMenuPosition();
        other->getMenuController()->refreshPreviewFloatingMenu();
        EXPECT_TRUE(heldMenu->isOwnersModelHeld()) << c.what;

        // A weak pointer, because a shared one would keep the menu alive and the check for its end
        // could not succeed.
        std::weak_ptr<PreviewFloatingMenuPresentationModel> endedMenu =
            ended->getMenuController()->getLeftClickMenu();
        ASSERT_TRUE(endedMenu.lock()->isOwnersModelHeld()) << c.what;
        // Drops the controller's reference, which is the last one, so the menu is destroyed here
        // with the hold still on.
        ended->getMenuController()->setLeftClickMenu(nullptr);
        // Ended while held: the let-go below must not reach it (the
        // sanitizer build reads freed memory otherwise).
        ASSERT_TRUE(endedMenu.expired()) << c.what;

        if (c.letGoFirst) {
            PreviewFloatingMenuPresentationModel::letGoOfOwnersModel();
        } else {
            // Showing makes this one menu take the model although the hold itself is still in
            // force.
            other->getMenuController()->showLeftClickMenu();
            EXPECT_TRUE(heldMenu->getIsVisible()) << c.what;
        }
        EXPECT_FALSE(heldMenu->isOwnersModelHeld()) << c.what;
        EXPECT_EQ(heldMenu->getModel(), model) << c.what;
        EXPECT_EQ(heldMenu->getPrintSetting(), setting) << c.what;
        std::vector<std::string> names;
        for (const auto& row : heldMenu->getPaperSizeItems()) {
            // The same naming as rowNames(), which reads the fixture's menu and so cannot be used
            // for this one.
            names.push_back(row == heldMenu->separatorRow() ? "-"
                            : row == heldMenu->titleRow()   ? "title"
                                                            : row->getId());
        }
        EXPECT_EQ(names, rows) << c.what;
        // Taken once: the hold let go of later tells it nothing again.
        harness.clearCalls();
        // In the first case this is a second let-go, in the other the first one after the menu was
        // shown. Both must stay silent, and the hold is off before the next round starts it again.
        PreviewFloatingMenuPresentationModel::letGoOfOwnersModel();
        EXPECT_TRUE(harness.callsOf(*heldMenu).empty()) << c.what;
        // Not held any longer: a new model reaches the menu at once.
        other->setModel(nullptr);
        // Even a null model is passed on directly and does not count as waiting.
        EXPECT_EQ(heldMenu->getModel(), nullptr) << c.what;
        EXPECT_FALSE(heldMenu->isOwnersModelHeld()) << c.what;
    }
}

} // namespace
} // namespace qmk::view_model::previewmenutest
