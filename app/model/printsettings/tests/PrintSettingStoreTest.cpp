// The print settings' stored properties: defaults and what a change announces.
#include "qmk/printsettings/PrintSettingBase.h"

#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/RollPaperOption.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

class SettingsLog : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    size_t count(PropertyId id) const {
        size_t n = 0;
        for (const auto seen : ids) {
            n += seen == id ? 1 : 0;
        }
        return n;
    }
    std::vector<PropertyId> ids;
};

TEST(PrintSettingBase, AFreshModelHoldsItsDefaults) {
    auto setting = createInstance<PrintSettingBase>();
    EXPECT_EQ(setting->getCurrentPrintQualityIndex(), -1);
    EXPECT_EQ(setting->getCurrentClearCoatIndex(), -1);
    EXPECT_EQ(setting->getCrpStatus(), StateID::Hidden);
    EXPECT_EQ(setting->getClearCoatStatus(), StateID::Enabled);
    EXPECT_EQ(setting->getUsingDRPState(), SelectionStateID::Off);
    EXPECT_EQ(setting->getCurrentInputBinIndex(), 0);
    EXPECT_EQ(setting->getBoxNumber(), 0);
    EXPECT_FALSE(setting->getHasRollPaper());
    EXPECT_EQ(setting->getCurrentPaperSize(), nullptr);
    EXPECT_EQ(setting->getPrintAbility(), nullptr);
    EXPECT_TRUE(setting->getInputBins().empty());
    EXPECT_TRUE(setting->getSelectHistoryPaperSizeIds().empty());
    const auto option = setting->getRollPaperOption();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getCurrentRollPaperIndex(), -1);
    EXPECT_EQ(option->getDefaultAutoCuttingIndex(), -1);
}

TEST(PrintSettingBase, EqualValuesAnnounceOnlyWhereTheRulesSaySo) {
    auto setting = createInstance<PrintSettingBase>();
    SettingsLog log;
    setting->addObserver(&log);

    // The bin index announces every call; the box number only a change.
    setting->setCurrentInputBinIndex(1);
    setting->setCurrentInputBinIndex(1);
    EXPECT_EQ(log.count(pid::PrintSetting_CurrentInputBinIndex), 2u);
    setting->setBoxNumber(3);
    setting->setBoxNumber(3);
    EXPECT_EQ(log.count(pid::PrintSetting_BoxNumber), 1u);

    // A different but equal paper size object is a change.
    auto a4 = PaperSizeData::createCustom("a4", "A4", Size100mm(21000, 29700));
    setting->setCurrentPaperSize(a4);
    setting->setCurrentPaperSize(PaperSizeData::create(*a4));
    EXPECT_EQ(log.count(pid::PrintSetting_CurrentPaperSize), 2u);

    // Lists of records compare by their objects and order.
    auto matte = MediaTypeData::create();
    auto gloss = MediaTypeData::create();
    setting->setMediaTypes({matte, gloss});
    setting->setMediaTypes({matte, gloss});
    EXPECT_EQ(log.count(pid::PrintSetting_MediaTypes), 1u);
    setting->setMediaTypes({gloss, matte});
    EXPECT_EQ(log.count(pid::PrintSetting_MediaTypes), 2u);

    // Lists of strings compare by content.
    setting->setSelectHistoryPaperSizeIds({"a4", "l"});
    setting->setSelectHistoryPaperSizeIds(std::vector<std::string>{"a4", "l"});
    EXPECT_EQ(log.count(pid::PrintSetting_SelectHistoryPaperSizeIds), 1u);

    // A change inside a held record is that record's own announcement.
    log.ids.clear();
    setting->getRollPaperOption()->setCurrentRollPaperIndex(0);
    EXPECT_TRUE(log.ids.empty());
    setting->removeObserver(&log);
}

} // namespace
} // namespace qmk::model
