#include "qmk/core/favorite/FavoriteInitializeService.h"

#include "qmk/analytics/GARecordService.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/userdata/IFavoriteInitializer.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::service {

void FavoriteInitializeService::initializeAtStartup(
    const std::vector<model::IFavoriteDataSerializable*>& models) {
    favorite_.initializeAtStartup(models);
}

void FavoriteInitializeService::applyFavoriteAtStartup(const GARecordService* recorder,
                                                       std::uint32_t majorVersion,
                                                       std::uint32_t minorVersion,
                                                       const std::string& text) {
    if (printer_.getNumOfRegisteredPrinters() == 0) {
        favorite_.changeCurrentToPrinterDefault(true);
    }
    if (recorder != nullptr) {
        recorder->recordEventAtCollabCollaborationStartup(majorVersion, minorVersion, text);
    }
    for (;;) {
        const MQTResult result = favorite_.applyCurrentFavoriteToAllSerializables();
        if (result == MQTResult::Success) {
            return;
        }
        if (result == MQTResult::FavoriteSubstituted) {
            favorite_.changeCurrentToCustom(true);
            return;
        }
        // The printer default always applies; should it not, nothing else
        // is left to fall back to.
        if (favorite_.isCurrentFavoritePrinterDefault()) {
            return;
        }
        bool fellBack = false;
        if (favorite_.isCurrentFavoriteRelation()) {
            fellBack = favorite_.changeCurrentToPrevCurrent();
            favorite_.removeFavorite(model::FavoriteTypeRelation, std::string(), false);
        }
        if (!fellBack) {
            favorite_.changeCurrentToPrinterDefault(true);
        }
    }
}

} // namespace qmk::service
