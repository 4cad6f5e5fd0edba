// The tone-curve file: one line per curve, "key=x,y x,y ...", CR LF at the
// end of each, the keys in byte order. Composed and parsed here; the tone-curve
// set decides which curve goes under which key.
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qmk::model {

class ToneCurveFile {
public:
    static constexpr const char* KEY_MASTER = "ToneCurveMaster";
    static constexpr const char* KEY_RED = "ToneCurveRed";
    static constexpr const char* KEY_GREEN = "ToneCurveGreen";
    static constexpr const char* KEY_BLUE = "ToneCurveBlue";

    using Points = std::vector<common::PointValue<int32_t>>;
    // Ordered by the keys' bytes, the order of the file.
    using Entries = std::map<std::string, Points>;

    // The whole file's text.
    static std::string compose(const Entries& entries);
    // Replaces the file's content in one step; false when that fails.
    static bool write(const std::string& path, const Entries& entries);

    // The lines of text, a later key replacing an earlier one; keys and
    // points are taken as written, not checked against the curves' rules.
    // kLoaded (no lines gives no entries) or kMalformed.
    static MQTResult parse(const std::string& text, Entries& entries);
    // The file read whole, then parse; kUnreadable when it cannot be opened
    // or read. entries is only changed on success.
    static MQTResult read(const std::string& path, Entries& entries);
};

} // namespace qmk::model
