// The media information file ("MediaInfo.xml" in a registered printer's
// folder): the media category of each of the printer's media types.
//
//   <mediainfo>
//     <media_category_list>
//       <media_category id="MEDIA TYPE ID">03</media_category>
//     </media_category_list>
//   </mediainfo>
//
// A category read that is not one of "01" to "14" comes back as "12".
#pragma once

#include "dp/Export.h"
#include "dp/discovery/MediaCategoryInfo.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT MediaInfo {
public:
    std::vector<MediaCategoryInfo> mediaCategoryInfos() const { return mediaCategoryInfos_; }
    void setMediaCategoryInfos(const std::vector<MediaCategoryInfo>& infos) {
        mediaCategoryInfos_ = infos;
    }
    void setMediaCategoryInfos(std::vector<MediaCategoryInfo>&& infos) {
        mediaCategoryInfos_ = std::move(infos);
    }

    // 0 when written (atomically: a failed save keeps the old file), 1 otherwise.
    int save(const std::string& path) const;
    // Replaces the list with the file's entries: 0 when the document was read
    // (also without a list), 1 when it cannot be read or has no root element
    // (the list is then empty).
    int load(const std::string& path);

private:
    std::vector<MediaCategoryInfo> mediaCategoryInfos_;
};

} // namespace dp::discovery
