// The string-table reader and the message language.
#include "qmk/base/StringTable.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace qmk::base {

namespace {

// A carriage return counts as blank, so lines ending in CR LF read like those ending in LF alone.
void skipBlanks(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) {
        ++pos;
    }
}

// Reads a quoted text at line[pos] (the opening quote); pos ends after the
// closing quote.
std::optional<std::string> readQuoted(std::string_view line, std::size_t& pos) {
    if (pos >= line.size() || line[pos] != '"') {
        return std::nullopt;
    }
    // For the quoted text a\"b the first run gives a, the escape adds the quote, the second run
    // gives b, and the bare quote after it ends the text. Reaching the end of the line first means
    // there is no closing quote, and nothing is returned.
    std::string value;
    ++pos;
    while (pos < line.size()) {
        // The characters up to the next quote or escape, taken whole.
        std::size_t stop = pos;
        while (stop < line.size() && line[stop] != '"' && line[stop] != '\\') {
            ++stop;
        }
        value.append(line.substr(pos, stop - pos));
        pos = stop;
        if (pos >= line.size()) {
            break;
        }
        if (line[pos] == '"') {
            ++pos;
            return value;
        }
        // A backslash as the last character of the line has nothing to escape, so the text is
        // refused.
        if (++pos >= line.size()) {
            return std::nullopt;
        }
        switch (const char c = line[pos]) {
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        default: // \" and \\ and any other: the character itself
            value += c;
            break;
        }
        ++pos;
    }
    return std::nullopt;
}

// The reason a line is refused, or none for a good line (key and text set).
std::optional<std::string> readLine(std::string_view line, std::string* key, std::string* text) {
    std::size_t pos = 0;
    skipBlanks(line, pos);
    const auto readKey = readQuoted(line, pos);
    if (!readKey) {
        return "no quoted key";
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != '=') {
        return "no \"=\" after the key";
    }
    ++pos;
    skipBlanks(line, pos);
    const auto readText = readQuoted(line, pos);
    if (!readText) {
        return "no quoted text after \"=\"";
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != ';') {
        return "no \";\" after the text";
    }
    *key = std::move(*readKey);
    *text = std::move(*readText);
    return std::nullopt;
}

bool isSkipped(std::string_view line) {
    std::size_t pos = 0;
    skipBlanks(line, pos);
    // substr stops at the end of the line, so a lone "/" is compared as one character, is not
    // skipped, and ends up among the refused lines.
    return pos >= line.size() || line.substr(pos, 2) == "//";
}

// Only letters and "_".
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

bool isFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

StringTable StringTable::parse(std::string_view text) {
    StringTable table;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further line feed, find gives npos and min turns it into the text's size.
        // start then lies one past the end, which ends the loop after a last line without a line
        // feed.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before the skip, so that blank and comment lines count too and a reported number
        // matches the file.
        ++number;
        if (isSkipped(line)) {
            continue;
        }
        std::string key;
        std::string value;
        if (auto reason = readLine(line, &key, &value)) {
            table.refused_.push_back({number, std::move(*reason)});
            continue;
        }
        // Assignment rather than insertion: this is what lets a later line replace an earlier text
        // for the same key.
        table.texts_[std::move(key)] = std::move(value);
    }
    return table;
}

StringTable StringTable::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return StringTable();
    }
    std::ostringstream all;
    all << in.rdbuf();
    return parse(all.str());
}

std::string StringTable::text(const std::string& key) const {
    const std::string* found = find(key);
    return found != nullptr ? *found : key;
}

const std::string* StringTable::find(const std::string& key) const {
    const auto it = texts_.find(key);
    return it != texts_.end() ? &it->second : nullptr;
}

std::string messageLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty setting counts as unset. The first one with a value ends the search, even when
        // it is "C": LC_ALL=C with LANG=de_DE gives "", not "de_DE".
        if (value == nullptr || value[0] == '\0') {
            continue;
        }
        std::string locale = value;
        // Cut before the comparison, so "C.UTF-8" is recognised as "C". Without "." or "@" the
        // whole value stays.
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") {
            return std::string();
        }
        return locale;
    }
    return std::string();
}

std::vector<std::string> tableLanguages(const std::string& locale) {
    std::vector<std::string> languages;
    if (isLanguageName(locale)) {
        languages.push_back(locale);
        if (const auto underscore = locale.find('_'); underscore != std::string::npos) {
            languages.push_back(locale.substr(0, underscore));
        }
    }
    // Keeps en from being listed twice: "en_US" gives en_US, en, while "de_DE" gives de_DE, de,
    // en.
    if (languages.empty() || languages.back() != "en") {
        languages.push_back("en");
    }
    return languages;
}

const StringTable& localizedTable(const std::string& folder) {
    static std::mutex mutex;
    // Kept for the life of the process: callers hold references to the tables.
    static auto* loaded = new std::map<std::string, std::unique_ptr<StringTable>>();
    static const StringTable empty;
    if (folder.empty()) {
        return empty;
    }
    std::string locale = messageLocale();
    // Guards loaded and the three remembered values below, which have to change together.
    std::lock_guard<std::mutex> guard(mutex);
    // The table of the locale's own language found for the lookup before,
    // with its folder and locale: a start looks up some eight hundred texts,
    // nearly all in one table. A table of a language further down the list
    // is not kept so: a table of a language before it may come.
    static std::string lastFolder;
    static std::string lastLocale;
    static const StringTable* last = nullptr;
    if (last != nullptr && folder == lastFolder && locale == lastLocale) {
        return *last;
    }
    const std::vector<std::string> languages = tableLanguages(locale);
    for (const std::string& language : languages) {
        const std::string path = folder + "/" + language + ".strings";
        auto it = loaded->find(path);
        if (it == loaded->end()) {
            // A missing file is not recorded, so a table added while the process runs is found by
            // a later call. A table once loaded is not read again.
            if (!isFile(path)) {
                continue;
            }
            auto table = std::make_unique<StringTable>(StringTable::readFile(path));
            for (const StringTable::RefusedLine& line : table->refusedLines()) {
                std::fprintf(stderr, "%s:%zu: line refused: %s\n", path.c_str(), line.number,
                             line.reason.c_str());
            }
            it = loaded->emplace(path, std::move(table)).first;
        }
        // Compares addresses, not texts: true only for the first entry of the list. For an empty
        // locale that is en, which is then remembered under "".
        if (&language == &languages.front()) {
            lastFolder = folder;
            // locale may be moved from here, as languages holds its own copies.
            lastLocale = std::move(locale);
            last = it->second.get();
        }
        // Entries are never removed and each table sits behind its own pointer, so the reference
        // stays good as the map grows.
        return *it->second;
    }
    return empty;
}

} // namespace qmk::base
