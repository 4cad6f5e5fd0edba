// The basic settings panel and its colour management, gallery-wrap frame and
// text settings areas with real widgets, offscreen, on the areas' real
// presentation models (not bound to a model): the panel's five areas in
// their order and containers (a container the panel lacks leaves its area
// out), a held count button's one start and one end, the decimals reaching
// both frame formatters, the split icons and the folding stepper following
// the view model, the HRP check box's changedCheck, the profile pop-up
// reading its list again as it opens, and the header field's length limit.
#include "ShellTestModels.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKPrintSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKTextSettingsAreaViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;

// Records the continuous changes of the frame settings.
class RecordingGWFrameArea : public GWFrameSettingsAreaPresentationModelBase {
public:
    using GWFrameSettingsAreaPresentationModelBase::GWFrameSettingsAreaPresentationModelBase;
    // Calls are kept in the order they arrive, so comparing the whole vector checks number and
    // order together: a second "start" for a repeated step would fail as surely as a missing
    // "end".
    std::vector<std::string> commands;

protected:
    void onStartChangeFrameSettingContinuous() override { commands.emplace_back("start"); }
    void onEndChangeFrameSettingContinuous() override { commands.emplace_back("end"); }
    void onOpenFrameSizeSettingWindow() override {}
};

// Records the HRP check box's command and the profile list's readings,
// each of which finds one profile more, as a profile folder that gains one
// while the program runs.
class RecordingColorArea : public ColorManagementSettingsAreaPresentationModelBase {
public:
    using ColorManagementSettingsAreaPresentationModelBase::
        ColorManagementSettingsAreaPresentationModelBase;
    int changedChecks = 0;
    // This is also the number in the name of the profile added: the first reading adds "Added
    // Profile 1", the second "Added Profile 2".
    int profileReadings = 0;
    // Whether the pop-up's list showed at each reading.
    QComboBox* profilePopUp = nullptr;
    // One entry is pushed for each reading, so back() may be used only once a reading has
    // happened. While profilePopUp is null the entry is false whatever the list does.
    std::vector<bool> listShownAtReading;

protected:
    void onChangedCheck() override { ++changedChecks; }
    void onOpenCorrectionSettingWindow() override {}
    // The list's visibility is noted before the profiles change, so the entry tells the state in
    // which the reading was asked for. The new profile goes to the end and the whole list is set
    // again, which leaves the earlier profiles at their indexes; a current index of 0 still means
    // the same profile.
    void onUpdatePrinterProfiles() override {
        ++profileReadings;
        listShownAtReading.push_back(profilePopUp && profilePopUp->view()->isVisible());
        auto profiles = getProfiles();
        auto added = ProfileDataPresentationModel::create();
        added->setDescription("Added Profile " + std::to_string(profileReadings));
        profiles.push_back(std::move(added));
        setProfiles(std::move(profiles));
    }
};

// Fixture for the panel and its areas. The value transformers live in a registry shared by the
// whole process, so each test registers them on the way in and clears them on the way out.
// colorArea() is static and holds nothing in the fixture: what it returns lives as long as the
// test's own variables.
class SettingsPanelControllers : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // The application comes first because Qt allows no widget before a QApplication exists.
        // The callbacks are installed before a test makes its first view model.
        shelltest::shellTestApplication();
        MQTValueTransformerRegistry::shared().registerStandardTransformers();
        QMKGWFrameSettingsAreaViewModel::installCallbacks();
        QMKGWImageSplitInfoViewModel::installCallbacks();
        QMKColorManagementSettingsAreaViewModel::installCallbacks();
        QMKProfileDataViewModel::installCallbacks();
        QMKTextSettingsAreaViewModel::installCallbacks();
    }
    void TearDown() override {
        MQTValueTransformerRegistry::shared().clear();
        PresentationTest::TearDown();
    }

    // The colour management area on a recording presentation model, with its
    // view model and its controller, whose view is shown.
    struct ColorAreaUnderTest {
        // Members are destroyed in reverse order: the controller goes first, then the view model,
        // then the presentation model they were built on. Keep this order when adding a member.
        std::shared_ptr<RecordingColorArea> area;
        std::shared_ptr<QMKColorManagementSettingsAreaViewModel> viewModel;
        std::shared_ptr<QMKColorManagementSettingsAreaViewController> controller;
    };
    static ColorAreaUnderTest colorArea() {
        ColorAreaUnderTest out;
        out.area = qmk::createInstance<RecordingColorArea,
                                       ColorManagementSettingsAreaPresentationModelBase>(nullptr);
        out.viewModel =
            QMKViewModelUtils::viewModelFrom<QMKColorManagementSettingsAreaViewModel>(out.area);
        out.controller = std::make_shared<QMKColorManagementSettingsAreaViewController>();
        // The view model is handed over before view() is first called, so the widgets are loaded
        // with their represented object already in place.
        out.controller->setRepresentedObject(out.viewModel);
        // A missing view is passed over here because gtest's ASSERT macros work only in functions
        // that return void. The tests that use this helper assert the view themselves.
        if (QWidget* view = out.controller->view()) {
            view->show();
        }
        return out;
    }
};

TEST_F(SettingsPanelControllers, ThePanelInstallsItsFiveAreasInOrderAndSkipsAMissingContainer) {
    const auto& entries = QMKBasicSettingsPanelUserControlViewController::areaEntries();
    // The position in this list is the expected value of the Area enumerator: index 0 is cast to
    // the first area and must give the print settings controller, and so on. A new area needs its
    // class here at the same position as in areaEntries().
    const std::vector<const std::type_info*> classes = {
        &typeid(QMKPrintSettingsAreaViewController),
        &typeid(QMKLayoutSettingsAreaViewController),
        &typeid(QMKColorManagementSettingsAreaViewController),
        &typeid(QMKGWFrameSettingsAreaViewController),
        &typeid(QMKTextSettingsAreaViewController),
    };
    // The same panel without the colour management area's container.
    UiFactory::shared().add({"BasicSettingsPanelWithoutColorManagement",
                             [] {
                                 auto root = AreaInterfaces::buildBasicSettingsPanelUserControl();
                                 // Deleting a child widget also takes it out of its parent, so the
                                 // root stays valid and the outlet lookup by name then finds
                                 // nothing.
                                 delete UiFactory::outlet<QWidget>(
                                     root.get(), "colorManagementSettingsAreaViewModelView");
                                 return root;
                             },
                             {},
                             {},
                             nullptr});
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "without colour management");
        const auto panel = std::make_shared<QMKBasicSettingsPanelUserControlViewController>(
            complete ? "BasicSettingsPanelUserControl"
                     : "BasicSettingsPanelWithoutColorManagement");
        QWidget* root = panel->view();
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(panel->isSetupDone());
        for (size_t index = 0; index < classes.size(); ++index) {
            const auto area =
                static_cast<QMKBasicSettingsPanelUserControlViewController::Area>(index);
            const auto& controller = panel->areaController(area);
            ASSERT_NE(controller, nullptr) << index;
            // typeid of a reference to a polymorphic object gives the class it really has; typeid
            // of the pointer would give only the declared pointer type.
            const auto& areaController = *controller;
            EXPECT_EQ(typeid(areaController), *classes[index]) << index;
            ASSERT_NE(controller->view(), nullptr) << index;
            QWidget* container = UiFactory::outlet<QWidget>(root, entries[index].container);
            if (!complete &&
                area == QMKBasicSettingsPanelUserControlViewController::ColorManagement) {
                // The area without a container still has its controller and its view, but the view
                // has no parent. The areas after it keep their own indexes and containers, as the
                // other branch goes on checking for them.
                EXPECT_EQ(container, nullptr);
                EXPECT_EQ(controller->view()->parentWidget(), nullptr);
            } else {
                ASSERT_NE(container, nullptr) << entries[index].container;
                EXPECT_EQ(controller->view()->parentWidget(), container) << index;
            }
        }
        // A second load makes nothing new.
        const auto first =
            panel->areaController(QMKBasicSettingsPanelUserControlViewController::TextSettings);
        // The pointer was copied before this call, so the comparison is between the controller
        // before and after the second load. Holding a reference instead could compare the
        // controller with itself.
        panel->view();
        EXPECT_EQ(
            panel->areaController(QMKBasicSettingsPanelUserControlViewController::TextSettings),
            first);
        // The root goes after the round's last check, and every area view placed in one of its
        // containers goes with it as a child.
        delete root;
    }
}

// Fixture for the frame settings tests, with the view already built and shown. When an ASSERT in
// SetUp fails, gtest does not run the test body, so the tests may use the area, the view model and
// the view without checking them again.
class GWFrameAreaController : public SettingsPanelControllers {
protected:
    void SetUp() override {
        SettingsPanelControllers::SetUp();
        area = qmk::createInstance<RecordingGWFrameArea, GWFrameSettingsAreaPresentationModelBase>(
            nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKGWFrameSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
        area->setIncrementConstant(0.1);
        controller = std::make_shared<QMKGWFrameSettingsAreaViewController>();
        controller->setRepresentedObject(vm);
        ASSERT_NE(controller->view(), nullptr);
        controller->view()->show();
    }
    void TearDown() override {
        // The objects are released by hand, users before what they use, because fixture members
        // would otherwise live until after TearDown and so outlast the transformers the base class
        // clears.
        controller.reset();
        vm.reset();
        area.reset();
        SettingsPanelControllers::TearDown();
    }

    std::shared_ptr<RecordingGWFrameArea> area;
    std::shared_ptr<QMKGWFrameSettingsAreaViewModel> vm;
    std::shared_ptr<QMKGWFrameSettingsAreaViewController> controller;
};

TEST_F(GWFrameAreaController, AHeldCountButtonBracketsItsStepsWithOneStartAndOneEnd) {
    // The stepper counts only while the folding amount is in use, so both the amount and the
    // switch are set before the button is looked at; the enabled check below guards this.
    area->setFoldingAmount_100mm("1");
    area->setIsUsingFoldingAmount(true);
    MQTStepperController* folding = controller->foldingPickerMediator();
    ASSERT_NE(folding, nullptr);
    auto* up = dynamic_cast<MQTCountButton*>(folding->countUpButton());
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->isEnabled());
    // The press is sent without a release, which leaves the button held. The three clicks emitted
    // by hand stand for its repeats, so the test need not wait for a timer.
    QTest::mousePress(up, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        Q_EMIT up->clicked();
    }
    QTest::mouseRelease(up, Qt::LeftButton);
    // However many clicks fall between press and release, the area must hear of two events only.
    EXPECT_EQ(area->commands, (std::vector<std::string>{"start", "end"}));
}

TEST_F(GWFrameAreaController, TheDecimalsReachBothFormattersAndTheStepperFollowsTheFoldingSwitch) {
    ASSERT_NE(controller->frameThicknessFormatter(), nullptr);
    ASSERT_NE(controller->foldingFormatter(), nullptr);
    // Each value differs from the one before, down from 2 to 0 and up again to 1, so a formatter
    // that misses a change is caught holding the old value. Zero must arrive as zero digits and
    // not as "unset".
    for (const uint32_t decimals : {2U, 0U, 1U}) {
        area->setNumberOfDecimals(decimals);
        EXPECT_EQ(controller->frameThicknessFormatter()->maximumFractionDigits(),
                  static_cast<int>(decimals));
        EXPECT_EQ(controller->foldingFormatter()->maximumFractionDigits(),
                  static_cast<int>(decimals));
    }

    MQTStepperController* folding = controller->foldingPickerMediator();
    ASSERT_NE(folding, nullptr);
    // Switching on first makes the disabled state below the result of a change, not merely the
    // state the stepper began in.
    area->setIsUsingFoldingAmount(true);
    EXPECT_TRUE(folding->isEnabled());
    area->setIsUsingFoldingAmount(false);
    EXPECT_FALSE(folding->isEnabled());
    EXPECT_FALSE(folding->textField()->isEnabled());
    // No current thickness is no custom one.
    EXPECT_FALSE(controller->frameThicknessPickerMediator()->isEnabled());
}

// The frame size pop-up shows the command row whole while its dialog is
// open (the row stays chosen until the dialog closes), in the least room
// the area can be given: its least width follows the entry it shows, which
// came after it first showed, empty.
TEST_F(GWFrameAreaController, TheFrameSizePopUpShowsTheCommandRowWholeInTheAreasLeastWidth) {
    // The fixture does not install the callbacks of the single frame sizes, so this test does it
    // before any size is set on the area.
    QMKGWFrameSizeInfoViewModel::installCallbacks();
    harness.setString("IDS_MAIN_LCLICKMENU_CUSTOM_FRAMESIZE", "Custom Frame Size\u2026");
    auto* popUp = controller->view()->findChild<QComboBox*>(QStringLiteral("frameSizePopUpButton"));
    ASSERT_NE(popUp, nullptr);
    // Layout requests and deferred updates wait in the event queue. Sending them now lets the
    // pop-up be laid out while empty, which is the starting state this test needs.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(popUp->count(), 0);
    std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>> sizes;
    // The rows are 0 the command, 1 the separator, 2 "8 x 10 in" and 3 "11 x 14 in". The end of
    // the test takes sizes[2], so a row put in front of it would change what is measured there.
    sizes.push_back(GWFrameSizeInfoPresentationModel::createOperationItem(
        GWFrameSizeItemType::CustomFrameSize));
    sizes.push_back(
        GWFrameSizeInfoPresentationModel::createOperationItem(GWFrameSizeItemType::Separator));
    for (const char* name : {"8 x 10 in", "11 x 14 in"}) {
        sizes.push_back(GWFrameSizeInfoPresentationModel::create());
        sizes.back()->setName(name);
    }
    // The list is set before the current size, so the entry to be shown is already among the rows
    // when it is chosen.
    area->setDisplayFrameSizes(sizes);
    area->setCurrentFrameSize(sizes.front());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(popUp->currentText(), QString::fromUtf8("Custom Frame Size\u2026"));
    QWidget* view = controller->view();
    view->resize(view->minimumSizeHint().width(), view->height());
    // A resize alone may leave the children's new geometry for a later event; activating the
    // layout settles it, so that the pop-up's rectangle read below is the final one.
    view->layout()->activate();
    QStyleOptionComboBox option;
    option.initFrom(popUp);
    option.rect = popUp->rect();
    // The style says which part of the pop-up is left for text once its frame and arrow are taken
    // off. Comparing the text with the pop-up's full width would pass even where the end of the
    // text is cut.
    const QRect text = popUp->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, popUp);
    EXPECT_GE(text.width(), popUp->fontMetrics().horizontalAdvance(popUp->currentText()))
        << "the pop-up is " << popUp->width() << " wide";
    // A short size shown again: the command row's text no longer holds the
    // pop-up, and so the settings column, wider than that size needs.
    const int withTheCommandRow = popUp->minimumSizeHint().width();
    area->setCurrentFrameSize(sizes[2]);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(popUp->currentText(), QStringLiteral("8 x 10 in"));
    EXPECT_LT(popUp->minimumSizeHint().width(), withTheCommandRow);
}

// Outside the presentation harness, where the application's images are.
TEST(GWFrameAreaIcons, EachSplitItemShowsItsIcon) {
    // A plain TEST runs no fixture SetUp, so the application and the callbacks this test needs are
    // set up here.
    shelltest::shellTestApplication();
    QMKGWImageSplitInfoViewModel::installCallbacks();
    // Every split type's icon is among the application's images.
    std::vector<std::shared_ptr<GWImageSplitInfoPresentationModel>> models;
    // The types 0 to 8 fill models 0 to 8, each at the index of its type. The image is checked by
    // name here as well, so a missing image can be told from an icon that was not set on its row.
    for (model::GWImageSplitType type = 0; type < 9; ++type) {
        const std::string icon = GWImageSplitInfoPresentationModel::makeIconName(type);
        EXPECT_FALSE(MQTNamedImage(QString::fromStdString(icon)).isNull()) << icon;
        models.push_back(GWImageSplitInfoPresentationModel::create());
        models.back()->setIconName(icon);
    }
    // Model 9 has a name with no image behind it, which must give a row without an icon.
    models.push_back(GWImageSplitInfoPresentationModel::create());
    models.back()->setIconName("no_such_icon");
    const auto splits = QMKViewModelUtils::viewModelsFrom<QMKGWImageSplitInfoViewModel>(models);
    MQTItemChangedActionPopUpButton popUp;
    // The bound is inclusive on purpose: ten models give eleven rows, 0 to 10. Row 10 has no view
    // model, so the update must cope with more rows than splits.
    for (size_t item = 0; item <= models.size(); ++item) {
        popUp.addItem(QString::number(item));
    }
    QMKGWFrameSettingsAreaViewController::updateImageSplitListPopupButton(&popUp, splits);
    for (int item = 0; item < 9; ++item) {
        EXPECT_FALSE(popUp.itemIcon(item).isNull()) << item;
    }
    EXPECT_TRUE(popUp.itemIcon(9).isNull()) << "an unknown icon";
    EXPECT_TRUE(popUp.itemIcon(10).isNull()) << "an item beyond the list";
}

TEST_F(SettingsPanelControllers, TheHRPCheckBoxWritesItsStateAndThenSendsChangedCheck) {
    const auto [color, colorVm, controller] = colorArea();
    ASSERT_TRUE(colorVm);
    ASSERT_NE(controller->view(), nullptr);
    // Both flags are set because click() does nothing on a disabled check box, and the counts
    // below would then fail for the wrong reason.
    color->setIsHRPEnable(true);
    color->setIsHRPVisibility(true);
    auto* hrp = controller->view()->findChild<QCheckBox*>(QStringLiteral("hrpCheckBox"));
    ASSERT_NE(hrp, nullptr);
    ASSERT_TRUE(hrp->isEnabled());
    hrp->click();
    EXPECT_EQ(color->changedChecks, 1);
    EXPECT_EQ(colorVm->usingHRPStateID(), 1);

    // The object controller alone sends it to its content, and to nothing else.
    MQTColorManagementSettingsAreaObjectController* object = controller->objectController();
    ASSERT_NE(object, nullptr);
    object->updateHRPSetting();
    EXPECT_EQ(color->changedChecks, 2);
    // This content is a view model of another class. The call must leave it alone and must not
    // reach the former colour area either, so the count stays at 2.
    object->setContent(std::make_shared<QMKGWFrameSettingsAreaViewModel>());
    object->updateHRPSetting();
    EXPECT_EQ(color->changedChecks, 2);
    // The return value tells whether the controller knows the action's name. The recording area's
    // handler for this one is empty, so nothing opens.
    EXPECT_TRUE(controller->performAction("openCorrectionSettingWindow"));
    EXPECT_FALSE(controller->performAction("noSuchAction"));
}

// The printer profile pop-up reads the profile list again as it opens,
// before its list shows, so that it lists a profile added since; choosing
// a profile reads nothing.
TEST_F(SettingsPanelControllers, TheProfilePopUpReadsTheProfilesAgainAsItOpens) {
    const auto [color, colorVm, controller] = colorArea();
    ASSERT_TRUE(colorVm);
    ASSERT_NE(controller->view(), nullptr);
    auto* popUp =
        controller->view()->findChild<QComboBox*>(QStringLiteral("printerProfilePopUpButton"));
    ASSERT_NE(popUp, nullptr);
    // This has to be set before the first opening: without it every reading records false and the
    // check on the list's visibility proves nothing.
    color->profilePopUp = popUp;
    auto first = ProfileDataPresentationModel::create();
    first->setDescription("Listed At Start");
    // The list comes before the index, so index 0 names an existing profile when it is set.
    color->setProfiles({first});
    color->setCurrentProfileIndex(0);
    color->setIsProfileEnable(true);
    ASSERT_EQ(popUp->count(), 1);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        popUp->showPopup();
        EXPECT_EQ(color->profileReadings, opening);
        EXPECT_EQ(color->listShownAtReading.back(), false) << "read after the list showed";
        // One profile was there at the start and each opening adds one: the first opening leaves 2
        // rows with the new one at row 1, the second leaves 3 with the new one at row 2. The row
        // index therefore equals the opening's number.
        ASSERT_EQ(popUp->count(), 1 + opening);
        EXPECT_EQ(popUp->itemText(opening), QStringLiteral("Added Profile %1").arg(opening));
        // The list is closed again so that the next opening starts from a hidden list too.
        popUp->hidePopup();
    }
    EXPECT_EQ(popUp->currentIndex(), 0) << "the profile shown stays chosen";
    // This changes the row without opening the list, so the count must stay at the 2 readings the
    // openings made.
    popUp->setCurrentIndex(1);
    EXPECT_EQ(color->profileReadings, 2);
}

// The rendering intents the area offers, each by the name of its own string
// key, the current one shown; a row chosen is the area's current intent.
TEST_F(SettingsPanelControllers, TheRenderingIntentsShowByNameAndTheChosenOneIsTheAreas) {
    const auto [color, colorVm, controller] = colorArea();
    ASSERT_TRUE(colorVm);
    ASSERT_NE(controller->view(), nullptr);
    // The values 0, 1 and 3 leave a gap, so at row 2 the row number and the intent differ. A name
    // looked up by row instead of by intent would be wrong there.
    color->setMatchingMethods({static_cast<model::RenderingIntent>(0),
                               static_cast<model::RenderingIntent>(1),
                               static_cast<model::RenderingIntent>(3)});
    color->setCurrentMatchingMethodIndex(1);
    auto* popUp =
        controller->view()->findChild<QComboBox*>(QStringLiteral("matchingMethodPopUpButton"));
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->count(), 3);
    const auto text = [](const char* key) {
        return QString::fromStdString(model::ResourceManager::getString(key));
    };
    EXPECT_EQ(popUp->itemText(0), text("IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL"));
    EXPECT_EQ(popUp->itemText(1), text("IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC"));
    EXPECT_EQ(popUp->itemText(2), text("IDS_MAIN_COLORMANAGEMENT_SATURATION"));
    EXPECT_EQ(popUp->currentIndex(), 1);
    // Qt sends activated for a user's choice and not for setCurrentIndex(), so the signal is
    // emitted by hand. Emitting it does not move the pop-up's own row: the area can only have the
    // 2 from the signal's argument. It is a row index, not the intent's value 3.
    Q_EMIT popUp->activated(2);
    EXPECT_EQ(color->getCurrentMatchingMethodIndex(), 2);
}

TEST_F(SettingsPanelControllers, TheHeaderFieldTakesNoMoreThanItsLimit) {
    // A text settings area with no model behind it.
    const auto text = TextSettingsAreaPresentationModel::create(nullptr);
    const auto textVm = QMKViewModelUtils::viewModelFrom<QMKTextSettingsAreaViewModel>(text);
    ASSERT_TRUE(textVm);
    const auto controller = std::make_shared<QMKTextSettingsAreaViewController>();
    controller->setRepresentedObject(textVm);
    ASSERT_NE(controller->view(), nullptr);
    controller->view()->show();
    // The two limits differ, so header and footer formatters that were mixed up would show.
    text->setHeaderTextMaxLength(5);
    text->setFooterTextMaxLength(7);
    ASSERT_NE(controller->headerTextFormatter(), nullptr);
    ASSERT_NE(controller->footerTextFormatter(), nullptr);
    EXPECT_EQ(controller->headerTextFormatter()->maxLength(), 5);
    EXPECT_EQ(controller->footerTextFormatter()->maxLength(), 7);
    auto* header = controller->view()->findChild<QLineEdit*>(QStringLiteral("headerTextField"));
    ASSERT_NE(header, nullptr);
    text->setHeaderPrintSettingsVisibility(true);
    // isHidden() asks only about the field itself, while isVisible() would depend on its parents
    // too. The field must be showing before keys are sent to it.
    ASSERT_FALSE(header->isHidden());
    // The keys arrive one at a time: "a" to "e" fill the five places, and "f", "g" and "h" are
    // refused without changing what is there.
    QTest::keyClicks(header, QStringLiteral("abcdefgh"));
    EXPECT_EQ(header->text(), QStringLiteral("abcde"));
    // A limit beyond what the formatter holds stays a limit.
    text->setHeaderTextMaxLength(300);
    // The 300 is held at 255. Cut down to eight bits it would have become 44, a far shorter limit
    // than the one asked for.
    EXPECT_EQ(controller->headerTextFormatter()->maxLength(), 255);
}

} // namespace
} // namespace qmk::ui
