// Commands as RAVO XML and answers back into response records.
#pragma once

#include "dp/PicottInterface.h"

#include <cstdint>
#include <string>

namespace picott {

// The command document: root "cmd" declaring "ravo" under the shared
// namespace base and every given prefix, "ravo:contents" with the operation
// and the parameter set. kBadArgument for a name that is no XML name, a text
// XML cannot carry, or a tree deeper than 64.
uint32_t writeCommand(const _tagCmdSpec& command, const _tagXmlNameSpace* nameSpaces,
                      uint32_t nameSpaceCount, std::string* out);

// Parses one answer document into response (zero-filled first); element
// names get the caller's prefixes by namespace. kBadAnswer when it is no
// RAVO document.
uint32_t readAnswer(const std::string& document, const _tagXmlNameSpace* nameSpaces,
                    uint32_t nameSpaceCount, _tagCmdSpec* response);

// The number of application data bytes the answer document announces in
// its "ravo:datasize" (0 without one); false when it is no RAVO document or
// the size is no number.
bool declaredDataSize(const std::string& document, uint64_t* size);

// Frees what readAnswer put into a record.
void freeResponse(_tagCmdSpec* response);

} // namespace picott
