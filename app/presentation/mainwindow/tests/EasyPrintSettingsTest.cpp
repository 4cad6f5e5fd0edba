// The easy print settings after a printer change on the started application:
// the print settings area makes the media type follow a roll bin only for the
// printer's default or the current settings, with easy print settings on and
// the automatic profile chosen.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/ProfileData.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/FavoriteInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qmk::presentationtest {
namespace {

// Counts the area's applications of the bin's media type.
class CountingPrintSettingsArea : public view_model::PrintSettingsAreaPresentationModel {
public:
    using PrintSettingsAreaPresentationModel::PrintSettingsAreaPresentationModel;
    // Public so that each case can set it back to zero before it runs the command.
    int applied = 0;

protected:
    // Counts only and does not pass the call on to the base class, so the media type stays as it
    // is and one case cannot change the starting point of the next.
    void onApplyMediaTypeByInputBin() override { ++applied; }
};

class EasyPrintSettings : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        // Built for the window under test, then handed to its basic settings panel in place of the
        // panel's own area. The count of 1 expected below depends on the command finding this
        // object there.
        area = createInstance<CountingPrintSettingsArea,
                              view_model::PrintSettingsAreaPresentationModelBase>(window.get());
        window->getBasicSettingsPanelUserControlViewModel()
            ->setFromViewModelPrintSettingsAreaViewModel(area);
        setting = window->getModel()->getPrinter()->getPrintSetting();
        ASSERT_NE(setting, nullptr);
        setting->setIsUseEasyPrintSettings(true);
        // The ICC-profile colour mode with the automatic profile chosen.
        const auto colors = window->getModel()->getColorManagement();
        ASSERT_NE(colors->getCurrentColorMode(), nullptr);
        colors->getCurrentColorMode()->setIsUsingProfile(true);
        // The list has to be in place before the index is set: with this single entry, index 0 is
        // the automatic profile.
        colors->setProfiles(model::ProfileDataList{
            model::ProfileData::create("auto.icc", "auto.icc", "automatic", true)});
        colors->setCurrentProfileIndex(0);
    }
    // Everything taken from the running application is released before the base class tears it
    // down.
    void TearDown() override {
        area.reset();
        setting.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<CountingPrintSettingsArea> area;
    std::shared_ptr<model::PrintSetting> setting;
};

TEST_F(EasyPrintSettings, OnlyTheDefaultOrCurrentSettingsOnARollBinFollowTheBin) {
    // Both conditions are asserted first, because the rows that expect 0 would otherwise pass for
    // the wrong reason.
    ASSERT_TRUE(window->printStart().isSelectedRollPaperExceptAuto());
    ASSERT_TRUE(window->printStart().isSelectedUsingProfileAuto());
    const auto favorite = window->getCurrentFavorite();
    ASSERT_NE(favorite, nullptr);
    struct Case {
        const char* what;
        model::FavoriteTypeID type;
        // Whether the area itself is using easy print settings, a separate flag from the one on
        // the print setting.
        bool easyInArea;
        int applied;
    };
    // The first four rows differ only in the favourite's type. The last repeats the first with the
    // area's flag turned on, so the drop from 1 to 0 comes from that flag alone.
    const Case cases[] = {
        {"printer default", model::FavoriteTypePrinterDefault, false, 1},
        {"current settings", model::FavoriteTypeCustom, false, 1},
        {"registered favourite", model::FavoriteTypeRegistered, false, 0},
        {"relation favourite", model::FavoriteTypeRelation, false, 0},
        {"the area applies them itself", model::FavoriteTypePrinterDefault, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type is changed on the model of the one current favourite, so no favourite is picked
        // and nothing else about the settings moves.
        favorite->getModel()->setTypeId(c.type);
        area->setIsUsingEasyPrintSettings(c.easyInArea);
        area->applied = 0;
        window->printStart().runEasyPrintSettings();
        EXPECT_EQ(area->applied, c.applied);
    }
    // Easy print settings off, or a paper source that is no roll: nothing.
    favorite->getModel()->setTypeId(model::FavoriteTypePrinterDefault);
    // Together with the type set above this is the first row's state, which gave 1, so a 0 below
    // comes from the one condition changed.
    area->setIsUsingEasyPrintSettings(false);
    area->applied = 0;
    setting->setIsUseEasyPrintSettings(false);
    window->printStart().runEasyPrintSettings();
    EXPECT_EQ(area->applied, 0);
    // Turned on again, so that the paper source is the only condition missing in the last run.
    setting->setIsUseEasyPrintSettings(true);
    // The current bin is renamed in place; no other bin is selected.
    setting->getCurrentInputBin()->setId("SHEET");
    EXPECT_FALSE(window->printStart().isSelectedRollPaperExceptAuto());
    window->printStart().runEasyPrintSettings();
    EXPECT_EQ(area->applied, 0);
}

} // namespace
} // namespace qmk::presentationtest
