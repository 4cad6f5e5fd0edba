/*
 * Turns a launch's command line into an app type, a folder and a host connection. handoffText()
 * picks the text out of the arguments, parseText() reads it word by word, and receive() opens the
 * named connection and stores the result. Once launched_ is set, a further handoff leaves the
 * stored state as it is.
 */
#include "qmk/ui/shell/LaunchHandoff.h"

#include "qmk/imagesource/HostConnection.h"

#include <utility>

namespace qmk::ui {
namespace {

// The words between single blanks: two blanks in a row give an empty word.
std::vector<std::string> handoffWords(const std::string& text) {
    std::vector<std::string> words;
    std::string::size_type start = 0;
    while (true) {
        const auto blank = text.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

} // namespace

std::optional<std::string> LaunchHandoff::handoffText(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[1] == kOption) {
        // The text ends at its first NUL, as the host's data did.
        const std::string& text = arguments[2];
        return text.substr(0, text.find('\0'));
    }
    return std::nullopt;
}

LaunchHandoff::Parsed LaunchHandoff::parseHandoff(const std::vector<std::string>& arguments) {
    return parseText(handoffText(arguments), arguments);
}

LaunchHandoff::Parsed LaunchHandoff::parseText(const std::optional<std::string>& text,
                                               const std::vector<std::string>& arguments) {
    Parsed parsed;
    // The folder comes from the arguments even when a text is present; the type follows them only
    // without one.
    if (arguments.size() == 3 && arguments[1] == "/LR") {
        parsed.folder = arguments[2];
    }
    if (!text) {
        if (arguments.size() == 3 && arguments[1] == "/LR") {
            parsed.type = model::LaunchAppType::LightroomFolder;
        }
        return parsed;
    }
    if (text->empty()) {
        return parsed;
    }
    const std::vector<std::string> words = handoffWords(*text);
    if (words.size() < 2) {
        return parsed;
    }
    // Words after the second are ignored: "/PS abc x" gives the name "abc" and Photoshop. An
    // unknown first word still yields the name, but the type keeps its default.
    parsed.connectionName = words[1];
    if (words[0] == "/PS") {
        parsed.type = model::LaunchAppType::Photoshop;
    } else if (words[0] == "/RWL") {
        parsed.type = model::LaunchAppType::RawDevelopmentHost;
    } else if (words[0] == "/LR") {
        parsed.type = model::LaunchAppType::LightroomFolder;
    }
    return parsed;
}

LaunchHandoff::LaunchHandoff() = default;
LaunchHandoff::~LaunchHandoff() = default;

void LaunchHandoff::receive(const std::optional<std::string>& text,
                            const std::vector<std::string>& arguments) {
    const Parsed parsed = parseText(text, arguments);
    // Opened even when launched_ is set, because dropping the opened connection is what ends that
    // host's wait.
    std::unique_ptr<model::HostConnection> connection;
    if (parsed.connectionName) {
        connection = model::HostConnection::open(*parsed.connectionName);
    }
    if (launched_) {
        // The host waits until its connection dies.
        connection.reset();
        return;
    }
    appType_ = parsed.type;
    folder_ = parsed.folder;
    connection_ = std::move(connection);
}

// Drops the held connection, which receive() otherwise keeps; without one this does nothing.
void LaunchHandoff::releaseConnection() {
    connection_.reset();
}

} // namespace qmk::ui
