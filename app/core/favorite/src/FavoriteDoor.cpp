#include "qmk/core/favorite/FavoriteDoor.h"

#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteInitializeService.h"
#include "qmk/core/favorite/FavoriteUpdateService.h"

namespace qmk::door {

std::unique_ptr<service::FavoriteInitializeService>
favoriteInitializeService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->favoriteInitializeService() : nullptr;
}

std::unique_ptr<service::FavoriteUpdateService>
favoriteUpdateService(const model::MainMediator& document) {
    const auto services = document.serviceContainer();
    return services ? services->favoriteUpdateService() : nullptr;
}

std::unique_ptr<application_service::FavoriteAreaOperationService>
favoriteAreaOperationService(const model::MainMediator& document) {
    const auto services = document.applicationServiceContainer();
    return services ? services->favoriteAreaOperationService() : nullptr;
}

MQTResult changeCurrentFavorite(model::MainMediator& document, model::FavoriteTypeID type,
                                const std::string& fileName) {
    return document.changeCurrentFavorite(type, fileName);
}

void removeFavorite(model::MainMediator& document, model::FavoriteTypeID type,
                    const std::string& fileName) {
    document.removeFavorite(type, fileName);
}

model::FavoriteInfoList cloneFavorites(const model::MainMediator& document, bool loadData) {
    return document.cloneFavorites(loadData);
}

MQTResult updateFavoriteAndPrintHistory(model::MainMediator& document,
                                        const model::FavoriteInfoList& favorites,
                                        const model::PrintHistoryInfoList& histories,
                                        const std::shared_ptr<model::PrintHistoryInfo>& applyEntry,
                                        const std::function<bool()>& confirmRemove,
                                        const std::function<void()>& afterApply) {
    return document.updateFavoriteAndPrintHistory(favorites, histories, applyEntry, confirmRemove,
                                                  afterApply);
}

void maintainFavoriteAtFirstTime(model::MainMediator& document) {
    document.maintainFavoriteAtFirstTime();
}

} // namespace qmk::door
