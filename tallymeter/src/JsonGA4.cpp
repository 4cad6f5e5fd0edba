// The hand-written JSON body: common fields, user properties and one event.
#include <tallymeter/JsonGA4.h>

#include "LogMacros.h"

namespace tallymeter {

namespace {

// Builds one JSON body as text from three maps whose values are already in JSON form: a string
// carries its own quotes, a number or Boolean is bare. JsonGA4::build runs the creators in turn
// and joins their fragments, which are members of the outer object and not valid JSON alone. A
// creator that refuses its input logs the reason and returns false, and its output is assigned
// only once the whole fragment is ready. Length limits count UTF-16 units of the text without its
// outer quotes and before escaping.
constexpr std::size_t kMaxUserProperties = 25;
constexpr std::size_t kMaxUserPropertyKey = 24;
constexpr std::size_t kMaxUserPropertyValue = 36;
// Holds for the event name and for parameter keys alike.
constexpr std::size_t kMaxName = 40;
constexpr std::size_t kMaxParamValue = 100;
// Equal to kMaxUserPropertyValue, so a text cut by asNecessaryCutString still passes the length
// check for user properties. Change the two together.
constexpr std::size_t kCutLength = 36;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One entry "key":value; keys are written as they are.
void writeEntry(std::string& out, const std::string& key, const std::string& value) {
    out += '"';
    out += key;
    out += "\":";
    out += QGAJsonUtil::writeValue(value);
}

// Lets the loops add a comma after each entry without knowing which is last. Text without a
// trailing comma stays as it is.
void dropTrailingComma(std::string& text) {
    if (!text.empty() && text.back() == ',')
        text.pop_back();
}

} // namespace

// Counts from UTF-8 lead bytes alone, without decoding. A two-byte or three-byte character adds 1;
// a four-byte one adds 1 as a first byte and 1 more for its high lead byte, so 2 in all. The input
// is taken to be valid UTF-8.
std::size_t QGAUtil::utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if ((byte & 0xC0) != 0x80)
            ++units; // the first byte of a character
        if (byte >= 0xF0)
            ++units; // outside the basic plane: a surrogate pair
    }
    return units;
}

// Keeps the longest prefix of whole characters that fits kCutLength, measured as in utf16Length.
std::string QGAUtil::asNecessaryCutString(std::string_view text) {
    if (utf16Length(text) <= kCutLength)
        return std::string(text);
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t charUnits = byte >= 0xF0 ? 2 : 1;
        // Tested before the character is taken, so a surrogate pair is never halved: with 35 units
        // used, a character of 2 would make 37, and the result ends at 35.
        if (units + charUnits > kCutLength)
            break;
        units += charUnits;
        ++i;
        // Takes the continuation bytes along with their first byte, so the cut falls between
        // characters.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return std::string(text.substr(0, i));
}

// Removes one pair of outer quotes, and only when both are there. The size test keeps a lone quote
// from counting as both ends. Inner quotes stay, and callers can tell from the length whether a
// pair was removed.
std::string QGAJsonUtil::removeDoubleQuotstion(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

std::string QGAJsonUtil::addEscapesequence(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative and pass for control characters. They are copied unchanged instead.
            if (static_cast<unsigned char>(ch) < 0x20) {
                // JSON allows no raw control character inside a string.
                out += "\\u00";
                out += kHex[(ch >> 4) & 0xF];
                out += kHex[ch & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// Accepts a letter followed by letters, digits or underscores, all ASCII, with or without outer
// quotes: page_view passes, 2nd_view and page-view do not. Length is checked separately by the
// callers.
bool QGAJsonUtil::isValidName(std::string_view name) {
    const std::string bare = removeDoubleQuotstion(name);
    if (bare.empty() || !isLetter(bare.front()))
        return false;
    for (const char c : bare) {
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

std::string QGAJsonUtil::writeValue(std::string_view valueText) {
    const std::string bare = removeDoubleQuotstion(valueText);
    // Equal sizes mean that no quotes were removed, so the value is a number or Boolean and goes
    // out as it is. A quoted value is escaped between its quotes: "a"b" becomes "a\"b". Plain text
    // must therefore reach this point quoted.
    if (bare.size() == valueText.size())
        return bare;
    return '"' + addEscapesequence(bare) + '"';
}

// Writes the entries without braces around them, since they become direct members of the outer
// object. An empty map is refused, as build would otherwise put a comma after nothing.
bool CommonCreater::create(std::string& out, const ValueMap& common) {
    if (common.empty()) {
        QGA_ERROR("QGACommonCreater::create",
                  "[QGACommonCreater::create] common parameter is not set.");
        return false;
    }
    std::string text;
    for (const auto& [key, value] : common) {
        writeEntry(text, key, value);
        text += ',';
    }
    dropTrailingComma(text);
    out = std::move(text);
    return true;
}

bool UserPropertiesCreater::create(std::string& out, const ValueMap& userProperties) {
    constexpr const char* kFunc = "QGAUserPropertiesCreater::create";
    if (userProperties.empty()) {
        QGA_ERROR(kFunc, "[QGAUserPropertiesCreater::create] user_properties is not set.");
        return false;
    }
    // Exactly 25 properties are still accepted. One too many refuses the whole map; nothing is
    // dropped to make it fit.
    if (userProperties.size() > kMaxUserProperties) {
        QGA_ERROR(
            kFunc,
            "[QGAUserPropertiesCreater::create] user_properties exceeds the maximum number:%d",
            static_cast<int>(userProperties.size()));
        return false;
    }
    std::string text = "\"user_properties\":{";
    for (const auto& [key, value] : userProperties) {
        if (QGAUtil::utf16Length(key) > kMaxUserPropertyKey) {
            QGA_ERROR(
                kFunc,
                "[QGAUserPropertiesCreater::create] maximum number of characters in key exceeded.");
            QGA_ERROR(kFunc, "[QGAUserPropertiesCreater::create] key:%s", key.c_str());
            return false;
        }
        // Only the measuring uses the bare text; the value itself is written from its stored form,
        // whose quotes tell writeValue that it is a string.
        const std::string bare = QGAJsonUtil::removeDoubleQuotstion(value);
        if (QGAUtil::utf16Length(bare) > kMaxUserPropertyValue) {
            QGA_ERROR(kFunc, "[QGAUserPropertiesCreater::create] maximum number of characters in "
                             "value exceeded.");
            QGA_ERROR(kFunc, "[QGAUserPropertiesCreater::create] key:%s value:%s", key.c_str(),
                      bare.c_str());
            return false;
        }
        // Each property is an object of its own: key plan with value "pro" becomes
        // "plan":{"value":"pro"}.
        text += '"';
        text += key;
        text += "\":{\"value\":";
        text += QGAJsonUtil::writeValue(value);
        text += "},";
    }
    dropTrailingComma(text);
    text += '}';
    out = std::move(text);
    return true;
}

// Takes one flat map in which "name" is the event's name and the other entries are its parameters,
// and writes an array holding that single event.
bool EventsCreater::create(std::string& out, const ValueMap& events) {
    constexpr const char* kFunc = "QGAEventsCreater::create";
    if (events.empty()) {
        QGA_ERROR(kFunc, "[QGAEventsCreater::create] events is not set.");
        return false;
    }
    const auto name = events.find("name");
    if (name == events.end()) {
        QGA_ERROR(kFunc, "[QGAEventsCreater::create] events name is not set.");
        return false;
    }
    const std::string bareName = QGAJsonUtil::removeDoubleQuotstion(name->second);
    if (!QGAJsonUtil::isValidName(name->second)) {
        QGA_ERROR(kFunc, "[QGAEventsCreater::create] value format error.");
        QGA_ERROR(kFunc, "[QGAEventsCreater::create] value:%s", bareName.c_str());
        return false;
    }
    if (QGAUtil::utf16Length(bareName) > kMaxName) {
        QGA_ERROR(kFunc,
                  "[QGAEventsCreater::create] maximum number of characters in value exceeded.");
        QGA_ERROR(kFunc, "[QGAEventsCreater::create] key:name value:%s", bareName.c_str());
        return false;
    }
    // The name goes in as stored. The check above leaves only letters, digits and underscores in
    // it, so nothing needs escaping.
    std::string text = "\"events\":[{\"name\":" + name->second;
    // Works on a copy, because "name" has to leave the parameters while the caller's map stays
    // unchanged.
    ValueMap params = events;
    params.erase("name");
    // An event with nothing but a name gets no "params" member; a refused parameter refuses the
    // whole event.
    if (!params.empty()) {
        std::string paramsText;
        if (!createParams(paramsText, params))
            return false;
        text += ',';
        text += paramsText;
    }
    text += "}]";
    out = std::move(text);
    return true;
}

// Checks each key for form and length and each value for length before writing it. The first
// failure ends the call with out untouched.
bool EventsCreater::createParams(std::string& out, const ValueMap& params) {
    constexpr const char* kFunc = "QGAEventsCreater::createParams";
    std::string text = "\"params\":{";
    for (const auto& [key, value] : params) {
        if (!QGAJsonUtil::isValidName(key)) {
            QGA_ERROR(kFunc, "[QGAEventsCreater::createParams] key format error.");
            QGA_ERROR(kFunc, "[QGAEventsCreater::createParams] key:%s", key.c_str());
            return false;
        }
        if (QGAUtil::utf16Length(key) > kMaxName) {
            QGA_ERROR(
                kFunc,
                "[QGAEventsCreater::createParams] maximum number of characters in key exceeded.");
            QGA_ERROR(kFunc, "[QGAEventsCreater::createParams] key:%s", key.c_str());
            return false;
        }
        const std::string bare = QGAJsonUtil::removeDoubleQuotstion(value);
        if (QGAUtil::utf16Length(bare) > kMaxParamValue) {
            QGA_ERROR(
                kFunc,
                "[QGAEventsCreater::createParams] maximum number of characters in value exceeded.");
            QGA_ERROR(kFunc, "[QGAEventsCreater::createParams] key:%s value:%s", key.c_str(),
                      bare.c_str());
            return false;
        }
        writeEntry(text, key, value);
        text += ',';
    }
    dropTrailingComma(text);
    text += '}';
    out = std::move(text);
    return true;
}

bool JsonGA4::build(std::string& out, const ValueMap& common, const ValueMap& userProperties,
                    const ValueMap& events) {
    std::string commonText;
    std::string userPropertiesText;
    std::string eventsText;
    // Stops at the first creator that refuses, so a body needs at least one common field, one user
    // property and a named event. On failure out keeps its earlier content.
    if (!CommonCreater::create(commonText, common) ||
        !UserPropertiesCreater::create(userPropertiesText, userProperties) ||
        !EventsCreater::create(eventsText, events))
        return false;
    out = '{' + commonText + ',' + userPropertiesText + ',' + eventsText + '}';
    return true;
}

} // namespace tallymeter
