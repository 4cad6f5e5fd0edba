// The menus' helpers: separator entries of bound pop-up menus and a tool
// pop-up item's images and tool tip following a view model.
#include "ViewsTestApplication.h"

#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/views/MQTPopUpMenuItemController.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"
#include "qmk/ui/views/QMKMenuDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace qmk::ui {
namespace {

// Makes an entry with just its separator flag set. The tests keep no pointer of their own to it:
// it goes straight into the data of a menu action or a list item.
std::shared_ptr<QMKPaperSizeDataViewModel> paperEntry(bool separator) {
    auto entry = std::make_shared<QMKPaperSizeDataViewModel>();
    entry->isSeparatorChanged(separator);
    return entry;
}

// The entries' kinds as letters: "-" a separator, else the title.
QString menuShape(const QMenu& menu) {
    QStringList shape;
    // Actions come in menu order, so the joined string checks place as well as kind. The separator
    // question comes first, so text left on a separator does not show.
    for (const QAction* action : menu.actions()) {
        shape << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return shape.join(QLatin1Char(' '));
}

class MenuHelpers : public ::testing::Test {
protected:
    // Widgets need a living QApplication before the first one is built. Later calls get the same
    // object back, so asking for it before each test costs nothing.
    void SetUp() override { test::viewsTestApplication(); }
};

TEST_F(MenuHelpers, MarkerTitlesAndSeparatorObjectsBecomeSeparatorsInTheirPlace) {
    QMenu menu;
    QMKMenuDelegate delegate;
    // Attached while the menu is still empty: the entries added below have to be found when the
    // menu is about to show, not at this call.
    delegate.attachTo(&menu);
    menu.addAction(QStringLiteral("A"));
    menu.addAction(QString::fromLatin1(QMKMenuDelegate::separatorTitle()));
    // addAction returns the new action, so the object lands on "B" itself. Its flag is false,
    // which must leave "B" an ordinary entry.
    menu.addAction(QStringLiteral("B"))
        ->setData(QMKMenuDelegate::representedObjectValue(paperEntry(false)));
    menu.addAction(QStringLiteral("C"))
        ->setData(QMKMenuDelegate::representedObjectValue(paperEntry(true)));
    // An object without the key stays an ordinary entry.
    menu.addAction(QStringLiteral("D"))
        ->setData(
            QMKMenuDelegate::representedObjectValue(std::make_shared<QMKRectDoubleViewModel>()));
    // Data of a quite different type, a plain string, must be passed over without turning "E" into
    // a separator.
    menu.addAction(QStringLiteral("E"))->setData(QStringLiteral("not a view model"));

    // Emitting the signal by hand runs the update without opening a pop-up window.
    Q_EMIT menu.aboutToShow();
    // Six entries stay six: the second turns by its title and the fourth by its object's flag, so
    // "C" disappears from the string.
    EXPECT_EQ(menuShape(menu), QStringLiteral("A - B - D E"));
    // Once more changes nothing.
    delegate.menuNeedsUpdate(&menu);
    EXPECT_EQ(menuShape(menu), QStringLiteral("A - B - D E"));
}

TEST_F(MenuHelpers, APopUpListKeepsItsCountAndItsChoiceWhenMarkersTurnIntoSeparators) {
    QComboBox popUp;
    popUp.addItem(QStringLiteral("A"));
    popUp.addItem(QString::fromLatin1(QMKMenuDelegate::separatorTitle()));
    popUp.addItem(QStringLiteral("B"), QMKMenuDelegate::representedObjectValue(paperEntry(true)));
    popUp.addItem(QStringLiteral("C"));
    // The choice lies behind both markers, so an entry removed or inserted before it would shift
    // the index away from 3.
    popUp.setCurrentIndex(3);
    int choices = 0;
    // Connected after the choice is made, so the set-up's own index change is not counted.
    QObject::connect(&popUp, &QComboBox::currentIndexChanged, [&choices] { ++choices; });

    QMKMenuDelegate delegate;
    delegate.menuNeedsUpdate(&popUp);
    ASSERT_EQ(popUp.count(), 4);
    EXPECT_EQ(popUp.itemText(0), QStringLiteral("A"));
    // QComboBox marks its separators with this role and text. Row 1 gets it by its title, row 2 by
    // its object's flag.
    EXPECT_EQ(popUp.itemData(1, Qt::AccessibleDescriptionRole).toString(), "separator");
    EXPECT_EQ(popUp.itemData(2, Qt::AccessibleDescriptionRole).toString(), "separator");
    EXPECT_EQ(popUp.itemText(3), QStringLiteral("C"));
    EXPECT_EQ(popUp.currentIndex(), 3);
    // Index 3 alone would not reveal a choice that moved away and came back; the counter would.
    EXPECT_EQ(choices, 0);
}

TEST_F(MenuHelpers, TheHighlightNameTurnsTheLastLetterIntoR) {
    EXPECT_EQ(MQTPopUpMenuItemController::hilightNameFromNormalName("t_dir_stand_N"),
              QStringLiteral("t_dir_stand_R"));
    // A name of one letter is all last letter, and the empty name below has none to replace, so it
    // stays empty.
    EXPECT_EQ(MQTPopUpMenuItemController::hilightNameFromNormalName("N"), QStringLiteral("R"));
    EXPECT_EQ(MQTPopUpMenuItemController::hilightNameFromNormalName(""), QString());
}

TEST_F(MenuHelpers, APopUpItemFollowsTheImageNameAndToolTipOfItsModel) {
    MQTToolPopUpButton popUp;
    popUp.addMenuItem(QStringLiteral("Stand"), QImage(), QString());
    popUp.addMenuItem(QStringLiteral("Lied"), QImage(), QString());
    const auto toolBar = std::make_shared<QMKToolBarAreaViewModel>();
    // Both values are set before the controller exists, so the first checks show that it reads the
    // model's present state and does not wait for a change.
    toolBar->pageDirectionLiedImageNameChanged(std::string("f_printbtn_C_N"));
    toolBar->pageDirectionLiedToolTipChanged(std::string("Landscape"));

    // The controller is tied to row 1; row 0 stays without images to show that the neighbour is
    // left alone.
    MQTPopUpMenuItemController item(&popUp, 1, toolBar, "pageDirectionLiedImageName",
                                    "pageDirectionLiedToolTip");
    const QImage normal = MQTNamedImage("f_printbtn_C_N");
    const QImage highlighted = MQTNamedImage("f_printbtn_C_R");
    // Two null images compare equal, so without these checks missing artwork would let the
    // comparisons below pass.
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(highlighted.isNull());
    EXPECT_EQ(popUp.itemImage(1), normal);
    EXPECT_EQ(popUp.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Landscape"));
    EXPECT_EQ(popUp.itemData(1, Qt::AccessibleTextRole).toString(), QStringLiteral("Landscape"));
    EXPECT_TRUE(popUp.itemImage(0).isNull());
    // Row 1 is expected to show its highlighted image although the argument is -1. The pop-up is
    // hidden again before the next change, after which the normal image is expected.
    popUp.willHighlightItem(-1);
    EXPECT_EQ(popUp.itemImage(1), highlighted);
    popUp.hidePopup();

    // No call to the controller follows: the change of the model alone has to reach the row.
    toolBar->pageDirectionLiedImageNameChanged(std::string("f_printbtn_L_N"));
    toolBar->pageDirectionLiedToolTipChanged(std::string("Across"));
    EXPECT_EQ(popUp.itemImage(1), MQTNamedImage("f_printbtn_L_N"));
    EXPECT_EQ(popUp.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Across"));
    EXPECT_EQ(popUp.itemData(1, Qt::AccessibleTextRole).toString(), QStringLiteral("Across"));
    // An empty name leaves both images empty.
    toolBar->pageDirectionLiedImageNameChanged(std::nullopt);
    EXPECT_TRUE(popUp.itemImage(1).isNull());
    // The highlighted image must be gone too, not left over from the name before.
    popUp.willHighlightItem(-1);
    EXPECT_TRUE(popUp.itemImage(1).isNull());
}

} // namespace
} // namespace qmk::ui
