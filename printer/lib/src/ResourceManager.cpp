// The printer library's string tables: one file per language,
// <resources>/VuriraZovov/strings/<language>.strings, read and chosen by the
// foundation's rules (qmk/base/StringTable.h).
#include "dp/ResourceManager.h"

#include "dp/utility/Path.h"
#include "qmk/base/StringTable.h"
#include "utility/CommonServices.h"

namespace dp {

std::string ResourceManager::getString(const std::string& key) {
    const std::string resources = internal::resourceDirectory();
    if (resources.empty()) {
        return key;
    }
    return qmk::base::localizedTable(
               utility::Path::AppendPathComponent(resources, "VuriraZovov/strings"))
        .text(key);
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
