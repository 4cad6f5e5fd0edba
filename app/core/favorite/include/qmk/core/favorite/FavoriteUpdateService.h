// Changes the current favourite and takes over the lists the print history
// and favourites window edited: the favourites, the print history and the
// entry chosen to be applied.
#pragma once

#include "qmk/userdata/FavoriteInfoList.h"
#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/userdata/PrintHistoryInfoList.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace qmk::model {
class IFavoriteAccessor;
class IFavoriteModifier;
class IGalleryWrapModifier;
class ILayoutCategoryAccessor;
class IPrintSettingModifier;
class PrintHistoryInfo;
} // namespace qmk::model

namespace qmk::service {

class LayoutSlotModifyService;
class PrintHistoryUpdateService;
class RollPaperUpdateService;

class FavoriteUpdateService {
public:
    using FollowUp = std::function<void()>;
    using ConfirmRemove = std::function<bool()>;

    // None is owned.
    FavoriteUpdateService(model::IFavoriteModifier& favorite,
                          const model::IFavoriteAccessor& favoriteAccessor,
                          model::IPrintSettingModifier& printSetting,
                          model::IGalleryWrapModifier& galleryWrap,
                          const model::ILayoutCategoryAccessor& layoutCategory)
        : favorite_(favorite)
        , favoriteAccessor_(favoriteAccessor)
        , printSetting_(printSetting)
        , galleryWrap_(galleryWrap)
        , layoutCategory_(layoutCategory) {}

    // The favourite model's answer. After 0 or 11 the follow-up (may be
    // empty) runs with the favourite's update notifications off, so that
    // its refreshes never make the chosen favourite the custom one; a
    // switch already off stays off.
    MQTResult changeCurrentFavorite(model::FavoriteTypeID type, const std::string& fileName,
                                    const FollowUp& afterChange);
    // The favourites taken over and, when the entry to apply is one of the
    // given history list's entries with valid settings, its settings
    // applied: an entry that applied has its result stored in its file (in
    // nesting the roll paper then follows the layout); one that could not
    // (3) keeps its file and result and leaves the list only when confirmed.
    // The history list then replaces the print history. When the current
    // favourite changed or settings were applied, first and second run (each
    // may be empty). Answers whether the list and whether the current
    // favourite changed; written, when given, becomes DiskWrite when the favourites
    // could not all be written (the favourite model's update), else Success.
    std::pair<bool, bool> updateFavoriteAndPrintHistory(
        const model::FavoriteInfoList& favorites, const model::PrintHistoryInfoList& histories,
        const std::shared_ptr<model::PrintHistoryInfo>& applyEntry,
        const ConfirmRemove& confirmRemove, PrintHistoryUpdateService& printHistory,
        const FollowUp& first, const FollowUp& second, RollPaperUpdateService& rollPaper,
        LayoutSlotModifyService& slots, MQTResult* written = nullptr);
    // Turns the favourite's update notifications back on when they are off.
    void stopIgnoreUpdateNotifications();

private:
    model::IFavoriteModifier& favorite_;
    const model::IFavoriteAccessor& favoriteAccessor_;
    [[maybe_unused]] model::IPrintSettingModifier& printSetting_;
    [[maybe_unused]] model::IGalleryWrapModifier& galleryWrap_;
    [[maybe_unused]] const model::ILayoutCategoryAccessor& layoutCategory_;
};

} // namespace qmk::service
