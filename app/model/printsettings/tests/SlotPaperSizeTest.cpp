// The slot paper size catalogue, named from the application's English string
// table.
#include "qmk/printsettings/SlotPaperSize.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size.h"
#include "qmk/printsettings/PrintSettingBase.h"

#include "qmk/base/StringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace qmk::model {
namespace {

class SlotPaperSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto table =
            std::make_shared<base::StringTable>(base::StringTable::readFile(MQT_APP_STRINGS));
        ResourceManager::initialize([table](const char* key) { return table->text(key); }, {});
    }
    void TearDown() override { ResourceManager::resetForTesting(); }

    static std::map<std::string, std::shared_ptr<PaperSizeData>>
    byId(const PaperSizeDataList& sizes) {
        std::map<std::string, std::shared_ptr<PaperSizeData>> map;
        for (const auto& size : sizes) {
            map[size->getId()] = size;
        }
        return map;
    }
};

TEST_F(SlotPaperSizeTest, EverySizeComesUprightAndTurnedSortedByName) {
    auto setting = createInstance<PrintSettingBase>();
    SlotPaperSize::fetch(*setting);
    const auto sizes = setting->getAllSlotPaperSizes();
    ASSERT_EQ(sizes.size(), 150u);
    for (size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_LE(sizes[i - 1]->getName(), sizes[i]->getName());
    }
    const auto ids = byId(sizes);
    ASSERT_EQ(ids.size(), 150u);
    for (const auto& [id, size] : ids) {
        EXPECT_NE(size->getName().rfind("IDS_", 0), 0u) << id << " has no English name";
        EXPECT_FALSE(size->getIsCustom());
        if (id.size() > 2 && id.compare(id.size() - 2, 2, "_R") == 0) {
            continue;
        }
        const auto turned = ids.find(id + "_R");
        ASSERT_NE(turned, ids.end()) << id;
        const auto upright = size->getFixedFormPaperSize_100mm();
        const auto across = turned->second->getFixedFormPaperSize_100mm();
        EXPECT_EQ(upright->width(), across->height()) << id;
        EXPECT_EQ(upright->height(), across->width()) << id;
        EXPECT_EQ(turned->second->getName(), size->getName() + " (Landscape)");
        // Portrait, but for the double postcard, which is stored wider.
        if (id == IDS_SLOT_PAPERSIZE_DOUBLE_POSTCARD) {
            EXPECT_EQ(upright->toSize(), Size(20000, 14800));
            EXPECT_EQ(across->toSize(), Size(14800, 20000));
        } else {
            EXPECT_LE(upright->width(), upright->height()) << id;
        }
    }
}

TEST_F(SlotPaperSizeTest, LedgerLetterAndLegalTakeTheSheetNamesWithoutRollPaper) {
    auto setting = createInstance<PrintSettingBase>();
    SlotPaperSize::fetch(*setting);
    auto sheet = byId(setting->getAllSlotPaperSizes());
    setting->setHasRollPaper(true);
    SlotPaperSize::fetch(*setting);
    auto roll = byId(setting->getAllSlotPaperSizes());
    for (const char* id :
         {IDS_SLOT_PAPERSIZE_LEDGER, IDS_SLOT_PAPERSIZE_LETTER, IDS_SLOT_PAPERSIZE_LEGAL}) {
        const std::string rest = std::string(id).substr(std::string("slot_papersize_").size());
        std::string upper;
        for (const char c : rest) {
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(sheet[id]->getName(),
                  ResourceManager::getString("IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LX_" + upper));
        EXPECT_EQ(roll[id]->getName(),
                  ResourceManager::getString("IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_" + upper));
        EXPECT_NE(sheet[id]->getName(), roll[id]->getName());
    }
    EXPECT_EQ(sheet[IDS_SLOT_PAPERSIZE_ISO_A4]->getName(),
              roll[IDS_SLOT_PAPERSIZE_ISO_A4]->getName());
    // Square sizes give two records of equal size.
    EXPECT_EQ(roll[IDS_SLOT_PAPERSIZE_CUSTOM_12X12]->getFixedFormPaperSize_100mm()->toSize(),
              roll[std::string(IDS_SLOT_PAPERSIZE_CUSTOM_12X12) + "_R"]
                  ->getFixedFormPaperSize_100mm()
                  ->toSize());
}

TEST_F(SlotPaperSizeTest, OnlyUprightSizesOfTheSheetListAreFilterTargets) {
    EXPECT_TRUE(SlotPaperSize::isFilterTarget("slot_papersize_iso_a4"));
    EXPECT_FALSE(SlotPaperSize::isFilterTarget("slot_papersize_iso_a4_R"));
    EXPECT_FALSE(SlotPaperSize::isFilterTarget("slot_papersize_iso_a0"));
    EXPECT_FALSE(SlotPaperSize::isFilterTarget("SLOT_PAPERSIZE_ISO_A4"));
    auto setting = createInstance<PrintSettingBase>();
    SlotPaperSize::fetch(*setting);
    size_t targets = 0;
    for (const auto& size : setting->getAllSlotPaperSizes()) {
        targets += SlotPaperSize::isFilterTarget(size->getId()) ? 1 : 0;
    }
    EXPECT_EQ(targets, 35u);
}

} // namespace
} // namespace qmk::model
