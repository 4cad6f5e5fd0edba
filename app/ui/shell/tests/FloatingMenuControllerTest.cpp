// The preview's floating menu over a canvas in a scroll area: where it goes
// against the visible part of the preview, the add-image-slot button's
// three states, its actions and their enabled states, and a dialog the menu
// opens by key; its size, which follows the paper size it shows.
#include "ShellTestModels.h"

#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

constexpr double kMenuWidth = 200.0;
constexpr double kMenuHeight = 40.0;

class FloatingMenuController : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        shelltest::shellTestApplication();
        // The trim window remembers its frame in the standard store.
        harness.registerStandardPreferences(
            {{common::preferences_keys::KEY_TRIM_SETTING_WINDOW_FRAME, ""}});
        // The canvas, scrolled to (100, 50) in a 300 by 200 window onto it.
        scroll_ = std::make_unique<QScrollArea>();
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->resize(300, 200);
        canvas_ = new QWidget;
        canvas_->resize(1000, 1000);
        scroll_->setWidget(canvas_);
        scroll_->show();
        scroll_->horizontalScrollBar()->setValue(100);
        scroll_->verticalScrollBar()->setValue(50);

        menu_ = std::make_shared<QMKPreviewFloatingMenuViewModel>();
        menu_->displayAreaRectChanged(area(300, 200));
        menu_->isVisibleChanged(true);
        controller_ = std::make_shared<QMKPreviewFloatingMenuViewController>();
        ASSERT_NE(controller_->view(), nullptr);
        controller_->view()->setFixedSize(static_cast<int>(kMenuWidth),
                                          static_cast<int>(kMenuHeight));
        controller_->configureConstraintForView(canvas_);
        controller_->setRepresentedObject(menu_);
    }
    void TearDown() override {
        controller_.reset();
        scroll_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::shared_ptr<QMKRectDoubleViewModel> area(double width, double height) {
        auto rect = std::make_shared<QMKRectDoubleViewModel>();
        rect->widthChanged(width);
        rect->heightChanged(height);
        return rect;
    }
    // The slot's right and lower edges in canvas points, as the view model
    // places the menu against them.
    void slotAt(double right, double bottom) {
        menu_->setDrawRect({right - kMenuWidth, bottom, kMenuWidth, kMenuHeight});
    }
    QWidget* outlet(const char* name) {
        return UiFactory::outlet<QWidget>(controller_->view(), name);
    }

    std::unique_ptr<QScrollArea> scroll_;
    QWidget* canvas_ = nullptr;
    std::shared_ptr<QMKPreviewFloatingMenuViewModel> menu_;
    std::shared_ptr<QMKPreviewFloatingMenuViewController> controller_;
};

TEST_F(FloatingMenuController, TheMenuStaysInsideTheVisiblePartOfThePreview) {
    ASSERT_EQ(controller_->view()->parentWidget(), canvas_);
    EXPECT_EQ(menu_->viewFrameSize(), (common::SizeValue<double>{kMenuWidth, kMenuHeight}));
    struct Case {
        const char* what;
        double areaWidth;
        double slotRight;
        double slotBottom;
        double leading;
        double top;
    };
    const std::vector<Case> cases = {
        {"inside", 300, 350, 100, 150, 100},
        // 24 points stay free to the right of the visible area's edge.
        {"near the right edge", 300, 390, 100, 100 + 300 - kMenuWidth - 24, 100},
        {"below the visible area", 300, 350, 900, 150, 50 + 200 - kMenuHeight - 24},
        {"above the visible area", 300, 350, 10, 150, 50},
        {"left of the visible area", 300, 120, 100, 100, 100},
        // Narrower than the menu and its margin: the maximum wins.
        {"narrow preview", 210, 390, 100, 100 + 210 - kMenuWidth - 24, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu_->displayAreaRectChanged(area(c.areaWidth, 200));
        slotAt(c.slotRight, c.slotBottom);
        EXPECT_DOUBLE_EQ(controller_->leadingOffset(), c.leading);
        EXPECT_DOUBLE_EQ(controller_->topOffset(), c.top);
        EXPECT_EQ(controller_->view()->pos(),
                  QPoint(static_cast<int>(c.leading), static_cast<int>(c.top)));
    }
}

// The zoom controls and a page that moves in the preview (another paper
// source centres the page anew) bring a new model-to-view transform while
// the slot keeps its place on the paper: the shown menu goes with its slot.
TEST_F(FloatingMenuController, TheShownMenuFollowsItsSlotToANewTransform) {
    // The slot in paper points: its right edge at 130, its lower edge at 70.
    auto slot = std::make_shared<QMKRectDoubleViewModel>();
    slot->leftChanged(50);
    slot->topChanged(40);
    slot->widthChanged(80);
    slot->heightChanged(30);
    menu_->dstRectChanged(slot);
    const auto transform = [](double scale, double offsetX, double offsetY) {
        auto affine = std::make_shared<QMKAffineTransformViewModel>();
        affine->m11Changed(scale);
        affine->m22Changed(scale);
        affine->offsetXChanged(offsetX);
        affine->offsetYChanged(offsetY);
        return affine;
    };
    struct Case {
        const char* what;
        double scale;
        double offsetX;
        double offsetY;
    };
    const std::vector<Case> cases = {
        {"the page where the preview put it", 1, 240, 80},
        {"zoomed in", 2, 100, 0},
        {"the page moved left and up", 1, 200, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller_->setTransform(transform(c.scale, c.offsetX, c.offsetY));
        const double right = 130 * c.scale + c.offsetX;
        const double bottom = 70 * c.scale + c.offsetY;
        EXPECT_EQ(controller_->view()->pos(),
                  QPoint(static_cast<int>(right - kMenuWidth), static_cast<int>(bottom)));
    }
}

TEST_F(FloatingMenuController, TheRangeRuleLetsTheMaximumWinAboveItAndTheMinimumBelow) {
    EXPECT_EQ(QMKPreviewFloatingMenuViewController::getWithinRangeValue(5, 0, 10), 5);
    EXPECT_EQ(QMKPreviewFloatingMenuViewController::getWithinRangeValue(-5, 0, 10), 0);
    EXPECT_EQ(QMKPreviewFloatingMenuViewController::getWithinRangeValue(15, 0, 10), 10);
    // A maximum below the minimum.
    EXPECT_EQ(QMKPreviewFloatingMenuViewController::getWithinRangeValue(15, 10, 0), 0);
    EXPECT_EQ(QMKPreviewFloatingMenuViewController::getWithinRangeValue(-5, 10, 0), 10);
}

TEST_F(FloatingMenuController, TheAddButtonIsShownKeptAsRoomOrGoneByItsVisibility) {
    QWidget* button = outlet("addImageSlotButton");
    QWidget* dummy = outlet("addImageSlotButtonDummy");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(dummy, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(dummy->isHidden());

    struct Case {
        int32_t visibility;
        bool buttonShown;
        bool dummyShown;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{0, true, false},
                          Case{2, false, false}, Case{7, true, false}}) {
        SCOPED_TRACE(c.visibility);
        menu_->addImageSlotVisibilityChanged(c.visibility);
        EXPECT_EQ(!button->isHidden(), c.buttonShown);
        EXPECT_EQ(button->isEnabled(), c.buttonShown);
        EXPECT_EQ(!dummy->isHidden(), c.dummyShown);
    }
    // The room kept is the button's.
    EXPECT_EQ(dummy->size(), button->sizeHint());
    // The menu hides with the view model.
    menu_->isVisibleChanged(false);
    EXPECT_TRUE(controller_->view()->isHidden());
}

TEST_F(FloatingMenuController, ActionsFollowTheirEnabledStatesAndTheRestGoesToTheNextResponder) {
    menu_->canTrimChanged(false);
    menu_->canRotateChanged(true);
    menu_->canSetImageSlotSizeChanged(false);
    EXPECT_FALSE(controller_->validateAction("trim"));
    EXPECT_TRUE(controller_->validateAction("rotate"));
    EXPECT_FALSE(controller_->validateAction("setImageSlotSize"));
    EXPECT_TRUE(controller_->validateAction("openTrimSettingWindow"));
    menu_->canTrimChanged(true);
    EXPECT_TRUE(controller_->validateAction("trim"));
    // The bound button follows the key.
    EXPECT_TRUE(outlet("trimButton")->isEnabled());
    menu_->canTrimChanged(false);
    EXPECT_FALSE(outlet("trimButton")->isEnabled());

    std::vector<std::string> handedOn;
    controller_->setNextResponder([&handedOn](std::string_view action) {
        handedOn.emplace_back(action);
        return true;
    });
    EXPECT_TRUE(controller_->performAction("rotate"));
    // The add-image-slot button opens a photo into the slot: the menu's own
    // command, not the window's new empty slot.
    static_cast<QAbstractButton*>(outlet("addImageSlotButton"))->click();
    EXPECT_TRUE(handedOn.empty()) << handedOn.front();

    // Without a view model the validated actions are off and nothing is sent.
    controller_->setRepresentedObject(nullptr);
    EXPECT_FALSE(controller_->validateAction("rotate"));
    EXPECT_TRUE(controller_->performAction("rotate"));
}

TEST_F(FloatingMenuController, ADialogOpensOnceForItsViewModelAndClosesWhenItIsWithdrawn) {
    const auto trim = std::make_shared<QMKTrimSettingWindowViewModel>();
    ChildWindowSlot* slot = controller_->childWindow("trimSettingWindow");
    ASSERT_NE(slot, nullptr);
    std::shared_ptr<QMKWindowController> shown;
    bool visible = false;
    QTimer::singleShot(0, [&] {
        shown = slot->controller();
        visible = shown && shown->window() && shown->window()->isVisible();
        // The same view model again opens nothing more.
        menu_->trimSettingWindowChanged(trim);
        EXPECT_EQ(slot->controller(), shown);
        menu_->trimSettingWindowChanged(nullptr);
    });
    menu_->trimSettingWindowChanged(trim);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->interfaceName(), "TrimSettingWindow");
    EXPECT_TRUE(visible);
    EXPECT_EQ(slot->controller(), nullptr);
}

// The paper sizes' names reach the menu after it is built: the menu grows
// to show the chosen one whole, within the visible part of the preview
// (narrower, the pop-up gives up room), and the view model places it with
// its new size.
TEST_F(FloatingMenuController, TheMenuShowsItsPaperSizeWholeWithinTheVisiblePreview) {
    QWidget* view = controller_->view();
    view->setMinimumSize(0, 0);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* sizes = static_cast<QComboBox*>(outlet("paperSizePopUp"));
    ASSERT_NE(sizes, nullptr);
    const auto size = [](const char* name) {
        auto item = std::make_shared<QMKPaperSizeDataViewModel>();
        item->displayNameChanged(std::string(name));
        return item;
    };
    const auto shortName = size("A4");
    const auto longName = size("127 x 127 mm (Landscape) (5.000 x 5.000)");
    menu_->paperSizeItemsChanged(
        std::vector<std::shared_ptr<QMKPaperSizeDataViewModel>>{shortName, longName});
    const auto show = [&](const std::shared_ptr<QMKPaperSizeDataViewModel>& item, double width) {
        menu_->selectedPaperSizeChanged(item);
        menu_->displayAreaRectChanged(area(width, 200));
        QCoreApplication::sendPostedEvents();
        slotAt(900, 100);
    };
    constexpr double kWide = 5000;
    show(shortName, kWide);
    const int shortWidth = view->width();
    // Without room to spare: between the menu's least width and the width
    // it asks for with the long name.
    const double narrow =
        view->minimumSizeHint().width() + QMKPreviewFloatingMenuViewController::kVisibleMargin + 40;
    struct Case {
        const char* what;
        std::shared_ptr<QMKPaperSizeDataViewModel> shown;
        double areaWidth;
        bool whole;
    };
    const std::vector<Case> cases = {
        {"a long name", longName, kWide, true},
        {"a long name in a narrow preview", longName, narrow, false},
        {"the preview wide again", longName, kWide, true},
        {"a short name", shortName, kWide, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.shown, c.areaWidth);
        ASSERT_EQ(sizes->currentText().toStdString(), c.shown->displayName());
        EXPECT_EQ(sizes->width() >= sizes->sizeHint().width(), c.whole) << sizes->width();
        EXPECT_LE(view->width(),
                  c.areaWidth - QMKPreviewFloatingMenuViewController::kVisibleMargin);
        EXPECT_EQ(view->width() > shortWidth, c.shown == longName);
        EXPECT_EQ(menu_->viewFrameSize(),
                  (common::SizeValue<double>{static_cast<double>(view->width()),
                                             static_cast<double>(view->height())}));
    }
}

// A button a screen reader finds in the shown menu is drawn too: its title
// stands out from what lies behind it, whole, as the menu's other buttons
// show theirs. The menu floats over the dark preview; its face is the
// window's. Outside the presentation harness, where the application's
// images are.
TEST(FloatingMenuLook, TheAddButtonDrawsItsTitleLegiblyOnTheMenu) {
    shelltest::shellTestApplication();
    QWidget canvas;
    canvas.resize(800, 200);
    QPalette dark = canvas.palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    canvas.setPalette(dark);
    const auto menu = std::make_shared<QMKPreviewFloatingMenuViewModel>();
    menu->isVisibleChanged(true);
    const auto controller = std::make_shared<QMKPreviewFloatingMenuViewController>();
    QWidget* view = controller->view();
    ASSERT_NE(view, nullptr);
    controller->configureConstraintForView(&canvas);
    controller->setRepresentedObject(menu);
    canvas.show();
    view->adjustSize();
    menu->addImageSlotVisibilityChanged(0);
    auto* add = UiFactory::outlet<QAbstractButton>(view, "addImageSlotButton");
    auto* trimming = UiFactory::outlet<QAbstractButton>(view, "trimSettingButton");
    ASSERT_NE(add, nullptr);
    ASSERT_NE(trimming, nullptr);
    ASSERT_TRUE(add->isVisibleTo(view));
    const QImage picture = view->grab().toImage();
    // The rows of a button's title: pixels far from the button's own face,
    // read just inside its left edge, half way down.
    const auto titleRows = [&](const QWidget* button) {
        const QRect at(button->mapTo(view, QPoint(0, 0)), button->size());
        const int face = qGray(picture.pixel(at.left() + 3, at.center().y()));
        int top = -1;
        int bottom = -1;
        for (int y = at.top() + 2; y <= at.bottom() - 2; ++y) {
            for (int x = at.left() + 3; x <= at.right() - 3; ++x) {
                if (std::abs(qGray(picture.pixel(x, y)) - face) >= 96) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
            }
        }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int letters = add->fontMetrics().capHeight();
    EXPECT_GE(titleRows(add), letters) << "the Open Image title does not stand out";
    EXPECT_GE(titleRows(trimming), letters);
    // Its face is not the menu's: the button shows as one.
    const QPoint inside = add->mapTo(view, QPoint(3, add->height() / 2));
    const QPoint menuFace(view->width() - 1, view->height() - 1);
    EXPECT_GE(std::abs(qGray(picture.pixel(inside)) - qGray(picture.pixel(menuFace))), 48);
}

} // namespace
} // namespace qmk::ui
