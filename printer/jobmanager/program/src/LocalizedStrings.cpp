// The string tables of the manager, read and chosen by the foundation's
// rules.
#include "LocalizedStrings.h"

#include "qmk/base/StringTable.h"
#include "qmk/common/ApplicationDataPath.h"

namespace {

// Looks up keys in the tables below the resource folder, found anew for each lookup. An empty
// resource path stays empty here, since adding the suffix would give a path at the file system
// root.
std::string stringsFolder() {
    const std::string resources = qmk::ApplicationDataPath::getXMLResourceDirPath();
    return resources.empty() ? std::string() : resources + "/QZMQTPJM/strings";
}

} // namespace

std::string localizedString(const std::string& key) {
    return qmk::base::localizedTable(stringsFolder()).text(key);
}

std::string localizedFormat(const std::string& key, const std::string& argument) {
    std::string text = localizedString(key);
    // One placeholder is filled: the first "%1$@", else the first "%@". A text with neither comes
    // back unchanged.
    for (const char* placeholder : {"%1$@", "%@"}) {
        if (const auto at = text.find(placeholder); at != std::string::npos) {
            return text.replace(at, std::char_traits<char>::length(placeholder), argument);
        }
    }
    return text;
}
