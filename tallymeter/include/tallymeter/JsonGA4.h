// The hand-written JSON body of one report and its text utilities.
#pragma once

#include <tallymeter/QGADictionaryBuilder.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallymeter {

// Each writer returns true and sets `out` on success; on refusal it writes
// its error lines to the library log and leaves `out` untouched.
class JsonGA4 {
public:
    static bool build(std::string& out, const ValueMap& common, const ValueMap& userProperties,
                      const ValueMap& events);
};

class CommonCreater {
public:
    static bool create(std::string& out, const ValueMap& common);
};

class UserPropertiesCreater {
public:
    static bool create(std::string& out, const ValueMap& userProperties);
};

class EventsCreater {
public:
    static bool create(std::string& out, const ValueMap& events);
    static bool createParams(std::string& out, const ValueMap& params);
};

class QGAJsonUtil {
public:
    // The text without a surrounding pair of double quotes, else unchanged.
    static std::string removeDoubleQuotstion(std::string_view text);
    // JSON escaping: the named escapes, and \u00XX for other control characters.
    static std::string addEscapesequence(std::string_view text);
    // An ASCII letter followed by ASCII letters, digits and underscores
    // (the surrounding quotes removed first).
    static bool isValidName(std::string_view name);
    // The value text as it goes into the body: unquoted texts (numbers, true,
    // false) as they are, strings escaped between double quotes.
    static std::string writeValue(std::string_view valueText);
};

class QGAUtil {
public:
    // The first 36 UTF-16 code units of a longer text (never half a pair).
    static std::string asNecessaryCutString(std::string_view text);
    // CityHash64 (version 1.0) of the UTF-8 bytes.
    static std::uint64_t hashWithString(std::string_view text);
    // The length of a UTF-8 text in UTF-16 code units.
    static std::size_t utf16Length(std::string_view text);
};

} // namespace tallymeter
