#include "qmk/core/favorite/FavoriteUpdateService.h"

#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintHistoryUpdateService.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/userdata/IFavoriteAccessor.h"
#include "qmk/userdata/IFavoriteModifier.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include <algorithm>
#include <optional>

namespace qmk::service {

namespace {

// The print history result of an entry whose settings could not be applied.
constexpr int32_t kHistoryNotApplicable = 3;

} // namespace

MQTResult FavoriteUpdateService::changeCurrentFavorite(model::FavoriteTypeID type,
                                                       const std::string& fileName,
                                                       const FollowUp& afterChange) {
    const MQTResult result = favorite_.changeCurrentFavorite(type, fileName);
    if ((result != MQTResult::Success && result != MQTResult::FavoriteSubstituted) ||
        !afterChange) {
        return result;
    }
    if (favoriteAccessor_.isIgnoringUpdateNotifications()) {
        afterChange();
    } else {
        favorite_.setIgnoreUpdateNotifications(true);
        afterChange();
        favorite_.setIgnoreUpdateNotifications(false);
    }
    return result;
}

std::pair<bool, bool> FavoriteUpdateService::updateFavoriteAndPrintHistory(
    const model::FavoriteInfoList& favorites, const model::PrintHistoryInfoList& histories,
    const std::shared_ptr<model::PrintHistoryInfo>& applyEntry, const ConfirmRemove& confirmRemove,
    PrintHistoryUpdateService& printHistory, const FollowUp& first, const FollowUp& second,
    RollPaperUpdateService& rollPaper, LayoutSlotModifyService& slots, MQTResult* written) {
    model::PrintHistoryInfoList list = histories;
    std::optional<model::print_history::PrintHistoryInfoData> settings;
    if (applyEntry && applyEntry->hasValidPrintHistoryInfoData() &&
        std::find(list.begin(), list.end(), applyEntry) != list.end()) {
        settings = applyEntry->printHistoryInfoData();
    }
    const std::pair<bool, bool> flags =
        favorite_.updateFavorites(favorites, settings ? &*settings : nullptr, written);
    if (settings) {
        const int32_t result = settings->printHistory.result;
        if (result != kHistoryNotApplicable) {
            applyEntry->setPrintHistoryResult(result);
            applyEntry->saveToFile();
            if (applyEntry->printHistoryInfoData().layoutCategoryType.isNesting()) {
                rollPaper.applyNestingRollPaperSize(&slots, {.ownTransaction = false});
            }
        } else if (confirmRemove && confirmRemove()) {
            std::erase(list, applyEntry);
        }
    }
    // A history list left unwritten is said as a favourites list is.
    if (!printHistory.updatePrintHistories(list) && written != nullptr &&
        *written == MQTResult::Success) {
        *written = MQTResult::DiskWrite;
    }
    if (flags.second || settings) {
        if (first) {
            first();
        }
        if (second) {
            second();
        }
    }
    return flags;
}

void FavoriteUpdateService::stopIgnoreUpdateNotifications() {
    if (favoriteAccessor_.isIgnoringUpdateNotifications()) {
        favorite_.setIgnoreUpdateNotifications(false);
    }
}

} // namespace qmk::service
