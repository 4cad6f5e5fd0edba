// String tables and the message language: one table per language in a
// folder, <folder>/<language>.strings, each line
//
//     "KEY" = "text";
//
// with \" \\ \n and \t as escapes inside the quotes (a backslash before any
// other character keeps that character). Blank lines and lines starting with
// "//" are skipped; a later line for a key wins. Any other line that is not
// of that form, one without its closing ";" among them, is refused: it gives
// no text, and the reader reports it.
//
// The language is that of LC_ALL, else LC_MESSAGES, else LANG (the first one
// set and not empty), without its character set and modifier; the table of
// "pt_BR" is pt_BR, else pt, else en, and "C" or "POSIX" reads English. Only
// the table found is read: a key it lacks shows as the key itself, never as
// another language's text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qmk::base {

class StringTable {
public:
    struct RefusedLine {
        std::size_t number; // 1-based
        std::string reason;
    };

    // The table in the text.
    static StringTable parse(std::string_view text);
    // The table in the file; a missing or unreadable file gives an empty one.
    static StringTable readFile(const std::string& path);

    // The text of key, or the key itself when the table has none.
    std::string text(const std::string& key) const;
    // The text of key, or null.
    const std::string* find(const std::string& key) const;
    std::size_t size() const { return texts_.size(); }
    // The lines refused while reading, in file order.
    const std::vector<RefusedLine>& refusedLines() const { return refused_; }

private:
    std::unordered_map<std::string, std::string> texts_;
    std::vector<RefusedLine> refused_;
};

// The locale of messages from the environment: "de_DE.UTF-8@euro" gives
// "de_DE"; "C", "POSIX" and no setting give "".
std::string messageLocale();
// The languages whose tables stand for a locale, in order: "pt_BR" gives
// pt_BR, pt, en; "" gives en. A locale of anything but letters and "_" is
// passed over, so a locale text never leaves the strings folder.
std::vector<std::string> tableLanguages(const std::string& locale);

// The table of the current message language in folder: the first of
// tableLanguages(messageLocale()) whose file exists, read once per file for
// the life of the process (its refused lines are written to stderr then).
// Looked up on every call, so a change of the language takes effect at once.
// An empty table when folder is empty or holds none.
const StringTable& localizedTable(const std::string& folder);

} // namespace qmk::base
