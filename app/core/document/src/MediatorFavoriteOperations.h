// The main mediator's favourite side: applying and removing favourites, the
// list copies of the favourites window, committing the print history and
// favourites window, and the reset to the printer default after the first
// printer was registered. Applying a favourite pauses the tone-curve watch,
// starts the gallery-wrap mode when the favourite enters it and brings the
// dependent models up to date in one fixed order.
#pragma once

#include "qmk/core/document/MediatorContext.h"
#include "qmk/userdata/FavoriteInfoList.h"
#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/userdata/PrintHistoryInfoList.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::model {

class MainMediator;
class ModelRelationUpdater;
class PrintHistoryInfo;
class ToneCurveWatch;

class MediatorFavoriteOperations {
public:
    // None is owned.
    MediatorFavoriteOperations(MainMediator& mediator, MediatorContext& context,
                               ModelRelationUpdater& updater, ToneCurveWatch& watch)
        : mediator_(mediator)
        , context_(context)
        , updater_(updater)
        , watch_(watch) {}

    // The favourite service's answer; the follow-ups run after 0 and 11, and
    // after a failure that left the favourite's layout category over the
    // layout of another, once the layout has followed the category.
    MQTResult changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName);
    // With the printer default applied when no current favourite is left;
    // the preview is refreshed whatever went.
    void removeFavorite(FavoriteTypeID type, const std::string& fileName);
    // The copies, the collaborating application's favourite given the
    // display texts its file does not carry.
    static FavoriteInfoList cloneFavorites(const MediatorContext& context, bool loadData);
    // The undo history is emptied when the list or the current favourite
    // changed. Answers DiskWrite when the favourites could not all be written, else
    // Success.
    MQTResult updateFavoriteAndPrintHistory(const FavoriteInfoList& favorites,
                                            const PrintHistoryInfoList& histories,
                                            const std::shared_ptr<PrintHistoryInfo>& applyEntry,
                                            const std::function<bool()>& confirmRemove,
                                            const std::function<void()>& afterApply);
    // The print setting back to its defaults with the current colour mode,
    // and the printer default current (nothing applied); the starting flag
    // is borrowed meanwhile and left as found.
    void maintainFavoriteAtFirstTime();
    // The gallery wrap's, the nesting arrangement (only when the roll width
    // or borderless state changed through the favourite or the layout asks),
    // the text settings, the preview, the thumbnails and the printability.
    void updateOnModelRelationAfterFavoriteChanged();
    bool needArrangeLayoutSlot() const;

private:
    void followCategoryOfFailedApply(const std::function<void()>& followUp);

    MainMediator& mediator_;
    MediatorContext& context_;
    ModelRelationUpdater& updater_;
    ToneCurveWatch& watch_;
};

} // namespace qmk::model
