/*
 * Reads and writes the XML list of frame sizes. One set of perform functions describes the layout
 * for both directions, and the formatter's mode decides whether a field is filled or written, so
 * an element changed there changes loading and saving together. Loading parses into a local list,
 * filters it by name and size range, and only then hands it to the caller. The preset and custom
 * loaders share one path and report every failure as the same result, while saving tells an empty
 * path from a failed write.
 */
#include "qmk/gallerywrap/GWFrameSizeFile.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

namespace qmk::model {

using common::XmlDocument;
using common::XmlFormatter;

namespace {

// A decimal length: leading blanks and a sign, then digits; what follows is
// ignored and no digits is an error. A value beyond an int is held at the
// int's limit, so the range check drops it like any other size too large.
int32_t parseLength(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const size_t digits = at;
    long long value = 0;
    // One more than the largest int, so that the magnitude of the smallest int still fits. Capping
    // at every digit keeps value * 10 far inside a long long however long the text is: 99999999999
    // stops at 2147483648, which becomes 2147483647 when positive and -2147483648 after a minus
    // sign.
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
        value = std::min(limit, value * 10 + (text[at] - '0'));
        ++at;
    }
    if (at == digits) {
        throw std::invalid_argument("Bad data.");
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// Lengths pass through text so that reading follows parseLength's rules: " 210mm" gives 210, while
// a text without digits throws, which makes load give up the whole file and not just this entry.
void performLength(XmlFormatter& f, int32_t& value, const std::string& name) {
    std::string text;
    if (f.isReader()) {
        f.perform(text, name);
        value = parseLength(text);
    } else {
        text = std::to_string(value);
        f.perform(text, name);
    }
}

void performPaper(XmlFormatter& f, GWFrameSizeData& data, const std::string& name) {
    f.beginNest(name);
    f.perform(data.ID, "ID");
    f.perform(data.Type, "Type");
    // CDATA lets a name hold characters such as & and < without escaping.
    f.perform(data.Name, "Name", common::XmlOptionCData);
    performLength(f, data.Horizontal, "Horizontal");
    performLength(f, data.Vertical, "Vertical");
    f.endNest();
}

void performList(XmlFormatter& f, GWFrameSizeListData& data) {
    f.beginNest("FrameSize");
    if (f.isReader()) {
        f.perform(data.version, "Version");
    } else {
        // A written file carries the current format version whatever data.version holds; the local
        // string leaves the data's own version alone.
        std::string written = GWFrameSizeFile::kFileVersion;
        f.perform(written, "Version");
    }
    f.beginNest("PaperSize");
    f.performArray(data.paperSizes, "Paper", performPaper);
    f.endNest();
    f.endNest();
}

MQTResult load(const std::string& path, const GWFrameSizeFile::SizeRange& range,
               GWFrameSizeListData& out) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        const auto document = XmlDocument::create(path);
        if (!document) {
            return MQTResult::FileUnreadable;
        }
        // Filled apart from out, so a failure halfway through leaves the caller's list as it was.
        GWFrameSizeListData read;
        auto f = XmlFormatter::getReadFormatter(document);
        performList(f, read);
        read.removeDuplicateFileInfos(range.minWidth, range.maxWidth, range.minHeight,
                                      range.maxHeight);
        out = std::move(read);
        return MQTResult::Success;
    } catch (const std::exception&) {
        return MQTResult::FileUnreadable;
    }
}

MQTResult loadAny(const std::string& path, const GWFrameSizeFile::SizeRange& range,
                  GWFrameSizeListData& out) {
    // Folds InvalidParameter and FileUnreadable into one result, so callers can't tell an empty
    // path from a broken file.
    return load(path, range, out) == MQTResult::Success ? MQTResult::Success
                                                        : MQTResult::FrameSizeFileUnusable;
}

} // namespace

MQTResult GWFrameSizeFile::loadFromPresetFrameSizeListFile(const std::string& path,
                                                           const SizeRange& range,
                                                           GWFrameSizeListData& out) {
    return loadAny(path, range, out);
}

MQTResult GWFrameSizeFile::loadFromCustomFrameSizeListFile(const std::string& path,
                                                           const SizeRange& range,
                                                           GWFrameSizeListData& out) {
    return loadAny(path, range, out);
}

MQTResult GWFrameSizeFile::saveToCustomFrameSizeListFile(const std::string& path,
                                                         const GWFrameSizeListData& data) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        // performList takes a changeable reference because it also reads, so the const input is
        // copied first.
        GWFrameSizeListData copy;
        copy.version = data.version;
        copy.paperSizes = data.paperSizes;
        auto f = XmlFormatter::getWriteFormatter();
        performList(f, copy);
        const auto document = f.getDocument();
        return document && document->saveToFile(path) ? MQTResult::Success : MQTResult::DiskWrite;
    } catch (const std::exception&) {
        return MQTResult::DiskWrite;
    }
}

} // namespace qmk::model
