// A small reader of XML property lists for "admbase.plist": dictionaries
// and strings, other values kept as non-strings. No network, DTD or entity
// expansion; a nest deeper than a plist needs is refused.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace admlog {

struct PlistValue {
    enum class Kind { String, Dictionary, Other } kind = Kind::Other;
    std::string text;
    std::map<std::string, std::shared_ptr<PlistValue>> entries;
};

// The root value, or none when the file cannot be read as a property list.
std::optional<PlistValue> readPropertyList(const std::string& path);

// The value of key in dictionary, or null.
const PlistValue* getObjectValueFromDictionary(const PlistValue& dictionary, const char* key);

} // namespace admlog
