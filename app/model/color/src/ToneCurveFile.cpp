// Composing and parsing the tone-curve file's lines.
#include "ToneCurveFile.h"

#include "qmk/common/FileSystemUtils.h"

#include <cstdio>
#include <limits>
#include <memory>

namespace qmk::model {

namespace {

// Every piece between separators, empty ones included: "a==b" gives "a", "", "b".
std::vector<std::string> splitAll(const std::string& text, char separator) {
    // At least one piece is pushed on every path, so the result is never empty and callers may use
    // back() on it without a check. Empty text gives one empty piece.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The same six characters as isspace in the C locale, but independent of the locale and defined
// for negative char values too.
bool isSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// As the standard string-to-integer conversion reads it: leading white space,
// an optional sign, decimal digits, anything after them ignored. False without
// digits or beyond the 32-bit range.
bool parseInteger(const std::string& text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && isSpaceByte(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The negative side reaches one further: 2147483648 is accepted after a minus sign, only
    // 2147483647 without one. The minimum is widened before it is negated, because its negation
    // does not fit in 32 bits.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        // magnitude is at most 2147483648 before this step, so the product stays far inside 64
        // bits and the check below comes in time, however many digits follow.
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) {
            return false;
        }
    }
    // Text such as "-" or "x" ends here, with value left untouched.
    if (digits == 0) {
        return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

MQTResult parseLine(const std::string& line, ToneCurveFile::Entries& entries) {
    // "ToneCurveRed=0,0 255,255" splits into the key and "0,0 255,255", then into two tokens, then
    // into coordinates. A line read from a CR LF file still carries its CR, which ends up behind
    // the last number, where parseInteger ignores it.
    const auto keyAndPoints = splitAll(line, '=');
    if (keyAndPoints.size() != 2) {
        return MQTResult::ToneCurveFileMalformed;
    }
    auto tokens = splitAll(keyAndPoints[1], ' ');
    // One trailing space is harmless; two spaces in a row leave an empty token.
    if (tokens.back().empty()) {
        tokens.pop_back();
    }
    ToneCurveFile::Points points;
    for (const auto& token : tokens) {
        const auto coordinates = splitAll(token, ',');
        common::PointValue<int32_t> point;
        if (coordinates.size() != 2 || !parseInteger(coordinates[0], point.x) ||
            !parseInteger(coordinates[1], point.y)) {
            return MQTResult::ToneCurveFileMalformed;
        }
        points.push_back(point);
    }
    // Stored only once the whole line has been read, so a bad point never leaves a shortened curve
    // under the key.
    entries[keyAndPoints[0]] = std::move(points);
    return MQTResult::Success;
}

} // namespace

std::string ToneCurveFile::compose(const Entries& entries) {
    std::string text;
    for (const auto& [key, points] : entries) {
        text += key;
        text += '=';
        for (size_t i = 0; i < points.size(); ++i) {
            if (i > 0) {
                text += ' ';
            }
            text += std::to_string(points[i].x);
            text += ',';
            text += std::to_string(points[i].y);
        }
        text += "\r\n";
    }
    return text;
}

bool ToneCurveFile::write(const std::string& path, const Entries& entries) {
    const std::string text = compose(entries);
    return common::FileSystemUtils::replaceFile(path, text.data(), text.size());
}

MQTResult ToneCurveFile::parse(const std::string& text, Entries& entries) {
    if (text.empty()) {
        return MQTResult::Success;
    }
    // Only the piece after the last LF may be empty. A blank line elsewhere has no '=' and makes
    // the whole text malformed.
    auto lines = splitAll(text, '\n');
    // A file ending in LF has no line after it.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    // Lines are collected apart, so a malformed one leaves the caller's entries as they were, even
    // when good lines came before it.
    Entries parsed;
    for (const auto& line : lines) {
        if (parseLine(line, parsed) != MQTResult::Success) {
            return MQTResult::ToneCurveFileMalformed;
        }
    }
    entries = std::move(parsed);
    return MQTResult::Success;
}

MQTResult ToneCurveFile::read(const std::string& path, Entries& entries) {
    // The pointer closes the file on every return below; its deleter is not called when opening
    // failed and the pointer is null.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        common::FileSystemUtils::createFile(path, "rb"), &std::fclose);
    if (!file) {
        return MQTResult::ToneCurveFileUnreadable;
    }
    std::string text;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, count);
    }
    // fread gives 0 at the end of the file and on an error alike; only ferror tells a complete
    // text from a truncated one.
    if (std::ferror(file.get())) {
        return MQTResult::ToneCurveFileUnreadable;
    }
    return parse(text, entries);
}

} // namespace qmk::model
