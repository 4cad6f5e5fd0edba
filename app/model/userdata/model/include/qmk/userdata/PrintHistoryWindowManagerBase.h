// Stored properties of the print history window's model: the working lists
// of history entries and favourites, the two selections and the entry chosen
// to be applied.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/FavoriteBase.h"
#include "qmk/userdata/PrintHistoryInfoManagerBase.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class PrintHistoryWindowManagerBase : public Observable {
    QMK_MODEL_BASE(PrintHistoryWindowManagerBase)
    QMK_PROPERTY(PrintHistoryInfoList, PrintHistories, PrintHistoryWindowManager_PrintHistories)
    QMK_PROPERTY(FavoriteInfoList, Favorites, PrintHistoryWindowManager_Favorites)
    QMK_PROPERTY(int32_t, CurrentPrintHistoryIndex,
                 PrintHistoryWindowManager_CurrentPrintHistoryIndex, 0)
    QMK_PROPERTY(int32_t, CurrentFavoriteIndex, PrintHistoryWindowManager_CurrentFavoriteIndex, 0)
    QMK_PROPERTY(std::shared_ptr<PrintHistoryInfo>, ApplyPrintHistory,
                 PrintHistoryWindowManager_ApplyPrintHistory)

public:
    // Makes every observer read the favourites and their selection again.
    void notifyFavorite() { onNotifyFavorite(); }

protected:
    virtual void onNotifyFavorite() {}
};

} // namespace qmk::model
