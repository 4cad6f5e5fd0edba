// The model of the window in which the print history and the favourites are
// browsed side by side: working copies of both lists and the user's choices
// while the window is open. Deleting only takes an entry out of the working
// list; the main window hands the lists to the main mediator on confirmation.
#pragma once

#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/PrintHistoryInfoData.h"
#include "qmk/userdata/PrintHistoryWindowManagerBase.h"

#include <memory>

namespace qmk::model {

class PrintHistoryWindowManager : public PrintHistoryWindowManagerBase {
public:
    static std::shared_ptr<PrintHistoryWindowManager> create();
    // The favourite selected is the first the user can delete (-1 when the
    // list holds only the printer default), the history's newest entry
    // (-1 for an empty history).
    static std::shared_ptr<PrintHistoryWindowManager> create(const FavoriteInfoList& favorites,
                                                             const PrintHistoryInfoList& histories);

    // The selected favourite leaves the working list; nothing for the
    // printer default or without a valid selection. The index stays.
    void deleteFavorite();
    // The selected entry leaves the working list, and stops being the entry
    // to apply when it was; nothing without a valid selection.
    void deletePrintHistory();
    // The selected entry becomes the one to apply; nothing without one.
    void apply();

    bool isValidCurrentFavoriteIndex(int32_t index) const;
    bool isValidCurrentPrintHistoryIndex(int32_t index) const;
    // A copy of the settings at the index; default data for an index out of
    // the list or an entry without settings.
    favorite::FavoriteInfoData getCurrentFavoriteInfoData(int32_t index) const;
    print_history::PrintHistoryInfoData getCurrentPrintHistoryInfoData(int32_t index) const;

protected:
    // Announces the favourites and their selection again, unchanged.
    void onNotifyFavorite() override;
};

} // namespace qmk::model
