// The application's key-value store (its user defaults) as the library sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tallymeter {

// One stored value: a Boolean, a whole number, a real number or a text.
using DefaultsValue = std::variant<bool, std::int64_t, double, std::string>;

// The store the application hands in; the library reads "UserUUID",
// "GADebugMode" and "GALogLevel" from it and writes "UserUUID" back.
// Implementations must be safe for concurrent use.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The value under `key`, or nothing when the key is absent.
    virtual std::optional<DefaultsValue> value(const std::string& key) const = 0;
    virtual void setValue(const std::string& key, const DefaultsValue& value) = 0;
    // Writes the store to its backing file at once; false when that failed.
    virtual bool synchronize() = 0;
};

// The Boolean reading of a stored value: a Boolean as it is, a number when it
// is not zero, a text when it begins with Y, y, T, t or a digit 1 to 9.
bool boolValue(const DefaultsValue& value);

} // namespace tallymeter
