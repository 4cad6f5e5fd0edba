// The screen tour's widget check meets the faults it is there to find.
#include "WidgetCheck.h"
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

// Runs the tour's widget check on a small dialog that passes it, then breaks one thing at a time
// and looks for the message about it. Each test builds its own dialog, shows it, changes it and
// only then asks for the violations, which come back as plain strings. Tests for a fault search
// those strings for a fragment, so further violations beside it do not matter. Tests for a sound
// dialog compare with an empty list, so a single violation of whatever kind fails them.
bool names(const std::vector<std::string>& violations, const std::string& what) {
    return std::any_of(violations.begin(), violations.end(), [&](const std::string& violation) {
        return violation.find(what) != std::string::npos;
    });
}

// A dialog of a number field over a model value of 12 and an OK button.
struct SmallDialog {
    SmallDialog() {
        auto* column = new QVBoxLayout(&dialog);
        field = new QLineEdit(&dialog);
        field->setObjectName("rowsTextField");
        auto* title = new QLabel("Rows", &dialog);
        // The buddy is what gives the field its accessible name: the walk in the last test lists
        // it as "Rows".
        title->setBuddy(field);
        column->addWidget(title);
        column->addWidget(field);
        ok = new QPushButton("OK", &dialog);
        column->addWidget(ok);
        // The rule reads the model through this object each time it is asked, so a test can change
        // `model` after construction and leave the shown text as it was.
        MQTNumberFieldRule::of(field)->setModelValue([this] { return model; });
        field->setText("12");
        ok->setDefault(true);
        // Twenty pixels inside the available area, so that the position itself is no violation
        // until a test moves the dialog.
        dialog.move(dialog.screen()->availableGeometry().topLeft() + QPoint(20, 20));
        dialog.show();
    }
    // Checks the dialog anew at each call, so one test can ask before and after a change.
    std::vector<std::string> violations() { return tour::widgetViolations(&dialog, "Rows"); }
    // The application before the dialog.
    QApplication& application = shelltest::shellTestApplication();
    // Members are initialised in the order they are declared, and Qt allows no widget before the
    // application exists: keep this below `application`.
    QDialog dialog;
    // The dialog owns the field and the button as their Qt parent; these pointers only reach them.
    QLineEdit* field = nullptr;
    QPushButton* ok = nullptr;
    std::optional<double> model = 12.0;
};

TEST(WidgetCheck, PassesADialogWhoseFieldShowsItsModelWithADefaultButtonOnTheScreen) {
    SmallDialog small;
    EXPECT_EQ(small.violations(), std::vector<std::string>());
}

TEST(WidgetCheck, FindsANumberFieldThatShowsAnotherValueThanItsModel) {
    SmallDialog small;
    // Only the model moves; the field still shows the "12" set by the constructor.
    small.model = 10.0;
    EXPECT_TRUE(names(small.violations(), "rowsTextField: shows \"12\" while its model holds 10"));
}

TEST(WidgetCheck, FindsADialogWithoutADefaultButton) {
    SmallDialog small;
    small.ok->setDefault(false);
    EXPECT_TRUE(names(small.violations(), "no default button"));
}

TEST(WidgetCheck, FindsAWindowThatOpensBeyondTheScreen) {
    SmallDialog small;
    const QRect area = small.dialog.screen()->availableGeometry();
    // Half of the dialog hangs below the area. With a bottom of 1079 and a height of 100 the top
    // goes to 1029 and the last row to 1128, 49 rows too low; the left edge stays inside.
    small.dialog.move(area.left() + 20, area.bottom() - small.dialog.height() / 2);
    EXPECT_TRUE(names(small.violations(), "opens beyond the screen"));
}

// Text on a dark panel is read off the window's picture: the application's
// black on the panel's grey is found, the dark panel's own light text is
// not, and a disabled box's dimmer text is left alone.
TEST(WidgetCheck, FindsTextThatHardlyStandsOutFromItsBackground) {
    SmallDialog small;
    auto* panel = new QGroupBox("Layout", &small.dialog);
    panel->setObjectName("layoutGroup");
    // Has Qt paint the panel with its palette's window colour, the background the text is measured
    // against.
    panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panel);
    auto* box = new QCheckBox("Keep aspect ratio", panel);
    box->setObjectName("keepAspectRatioCheckBox");
    auto* off = new QCheckBox("Black Background", panel);
    off->setObjectName("blackBackgroundCheckBox");
    off->setEnabled(false);
    auto* label = new QLabel("Media Type", panel);
    label->setObjectName("mediaTypeLabel");
    column->addWidget(box);
    column->addWidget(off);
    column->addWidget(label);
    small.dialog.layout()->addWidget(panel);
    // A widget added to a dialog already on the screen is not shown at once, and no events run
    // here; showing the panel shows its children too.
    panel->show();

    QPalette dark = panel->palette();
    // Only the background role changes, so the text keeps the colour it had, and the children
    // inherit both from the panel.
    dark.setColor(QPalette::Window, MQTViewBackgroundColor());
    panel->setPalette(dark);
    // The dialog was sized before the panel came, so it has to grow to hold it.
    small.dialog.adjustSize();
    const std::vector<std::string> black = small.violations();
    // The fragment stops before the measured value, which may vary with fonts and style.
    EXPECT_TRUE(
        names(black, "keepAspectRatioCheckBox: its text stands out from its background by"));
    EXPECT_TRUE(names(black, "mediaTypeLabel: its text stands out"));
    EXPECT_TRUE(names(black, "layoutGroup: its text stands out"));
    EXPECT_FALSE(names(black, "blackBackgroundCheckBox"));

    // The same widgets with a palette made for the dark panel: the empty list now covers the
    // group's title, both boxes and the label at once.
    panel->setPalette(MQTDarkPanelPalette(panel->palette()));
    EXPECT_EQ(small.violations(), std::vector<std::string>());
}

// A screen reader names a control by its accessible name, a button's text or
// the label whose buddy it is; a tool tip alone names nothing.
TEST(WidgetCheck, FindsEveryControlAScreenReaderCannotName) {
    // `add` makes a control as a child of the dialog it is given, and `named` says whether the
    // check and the walk should both find a name for it.
    struct Case {
        const char* what;
        std::function<QWidget*(QDialog&)> add;
        bool named;
    };
    const std::vector<Case> cases = {
        {"an icon button with a tool tip only",
         [](QDialog& dialog) {
             auto* button = new QToolButton(&dialog);
             button->setIcon(QIcon(QPixmap(16, 16)));
             button->setToolTip("Rotate");
             return button;
         },
         false},
        {"an icon button named from its tool tip",
         [](QDialog& dialog) {
             auto* button = new QToolButton(&dialog);
             button->setIcon(QIcon(QPixmap(16, 16)));
             button->setToolTip("Rotate");
             button->setAccessibleName(button->toolTip());
             return button;
         },
         true},
        {"a field without a label", [](QDialog& dialog) { return new QLineEdit(&dialog); }, false},
        // On Linux a pop-up's name is its choice: its title is the label
        // it is labelled by.
        {"a pop-up with an accessible name alone",
         [](QDialog& dialog) {
             auto* popUp = new QComboBox(&dialog);
             popUp->addItem("Whole Page");
             popUp->setAccessibleName("Zoom");
             return popUp;
         },
         false},
        {"a pop-up titled by an unshown label",
         [](QDialog& dialog) {
             auto* popUp = new QComboBox(&dialog);
             popUp->addItem("Whole Page");
             popUp->setObjectName("zoomPopUp");
             DialogWidgets::nameUntitledPopUp(popUp, "Zoom");
             return popUp;
         },
         true},
        {"a field a sibling label names",
         [](QDialog& dialog) {
             auto* field = new QLineEdit(&dialog);
             (new QLabel("Columns", &dialog))->setBuddy(field);
             return field;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so that a control without a name does not carry over into
        // the next.
        SmallDialog small;
        QWidget* control = c.add(small.dialog);
        // Replaces whatever object name the case set, so that one fragment finds the control in
        // the messages of all cases.
        control->setObjectName("addedControl");
        small.dialog.layout()->addWidget(control);
        control->show();
        const auto violations = small.violations();
        // Holds in both directions: an unnamed control must be reported and a named one must not.
        EXPECT_EQ(names(violations, "addedControl: no accessible name"), !c.named);
        const auto walked = tour::accessibilityWalk(&small.dialog, "Rows");
        // An empty list for the named cases also shows that the dialog's own field and button
        // count as named.
        EXPECT_EQ(walked.unnamed.empty(), c.named);
        // The walk lists the dialog's named field and button by role.
        std::string listed;
        for (const std::string& line : walked.controls) {
            listed += line + "\n";
        }
        // The newline ends the fragment at the end of the line, so a longer name that begins with
        // "Rows" would not match.
        EXPECT_NE(listed.find("EditableText\tRows\n"), std::string::npos) << listed;
        EXPECT_NE(listed.find("Button\tOK\n"), std::string::npos) << listed;
    }
}

} // namespace
} // namespace qmk::ui
