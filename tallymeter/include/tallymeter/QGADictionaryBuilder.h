// Hit builders: one map of JSON value texts per report.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tallymeter {

// Key text to value text; every value text is already in its JSON form.
using ValueMap = std::map<std::string, std::string>;

// A number as the application hands it: whole or real.
using Number = std::variant<std::int64_t, double>;

// The decimal form of a number: whole numbers without a point, real numbers
// in their shortest form that reads back to the same value (1.5, 0.1).
std::string numberText(const Number& number);

class QGADictionaryBuilder {
public:
    virtual ~QGADictionaryBuilder() = default;
    // The live map, not a copy.
    ValueMap& build() { return dictionary_; }

protected:
    ValueMap dictionary_;
};

// Stores values in their JSON form: a string between double quotes (not yet
// escaped), a number in decimal, a Boolean as true or false. An empty key
// stores nothing; an existing key is replaced.
class QGADictionarySetter : public QGADictionaryBuilder {
public:
    void setStringValue(std::string_view value, std::string_view key);
    void setNumberValue(const Number& value, std::string_view key);
    void setBoolValue(bool value, std::string_view key);
    // Adds every entry of a map of value texts, replacing equal keys.
    void setDictionary(const ValueMap& values);
    ValueMap& getDictionary() { return dictionary_; }
};

// "page_view" of a screen; the location defaults to the screen.
class QGAScreenViewBuilder : public QGADictionaryBuilder {
public:
    QGAScreenViewBuilder(const std::optional<std::string>& screen,
                         const std::optional<std::string>& location);
};

// "ua_event" with category, action and optional label and value.
class QGAEventBuilder : public QGADictionaryBuilder {
public:
    QGAEventBuilder(const std::optional<std::string>& category,
                    const std::optional<std::string>& action,
                    const std::optional<std::string>& label, const std::optional<Number>& value);
};

// "ua_timing" with category, value, name and optional label.
class QGATimingBuilder : public QGADictionaryBuilder {
public:
    QGATimingBuilder(const std::optional<std::string>& category, const std::optional<Number>& value,
                     const std::optional<std::string>& name,
                     const std::optional<std::string>& label);
};

// Free parameters added one by one; the caller stores the event name under "name".
class QGAParameterBuilder : public QGADictionaryBuilder {
public:
    void setParamString(const std::optional<std::string>& value,
                        const std::optional<std::string>& key);
    void setParamNumber(const std::optional<Number>& value, const std::optional<std::string>& key);
    void setParamBoolean(bool value, const std::optional<std::string>& key);
};

} // namespace tallymeter
