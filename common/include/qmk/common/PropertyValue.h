// A value read from a property list: a number, a boolean, a string, an array
// of values or a dictionary of values. Accessors never convert between kinds:
// asking for another kind throws std::bad_typeid.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qmk::common {

class PropertyValue {
public:
    enum class Kind : int32_t {
        None = 0,
        Int = 1,
        UnsignedInt = 2,
        Boolean = 3,
        Double = 4,
        String = 5,
        Array = 6,
        Dictionary = 7,
    };
    using Array = std::vector<PropertyValue>;
    using Dictionary = std::unordered_map<std::string, PropertyValue>;

    PropertyValue() = default;
    // A zero, false or empty payload; a kind outside 0..7 throws std::invalid_argument.
    explicit PropertyValue(Kind kind);
    PropertyValue(int32_t value);
    PropertyValue(uint32_t value);
    PropertyValue(bool value);
    PropertyValue(double value);
    PropertyValue(const std::string& value);
    PropertyValue(std::string&& value);
    PropertyValue(const char* value) = delete;
    PropertyValue(const Array& value);
    PropertyValue(Array&& value);
    PropertyValue(const Dictionary& value);
    PropertyValue(Dictionary&& value);

    PropertyValue(const PropertyValue& other) = default;
    // The moved-from value is left with kind None.
    PropertyValue(PropertyValue&& other) noexcept;
    PropertyValue& operator=(const PropertyValue& other);
    PropertyValue& operator=(PropertyValue&& other) noexcept;

    Kind kind() const { return kind_; }

    void setIntValue(int32_t value);
    void setUnsignedIntValue(uint32_t value);
    void setBooleanValue(bool value);
    void setDoubleValue(double value);
    void setStringValue(const std::string& value);
    void setStringValue(std::string&& value);
    void setArrayValue(const Array& value);
    void setArrayValue(Array&& value);
    void setDictionaryValue(const Dictionary& value);
    void setDictionaryValue(Dictionary&& value);

    int32_t intValue() const;
    uint32_t unsignedIntValue() const;
    bool booleanValue() const;
    double doubleValue() const;
    const std::string& stringValue() const;
    const Array& arrayValue() const;
    const Dictionary& dictionaryValue() const;

    // Throws std::out_of_range("No value for key.") for a missing key.
    const PropertyValue& getValueForKey(const std::string& key) const;

private:
    template <typename T> const T& get(Kind kind) const;

    Kind kind_ = Kind::None;
    std::variant<std::monostate, int32_t, uint32_t, bool, double, std::string, Array, Dictionary>
        payload_;
};

} // namespace qmk::common
