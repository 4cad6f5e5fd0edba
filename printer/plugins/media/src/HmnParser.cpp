/*
 * Reads the multilingual media name table from an XML file into three record shapes, and writes
 * changed names back into an existing file. The two list readers, ReadFile and GetDataFromFile2,
 * share readItems and differ in the callback that stores each item, while GetDataFromFile fills
 * one slot per known language through SetMediaNames. Each reader builds a local record and copies
 * it out on success, so a failed read leaves the caller's record as it was. Ownership is mixed:
 * names come from malloc, whereas the format version is array new in hmnData and hmnData2 but
 * malloc in sMediaNames, so each record needs its matching release function.
 */
#include "HmnParser.h"

#include "dp/plugin/shared/Logging.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>
#include <vector>

namespace media {

namespace {

constexpr char kHmnParserUnit[] = "CHmnParser";
constexpr unsigned int kHmnParserFailed = 1;
constexpr unsigned int kHmnParserNullArgument = 2;
// Status for an absent element or attribute. Many callers below treat it as an ordinary case and
// go on, so it must stay distinct from the real errors.
constexpr unsigned int kHmnParserNotFound = 4;
// Counted in bytes, not characters; modifyShortName cuts longer names at a character boundary.
constexpr size_t kShortNameLimit = 80;

// One row ties a language code to its mask bit and to its name pointer in hmnData, so the
// functions below can loop over languages instead of naming each field.
struct Language {
    const char* code;
    uint32_t bit;
    size_t offset; // of the name in hmnData
};

// Each row has its own single bit, so masks can be combined: 0x3 selects JP and EN.
// ReleaseHmnDataContents walks this table too, so a name field without a row here would not be
// freed.
const Language hmnLanguageTable[] = {
    {"JP", 0x1, offsetof(hmnData, nameJP)},      {"EN", 0x2, offsetof(hmnData, nameEN)},
    {"FR", 0x4, offsetof(hmnData, nameFR)},      {"DE", 0x8, offsetof(hmnData, nameDE)},
    {"IT", 0x10, offsetof(hmnData, nameIT)},     {"ES", 0x20, offsetof(hmnData, nameES)},
    {"PT", 0x40, offsetof(hmnData, namePT)},     {"NL", 0x80, offsetof(hmnData, nameNL)},
    {"DA", 0x100, offsetof(hmnData, nameDA)},    {"NO", 0x200, offsetof(hmnData, nameNO)},
    {"SV", 0x400, offsetof(hmnData, nameSV)},    {"FI", 0x800, offsetof(hmnData, nameFI)},
    {"PL", 0x1000, offsetof(hmnData, namePL)},   {"CS", 0x2000, offsetof(hmnData, nameCS)},
    {"RU", 0x4000, offsetof(hmnData, nameRU)},   {"TR", 0x8000, offsetof(hmnData, nameTR)},
    {"AR", 0x10000, offsetof(hmnData, nameAR)},  {"SC", 0x20000, offsetof(hmnData, nameSC)},
    {"TC", 0x40000, offsetof(hmnData, nameTC)},  {"KO", 0x80000, offsetof(hmnData, nameKO)},
    {"TH", 0x100000, offsetof(hmnData, nameTH)}, {"ID", 0x200000, offsetof(hmnData, nameID)},
};

// The name slots of the packed record, read and written bytewise.
char* slotOf(const hmnData* data, const Language& language) {
    char* name = nullptr;
    // The slot may be unaligned in a packed record, so the pointer is copied out rather than read
    // through a char*.
    std::memcpy(&name, reinterpret_cast<const unsigned char*>(data) + language.offset, sizeof name);
    return name;
}

// Overwrites the slot without freeing what it held; the caller must release the old name first.
void setSlot(hmnData* data, const Language& language, char* name) {
    std::memcpy(reinterpret_cast<unsigned char*>(data) + language.offset, &name, sizeof name);
}

// Needs exactly one table bit. Zero, an unknown bit or a combination such as 0x3 matches no row
// and gives null.
const Language* languageOf(uint32_t bit) {
    for (const Language& language : hmnLanguageTable)
        if (language.bit == bit)
            return &language;
    return nullptr;
}

// Uses malloc because the release functions hand names to free. The size includes the terminator,
// so an empty text still yields a valid one-byte string; null means out of memory.
char* mallocCopy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

// Ignores case, so "en" and "EN" both give 0x2. Zero stands for a null or unknown code and matches
// no row in languageOf.
uint32_t GetLanguageID(const char* code) {
    if (code == nullptr)
        return 0;
    for (const Language& language : hmnLanguageTable)
        if (::strcasecmp(language.code, code) == 0)
            return language.bit;
    return 0;
}

// Hands out the record's own pointer, not a copy, so it must not be freed and is valid only while
// the record keeps that name. True means the language is known; the name itself can still be null
// when the slot is empty.
bool GetMediaName(const hmnData* data, uint32_t bit, char** name) {
    if (name != nullptr)
        *name = nullptr;
    const Language* language = languageOf(bit);
    if (data == nullptr || name == nullptr || language == nullptr)
        return false;
    *name = slotOf(data, *language);
    return true;
}

// Frees the contents but not the record. The version is array new and the names are malloc, hence
// the two ways of freeing.
void ReleaseHmnDataContents(hmnData* data) {
    if (data == nullptr)
        return;
    delete[] data->formatVersion;
    for (const Language& language : hmnLanguageTable)
        std::free(slotOf(data, language));
    // Clearing the pointers makes a second release of the same record do nothing.
    std::memset(data, 0, sizeof *data);
}

void ReleaseHmnData2Contents(hmnData2* data) {
    if (data == nullptr)
        return;
    delete[] data->formatVersion;
    // Walks the whole array rather than the first count entries. Unused entries must therefore
    // hold null, which is why the record has to start out zeroed.
    for (sMediaNameItem& item : data->items)
        std::free(item.name);
    std::memset(data, 0, sizeof *data);
}

// Here the version and the item array are malloc memory as well, so everything goes through free.
// The names must go before the array that holds them.
void ReleaseMediaNames(sMediaNames* names) {
    if (names == nullptr)
        return;
    std::free(names->formatVersion);
    for (uint64_t i = 0; names->items != nullptr && i < names->count; ++i)
        std::free(names->items[i].name);
    std::free(names->items);
    std::memset(names, 0, sizeof *names);
}

// False means out of memory and nothing else. A null argument or an unknown language is ignored
// and reported as true, so a file with extra languages still loads.
bool CHmnParser::SetMediaName(const char* name, const char* code, hmnData* data) const {
    if (name == nullptr || code == nullptr || data == nullptr)
        return true;
    const Language* language = languageOf(GetLanguageID(code));
    if (language == nullptr)
        return true;
    // The copy is made before the old name is freed, so an allocation failure leaves the slot
    // intact. When a language occurs twice, the later name replaces the earlier one.
    char* copy = mallocCopy(name);
    if (copy == nullptr)
        return false;
    std::free(slotOf(data, *language));
    setSlot(data, *language, copy);
    return true;
}

// Stores the text of each element in the slot of its language. On an error the names stored so far
// stay in data, and the caller has to release them.
unsigned int CHmnParser::SetMediaNames(void* const* elements, unsigned long count,
                                       hmnData* data) const {
    if (elements == nullptr || data == nullptr)
        return kHmnParserNullArgument;
    for (unsigned long i = 0; i < count; ++i) {
        std::string code;
        unsigned int status = GetAttributeValue(elements[i], "language", code);
        if (status == kHmnParserNotFound)
            continue; // an item without a language is skipped
        if (status != 0)
            return status;
        char* name = nullptr;
        if ((status = m_wrapper->GetElementValueString(elements[i], &name)) != 0)
            return status;
        const bool stored = SetMediaName(name, code.c_str(), data);
        // The wrapper's string is array new memory; SetMediaName made its own malloc copy, so this
        // one is released whether or not it was stored.
        delete[] name;
        if (!stored)
            return kHmnParserFailed;
    }
    return 0;
}

// Overwrites data without freeing earlier contents, so a record in use must be released first.
// Failure to open the document is reported as 1, whatever status OpenDocument gave.
unsigned int CHmnParser::GetDataFromFile(const char* path, hmnData* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kHmnParserNullArgument;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kHmnParserFailed;
    }
    // Zeroed so that releasing it after a partial read is valid: unread slots are null.
    hmnData local{};
    // Running the steps in a lambda gives every early return one cleanup path, and destroys the
    // node lists before the document is deleted below.
    auto run = [&]() -> unsigned int {
        std::string version;
        unsigned int step = GetElementValueByXPath(document, "//format_version", version);
        // A missing version is accepted and leaves formatVersion null.
        if (step == 0) {
            local.formatVersion = newTextCopy(version);
            if (local.formatVersion == nullptr)
                return kHmnParserFailed;
        } else if (step != kHmnParserNotFound) {
            return step;
        }
        CNodeList items(*this);
        // At least one full name is required, so an absent list becomes 1 instead of 4.
        if ((step = GetNodes(document, "//medianame_item", items.nodes, items.count)) != 0)
            return step == kHmnParserNotFound ? kHmnParserFailed : step;
        if ((step = SetMediaNames(items.nodes, items.count, &local)) != 0)
            return step;
        CNodeList shorts(*this);
        step = GetNodes(document, "//medianame_item_short", shorts.nodes, shorts.count);
        if (step == kHmnParserNotFound)
            return 0;
        if (step != 0)
            return step;
        // Runs after the full names so that a short name replaces the full one of the same
        // language. Languages without a short name keep the full one.
        return SetMediaNames(shorts.nodes, shorts.count, &local);
    };
    status = run();
    m_wrapper->XdDeleteDoc(document);
    if (status != 0) {
        ReleaseHmnDataContents(&local);
        return status;
    }
    *data = local;
    return 0;
}

// Common reader behind ReadFile and GetDataFromFile2. For each medianame_item it passes fill a
// record with the language and the short name, or the full name if there is no short one. Even on
// failure formatVersion and the items already taken may be allocated, so the caller must release
// them. arrayNewVersion selects the allocator that the caller's release function expects.
template <typename Fill>
unsigned int CHmnParser::readItems(const char* path, Fill fill, char*& formatVersion,
                                   bool arrayNewVersion) const {
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return status != 0 ? status : kHmnParserFailed;
    }
    auto run = [&]() -> unsigned int {
        std::string version;
        unsigned int step = GetElementValueByXPath(document, "//format_version", version);
        if (step != 0 && step != kHmnParserNotFound)
            return step;
        // Unlike in GetDataFromFile, a missing version still allocates a string here.
        formatVersion = arrayNewVersion ? newTextCopy(version) : mallocCopy(version);
        if (formatVersion == nullptr)
            return kHmnParserFailed;
        CNodeList shorts(*this);
        step = GetNodes(document, "//medianame_item_short", shorts.nodes, shorts.count);
        if (step != 0 && step != kHmnParserNotFound)
            return step;
        CNodeList items(*this);
        // A file without items is a success with an empty list.
        step = GetNodes(document, "//medianame_item", items.nodes, items.count);
        if (step == kHmnParserNotFound)
            return 0;
        if (step != 0)
            return step;
        for (unsigned long i = 0; i < items.count; ++i) {
            std::string code;
            step = GetAttributeValue(items.nodes[i], "language", code);
            // An item without a language is kept under an empty code, whereas SetMediaNames skips
            // it.
            if (step == kHmnParserNotFound)
                code.clear();
            else if (step != 0)
                return step;
            // The code must leave room for its terminator in item.language; a longer one fails the
            // read instead of being cut.
            if (code.size() >= kMediaNameLanguageSize)
                return kHmnParserFailed;
            char* name = nullptr;
            // With no short names at all the search is skipped and treated as not found, which
            // leads straight to the full name.
            step = shorts.count == 0 ? kHmnParserNotFound
                                     : GetElementValueInElements(shorts.nodes, shorts.count,
                                                                 "language", code.c_str(), &name);
            if (step == kHmnParserNotFound)
                step = m_wrapper->GetElementValueString(items.nodes[i], &name);
            if (step != 0)
                return step;
            // A null text becomes an empty string, so an item passed to fill has a non-null name.
            char* copy = mallocCopy(name != nullptr ? name : "");
            delete[] name;
            if (copy == nullptr)
                return kHmnParserFailed;
            sMediaNameItem item{};
            std::memcpy(item.language, code.c_str(), code.size() + 1);
            item.name = copy;
            // A true result means fill has taken over the name, by storing or freeing it. After
            // false the name still belongs to this function, which frees it.
            if (!fill(item, items.count)) {
                std::free(copy);
                return kHmnParserFailed;
            }
        }
        return 0;
    };
    status = run();
    m_wrapper->XdDeleteDoc(document);
    return status;
}

unsigned int CHmnParser::ReadFile(const char* path, sMediaNames* names) const {
    if (path == nullptr || names == nullptr || m_wrapper == nullptr)
        return kHmnParserNullArgument;
    sMediaNames local{};
    // Returns false only for memory; stops taking items once 'full'.
    auto fill = [&local](const sMediaNameItem& item, unsigned long total) {
        if (local.items == nullptr) {
            // Allocated on the first item with room for the file's full item count, which is the
            // same in each call, so the index below stays in range. A file without items leaves
            // the array null and the count 0.
            local.items = static_cast<sMediaNameItem*>(std::calloc(total, sizeof(sMediaNameItem)));
            if (local.items == nullptr)
                return false;
        }
        local.items[local.count++] = item;
        return true;
    };
    char* version = nullptr;
    const unsigned int status = readItems(path, fill, version, false);
    // Assigned before the status check so that ReleaseMediaNames also frees the version after a
    // failed read.
    local.formatVersion = version;
    if (status != 0) {
        ReleaseMediaNames(&local);
        return status;
    }
    std::memcpy(names, &local, sizeof local);
    return 0;
}

unsigned int CHmnParser::GetDataFromFile2(const char* path, hmnData2* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kHmnParserNullArgument;
    // Value initialisation zeroes the record, as ReleaseHmnData2Contents frees every entry of the
    // array.
    auto* local = new (std::nothrow) hmnData2();
    if (local == nullptr)
        return kHmnParserFailed;
    auto fill = [local](const sMediaNameItem& item, unsigned long) {
        if (local->count >= kHmnData2Capacity) {
            std::free(item.name); // past the 32nd item: not kept
            // Reporting true keeps the read going, so a file with too many items succeeds with the
            // first ones instead of failing.
            return true;
        }
        local->items[local->count++] = item;
        return true;
    };
    char* version = nullptr;
    const unsigned int status = readItems(path, fill, version, true);
    local->formatVersion = version;
    if (status != 0)
        ReleaseHmnData2Contents(local);
    else
        std::memcpy(data, local, sizeof *local);
    // Deletes just the temporary record. After a success its pointers belong to data, so its
    // contents must not be released here.
    delete local;
    return status;
}

// The languages argument is a mask in both directions: on entry the languages to write, on return
// those written. With 0x3 requested and items for EN and FR in the file, EN (0x2) is rewritten if
// data has that name, FR (0x4) is skipped, and the result is 0x2. Items are not added for
// languages the file lacks.
unsigned int CHmnParser::WriteDataToFile(const char* path, const hmnData* data,
                                         uint32_t* languages) const {
    if (path == nullptr || data == nullptr || languages == nullptr || m_wrapper == nullptr)
        return kHmnParserNullArgument;
    logging(kHmnParserUnit, __LINE__, kLogInfo, 0, "WriteHmnFile sequence start success");
    const uint32_t wanted = *languages;
    *languages = 0;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        logging(kHmnParserUnit, __LINE__, kLogError, status, "fail xmlparser CreateDocByFile");
        return status != 0 ? status : kHmnParserFailed;
    }
    void* root = m_wrapper->XdGetDocumentElement(document, &status);
    if (root == nullptr || status != 0) {
        logging(kHmnParserUnit, __LINE__, kLogError, status, "fail xmlparser GetDocumentElement");
        m_wrapper->XdDeleteDoc(document);
        return status != 0 ? status : kHmnParserFailed;
    }
    uint32_t written = 0;
    {
        CNodeList items(*this);
        status = GetNodesInElement(root, "medianame_item", items.nodes, items.count);
        if (status == kHmnParserNotFound)
            status = 0;
        for (unsigned long i = 0; status == 0 && i < items.count; ++i) {
            std::string code;
            if (GetAttributeValue(items.nodes[i], "language", code) != 0)
                continue;
            const uint32_t bit = GetLanguageID(code.c_str());
            char* name = nullptr;
            // An unknown code has bit 0 and so fails the mask test. A requested language whose
            // slot is empty leaves the file's text alone.
            if ((bit & wanted) == 0 || !GetMediaName(data, bit, &name) || name == nullptr)
                continue;
            // The element is emptied first and then given the new text, the same two calls as in
            // the other writers below.
            status = m_wrapper->XdSetElementValue(items.nodes[i], "", 0);
            if (status == 0)
                status = m_wrapper->XdSetElementValue(items.nodes[i], name, 1);
            if (status != 0) {
                logging(kHmnParserUnit, __LINE__, kLogError, status,
                        "fail xmlparser SetElementValue");
                break;
            }
            // A short name inside the rewritten item would hide the new name.
            CNodeList shorts(*this);
            if (GetNodesInElement(items.nodes[i], "medianame_item_short", shorts.nodes,
                                  shorts.count) == 0)
                for (unsigned long j = 0; j < shorts.count; ++j)
                    m_wrapper->XdRemoveElement(shorts.nodes[j]);
            written |= bit;
        }
    }
    const unsigned int saved = m_wrapper->XdSave(document, path);
    if (saved != 0)
        logging(kHmnParserUnit, __LINE__, kLogError, saved, "fail xmlparser Save");
    else if (status == 0)
        *languages = written;
    // An error from the rewriting takes precedence over one from the save. The mask stays 0 unless
    // both succeeded.
    if (status == 0)
        status = saved;
    m_wrapper->XdDeleteNode(root);
    m_wrapper->XdDeleteDoc(document);
    logging(kHmnParserUnit, __LINE__, kLogInfo, status, "WriteHmnFile end (result = %lu)",
            static_cast<unsigned long>(status));
    return status;
}

namespace {

// The first element of the selection whose "language" equals code exactly;
// compared here rather than in the XPath, so no code changes the query.
unsigned int findByLanguage(const CMediaFileParser& parser, void* document, const char* xpath,
                            const char* code, CNodeList& list, void** found) {
    *found = nullptr;
    // The list is the caller's, so found, one of its entries, remains usable after the return.
    // Unlike GetLanguageID, the comparison is case-sensitive.
    if (const unsigned int status = parser.GetNodes(document, xpath, list.nodes, list.count);
        status != 0)
        return status;
    for (unsigned long i = 0; i < list.count; ++i) {
        std::string language;
        if (parser.GetAttributeValue(list.nodes[i], "language", language) == 0 &&
            language == code) {
            *found = list.nodes[i];
            return 0;
        }
    }
    return kHmnParserNotFound;
}

} // namespace

// Sets the short name of one language to the given name, cut to limit bytes. The change stays in
// the document; saving is up to the caller.
unsigned int CHmnParser::modifyShortName(void* document, CXmlpxdWrapper* wrapper, const char* code,
                                         const char* name, size_t limit) const {
    if (document == nullptr || wrapper == nullptr || code == nullptr || name == nullptr) {
        logging(kHmnParserUnit, __LINE__, kLogError, kHmnParserFailed, "invalid parameter.");
        return kHmnParserFailed;
    }
    const CMediaFileParser parser(wrapper);
    CNodeList list(parser);
    void* element = nullptr;
    unsigned int status =
        findByLanguage(parser, document, "//medianame_item_short", code, list, &element);
    // A language without a short name needs no update, so this counts as success.
    if (status == kHmnParserNotFound)
        return 0;
    if (status != 0) {
        logging(kHmnParserUnit, __LINE__, kLogError, status,
                "failed to get short name element. xpath[%s]", "//medianame_item_short");
        return status;
    }
    std::string shortName(name);
    if (shortName.size() > limit) {
        size_t end = limit;
        // Steps back while the first dropped byte is a UTF-8 continuation byte, so no character is
        // split. For 27 characters of three bytes, 81 in all, and limit 80, end moves from 80 to
        // 78, the start of the last character, and 26 whole characters remain.
        while (end > 0 && (static_cast<unsigned char>(shortName[end]) & 0xC0) == 0x80)
            --end;
        shortName.resize(end);
    }
    if ((status = wrapper->XdSetElementValue(element, "", 0)) != 0) {
        logging(kHmnParserUnit, __LINE__, kLogError, status, "failed to clear media name short.");
        return status;
    }
    if ((status = wrapper->XdSetElementValue(element, shortName.c_str(), 1)) != 0)
        logging(kHmnParserUnit, __LINE__, kLogError, status,
                "failed to set modified name to media name short.");
    return status;
}

// Replaces full names, and short names where present, for the listed languages. The file is saved
// once, after all items succeeded; one language missing from the file ends the call with an error
// and leaves the file unchanged.
unsigned int CHmnParser::ModifyMediaNames(const char* path, const sMediaNames* names) const {
    if (path == nullptr || names == nullptr || m_wrapper == nullptr ||
        (names->items == nullptr && names->count > 0)) {
        logging(kHmnParserUnit, __LINE__, kLogError, kHmnParserNullArgument, "invalid param.");
        return kHmnParserNullArgument;
    }
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        logging(kHmnParserUnit, __LINE__, kLogError, status, "fail xmlparser CreateDocByFile");
        return status != 0 ? status : kHmnParserFailed;
    }
    for (uint64_t i = 0; status == 0 && i < names->count; ++i) {
        const sMediaNameItem& item = names->items[i];
        // The extra zero byte terminates the code even if item.language fills its array
        // completely.
        char code[kMediaNameLanguageSize + 1] = {};
        std::memcpy(code, item.language, kMediaNameLanguageSize);
        // A null name is written as empty text, which blanks the entry rather than skipping it.
        const char* name = item.name != nullptr ? item.name : "";
        CNodeList list(*this);
        void* element = nullptr;
        status = findByLanguage(*this, document, "//medianame_item", code, list, &element);
        if (status != 0) {
            logging(kHmnParserUnit, __LINE__, kLogError, status,
                    "failed to get medianame_item element. xpath[%s]", code);
            break;
        }
        if ((status = m_wrapper->XdSetElementValue(element, "", 0)) != 0) {
            logging(kHmnParserUnit, __LINE__, kLogError, status,
                    "failed to clear media name element.");
            break;
        }
        if ((status = m_wrapper->XdSetElementValue(element, name, 1)) != 0) {
            logging(kHmnParserUnit, __LINE__, kLogError, status,
                    "failed to set modified name to media name element.");
            break;
        }
        // The status feeds the loop condition, so a failure here stops the loop and prevents the
        // save.
        status = modifyShortName(document, m_wrapper, code, name, kShortNameLimit);
    }
    if (status == 0) {
        status = m_wrapper->XdSave(document, path);
        if (status != 0)
            logging(kHmnParserUnit, __LINE__, kLogError, status,
                    "failed to save modified HMN data to file. filePath[%s]", path);
    }
    m_wrapper->XdDeleteDoc(document);
    return status;
}

} // namespace media
