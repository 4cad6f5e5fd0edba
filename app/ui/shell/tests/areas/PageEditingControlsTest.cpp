// The main window's page-editing controls on the started application with a
// real JPEG in the current slot, found by their names in the shown window
// with the shell's controllers registered: the Index Layout button shows
// only where the layout list offers the index layout; the Layout pop-up and
// the page orientation leave the panel in the gallery wrap; Free Layout shows
// the roll paper's width in the paper size's place; the floating menu's
// Edit Image… only on the gallery wrap's menu, where it edits the wrap,
// Trimming… only on a page's, and each button of the menu shown whole; and
// Edit > Delete answers the Delete key.
#include "AreaTestSupport.h"
#include "ColorPanelAppFixture.h"
#include "MainWindowShownFixture.h"

#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"
#include "qmk/ui/shell/ShellControllers.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

class PageEditingControls : public areatest::MainWindowShownFixture {
protected:
    QWidget* control(const char* name) const {
        return MainWindowShownFixture::control<QWidget>(name);
    }
    // The layout category chosen in the main window's pop-up, its question
    // answered with OK.
    bool chooseCategory(model::TypeID id) {
        for (const auto& type : window->getTypes()) {
            if (type && type->getTypeID() == id) {
                harness.answerConfirmWindow({});
                window->setFromViewModelCurrentType(type);
                return window->getCurrentType() && window->getCurrentType()->getTypeID() == id;
            }
        }
        return false;
    }
};

// The index layout is a page layout category's layout without borderless
// printing: its button shows there and nowhere else (in Free Layout it made
// a nesting beyond the roll).
TEST_F(PageEditingControls, TheIndexLayoutButtonShowsOnlyWhereTheLayoutListOffersTheIndexLayout) {
    QWidget* button = control("openIndexLayoutSettingsWindowButton");
    ASSERT_NE(button, nullptr);
    const struct {
        model::TypeID category;
        bool shown;
    } cases[] = {{model::kCategoryStandard, false},
                 {model::kCategoryArrange, true},
                 {model::kCategoryNesting, false},
                 {model::kCategoryArrange, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        if (window->getCurrentType()->getTypeID() != c.category) {
            ASSERT_TRUE(chooseCategory(c.category));
        }
        EXPECT_EQ(!button->isHidden(), c.shown);
    }
}

// The title a row of the panel shows for `control`, none when it has none.
QLabel* titleOf(QWidget* control) {
    for (auto* title : control->parentWidget()->findChildren<QLabel*>()) {
        if (title->buddy() == control) {
            return title;
        }
    }
    return nullptr;
}

// The gallery wrap has no layout of its own (no layout is in force there and
// the page's layout list is left as it was): the Layout pop-up and the page
// orientation, which act on the page's layout, leave the panel with their
// titles, and on a page they come back showing its layout and orientation.
TEST_F(PageEditingControls, TheLayoutAndTheOrientationShowOnlyWhileALayoutIsInForce) {
    auto* layout = MainWindowShownFixture::control<QComboBox>("layoutPopUpButton");
    auto* portrait = MainWindowShownFixture::control<QAbstractButton>("portraitCheckBox");
    auto* landscape = MainWindowShownFixture::control<QAbstractButton>("landscapeCheckBox");
    ASSERT_TRUE(layout && portrait && landscape);
    QLabel* layoutTitle = titleOf(layout);
    QLabel* orientationTitle = titleOf(portrait);
    ASSERT_TRUE(layoutTitle && orientationTitle);
    const struct {
        model::TypeID category;
        bool shown;
    } cases[] = {{model::kCategoryStandard, true},     {model::kCategoryGalleryWrap, false},
                 {model::kCategoryStandard, true},     {model::kCategoryNesting, true},
                 {model::kCategoryGalleryWrap, false}, {model::kCategoryArrange, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        if (window->getCurrentType()->getTypeID() != c.category) {
            ASSERT_TRUE(chooseCategory(c.category));
        }
        for (QWidget* each : {static_cast<QWidget*>(layout), static_cast<QWidget*>(layoutTitle),
                              static_cast<QWidget*>(portrait), static_cast<QWidget*>(landscape),
                              static_cast<QWidget*>(orientationTitle)}) {
            EXPECT_EQ(!each->isHidden(), c.shown) << each->objectName().toStdString();
        }
        if (c.shown) {
            EXPECT_FALSE(layout->currentText().isEmpty()) << "no layout shown in force";
        }
        if (c.shown && c.category != model::kCategoryNesting) {
            EXPECT_NE(portrait->isChecked(), landscape->isChecked()) << "no orientation ticked";
        }
    }
}

// Free Layout nests the photos on the roll paper: the roll paper's width
// takes the paper size's place with its title, reading the roll in use among
// the printer's rolls, and the paper size comes back in the other layout
// modes as it was.
TEST_F(PageEditingControls, FreeLayoutShowsTheRollPaperWidthInPlaceOfThePaperSize) {
    auto* paper = MainWindowShownFixture::control<QComboBox>("paperSizePopUpButton");
    auto* roll = MainWindowShownFixture::control<QComboBox>("rollPaperWidthPopUpButton");
    ASSERT_TRUE(paper && roll);
    QLabel* paperTitle = titleOf(paper);
    QLabel* rollTitle = titleOf(roll);
    ASSERT_TRUE(paperTitle && rollTitle);
    EXPECT_EQ(rollTitle->text().toStdString().find("Roll Paper Width"), 0u)
        << rollTitle->text().toStdString();
    const QString paperShown = paper->currentText();
    EXPECT_FALSE(paperShown.isEmpty());
    const struct {
        model::TypeID category;
        bool nesting;
    } cases[] = {{model::kCategoryNesting, true},
                 {model::kCategoryStandard, false},
                 {model::kCategoryGalleryWrap, false},
                 {model::kCategoryNesting, true},
                 {model::kCategoryArrange, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        ASSERT_TRUE(chooseCategory(c.category));
        EXPECT_EQ(paper->isHidden(), c.nesting);
        EXPECT_EQ(paperTitle->isHidden(), c.nesting);
        EXPECT_EQ(roll->isHidden(), !c.nesting);
        EXPECT_EQ(rollTitle->isHidden(), !c.nesting);
        if (c.nesting) {
            EXPECT_GT(roll->count(), 0);
            EXPECT_FALSE(roll->currentText().isEmpty()) << "no roll shown in use";
        } else if (c.category == model::kCategoryStandard) {
            EXPECT_EQ(paper->currentText(), paperShown);
        }
    }
}

// Edit Image… opens the gallery wrap's image-edit window: it shows on the
// gallery wrap's floating menu and not on a page's, where Trim and Trimming…
// edit the photo. Trimming…, whose window trims a page's slot, leaves the
// gallery wrap's menu (it would open nothing there).
TEST_F(PageEditingControls, EditImageShowsOnlyOnTheGalleryWrapsFloatingMenu) {
    QWidget* edit = control("gwImageEditButton");
    QWidget* trim = control("trimButton");
    QWidget* trimming = control("trimSettingButton");
    ASSERT_TRUE(edit && trim && trimming);
    EXPECT_TRUE(edit->isHidden());
    EXPECT_FALSE(trim->isHidden());
    EXPECT_FALSE(trimming->isHidden());
    ASSERT_TRUE(chooseCategory(model::kCategoryGalleryWrap));
    EXPECT_FALSE(edit->isHidden());
    EXPECT_TRUE(trimming->isHidden()) << "Trimming… on the gallery wrap's menu";
    ASSERT_TRUE(chooseCategory(model::kCategoryStandard));
    EXPECT_TRUE(edit->isHidden());
    EXPECT_FALSE(trimming->isHidden());
}

// The floating menu shown by a click on the photo, on a page and then on the
// gallery wrap's print preview (which hides the slot sizes and shows Edit
// Image… while the menu is hidden): each button it shows lies whole inside
// it, as wide as its title asks; the gallery wrap's menu, without the slot
// sizes, lies inside the preview's canvas (a page's, with its paper sizes'
// names, may be wider than a narrow preview).
TEST_F(PageEditingControls, TheFloatingMenuShowsEachOfItsButtonsWhole) {
    const auto preview = std::dynamic_pointer_cast<QMKPreviewAreaViewController>(
        controller_->areaController(QMKMainWindowControllerBase::PreviewArea));
    ASSERT_TRUE(preview);
    MQTPreviewDrawAreaView* canvas = preview->previewDrawAreaView();
    ASSERT_NE(canvas, nullptr);
    QWidget* menu = preview->floatingMenuViewController()->view();
    ASSERT_NE(menu, nullptr);
    const struct {
        model::TypeID category;
        const char* shown;
        const char* gone;
        bool insideCanvas;
    } cases[] = {{model::kCategoryStandard, "paperSizePopUp", "gwImageEditButton", false},
                 {model::kCategoryGalleryWrap, "gwImageEditButton", "paperSizePopUp", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        if (window->getCurrentType()->getTypeID() != c.category) {
            ASSERT_TRUE(chooseCategory(c.category));
        }
        if (c.category == model::kCategoryGalleryWrap) {
            auto* printTab = MainWindowShownFixture::control<QAbstractButton>("printTabButton");
            ASSERT_NE(printTab, nullptr);
            printTab->click();
        }
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !menu->isVisible(); }, 20s));
        MQTPreviewImageView* photo = nullptr;
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] {
                for (MQTPreviewImageView* view : canvas->previewImages()) {
                    if (view->isVisible() && view->viewModel()) {
                        photo = view;
                    }
                }
                return photo != nullptr;
            },
            60s))
            << "no photo in the preview";
        QTest::mouseClick(canvas->eventView(), Qt::LeftButton, {}, photo->geometry().center());
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return menu->isVisible(); }, 20s));
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(UiFactory::outlet<QWidget>(menu, c.shown)->isHidden());
        EXPECT_TRUE(UiFactory::outlet<QWidget>(menu, c.gone)->isHidden());
        for (auto* button : menu->findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) {
                continue;
            }
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(menu->rect().contains(button->geometry()))
                << button->x() << "+" << button->width() << " in " << menu->width();
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
        if (c.insideCanvas) {
            EXPECT_TRUE(canvas->rect().contains(menu->geometry()))
                << menu->x() << "+" << menu->width() << " in " << canvas->width();
        }
    }
}

// Edit > Delete carries the Delete key (and Backspace, the Delete key of
// some keyboards).
TEST_F(PageEditingControls, EditDeleteCarriesTheDeleteKey) {
    auto* remove = controller_->window()->findChild<QAction*>(QStringLiteral("deleteImageSlot"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->shortcuts().contains(QKeySequence(Qt::Key_Delete)));
    EXPECT_TRUE(remove->shortcuts().contains(QKeySequence(Qt::Key_Backspace)));
}

} // namespace
} // namespace qmk::ui
