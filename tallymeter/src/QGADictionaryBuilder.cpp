// Hit builders and the setter that stores values in their JSON form.
#include <tallymeter/QGADictionaryBuilder.h>

#include "LogMacros.h"

#include <charconv>
#include <cmath>

namespace tallymeter {

std::string numberText(const Number& number) {
    if (const std::int64_t* whole = std::get_if<std::int64_t>(&number))
        return std::to_string(*whole);
    const double value = std::get<double>(number);
    if (!std::isfinite(value))
        return "0"; // JSON has no form for these
    // Below 1e15 a double holds whole numbers exactly and the cast fits 64 bits. Larger values go
    // to to_chars, which may use an exponent, a form that JSON also allows.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    char text[64];
    // Writes the shortest text that reads back as the same double, which fits well within 64
    // characters. No terminator is added, so the string is built up to result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Adds the quotes but does not escape the content. Escaping happens once, in
// QGAJsonUtil::writeValue; doing it here as well would double the backslashes. An empty key is
// ignored without a log line.
void QGADictionarySetter::setStringValue(std::string_view value, std::string_view key) {
    if (key.empty())
        return;
    std::string text;
    // Room for the text and its two quotes.
    text.reserve(value.size() + 2);
    text += '"';
    text += value;
    text += '"';
    dictionary_[std::string(key)] = std::move(text);
}

void QGADictionarySetter::setNumberValue(const Number& value, std::string_view key) {
    if (key.empty())
        return;
    dictionary_[std::string(key)] = numberText(value);
}

void QGADictionarySetter::setBoolValue(bool value, std::string_view key) {
    if (key.empty())
        return;
    // Stored without quotes, so it reaches the JSON as a Boolean and not as a string.
    dictionary_[std::string(key)] = value ? "true" : "false";
}

// Copies the values as they are, so they must already be in JSON form, strings with their quotes.
// Existing keys are overwritten and the others stay.
void QGADictionarySetter::setDictionary(const ValueMap& values) {
    for (const auto& [key, value] : values)
        dictionary_[key] = value;
}

namespace {

// Stores the entries of `setter` into `target`, replacing equal keys.
void mergeInto(ValueMap& target, QGADictionarySetter& setter) {
    for (auto& [key, value] : setter.getDictionary())
        target[key] = value;
}

} // namespace

// Describes a screen as a page_view event. Without a screen an error is logged and no event name
// is stored, and EventsCreater refuses a map that has none.
QGAScreenViewBuilder::QGAScreenViewBuilder(const std::optional<std::string>& screen,
                                           const std::optional<std::string>& location) {
    if (!screen) {
        QGA_ERROR("QGAScreenViewBuilder::initWithParams",
                  "[QGAScreenViewBuilder::initWithParams] parameter screen is nil");
        return;
    }
    QGADictionarySetter setter;
    setter.setStringValue("page_view", "name");
    setter.setStringValue(*screen, "page_title");
    // Without a location the screen name serves for both: screen "Home" gives page_title and
    // page_location "Home".
    setter.setStringValue(location ? *location : *screen, "page_location");
    mergeInto(dictionary_, setter);
}

// Needs a category and an action. The checks come before any value is set, so the result is either
// a complete event or no addition at all.
QGAEventBuilder::QGAEventBuilder(const std::optional<std::string>& category,
                                 const std::optional<std::string>& action,
                                 const std::optional<std::string>& label,
                                 const std::optional<Number>& value) {
    if (!category) {
        QGA_ERROR("QGAEventBuilder::initWithParams",
                  "[QGAEventBuilder::initWithParams] parameter category is nil");
        return;
    }
    if (!action) {
        QGA_ERROR("QGAEventBuilder::initWithParams",
                  "[QGAEventBuilder::initWithParams] parameter action is nil");
        return;
    }
    QGADictionarySetter setter;
    setter.setStringValue("ua_event", "name");
    setter.setStringValue(*category, "ua_ev_category");
    setter.setStringValue(*action, "ua_ev_action");
    // An absent label or value leaves its key out altogether, so no empty or null parameter is
    // sent.
    if (label)
        setter.setStringValue(*label, "ua_ev_label");
    if (value)
        setter.setNumberValue(*value, "ua_ev_value");
    mergeInto(dictionary_, setter);
}

// Needs a category, a value and a name; only the label may be absent. The checks run in that order
// and stop at the first gap, so one call logs at most one missing parameter.
QGATimingBuilder::QGATimingBuilder(const std::optional<std::string>& category,
                                   const std::optional<Number>& value,
                                   const std::optional<std::string>& name,
                                   const std::optional<std::string>& label) {
    if (!category) {
        QGA_ERROR("QGATimingBuilder::initWithParams",
                  "[QGATimingBuilder::initWithParams] parameter category is nil");
        return;
    }
    if (!value) {
        QGA_ERROR("QGATimingBuilder::initWithParams",
                  "[QGATimingBuilder::initWithParams] parameter value is nil");
        return;
    }
    if (!name) {
        QGA_ERROR("QGATimingBuilder::initWithParams",
                  "[QGATimingBuilder::initWithParams] parameter name is nil");
        return;
    }
    QGADictionarySetter setter;
    // This "name" is the event's own name, which EventsCreater looks up; the caller's name goes
    // under ua_ti_name.
    setter.setStringValue("ua_timing", "name");
    setter.setStringValue(*category, "ua_ti_category");
    setter.setNumberValue(*value, "ua_ti_value");
    setter.setStringValue(*name, "ua_ti_name");
    if (label)
        setter.setStringValue(*label, "ua_ti_label");
    mergeInto(dictionary_, setter);
}

// Adds one string parameter per call. A missing key is logged, while an empty one passes this
// check and is then dropped silently by the setter.
void QGAParameterBuilder::setParamString(const std::optional<std::string>& value,
                                         const std::optional<std::string>& key) {
    if (!value || !key) {
        QGA_ERROR("QGAParameterBuilder::setParamString",
                  "[QGAParameterBuilder::setParamString] parameter is nil");
        return;
    }
    QGADictionarySetter setter;
    setter.setStringValue(*value, *key);
    mergeInto(dictionary_, setter);
}

void QGAParameterBuilder::setParamNumber(const std::optional<Number>& value,
                                         const std::optional<std::string>& key) {
    if (!value || !key) {
        QGA_ERROR("QGAParameterBuilder::setParamNumber",
                  "[QGAParameterBuilder::setParamNumber] parameter is nil");
        return;
    }
    QGADictionarySetter setter;
    // The number is stored bare through numberText, so 5 stays a JSON number, whereas
    // setParamString would store "5" with quotes.
    setter.setNumberValue(*value, *key);
    mergeInto(dictionary_, setter);
}

// The value is a plain bool and cannot be missing, so only the key is checked.
void QGAParameterBuilder::setParamBoolean(bool value, const std::optional<std::string>& key) {
    if (!key) {
        QGA_ERROR("QGAParameterBuilder::setParamBoolean",
                  "[QGAParameterBuilder::setParamBoolean] parameter is nil");
        return;
    }
    QGADictionarySetter setter;
    setter.setBoolValue(value, *key);
    mergeInto(dictionary_, setter);
}

} // namespace tallymeter
