// The lists whose rows carry a check mark, on their real presentation
// models, offscreen: the printer search list shows the registered printers
// marked and fixed and the found ones markable by a click on the box or by
// Space, each mark written to the entry and an entry's mark shown; after a
// search that found nothing the list says so in a line of its own; the
// removal list's marks offer Remove as the dialog counts them; the CRP rows
// switch CRP and DRP per image, by a click or by Space on the table's
// current cell, and show DRP only where it is possible.
#include "DialogTestFixture.h"

#include "qmk/color/CRPSettingData.h"
#include "qmk/image/ImageID.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentation/printsettings/CRPSettingDataPresentationModel.h"
#include "qmk/presentation/printsettings/CRPSettingWindowPresentationModel.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using Entries = std::vector<std::shared_ptr<PrinterInfoPresentationModel>>;

class CheckListsTest : public shelltest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        QMKPrinterInfoViewModel::installCallbacks();
        QMKSearchTypeInfoViewModelBase::installCallbacks();
        QMKPrinterSearchWindowViewModelBase::installCallbacks();
        QMKPrinterRemoveWindowViewModelBase::installCallbacks();
        QMKCRPSettingWindowViewModel::installCallbacks();
        QMKCRPSettingDataViewModel::installCallbacks();
    }
    // The process's search types got view models from the search window.
    void TearDown() override {
        // The window goes before the dialogs' own tear-down, as a test's
        // own controller does at its end.
        crpWindow_.reset();
        DialogTest::TearDown();
        for (const auto& type : SearchTypeInfoPresentationModel::convert(
                 model::SearchTypeInfoManager::getSearchTypeInfos())) {
            if (void* data = type->getCallbackData()) {
                type->setCallbackData(nullptr);
                detail::releaseViewModel(data);
            }
        }
    }

    // Two images for the CRP window: the first can take DRP, the second not.
    static model::CRPSettingDataList twoCRPImages() {
        model::CRPSettingDataList datas;
        for (const auto& [id, canDRP] :
             std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}}) {
            auto image = model::ImageID::create(static_cast<uint32_t>(id));
            image->setId(id);
            datas.push_back(
                model::CRPSettingData::create(image, false, false, canDRP, false, nullptr));
            datas.back()->setName("photo-" + std::to_string(id) + ".jpg");
        }
        return datas;
    }
    // The CRP window over the images, shown: its table of images, none
    // when the window did not open.
    QTableWidget* openCRPTable(const model::CRPSettingDataList& datas) {
        const auto window = CRPSettingWindowPresentationModel::create(
            nullptr, model::ImageCacheSystemID::Main, datas, nullptr);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKCRPSettingWindowViewModel>(window);
        crpWindow_ = vm ? open("CRPSettingWindow", vm) : nullptr;
        return crpWindow_ ? outletOf<QTableWidget>(*crpWindow_, "crpTable") : nullptr;
    }
    std::shared_ptr<QMKWindowController> crpWindow_;
    static Entries entries(const std::vector<std::string>& names) {
        Entries made;
        for (const std::string& name : names) {
            made.push_back(PrinterInfoPresentationModel::create(nullptr, name, "", name));
            made.back()->setDisplayName(name);
        }
        return made;
    }
    // A click on a row's check box, where the list's style draws it.
    static void clickBox(QListWidget* list, int row) {
        const QRect place = list->visualItemRect(list->item(row));
        QStyle* style = list->style();
        const int left = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(place.left() + left + box / 2, place.center().y()));
    }
    static std::vector<Qt::CheckState> marks(QListWidget* list) {
        std::vector<Qt::CheckState> shown;
        for (int row = 0; row < list->count(); ++row) {
            shown.push_back(list->item(row)->checkState());
        }
        return shown;
    }
};

TEST_F(CheckListsTest, TheSearchListMarksFoundPrintersBothWaysAndKeepsRegisteredOnesFixed) {
    const auto search = PrinterSearchWindowPresentationModel::create(nullptr);
    search->setRegisteredPrinters(entries({"LX-Q4 series USB"}));
    const Entries found = entries({"LX-Q4 series 127.0.0.1", "LX-Q2 series 10.0.0.9"});
    Entries shown = search->getSearchedPrinterItems();
    shown.insert(shown.end(), found.begin(), found.end());
    search->setSearchedPrinterItems(shown);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(search);
    ASSERT_TRUE(vm);
    const auto controller = open("PrinterSearchWindow", vm);
    auto* list = outletOf<QListWidget>(*controller, "printerInfoTable");
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));

    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "LX-Q4 series USB");
    EXPECT_EQ(marks(list), (std::vector{Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled) << "registered: fixed";
    EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsUserCheckable);

    clickBox(list, 0);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "a registered printer stays marked";
    clickBox(list, 1);
    EXPECT_TRUE(found[0]->getIsTarget()) << "the click marks the entry";
    EXPECT_FALSE(found[1]->getIsTarget());
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(found[1]->getIsTarget()) << "Space marks the current row";
    clickBox(list, 1);
    EXPECT_FALSE(found[0]->getIsTarget()) << "a second click clears the mark";

    found[1]->setIsTarget(false);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked) << "the entry's mark is shown";
    found[1]->setNotRegistered(false);
    EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
}

TEST_F(CheckListsTest, AnEmptyListSaysSoOnlyAfterASearch) {
    const auto search = PrinterSearchWindowPresentationModel::create(nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterSearchWindowViewModel>(search);
    ASSERT_TRUE(vm);
    const auto controller = open("PrinterSearchWindow", vm);
    auto* list = outletOf<QListWidget>(*controller, "printerInfoTable");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 0) << "before any search";

    search->setIsSearching(true);
    EXPECT_EQ(list->count(), 0) << "while searching";
    search->setIsSearching(false);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "IDS_DLG_PRINTERSEARCH_NONE");
    EXPECT_EQ(list->item(0)->flags(), Qt::NoItemFlags) << "a line, no printer";
    clickBox(list, 0);
    EXPECT_FALSE(outletOf<QPushButton>(*controller, "registerButton")->isEnabled());

    // Found printers replace the line; a list emptied again shows it again.
    search->setSearchedPrinterItems(entries({"LX-Q4 series 127.0.0.1"}));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "LX-Q4 series 127.0.0.1");
    search->setSearchedPrinterItems({});
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "IDS_DLG_PRINTERSEARCH_NONE");
    search->setIsSearching(true);
    EXPECT_EQ(list->count(), 0) << "a new search clears the line";
}

TEST_F(CheckListsTest, TheRemovalListsMarksOfferRemoveAsTheDialogCountsThem) {
    const Entries registered = entries({"A", "B", "C"});
    const auto removal = PrinterRemoveWindowPresentationModel::create(nullptr, registered);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrinterRemoveWindowViewModel>(removal);
    ASSERT_TRUE(vm);
    const auto controller = open("PrinterRemoveWindow", vm);
    auto* list = outletOf<QListWidget>(*controller, "printerInfoTable");
    auto* remove = outletOf<QPushButton>(*controller, "removeButton");
    ASSERT_TRUE(list && remove);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    ASSERT_EQ(list->count(), 3);
    EXPECT_FALSE(remove->isEnabled());

    // Every printer marked, the dialog says why Remove is grey.
    auto* lastStays = outletOf<QLabel>(*controller, "lastPrinterLabel");
    ASSERT_TRUE(lastStays);
    EXPECT_FALSE(lastStays->isVisible());
    const struct {
        int row;
        bool removeOffered;
    } steps[] = {{1, true}, {0, true}, {2, false}, {2, true}};
    for (const auto& step : steps) {
        clickBox(list, step.row);
        EXPECT_EQ(remove->isEnabled(), step.removeOffered) << "after row " << step.row;
        EXPECT_EQ(lastStays->isVisible(), !step.removeOffered) << "after row " << step.row;
        EXPECT_EQ(remove->toolTip().isEmpty(), step.removeOffered) << "after row " << step.row;
    }
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "C");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(remove->isEnabled());
    for (const auto& entry : registered) {
        EXPECT_FALSE(entry->getIsTarget()) << "the main window's entries keep no mark";
    }
    // The last printer marked: it cannot go, and the dialog says so.
    clickBox(list, 0);
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_TRUE(lastStays->isVisible());
}

// Each row's boxes switch that row's image; a screen reader reads each
// box's cell by the box's title or, without one, by its column's, and the
// thumbnail's cell by the photo's name.
TEST_F(CheckListsTest, TheCRPRowsSwitchEachImageAndShowDRPOnlyWherePossible) {
    const model::CRPSettingDataList datas = twoCRPImages();
    QTableWidget* table = openCRPTable(datas);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 2);
    // The CRP switch in the row's second column, the DRP switch in its third.
    const auto boxes = [&](int row) {
        const auto box = [&](int column) {
            QWidget* cell = table->cellWidget(row, column);
            return cell ? cell->findChild<QCheckBox*>() : nullptr;
        };
        return std::pair{box(1), box(2)};
    };
    const auto [crp0, drp0] = boxes(0);
    const auto [crp1, drp1] = boxes(1);
    ASSERT_TRUE(crp0 && drp0 && crp1 && drp1);
    EXPECT_FALSE(drp0->isHidden());
    EXPECT_TRUE(drp1->isHidden()) << "no DRP for the second image";
    EXPECT_EQ(drp0->text(), "IDS_MAIN_CRP_DEPTH_INFORMATION") << "the row's DRP title";
    // A screen reader reads the table's cells: the DRP cell by its box's
    // title, the CRP cell, whose box shows none, by its column's.
    const auto spoken = [&](int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->data(Qt::AccessibleTextRole).toString() : QString();
    };
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(spoken(row, 1), "IDS_DLG_CRPSETTING_CRP") << row;
    }
    // The thumbnail's cell, and its picture, by the photo's name.
    for (int row = 0; row < 2; ++row) {
        const QString name = QStringLiteral("photo-%1.jpg").arg(row + 1);
        EXPECT_EQ(spoken(row, 0), name) << row;
        QWidget* cell = table->cellWidget(row, 0);
        const QLabel* picture = cell ? cell->findChild<QLabel*>() : nullptr;
        ASSERT_NE(picture, nullptr) << row;
        EXPECT_EQ(picture->accessibleName(), name) << row;
    }
    EXPECT_EQ(spoken(0, 2), "IDS_MAIN_CRP_DEPTH_INFORMATION");
    EXPECT_EQ(crp0->accessibleName(), "IDS_DLG_CRPSETTING_CRP");

    QTest::mouseClick(crp1, Qt::LeftButton);
    EXPECT_TRUE(datas[1]->getIsCRP()) << "the second image's data, not the first's";
    EXPECT_FALSE(datas[0]->getIsCRP());
    QTest::mouseClick(crp0, Qt::LeftButton);
    QTest::mouseClick(drp0, Qt::LeftButton);
    EXPECT_TRUE(datas[0]->getIsDRP());
    // Turning CRP off turns DRP off in the model: the row shows it.
    QTest::mouseClick(crp0, Qt::LeftButton);
    EXPECT_FALSE(datas[0]->getIsDRP());
    EXPECT_FALSE(drp0->isChecked());
}

// By keys: the arrows move the table's current cell and Space switches the
// box that cell shows, as a click does; Space on a cell without a box, or
// on a box that is hidden, switches nothing.
TEST_F(CheckListsTest, TheCRPRowsSwitchByTheKeysOnTheCurrentCell) {
    const model::CRPSettingDataList datas = twoCRPImages();
    QTableWidget* table = openCRPTable(datas);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 2);
    table->setFocus();

    struct Step {
        const char* what;
        int row;
        int column;
        bool crp0, drp0, crp1;
    };
    const Step steps[] = {
        {"the first image's CRP", 0, 1, true, false, false},
        {"its DRP, beside it", 0, 2, true, true, false},
        {"the thumbnail has no box", 0, 0, true, true, false},
        {"the second image's CRP", 1, 1, true, true, true},
        {"its DRP is hidden", 1, 2, true, true, true},
        {"the first image's CRP off, its DRP with it", 0, 1, false, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        table->setCurrentCell(step.row, step.column);
        QTest::keyClick(table, Qt::Key_Space);
        EXPECT_EQ(datas[0]->getIsCRP(), step.crp0);
        EXPECT_EQ(datas[0]->getIsDRP(), step.drp0);
        EXPECT_EQ(datas[1]->getIsCRP(), step.crp1);
        EXPECT_FALSE(datas[1]->getIsDRP());
    }
    // The arrows reach the next cell, whose box Space then switches.
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Right);
    ASSERT_EQ(table->currentColumn(), 1);
    QTest::keyClick(table, Qt::Key_Space);
    EXPECT_FALSE(datas[1]->getIsCRP());
}

} // namespace
} // namespace qmk::ui
