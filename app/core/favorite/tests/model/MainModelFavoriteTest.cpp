// Favourites and undo over the real start-up and the eight real models,
// across runs in the same per-test user folders: a favourite registered in
// one run is the next run's start-up favourite; an edit makes the favourite
// custom; Undo restores the custom state from its snapshot and Redo the
// edited one; a tone-curve edit empties the undo history.
#include "MainModelFixture.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/ToneCurveSet.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/favorite/CurrentFavoriteSerializer.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qmk::model::testing {
namespace {

class MainModelFavorites : public MainModelTest {
protected:
    std::shared_ptr<MainModel> startModel() {
        auto model = createModel();
        EXPECT_NO_THROW(model->initializeAtStartup());
        return model;
    }
    static std::unique_ptr<service::OperationHistoryService> historyService(MainModel& model) {
        return model.getMediator()->serviceContainer()->operationHistoryService();
    }
    static void setBrightness(MainModel& model, int value) {
        model.getMediator()->operateModel([&] {
            model.getCorrectionSettings()->setBrightness(value);
            return MQTResult::Success;
        });
    }
};

TEST_F(MainModelFavorites, AFavoriteRegisteredInOneRunStartsTheNextAndUndoRestoresTheCustomState) {
    registerRollPrinter("SN-A");
    std::string fileName;
    {
        const auto model = startModel();
        const auto favorite = model->getFavorite();
        EXPECT_TRUE(favorite->isCurrentFavoritePrinterDefault());
        useDriverColorMode(*model);
        setBrightness(*model, 10);
        ASSERT_TRUE(favorite->getCurrentFavorite()->isCustomFavorite());
        ASSERT_EQ(favorite->registerCurrentSetting("Bright"), MQTResult::Success);
        fileName = favorite->getCurrentFavorite()->getFileName();
        model->endProcessing();
    }
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    // The start-up favourite is "Bright". The colour model adjusts the
    // profile the emulator's printer cannot offer, so the custom favourite
    // follows it as current, and "Bright" stays listed unchanged.
    const auto& list = favorite->getFavorites();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->getName(), "Bright");
    EXPECT_EQ(list[1]->getFileName(), fileName);
    EXPECT_TRUE(list[2]->isCustomFavorite());
    EXPECT_EQ(favorite->getCurrentFavorite(), list[2]);
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 10);
    // The print history's capture is the current state.
    EXPECT_EQ(CurrentFavoriteSerializer(favorite)
                  .serializeCurrentFavorite()
                  .correctionSettings.brightness,
              10);

    // An undoable edit of the custom state: its snapshot, then the change;
    // Undo restores the state from the snapshot, Redo the edited one.
    historyService(*model)->operateWithRecordHistory([&] {
        setBrightness(*model, -20);
        return MQTResult::Success;
    });
    EXPECT_EQ(model->getOperationHistory()->size(), 1u);
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo());
    historyService(*model)->undo();
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 10);
    EXPECT_TRUE(favorite->getCurrentFavorite()->isCustomFavorite());
    EXPECT_TRUE(model->getOperationHistory()->getCanRedo());
    EXPECT_EQ(favorite->getFavorites().size(), 3u);
    historyService(*model)->redo();
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), -20);
    EXPECT_FALSE(model->getOperationHistory()->getCanRedo());
    // A clearing operation empties the history.
    historyService(*model)->operateWithClearAllHistories([] { return MQTResult::Success; });
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
}

TEST_F(MainModelFavorites, AToneCurveEditAfterStartUpMakesTheFavoriteCustomAndEmptiesTheHistory) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    ASSERT_TRUE(favorite->isCurrentFavoritePrinterDefault());
    historyService(*model)->recordCurrentHistory();
    ASSERT_EQ(model->getOperationHistory()->size(), 1u);
    model->getCorrectionSettings()->getToneCurves()->getRgb()->setName("edited");
    EXPECT_TRUE(favorite->getCurrentFavorite()->isCustomFavorite());
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
}

TEST_F(MainModelFavorites, ARegistrationClearsTheUndoHistoryOnlyWhenItSucceeds) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto favorite = model->getFavorite();
    const auto registerAs = [&](const std::string& name) {
        return historyService(*model)->operateWithClearAllHistories(
            [&] { return favorite->registerCurrentSetting(name); },
            [](MQTResult result) { return result == MQTResult::Success; });
    };
    historyService(*model)->recordCurrentHistory();
    ASSERT_EQ(model->getOperationHistory()->size(), 1u);
    // The favourite folder's place is taken by a file.
    const std::filesystem::path folder = UserDataPath::getFavoriteDirPath();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";
    EXPECT_EQ(registerAs("F"), MQTResult::DiskWrite);
    EXPECT_EQ(model->getOperationHistory()->size(), 1u);
    EXPECT_EQ(favorite->getFavorites().size(), 1u);
    std::filesystem::remove(folder);
    EXPECT_EQ(registerAs("F"), MQTResult::Success);
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
    EXPECT_TRUE(favorite->getCurrentFavorite()->isRegisteredFavorite());
}

TEST_F(MainModelFavorites, ATruncatedListIsKeptAsideAndTheFavoriteFilesOutliveTheQuit) {
    registerRollPrinter("SN-A");
    std::string fileName;
    {
        const auto model = startModel();
        ASSERT_EQ(model->getFavorite()->registerCurrentSetting("Kept"), MQTResult::Success);
        fileName = model->getFavorite()->getCurrentFavorite()->getFileName();
        model->endProcessing();
    }
    const std::string listPath = UserDataPath::getFavoritesFilePath();
    std::filesystem::resize_file(listPath, std::filesystem::file_size(listPath) / 2);
    {
        const auto model = startModel();
        EXPECT_TRUE(model->getFavorite()->isCurrentFavoritePrinterDefault());
        EXPECT_EQ(model->getFavorite()->getFavorites().size(), 1u);
        model->endProcessing();
    }
    const std::filesystem::path folder = UserDataPath::getFavoriteDirPath();
    EXPECT_TRUE(std::filesystem::exists(folder / fileName));
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        keptAside += entry.path().filename().string().rfind("Favorites.xml.unreadable-", 0) == 0;
    }
    EXPECT_EQ(keptAside, 1);
}

} // namespace
} // namespace qmk::model::testing
