// The application's localised texts for the resource manager: the string
// tables <resources>/QZMQTAPP/strings/<language>.strings, read and chosen by
// the foundation's string-table rules (the message language of LC_ALL,
// LC_MESSAGES or LANG, else English). A key the table lacks shows as itself.
#pragma once

#include <string>
#include <vector>

namespace qmk::platform {

// The folder of the tables; empty when the resource folder is unknown.
std::string applicationStringsFolder();

// The text of the key in the current language's table, else the key; a null
// key gives "".
std::string resourceString(const char* key);
// The same with "%1$@", "%2$@", … replaced, every occurrence, by the
// parameters in order, and each plain "%@" by the next parameter; a
// placeholder beyond the parameters stays as it is.
std::string resourceStringWithParameters(const char* key,
                                         const std::vector<std::string>& parameters);
// The placeholders of text filled as above; a parameter's own text is never
// filled again.
std::string fillPositionalParameters(const std::string& text,
                                     const std::vector<std::string>& parameters);

// Installs the two lookups as the resource manager's functions.
void installResourceStrings();

} // namespace qmk::platform
