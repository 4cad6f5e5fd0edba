// The localised texts the framework shows, by key, through the lookups the
// user interface installs at start-up; the key itself while none is
// installed. Placeholders "%1$@", "%2$@", ... are the installed lookup's to
// fill.
#pragma once

#include <string>
#include <vector>

namespace qmk::view_model {

class ResourceText {
public:
    using Lookup = std::string (*)(const char* key);
    using LookupWithParameters = std::string (*)(const char* key,
                                                 std::vector<std::string> parameters);

    // Null empties a lookup.
    static void initialize(Lookup lookup, LookupWithParameters lookupWithParameters);

    static std::string getString(const char* key);
    static std::string getString(const std::string& key) { return getString(key.c_str()); }
    // With no parameters the plain lookup; the key when the needed lookup is
    // missing.
    static std::string getString(const char* key, const std::vector<std::string>& parameters);
};

} // namespace qmk::view_model
