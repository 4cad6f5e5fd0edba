// The rows' builder lays a table out as the areas rely on: a hidden key
// hides everything its row shows, rows beside each other share a grid row,
// a length's count buttons are named by the length they step, and a
// window's title and tab pages come from its rows.
#include "DialogWidgets.h"
#include "ShellTestModels.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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

} // namespace
} // namespace qmk::ui
