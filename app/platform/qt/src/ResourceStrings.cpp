// Lookups of the application's string tables behind the resource manager.
#include "qmk/platform/qt/ResourceStrings.h"

#include "qmk/base/StringTable.h"
#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/ResourceManager.h"

#include <cctype>

namespace qmk::platform {

// Finds strings by key in the localized table under the application's resource folder and fills in
// their placeholders. installResourceStrings() hands the resource manager two callbacks, one for
// plain lookups and one that also passes the text found through fillPositionalParameters().
std::string applicationStringsFolder() {
    const std::string resources = ApplicationDataPath::getXMLResourceDirPath();
    // An empty resource path stays empty instead of becoming a path from the file system's root.
    return resources.empty() ? std::string() : resources + "/QZMQTAPP/strings";
}

std::string resourceString(const char* key) {
    if (key == nullptr) {
        return {};
    }
    return base::localizedTable(applicationStringsFolder()).text(key);
}

std::string resourceStringWithParameters(const char* key,
                                         const std::vector<std::string>& parameters) {
    return fillPositionalParameters(resourceString(key), parameters);
}

std::string fillPositionalParameters(const std::string& text,
                                     const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // A plain "%@" takes the next parameter in order, "%N$@" the Nth.
    std::size_t next = 0;
    while (at < text.size()) {
        // Only plain markers advance next: with parameters a and b, "%2$@ %@" gives "b a". A plain
        // marker left over when the parameters run out is copied as it stands.
        if (text.compare(at, 2, "%@") == 0 && next < parameters.size()) {
            out += parameters[next++];
            at += 2;
            continue;
        }
        if (text[at] == '%') {
            std::size_t end = at + 1;
            std::size_t number = 0;
            // Reading stops once number exceeds the parameter count, so a long run of digits
            // cannot overflow it. With two parameters, "%123$@" stops at 12 and is copied
            // unchanged.
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) &&
                   number <= parameters.size()) {
                number = number * 10 + static_cast<std::size_t>(text[end] - '0');
                ++end;
            }
            if (end > at + 1 && text.compare(end, 2, "$@") == 0 && number >= 1 &&
                number <= parameters.size()) {
                out += parameters[number - 1];
                at = end + 2;
                continue;
            }
        }
        out += text[at];
        ++at;
    }
    return out;
}

void installResourceStrings() {
    model::ResourceManager::initialize(
        [](const char* key) { return resourceString(key); },
        [](const char* key, const std::vector<std::string>& parameters) {
            return resourceStringWithParameters(key, parameters);
        });
}

} // namespace qmk::platform
