// String functions of the printer library. Only stringToUint throws.
#pragma once

#include "dp/Export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dp::utility {

class DP_EXPORT String {
public:
    // False for an empty prefix and for text that is not valid UTF-8.
    static bool hasPrefix(const std::string& text, const std::string& prefix);
    // The text without one leading prefix when hasPrefix holds; else the text.
    static std::string trimLeft(const std::string& text, const std::string& prefix);
    // The pieces between separators, as line reads with the separator as line
    // end give them: adjacent separators give an empty piece, a separator at
    // the end adds none, an empty text gives none.
    static std::vector<std::string> getComponentsSeparatedByString(const std::string& text,
                                                                   char separator);
    // Copies at most size - 1 bytes and always terminates. False without
    // copying for a null buffer, size 0 or a null source; false after a
    // truncated copy; true when the whole source fitted.
    static bool copyString(char* buffer, std::size_t size, const char* source);
    // Byte-wise: negative, 0 or positive. A null text counts as empty.
    static int compareString(const char* a, const char* b);
    // The bytes before the terminating zero; 0 for null.
    static std::size_t length(const char* text);
    // Copies whole UTF-8 characters while they fit into size - 1 bytes and
    // terminates; nothing for size 0 or a null argument.
    static void copyUTF8String(char* buffer, std::size_t size, const char* source);
    // The byte count of the character a lead byte starts; 0 for a byte that
    // starts none.
    static std::size_t getUTF8CharByteSize(unsigned char leadByte);
    // The bytes up to the first NUL when they are valid UTF-8, else 0.
    static std::uint64_t getUTF8EncodingByteSize(const std::string& text);
    // The standard unsigned conversion in the base. Throws
    // std::invalid_argument for a text with no number and std::out_of_range
    // ("Stoui") for a value above 4294967295.
    static unsigned int stringToUint(const std::string& text, int base);
    // Every occurrence of oldText replaced, searching on after each
    // replacement. An empty oldText gives the text unchanged.
    static std::string replace(const std::string& text, const std::string& oldText,
                               const std::string& newText);
};

} // namespace dp::utility
