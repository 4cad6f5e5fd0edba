// The configuration and the other settings as the main mediator's start-up
// leaves them over the application's standard store.
#include "MainModelFixture.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/layout/SlotSizeSettings.h"
#include "qmk/mediator/OtherSettingData.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

using namespace common::preferences_keys;

// Wraps a whole model start-up, as the configuration takes its values from the store during that
// run.
class ConfigurationStartup : public MainModelTest {
protected:
    // The model goes away on return and the shared pointer keeps the configuration alive. Values
    // meant to be read must be in the store before this call.
    std::shared_ptr<Configuration> startedConfiguration() {
        const auto model = createModel();
        model->initializeAtStartup();
        return model->getOtherSettingData()->getConfiguration();
    }
    static int32_t leftMargin(const ISlotSizeSettingsAccessor& settings) {
        return settings.getSlotMargin().getLeft()->getValue();
    }
};

// Nothing is written to the store beforehand, so the values here are the registered defaults. A
// changed default shows up in this test first.
TEST_F(ConfigurationStartup, AFreshStoreGivesTheRegisteredChoicesAndSlotSizeSettings) {
    const auto configuration = startedConfiguration();
    EXPECT_TRUE(configuration->getIsPrintUnits());
    EXPECT_EQ(configuration->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level4);
    EXPECT_EQ(configuration->getCurrentBoxNumber(), 1);
    ASSERT_NE(configuration->getBoxNumberRange(), nullptr);
    EXPECT_EQ(configuration->getBoxNumberRange()->getMin(), 1);
    EXPECT_EQ(configuration->getBoxNumberRange()->getMax(), 29);
    EXPECT_TRUE(configuration->getCanPrintAfterCompleteReception());

    const auto settings = configuration->getSlotSizeSettings();
    // The configuration hands out an interface; the cast makes sure that the real settings class
    // stands behind it.
    ASSERT_NE(std::dynamic_pointer_cast<SlotSizeSettings>(settings), nullptr);
    const auto margin = settings->getSlotMargin();
    // One stored margin serves the four sides, so they must agree.
    for (const auto& side :
         {margin.getLeft(), margin.getTop(), margin.getRight(), margin.getBottom()}) {
        EXPECT_EQ(side->getValue(), 1270);
    }
    EXPECT_EQ(settings->getDefaultSlotSizeType(), DefaultSlotSizeFromSetting);
    EXPECT_EQ(settings->getSlotSizeItemType(), 1);
    EXPECT_TRUE(settings->isInscribed());
}

// Runs in two halves: what start-up makes of the stored values, and what save() then writes back
// to the same store.
TEST_F(ConfigurationStartup, StoredValuesAreReadAndANegativeSlotMarginReadsTheDefault) {
    startApplication();
    auto& store = *common::Preferences::getStandard();
    // Stored as text, and negative. It is read as the default 1270 instead of -5 or 0.
    store.setValue(KEY_SLOT_ARRANGEMENT_MARGIN, "-5");
    store.setValue(KEY_SAVE_IN_JOB_BOX, true);
    store.setValue(KEY_PRINT_AFTER_COMPLETE_RECEPTION, true);
    store.setValue(KEY_BOX_NUMBER, 12);
    const auto configuration = startedConfiguration();
    EXPECT_EQ(leftMargin(*configuration->getSlotSizeSettings()), 1270);
    EXPECT_EQ(configuration->getCurrentBoxNumber(), 12);
    // The stored choice is true, but so is saving in the job box, and then printing after complete
    // reception is not available. The getter answers what is possible, not what was stored.
    EXPECT_FALSE(configuration->getCanPrintAfterCompleteReception());

    // Without a printer a chosen paper size cannot be used: the item type
    // saved is the image's own size, and the paper keys stay as they are.
    auto* modifier =
        dynamic_cast<ISlotSizeSettingsModifier*>(configuration->getSlotSizeSettings().get());
    ASSERT_NE(modifier, nullptr);
    modifier->setDefaultSlotSizeSetting(0, true);
    modifier->setDefaultPaperSizeData("A4", "A4", false, Size100mm(21000, 29700));
    // A marker set after start-up: if save() wrote the paper keys, the 7 would become 21000, the
    // width of the A4 size given above.
    store.setValue(KEY_SLOT_SIZE_SETTING_PAPER_WIDTH, 7);
    EXPECT_TRUE(configuration->save());
    EXPECT_EQ(store.getIntValue(KEY_SLOT_SIZE_SETTING_TYPE), 1);
    EXPECT_EQ(store.getIntValue(KEY_SLOT_SIZE_SETTING_PAPER_WIDTH), 7);
    EXPECT_EQ(store.getStringValue(KEY_SLOT_SIZE_SETTING_PAPER_SIZE_ID), "");
    // save() stores the value in use, so the unusable "-5" is replaced by 1270.
    EXPECT_EQ(store.getIntValue(KEY_SLOT_ARRANGEMENT_MARGIN), 1270);
}

} // namespace
} // namespace qmk::model::testing
