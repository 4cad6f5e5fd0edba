/*
 * Checks a list of frame sizes and filters it in place, keeping the order of the entries that
 * remain.
 */
#include "qmk/gallerywrap/GWFrameSizeListData.h"

#include <algorithm>
#include <set>
#include <utility>

namespace qmk::model {

// An empty list counts as valid.
bool GWFrameSizeListData::isValid() const {
    return std::all_of(paperSizes.begin(), paperSizes.end(),
                       [](const GWFrameSizeData& data) { return data.isValid(); });
}

void GWFrameSizeListData::removeDuplicateFileInfos(int32_t minWidth, int32_t maxWidth,
                                                   int32_t minHeight, int32_t maxHeight) {
    std::vector<GWFrameSizeData> kept;
    std::set<std::string> names;
    for (auto& data : paperSizes) {
        // The limits themselves are allowed. A rejected entry does not claim its name: with a
        // maximum width of 500, an "A" of 600 is dropped, a later "A" of 300 is kept and a third
        // "A" is a duplicate.
        if (data.Name.empty() || names.count(data.Name) != 0 || data.Horizontal < minWidth ||
            data.Horizontal > maxWidth || data.Vertical < minHeight || data.Vertical > maxHeight) {
            continue;
        }
        // The name must be recorded before the move below empties the entry.
        names.insert(data.Name);
        kept.push_back(std::move(data));
    }
    paperSizes = std::move(kept);
}

} // namespace qmk::model
