// The rows' builder lays a table out as the areas rely on: a hidden key
// hides everything its row shows, rows beside each other share a grid row,
// a length's count buttons are named by the length they step, and a
// window's title and tab pages come from its rows.
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"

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
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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

} // namespace
} // namespace qmk::ui
