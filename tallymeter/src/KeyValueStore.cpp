// The Boolean reading of a stored value.
#include <tallymeter/KeyValueStore.h>

namespace tallymeter {

// Reads a number as true unless it is zero. For text, the first character after leading spaces and
// tabs decides: "yes", "True" and "10" are true, "no" and blank text are false.
bool boolValue(const DefaultsValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return *b;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
        return *i != 0;
    if (const double* d = std::get_if<double>(&value))
        return *d != 0;
    const std::string& s = std::get<std::string>(value);
    const auto start = s.find_first_not_of(" \t");
    if (start == std::string::npos)
        return false;
    const char c = s[start];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

} // namespace tallymeter
