// The main window's own controls on the started application with a real
// JPEG in the current slot, driven through the shown window with the
// shell's controllers registered: the tool bar's preview type and soft
// proofing reach their keys and the tool bar's presentation model; the
// gallery wrap's whole and print tabs switch the wrap's preview; the colour
// panel's tone-curve buttons save a file that the load reads back, and a
// file that is no curve file shows the curves message and changes nothing.
#include "AreaTestSupport.h"
#include "ColorPanelAppFixture.h"
#include "MainWindowShownFixture.h"
#include "WidgetCheck.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/ui/shell/MQTReadingOrderFocus.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/ShellControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRawFont>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {
namespace {

class MainWindowControls : public areatest::MainWindowShownFixture {
protected:
    // The colour mode of that id chosen in the colour management area.
    bool chooseColorMode(model::ColorModeID id) const {
        const auto panelVm = mainWindow_->basicSettingsPanelUserControlViewModel();
        const auto area = std::dynamic_pointer_cast<QMKColorManagementSettingsAreaViewModel>(
            panelVm ? panelVm->colorManagementSettingsAreaViewModel() : nullptr);
        if (!area) {
            return false;
        }
        for (const auto& entry :
             area->colorModes().value_or(std::vector<std::shared_ptr<QMKColorModeViewModel>>{})) {
            const auto mode = view_model::ColorModePresentationModel::convert(
                std::static_pointer_cast<view_model::ColorModePresentationModel>(
                    entry->QMKObjectViewModel::presentationModel()));
            if (mode && mode->getId() == id) {
                area->setCurrentColorMode(entry);
                area->colorModeSelectionChanged();
                return model->getColorManagement()->getCurrentColorMode()->getId() == id;
            }
        }
        return false;
    }
};

// The window's interfaces up to its first picture loaded ahead, as the start
// loads them while the main model is made: each tree loaded is a new
// parentless widget.
class MainWindowLoadedAhead : public areatest::MainWindowShownFixture {
protected:
    void beforeTheWindowLoads() override {
        const QWidgetList before = QApplication::topLevelWidgets();
        for (const std::string_view name : QMKMainWindowControllerBase::firstPictureInterfaces()) {
            UiFactory::shared().loadAhead(name);
        }
        aheadCount_ = UiFactory::shared().loadedAheadCount();
        measuredAhead_ = QMKMainWindowControllerBase::measureGlyphsLoadedAhead();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->parentWidget() == nullptr && !before.contains(top)) {
                trees_.push_back(top);
            }
        }
    }
    std::size_t aheadCount_ = 0;
    std::vector<QPointer<QWidget>> trees_;
    QStringList measuredAhead_;
};

TEST_F(MainWindowLoadedAhead, EveryInterfaceLoadedAheadIsATreeOfTheFirstPicture) {
    EXPECT_EQ(aheadCount_, QMKMainWindowControllerBase::firstPictureInterfaces().size());
    EXPECT_EQ(trees_.size(), aheadCount_);
    // The window took each one before its first picture: none is left, and
    // each is the window or inside it.
    EXPECT_EQ(UiFactory::shared().loadedAheadCount(), 0u);
    QWidget* window = controller_->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const QPointer<QWidget>& tree : trees_) {
        ASSERT_FALSE(tree.isNull());
        QWidget* up = tree;
        while (up != nullptr && up != window) {
            up = up->parentWidget();
        }
        EXPECT_EQ(up, window) << tree->metaObject()->className() << " "
                              << tree->objectName().toStdString();
    }
}

TEST_F(MainWindowLoadedAhead, EveryCharacterOfTheFirstPictureTheWidgetsFacesLackIsMeasuredAhead) {
    // A button's or label's character that its font's own face lacks takes
    // a fallback face at its first measurement: measured ahead, the
    // window's first layout finds the face set up.
    QWidget* window = controller_->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString ahead = measuredAhead_.join(QString());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        }
        const QRawFont face = QRawFont::fromFont(widget->font());
        for (const char32_t character : text.toUcs4()) {
            if (!face.supportsCharacter(character)) {
                EXPECT_TRUE(ahead.toUcs4().contains(character))
                    << widget->objectName().toStdString() << " " << text.toStdString();
            }
        }
    }
}

// The images the first picture's interfaces name read ahead, as the start
// reads them in the font configuration's wait; then the lookups that read a
// file are recorded from the window's loading on.
class MainWindowImagesReadAhead : public areatest::MainWindowShownFixture {
protected:
    void beforeTheWindowLoads() override {
        platform::ApplicationImages::readAhead(QMKMainWindowControllerBase::firstPictureImages());
        platform::ApplicationImages::takeNamesReadByLookups();
    }
};

TEST_F(MainWindowImagesReadAhead, EveryImageTheWindowReadsUpToItsFirstPictureWasReadAhead) {
    // An image its views look up that no interface of the first picture
    // names is read from its file on the main thread: as the window is
    // loaded and shown, and as it is first drawn.
    EXPECT_THAT(platform::ApplicationImages::takeNamesReadByLookups(), ::testing::IsEmpty());
    QWidget* window = controller_->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->grab();
    EXPECT_THAT(platform::ApplicationImages::takeNamesReadByLookups(), ::testing::IsEmpty());
}

TEST_F(MainWindowControls, ThePreviewTypeAndSoftProofingReachTheirKeysAndTheToolBar) {
    const auto toolBarVm = mainWindow_->toolBarArea();
    const auto toolBar = std::dynamic_pointer_cast<view_model::ToolBarAreaPresentationModel>(
        window->getToolBarArea());
    ASSERT_TRUE(toolBarVm);
    ASSERT_TRUE(toolBar);

    auto* previewType = control<QComboBox>("previewTypePopUpButton");
    ASSERT_NE(previewType, nullptr);
    ASSERT_EQ(previewType->count(), 2);
    EXPECT_EQ(previewType->currentIndex(), toolBar->getCurrentPreviewTypeID());
    EXPECT_EQ(previewType->isEnabled(), toolBar->getIsPreviewTypeEnable());
    EXPECT_EQ(previewType->isHidden(), !toolBar->getIsPreviewTypeVisibility());
    for (const int chosen : {1, 0}) {
        SCOPED_TRACE(chosen);
        previewType->setCurrentIndex(chosen);
        Q_EMIT previewType->activated(chosen);
        EXPECT_EQ(toolBarVm->currentPreviewTypeID(), chosen);
        EXPECT_EQ(toolBar->getCurrentPreviewTypeID(), chosen);
        EXPECT_EQ(window->getPreviewArea()->getCurrentPreviewType(), chosen);
    }

    auto* softProofing = control<QCheckBox>("softProofingCheckBox");
    ASSERT_NE(softProofing, nullptr);
    ASSERT_TRUE(chooseColorMode(model::ColorModeID::ICCProfile));
    ASSERT_TRUE(softProofing->isEnabled());
    for (const bool on : {!softProofing->isChecked(), softProofing->isChecked()}) {
        SCOPED_TRACE(on);
        softProofing->click();
        EXPECT_EQ(softProofing->isChecked(), on);
        EXPECT_EQ(toolBarVm->isSoftProofing(), on);
        EXPECT_EQ(toolBar->getIsSoftProofing(), on);
        EXPECT_EQ(model->getColorManagement()->getIsSoftProofing(), on);
    }
    // Outside the ICC-profile mode there is no soft proofing to choose.
    ASSERT_TRUE(chooseColorMode(model::ColorModeID::DriverMatching));
    EXPECT_FALSE(softProofing->isEnabled());
}

TEST_F(MainWindowControls, TheGalleryWrapTabsSwitchTheWrapsPreview) {
    auto* tabs = control<QWidget>("gwPreviewTypeSwitchView");
    auto* whole = control<MQTTabButton>("wholeTabButton");
    auto* print = control<MQTTabButton>("printTabButton");
    ASSERT_TRUE(tabs && whole && print);
    EXPECT_TRUE(tabs->isHidden());

    // The change of category asks first; it goes on.
    harness.answerConfirmWindow({});
    bool chosen = false;
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryGalleryWrap) {
            window->setFromViewModelCurrentType(type);
            chosen = true;
        }
    }
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(window->getCurrentType());
    ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryGalleryWrap);
    EXPECT_FALSE(tabs->isHidden());
    const auto preview = mainWindow_->previewArea();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(whole->isSelected());
    EXPECT_FALSE(print->isSelected());

    const struct {
        MQTTabButton* tab;
        model::GWPreviewType type;
    } kClicks[] = {{print, model::kGWPrintPreview}, {whole, model::kGWWholePreview}};
    for (const auto& click : kClicks) {
        SCOPED_TRACE(static_cast<int>(click.type));
        click.tab->click();
        EXPECT_EQ(window->getGalleryWrap()->gwPreviewType(), click.type);
        EXPECT_EQ(preview->isGWPrintPreview(), click.type == model::kGWPrintPreview);
        EXPECT_EQ(print->isSelected(), click.tab == print);
        EXPECT_EQ(whole->isSelected(), click.tab == whole);
    }
}

// The tool bar's page arrows, zoom and place controls and the gallery
// wrap's two tabs are reached by Tab, each once in the window's round, named
// for a screen reader from the string table; a click on one does not take
// the focus to it (the preview keeps the keys that edit its slot).
TEST_F(MainWindowControls, TabReachesThePageZoomAndWrapControlsNamedAndAClickDoesNotFocusThem) {
    QWidget* shown = controller_->window();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    auto* copies = control<QWidget>("numberOfCopyTextField");
    ASSERT_NE(copies, nullptr);
    const auto nameOf = [](const QWidget* widget) {
        return (widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName())
            .toStdString();
    };
    // The stops from the copies field round to it, each counted.
    const auto round = [&] {
        std::map<std::string, int> reached;
        copies->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == nullptr || now == copies) {
                break;
            }
            ++reached[nameOf(now)];
        }
        return reached;
    };
    const auto toolBar = mainWindow_->toolBarArea();
    ASSERT_TRUE(toolBar);
    const struct {
        const char* name;
        const char* textKey;
        std::function<void()> before;
    } stops[] = {
        {"pageAddButton", "IDS_MAINMENU_PAGE_ADD", nullptr},
        // The second page: the previous one is there to go to.
        {"gotoPreviousPageButton", "IDS_MAINMENU_GOTO_PREVIOUS_PAGE", [&] { toolBar->pageAdd(); }},
        {"pageDeleteButton", "IDS_MAINMENU_PAGE_DELETE", nullptr},
        {"gotoNextPageButton", "IDS_MAINMENU_GOTO_NEXT_PAGE", [&] { toolBar->gotoPreviousPage(); }},
        {"zoomOutButton", "IDS_MAINMENU_ZOOM_OUT", nullptr},
        {"zoomInButton", "IDS_MAINMENU_ZOOM_IN", nullptr},
        {"previewFitButton", "IDS_MAINMENU_PREVIEW_FIT", nullptr},
        {"leftButton", "IDS_MAINWINDOW_LAYOUT_LEFT", nullptr},
        {"bottomButton", "IDS_MAINWINDOW_LAYOUT_BOTTOM", nullptr},
        {"rightButton", "IDS_MAINWINDOW_LAYOUT_RIGHT", nullptr},
        {"wholeTabButton", "IDS_MAIN_GW_WHOLE_PREVIEW",
         [&] {
             // The change of category asks first; it goes on.
             harness.answerConfirmWindow({});
             for (const auto& type : window->getTypes()) {
                 if (type->getTypeID() == model::kCategoryGalleryWrap) {
                     window->setFromViewModelCurrentType(type);
                 }
             }
         }},
        {"printTabButton", "IDS_MAIN_GW_PRINT_PREVIEW", nullptr},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        if (stop.before) {
            stop.before();
        }
        auto* widget = control<QAbstractButton>(stop.name);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled());
        const auto reached = round();
        const auto found = reached.find(stop.name);
        ASSERT_NE(found, reached.end()) << "never reached by Tab";
        EXPECT_EQ(found->second, 1);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
                  platform::resourceString(stop.textKey));
        copies->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(widget, Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), widget);
    }
}

// Tab reads the main window by its areas, column by column from the left,
// wherever the strip lies: the line above the preview, the preview, its
// tool bar and the strip (first at the left, after the preview at the
// right, after the tool bar at the bottom; its close bar on the side that
// faces the preview), then the settings column from its close bar down, its
// areas in their order; each stop once, Shift+Tab the same round backwards.
TEST_F(MainWindowControls, TabReadsTheWindowColumnByColumnWhereverTheStripLies) {
    MQTReadingOrderFocus focus(nullptr);
    qApp->installEventFilter(&focus);
    QWidget* shown = controller_->window();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    auto* copies = control<QWidget>("numberOfCopyTextField");
    ASSERT_NE(copies, nullptr);
    // The stops from the copies field round to it, each named for a
    // screen reader.
    std::vector<std::string> unnamed;
    const auto round = [&](Qt::Key key) {
        std::vector<std::string> names;
        copies->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            const QWidget* now = QApplication::focusWidget();
            if (now == nullptr || now == copies) {
                break;
            }
            names.push_back(
                (now->objectName().isEmpty() ? now->accessibleName() : now->objectName())
                    .toStdString());
            QAccessibleInterface* read =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(now));
            if (read == nullptr || read->text(QAccessible::Name).isEmpty()) {
                unnamed.push_back(names.back());
            }
        }
        return names;
    };
    const std::vector<std::string> settings = {
        "rightAreaViewCloser",  "printerPopUpButton", "mediaTypePopUpButton", "layoutPopUpButton",
        "colorModePopUpButton", "brightnessSlider",   "resetCorrectionButton"};
    const auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), settings.begin(), settings.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const struct {
        const char* where;
        int layout;
        std::vector<std::string> landmarks;
    } cases[] = {
        {"bottom", 1,
         with({"leftButton", "Preview", "pageAddButton", "zoomInButton", "closeBarButton",
               "collectionView"},
              {})},
        {"left", 0,
         with({"leftButton", "Preview", "pageAddButton", "zoomInButton"},
              {"collectionView", "closeBarButton"})},
        {"right", 2,
         with({"leftButton", "Preview", "closeBarButton", "collectionView", "pageAddButton",
               "zoomInButton"},
              {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        unnamed.clear();
        mainWindow_->setCurrentLayout(c.layout);
        // The areas laid out in their new places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::vector<std::string> forward = round(Qt::Key_Tab);
        std::string read;
        for (const std::string& name : forward) {
            read += name + " ";
        }
        SCOPED_TRACE(read);
        EXPECT_EQ(unnamed, std::vector<std::string>{}) << "stops a screen reader reads no name of";
        std::vector<std::string> seen;
        for (const std::string& name : forward) {
            EXPECT_EQ(std::count(forward.begin(), forward.end(), name), 1) << name;
            if (std::find(c.landmarks.begin(), c.landmarks.end(), name) != c.landmarks.end()) {
                seen.push_back(name);
            }
        }
        EXPECT_EQ(seen, c.landmarks);
        std::vector<std::string> backward = round(Qt::Key_Backtab);
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward);
    }
    qApp->removeEventFilter(&focus);
}

TEST_F(MainWindowControls, TheToneCurveSavedIsLoadedBackAndAForeignFileChangesNothing) {
    auto* load = control<QAbstractButton>("loadToneCurvesButton");
    auto* save = control<QAbstractButton>("saveToneCurvesButton");
    auto* reset = control<QAbstractButton>("resetToneCurvesButton");
    ASSERT_TRUE(load && save && reset);

    writeBytes("start.pcv", "ToneCurveMaster=0,0 96,140 255,255\r\n");
    harness.answerOpenFileDialog(true, {path("start.pcv")});
    load->click();
    const Values three = {{0, 0}, {96, 140}, {255, 255}};
    ASSERT_EQ(rgbAnchors(), three);

    harness.answerSaveFileDialog(true, path("saved.pcv"));
    save->click();
    ASSERT_TRUE(std::filesystem::exists(path("saved.pcv")));
    reset->click();
    ASSERT_EQ(rgbAnchors(), (Values{{0, 0}, {255, 255}}));
    harness.answerOpenFileDialog(true, {path("saved.pcv")});
    load->click();
    EXPECT_EQ(rgbAnchors(), three);
    EXPECT_EQ(panelPoints(), three);
    EXPECT_TRUE(harness.messageBoxes().empty());

    const auto& photo = files->plainJpeg();
    writeBytes("photo.pcv", std::string(photo.begin(), photo.end()));
    harness.answerOpenFileDialog(true, {path("photo.pcv")});
    harness.answerMessageBox(common::MessageBoxResult::OK);
    load->click();
    EXPECT_EQ(messagesWithText("IDS_MESSAGE_ERR_CURVES_FILE"), 1u);
    EXPECT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(rgbAnchors(), three);
    EXPECT_EQ(panelPoints(), three);
}

// The settings panel as the window first shows it: each area once, in one
// scroll area, each group titled, every control labelled and shown whole.
TEST_F(MainWindowControls, TheSettingsPanelShowsEachAreaOnceTitledLabelledAndWhole) {
    QWidget* shown = controller_->window();
    shown->resize(1200, 800);
    // The divider placed as at a first start (no width stored), the layouts
    // settled; no turn of the event loop, which would start the first run's
    // questions.
    const auto settle = [] {
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::sendPostedEvents();
        }
    };
    settle();
    controller_->setUpSplitViewIfNeeds();
    settle();
    auto* content = control<QWidget>("rightAreaContent");
    ASSERT_NE(content, nullptr);
    for (const char* name : {"layoutPopUpButton", "mediaTypePopUpButton", "colorModePopUpButton",
                             "brightnessSlider"}) {
        EXPECT_EQ(content->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    }
    // One list walked: two calls make two lists, whose iterators do not pair.
    const QList<QAbstractScrollArea*> scrolls = content->findChildren<QAbstractScrollArea*>();
    EXPECT_TRUE(std::all_of(scrolls.begin(), scrolls.end(), [](QAbstractScrollArea* area) {
        return qobject_cast<QAbstractItemView*>(area) != nullptr;
    })) << "a scroll area inside the panel's own";
    QStringList titles;
    for (const QGroupBox* group : content->findChildren<QGroupBox*>()) {
        if (group->isVisibleTo(shown)) {
            titles << group->title();
        }
    }
    for (const char* key :
         {"IDS_MAIN_TEXTSETTING_PRINT_SETTINGS", "IDS_PREFERENCES_TAB_LAYOUTSETTINGS",
          "IDS_MAIN_COLORMANAGEMENT_TITLE", "IDS_DLG_PRINTHISTORY_COLOR"}) {
        EXPECT_EQ(titles.count(QString::fromStdString(platform::resourceString(key))), 1) << key;
    }
    // The model's own texts are their keys here (its string tables are the
    // program's): a pop-up showing a key is wider than the program's.
    QStringList keyShown;
    for (const QComboBox* popUp : content->findChildren<QComboBox*>()) {
        if (popUp->currentText().startsWith(QLatin1String("IDS_"))) {
            keyShown << popUp->objectName() + QStringLiteral(": choice cut");
        }
    }
    const std::vector<std::string> violations = tour::widgetViolations(shown, "MainWindow");
    for (const std::string& violation : violations) {
        const QString text = QString::fromStdString(violation);
        if (std::none_of(keyShown.begin(), keyShown.end(),
                         [&text](const QString& shownKey) { return text.contains(shownKey); })) {
            ADD_FAILURE() << violation;
        }
    }
}

// A key that reaches the window before the text settings, below its first
// picture, are built finds them built: Tab goes on into them.
TEST_F(MainWindowControls, AKeyBeforeTheFirstPictureBuildsTheTextSettingsBelowIt) {
    const auto panel = std::dynamic_pointer_cast<QMKBasicSettingsPanelUserControlViewController>(
        controller_->areaController(QMKMainWindowControllerBase::BasicSettingsPanel));
    ASSERT_NE(panel, nullptr);
    const auto& text =
        panel->areaController(QMKBasicSettingsPanelUserControlViewController::TextSettings);
    ASSERT_NE(text, nullptr);
    // No turn of the event loop yet: the first picture is still to be drawn.
    ASSERT_EQ(text->loadedView(), nullptr);
    QWindow* handle = controller_->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &tab);
    ASSERT_NE(text->loadedView(), nullptr);
    EXPECT_TRUE(panel->view()->isAncestorOf(text->loadedView()));
    EXPECT_NE(control<QWidget>("headerTextField"), nullptr);
}

// A colour field holds a number beyond its range at the limit, and shows the
// model's value again for letters or an empty text.
TEST_F(MainWindowControls, AColourFieldHoldsItsLimitAndShowsTheModelsValueForNoNumber) {
    auto* field = control<QLineEdit>("brightnessTextField");
    const auto panel = mainWindow_->colorSettingsPanelUserControlViewModel();
    ASSERT_TRUE(field && panel);
    const struct {
        const char* typed;
        int held; // the model's value after the edit
    } kEdits[] = {{"20", 20}, {"500", 50}, {"-500", -50}, {"abc", -50}, {"", -50}, {"7", 7}};
    for (const auto& edit : kEdits) {
        SCOPED_TRACE(edit.typed);
        field->setText(QString::fromLatin1(edit.typed));
        Q_EMIT field->editingFinished();
        EXPECT_EQ(static_cast<int>(panel->brightness()), edit.held);
        EXPECT_EQ(field->text(), QString::number(edit.held));
    }
}

// A wheel turn over a pop-up or a slider of the panel scrolls the panel and
// leaves the control's value as it was.
TEST_F(MainWindowControls, AWheelTurnOverAPopUpOrSliderScrollsThePanelNotTheControl) {
    QWidget* shown = controller_->window();
    shown->resize(1200, 600);
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents();
    }
    auto* scroll = control<QAbstractScrollArea>("rightAreaScrollView");
    ASSERT_TRUE(scroll);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    struct Case {
        const char* name;
        std::function<int(QWidget*)> value;
    };
    const Case cases[] = {
        {"paperSizePopUpButton",
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); }},
        {"contrastSlider", [](QWidget* w) { return static_cast<QAbstractSlider*>(w)->value(); }},
    };
    for (const Case& turned : cases) {
        SCOPED_TRACE(turned.name);
        auto* widget = control<QWidget>(turned.name);
        ASSERT_TRUE(widget);
        scroll->verticalScrollBar()->setValue(0);
        const int before = turned.value(widget);
        const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
        EXPECT_EQ(turned.value(widget), before);
        EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    }
}

// The View menu's Show items carry a check mark that follows their areas:
// both areas show at first, and Show Thumbnails hides the strip and loses
// its mark.
TEST_F(MainWindowControls, TheShowItemsAreCheckedWhileTheirAreasShow) {
    const auto item = [&](const char* name) {
        return controller_->window()->findChild<QAction*>(QLatin1String(name));
    };
    QAction* thumbnails = item("switchThumbnailAreaDeployed");
    QAction* settings = item("switchSettingsAreaDeployed");
    ASSERT_TRUE(thumbnails && settings);
    for (QAction* shown : {thumbnails, settings}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_TRUE(shown->isCheckable());
        EXPECT_TRUE(shown->isChecked());
    }
    thumbnails->trigger();
    EXPECT_FALSE(mainWindow_->isThumbnailAreaDeployed());
    EXPECT_FALSE(thumbnails->isChecked());
    EXPECT_TRUE(settings->isChecked());
}

// The media types under their groups' headers: the current one shown, a
// header not to be chosen, another member chosen reaching the print settings.
TEST_F(MainWindowControls, TheMediaTypePopUpShowsTheCurrentTypeUnderItsGroupAndChoosesAnother) {
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents();
    }
    auto* popUp = control<QComboBox>("mediaTypePopUpButton");
    auto* rows = popUp ? qobject_cast<QStandardItemModel*>(popUp->model()) : nullptr;
    ASSERT_TRUE(rows);
    const auto current = [&] {
        const auto* settings = model->getPrintSettingAccessor();
        const auto media = settings ? settings->currentMediaTypeData() : nullptr;
        return media ? media->getName() : std::string();
    };
    ASSERT_FALSE(current().empty());
    ASSERT_GE(popUp->currentIndex(), 0) << "the current media type is not shown";
    EXPECT_EQ(popUp->currentText().trimmed().toStdString(), current());
    EXPECT_FALSE(rows->item(0)->isEnabled()) << "the first row is not a group's header";
    int other = -1;
    for (int row = 0; row < popUp->count() && other < 0; ++row) {
        if (rows->item(row)->isEnabled() && row != popUp->currentIndex()) {
            other = row;
        }
    }
    ASSERT_GE(other, 0) << "one media type only";
    const std::string chosen = popUp->itemText(other).trimmed().toStdString();
    popUp->setCurrentIndex(other);
    Q_EMIT popUp->activated(other);
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(current(), chosen);
    EXPECT_EQ(popUp->currentIndex(), other);
}

} // namespace
} // namespace qmk::ui
