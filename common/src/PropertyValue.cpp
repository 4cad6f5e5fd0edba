// PropertyValue: the tagged value of property lists.
#include "qmk/common/PropertyValue.h"

#include <stdexcept>
#include <typeinfo>

namespace qmk::common {

// Gives the value the zero or empty content of its kind. The explicit types matter, since they
// choose the alternative held in payload_, and the getters need it to match kind_. A number
// outside the enumeration throws, so no object comes into being.
PropertyValue::PropertyValue(Kind kind) {
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Int:
        payload_ = int32_t{0};
        break;
    case Kind::UnsignedInt:
        payload_ = uint32_t{0};
        break;
    case Kind::Boolean:
        payload_ = false;
        break;
    case Kind::Double:
        payload_ = 0.0;
        break;
    case Kind::String:
        payload_ = std::string();
        break;
    case Kind::Array:
        payload_ = Array();
        break;
    case Kind::Dictionary:
        payload_ = Dictionary();
        break;
    default:
        throw std::invalid_argument("");
    }
    kind_ = kind;
}

PropertyValue::PropertyValue(int32_t value) {
    setIntValue(value);
}
PropertyValue::PropertyValue(uint32_t value) {
    setUnsignedIntValue(value);
}
PropertyValue::PropertyValue(bool value) {
    setBooleanValue(value);
}
PropertyValue::PropertyValue(double value) {
    setDoubleValue(value);
}
PropertyValue::PropertyValue(const std::string& value) {
    setStringValue(value);
}
PropertyValue::PropertyValue(std::string&& value) {
    setStringValue(std::move(value));
}
PropertyValue::PropertyValue(const Array& value) {
    setArrayValue(value);
}
PropertyValue::PropertyValue(Array&& value) {
    setArrayValue(std::move(value));
}
PropertyValue::PropertyValue(const Dictionary& value) {
    setDictionaryValue(value);
}
PropertyValue::PropertyValue(Dictionary&& value) {
    setDictionaryValue(std::move(value));
}

PropertyValue::PropertyValue(PropertyValue&& other) noexcept
    : kind_(other.kind_)
    , payload_(std::move(other.payload_)) {
    // A moved-from variant still holds its old alternative with unspecified content. Resetting
    // both fields makes the source a proper None value.
    other.kind_ = Kind::None;
    other.payload_ = std::monostate();
}

PropertyValue& PropertyValue::operator=(const PropertyValue& other) {
    if (this != &other) {
        // Copy first: other may be an element of this value's own payload.
        auto copy = other.payload_;
        // The kind is read before payload_ is replaced, because that may destroy other.
        const Kind kind = other.kind_;
        payload_ = std::move(copy);
        kind_ = kind;
    }
    return *this;
}

PropertyValue& PropertyValue::operator=(PropertyValue&& other) noexcept {
    if (this != &other) {
        // The same nesting can occur here, as when a value is assigned one of its own array items.
        // The content is moved to a local and other is reset while it still exists; replacing
        // payload_ may then destroy it.
        auto moved = std::move(other.payload_);
        const Kind kind = other.kind_;
        other.kind_ = Kind::None;
        other.payload_ = std::monostate();
        payload_ = std::move(moved);
        kind_ = kind;
    }
    return *this;
}

void PropertyValue::setIntValue(int32_t value) {
    // As in the other setters, the payload is stored first and the kind after it, so the two agree
    // once the setter returns. If storing a string or a container throws, kind_ has not changed
    // yet.
    payload_ = value;
    kind_ = Kind::Int;
}

void PropertyValue::setUnsignedIntValue(uint32_t value) {
    payload_ = value;
    kind_ = Kind::UnsignedInt;
}

void PropertyValue::setBooleanValue(bool value) {
    payload_ = value;
    kind_ = Kind::Boolean;
}

void PropertyValue::setDoubleValue(double value) {
    payload_ = value;
    kind_ = Kind::Double;
}

void PropertyValue::setStringValue(const std::string& value) {
    payload_ = value;
    kind_ = Kind::String;
}

void PropertyValue::setStringValue(std::string&& value) {
    payload_ = std::move(value);
    kind_ = Kind::String;
}

void PropertyValue::setArrayValue(const Array& value) {
    // The argument may lie inside this value's own payload, as with an array nested in the current
    // one. The local copy is complete before the old payload goes.
    Array copy = value;
    payload_ = std::move(copy);
    kind_ = Kind::Array;
}

void PropertyValue::setArrayValue(Array&& value) {
    // Moved to a local first for the same reason: the source may be destroyed along with the old
    // payload.
    Array moved = std::move(value);
    payload_ = std::move(moved);
    kind_ = Kind::Array;
}

void PropertyValue::setDictionaryValue(const Dictionary& value) {
    // A dictionary can likewise be nested in the payload it is about to replace.
    Dictionary copy = value;
    payload_ = std::move(copy);
    kind_ = Kind::Dictionary;
}

void PropertyValue::setDictionaryValue(Dictionary&& value) {
    Dictionary moved = std::move(value);
    payload_ = std::move(moved);
    kind_ = Kind::Dictionary;
}

template <typename T> const T& PropertyValue::get(Kind kind) const {
    // The kind must match exactly and nothing is converted: intValue() on a value set as unsigned
    // 5 throws std::bad_typeid. After this check std::get finds the right alternative, since kind_
    // and payload_ are set together.
    if (kind_ != kind) {
        throw std::bad_typeid();
    }
    return std::get<T>(payload_);
}

int32_t PropertyValue::intValue() const {
    return get<int32_t>(Kind::Int);
}
uint32_t PropertyValue::unsignedIntValue() const {
    return get<uint32_t>(Kind::UnsignedInt);
}
bool PropertyValue::booleanValue() const {
    return get<bool>(Kind::Boolean);
}
double PropertyValue::doubleValue() const {
    return get<double>(Kind::Double);
}
// This and the two container getters return a reference into payload_, which is valid only until
// the value is set again, moved from or destroyed.
const std::string& PropertyValue::stringValue() const {
    return get<std::string>(Kind::String);
}
const PropertyValue::Array& PropertyValue::arrayValue() const {
    return get<Array>(Kind::Array);
}
const PropertyValue::Dictionary& PropertyValue::dictionaryValue() const {
    return get<Dictionary>(Kind::Dictionary);
}

const PropertyValue& PropertyValue::getValueForKey(const std::string& key) const {
    // Two failures can be told apart: a value that is not a dictionary throws std::bad_typeid
    // here, and a missing key throws std::out_of_range below.
    const auto& dictionary = dictionaryValue();
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        throw std::out_of_range("No value for key.");
    }
    return it->second;
}

} // namespace qmk::common
