// The bounded element writer of the RAVO documents and its value forms.
#include "RavoWriter.h"

#include <charconv>
#include <cstring>

namespace ravolib {

unsigned digitCount(std::uint64_t value) {
    unsigned digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

namespace {

// The character reference of c, or an empty view when c stays as it is.
std::string_view reference(char c, bool attribute) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return attribute ? std::string_view("&quot;") : std::string_view();
    default:
        return {};
    }
}

} // namespace

std::size_t escapedLength(std::string_view text, bool attribute) {
    std::size_t length = 0;
    for (char c : text) {
        std::string_view ref = reference(c, attribute);
        length += ref.empty() ? 1 : ref.size();
    }
    return length;
}

RavoWriter::RavoWriter(char* buffer, std::size_t capacity)
    : buffer_(buffer)
    , capacity_(capacity) {}

bool RavoWriter::put(std::string_view piece) {
    // One byte always stays free for the NUL.
    if (!ok_ || capacity_ == 0 || piece.size() > capacity_ - 1 - length_) {
        ok_ = false;
        return false;
    }
    std::memcpy(buffer_ + length_, piece.data(), piece.size());
    length_ += piece.size();
    buffer_[length_] = '\0';
    return true;
}

bool RavoWriter::putUnsigned(std::uint64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

bool RavoWriter::putSigned(std::int64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    return put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

bool RavoWriter::putEscaped(std::string_view text, bool attribute) {
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view ref = reference(text[i], attribute);
        if (ref.empty())
            continue;
        put(text.substr(plainStart, i - plainStart));
        put(ref);
        plainStart = i + 1;
    }
    return put(text.substr(plainStart));
}

bool RavoWriter::startTag(std::string_view tag) {
    put("<");
    put(tag);
    return put(">");
}

bool RavoWriter::endTag(std::string_view tag) {
    put("</");
    put(tag);
    return put(">");
}

bool RavoWriter::element(std::string_view tag, std::string_view value) {
    startTag(tag);
    put(value);
    return endTag(tag);
}

bool RavoWriter::elementUnsigned(std::string_view tag, std::uint64_t value) {
    startTag(tag);
    putUnsigned(value);
    return endTag(tag);
}

bool RavoWriter::elementSigned(std::string_view tag, std::int64_t value) {
    startTag(tag);
    putSigned(value);
    return endTag(tag);
}

bool RavoWriter::putJobId(std::uint32_t jobId) {
    // Eight digits with leading zeros; the checks keep the ID below 10^8.
    char digits[8];
    for (int i = 7; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + jobId % 10);
        jobId /= 10;
    }
    return put(std::string_view(digits, sizeof digits));
}

bool RavoWriter::putHex(std::uint32_t value, unsigned width) {
    // Upper-case hexadecimal, zero-filled to width digits.
    char digits[8];
    unsigned count = width > sizeof digits ? sizeof digits : width;
    for (unsigned i = count; i-- > 0;) {
        digits[i] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    }
    return put(std::string_view(digits, count));
}

bool RavoWriter::elementJobId(std::string_view tag, std::uint32_t jobId) {
    startTag(tag);
    putJobId(jobId);
    return endTag(tag);
}

bool RavoWriter::elementOnOff(std::string_view tag, std::uint32_t flag) {
    return element(tag, flag != 0 ? "ON" : "OFF");
}

bool RavoWriter::elementKeyword(std::string_view tag, bool (*convert)(std::uint32_t, const char**),
                                std::uint32_t value, const char* fallback) {
    const char* keyword = fallback;
    convert(value, &keyword);
    return element(tag, keyword);
}

bool RavoWriter::elementCdata(std::string_view tag, std::string_view text) {
    startTag(tag);
    put("<![CDATA[");
    put(text);
    put("]]>");
    return endTag(tag);
}

bool RavoWriter::elementEscaped(std::string_view tag, std::string_view text) {
    startTag(tag);
    putEscaped(text, false);
    return endTag(tag);
}

bool RavoWriter::emptyElement(std::string_view tag) {
    startTag(tag);
    return endTag(tag);
}

} // namespace ravolib
