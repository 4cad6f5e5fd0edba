// A pop-up made to fit every entry takes the same sizes as one the toolkit
// sizes to its contents from the start, whatever its entries do before and
// after its first showing: at every step, and where its widths are taken at
// its showing, from that showing on, without making its list window until
// its entries change after it.
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

// Two pop-ups in rows of their own, each row's stretch after it so that a
// pop-up is as wide as it asks to be: the toolkit's AdjustToContents one and
// one given to fitEveryEntry.
struct TwoPopUps {
    // Both modes end in the same fitEveryEntry call; the flag only decides whether an
    // EntryWidthsAtShowing object is alive while that call runs.
    explicit TwoPopUps(bool atShowing) {
        auto* column = new QVBoxLayout(&window);
        // A braced list cannot hold references, so std::ref carries the two members and each
        // assignment to popUp lands in the member itself: toolkit on the first pass, followed on
        // the second.
        for (QComboBox*& popUp : {std::ref(toolkit), std::ref(followed)}) {
            auto* row = new QHBoxLayout;
            popUp = new QComboBox(&window);
            row->addWidget(popUp);
            row->addStretch();
            column->addLayout(row);
        }
        column->addStretch();
        toolkit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (atShowing) {
            // Lives only to the end of this block, so it covers this one call and is gone before
            // the window is sized or any entry is added.
            const DialogWidgets::EntryWidthsAtShowing held;
            DialogWidgets::fitEveryEntry(followed);
        } else {
            DialogWidgets::fitEveryEntry(followed);
        }
        // Leaves room beside the pop-ups for the stretch to take up. In a window too narrow the
        // layout would squeeze them, and the widths compared would not be the ones they ask for.
        window.resize(900, 300);
    }
    void onBoth(const std::function<void(QComboBox*)>& step) {
        step(toolkit);
        step(followed);
    }
    // Must stay above window: members are initialised in the order of their declaration, and no
    // QWidget may be made before the application object exists.
    QApplication& application = shelltest::shellTestApplication();
    // Parent of both pop-ups, so it deletes them; the two pointers below own nothing.
    QWidget window;
    QComboBox* toolkit = nullptr;
    QComboBox* followed = nullptr;
};

// Empties the list first, so the count passes through zero: going from three entries to {"A4"} it
// runs 3, 0, 1. An empty vector leaves the pop-up with no entries.
void fill(QComboBox* popUp, const std::vector<const char*>& entries) {
    popUp->clear();
    for (const char* entry : entries) {
        popUp->addItem(QString::fromUtf8(entry));
    }
}

struct Step {
    const char* what;
    std::function<void(TwoPopUps&)> run;
};

void entries(TwoPopUps& two, std::vector<const char*> texts) {
    two.onBoth([&](QComboBox* popUp) { fill(popUp, texts); });
}
// The hints are thrown away because the asking is the step: a QComboBox keeps a size hint it has
// worked out, so one taken while empty must not outlive the entries that follow.
void asked(TwoPopUps& two) {
    two.onBoth([](QComboBox* popUp) {
        static_cast<void>(popUp->sizeHint());
        static_cast<void>(popUp->minimumSizeHint());
    });
}
// A child hidden by its own hide() stays hidden when its window shows, which the sequence with the
// hidden pop-ups relies on.
void shown(TwoPopUps& two) {
    two.window.show();
}

const std::vector<std::pair<const char*, std::vector<Step>>>& sequences() {
    static const std::vector<std::pair<const char*, std::vector<Step>>> table = {
        {"entries, then shown, then longer and shorter ones",
         {{"two entries",
           [](TwoPopUps& two) {
               entries(two, {"Plain", "Glossy photo paper"});
           }},
          {"shown", shown},
          {"a longer list",
           [](TwoPopUps& two) {
               entries(two, {"Plain", "Ultra premium glossy photo paper", "Matte"});
           }},
          {"a shorter list", [](TwoPopUps& two) { entries(two, {"A4"}); }},
          {"no entries", [](TwoPopUps& two) { entries(two, {}); }}}},
        {"sizes asked before the entries came",
         {{"asked empty", asked},
          {"entries",
           [](TwoPopUps& two) {
               entries(two, {"Letter", "Super B wide sheet"});
           }},
          {"asked", asked},
          {"shown", shown}}},
        {"an entry renamed, added and removed after the showing",
         {{"entries",
           [](TwoPopUps& two) {
               entries(two, {"Roll", "Sheet"});
           }},
          {"shown", shown},
          {"renamed",
           [](TwoPopUps& two) {
               two.onBoth(
                   [](QComboBox* popUp) { popUp->setItemText(1, "Cut sheet, manual feed"); });
           }},
          {"added",
           [](TwoPopUps& two) {
               // Lands at index 2, after "Roll" and the renamed entry, which is the index the next
               // step removes.
               two.onBoth(
                   [](QComboBox* popUp) { popUp->addItem("A much longer roll paper name"); });
           }},
          {"removed",
           [](TwoPopUps& two) { two.onBoth([](QComboBox* popUp) { popUp->removeItem(2); }); }}}},
        {"hidden at the window's showing, changed, then shown",
         {{"hidden", [](TwoPopUps& two) { two.onBoth([](QComboBox* popUp) { popUp->hide(); }); }},
          {"entries", [](TwoPopUps& two) { entries(two, {"Borderless"}); }},
          {"window shown", shown},
          {"longer while hidden",
           [](TwoPopUps& two) {
               entries(two, {"Borderless", "With borders on every side"});
           }},
          {"shown", [](TwoPopUps& two) { two.onBoth([](QComboBox* popUp) { popUp->show(); }); }},
          {"hidden again, shorter",
           [](TwoPopUps& two) {
               // All three calls run before events are processed, so the pop-up comes back with
               // "Fit" when its last width was for "With borders on every side".
               two.onBoth([](QComboBox* popUp) { popUp->hide(); });
               entries(two, {"Fit"});
               two.onBoth([](QComboBox* popUp) { popUp->show(); });
           }}}},
        {"a larger font after the showing",
         {{"entries",
           [](TwoPopUps& two) {
               entries(two, {"Standard", "High speed draft"});
           }},
          {"shown", shown},
          {"font",
           [](TwoPopUps& two) {
               two.onBoth([](QComboBox* popUp) {
                   QFont font = popUp->font();
                   font.setPointSize(font.pointSize() + 5);
                   popUp->setFont(font);
               });
           }}}},
    };
    return table;
}

TEST(PopUpWidth, APopUpFittingEveryEntryTakesTheToolkitsSizesAtEachStep) {
    for (const bool atShowing : {false, true}) {
        for (const auto& [sequence, steps] : sequences()) {
            TwoPopUps two(atShowing);
            for (const Step& step : steps) {
                step.run(two);
                // Delivers the posted layout requests; without it width() could still be the one
                // from the step before.
                QApplication::processEvents();
                // Taken at the showing, a width asked for earlier is kept
                // until the pop-up shows.
                if (atShowing && !two.toolkit->isVisible()) {
                    // Skips the comparison, not the step. In the sequence that starts hidden, four
                    // steps go by unchecked and the last two are compared.
                    continue;
                }
                SCOPED_TRACE(std::string(atShowing ? "widths at the showing, " : "") + sequence +
                             ": " + step.what);
                EXPECT_EQ(two.followed->sizeHint(), two.toolkit->sizeHint());
                EXPECT_EQ(two.followed->minimumSizeHint(), two.toolkit->minimumSizeHint());
                // The hints are what a pop-up asks for, the width is what the layout gave it, so a
                // right hint the layout never heard of still fails here.
                EXPECT_EQ(two.followed->width(), two.toolkit->width());
            }
        }
    }
}

TEST(PopUpWidth, APopUpFittingEveryEntryMakesNoListWindowBeforeItsEntriesChangeAfterItsShowing) {
    TwoPopUps two(true);
    entries(two, {"Plain", "Glossy photo paper"});
    two.window.show();
    QApplication::processEvents();
    // findChild looks through all descendants, so a list view inside a container of the pop-up's
    // own would be found too.
    EXPECT_EQ(two.followed->findChild<QAbstractItemView*>(), nullptr);
}

} // namespace
} // namespace qmk::ui
