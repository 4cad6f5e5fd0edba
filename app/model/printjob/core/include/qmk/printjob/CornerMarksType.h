// The style of the corner marks; the name shown is the string key beside
// each. Inner-corner marks exist only for the two Western styles.
#pragma once

#include <cstdint>

namespace qmk::model {

enum CornerMarksType : int32_t {
    WesternStyle1 = 0, // "IDS_REGISTRATIONMARKS_WESTERNSTYLE1": trim lines 3 mm inside
    WesternStyle2 = 1, // "IDS_REGISTRATIONMARKS_WESTERNSTYLE2": trim lines on the edges
    JapaneseStyle = 2, // "IDS_REGISTRATIONMARKS_JAPANESESTYLE": double marks, 3 mm bleed
};

} // namespace qmk::model
