// The number rule of the user's data files.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

class UserDataReaderWriterUtils {
public:
    // Trims spaces and tabs at both ends (not line breaks), then reads an
    // unsigned 64-bit number as strtoull does with base detection (decimal,
    // "0x" hexadecimal, leading-zero octal; a minus sign negates modulo 2^64,
    // an overflow gives the largest value). True only when the whole trimmed
    // text was used, so "" gives 0 and true. The low 32 bits are stored even
    // when the text is rejected; a null result only answers the check.
    static bool convertNSStringToUInt32(const std::string& text, uint32_t* value);
};

} // namespace qmk::model
