// What the dialogs show and how they take what is typed, on their real
// presentation models: the lists as tables with their headers and a row per
// entry whose controls follow the entry, and the printer address fields that
// hold an out-of-range part or put back a text that is no number, with the
// address rule in sight either way.
#include "DialogTestFixture.h"
#include "DialogWidgets.h"

#include "qmk/color/CRPSettingData.h"
#include "qmk/image/ImageID.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;

class DialogContentsTest : public shelltest::DialogTest {
protected:
    // The printer address window over a presentation model of its own.
    struct AddressWindow {
        std::shared_ptr<PrinterIPInputWindowPresentationModel> model;
        std::shared_ptr<QMKWindowController> controller;
    };
    AddressWindow openAddressWindow() {
        QMKPrinterIPInputWindowViewModelBase::installCallbacks();
        AddressWindow opened{PrinterIPInputWindowPresentationModel::create(nullptr), nullptr};
        const auto vm =
            QMKViewModelUtils::viewModelFrom<QMKPrinterIPInputWindowViewModel>(opened.model);
        EXPECT_TRUE(vm);
        if (vm) {
            opened.controller = open("PrinterIPInputWindow", vm);
        }
        return opened;
    }

    // The custom frame sizes' window over sizes of the names given, none
    // selected, each telling its size through `sizeText` when one is given.
    struct FrameSizeList {
        std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> window;
        std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>> sizes;
        std::shared_ptr<QMKWindowController> controller;
        QTableWidget* table = nullptr;
    };
    FrameSizeList
    openFrameSizeList(const std::vector<std::string>& names,
                      const GWFrameSizeInfoPresentationModel::DisplayNameFormatter& sizeText = {}) {
        QMKGWFrameSizeSettingWindowViewModelBase::installCallbacks();
        QMKGWFrameSizeInfoViewModel::installCallbacks();
        FrameSizeList list{
            GWFrameSizeSettingWindowPresentationModel::create(nullptr), {}, nullptr, nullptr};
        for (const std::string& name : names) {
            list.sizes.push_back(sizeText
                                     ? GWFrameSizeInfoPresentationModel::createDataItem(sizeText)
                                     : GWFrameSizeInfoPresentationModel::create());
            if (!name.empty()) {
                list.sizes.back()->setName(name);
            }
        }
        list.window->setSelectedIndex(-1);
        if (!list.sizes.empty()) {
            list.window->setFrameSizes(list.sizes);
        }
        const auto vm =
            QMKViewModelUtils::viewModelFrom<QMKGWFrameSizeSettingWindowViewModel>(list.window);
        EXPECT_TRUE(vm);
        if (vm) {
            list.controller = open("GWFrameSizeSettingWindow", vm);
            list.table = outletOf<QTableWidget>(*list.controller, "frameSizeListTable");
        }
        EXPECT_TRUE(list.table);
        return list;
    }
};

QStringList headersOf(const QTableWidget& table) {
    QStringList titles;
    for (int column = 0; column < table.columnCount(); ++column) {
        titles << table.horizontalHeaderItem(column)->text();
    }
    return titles;
}

template <class T> T* cellControl(QTableWidget& table, int row, int column) {
    QWidget* cell = table.cellWidget(row, column);
    return cell ? cell->findChild<T*>() : nullptr;
}

// The levels the printer offers can be chosen by a click or the arrow keys;
// a level it does not offer is greyed and is chosen by neither (the arrows
// pass over it), until the printer offers it.
TEST_F(DialogContentsTest, ThePrintQualityTableListsEveryQualityByNameAndTakesTheClickedRow) {
    QMKPrintQualityInfoViewModel::installCallbacks();
    QMKCustomPrintQualityWindowViewModelBase::installCallbacks();
    std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>> qualities;
    for (const char* name : {"Standard", "Fine", "Finest"}) {
        qualities.push_back(PrintQualityInfoPresentationModel::create());
        qualities.back()->setName(name);
        qualities.back()->setIsEnabled(qualities.size() <= 2);
    }
    const auto window = CustomPrintQualityWindowPresentationModel::create(nullptr);
    window->setCustomPrintQualities(qualities);
    window->setCurrentCustomPrintQualityIndex(1);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKCustomPrintQualityWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("CustomPrintQualityWindow", vm);
    auto* table = outletOf<QTableWidget>(*controller, "qualityTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(headersOf(*table),
              (QStringList{DialogWidgets::text("IDS_DLG_CUSTOMQUALITY_LEVEL"),
                           DialogWidgets::text("IDS_DLG_CUSTOMQUALITY_QUALITY")}));
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        auto* level = cellControl<QLabel>(*table, row, 0);
        auto* name = cellControl<QLabel>(*table, row, 1);
        ASSERT_TRUE(level && name);
        EXPECT_EQ(level->text(), QString::number(row + 1));
        EXPECT_EQ(name->text().toStdString(), qualities[static_cast<size_t>(row)]->getName());
        EXPECT_EQ(table->cellWidget(row, 1)->isEnabled(), row < 2)
            << "only the first two levels are offered, row " << row;
    }
    EXPECT_EQ(table->currentRow(), 1) << "the opener's quality is selected";

    // A name changed on the quality shows in its row at once.
    qualities[2]->setName("Finest (slow)");
    EXPECT_EQ(cellControl<QLabel>(*table, 2, 1)->text(), "Finest (slow)");

    const QRect third = table->visualRect(table->model()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 1) << "a level not offered was taken";
    qualities[2]->setIsEnabled(true);
    EXPECT_TRUE(table->cellWidget(2, 1)->isEnabled());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 2);

    // The arrow keys move the choice, the focus in the list, over a level
    // no longer offered.
    QApplication::setActiveWindow(table->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(table->window()));
    EXPECT_EQ(QApplication::focusWidget(), table) << "the click left the focus elsewhere";
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 1);
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 0);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 1);
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 2);
    qualities[1]->setIsEnabled(false);
    EXPECT_FALSE(table->cellWidget(1, 1)->isEnabled());
    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(window->getCurrentCustomPrintQualityIndex(), 0) << "the arrow stopped on level 2";
}

// A printer that names none of its levels: each row is named by the
// program's own text for its level, and a name the printer gives later
// replaces it.
TEST_F(DialogContentsTest, ThePrintQualityTableNamesTheLevelsThePrinterLeavesUnnamed) {
    QMKPrintQualityInfoViewModel::installCallbacks();
    QMKCustomPrintQualityWindowViewModelBase::installCallbacks();
    std::vector<std::shared_ptr<PrintQualityInfoPresentationModel>> qualities;
    for (int level = 1; level <= 5; ++level) {
        qualities.push_back(PrintQualityInfoPresentationModel::create());
        qualities.back()->setId(static_cast<dp::PrintQuality>(level));
        qualities.back()->setIsEnabled(level <= 3);
    }
    const auto window = CustomPrintQualityWindowPresentationModel::create(nullptr);
    window->setCustomPrintQualities(qualities);
    window->setCurrentCustomPrintQualityIndex(1);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKCustomPrintQualityWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("CustomPrintQualityWindow", vm);
    auto* table = outletOf<QTableWidget>(*controller, "qualityTable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        auto* name = cellControl<QLabel>(*table, row, 1);
        ASSERT_TRUE(name);
        const std::string key = "IDS_PRINT_STRING_QUALITY" + std::to_string(row + 1);
        EXPECT_EQ(name->text(), DialogWidgets::text(key.c_str()));
    }
    qualities[0]->setName("Finest");
    EXPECT_EQ(cellControl<QLabel>(*table, 0, 1)->text(), "Finest");
}

TEST_F(DialogContentsTest, TheColorRenderingTableHasARowPerImageWhoseSwitchesFollowTheImage) {
    QMKCRPSettingDataViewModel::installCallbacks();
    QMKCRPSettingWindowViewModel::installCallbacks();
    harness.setString("IDS_MAIN_CRP_DEPTH_INFORMATION", "Depth Reproduction");
    model::CRPSettingDataList rows;
    for (int32_t id = 1; id <= 2; ++id) {
        auto image = model::ImageID::create(static_cast<uint32_t>(id));
        image->setId(id);
        rows.push_back(model::CRPSettingData::create(image, true, true, true, false, nullptr));
    }
    const auto window = CRPSettingWindowPresentationModel::create(
        nullptr, model::ImageCacheSystemID::Main, rows, nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKCRPSettingWindowViewModel>(window);
    ASSERT_TRUE(vm);
    const auto controller = open("CRPSettingWindow", vm);
    auto* table = outletOf<QTableWidget>(*controller, "crpTable");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 3);
    ASSERT_EQ(table->rowCount(), 2);
    for (const QString& title : headersOf(*table)) {
        EXPECT_FALSE(title.isEmpty()) << "every column has its header";
    }
    auto* crp = cellControl<QCheckBox>(*table, 0, 1);
    auto* drp = cellControl<QCheckBox>(*table, 0, 2);
    ASSERT_TRUE(crp && drp);
    EXPECT_TRUE(crp->isChecked());
    EXPECT_TRUE(drp->isChecked());
    EXPECT_EQ(drp->text(), "Depth Reproduction");

    // Contrast reproduction off turns depth reproduction off in the model:
    // the row's DRP box follows; the other image keeps both.
    QTest::mouseClick(crp, Qt::LeftButton);
    EXPECT_FALSE(rows[0]->getIsCRP());
    EXPECT_FALSE(rows[0]->getIsDRP());
    EXPECT_FALSE(drp->isChecked());
    EXPECT_TRUE(cellControl<QCheckBox>(*table, 1, 1)->isChecked());
    EXPECT_TRUE(cellControl<QCheckBox>(*table, 1, 2)->isChecked());
}

TEST_F(DialogContentsTest, ASizeListOffersEditAndRemoveOnlyForASelectedRow) {
    const auto list = openFrameSizeList({"", ""});
    const auto& window = list.window;
    const auto& controller = list.controller;
    ASSERT_TRUE(controller);
    auto* table = list.table;
    auto* edit = outletOf<QPushButton>(*controller, "editButton");
    auto* remove = outletOf<QPushButton>(*controller, "removeButton");
    ASSERT_TRUE(table && edit && remove);
    EXPECT_EQ(headersOf(*table), (QStringList{DialogWidgets::text("IDS_DLG_SIZEEDIT_NAME"),
                                              DialogWidgets::text("IDS_DLG_SIZELIST_SIZE")}));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    const QRect second = table->visualRect(table->model()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(window->getSelectedIndex(), 1);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // The last row removed: the index names no row any more.
    remove->click();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
}

// The names' column is as wide as the longest name, also after a row was
// renamed while the list shows.
TEST_F(DialogContentsTest, ASizeListShowsItsLongestNameWhole) {
    const auto list = openFrameSizeList({"A", "A gallery frame with a long name"});
    const auto& sizes = list.sizes;
    auto* table = list.table;
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 2);
    QWidget* longest = table->cellWidget(1, 0);
    ASSERT_TRUE(longest);
    EXPECT_GE(table->columnWidth(0), longest->sizeHint().width());
    sizes[0]->setName("A frame renamed to a name longer than any before");
    QWidget* renamed = table->cellWidget(0, 0);
    EXPECT_GE(table->columnWidth(0), renamed->sizeHint().width());
}

// A screen reader reads each row of a size list: the name and the size its
// cells show, also after a size was renamed while the list shows.
TEST_F(DialogContentsTest, AScreenReaderReadsEachSizeRowsNameAndSize) {
    const auto list = openFrameSizeList(
        {"Square", "Panorama"}, [](const GWFrameSizeInfoPresentationModel& entry) {
            return entry.getName() == "Square" ? "300 x 300 mm" : "900 x 300 mm";
        });
    const auto& sizes = list.sizes;
    auto* table = list.table;
    ASSERT_TRUE(table);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
    ASSERT_TRUE(read && read->tableInterface());
    const auto spoken = [read](int row, int column) {
        QAccessibleInterface* cell = read->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name).toStdString() : std::string("(no cell)");
    };
    EXPECT_EQ(spoken(0, 0), "Square");
    EXPECT_EQ(spoken(0, 1), "300 x 300 mm");
    EXPECT_EQ(spoken(1, 0), "Panorama");
    EXPECT_EQ(spoken(1, 1), "900 x 300 mm");
    sizes[1]->setName("Wide panorama");
    EXPECT_EQ(spoken(1, 0), "Wide panorama");
    // What is read is what shows: no text drawn under the cells' own controls.
    EXPECT_TRUE(table->model()->index(1, 0).data(Qt::DisplayRole).toString().isEmpty());
}

// The last column takes the table's width left over, also once the list has
// changed while it shows (a size added, one renamed).
TEST_F(DialogContentsTest, ASizeListsLastColumnTakesTheRestOfTheWidth) {
    const auto list = openFrameSizeList({});
    const auto& window = list.window;
    auto* table = list.table;
    ASSERT_TRUE(table);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table->window(), 5000));
    const auto reachesTheRightEdge = [table] {
        const int last = table->columnCount() - 1;
        return table->columnViewportPosition(last) + table->columnWidth(last) >=
               table->viewport()->width() - 1;
    };
    EXPECT_TRUE(reachesTheRightEdge()) << "empty";
    std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>> sizes;
    sizes.push_back(GWFrameSizeInfoPresentationModel::create());
    sizes.back()->setName("Panorama");
    window->setFrameSizes(sizes);
    EXPECT_TRUE(reachesTheRightEdge()) << "a size added";
    sizes[0]->setName("Panorama on the wide roll");
    EXPECT_TRUE(reachesTheRightEdge()) << "renamed";
}

TEST_F(DialogContentsTest, TheAddressFieldsHoldOrPutBackWhatIsTypedAndShowTheRule) {
    const AddressWindow opened = openAddressWindow();
    const auto& window = opened.model;
    const auto& controller = opened.controller;
    ASSERT_TRUE(controller);
    auto* first = outletOf<QLineEdit>(*controller, "ipV4AddressFirst");
    auto* rule = outletOf<QLabel>(*controller, "addressRuleLabel");
    auto* ok = outletOf<QPushButton>(*controller, "okButton");
    ASSERT_TRUE(first && rule && ok);
    EXPECT_EQ(rule->text(), "") << "0.0.0.0 is an address";
    EXPECT_TRUE(ok->isDefault());

    struct Case {
        const char* typed;
        const char* shown;
        int32_t held;
        bool ruleShown;
        bool okEnabled;
    };
    const Case cases[] = {
        {"192", "192", 192, false, true},
        {"abc", "192", 192, true, true},  // no number: put back, the rule in sight
        {"", "192", 192, true, true},     // empty: the same
        {"256", "256", 256, true, false}, // out of range: held, refused by OK
        {"999", "999", 999, true, false},
        {"255", "255", 255, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        first->setFocus();
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Backspace);
        QTest::keyClicks(first, QString::fromLatin1(c.typed));
        Q_EMIT first->editingFinished();
        EXPECT_EQ(first->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(window->getIpV4AddressFirst(), c.held);
        EXPECT_EQ(rule->text().isEmpty(), !c.ruleShown) << rule->text().toStdString();
        EXPECT_EQ(ok->isEnabled(), c.okEnabled);
    }

    // The IPv6 text: no address shows its own rule.
    outletOf<QRadioButton>(*controller, "ipV6Radio")->click();
    ASSERT_TRUE(window->getIsIpV6Address());
    auto* v6 = outletOf<QLineEdit>(*controller, "ipV6AddressField");
    ASSERT_TRUE(v6->isEnabled());
    for (const auto& [typed, usable] :
         {std::pair{"fe80::1", true}, std::pair{"fe80:::1", false}, std::pair{"", false}}) {
        v6->selectAll();
        QTest::keyClick(v6, Qt::Key_Backspace);
        QTest::keyClicks(v6, QString::fromLatin1(typed));
        EXPECT_EQ(rule->text(),
                  usable ? QString() : DialogWidgets::text("IDS_DLG_PRINTERIPINPUT_V6RULE"))
            << typed;
        EXPECT_EQ(ok->isEnabled(), usable) << typed;
    }
}

// The IPv6 field takes hexadecimal digits in groups of at most four and at
// most seven colons, key by key: a key beyond that is dropped and the text
// stays as it was, also for a paste. A text it takes that is no address
// still shows the rule and leaves OK grey.
TEST_F(DialogContentsTest, TheIPv6FieldTakesOnlyWhatItsFormatterAllows) {
    const AddressWindow opened = openAddressWindow();
    const auto& window = opened.model;
    const auto& controller = opened.controller;
    ASSERT_TRUE(controller);
    outletOf<QRadioButton>(*controller, "ipV6Radio")->click();
    ASSERT_TRUE(window->getIsIpV6Address());
    auto* v6 = outletOf<QLineEdit>(*controller, "ipV6AddressField");
    auto* rule = outletOf<QLabel>(*controller, "addressRuleLabel");
    auto* ok = outletOf<QPushButton>(*controller, "okButton");
    ASSERT_TRUE(v6 && rule && ok);
    ASSERT_TRUE(v6->isEnabled());

    struct Case {
        const char* typed;
        const char* shown;
        bool usable;
    };
    const Case cases[] = {
        {"fe80::1", "fe80::1", true},
        {"2001:DB8:0:0:0:0:0:1", "2001:DB8:0:0:0:0:0:1", true},
        {"g::1", "::1", true},                           // not hexadecimal
        {"12345::1", "1234::1", true},                   // a fifth digit in a group
        {"1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7:89", true}, // an eighth colon
        {"fe80::1%eth0", "fe80::1e0", true},             // no zone suffix
        {" fe80::1 ", "fe80::1", true},                  // no space
        {"::ffff:1.2.3.4", "::ffff:1234", true},         // no dotted part
        {"1.2.3.4", "1234", false},                      // taken, yet no address
        {"fe80:", "fe80:", false},
        {"1::2::3", "1::2::3", false},
        {"fe80::1:", "fe80::1:", false}, // a colon at the end that is no double colon's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        v6->setFocus();
        v6->selectAll();
        QTest::keyClick(v6, Qt::Key_Backspace);
        QTest::keyClicks(v6, QString::fromLatin1(c.typed));
        EXPECT_EQ(v6->text().toStdString(), c.shown);
        EXPECT_EQ(window->getIpV6Address(), c.shown);
        EXPECT_EQ(rule->text().toStdString(),
                  c.usable ? std::string()
                           : DialogWidgets::text("IDS_DLG_PRINTERIPINPUT_V6RULE").toStdString());
        EXPECT_EQ(ok->isEnabled(), c.usable);
    }

    // A paste the formatter refuses leaves the address as it was.
    v6->selectAll();
    QTest::keyClick(v6, Qt::Key_Backspace);
    QTest::keyClicks(v6, QStringLiteral("fe80::1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("%eth0"));
    v6->end(false);
    v6->paste();
    EXPECT_EQ(v6->text().toStdString(), "fe80::1");
    EXPECT_EQ(window->getIpV6Address(), "fe80::1");
    EXPECT_TRUE(ok->isEnabled());
}

TEST_F(DialogContentsTest, AnAddressTypedWithItsDotsLandsInTheFourParts) {
    const AddressWindow opened = openAddressWindow();
    const auto& window = opened.model;
    const auto& controller = opened.controller;
    ASSERT_TRUE(controller);
    QWidget* dialog = controller->window();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* first = outletOf<QLineEdit>(*controller, "ipV4AddressFirst");
    ASSERT_TRUE(first);
    first->setFocus();
    first->selectAll();
    // Each key to the part that has the focus, as the keyboard sends it.
    for (const QChar key : QStringLiteral("127.0.0.1")) {
        QTest::keyClicks(dialog->focusWidget(), QString(key));
    }
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->getIpV4AddressFirst(), 127);
    EXPECT_EQ(window->getIpV4AddressSecond(), 0);
    EXPECT_EQ(window->getIpV4AddressThird(), 0);
    EXPECT_EQ(window->getIpV4AddressFourth(), 1);
    EXPECT_EQ(first->text(), "127");
    EXPECT_EQ(outletOf<QLineEdit>(*controller, "ipV4AddressFourth")->text(), "1");
}

} // namespace
} // namespace qmk::ui
