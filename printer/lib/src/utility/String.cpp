// String functions of the printer library.
#include "dp/utility/String.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace dp::utility {

namespace {

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const unsigned char* s, std::size_t n) {
    // At the top of the loop i stands on the first byte of a character; the loop accepts when i
    // lands exactly on n.
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        // These bounds apply to the second byte alone; later bytes may take the full range 0x80 to
        // 0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to the
        // refusal, as do stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            // After 0xE0 a second byte below 0xA0 would encode a value that fits in two bytes;
            // after 0xED one above 0x9F would encode a surrogate.
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            // After 0xF0 a second byte below 0x90 would fit in three bytes; after 0xF4 one above
            // 0x8F would pass U+10FFFF.
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test comes first so that s[i + 1] and the bytes after it exist: a text ending
        // in E2 82 has n - i = 2 and extra = 2 and is refused.
        if (n - i <= extra || s[i + 1] < low || s[i + 1] > high) {
            return false;
        }
        for (std::size_t k = 2; k <= extra; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xBF) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

bool isValidUtf8(const std::string& text) {
    return isValidUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

} // namespace

// An empty prefix matches nothing here, unlike starts_with, and malformed UTF-8 on either side
// gives false even when the bytes agree.
bool String::hasPrefix(const std::string& text, const std::string& prefix) {
    if (prefix.empty() || !isValidUtf8(text) || !isValidUtf8(prefix)) {
        return false;
    }
    return text.starts_with(prefix);
}

// Takes the prefix off once: "aab" without "a" is "ab". Text that hasPrefix refuses, malformed
// UTF-8 included, comes back whole.
std::string String::trimLeft(const std::string& text, const std::string& prefix) {
    if (!text.empty() && text.size() >= prefix.size() && hasPrefix(text, prefix)) {
        return text.substr(prefix.size());
    }
    return text;
}

// Empty pieces inside the text are kept, but a separator at the end adds none: "a,,b," gives "a",
// "" and "b". An empty text gives no pieces.
std::vector<std::string> String::getComponentsSeparatedByString(const std::string& text,
                                                                char separator) {
    // Cut in place: a stream per text cost more than the cutting.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.emplace_back(text, start);
            break;
        }
        pieces.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return pieces;
}

// Cuts by bytes, so a multi-byte character may be split; copyUTF8String avoids that. "hello" into
// 4 bytes leaves "hel" and returns false. With a null pointer or zero size the buffer is not
// touched.
bool String::copyString(char* buffer, std::size_t size, const char* source) {
    if (buffer == nullptr || size == 0 || source == nullptr) {
        return false;
    }
    const std::size_t sourceLength = std::strlen(source);
    const std::size_t copied = sourceLength < size ? sourceLength : size - 1;
    std::memcpy(buffer, source, copied);
    buffer[copied] = '\0';
    return sourceLength < size;
}

int String::compareString(const char* a, const char* b) {
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "");
}

std::size_t String::length(const char* text) {
    return text != nullptr ? std::strlen(text) : 0;
}

// Cuts between characters but does not report the cut. With size 4, a one-byte character followed
// by two of two bytes ends at used = 3, since 3 + 2 exceeds the 3 bytes before the terminator.
void String::copyUTF8String(char* buffer, std::size_t size, const char* source) {
    if (buffer == nullptr || size == 0 || source == nullptr) {
        return;
    }
    const std::size_t sourceLength = std::strlen(source);
    if (sourceLength < size) {
        std::memcpy(buffer, source, sourceLength + 1);
        return;
    }
    std::size_t used = 0;
    while (used < sourceLength) {
        std::size_t charSize = getUTF8CharByteSize(static_cast<unsigned char>(source[used]));
        // A byte that starts no character counts as one byte, otherwise the loop would not
        // advance.
        if (charSize == 0) {
            charSize = 1;
        }
        // Since size - 1 is below sourceLength here, this limit also keeps the copy inside the
        // source when its last character is incomplete.
        if (used + charSize > size - 1) {
            break;
        }
        used += charSize;
    }
    std::memcpy(buffer, source, used);
    buffer[used] = '\0';
}

// Judges the lead byte alone. It is wider than isValidUtf8: 0xF5 to 0xFD get lengths of 4 to 6
// though the validator refuses them. Continuation bytes, 0xC0, 0xC1, 0xFE and 0xFF give 0.
std::size_t String::getUTF8CharByteSize(unsigned char leadByte) {
    if (leadByte <= 0x7F) {
        return 1;
    }
    if (leadByte >= 0xC2 && leadByte <= 0xDF) {
        return 2;
    }
    if (leadByte >= 0xE0 && leadByte <= 0xEF) {
        return 3;
    }
    if (leadByte >= 0xF0 && leadByte <= 0xF7) {
        return 4;
    }
    if (leadByte >= 0xF8 && leadByte <= 0xFB) {
        return 5;
    }
    if (leadByte >= 0xFC && leadByte <= 0xFD) {
        return 6;
    }
    return 0;
}

// Counts up to the first NUL, not to the end of the string. A result of 0 means either empty or
// malformed text.
std::uint64_t String::getUTF8EncodingByteSize(const std::string& text) {
    const std::size_t n = std::strlen(text.c_str());
    return isValidUtf8(reinterpret_cast<const unsigned char*>(text.data()), n) ? n : 0;
}

// stoul itself throws when no number starts the text, and it ignores what follows the digits:
// "12ab" in base 10 gives 12.
unsigned int String::stringToUint(const std::string& text, int base) {
    const unsigned long value = std::stoul(text, nullptr, base);
    // Needed where unsigned long is wider than unsigned int; the cast would drop the high bits
    // without a sign.
    if (value > std::numeric_limits<unsigned int>::max()) {
        throw std::out_of_range("Stoui");
    }
    return static_cast<unsigned int>(value);
}

std::string String::replace(const std::string& text, const std::string& oldText,
                            const std::string& newText) {
    if (oldText.empty() || oldText == newText) {
        return text;
    }
    std::string result = text;
    std::size_t position = 0;
    while ((position = result.find(oldText, position)) != std::string::npos) {
        result.replace(position, oldText.size(), newText);
        // Searching on after the inserted text keeps a newText that contains oldText from being
        // replaced again: "a" to "aa" turns "aba" into "aabaa" and ends.
        position += newText.size();
    }
    return result;
}

} // namespace dp::utility
