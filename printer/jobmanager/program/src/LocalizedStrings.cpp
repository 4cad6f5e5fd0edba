// The string tables of the manager.
#include "LocalizedStrings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

using Table = std::map<std::string, std::string>;

// One quoted text at pos (after blanks); false when there is none.
bool readQuoted(const std::string& line, std::size_t& pos, std::string* text) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    if (pos >= line.size() || line[pos] != '"') {
        return false;
    }
    text->clear();
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size()) {
            const char next = line[++pos];
            *text += next == 'n' ? '\n' : next;
        } else {
            *text += c;
        }
    }
    return false;
}

Table readTable(const std::filesystem::path& path) {
    Table table;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t pos = 0;
        std::string key;
        std::string text;
        if (!readQuoted(line, pos, &key)) {
            continue;
        }
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        if (pos >= line.size() || line[pos] != '=') {
            continue;
        }
        ++pos;
        if (readQuoted(line, pos, &text)) {
            table[key] = text;
        }
    }
    return table;
}

std::filesystem::path resourceFolder() {
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR"); folder != nullptr && *folder == '/') {
        return folder;
    }
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return {};
    }
    return program.parent_path().parent_path() / "share" / "marquetta";
}

std::string messageLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string language = value;
        language = language.substr(0, language.find_first_of("_.@"));
        for (const char c : language) {
            if (c < 'a' || c > 'z') {
                return "en"; // C, POSIX, or a name that would leave the folder
            }
        }
        return language.empty() ? "en" : language;
    }
    return "en";
}

const Table& table() {
    static std::once_flag once;
    static Table loaded;
    std::call_once(once, [] {
        const auto folder = resourceFolder();
        if (folder.empty()) {
            return;
        }
        const auto strings = folder / "QZMQTPJM" / "strings";
        loaded = readTable(strings / "en.strings");
        const std::string language = messageLanguage();
        if (language != "en") {
            for (auto& [key, text] : readTable(strings / (language + ".strings"))) {
                loaded[key] = text;
            }
        }
    });
    return loaded;
}

} // namespace

std::string localizedString(const std::string& key) {
    const Table& texts = table();
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : key;
}

std::string localizedFormat(const std::string& key, const std::string& argument) {
    std::string text = localizedString(key);
    for (const char* placeholder : {"%1$@", "%@"}) {
        if (const auto at = text.find(placeholder); at != std::string::npos) {
            return text.replace(at, std::char_traits<char>::length(placeholder), argument);
        }
    }
    return text;
}
