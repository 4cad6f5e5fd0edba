// The printer library's string tables: one file per language,
// <resources>/VuriraZovov/strings/<language>.strings, lines of
//   "KEY" = "text";
// with \" \\ \n \t escapes inside the quotes; blank lines and lines starting
// with "//" are skipped, and a later line for a key wins.
#include "dp/ResourceManager.h"

#include "dp/utility/Path.h"
#include "utility/CommonServices.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace dp {

namespace {

using Table = std::unordered_map<std::string, std::string>;

// Reads a quoted text at text[pos] (the opening quote); pos ends after the
// closing quote.
std::optional<std::string> readQuoted(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '"') {
        return std::nullopt;
    }
    std::string value;
    for (++pos; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '"') {
            ++pos;
            return value;
        }
        if (c == '\\') {
            if (++pos >= text.size()) {
                return std::nullopt;
            }
            c = text[pos];
            switch (c) {
            case 'n':
                c = '\n';
                break;
            case 't':
                c = '\t';
                break;
            default:
                break;
            }
        }
        value += c;
    }
    return std::nullopt;
}

void skipBlanks(const std::string& text, std::size_t& pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r')) {
        ++pos;
    }
}

// A missing or unreadable file gives an empty table; malformed lines are skipped.
Table readTable(const std::string& path) {
    Table table;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t pos = 0;
        skipBlanks(line, pos);
        if (pos >= line.size() || line.compare(pos, 2, "//") == 0) {
            continue;
        }
        const auto key = readQuoted(line, pos);
        skipBlanks(line, pos);
        if (!key || pos >= line.size() || line[pos] != '=') {
            continue;
        }
        ++pos;
        skipBlanks(line, pos);
        const auto value = readQuoted(line, pos);
        skipBlanks(line, pos);
        if (!value || pos >= line.size() || line[pos] != ';') {
            continue;
        }
        table[*key] = *value;
    }
    return table;
}

// The language of messages as the C library chooses it: LC_ALL, then
// LC_MESSAGES, then LANG. "de_DE.UTF-8@euro" gives "de_DE"; "C" and "POSIX" none.
std::string messageLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || value[0] == '\0') {
            continue;
        }
        std::string locale = value;
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") {
            return {};
        }
        return locale;
    }
    return {};
}

// Only letters and "_": a locale text never leaves the strings folder.
bool isLanguageName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) {
            return false;
        }
    }
    return true;
}

// The table of the current language: language_REGION, then language, then English.
const Table& currentTable() {
    static std::mutex mutex;
    static std::map<std::string, Table> loaded;
    static const Table empty;

    const std::string resources = internal::resourceDirectory();
    if (resources.empty()) {
        return empty;
    }
    const std::string folder = utility::Path::AppendPathComponent(resources, "VuriraZovov/strings");
    std::vector<std::string> candidates;
    const std::string locale = messageLocale();
    if (isLanguageName(locale)) {
        candidates.push_back(locale);
        if (const auto underscore = locale.find('_'); underscore != std::string::npos) {
            candidates.push_back(locale.substr(0, underscore));
        }
    }
    candidates.push_back("en");

    std::lock_guard<std::mutex> guard(mutex);
    for (const std::string& language : candidates) {
        const std::string path = utility::Path::AppendPathComponent(folder, language + ".strings");
        if (auto it = loaded.find(path); it != loaded.end()) {
            return it->second;
        }
        std::ifstream probe(path);
        if (probe) {
            return loaded.emplace(path, readTable(path)).first->second;
        }
    }
    return empty;
}

} // namespace

std::string ResourceManager::getString(const std::string& key) {
    const Table& table = currentTable();
    const auto it = table.find(key);
    return it != table.end() ? it->second : key;
}

std::string ResourceManager::getString(const std::string& key,
                                       const std::vector<std::string>& arguments) {
    const std::string text = getString(key);
    if (arguments.empty() || text.empty()) {
        return text;
    }
    // One pass over the text, so an argument's own text is never expanded.
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '%') {
            // "%N$@" with N in decimal as "%d" writes it: no leading zero.
            std::size_t end = pos + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                ++end;
            }
            const std::size_t digits = end - pos - 1;
            if (digits > 0 && digits <= 9 && text[pos + 1] != '0' &&
                text.compare(end, 2, "$@") == 0) {
                const std::size_t number = std::stoul(text.substr(pos + 1, digits));
                if (number <= arguments.size()) {
                    result += arguments[number - 1];
                    pos = end + 2;
                    continue;
                }
            }
        }
        result += text[pos];
        ++pos;
    }
    return result;
}

} // namespace dp
