// The bounded element writer of the RAVO documents and the value forms of
// their elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ravolib {

// Decimal digits of an unsigned value (one below 10).
unsigned digitCount(std::uint64_t value);

// Length of text up to its NUL, looking at no more than the field's size.
template <std::size_t N> std::size_t fieldLength(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return length;
}

// Length of text once "&", "<", ">" (and '"' in an attribute) are written
// as character references.
std::size_t escapedLength(std::string_view text, bool attribute);

// Writes pieces into a fixed buffer, always leaving room for the NUL. A
// piece longer than the room left is refused without writing anything, and
// every later piece is refused too, so one check at the end tells whether
// the whole text fits.
class RavoWriter {
public:
    RavoWriter(char* buffer, std::size_t capacity);

    bool put(std::string_view piece);
    bool putUnsigned(std::uint64_t value);
    bool putSigned(std::int64_t value);
    bool putEscaped(std::string_view text, bool attribute);
    // Eight decimal digits with leading zeros.
    bool putJobId(std::uint32_t jobId);
    // Upper-case hexadecimal digits, zero-filled to width (at most 8).
    bool putHex(std::uint32_t value, unsigned width);

    // <tag>value</tag> in the value forms of the documents.
    bool element(std::string_view tag, std::string_view value);
    bool elementUnsigned(std::string_view tag, std::uint64_t value);
    bool elementSigned(std::string_view tag, std::int64_t value);
    bool elementJobId(std::string_view tag, std::uint32_t jobId);
    bool elementOnOff(std::string_view tag, std::uint32_t flag);
    // The keyword of value, or fallback when the table has none.
    bool elementKeyword(std::string_view tag, bool (*convert)(std::uint32_t, const char**),
                        std::uint32_t value, const char* fallback);
    bool elementCdata(std::string_view tag, std::string_view text);
    bool elementEscaped(std::string_view tag, std::string_view text);
    bool emptyElement(std::string_view tag);
    bool startTag(std::string_view tag);
    bool endTag(std::string_view tag);

    bool ok() const { return ok_; }
    std::size_t length() const { return length_; }

private:
    char* buffer_;
    std::size_t capacity_;
    std::size_t length_ = 0;
    bool ok_ = true;
};

} // namespace ravolib
