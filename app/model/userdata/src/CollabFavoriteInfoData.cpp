/*
 * Breaks a printer text of the form name,connection into printer name, port type and port name.
 * The text is split at commas first, then the second part is classified by its prefix and
 * punctuation. A false result can come after some fields have been set, so callers should go by
 * the result and not by the fields.
 */
#include "qmk/userdata/CollabFavoriteInfoData.h"

#include <charconv>
#include <vector>

namespace qmk::model::favorite {

namespace {

// Every part between commas, empty ones kept.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            // The rest after the last comma is always added, so "a,,b" gives three parts and an
            // empty text gives one empty part.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

bool CollabFavoriteInfoData::setPrinterData(const std::string& printerText,
                                            const std::string& serial) {
    if (printerText.empty() || serial.empty()) {
        return false;
    }
    const std::vector<std::string> parts = splitAtCommas(printerText);
    // Name and connection are both required; parts after the second are ignored.
    if (parts.size() < 2) {
        return false;
    }
    printerName = parts[0];
    serialNo = serial;
    if (printerName.empty()) {
        return false;
    }
    return parseConnection(parts[1]);
}

bool CollabFavoriteInfoData::parseConnection(const std::string& connection) {
    if (connection.empty()) {
        return false;
    }
    // Tested first because this prefix contains a colon and would otherwise fall into the colon
    // case below.
    if (connection.starts_with("USB:")) {
        portType = 2;
        portName = connection;
        return true;
    }
    // Without a colon the text must contain a dot: "host.local" is accepted, "host" is not.
    if (connection.find(':') == std::string::npos) {
        if (connection.find('.') == std::string::npos) {
            return false;
        }
        portType = 0;
        portName = connection;
        return true;
    }
    portType = 1;
    const size_t percent = connection.find('%');
    if (percent == std::string::npos) {
        portName = connection;
        return !portName.empty();
    }
    // "a:b%3" gives port name "a:b" and interface index 3; "a:b%" leaves the index as it was.
    portName = connection.substr(0, percent);
    const std::string rest = connection.substr(percent + 1);
    if (!rest.empty()) {
        int32_t index = 0;
        const char* end = rest.data() + rest.size();
        const auto [at, error] = std::from_chars(rest.data(), end, index);
        // from_chars stops quietly at the first character that is not part of the number, so the
        // end is compared too; "3x" is refused.
        if (error != std::errc() || at != end) {
            return false;
        }
        interfaceIndex = index;
    }
    return !portName.empty();
}

} // namespace qmk::model::favorite
