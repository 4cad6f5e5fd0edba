#include "qmk/userdata/AddFavoriteWindowManager.h"

#include "qmk/common/Rect.h"
#include "qmk/printsettings/PrinterInfoUtility.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistoryInfo.h"

namespace qmk::model {

namespace {

// The length a nesting print's roll paper is shown with: 18 m.
constexpr int32_t kNestingPaperLength100mm = 1800000;

} // namespace

std::shared_ptr<AddFavoriteWindowManager> AddFavoriteWindowManager::create() {
    return qmk::createInstance<AddFavoriteWindowManager, AddFavoriteWindowManagerBase>();
}

std::shared_ptr<AddFavoriteWindowManager>
AddFavoriteWindowManager::create(const PrintHistoryInfo& entry) {
    print_history::PrintHistoryInfoData record = entry.printHistoryInfoData();
    if (record.layoutCategoryType.isNesting()) {
        const auto paper =
            Rect::create(0, 0, record.printSetting.rollPaperOption.currentRollPaperInfo.width,
                         kNestingPaperLength100mm);
        record.printSetting.currentPaperSize.name =
            common::PrinterInfoUtility::makePaperRectText(*paper);
    }
    // An entry without usable settings gives a favourite without any, which
    // shows its name alone.
    const favorite::FavoriteInfoData settings = record;
    auto favorite =
        FavoriteInfo::create(FavoriteTypeRegistered, record.name, record.fileName,
                             entry.hasValidPrintHistoryInfoData() ? &settings : nullptr);
    auto manager = create();
    manager->setFavoriteInfo(favorite);
    return manager;
}

void AddFavoriteWindowManager::onFavoriteInfoChanged() {
    const auto favorite = getFavoriteInfo();
    if (!favorite) {
        return;
    }
    setName(favorite->getName());
    const favorite::FavoriteInfoData* data = favorite->favoriteInfoData();
    if (data == nullptr) {
        return;
    }
    setImgeFileName(data->getImageFileNameForDisplay());
    setPrintTime(DateTime::create(data->printHistory.printTime));
    setComment(data->printHistory.comment);
}

std::shared_ptr<FavoriteInfo> AddFavoriteWindowManager::getAddFavoriteInfo() {
    const auto favorite = getFavoriteInfo();
    if (!favorite) {
        return favorite;
    }
    favorite->setName(getName());
    if (const favorite::FavoriteInfoData* stored = favorite->favoriteInfoData()) {
        favorite::FavoriteInfoData data = *stored;
        data.printHistory.comment = getComment();
        favorite->setFavoriteInfoData(data);
    }
    return favorite;
}

} // namespace qmk::model
