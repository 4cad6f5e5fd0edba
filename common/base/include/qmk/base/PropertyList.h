// XML property lists: the one parser of the tree. A value element is one of
// dict, array, string, integer, real, true and false; a dict holds key
// elements each followed by one value, every key once. An integer reads as
// strtoll does, saturated to 32 bits; a real as strtod does. Anything else
// (another element, a key without a value, text between the entries, a
// nest deeper than kMaxDepth) is broken input: std::invalid_argument
// ("Parameter error.").
//
// The parser reads any XML tree through PlistNode, so the application's own
// XML tree and a libxml2 document are read by the same rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qmk::base {

struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Array, Dictionary };

    Kind kind = Kind::String;
    std::string text;              // String
    std::int32_t integer = 0;      // Integer
    double real = 0.0;             // Real
    bool boolean = false;          // Boolean
    std::vector<PlistValue> items; // Array, and a Dictionary's values
    std::vector<std::string> keys; // a Dictionary's keys, beside its values in file order

    // The value of key in a dictionary, or null (also for any other kind).
    const PlistValue* find(const std::string& key) const;
};

// One node of an XML tree as the parser sees it.
class PlistNode {
public:
    virtual ~PlistNode() = default;
    virtual bool isElement() const = 0;
    // The element's name as written ("prefix:name" with a prefix).
    virtual std::string name() const = 0;
    // The text inside the element.
    virtual std::string text() const = 0;
    // Calls visit with each child (elements and text that is content) in
    // order, until a call returns false.
    virtual void eachChild(const std::function<bool(const PlistNode&)>& visit) const = 0;
};

// Nests of arrays and dictionaries deeper than this are refused, instead of
// running out of stack.
inline constexpr int kMaxPlistDepth = 200;

// The value of a value element; throws std::invalid_argument("Parameter
// error.") for broken input.
PlistValue parsePropertyList(const PlistNode& element);

// A property-list file: a "plist" element around one value element, read
// with the safe XML read. None when the file cannot be read or is not such
// a list.
std::optional<PlistValue> readPropertyListFile(const std::string& path);

} // namespace qmk::base
