// The collaborating application's favourite file, "MQTSettings.xml" in the
// favourite folder's "other": read only, never written.
#pragma once

#include "qmk/userdata/CollabFavoriteInfoData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>

namespace qmk::model {

class CollabFavoriteFile {
public:
    // Reads "FavoriteSetting" with its nine elements. 0 and the values in
    // out; 5 for an empty path; 8 for a missing, unreadable or over-long
    // file, a missing element or a number that does not read, out unchanged.
    // A printer text or serial number that does not read leaves the printer
    // fields as a new record has them (the caller checks them).
    static MQTResult loadFromCollabFavoriteInfoFile(const std::string& path,
                                                    favorite::CollabFavoriteInfoData& out);
};

} // namespace qmk::model
