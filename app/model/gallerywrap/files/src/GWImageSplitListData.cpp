/*
 * Checks and filters the list of image splits; unlike the frame-size list, an empty one is not
 * valid.
 */
#include "qmk/gallerywrap/GWImageSplitListData.h"

#include <algorithm>
#include <set>

namespace qmk::model {

bool GWImageSplitListData::isValid() const {
    return !splits.empty() &&
           std::all_of(splits.begin(), splits.end(),
                       [](const GWImageSplitData& data) { return data.isValid(); });
}

void GWImageSplitListData::removeDuplicateFileInfos() {
    std::vector<GWImageSplitData> kept;
    std::set<GWImageSplitType> types;
    for (const auto& data : splits) {
        // Validity is tested first, so an invalid entry does not claim its type and a later valid
        // one is kept.
        if (data.isValid() && types.insert(data.Type).second) {
            kept.push_back(data);
        }
    }
    splits = std::move(kept);
}

} // namespace qmk::model
