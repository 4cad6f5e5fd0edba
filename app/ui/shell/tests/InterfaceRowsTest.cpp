// The rows' builder lays a table out as the areas rely on: a hidden key
// hides everything its row shows, rows beside each other share a grid row,
// a length's count buttons are named by the length they step, and a
// window's title and tab pages come from its rows; a group can sit in a
// cell, a label above its control; a splitter's panes and a scroll area's
// content are the containers in it; a pop-up fitting the entry it shows
// cuts a long one in its middle and tells it whole, and sends its opening
// action before its list shows.
#include "AreaControls.h"
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <string>

namespace qmk::ui {
namespace {

using K = InterfaceRow::Kind;

// The key paths bound to the widget's Hidden property.
std::vector<std::string> hiddenKeysOf(QWidget* widget) {
    std::vector<std::string> keys;
    for (WidgetBinding* binding : WidgetBinding::bindingsIn(widget)) {
        if (binding->parent() == widget && binding->property() == WidgetBinding::Property::Hidden) {
            keys.push_back(binding->keyPathBinding().keyPath());
        }
    }
    return keys;
}

constexpr InterfaceRow kRows[] = {
    {.kind = K::Grid},
    {.kind = K::CheckBox,
     .name = "firstBox",
     .titleKey = "IDS_TOOLTIP_TOOLS_PORTRAIT",
     .labelKey = "IDS_MAIN_TOOLBAR_PAGE_DIRECTION",
     .key = "first"},
    {.kind = K::CheckBox,
     .name = "secondBox",
     .titleKey = "IDS_TOOLTIP_TOOLS_LANDSCAPE",
     .key = "second",
     .beside = true},
    {.kind = K::Length,
     .name = "leftField",
     .labelKey = "IDS_MAIN_LAYOUT_POSITION_LEFT",
     .key = "left",
     .hidden = "isLeftHidden",
     .labelName = "leftLabel",
     .limitKey = "leftLimit",
     .formatter = "leftFormatter",
     .stepper = "leftStepper",
     .stepperFormatter = "leftStepperFormatter",
     .identifier = "LeftStepper"},
};

TEST(InterfaceRows, AHiddenKeyHidesTheRowsLabelControlAndCountButtonsAndBesideSharesTheRow) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kRows);
    auto* field = root->findChild<QLineEdit*>(QStringLiteral("leftField"));
    auto* label = root->findChild<QLabel*>(QStringLiteral("leftLabel"));
    auto* down = root->findChild<QPushButton*>(QStringLiteral("leftStepperDown"));
    auto* up = root->findChild<QPushButton*>(QStringLiteral("leftStepperUp"));
    ASSERT_TRUE(field && label && down && up);
    for (QWidget* each : {static_cast<QWidget*>(field), static_cast<QWidget*>(label),
                          static_cast<QWidget*>(down), static_cast<QWidget*>(up)}) {
        EXPECT_EQ(hiddenKeysOf(each), std::vector<std::string>{"isLeftHidden"})
            << each->objectName().toStdString();
    }
    EXPECT_EQ(label->buddy(), field);
    // Named by the length they step, not by "-" and "+" alone.
    EXPECT_EQ(down->accessibleName(), label->text() + QStringLiteral(" -"));
    EXPECT_EQ(up->accessibleName(), label->text() + QStringLiteral(" +"));
    // The two boxes in one grid row, after one label.
    auto* grid = root->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    auto* first = root->findChild<QCheckBox*>(QStringLiteral("firstBox"));
    auto* second = root->findChild<QCheckBox*>(QStringLiteral("secondBox"));
    ASSERT_TRUE(first && second);
    int firstRow = -1;
    int secondRow = -2;
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (QLayout* nested = grid->itemAt(index)->layout()) {
            for (int inner = 0; inner < nested->count(); ++inner) {
                if (nested->itemAt(inner)->widget() == first) {
                    firstRow = row;
                }
                if (nested->itemAt(inner)->widget() == second) {
                    secondRow = row;
                }
            }
        }
    }
    EXPECT_EQ(firstRow, secondRow);
    // The length in the next row.
    int fieldRow = -3;
    int fieldColumn = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(field), &fieldRow, &fieldColumn, &rowSpan, &columnSpan);
    EXPECT_EQ(fieldRow, firstRow + 1);
}

constexpr InterfaceRow kWindowRows[] = {
    {.kind = K::WindowTitle, .key = "title"},
    {.kind = K::Tabs},
    {.kind = K::Container, .name = "firstPage", .titleKey = "IDS_PREFERENCES_TAB_CONFIGURATION"},
    {.kind = K::Container, .name = "secondPage", .titleKey = "IDS_PREFERENCES_TAB_OTHERSETTINGS"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "okButton", .titleKey = "IDS_ANY_OK", .isDefault = true},
};

TEST(InterfaceRows, AWindowsTitleFollowsItsKeyAndItsTabsArePagesTitledInTheirOrder) {
    shelltest::shellTestApplication();
    const auto window = InterfaceRows::buildWindow(nullptr, kWindowRows);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->objectName(), QStringLiteral("window"));
    bool titleFollows = false;
    for (WidgetBinding* binding : WidgetBinding::bindingsIn(window.get())) {
        titleFollows = titleFollows || (binding->parent() == window.get() &&
                                        binding->property() == WidgetBinding::Property::Title &&
                                        binding->keyPathBinding().keyPath() == "title");
    }
    EXPECT_TRUE(titleFollows);
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0)->objectName(), QStringLiteral("firstPage"));
    EXPECT_EQ(tabs->widget(1)->objectName(), QStringLiteral("secondPage"));
    EXPECT_EQ(tabs->tabText(0), DialogWidgets::text("IDS_PREFERENCES_TAB_CONFIGURATION"));
    EXPECT_EQ(tabs->tabText(1), DialogWidgets::text("IDS_PREFERENCES_TAB_OTHERSETTINGS"));
    // The title row leaves nothing in the column: the pages, then the buttons.
    auto* column = qobject_cast<QVBoxLayout*>(window->layout());
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->count(), 2);
    EXPECT_EQ(column->itemAt(0)->widget(), tabs);
    ASSERT_NE(column->itemAt(1)->layout(), nullptr);
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_GE(column->itemAt(1)->layout()->indexOf(ok), 0);
    EXPECT_TRUE(ok->isDefault());
}

constexpr InterfaceRow kReturnRows[] = {
    {.kind = K::Form},
    {.kind = K::TextField,
     .name = "nameField",
     .labelKey = "IDS_PREFERENCES_SAVED_DATA_NAME",
     .key = "name"},
    {.kind = K::CheckBox, .name = "box", .titleKey = "IDS_PREFERENCES_UNIT_INCH", .key = "inch"},
    {.kind = K::Buttons},
    {.kind = K::Button, .name = "cancelButton", .titleKey = "IDS_ANY_CANCEL"},
    {.kind = K::Button, .name = "okButton", .titleKey = "IDS_ANY_OK", .isDefault = true},
};

// Return or Enter where no control takes it presses the window's default
// button once, as in a dialog, after a field has finished its edit; a
// disabled default button, or the key with a modifier, presses nothing.
TEST(InterfaceRows, ReturnInAWindowPressesItsDefaultButtonOnceAfterTheFieldsEdit) {
    shelltest::shellTestApplication();
    const struct {
        const char* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool okEnabled;
        int pressed;
    } cases[] = {
        {"box", Qt::Key_Return, Qt::NoModifier, true, 1},
        {"nameField", Qt::Key_Return, Qt::NoModifier, true, 1},
        {"nameField", Qt::Key_Enter, Qt::KeypadModifier, true, 1},
        {"box", Qt::Key_Return, Qt::NoModifier, false, 0},
        {"box", Qt::Key_Return, Qt::ControlModifier, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.okEnabled ? "" : ", OK disabled"));
        const auto window = InterfaceRows::buildWindow(nullptr, kReturnRows);
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okButton"));
        auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("nameField"));
        auto* from = window->findChild<QWidget*>(QLatin1String(c.from));
        ASSERT_TRUE(ok && cancel && field && from);
        ok->setEnabled(c.okEnabled);
        int pressed = 0;
        int cancelled = 0;
        bool editFinishedFirst = true;
        int edits = 0;
        QObject::connect(field, &QLineEdit::editingFinished, [&] { ++edits; });
        QObject::connect(ok, &QPushButton::clicked, [&] {
            ++pressed;
            editFinishedFirst = c.from != std::string("nameField") || edits == 1;
        });
        QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key, c.modifiers);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(cancelled, 0);
        EXPECT_TRUE(editFinishedFirst) << "OK came before the field's edit ended";
    }
}

constexpr InterfaceRow kNestedRows[] = {
    {.kind = K::Group,
     .name = "outer",
     .titleKey = "IDS_PREFERENCES_UNIT",
     .hidden = "isOuterHidden"},
    {.kind = K::RadioButton, .name = "inGroup", .titleKey = "IDS_PREFERENCES_UNIT_MM", .key = "mm"},
    {.kind = K::Group, .name = "plain"},
    {.kind = K::CheckBox,
     .name = "inPlain",
     .titleKey = "IDS_PREFERENCES_UNIT_INCH",
     .key = "inch"},
    {.kind = K::End},
    {.kind = K::End},
    {.kind = K::CheckList,
     .name = "list",
     .key = "items",
     .entries = entriesOf<QMKObjectViewModel>(),
     .textKey = "name",
     .markKey = "isMarked"},
    {.kind = K::Side},
    {.kind = K::Button, .name = "addButton", .titleKey = "IDS_DLG_SIZELIST_ADD"},
    {.kind = K::Form},
    {.kind = K::NumberPopUp,
     .name = "numbers",
     .labelKey = "IDS_PREFERENCES_BOX_NUMBER",
     .key = "numbers",
     .currentKey = "number"},
    {.kind = K::Label, .name = "range", .key = "range", .beside = true},
    {.kind = K::Stepper, .name = "arrows", .accessibleKey = "IDS_PREFERENCES_SLOT_MARGIN"},
};

TEST(InterfaceRows,
     GroupsHoldTheirRowsToTheirEndASideColumnStandsBesideItsListAndAFormRowSharesItsLine) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kNestedRows);
    auto* outer = root->findChild<QGroupBox*>(QStringLiteral("outer"));
    auto* plain = root->findChild<QWidget*>(QStringLiteral("plain"));
    auto* inGroup = root->findChild<QWidget*>(QStringLiteral("inGroup"));
    auto* inPlain = root->findChild<QWidget*>(QStringLiteral("inPlain"));
    ASSERT_TRUE(outer && plain && inGroup && inPlain);
    EXPECT_EQ(outer->title(), DialogWidgets::text("IDS_PREFERENCES_UNIT"));
    EXPECT_EQ(hiddenKeysOf(outer), std::vector<std::string>{"isOuterHidden"});
    EXPECT_EQ(inGroup->parentWidget(), outer);
    // A group without a title is no box and sets nothing in.
    EXPECT_EQ(qobject_cast<QGroupBox*>(plain), nullptr);
    EXPECT_EQ(plain->parentWidget(), outer);
    EXPECT_EQ(inPlain->parentWidget(), plain);
    EXPECT_EQ(plain->layout()->contentsMargins(), QMargins());
    // After the groups' ends the rows are the root's again: the list, its
    // side column beside it.
    auto* column = qobject_cast<QVBoxLayout*>(root->layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->itemAt(0)->widget(), outer);
    auto* list = root->findChild<QListWidget*>(QStringLiteral("list"));
    auto* add = root->findChild<QPushButton*>(QStringLiteral("addButton"));
    ASSERT_TRUE(list && add);
    QLayout* line = column->itemAt(1)->layout();
    ASSERT_NE(line, nullptr);
    EXPECT_GE(line->indexOf(list), 0);
    ASSERT_EQ(line->count(), 2);
    ASSERT_NE(line->itemAt(1)->layout(), nullptr);
    EXPECT_GE(line->itemAt(1)->layout()->indexOf(add), 0);
    // The range beside its pop-up in one form row, the label naming the pop-up.
    auto* numbers = root->findChild<QComboBox*>(QStringLiteral("numbers"));
    auto* range = root->findChild<QLabel*>(QStringLiteral("range"));
    auto* form = root->findChild<QFormLayout*>();
    ASSERT_TRUE(numbers && range && form);
    QLayoutItem* field = form->itemAt(0, QFormLayout::FieldRole);
    ASSERT_TRUE(field && field->layout());
    EXPECT_GE(field->layout()->indexOf(numbers), 0);
    EXPECT_GE(field->layout()->indexOf(range), 0);
    auto* title = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->buddy(), numbers);
    // A name read aloud carries no mnemonic's marker.
    auto* arrows = root->findChild<QDoubleSpinBox*>(QStringLiteral("arrows"));
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->accessibleName(),
              DialogWidgets::text("IDS_PREFERENCES_SLOT_MARGIN").remove(QLatin1Char('&')));
    EXPECT_FALSE(arrows->accessibleName().contains(QLatin1Char('&')));
}

// Two lists in cells titled above them, a group of buttons set in the cell
// under the first, the second list's cell after the group's end, and a
// heading's fixed text between two fields.
constexpr InterfaceRow kCellRows[] = {
    {.kind = K::Cells},
    {.kind = K::TextList,
     .name = "firstList",
     .labelKey = "IDS_DLG_PRINTHISTORY_HISTORY",
     .key = "first",
     .cell = {1, 0},
     .above = true},
    {.kind = K::Group, .name = "buttons", .cell = {2, 0}},
    {.kind = K::Line},
    {.kind = K::Button, .name = "addButton", .titleKey = "IDS_DLG_PRINTHISTORY_ADD"},
    {.kind = K::Stretch},
    {.kind = K::End},
    {.kind = K::TextList,
     .name = "secondList",
     .labelKey = "IDS_DLG_PRINTHISTORY_FAVORITES",
     .key = "second",
     .cell = {1, 1},
     .above = true},
    {.kind = K::Line},
    {.kind = K::TextField, .name = "left", .key = "left"},
    {.kind = K::Heading, .fixedText = "."},
    {.kind = K::TextField, .name = "right", .key = "right"},
};

TEST(InterfaceRows, AGroupSetInACellLeavesTheCellsGoingOnAndALabelAboveItsControlTitlesIt) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kCellRows);
    auto* grid = root->findChild<QGridLayout*>();
    auto* first = root->findChild<QListWidget*>(QStringLiteral("firstList"));
    auto* second = root->findChild<QListWidget*>(QStringLiteral("secondList"));
    auto* buttons = root->findChild<QWidget*>(QStringLiteral("buttons"));
    auto* add = root->findChild<QPushButton*>(QStringLiteral("addButton"));
    ASSERT_TRUE(grid && first && second && buttons && add);
    // One grid: the group in its cell, the second list in the same grid.
    EXPECT_EQ(root->findChildren<QGridLayout*>().size(), 1);
    const auto cellOf = [grid](QWidget* widget) {
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        const int index = grid->indexOf(widget);
        if (index >= 0) {
            grid->getItemPosition(index, &row, &column, &rows, &columns);
        }
        return std::pair{row, column};
    };
    EXPECT_EQ(cellOf(first), std::pair(1, 0));
    EXPECT_EQ(cellOf(buttons), std::pair(2, 0));
    EXPECT_EQ(cellOf(second), std::pair(1, 1));
    EXPECT_EQ(add->parentWidget(), buttons);
    // Each list's title in the cell above it, naming it.
    auto* title = qobject_cast<QLabel*>(grid->itemAtPosition(0, 1)->widget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->buddy(), second);
    EXPECT_EQ(second->accessibleName(),
              DialogWidgets::text("IDS_DLG_PRINTHISTORY_FAVORITES").remove(QLatin1Char('&')));
    // The fixed text as it is, no key looked up.
    auto* left = root->findChild<QLineEdit*>(QStringLiteral("left"));
    ASSERT_NE(left, nullptr);
    QLayout* line = nullptr;
    for (int at = 0; at < root->layout()->count(); ++at) {
        QLayout* each = root->layout()->itemAt(at)->layout();
        if (each && each->indexOf(left) >= 0) {
            line = each;
        }
    }
    ASSERT_NE(line, nullptr);
    auto* dot = qobject_cast<QLabel*>(line->itemAt(line->indexOf(left) + 1)->widget());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->text(), QStringLiteral("."));
}

// A window's frame: a splitter of two stacks, the second a stack side by
// side of a bar and a scroll area, whose content has margins of its own.
constexpr InterfaceRow kFrameRows[] = {
    {.kind = K::Splitter, .name = "split", .horizontal = true},
    {.kind = K::Stack, .name = "leftPane", .stretch = 1},
    {.kind = K::Container,
     .name = "page",
     .expanding = true,
     .minimumWidth = 320,
     .minimumHeight = 200},
    {.kind = K::Container, .name = "strip"},
    {.kind = K::End},
    // No container: a splitter has no place for it.
    {.kind = K::Container, .name = "stray"},
    {.kind = K::Stack, .name = "rightPane", .horizontal = true},
    {.kind = K::Container, .name = "bar"},
    {.kind = K::Scroll, .name = "scroll", .minimumWidth = 120},
    {.kind = K::Stack, .name = "content", .margins = {4, 4, 4, 4}, .spacing = 6},
    {.kind = K::Container, .name = "panel"},
    {.kind = K::Stretch},
    {.kind = K::End},
    {.kind = K::End},
    {.kind = K::End},
    {.kind = K::End},
    // After the splitter, in the root's column again.
    {.kind = K::Container, .name = "below"},
};

TEST(InterfaceRows, ASplittersPanesAndAScrollAreasContentAreTheContainersInIt) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kFrameRows, nullptr, true);
    auto* split = root->findChild<QSplitter*>(QStringLiteral("split"));
    auto* left = root->findChild<QWidget*>(QStringLiteral("leftPane"));
    auto* right = root->findChild<QWidget*>(QStringLiteral("rightPane"));
    auto* scroll = root->findChild<QScrollArea*>(QStringLiteral("scroll"));
    auto* content = root->findChild<QWidget*>(QStringLiteral("content"));
    auto* page = root->findChild<QWidget*>(QStringLiteral("page"));
    ASSERT_TRUE(split && left && right && scroll && content && page);
    EXPECT_EQ(root->findChild<QWidget*>(QStringLiteral("stray")), nullptr);
    // The panes side by side, in their order, the first taking the room left.
    EXPECT_EQ(split->orientation(), Qt::Horizontal);
    ASSERT_EQ(split->count(), 2);
    EXPECT_EQ(split->widget(0), left);
    EXPECT_EQ(split->widget(1), right);
    EXPECT_FALSE(split->childrenCollapsible());
    EXPECT_EQ(left->sizePolicy().horizontalStretch(), 1);
    EXPECT_EQ(right->sizePolicy().horizontalStretch(), 0);
    // A stack's rows one under the other (or side by side), close together.
    const auto boxOf = [](QWidget* widget) { return qobject_cast<QBoxLayout*>(widget->layout()); };
    ASSERT_TRUE(boxOf(left) && boxOf(right) && boxOf(content));
    EXPECT_EQ(boxOf(left)->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(boxOf(right)->direction(), QBoxLayout::LeftToRight);
    for (QWidget* stack : {left, right}) {
        EXPECT_EQ(boxOf(stack)->contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_EQ(boxOf(stack)->spacing(), 0);
    }
    EXPECT_EQ(boxOf(left)->indexOf(page), 0);
    EXPECT_GE(boxOf(right)->indexOf(scroll), 0);
    EXPECT_EQ(page->minimumSize(), QSize(320, 200));
    EXPECT_EQ(page->sizePolicy(), QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    // The scroll area's content: as wide as the area, up and down only.
    EXPECT_EQ(scroll->widget(), content);
    EXPECT_TRUE(scroll->widgetResizable());
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(scroll->minimumWidth(), 120);
    EXPECT_EQ(boxOf(content)->contentsMargins(), QMargins(4, 4, 4, 4));
    EXPECT_EQ(boxOf(content)->spacing(), 6);
    EXPECT_EQ(content->findChild<QWidget*>(QStringLiteral("panel"))->parentWidget(), content);
    // The row after the splitter's end back in the root's column.
    auto* below = root->findChild<QWidget*>(QStringLiteral("below"));
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->parentWidget(), root.get());
    EXPECT_GE(root->layout()->indexOf(below), 0);
}

constexpr InterfaceRow kShownEntryRows[] = {
    {.kind = K::Grid},
    {.kind = K::PopUp,
     .name = "profilePopUp",
     .labelKey = "IDS_MYSETTINGS_PRINTER_PROFILE",
     .key = "profiles",
     .currentKey = "currentProfileIndex",
     .indexed = true,
     .fitsShownEntry = true,
     .elidesMiddle = true},
};

// Beside its label the pop-up takes the width of the entry it shows, not of
// its longest one. Given less room than a long entry needs, it shows the
// entry's ends and tells the whole of it as its tool tip and accessible
// description; an entry that fits is told by its text alone.
TEST(InterfaceRows, APopUpFittingItsShownEntryCutsALongOneInTheMiddleAndTellsItWhole) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kShownEntryRows);
    auto* popUp = root->findChild<QComboBox*>(QStringLiteral("profilePopUp"));
    ASSERT_NE(popUp, nullptr);
    const QString shortName = QStringLiteral("Auto");
    const QString longName =
        QStringLiteral("Maker Q4 Premium Semi-Gloss Photo Paper 250 Very Long Profile Name Photo");
    popUp->addItem(shortName);
    popUp->addItem(longName);
    popUp->setCurrentIndex(0);
    const int shortWidth = popUp->sizeHint().width();
    popUp->setCurrentIndex(1);
    const int longWidth = popUp->sizeHint().width();
    EXPECT_GT(longWidth, shortWidth + QFontMetrics(popUp->font()).horizontalAdvance(longName) / 2)
        << "the pop-up is not as wide as the entry it shows";
    popUp->setCurrentIndex(0);
    EXPECT_EQ(popUp->sizeHint().width(), shortWidth)
        << "the pop-up keeps its longest entry's width";
    EXPECT_LT(popUp->minimumSizeHint().width(), shortWidth + 40);

    // Shown, so that each size given reaches it at once.
    root->show();

    const struct {
        const char* room;
        int width;
        int index;
        QString told;
    } cases[] = {
        {"a long entry in too little room", longWidth / 2, 1, longName},
        {"a long entry in room enough", longWidth + 10, 1, QString()},
        {"a short entry in little room", longWidth / 2, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        popUp->setCurrentIndex(c.index);
        popUp->resize(c.width, popUp->sizeHint().height());
        EXPECT_EQ(popUp->toolTip(), c.told);
        EXPECT_EQ(popUp->accessibleDescription(), c.told);
    }
    // The entry changing in too little room tells the new one.
    popUp->resize(longWidth / 2, popUp->sizeHint().height());
    popUp->setCurrentIndex(0);
    EXPECT_EQ(popUp->toolTip(), QString());
    popUp->setCurrentIndex(1);
    EXPECT_EQ(popUp->toolTip(), longName);
}

constexpr InterfaceRow kOpeningRows[] = {
    {.kind = K::Grid},
    {.kind = K::PopUp,
     .name = "profilePopUp",
     .labelKey = "IDS_MYSETTINGS_PRINTER_PROFILE",
     .key = "profiles",
     .opening = "readProfilesAgain",
     .currentKey = "currentProfileIndex",
     .indexed = true,
     .fitsShownEntry = true,
     .elidesMiddle = true},
};

// A pop-up whose entries are read again as it opens sends its opening
// action before its list shows, every time it opens, so that the list
// shows what was read; not once its receiver has gone.
TEST(InterfaceRows, APopUpSendsItsOpeningActionBeforeItsListShows) {
    shelltest::shellTestApplication();
    const auto root = InterfaceRows::build(nullptr, kOpeningRows);
    auto* popUp = root->findChild<QComboBox*>(QStringLiteral("profilePopUp"));
    ASSERT_NE(popUp, nullptr);
    popUp->addItem(QStringLiteral("Auto"));
    root->show();

    auto receiver = std::make_unique<QObject>();
    std::vector<std::string> sent;
    std::vector<bool> listShownWhenSent;
    AreaControls::connectActions(root.get(), receiver.get(), [&](const std::string& name) {
        sent.push_back(name);
        listShownWhenSent.push_back(popUp->view()->isVisible());
        popUp->addItem(QStringLiteral("Read at opening %1").arg(sent.size()));
    });
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        popUp->showPopup();
        EXPECT_EQ(sent,
                  std::vector<std::string>(static_cast<size_t>(opening), "readProfilesAgain"));
        EXPECT_EQ(listShownWhenSent.back(), false);
        EXPECT_EQ(popUp->count(), 1 + opening);
        EXPECT_EQ(popUp->itemText(opening), QStringLiteral("Read at opening %1").arg(opening));
        popUp->hidePopup();
    }
    // Choosing an entry sends no opening action.
    popUp->setCurrentIndex(1);
    EXPECT_EQ(sent.size(), 2u);

    receiver.reset();
    popUp->showPopup();
    popUp->hidePopup();
    EXPECT_EQ(sent.size(), 2u);
}

} // namespace
} // namespace qmk::ui
