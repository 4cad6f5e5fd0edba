// Reading command documents and the profile's answer documents (libxml2,
// network access and entity expansion off).
#pragma once

#include "printeremu/Record.h"

#include <string>
#include <utility>
#include <vector>

namespace printeremu {

// Fills service, operation and params of a command from its document; false
// when it is not a well-formed document with contents and a parameter set.
bool parseCommand(const std::string& document, Command* command);

// The parameter-set children of an answer document, each as (qualified
// name, its XML text), in document order; the response elements themselves
// are left out. False when the document cannot be read.
bool answerItems(const std::string& document,
                 std::vector<std::pair<std::string, std::string>>* items);

// The text with &, <, > and " escaped.
std::string escapeXml(const std::string& text);

// The namespace URIs an answer document declares for "ravo" and "vqz".
bool declaredNamespaces(const std::string& document, std::string* common, std::string* vendor);

} // namespace printeremu
