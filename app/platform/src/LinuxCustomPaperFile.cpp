// LinuxCustomPaperFile: "custom_papersizes" with one "custom_papersize" per size.
#include "LinuxCustomPaperFile.h"

#include "XmlNodeAccess.h"
#include "XmlWriteRules.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/UserDataReaderWriterUtils.h"

#include <libxml/tree.h>

#include <algorithm>
#include <set>

namespace qmk::platform {

using model::CustomPaperInfo;
using model::UserDataReaderWriterUtils;
using xmlnode::attributeOf;
using xmlnode::contentOf;
using xmlnode::firstChildNamed;
using xmlnode::isElementNamed;

namespace {

// Both read and write use these names, so changing one makes files saved earlier unreadable:
// another root is refused, and other entries are passed over.
constexpr const char* kRoot = "custom_papersizes";
constexpr const char* kEntry = "custom_papersize";

// Room reserved up front at most: a large maximum grows the list as it fills.
constexpr unsigned int kMaxReserved = 256;

} // namespace

// A false return leaves papers as the caller had it, since the list is cleared only once the root
// is accepted. After that, bad entries are skipped without failing the read, so true can come with
// an empty list.
bool LinuxCustomPaperFile::read(const std::string& path, std::vector<CustomPaperInfo>& papers,
                                unsigned int maxCount) {
    if (maxCount == 0) {
        return false;
    }
    const base::xml::Document document = base::xml::readFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr || !isElementNamed(root, kRoot)) {
        return false;
    }
    // The format's version is read by the number rule but not used.
    std::string format;
    if (attributeOf(root, "format", format)) {
        UserDataReaderWriterUtils::convertNSStringToUInt32(format, nullptr);
    }

    papers.clear();
    papers.reserve(std::min(maxCount, kMaxReserved));
    std::set<std::string> seen;
    for (const xmlNode* entry = root->children; entry != nullptr; entry = entry->next) {
        // The children also include text nodes, such as the white space between elements.
        if (!isElementNamed(entry, kEntry)) {
            continue;
        }
        std::string id;
        const xmlNode* name = firstChildNamed(entry, "name");
        const xmlNode* width = firstChildNamed(entry, "width");
        const xmlNode* height = firstChildNamed(entry, "height");
        // This test comes before the identifier is recorded, so an incomplete entry does not block
        // a later complete one with the same id.
        if (!attributeOf(entry, "id", id) || name == nullptr || width == nullptr ||
            height == nullptr) {
            continue;
        }
        // A rejected entry still claims its identifier.
        if (!seen.insert(id).second) {
            continue;
        }
        uint32_t width_100mm = 0;
        uint32_t height_100mm = 0;
        if (!UserDataReaderWriterUtils::convertNSStringToUInt32(contentOf(width), &width_100mm) ||
            !UserDataReaderWriterUtils::convertNSStringToUInt32(contentOf(height), &height_100mm)) {
            // The id stays in seen: if the first "A" has an unreadable width and a second "A" is
            // good, neither is listed.
            continue;
        }
        papers.emplace_back(id, contentOf(name), width_100mm, height_100mm);
        // Testing after the append relies on zero having been refused at the top. With maxCount 2
        // the loop ends at the second accepted paper; skipped entries do not count.
        if (papers.size() >= maxCount) {
            break;
        }
    }
    papers.shrink_to_fit();
    return true;
}

// From the document's creation on, failures are carried in ok instead of returning early, so that
// every path reaches the xmlFreeDoc at the end.
bool LinuxCustomPaperFile::write(const std::string& path,
                                 const std::vector<CustomPaperInfo>& papers) {
    if (path.empty()) {
        return false;
    }
    base::xml::prepareThread();
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (doc == nullptr) {
        return false;
    }
    xmlNode* root = xmlNewDocNode(doc, nullptr, xmlwrite::chars(kRoot), nullptr);
    bool ok = root != nullptr;
    if (ok) {
        // Once attached, the root and all entries added below it belong to the document and are
        // released with it.
        xmlDocSetRootElement(doc, root);
        ok = xmlNewProp(root, xmlwrite::chars("format"), xmlwrite::chars("1")) != nullptr;
    }
    for (const CustomPaperInfo& paper : papers) {
        if (!ok) {
            break;
        }
        const std::string id = paper.id();
        const std::string name = paper.name();
        // One paper with unwritable text fails the whole save: ok stays false, saveDocument is not
        // called, and the list is never written with that paper left out.
        if (!xmlwrite::isWritableText(id) || !xmlwrite::isWritableText(name)) {
            ok = false;
            break;
        }
        xmlNode* entry = xmlNewChild(root, nullptr, xmlwrite::chars(kEntry), nullptr);
        // xmlNewTextChild escapes its text; width and height are digits.
        ok = entry != nullptr && xmlNewProp(entry, xmlwrite::chars("id"), xmlwrite::chars(id)) &&
             xmlNewTextChild(entry, nullptr, xmlwrite::chars("name"), xmlwrite::chars(name)) &&
             xmlNewChild(entry, nullptr, xmlwrite::chars("width"),
                         xmlwrite::chars(std::to_string(paper.width_100mm()))) &&
             xmlNewChild(entry, nullptr, xmlwrite::chars("height"),
                         xmlwrite::chars(std::to_string(paper.height_100mm())));
    }
    ok = ok && xmlwrite::saveDocument(doc, path);
    xmlFreeDoc(doc);
    return ok;
}

} // namespace qmk::platform
