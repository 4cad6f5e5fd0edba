/*
 * Moves the selection histories of papers and slot sizes between the print settings and two user
 * data files. xmlWrite asks the accessor for the ids of each history, and xmlRead hands what it
 * loads to the modifier. An id may carry a history marker, which the index lookup cuts off first.
 */
#include "qmk/core/print/SelectHistoryService.h"

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/userdata/PaperSizeHistoryUserData.h"

#include <cerrno>

#include <vector>

namespace qmk::service {

namespace {

constexpr model::PaperSizeHistoryType kPaperSizeHistory = 0;
constexpr model::PaperSizeHistoryType kSlotSizeHistory = 1;

} // namespace

// The marker and all that follows it are cut from the by-value copy, so the caller's id stays
// whole.
int32_t SelectHistoryService::getSelectPaperSizeIndex(std::string id) const {
    if (const auto at = id.find(kSelectHistoryMarker); at != std::string::npos) {
        id.erase(at);
    }
    return accessor_.getCurrentPaperSizeIndexByID(id);
}

bool SelectHistoryService::isSelectHistoryPaperSize(const std::string& id) const {
    return id.find(kSelectHistoryMarker) != std::string::npos;
}

void SelectHistoryService::addSelectHistoryPaperSizeIdsAtIndex(int32_t index, bool add) {
    if (add) {
        modifier_.addSelectHistoryPaperSizeIdsAtIndex(index);
    }
}

void SelectHistoryService::addSelectHistorySlotSizeIds(const std::string& id) {
    modifier_.addSelectHistorySlotSizeIds(id);
}

// A failed write is recorded and the loop goes on; an empty result means both histories were
// written.
std::vector<common::PreferencesSaveFailure> SelectHistoryService::xmlWrite() const {
    std::vector<common::PreferencesSaveFailure> failed;
    for (const bool papers : {true, false}) {
        const model::PaperSizeHistoryUserData history(papers ? kPaperSizeHistory
                                                             : kSlotSizeHistory);
        // Cleared so that an error number left by earlier work cannot pass for the cause of this
        // write's failure.
        errno = 0;
        if (!history.write(accessor_.getSaveSelectHistoryIds(papers))) {
            failed.push_back(common::fileSaveFailure(history.filePath()));
        }
    }
    return failed;
}

// A failed read skips the modifier for that history and leaves the other to load.
void SelectHistoryService::xmlRead() {
    std::vector<std::string> papers;
    if (model::PaperSizeHistoryUserData(kPaperSizeHistory).read(&papers)) {
        modifier_.applySelectHistoryIds(papers, true);
    }
    std::vector<std::string> slots;
    if (model::PaperSizeHistoryUserData(kSlotSizeHistory).read(&slots)) {
        modifier_.applySelectHistoryIds(slots, false);
    }
}

} // namespace qmk::service
