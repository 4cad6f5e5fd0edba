// The presentation's door to the favourite services: each function makes a new
// service, owned by the caller, over the models of the document the main
// mediator holds, as the mediator's service containers do; none before the
// start-up made the containers or while a model the service needs is missing.
// The caller includes the header of the service it uses.
#pragma once

#include "qmk/userdata/FavoriteInfoList.h"
#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/userdata/PrintHistoryInfoList.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::model {
class MainMediator;
class PrintHistoryInfo;
} // namespace qmk::model

namespace qmk::application_service {
class FavoriteAreaOperationService;
} // namespace qmk::application_service

namespace qmk::service {
class FavoriteInitializeService;
class FavoriteUpdateService;
} // namespace qmk::service

namespace qmk::door {

std::unique_ptr<service::FavoriteInitializeService>
favoriteInitializeService(const model::MainMediator& document);
std::unique_ptr<service::FavoriteUpdateService>
favoriteUpdateService(const model::MainMediator& document);
std::unique_ptr<application_service::FavoriteAreaOperationService>
favoriteAreaOperationService(const model::MainMediator& document);

// The mediator's favourite commands: a favourite applied (0 or 11 when it
// took), removed, the list copied, the print history and favourites
// window's commit, and the printer default after the first printer.
MQTResult changeCurrentFavorite(model::MainMediator& document, model::FavoriteTypeID type,
                                const std::string& fileName);
void removeFavorite(model::MainMediator& document, model::FavoriteTypeID type,
                    const std::string& fileName);
model::FavoriteInfoList cloneFavorites(const model::MainMediator& document, bool loadData);
// The window's commit answers DiskWrite when the favourites could not all be
// written.
MQTResult updateFavoriteAndPrintHistory(model::MainMediator& document,
                                        const model::FavoriteInfoList& favorites,
                                        const model::PrintHistoryInfoList& histories,
                                        const std::shared_ptr<model::PrintHistoryInfo>& applyEntry,
                                        const std::function<bool()>& confirmRemove,
                                        const std::function<void()>& afterApply);
void maintainFavoriteAtFirstTime(model::MainMediator& document);

} // namespace qmk::door
