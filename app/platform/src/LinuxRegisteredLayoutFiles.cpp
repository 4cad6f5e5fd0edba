// LinuxRegisteredLayoutFiles: the list file ("LayoutSettings" with one
// "LayoutSetting" per layout) and the layout file ("LayoutSetting" with its
// "PageSetting"s and their "SlotSetting"s).
#include "LinuxRegisteredLayoutFiles.h"

#include "XmlNodeAccess.h"
#include "XmlWriteRules.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/layout/RegisteredLayoutFileInterfaces.h"
#include "qmk/platform/AtomicFile.h"

#include <libxml/tree.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace qmk::platform {

using model::IRegisteredLayoutSetting;
using model::IRegisteredLayoutSettingList;
using model::LayoutOrientation;
using model::RegisteredSlotSetting;
using model::TypeID;
using xmlnode::contentOf;
using xmlnode::firstChildNamed;
using xmlnode::isElementNamed;
using xmlwrite::chars;

namespace {

// Reads and writes two kinds of XML file: the list of registered layouts and the single layout
// with its pages and slots. Loading parses the file, copies the element texts into a plain struct
// of strings, checks them all and only then converts them and fills the caller's model object.
// Saving builds a libxml2 tree through Writer, which remembers the first failure, so that the
// write methods need no checks between steps and nothing is saved after one. The element names and
// words used in writing must match those the loaders look for. The objects keep no state between
// calls.
constexpr const char* kFileVersion = "1.1.0";
// Compared exactly, case included: "true" or " TRUE" is not a boolean here and makes the loaders
// refuse the entry or layout.
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";

// --- Value rules -----------------------------------------------------------

bool isBooleanString(const std::string& value) {
    return value == kTrue || value == kFalse;
}

bool isValidIsBorderless(const std::string& value) {
    return isBooleanString(value);
}

bool isValidIsRollFit(const std::string& value) {
    return isBooleanString(value);
}

bool isValidLayoutCategoryType(const std::string& value) {
    return value == "STANDARD" || value == "LAYOUT";
}

bool isValidPaperOrientaion(const std::string& value) {
    return value == "PORTRAIT" || value == "LANDSCAPE";
}

// Anything but "TRUE" gives false, so the text must have passed isBooleanString first, or a
// damaged value would pass for a plain false.
bool toBool(const std::string& value) {
    return value == kTrue;
}

// Gives 1 for any word but "STANDARD", so it relies on isValidLayoutCategoryType having been asked
// before. categoryWord is the way back.
TypeID toTypeID(const std::string& value) {
    return value == "STANDARD" ? 0 : 1;
}

// Unknown words would turn into landscape; isValidLayoutSettingData refuses them before this is
// reached.
LayoutOrientation toLayoutOrientation(const std::string& value) {
    return value == "PORTRAIT" ? model::LayoutOrientationPortrait
                               : model::LayoutOrientationLandscape;
}

// Optional leading white space, an optional sign, then decimal digits to the
// end; nothing else, and nothing outside the signed 32-bit range.
bool convertToInt32(const std::string& value, int32_t* result) {
    const char* begin = value.c_str();
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it on success, so it is
    // zeroed for the call and the caller's value is put back afterwards.
    const int savedErrno = errno;
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    const bool overflow = errno == ERANGE;
    errno = savedErrno;
    // The end must be the end of the whole string: "42" passes, "42 " and "4x" stop early, and an
    // empty string has end equal to begin. "2147483648" fits long long but is one above INT32_MAX,
    // so it is refused too.
    if (end == begin || end != begin + value.size() || overflow || parsed < INT32_MIN ||
        parsed > INT32_MAX) {
        return false;
    }
    // strtoll takes a "0x" prefix only with base 16, so only digits were used.
    *result = static_cast<int32_t>(parsed);
    return true;
}

// A missing element and an empty one both give an empty string, which the validity checks then
// treat alike.
std::string elementStringValueForKey(const xmlNode* node, const char* key) {
    const xmlNode* element = firstChildNamed(node, key);
    return element != nullptr ? contentOf(element) : std::string();
}

// A missing attribute gives an empty string, which convertToInt32 refuses, so convertToRect needs
// no separate test for it.
std::string attributeStringValueForKey(const xmlNode* node, const char* key) {
    std::string value;
    return xmlnode::attributeOf(node, key, value) ? value : std::string();
}

const xmlNode* elementValueForKey(const xmlNode* node, const char* key) {
    return firstChildNamed(node, key);
}

// All four attributes must be whole numbers. The result is written only after the last one
// converts, so on false the caller's rectangle is unchanged. Signs and sizes are not judged here:
// a negative width passes.
bool convertToRect(const xmlNode* rect, common::RectValue<int>* result) {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (!convertToInt32(attributeStringValueForKey(rect, "left"), &left) ||
        !convertToInt32(attributeStringValueForKey(rect, "top"), &top) ||
        !convertToInt32(attributeStringValueForKey(rect, "width"), &width) ||
        !convertToInt32(attributeStringValueForKey(rect, "height"), &height)) {
        return false;
    }
    *result = {left, top, width, height};
    return true;
}

// One list entry as raw text, before any conversion. loadList fills it by position, so the order
// of the fields matters.
struct ListEntry {
    std::string id, name, paperSizeID, isBorderless, isRollFit, category, fileName;
};

// Also refuses a file name that is not one plain name, so that no entry can
// reach a file outside the layouts' folder.
bool isValidLayoutSettingListData(const ListEntry& entry) {
    return !entry.id.empty() && !entry.name.empty() && !entry.paperSizeID.empty() &&
           isValidIsBorderless(entry.isBorderless) && isValidIsRollFit(entry.isRollFit) &&
           isValidLayoutCategoryType(entry.category) &&
           common::FileSystemUtils::isPlainFileName(entry.fileName);
}

// The layout file's own fields as raw text. loadLayout fills it by position; as all the fields are
// strings, a changed order would still compile and mix up the values.
struct LayoutHeader {
    std::string version, id, name, paperSizeID, category, isBorderless, isRollFit, orientation;
};

// The version is not checked, so a layout without one still loads, with an empty file version.
bool isValidLayoutSettingData(const LayoutHeader& header) {
    return !header.id.empty() && !header.name.empty() && !header.paperSizeID.empty() &&
           isValidIsBorderless(header.isBorderless) && isValidIsRollFit(header.isRollFit) &&
           isValidLayoutCategoryType(header.category) && isValidPaperOrientaion(header.orientation);
}

// A stored rotation is a quarter-turn count; anything else reads as none.
model::RelativeImageRotate rotationOf(const xmlNode* slot) {
    int32_t rotate = 0;
    if (!convertToInt32(elementStringValueForKey(slot, "Rotate"), &rotate)) {
        return 0;
    }
    // Brings any count into 0 to 3, negative ones too: 5 gives 1, and -1 gives (-1 + 4) % 4 = 3.
    // The inner + 4 is needed because % keeps the sign of the left side in C++.
    return ((rotate % 4) + 4) % 4;
}

// --- Reading ---------------------------------------------------------------

bool existsAt(const std::string& path) {
    // lstat looks at the entry itself, so a link whose target is gone still counts as present.
    // loadList then treats it as a file it cannot read, not as no file.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The root of the parsed file; none (the document empty) when there is no
// file, or it does not parse or has no root.
const xmlNode* parseRoot(const std::string& path, base::xml::Document& document) {
    // The returned root lives inside the document, so the caller must keep that document for as
    // long as it uses any node.
    document = base::xml::readFile(path);
    return document ? xmlDocGetRootElement(document.get()) : nullptr;
}

// --- Writing ---------------------------------------------------------------

class Writer {
public:
    // Holds the document being built and one success flag. Once the flag is false each later step
    // does nothing or returns null, and save refuses, so callers can pass on null nodes without
    // looking at them.
    Writer() {
        base::xml::prepareThread();
        doc_ = xmlNewDoc(chars("1.0"));
        ok_ = doc_ != nullptr;
    }
    // Frees the whole tree, so nodes handed out by root and element must not be used after the
    // Writer is gone.
    ~Writer() { xmlFreeDoc(doc_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Must come before the other steps, which hang their nodes under the one returned here.
    xmlNode* root(const char* name) {
        xmlNode* node = ok_ ? xmlNewDocNode(doc_, nullptr, chars(name), nullptr) : nullptr;
        ok_ = node != nullptr;
        if (ok_) {
            xmlDocSetRootElement(doc_, node);
        }
        return node;
    }
    xmlNode* element(xmlNode* parent, const char* name) {
        // After an earlier failure the parent may be null; the flag is tested first, so libxml2 is
        // not called with it.
        xmlNode* node = ok_ ? xmlNewChild(parent, nullptr, chars(name), nullptr) : nullptr;
        ok_ = node != nullptr;
        return node;
    }
    // Escaped text.
    void text(xmlNode* parent, const char* name, const std::string& value) {
        if (!ok_ || !xmlwrite::isWritableText(value)) {
            ok_ = false;
            return;
        }
        // xmlNewTextChild escapes characters such as & and <, while the content argument of
        // xmlNewChild would be read as markup with entity references. That is why element passes
        // no content and text does not go through it.
        ok_ = xmlNewTextChild(parent, nullptr, chars(name), chars(value)) != nullptr;
    }
    // A CDATA section: a section cannot hold its own end marker, so such
    // text is written escaped, which reads back the same.
    void cdata(xmlNode* parent, const char* name, const std::string& value) {
        if (value.find("]]>") != std::string::npos) {
            text(parent, name, value);
            return;
        }
        if (!ok_ || !xmlwrite::isWritableText(value)) {
            ok_ = false;
            return;
        }
        xmlNode* node = element(parent, name);
        xmlNode* section =
            ok_ ? xmlNewCDataBlock(doc_, chars(value), static_cast<int>(value.size())) : nullptr;
        // Both steps count: a section that was made but not attached would be missing from the
        // file.
        ok_ = section != nullptr && xmlAddChild(node, section) != nullptr;
    }
    void flag(xmlNode* parent, const char* name, bool value) {
        text(parent, name, value ? kTrue : kFalse);
    }
    // Takes only numbers, so the value needs no check for unwritable characters.
    void attribute(xmlNode* node, const char* name, int value) {
        ok_ = ok_ && xmlNewProp(node, chars(name), chars(std::to_string(value))) != nullptr;
    }
    // The single place where the success flag is reported. When any step failed, the file at the
    // path is not touched.
    bool save(const std::string& path) { return ok_ && xmlwrite::saveDocument(doc_, path); }

private:
    xmlDoc* doc_ = nullptr;
    bool ok_ = false;
};

// Turns 0 into "STANDARD" and every other id into "LAYOUT", so an id of 5 would be read back by
// toTypeID as 1.
const char* categoryWord(TypeID category) {
    return category == 0 ? "STANDARD" : "LAYOUT";
}

} // namespace

// Fills the list from the file and returns true even when no entry was usable. The list is left as
// it was when the file is absent or unreadable.
bool LinuxRegisteredLayoutFiles::loadList(const std::string& path,
                                          IRegisteredLayoutSettingList& list) {
    // Absence is told apart from damage here, because only a file that exists is to be kept aside.
    if (!existsAt(path)) {
        return false;
    }
    base::xml::Document document;
    const xmlNode* root = parseRoot(path, document);
    if (root == nullptr) {
        // Kept for whoever can still read it: the next save would replace it.
        AtomicFile::keepAside(path);
        return false;
    }
    // Read once from the root and given to each setting below, as the entries have no version of
    // their own.
    const std::string version = elementStringValueForKey(root, "Version");
    list.setFileVersion(version);
    std::vector<std::shared_ptr<model::RegisteredLayoutSetting>> settings;
    for (const xmlNode* node = root->children; node != nullptr; node = node->next) {
        if (!isElementNamed(node, "LayoutSetting")) {
            continue;
        }
        // The values stand in the order of ListEntry's fields, not in the order the file has them;
        // elements are found by name, so their order in the file is free.
        ListEntry entry{elementStringValueForKey(node, "ID"),
                        elementStringValueForKey(node, "Name"),
                        elementStringValueForKey(node, "PaperSizeID"),
                        elementStringValueForKey(node, "IsBorderless"),
                        elementStringValueForKey(node, "IsRollFit"),
                        elementStringValueForKey(node, "LayoutCategoryType"),
                        elementStringValueForKey(node, "FileName")};
        // A bad entry costs only itself: with three entries and the second one lacking a name, the
        // first and third still load.
        if (!isValidLayoutSettingListData(entry)) {
            continue;
        }
        auto setting = list.createLayoutSetting(entry.id, entry.name, entry.paperSizeID,
                                                toBool(entry.isBorderless), toBool(entry.isRollFit),
                                                entry.fileName, toTypeID(entry.category), version);
        if (setting) {
            settings.push_back(std::move(setting));
        }
    }
    // Set in one go after the loop, so the list receives the complete set of usable entries in
    // file order.
    list.setLayoutSettings(settings);
    return true;
}

// Stricter than loadList: one bad slot refuses the whole layout. A caller should use the layout
// only when this returns true, since pages are added as they are read.
bool LinuxRegisteredLayoutFiles::loadLayout(const std::string& path,
                                            IRegisteredLayoutSetting& layout) {
    if (!existsAt(path)) {
        return false;
    }
    base::xml::Document document;
    const xmlNode* root = parseRoot(path, document);
    if (root == nullptr) {
        return false;
    }
    const LayoutHeader header{elementStringValueForKey(root, "Version"),
                              elementStringValueForKey(root, "ID"),
                              elementStringValueForKey(root, "Name"),
                              elementStringValueForKey(root, "PaperSizeID"),
                              elementStringValueForKey(root, "LayoutCategoryType"),
                              elementStringValueForKey(root, "IsBorderless"),
                              elementStringValueForKey(root, "IsRollFit"),
                              elementStringValueForKey(root, "PaperOrientation")};
    // Checked before the first setter, so a refused header leaves the layout untouched.
    if (!isValidLayoutSettingData(header)) {
        return false;
    }
    layout.setFileVersion(header.version);
    layout.setLayoutID(header.id);
    layout.setName(header.name);
    layout.setPaperSizeID(header.paperSizeID);
    layout.setLayoutCategoryType(toTypeID(header.category));
    layout.setIsBorderless(toBool(header.isBorderless));
    layout.setIsRollFit(toBool(header.isRollFit));
    layout.setPaperOrientation(toLayoutOrientation(header.orientation));

    for (const xmlNode* page = root->children; page != nullptr; page = page->next) {
        if (!isElementNamed(page, "PageSetting")) {
            continue;
        }
        std::vector<std::shared_ptr<RegisteredSlotSetting>> slots;
        for (const xmlNode* slot = page->children; slot != nullptr; slot = slot->next) {
            // Skips the white space and comments between slots. Any element counts as a slot,
            // whatever its name.
            if (slot->type != XML_ELEMENT_NODE) {
                continue;
            }
            const std::string fixed = elementStringValueForKey(slot, "IsAspectRatioFixed");
            const std::string inscribed = elementStringValueForKey(slot, "IsInscribed");
            const xmlNode* rectNode = elementValueForKey(slot, "Rect");
            common::RectValue<int> rect;
            // The rotation is not among these conditions: rotationOf turns an unreadable one into
            // 0, while a missing flag or rectangle ends the load.
            if (!isBooleanString(fixed) || !isBooleanString(inscribed) || rectNode == nullptr ||
                !convertToRect(rectNode, &rect)) {
                return false;
            }
            auto created = layout.createRegisteredSlotSetting(toBool(fixed), rotationOf(slot),
                                                              toBool(inscribed), rect);
            if (!created) {
                return false;
            }
            slots.push_back(std::move(created));
        }
        // A PageSetting without slots still adds a page, so the page count follows the file.
        layout.addPage(layout.createRegisteredPageSetting(slots));
    }
    return true;
}

// Writes the version constant, not the version the list was loaded with, so saving brings a file
// to the current one.
bool LinuxRegisteredLayoutFiles::writeList(const std::string& path,
                                           const IRegisteredLayoutSettingList& list) {
    Writer writer;
    xmlNode* root = writer.root("LayoutSettings");
    writer.text(root, "Version", kFileVersion);
    for (const auto& setting : list.getRegisteredLayoutSettings()) {
        // A null setting is left out without failing the save.
        if (!setting) {
            continue;
        }
        xmlNode* entry = writer.element(root, "LayoutSetting");
        // Identifiers, names and file names go into CDATA sections, the fixed words and the paper
        // size as escaped text. Reading makes no difference between them.
        writer.cdata(entry, "ID", setting->layoutID());
        writer.cdata(entry, "Name", setting->name());
        writer.text(entry, "PaperSizeID", setting->paperSizeID());
        writer.flag(entry, "IsBorderless", setting->isBorderless());
        writer.flag(entry, "IsRollFit", setting->isRollFit());
        writer.text(entry, "LayoutCategoryType", categoryWord(setting->layoutCategoryType()));
        writer.cdata(entry, "FileName", setting->fileName());
    }
    return writer.save(path);
}

// The mirror of loadLayout: the header first, then pages and slots in index order, which is the
// order loading adds them in.
bool LinuxRegisteredLayoutFiles::writeLayout(const std::string& path,
                                             const IRegisteredLayoutSetting& layout) {
    Writer writer;
    xmlNode* root = writer.root("LayoutSetting");
    writer.text(root, "Version", kFileVersion);
    writer.cdata(root, "ID", layout.layoutID());
    writer.cdata(root, "Name", layout.name());
    writer.text(root, "LayoutCategoryType", categoryWord(layout.layoutCategoryType()));
    writer.text(root, "PaperSizeID", layout.paperSizeID());
    writer.flag(root, "IsBorderless", layout.isBorderless());
    writer.flag(root, "IsRollFit", layout.isRollFit());
    writer.text(root, "PaperOrientation",
                layout.paperOrientation() == model::LayoutOrientationPortrait ? "PORTRAIT"
                                                                              : "LANDSCAPE");
    for (int p = 0; p < layout.pageCount(); ++p) {
        const auto page = layout.pageSettingAtIndex(p);
        xmlNode* pageNode = writer.element(root, "PageSetting");
        // A null page still leaves its empty PageSetting behind, which loads as a page without
        // slots, so the pages after it keep their index. A null slot leaves nothing, and later
        // slots move up.
        for (int s = 0; page && s < page->slotCount(); ++s) {
            const auto slot = page->slotSettingAtIndex(s);
            if (!slot) {
                continue;
            }
            xmlNode* slotNode = writer.element(pageNode, "SlotSetting");
            writer.flag(slotNode, "IsAspectRatioFixed", slot->isAspectRatioFixed());
            writer.text(slotNode, "Rotate", std::to_string(slot->rotate()));
            writer.flag(slotNode, "IsInscribed", slot->isInscribed());
            xmlNode* rectNode = writer.element(slotNode, "Rect");
            const common::RectValue<int> rect = slot->rect_100mm();
            // These four names are the ones convertToRect asks for; if one is missing, the layout
            // no longer loads.
            writer.attribute(rectNode, "left", rect.left);
            writer.attribute(rectNode, "top", rect.top);
            writer.attribute(rectNode, "width", rect.width);
            writer.attribute(rectNode, "height", rect.height);
        }
    }
    return writer.save(path);
}

} // namespace qmk::platform
