// The menu bar's Alt keys: every menu and every item of a menu gets a letter
// none of its neighbours has, a word's initial where one is free.
#include "qmk/ui/shell/MenuMnemonics.h"
#include "ShellTestModels.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

namespace qmk::ui {
namespace {

// Separators are skipped so that a list compares with the expected texts item by item; a submenu
// counts by its title, which is the text of its own action.
QStringList texts(const QList<QAction*>& actions) {
    QStringList seen;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            seen << action->text();
        }
    }
    return seen;
}

// The entries of given and marked pair up by position, so both lists have the same length and
// order; what is printed when a case fails.
struct Neighbours {
    const char* what;
    QStringList given;
    QStringList marked;
};

class MenuMnemonicsTest : public ::testing::Test {
protected:
    void SetUp() override { shelltest::shellTestApplication(); }
};

TEST_F(MenuMnemonicsTest, EachNeighbourTakesTheFirstFreeInitialElseTheFirstFreeLetter) {
    // The order within given decides who wins a letter: Page stands before Printer and takes P, so
    // Printer falls to r. In the File menu P and r are both gone by the time Preferences chooses,
    // which leaves it e. Send's own S is set aside first although Save stands before it. The last
    // case shows that letters are compared without regard to case.
    const Neighbours cases[] = {
        {"the main window's menus, the application's first",
         {"Marquetta", "File", "Edit", "Layout", "Page", "View", "Images", "Printer", "Help"},
         {"&Marquetta", "&File", "&Edit", "&Layout", "&Page", "&View", "&Images", "P&rinter",
          "&Help"}},
        {"the File menu: a taken initial gives the word's next free letter",
         {"Open…", "Print Settings…", "Print…", "Update Paper Information", "Preferences…"},
         {"&Open…", "&Print Settings…", "P&rint…", "&Update Paper Information", "Pr&eferences…"}},
        {"the second word's initial before the first word's other letters",
         {"Select All", "Deselect All", "Delete"},
         {"&Select All", "&Deselect All", "D&elete"}},
        {"an own mnemonic kept, and its letter taken before the others choose",
         {"Save", "&Send"},
         {"S&ave", "&Send"}},
        {"a literal ampersand left as it is",
         {"Black && White", "Blue"},
         {"Black && White", "&Blue"}},
        {"no letter left: the text as it was", {"A", "a"}, {"&A", "a"}},
    };
    // Each case has a menu of its own, so no letter taken in one is missing in the next.
    for (const Neighbours& entry : cases) {
        QMenu menu;
        for (const QString& text : entry.given) {
            menu.addAction(text);
        }
        // Called once the menu is full, since a letter's being free depends on all the neighbours;
        // the result is read back from the actions' own texts.
        MenuMnemonics::give(&menu);
        EXPECT_EQ(texts(menu.actions()), entry.marked) << entry.what;
    }
}

// Through a bar: its menus are one set of neighbours, each menu's items
// another, a submenu's a third; separators take no letter.
TEST_F(MenuMnemonicsTest, TheBarsMenusAndEachMenusItemsAreNeighboursApart) {
    QMenuBar bar;
    QMenu* file = bar.addMenu("File");
    file->addAction("Open…");
    file->addSeparator();
    file->addAction("Find");
    QMenu* zoom = file->addMenu("Zoom");
    zoom->addAction("Fit Width");
    zoom->addAction("Full");
    bar.addMenu("Format");
    // One call on the bar reaches down to Zoom's items. F is given three times, to File, Find and
    // Fit Width, because each stands in another set; within the bar Format finds F taken and gets
    // o.
    MenuMnemonics::give(&bar);

    EXPECT_EQ(texts(bar.actions()), (QStringList{"&File", "F&ormat"}));
    EXPECT_EQ(texts(file->actions()), (QStringList{"&Open…", "&Find", "&Zoom"}));
    EXPECT_EQ(texts(zoom->actions()), (QStringList{"&Fit Width", "F&ull"}));
    std::set<QString> keys;
    for (const QAction* action : bar.actions()) {
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        EXPECT_FALSE(key.isEmpty()) << action->text().toStdString();
        // The insertion fails for a key already in the set, so two menus answering to the same Alt
        // key are caught even if the expected texts above were changed.
        EXPECT_TRUE(keys.insert(key.toString()).second) << action->text().toStdString();
    }
}

} // namespace
} // namespace qmk::ui
