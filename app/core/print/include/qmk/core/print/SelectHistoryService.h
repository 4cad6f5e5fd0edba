// The two selection histories of the print settings (recent paper sizes and
// slot sizes): read from their files at start-up, written at quit, the
// paper size entries that stand in the list only as history entries, and a
// new choice recorded. No transaction of its own.
#pragma once

#include "qmk/common/PreferencesSaving.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {
class IPrintSettingAccessor;
class IPrintSettingModifier;
} // namespace qmk::model

namespace qmk::service {

class SelectHistoryService {
public:
    // The marker the print settings append to a history entry's paper size id.
    static constexpr const char* kSelectHistoryMarker = "_selectHistory";

    SelectHistoryService(const model::IPrintSettingAccessor& accessor,
                         model::IPrintSettingModifier& modifier)
        : accessor_(accessor)
        , modifier_(modifier) {}

    // The position of the paper size in the current list, the marker and
    // what follows it cut off first; -1 when the list has none with that id.
    int32_t getSelectPaperSizeIndex(std::string id) const;
    // The id holds the marker (letter case counts).
    bool isSelectHistoryPaperSize(const std::string& id) const;
    // Only when add is set: the paper size at the index goes to the front of
    // the history and becomes current again.
    void addSelectHistoryPaperSizeIdsAtIndex(int32_t index, bool add);
    void addSelectHistorySlotSizeIds(const std::string& id);
    // Both files, paper sizes first: those that could not be written.
    std::vector<common::PreferencesSaveFailure> xmlWrite() const;
    // Each history from its file; a file that cannot be read leaves that
    // history as it was.
    void xmlRead();

private:
    const model::IPrintSettingAccessor& accessor_;
    model::IPrintSettingModifier& modifier_;
};

} // namespace qmk::service
