// The HMI media table file: the extended reader and its sweeper, the basic
// record's reader, its writer into an existing file, the default print
// quality lookup, and the release of a basic record.
#include "HmiParser.h"

#include "HmiParam.h"
#include "dp/plugin/shared/Logging.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace media {

namespace {

constexpr char kHmiParserUnit[] = "CHmiParser";
constexpr unsigned int kHmiParserNullArgument = 6;
constexpr unsigned int kHmiParserMemory = 7;
constexpr unsigned int kMalformed = 8;
// ParsePrintQualityList gives this when the available element is absent. ParsePrintPurposeEx turns
// it into an empty list and goes on, so it does not fail the record.
constexpr unsigned int kNoQualityList = 10;
// Absence, as the lookups report it. It is kept apart from other failures because optional
// elements and attributes carry on with it.
constexpr unsigned int kHmiParserNotFound = 4;

// The copy comes from malloc because CHmiSweeper gives the strings of the extended record back
// with free. The + 1 takes the terminator along. An empty text still yields a one-byte string, so
// null means only that memory ran out.
char* duplicate(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    admbase::split(text.c_str(), ',', &pieces);
    return pieces;
}

} // namespace

// inElement chooses the lookup: true evaluates xpath below an element, false against the document.
// Any failure, absence included, becomes 8, so the flags are mandatory wherever this is called.
unsigned int CHmiParser::hexFlags(const void* element, const char* xpath, bool inElement,
                                  uint64_t* flags) const {
    std::string text;
    const unsigned int status = inElement ? GetElementValueInElementByXPath(element, xpath, text)
                                          : GetElementValueByXPath(element, xpath, text);
    if (status != 0)
        return kMalformed;
    if (!admbase::string16_to_uint64(text.c_str(), flags)) {
        logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                "admbase::string16_to_uint64() failed. [%s]", text.c_str());
        return kMalformed;
    }
    return 0;
}

// Builds the list in local and assigns it at the end, so a failure after the text is read leaves
// the caller an empty list with nothing to release. On success the caller owns items and each
// string in it, to be given back with ReleaseStringList. defaultItem points at one of those
// strings and is not a separate allocation.
unsigned int CHmiParser::ParseStringList(const void* element, _tagPM_STRING_LIST* list,
                                         bool allowUnconstrained) const {
    if (element == nullptr || list == nullptr)
        return kHmiParserNullArgument;
    char* raw = nullptr;
    if (m_wrapper->GetElementValueString(element, &raw) != 0)
        return kMalformed;
    // raw is given back with delete[], unlike the malloc memory of the list. Copying it into text
    // first lets it go before the returns that follow. A null buffer is read as an empty text.
    const std::string text = raw != nullptr ? raw : "";
    delete[] raw;
    *list = {};
    // The whole text has to be this word, in upper or lower case. The list then stays empty, with
    // null items and a count of 0, and the default attribute is not looked at. With
    // allowUnconstrained false the word is an ordinary item.
    if (allowUnconstrained && ::strcasecmp(text.c_str(), "unconstrained") == 0)
        return 0;
    // The default attribute is optional: 4 is accepted, while another failure makes the list
    // malformed.
    std::string defaultText;
    const unsigned int status = GetAttributeValue(element, "default", defaultText);
    if (status != 0 && status != kHmiParserNotFound)
        return kMalformed;

    const std::vector<std::string> pieces = splitAtCommas(text);
    _tagPM_STRING_LIST local{};
    // calloc leaves the slots null and count grows only when a slot is filled, so
    // ReleaseStringList can clear a half-built list at any point of the loop.
    local.items = static_cast<char**>(std::calloc(pieces.size(), sizeof(char*)));
    if (local.items == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
        return kHmiParserMemory;
    }
    for (const std::string& piece : pieces) {
        char* item = duplicate(piece);
        if (item == nullptr) {
            logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory,
                    "_ustrdup() failed. [%s]", piece.c_str());
            CHmiSweeper().ReleaseStringList(&local);
            return kHmiParserMemory;
        }
        local.items[local.count++] = item;
        // Case is ignored and the last match wins. With the items "A" and "b" and the default "B",
        // defaultItem ends up as items[1], in the spelling of the list.
        if (::strcasecmp(item, defaultText.c_str()) == 0)
            local.defaultItem = item;
    }
    // A default that names no item is only logged, with status 0. The list is still returned, with
    // a null defaultItem.
    if (!defaultText.empty() && local.defaultItem == nullptr)
        logging(kHmiParserUnit, __LINE__, kLogError, 0,
                "found no default string [%s] in the list [%s].", defaultText.c_str(),
                text.c_str());
    // An empty default compares equal to an empty piece in the loop above. Such a match is dropped
    // here, so that no default text means no defaultItem.
    if (defaultText.empty())
        local.defaultItem = nullptr;
    *list = local;
    return 0;
}

namespace {

// The first element an XPath selects below an element, parsed as a string
// list; absent gives 4 when optional, else 8.
template <typename Parser>
unsigned int parseListAt(const Parser& parser, const void* node, const char* xpath, bool inElement,
                         bool optional, bool allowUnconstrained, _tagPM_STRING_LIST* list) {
    CNodeList nodes(parser);
    const unsigned int status =
        inElement ? parser.GetNodesInElement(node, xpath, nodes.nodes, nodes.count)
                  : parser.GetNodes(node, xpath, nodes.nodes, nodes.count);
    // An absent optional list is a success: the result is 0 and list is not written, so it keeps
    // the zeros of the caller's local record.
    if (status == kHmiParserNotFound && optional)
        return 0;
    // The statuses are narrowed for the extended reader: 1 becomes 7, and other failures,
    // including 4 for a required list, become 8. After that only the first selected node is
    // parsed.
    if (status != 0)
        return status == 1 ? kHmiParserMemory : kMalformed;
    return parser.ParseStringList(nodes.nodes[0], list, allowUnconstrained);
}

// The values of an available element; copied into the packed records by
// the callers (fields there may lie at any address).
struct Available {
    uint16_t bits = 0;
    // Stays 0 when the level has no default attribute or the default is not a known name.
    uint16_t defaultBits = 0;
    // The number of known names in the text, not of distinct bits; a repeated name counts again.
    uint32_t count = 0;
};

// The available element of a level with its optional default, converted.
unsigned int readAvailable(const CMediaFileParser& parser, const void* element,
                           const std::string& name, const CHmiParam& vocabulary, Available* out) {
    // name is the path of the element and, with "/@default" added, also the path of its attribute:
    // "availableresolution" leads to "availableresolution/@default". The element has to exist,
    // while the default may be absent and then defaultBits is left alone.
    std::string text;
    if (parser.GetElementValueInElementByXPath(element, name.c_str(), text) != 0)
        return kMalformed;
    std::string defaultText;
    const unsigned int status = parser.GetAttributeValueInElementByXPath(
        element, (name + "/@default").c_str(), defaultText);
    if (status != 0 && status != kHmiParserNotFound)
        return kMalformed;
    vocabulary.ConvertStringToInt(text, &out->bits, &out->count);
    if (!defaultText.empty())
        vocabulary.ConvertStringToInt(defaultText, &out->defaultBits);
    return 0;
}

// The attribute itself is mandatory, but a name outside the vocabulary gives the value 0 and still
// a success. value is a plain reference, so the callers pass a local and copy it into the record
// afterwards.
unsigned int readType(const CMediaFileParser& parser, const void* element,
                      const CHmiParam& vocabulary, uint16_t& value) {
    std::string text;
    if (parser.GetAttributeValue(element, "type", text) != 0)
        return kMalformed;
    value = vocabulary.Bits(text);
    return 0;
}

} // namespace

// Reads one element and, through ParseBorderlessPrintEx, the whole tree below it. The result is
// gathered in local and copied at the end, so a failure leaves *entry as it was. In the array of
// GetDataFromFileEx that is a zeroed record, which the sweeper passes over. On success *entry owns
// the borderless array.
unsigned int CHmiParser::ParsePrintColorModeEx(const void* element,
                                               _tagPRINT_COLOR_MODE_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kHmiParserNullArgument;
    _tagPRINT_COLOR_MODE_EX local{};
    uint16_t type = 0;
    Available available;
    if (readType(*this, element, CPrintColorModeParam(), type) != 0 ||
        readAvailable(*this, element, "availableborderlessprint", CBorderlessPrintParam(),
                      &available) != 0)
        return kMalformed;
    local.colorMode = type;
    local.availableBorderless = available.bits;
    local.defaultBorderless = available.defaultBits;
    CNodeList children(*this);
    // At least one child is required: a 4 for no match also becomes 8 here, whereas the basic
    // reader hands the 4 on.
    if (GetNodesInElement(element, "borderlessprint", children.nodes, children.count) != 0)
        return kMalformed;
    local.borderless = static_cast<_tagBORDERLESS_PRINT_EX*>(
        std::calloc(children.count, sizeof(_tagBORDERLESS_PRINT_EX)));
    if (local.borderless == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
        return kHmiParserMemory;
    }
    // The count is set before the loop, so the sweeper walks the entries not parsed yet as well.
    // calloc has zeroed them and they hold nothing to free.
    local.borderlessCount = static_cast<uint32_t>(children.count);
    for (unsigned long i = 0; i < children.count; ++i) {
        if (const unsigned int status =
                ParseBorderlessPrintEx(children.nodes[i], &local.borderless[i]);
            status != 0) {
            logging(kHmiParserUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParsePrintColorModeEx.");
            // The failed child has already released its own part. This frees the siblings parsed
            // before it, and then the array.
            CHmiSweeper().ReleasePrintColorModeEx(&local);
            return status;
        }
    }
    *entry = local;
    return 0;
}

// The middle level, built in the same way as ParsePrintColorModeEx: first the type and the
// available purposes, then one record per print_purpose child. Nothing is owned until the array is
// allocated, so the early returns need no sweeper.
unsigned int CHmiParser::ParseBorderlessPrintEx(const void* element,
                                                _tagBORDERLESS_PRINT_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kHmiParserNullArgument;
    _tagBORDERLESS_PRINT_EX local{};
    uint16_t type = 0;
    Available available;
    if (readType(*this, element, CBorderlessPrintParam(), type) != 0 ||
        readAvailable(*this, element, "availableprint_purpose", CPrintPurposeParam(), &available) !=
            0)
        return kMalformed;
    local.borderless = type;
    local.availablePurposes = available.bits;
    local.defaultPurpose = available.defaultBits;
    CNodeList children(*this);
    if (GetNodesInElement(element, "print_purpose", children.nodes, children.count) != 0)
        return kMalformed;
    local.purposes = static_cast<_tagPRINT_PURPOSE_EX*>(
        std::calloc(children.count, sizeof(_tagPRINT_PURPOSE_EX)));
    if (local.purposes == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
        return kHmiParserMemory;
    }
    local.purposeCount = static_cast<uint32_t>(children.count);
    for (unsigned long i = 0; i < children.count; ++i) {
        if (const unsigned int status = ParsePrintPurposeEx(children.nodes[i], &local.purposes[i]);
            status != 0) {
            logging(kHmiParserUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParseBorderlessPrintEx.");
            // The sweeper gets local and not *entry. *entry has not been written yet, so the
            // cleanup of the caller cannot free the same memory again.
            CHmiSweeper().ReleaseBorderlessPrintEx(&local);
            return status;
        }
    }
    *entry = local;
    return 0;
}

// Runs as a chain on status: once a step fails, the later ones are skipped and the single exit at
// the end sweeps local. This depends on local starting as zeros, since the lists that were not
// reached must look empty to the sweeper.
unsigned int CHmiParser::ParsePrintPurposeEx(const void* element,
                                             _tagPRINT_PURPOSE_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kHmiParserNullArgument;
    _tagPRINT_PURPOSE_EX local{};
    uint16_t type = 0;
    if (readType(*this, element, CPrintPurposeParam(), type) != 0)
        return kMalformed;
    local.printPurpose = type;
    // hexFlags writes through a uint64_t pointer, so a local takes the number and an assignment
    // copies it into the record.
    uint64_t flags = 0;
    unsigned int status = hexFlags(element, "operationflag", true, &flags);
    local.operationFlags = flags;
    // The cartridge and duplex lists are mandatory. The two lists after them are optional and stay
    // empty when absent. None of the four treats "unconstrained" as a special word.
    if (status == 0)
        status = parseListAt(*this, element, "availablecartridge", true, false, false,
                             &local.cartridges);
    if (status == 0)
        status = parseListAt(*this, element, "availableduplexprint", true, false, false,
                             &local.duplexPrint);
    if (status == 0)
        status = parseListAt(*this, element, "availableAppPostcardMedia", true, true, false,
                             &local.appPostcardMedia);
    if (status == 0)
        status = parseListAt(*this, element, "availableHagakiAutoDuplexMode", true, true, false,
                             &local.hagakiAutoDuplexMode);
    // One row per kind of quality list: the name of the entry elements, the name of the element
    // that lists the available qualities, and the field of local that receives the result. A
    // further kind needs a row here and a release call in ReleasePrintPurposeEx.
    struct QualityPath {
        const char* quality;
        const char* available;
        _tagPM_PRINTQUALITY_LIST* list;
    };
    const QualityPath paths[] = {
        {"printquality_rgb", "availableprintquality_rgb", &local.rgb},
        {"printquality_cmyk_1DLUT", "availableprintquality_cmyk_1DLUT", &local.cmyk1DLut},
        {"printquality_cmyk_4DLUT", "availableprintquality_cmyk_4DLUT", &local.cmyk4DLut},
        {"printquality_index", "availableprintquality_index", &local.index},
    };
    for (const QualityPath& path : paths) {
        if (status != 0)
            break;
        status = ParsePrintQualityList(element, path.quality, path.available, path.list);
        // Without the available element the purpose has no qualities of this kind. The 10 has to
        // go back to 0, or the loop would stop at the next row and the file would be refused.
        if (status == kNoQualityList) {
            *path.list = {};
            status = 0;
        }
    }
    if (status != 0) {
        logging(kHmiParserUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::ParsePrintPurposeEx.");
        CHmiSweeper().ReleasePrintPurposeEx(&local);
        return status;
    }
    *entry = local;
    return 0;
}

// Joins two sources: the available element gives the mask, the default and the expected number of
// entries, and the qualityName elements give the entries themselves. Both must agree on the
// number. When the available element is absent the result is 10 and *list is not touched. On
// success *list owns the qualities array.
unsigned int CHmiParser::ParsePrintQualityList(const void* element, const char* qualityName,
                                               const char* availableName,
                                               _tagPM_PRINTQUALITY_LIST* list) const {
    if (element == nullptr || qualityName == nullptr || availableName == nullptr || list == nullptr)
        return kHmiParserNullArgument;
    std::string text;
    unsigned int status = GetElementValueInElementByXPath(element, availableName, text);
    if (status == kHmiParserNotFound)
        return kNoQualityList;
    if (status != 0)
        return kMalformed;
    std::string defaultText;
    status = GetAttributeValueInElementByXPath(
        element, (std::string(availableName) + "/@default").c_str(), defaultText);
    if (status != 0 && status != kHmiParserNotFound)
        return kMalformed;
    const CPrintQualityParam vocabulary;
    _tagPM_PRINTQUALITY_LIST local{};
    local.availableQualities = vocabulary.Bits(text);
    // The count covers repeats, the mask does not: "1,3,3" gives the mask 1 + 4 = 5 and a count of
    // 3, so three elements are expected. Names outside "1" to "5" add to neither.
    local.count = vocabulary.Count(text);
    if (!defaultText.empty())
        local.defaultQuality = vocabulary.Bits(defaultText);
    // With no known name the array stays null. calloc may return null for a size of zero, and that
    // would be taken for a lack of memory.
    if (local.count > 0) {
        local.qualities = static_cast<_tagPRINT_QUALITY_EX*>(
            std::calloc(local.count, sizeof(_tagPRINT_QUALITY_EX)));
        if (local.qualities == nullptr) {
            logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
            return kHmiParserMemory;
        }
    }
    CNodeList qualities(*this);
    status = GetNodesInElement(element, qualityName, qualities.nodes, qualities.count);
    // The array has room for local.count entries, while the loop below runs to qualities.count.
    // Without this comparison, a file with more elements than listed names would be written past
    // the end of the array.
    if (status != 0 || qualities.count != local.count) {
        if (status == 0)
            logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                    "the number of elements is unjust. [%s]", qualityName);
        // No entry has been filled yet, so freeing the array alone is enough. free accepts the
        // null of an empty list.
        std::free(local.qualities);
        return kMalformed;
    }
    for (unsigned long i = 0; i < qualities.count; ++i) {
        // The entries follow the order of the nodes, not that of the names in the available
        // element. To find a certain quality, look at printQuality and not at the index.
        status = ParsePrintQualityEx(qualities.nodes[i], &local.qualities[i]);
        if (status != 0) {
            logging(kHmiParserUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParsePrintQualityList.");
            CHmiSweeper().ReleasePrintQualityList(&local);
            return status;
        }
    }
    *list = local;
    return 0;
}

// Reads the lowest level of the extended tree. After the argument check the error exits go through
// fail, so a new allocation in local needs only its free in ReleasePrintQualityEx. *entry is
// written last and then owns outputIccName and appFilterId.
unsigned int CHmiParser::ParsePrintQualityEx(const void* element,
                                             _tagPRINT_QUALITY_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kHmiParserNullArgument;
    _tagPRINT_QUALITY_EX local{};
    // Holds local by reference, so it releases what has been allocated at the moment of the call.
    // Before the first allocation it finds null pointers.
    auto fail = [&](unsigned int status) {
        logging(kHmiParserUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::ParsePrintQualityEx.");
        CHmiSweeper().ReleasePrintQualityEx(&local);
        return status;
    };
    uint16_t type = 0;
    if (readType(*this, element, CPrintQualityParam(), type) != 0)
        return fail(kMalformed);
    local.printQuality = type;
    // Optional, and kept until the end, where it becomes the second string inside appFilterId.
    std::string threePosition;
    unsigned int status = GetAttributeValue(element, "threeposition", threePosition);
    if (status != 0 && status != kHmiParserNotFound) {
        logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                "failed to get the value of %s attribute.", "threeposition");
        return fail(kMalformed);
    }
    uint64_t flags = 0;
    Available resolutions;
    if (hexFlags(element, "operationflag", true, &flags) != 0 ||
        readAvailable(*this, element, "availableresolution", CResolutionParam(), &resolutions) != 0)
        return fail(kMalformed);
    local.operationFlags = flags;
    local.availableResolutions = resolutions.bits;
    local.defaultResolution = resolutions.defaultBits;
    local.resolutionCount = resolutions.count;

    // Without the element the name stays null. An element with an empty text is different: it
    // gives an allocated empty string.
    std::string icc;
    status = GetElementValueInElementByXPath(element, "output_icc", icc);
    if (status == 0) {
        local.outputIccName = duplicate(icc);
        if (local.outputIccName == nullptr) {
            logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory,
                    "_ustrdup() failed. [%s]", icc.c_str());
            return fail(kHmiParserMemory);
        }
    } else if (status != kHmiParserNotFound) {
        return fail(kMalformed);
    }

    // This first read tells absence from failure. readAvailable turns absence into 8, which would
    // make the optional element mandatory. When it is absent, the clear coat fields stay 0.
    std::string clearCoat;
    status = GetElementValueInElementByXPath(element, "availableclearcoat", clearCoat);
    if (status == 0) {
        Available coats;
        if (readAvailable(*this, element, "availableclearcoat", CClearCoat(), &coats) != 0)
            return fail(kMalformed);
        local.availableClearCoats = coats.bits;
        local.defaultClearCoat = coats.defaultBits;
        local.clearCoatCount = coats.count;
    } else if (status != kHmiParserNotFound) {
        return fail(kMalformed);
    }

    std::string bit;
    uint32_t bitValue = 0;
    if (GetElementValueInElementByXPath(element, "bit", bit) != 0)
        return fail(kMalformed);
    if (!admbase::string10_to_uint32(bit.c_str(), &bitValue)) {
        logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                "admbase::string10_to_uint32() failed. [%s]", bit.c_str());
        return fail(kMalformed);
    }
    // Only the low 16 bits are kept: 8 stays 8, and 65544 (65536 + 8) would become 8 too.
    local.bitDepth = static_cast<uint16_t>(bitValue & 0xFFFF);

    std::string filterId;
    status = GetElementValueInElementByXPath(element, "app_filter_id", filterId);
    if (status != 0 && status != kHmiParserNotFound) {
        logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                "failed to get the value of %s element.", "app_filter_id");
        return fail(kMalformed);
    }
    // From here on, a missing filter id is the same as an empty one.
    if (status == kHmiParserNotFound)
        filterId.clear();
    // One block holds two strings: the filter id with its terminator, then the threeposition text
    // with its terminator, then one more zero. For "ab" and "xyz" that is 2 + 3 + 3 = 8 bytes: a b
    // 0 x y z 0 0. With both absent the block still exists and holds three zeros.
    local.appFilterId =
        static_cast<char*>(std::calloc(filterId.size() + threePosition.size() + 3, 1));
    if (local.appFilterId == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
        return fail(kHmiParserMemory);
    }
    // The second string starts one byte after the terminator of the first, at offset 3 for "ab".
    // Code that treats the field as a plain C string sees just the filter id. calloc has already
    // supplied the zeros between and behind.
    std::memcpy(local.appFilterId, filterId.data(), filterId.size());
    std::memcpy(local.appFilterId + filterId.size() + 1, threePosition.data(),
                threePosition.size());
    *entry = local;
    return 0;
}

// Loads the complete extended record. Once the document is open the steps form a chain on status,
// and every path passes XdDeleteDoc. On success *data is overwritten without releasing what it
// held, and the caller owns its pointers until ReleaseHmiDataEx. On failure *data is untouched.
unsigned int CHmiParser::GetDataFromFileEx(const char* path, _tagHMI_DATA_EX* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kHmiParserNullArgument;
    _tagHMI_DATA_EX local{};
    local.version = kHmiDataExVersion;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kMalformed;
    }
    // A failed lookup becomes 8, absence too, so the strings read with this are mandatory. out is
    // not written in that case and keeps the null it started with.
    auto copyString = [&](const char* xpath, char*& out) -> unsigned int {
        std::string text;
        if (GetElementValueByXPath(document, xpath, text) != 0)
            return kMalformed;
        out = duplicate(text);
        if (out == nullptr) {
            logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory,
                    "_ustrdup() failed. [%s]", text.c_str());
            return kHmiParserMemory;
        }
        return 0;
    };
    uint64_t flags = 0;
    status = hexFlags(document, "/medium/operationflag", false, &flags);
    local.operationFlags = flags;
    // copyString takes a char*&, which cannot bind to a field of a packed record, so plain locals
    // receive the pointers. Each is stored in local straight away, whatever the status, so that
    // the sweeper finds it if a later step fails.
    char* formatVersion = nullptr;
    char* mediumCategory = nullptr;
    if (status == 0)
        status = copyString("/medium/format_version", formatVersion);
    local.formatVersion = formatVersion;
    if (status == 0)
        status = copyString("/medium/medium_category", mediumCategory);
    local.mediumCategory = mediumCategory;
    if (status == 0)
        status = parseListAt(*this, document, "/medium/availableinputbinid", false, false, false,
                             &local.inputBins);
    // This list and the next accept "unconstrained" and then come out empty with success. Both
    // elements must still exist; of the lists read here, bk_ink_type is the one that may be
    // absent.
    if (status == 0)
        status = parseListAt(*this, document, "/medium/unsupported_papersize", false, false, true,
                             &local.unsupportedPaperSizes);
    if (status == 0)
        status = parseListAt(*this, document, "/medium/recommended_papersize_25mmmargin", false,
                             false, true, &local.recommended25mmMarginPaperSizes);
    // The element holds either "unconstrained", which leaves the four fields 0, or exactly four
    // numbers. "10,20,30,40" fills printArea1 to printArea4 in this order.
    if (status == 0) {
        std::string area;
        if (GetElementValueByXPath(document, "/medium/printarea", area) != 0) {
            status = kMalformed;
        } else if (::strcasecmp(area.c_str(), "unconstrained") != 0) {
            const std::vector<std::string> pieces = splitAtCommas(area);
            uint32_t numbers[4] = {};
            if (pieces.size() != 4) {
                logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                        "the number of the element value is unjust. [%s]", area.c_str());
                status = kMalformed;
            }
            // status is tested before the index: after a wrong number of pieces, pieces[i] might
            // not exist.
            for (size_t i = 0; status == 0 && i < 4; ++i) {
                if (!admbase::string10_to_uint32(pieces[i].c_str(), &numbers[i])) {
                    logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                            "admbase::string10_to_uint32() failed. [%s]", pieces[i].c_str());
                    status = kMalformed;
                }
            }
            // The fields are set only when all four numbers were converted.
            if (status == 0) {
                local.printArea1 = numbers[0];
                local.printArea2 = numbers[1];
                local.printArea3 = numbers[2];
                local.printArea4 = numbers[3];
            }
        }
    }
    if (status == 0)
        status = parseListAt(*this, document, "/medium/bk_ink_type", false, true, false,
                             &local.bkInkTypes);
    if (status == 0) {
        const CPrintColorModeParam vocabulary;
        std::string modes;
        std::string defaultMode;
        if (GetElementValueByXPath(document, "/medium/availableprintcolormode", modes) != 0) {
            status = kMalformed;
        } else {
            // The list of modes is mandatory, its default is not: with a 4 here the reading goes
            // on.
            const unsigned int read = GetAttributeValueByXPath(
                document, "/medium/availableprintcolormode/@default", defaultMode);
            if (read != 0 && read != kHmiParserNotFound)
                status = kMalformed;
        }
        if (status == 0) {
            // "color,monochrome" gives the mask 3, and an empty default leaves defaultColorMode at
            // 0.
            local.availableColorModes = vocabulary.Bits(modes);
            if (!defaultMode.empty())
                local.defaultColorMode = vocabulary.Bits(defaultMode);
        }
    }
    if (status == 0) {
        CNodeList modes(*this);
        if (GetNodes(document, "/medium/printcolormode", modes.nodes, modes.count) != 0) {
            status = kMalformed;
        } else {
            local.colorModes = static_cast<_tagPRINT_COLOR_MODE_EX*>(
                std::calloc(modes.count, sizeof(_tagPRINT_COLOR_MODE_EX)));
            if (local.colorModes == nullptr) {
                logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserMemory, "calloc() failed.");
                status = kHmiParserMemory;
            } else {
                // Set before the entries are parsed. ParsePrintColorModeEx clears its own
                // half-built entry, and ReleaseHmiDataEx below reaches the finished ones through
                // this count.
                local.colorModeCount = static_cast<uint32_t>(modes.count);
                for (unsigned long i = 0; status == 0 && i < modes.count; ++i)
                    status = ParsePrintColorModeEx(modes.nodes[i], &local.colorModes[i]);
            }
        }
    }
    // The record holds copies of the texts, so the document can go now. Deleting it before status
    // is looked at lets success and failure share one call.
    m_wrapper->XdDeleteDoc(document);
    if (status != 0) {
        logging(kHmiParserUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::GetDataFromFileEx.");
        CHmiSweeper().ReleaseHmiDataEx(&local);
        return status;
    }
    std::memset(local.reserved, 0, sizeof local.reserved);
    // A shallow copy: the pointers move to the caller with it, so local must not be swept on this
    // path.
    std::memcpy(data, &local, sizeof local);
    return 0;
}

// ---------------------------------------------------------------- sweeper

void CHmiSweeper::ReleaseHmiDataEx(_tagHMI_DATA_EX* data) {
    // Works from the inside out: the entries of an array are released while the array still
    // exists. The record itself is not freed. Pointers and counts are reset, so a second call
    // finds nothing to free, while masks, flags and print area keep their values. The memory has
    // to come from malloc or calloc.
    if (data == nullptr)
        return;
    std::free(data->formatVersion);
    data->formatVersion = nullptr;
    std::free(data->mediumCategory);
    data->mediumCategory = nullptr;
    ReleaseStringList(&data->inputBins);
    ReleaseStringList(&data->unsupportedPaperSizes);
    ReleaseStringList(&data->recommended25mmMarginPaperSizes);
    ReleaseStringList(&data->bkInkTypes);
    for (uint32_t i = 0; data->colorModes != nullptr && i < data->colorModeCount; ++i)
        ReleasePrintColorModeEx(&data->colorModes[i]);
    std::free(data->colorModes);
    data->colorModes = nullptr;
    data->colorModeCount = 0;
}

// Also called by ParsePrintColorModeEx for its local, where perhaps only some of the borderless
// entries are filled. The zeroed rest passes through without effect.
void CHmiSweeper::ReleasePrintColorModeEx(_tagPRINT_COLOR_MODE_EX* entry) {
    if (entry == nullptr)
        return;
    for (uint32_t i = 0; entry->borderless != nullptr && i < entry->borderlessCount; ++i)
        ReleaseBorderlessPrintEx(&entry->borderless[i]);
    std::free(entry->borderless);
    entry->borderless = nullptr;
    entry->borderlessCount = 0;
}

void CHmiSweeper::ReleaseBorderlessPrintEx(_tagBORDERLESS_PRINT_EX* entry) {
    if (entry == nullptr)
        return;
    for (uint32_t i = 0; entry->purposes != nullptr && i < entry->purposeCount; ++i)
        ReleasePrintPurposeEx(&entry->purposes[i]);
    std::free(entry->purposes);
    entry->purposes = nullptr;
    entry->purposeCount = 0;
}

// Has to name every list that ParsePrintPurposeEx fills: four string lists and four quality lists.
// One that was not filled has a null pointer and is only reset.
void CHmiSweeper::ReleasePrintPurposeEx(_tagPRINT_PURPOSE_EX* entry) {
    if (entry == nullptr)
        return;
    ReleaseStringList(&entry->cartridges);
    ReleaseStringList(&entry->duplexPrint);
    ReleaseStringList(&entry->appPostcardMedia);
    ReleaseStringList(&entry->hagakiAutoDuplexMode);
    ReleasePrintQualityList(&entry->rgb);
    ReleasePrintQualityList(&entry->cmyk4DLut);
    ReleasePrintQualityList(&entry->cmyk1DLut);
    ReleasePrintQualityList(&entry->index);
}

// list->count is taken as the size of the array, so the count and the pointer must change
// together. Both are reset here for that reason.
void CHmiSweeper::ReleasePrintQualityList(_tagPM_PRINTQUALITY_LIST* list) {
    if (list == nullptr)
        return;
    for (uint32_t i = 0; list->qualities != nullptr && i < list->count; ++i)
        ReleasePrintQualityEx(&list->qualities[i]);
    std::free(list->qualities);
    list->qualities = nullptr;
    list->count = 0;
}

// appFilterId is one block with two strings in it, so one free covers both. The two counts have no
// array behind them; they number the names that were read into the masks.
void CHmiSweeper::ReleasePrintQualityEx(_tagPRINT_QUALITY_EX* entry) {
    if (entry == nullptr)
        return;
    std::free(entry->outputIccName);
    entry->outputIccName = nullptr;
    std::free(entry->appFilterId);
    entry->appFilterId = nullptr;
    entry->resolutionCount = 0;
    entry->clearCoatCount = 0;
}

// defaultItem points at one of the items and is therefore only cleared. Freeing it as well would
// free the same string twice.
void CHmiSweeper::ReleaseStringList(_tagPM_STRING_LIST* list) {
    if (list == nullptr)
        return;
    for (uint32_t i = 0; list->items != nullptr && i < list->count; ++i)
        std::free(list->items[i]);
    std::free(list->items);
    list->items = nullptr;
    list->defaultItem = nullptr;
    list->count = 0;
}

// ---------------------------------------------------------------- basic record

namespace {

// The general failure of the basic reader, the writer and the default lookup: memory that ran out,
// a text that cannot be converted, or a null result that came without a status.
constexpr unsigned int kHmiParserFailed = 1;
// The basic reader's null argument (the extended reader's is 6).
constexpr unsigned int kBasicNullArgument = 2;
constexpr unsigned int kHmiParserBadArgument = 6;
// 10 and 11 let a caller of GetDefaultPrintQuality tell a default that was not found from one that
// is present but empty. In the extended reader 10 has a different use, as kNoQualityList.
constexpr unsigned int kNotAvailable = 10;
constexpr unsigned int kEmptyDefault = 11;
constexpr unsigned int kNotReadable = 3001;

// Absence (4) is carried on; anything else stops.
bool stops(unsigned int status) {
    return status != 0 && status != kHmiParserNotFound;
}

// The basic record is built with new[], so this group of functions uses delete[] and must not be
// mixed with CHmiSweeper, which calls free. Each handles one level and calls the one below first,
// because the array is needed to reach what its entries own.
void releaseQualities(printPurpose* purpose) {
    for (uint32_t i = 0; purpose->qualities != nullptr && i < purpose->qualityCount; ++i)
        delete[] purpose->qualities[i].outputIcc;
    delete[] purpose->qualities;
    purpose->qualities = nullptr;
    purpose->qualityCount = 0;
}

void releasePurposes(borderlessPrint* borderless) {
    for (uint32_t i = 0; borderless->purposes != nullptr && i < borderless->purposeCount; ++i)
        releaseQualities(&borderless->purposes[i]);
    delete[] borderless->purposes;
    borderless->purposes = nullptr;
    borderless->purposeCount = 0;
}

void releaseBorderless(printColorMode* mode) {
    for (uint32_t i = 0; mode->borderless != nullptr && i < mode->borderlessCount; ++i)
        releasePurposes(&mode->borderless[i]);
    delete[] mode->borderless;
    mode->borderless = nullptr;
    mode->borderlessCount = 0;
}

// Selects the entries of the next level below an element, allocates one
// zeroed record per element and parses each. Absent entries leave a zero
// record and give 4; the first other failure stops.
template <typename Entry, typename Parse>
unsigned int parseEntries(const CMediaFileParser& parser, const void* element, const char* name,
                          Entry*& entries, uint32_t& count, Parse parse) {
    // entries and count are references, so the caller gets the array even when parsing breaks off,
    // and can release it. If the selection fails neither is written, and the caller recognizes
    // this by its null pointer.
    CNodeList nodes(parser);
    const unsigned int status = parser.GetNodesInElement(element, name, nodes.nodes, nodes.count);
    if (status != 0)
        return status;
    // The parentheses zero the records. Together with the count set before the loop, this lets the
    // release functions walk the whole array after a failure in the middle.
    entries = new (std::nothrow) Entry[nodes.count]();
    if (entries == nullptr)
        return kHmiParserFailed;
    count = static_cast<uint32_t>(nodes.count);
    unsigned int result = 0;
    for (unsigned long i = 0; i < nodes.count; ++i) {
        const unsigned int one = parse(nodes.nodes[i], &entries[i]);
        if (stops(one))
            return one;
        // A 4 from one entry is remembered but does not end the loop. For the statuses 0, 4, 0 the
        // result is 4 and all three records are kept.
        if (one != 0)
            result = one;
    }
    return result;
}

} // namespace

// Keeps the low eight bits of the number: "5" gives 5, and "300" gives 300 - 256 = 44. *out is
// written only on success.
bool CHmiParser::ConvertMediumCategory(const char* text, uint8_t* out) {
    uint32_t value = 0;
    if (text == nullptr || out == nullptr || !admbase::string10_to_uint32(text, &value))
        return false;
    *out = static_cast<uint8_t>(value & 0xFF);
    return true;
}

// Joins "1" and "4" to "1,4". An empty list is refused, so a record without input bins cannot be
// written. The text grows in joined, so a null string in the middle returns false and leaves *text
// unchanged.
bool CHmiParser::ConnectStrings(char* const* strings, uint32_t count, std::string* text) {
    if (strings == nullptr || count == 0 || text == nullptr)
        return false;
    std::string joined;
    for (uint32_t i = 0; i < count; ++i) {
        if (strings[i] == nullptr)
            return false;
        if (i > 0)
            joined += ',';
        joined += strings[i];
    }
    *text = joined;
    return true;
}

// ---------------------------------------------------------------- reader

unsigned int CHmiParser::ParsePrintQuality(const void* element, printQuality* entry) const {
    if (element == nullptr || entry == nullptr)
        return kBasicNullArgument;
    // A result of 4 has two meanings. From one of the first three lookups it comes back with
    // *entry unwritten, from output_icc with the entry filled in. parseEntries goes on in both
    // cases; in the first, its zero record stays.
    printQuality local{};
    std::string type;
    std::string resolutions;
    std::string defaultResolution;
    unsigned int status = GetAttributeValue(element, "type", type);
    if (status == 0)
        status = GetElementValueInElementByXPath(element, "availableresolution", resolutions);
    if (status == 0)
        status = GetAttributeValueInElementByXPath(element, "availableresolution/@default",
                                                   defaultResolution);
    if (status != 0)
        return status;
    local.printQuality = CPrintQualityParam().Bits(type);
    const CResolutionParam vocabulary;
    local.availableResolutions = vocabulary.Bits(resolutions);
    local.defaultResolution = vocabulary.Bits(defaultResolution);
    std::string icc;
    status = GetElementValueInElementByXPath(element, "output_icc", icc);
    if (stops(status))
        return status;
    // A copy is made even when there is no name, so a stored outputIcc is not null and null can
    // stand for failure here.
    local.outputIcc = newTextCopy(status == 0 ? icc : std::string());
    if (local.outputIcc == nullptr)
        return kHmiParserFailed;
    *entry = local;
    return status; // 4 without output_icc: the entry keeps an empty name
}

// Reads only the RGB qualities. A result of 4 can still come with a written *entry: with just the
// type when no RGB qualities are available, or with all entries when one of them reported 4. In
// the second case the caller takes over the qualities array.
unsigned int CHmiParser::ParsePrintPurpose(const void* element, printPurpose* entry) const {
    if (element == nullptr || entry == nullptr)
        return kBasicNullArgument;
    printPurpose local{};
    std::string type;
    unsigned int status = GetAttributeValue(element, "type", type);
    if (status != 0)
        return status;
    local.printPurpose = CPrintPurposeParam().Bits(type);
    std::string available;
    status = GetElementValueInElementByXPath(element, "availableprintquality_rgb", available);
    if (stops(status))
        return status;
    if (status == kHmiParserNotFound || available.empty()) {
        // No RGB qualities: the purpose keeps its type.
        *entry = local;
        return kHmiParserNotFound;
    }
    local.availableQualities = CPrintQualityParam().Bits(available);
    printQuality* entries = nullptr;
    uint32_t count = 0;
    const unsigned int parsed = parseEntries(*this, element, "printquality_rgb", entries, count,
                                             [this](const void* node, printQuality* quality) {
                                                 return ParsePrintQuality(node, quality);
                                             });
    // Stored whatever the result was, because releaseQualities reaches the array only through
    // local.
    local.qualities = entries;
    local.qualityCount = count;
    status = parsed;
    // A 4 with an array is kept, since a single entry may lack an optional part. A 4 without an
    // array means that no printquality_rgb element was found; then *entry is left alone and the 4
    // goes up.
    if (status != 0 && (stops(status) || local.qualities == nullptr)) {
        releaseQualities(&local);
        return status;
    }
    *entry = local;
    return status;
}

// Needs both the type and the available purposes. If one is missing, the 4 goes up and *entry is
// not written. On 0, and on 4 with an array, *entry owns the purposes.
unsigned int CHmiParser::ParseBorderlessPrint(const void* element, borderlessPrint* entry) const {
    if (element == nullptr || entry == nullptr)
        return kBasicNullArgument;
    borderlessPrint local{};
    std::string type;
    std::string available;
    unsigned int status = GetAttributeValue(element, "type", type);
    if (status == 0)
        status = GetElementValueInElementByXPath(element, "availableprint_purpose", available);
    if (status != 0)
        return status;
    local.borderless = CBorderlessPrintParam().Bits(type);
    local.availablePurposes = CPrintPurposeParam().Bits(available);
    printPurpose* entries = nullptr;
    uint32_t count = 0;
    const unsigned int parsed = parseEntries(*this, element, "print_purpose", entries, count,
                                             [this](const void* node, printPurpose* purpose) {
                                                 return ParsePrintPurpose(node, purpose);
                                             });
    local.purposes = entries;
    local.purposeCount = count;
    status = parsed;
    // releasePurposes also goes down into the purposes already parsed and their qualities, so this
    // one call undoes the whole branch.
    if (status != 0 && (stops(status) || local.purposes == nullptr)) {
        releasePurposes(&local);
        return status;
    }
    *entry = local;
    return status;
}

// The top of the entry tree in the basic reader. A 4 from below rises through each level up to
// GetDataFromFile, while the records read around the gap are kept. Any other failure makes each
// level release its own array on the way up.
unsigned int CHmiParser::ParsePrintColorMode(const void* element, printColorMode* entry) const {
    if (element == nullptr || entry == nullptr)
        return kBasicNullArgument;
    printColorMode local{};
    std::string type;
    std::string available;
    unsigned int status = GetAttributeValue(element, "type", type);
    if (status == 0)
        status = GetElementValueInElementByXPath(element, "availableborderlessprint", available);
    if (status != 0)
        return status;
    local.colorMode = CPrintColorModeParam().Bits(type);
    local.availableBorderless = CBorderlessPrintParam().Bits(available);
    borderlessPrint* entries = nullptr;
    uint32_t count = 0;
    const unsigned int parsed = parseEntries(*this, element, "borderlessprint", entries, count,
                                             [this](const void* node, borderlessPrint* borderless) {
                                                 return ParseBorderlessPrint(node, borderless);
                                             });
    local.borderless = entries;
    local.borderlessCount = count;
    status = parsed;
    if (status != 0 && (stops(status) || local.borderless == nullptr)) {
        releaseBorderless(&local);
        return status;
    }
    *entry = local;
    return status;
}

// Results 0 and 4 both hand the record over. After a 4 it holds either what was read before a
// missing step or everything with gaps in the color mode tree, and the caller still has to release
// it with ReleaseHmiDataContents. After another status *data is untouched and the caller owns
// nothing new.
unsigned int CHmiParser::GetDataFromFile(const char* path, hmiData* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kBasicNullArgument;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kHmiParserFailed;
    }
    hmiData local{};
    // The steps sit in a lambda so that each can simply return its status. Deleting the document
    // and judging local then happen once, after the call.
    auto run = [&]() -> unsigned int {
        std::string text;
        unsigned int step = GetElementValueByXPath(document, "/medium/format_version", text);
        if (step != 0)
            return step;
        if ((local.formatVersion = newTextCopy(text)) == nullptr)
            return kHmiParserFailed;
        if ((step = GetElementValueByXPath(document, "/medium/medium_category", text)) != 0)
            return step;
        uint8_t category = 0;
        if (!ConvertMediumCategory(text.c_str(), &category))
            return kHmiParserFailed;
        local.mediumCategory = category;

        if ((step = GetElementValueByXPath(document, "/medium/availableinputbinid", text)) != 0)
            return step;
        std::vector<std::string> bins;
        admbase::split(text.c_str(), ',', &bins);
        local.inputBinIds = new (std::nothrow) char*[bins.size()]();
        if (local.inputBinIds == nullptr)
            return kHmiParserFailed;
        // inputBinCount grows only after a string is stored, so a failure in the middle releases
        // exactly the strings made so far.
        for (const std::string& bin : bins) {
            if ((local.inputBinIds[local.inputBinCount] = newTextCopy(bin)) == nullptr)
                return kHmiParserFailed;
            ++local.inputBinCount;
        }
        // The default bin is not skipped over when absent: the 4 ends the reading here, and the
        // color modes stay empty.
        if ((step = GetAttributeValueByXPath(document, "/medium/availableinputbinid/@default",
                                             text)) != 0)
            return step;
        if ((local.defaultInputBinId = newTextCopy(text)) == nullptr)
            return kHmiParserFailed;

        if ((step = GetElementValueByXPath(document, "/medium/availableprintcolormode", text)) != 0)
            return step;
        local.availableColorModes = CPrintColorModeParam().Bits(text);

        // parseEntries selects below an element, not below the document, so the medium element is
        // fetched first. media keeps its handle while the children are parsed.
        CNodeList media(*this);
        if ((step = GetNodes(document, "/medium", media.nodes, media.count)) != 0)
            return step;
        printColorMode* entries = nullptr;
        uint32_t count = 0;
        const unsigned int parsed =
            parseEntries(*this, media.nodes[0], "printcolormode", entries, count,
                         [this](const void* node, printColorMode* mode) {
                             return ParsePrintColorMode(node, mode);
                         });
        // The array goes into local before parsed is judged, because after a failure
        // ReleaseHmiDataContents can reach it only there.
        local.colorModes = entries;
        local.colorModeCount = count;
        return parsed;
    };
    status = run();
    m_wrapper->XdDeleteDoc(document);
    if (stops(status)) {
        ReleaseHmiDataContents(&local);
        return status;
    }
    // Nothing is released on this path: the pointers in local now belong to *data. What *data held
    // before is overwritten, not freed.
    std::memcpy(data, &local, sizeof local);
    return status;
}

// Frees what a basic record points to, but not the record, and clears all of it, plain values
// included. A second call therefore finds null pointers. GetDataFromFile uses it for half-filled
// records too, so any field may still be zero.
void ReleaseHmiDataContents(hmiData* data) {
    if (data == nullptr)
        return;
    delete[] data->formatVersion;
    for (uint32_t i = 0; data->inputBinIds != nullptr && i < data->inputBinCount; ++i)
        delete[] data->inputBinIds[i];
    delete[] data->inputBinIds;
    delete[] data->defaultInputBinId;
    for (uint32_t i = 0; data->colorModes != nullptr && i < data->colorModeCount; ++i)
        releaseBorderless(&data->colorModes[i]);
    delete[] data->colorModes;
    std::memset(data, 0, sizeof *data);
}

// ---------------------------------------------------------------- writer

template <typename Entry, typename Fill>
unsigned int CHmiParser::writeLevel(void* parent, const char* entryName,
                                    const CHmiParam& vocabulary, const Entry* entries,
                                    uint32_t count, Fill fill) const {
    // Replaces the entryName children of parent with one clone per entry. The order matters: find
    // templates, clone and fill, remove the old elements, append the clones. While cloning, the
    // old elements must still be there, and parent stays as it was if a template is missing or a
    // fill fails. Whatever the record does not carry comes from the template.
    if (parent == nullptr || (entries == nullptr && count > 0))
        return kBasicNullArgument;
    CNodeList existing(*this);
    unsigned int status = GetNodesInElement(parent, entryName, existing.nodes, existing.count);
    if (stops(status))
        return status;
    // The key is the value of the type, not its text, so "photo,cad" and "cad,photo" share the key
    // 5. emplace keeps the first element with a value; later ones do not serve as templates.
    std::map<uint16_t, void*> templates;
    for (unsigned long i = 0; i < existing.count; ++i) {
        std::string type;
        // An element without a type cannot be a template, but it stays in existing and is removed
        // with the others.
        if (GetAttributeValue(existing.nodes[i], "type", type) != 0)
            continue;
        uint16_t value = 0;
        vocabulary.ConvertStringToInt(type, &value);
        templates.emplace(value, existing.nodes[i]);
    }

    // Holds the handles of the clones until the end. The handle that XdAppendChild returns is a
    // separate one and is released right after the append.
    std::vector<void*> clones;
    auto releaseClones = [&] {
        for (void* clone : clones)
            m_wrapper->XdDeleteNode(clone);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        // An element with the same value is preferred; otherwise one of type "all" serves. If the
        // entry is "monochrome" (2) and the file has only an "all" element, that one is cloned.
        // With neither, the result is 4.
        auto found = templates.find(fill.value(entry));
        if (found == templates.end())
            found = templates.find(kHmiAll);
        if (found == templates.end()) {
            releaseClones();
            return kHmiParserNotFound;
        }
        unsigned int cloneStatus = 0;
        void* clone = m_wrapper->XdCloneElement(found->second, 1, &cloneStatus);
        if (clone == nullptr || cloneStatus != 0) {
            releaseClones();
            // A null clone with status 0 must not pass for success, so it is reported as 1.
            return cloneStatus != 0 ? cloneStatus : kHmiParserFailed;
        }
        clones.push_back(clone);
        // The clone still bears the type of its template, which is "all" after the fallback. It
        // gets the name of the entry before the level below is filled.
        std::string names;
        vocabulary.ConvertIntToString(fill.value(entry), &names);
        status = m_wrapper->XdSetAttribute(clone, "type", names.c_str());
        if (status == 0)
            status = fill(clone, entry);
        if (status != 0) {
            releaseClones();
            return status;
        }
    }
    // From here on parent changes. The first failure ends both loops and its status goes up to
    // WriteDataToFile, which then does not save, so a half-changed document exists in memory only.
    for (unsigned long i = 0; i < existing.count && status == 0; ++i)
        status = m_wrapper->XdRemoveElement(existing.nodes[i]);
    for (void* clone : clones) {
        if (status != 0)
            break;
        unsigned int appendStatus = 0;
        void* appended = m_wrapper->XdAppendChild(parent, clone, &appendStatus);
        if (appended != nullptr)
            m_wrapper->XdDeleteNode(appended);
        status = appended != nullptr ? appendStatus
                                     : (appendStatus != 0 ? appendStatus : kHmiParserFailed);
    }
    releaseClones();
    return status;
}

namespace {

// Sets the available element of the next level in a clone; an absent one
// is left out.
unsigned int setAvailable(const CMediaFileParser& parser, void* clone, const char* name,
                          const CHmiParam& vocabulary, uint16_t bits) {
    // The names come out in the order of the map, so the purposes 5 are written as "cad,photo",
    // even if the file had them the other way round.
    std::string names;
    vocabulary.ConvertIntToString(bits, &names);
    const unsigned int status = parser.SetElementValueInElementByXPath(clone, name, names, 0);
    return status == kHmiParserNotFound ? 0 : status;
}

} // namespace

// Unlike the levels above, this one changes elements in place: element is a clone from writeLevel
// and already holds the qualities of its template. Those without an entry stay as they are, and an
// entry without an element gives 4. Resolutions, their default and the ICC name are the only parts
// written.
unsigned int CHmiParser::WritePrintQuality(void* element, const printQuality* entries,
                                           uint32_t count) const {
    if (element == nullptr || (entries == nullptr && count > 0))
        return kBasicNullArgument;
    const CPrintQualityParam qualities;
    const CResolutionParam resolutions;
    for (uint32_t i = 0; i < count; ++i) {
        CNodeList nodes(*this);
        unsigned int status =
            GetNodesInElement(element, "printquality_rgb", nodes.nodes, nodes.count);
        if (status != 0)
            return status;
        void* target = nullptr;
        // Compares values, not texts, and stops at the first match. An element without a type is
        // passed over.
        for (unsigned long j = 0; j < nodes.count && target == nullptr; ++j) {
            std::string type;
            uint16_t value = 0;
            if (GetAttributeValue(nodes.nodes[j], "type", type) != 0)
                continue;
            qualities.ConvertStringToInt(type, &value);
            if (value == entries[i].printQuality)
                target = nodes.nodes[j];
        }
        if (target == nullptr)
            return kHmiParserNotFound;
        std::string names;
        resolutions.ConvertIntToString(entries[i].availableResolutions, &names);
        // In this step and the next two a 4 is accepted, so a part that the template lacks does
        // not make the writing fail.
        status = SetElementValueInElementByXPath(target, "availableresolution", names, 0);
        if (stops(status))
            return status;
        resolutions.ConvertIntToString(entries[i].defaultResolution, &names);
        status = SetAttributeValueInElementByXPath(target, "availableresolution/@default", names);
        if (stops(status))
            return status;
        // The write of an empty text serves as a test: the name is written only if it gives 0.
        // After a 4 the quality is left without a name. A null outputIcc counts as an empty name.
        status = SetElementValueInElementByXPath(target, "output_icc", std::string(), 0);
        if (status == 0)
            status = SetElementValueInElementByXPath(
                target, "output_icc",
                std::string(entries[i].outputIcc != nullptr ? entries[i].outputIcc : ""), 1);
        if (stops(status))
            return status;
    }
    return 0;
}

// Fill supplies what differs between the levels: value is the key for the template and the new
// type, and the call operator completes a clone. The operators also carry the recursion, from
// color mode to borderless mode to purpose to quality, each working inside the clone made one
// level up.
unsigned int CHmiParser::WritePrintPurpose(void* element, const printPurpose* entries,
                                           uint32_t count) const {
    struct Fill {
        const CHmiParser* parser;
        uint16_t value(const printPurpose& entry) const { return entry.printPurpose; }
        unsigned int operator()(void* clone, const printPurpose& entry) const {
            // ParsePrintPurpose leaves the mask 0 for a purpose without RGB qualities. Without
            // this return, the available element of the clone would be overwritten with an empty
            // text.
            if (entry.availableQualities == 0)
                return 0; // the clone keeps the template's qualities
            const unsigned int status =
                setAvailable(*parser, clone, "availableprintquality_rgb", CPrintQualityParam(),
                             entry.availableQualities);
            return status != 0
                       ? status
                       : parser->WritePrintQuality(clone, entry.qualities, entry.qualityCount);
        }
    };
    return writeLevel(element, "print_purpose", CPrintPurposeParam(), entries, count, Fill{this});
}

// The available element is written from the mask and the print_purpose elements from the array.
// The two are not compared here, so whoever fills the record has to keep them in step.
unsigned int CHmiParser::WriteBorderlessPrint(void* element, const borderlessPrint* entries,
                                              uint32_t count) const {
    struct Fill {
        const CHmiParser* parser;
        uint16_t value(const borderlessPrint& entry) const { return entry.borderless; }
        unsigned int operator()(void* clone, const borderlessPrint& entry) const {
            const unsigned int status = setAvailable(*parser, clone, "availableprint_purpose",
                                                     CPrintPurposeParam(), entry.availablePurposes);
            return status != 0
                       ? status
                       : parser->WritePrintPurpose(clone, entry.purposes, entry.purposeCount);
        }
    };
    return writeLevel(element, "borderlessprint", CBorderlessPrintParam(), entries, count,
                      Fill{this});
}

// entries may be null only with a count of 0. In that case the printcolormode elements found in
// the file are removed and none are added.
unsigned int CHmiParser::WritePrintColorMode(void* medium, const printColorMode* entries,
                                             uint32_t count) const {
    struct Fill {
        const CHmiParser* parser;
        uint16_t value(const printColorMode& entry) const { return entry.colorMode; }
        unsigned int operator()(void* clone, const printColorMode& entry) const {
            const unsigned int status =
                setAvailable(*parser, clone, "availableborderlessprint", CBorderlessPrintParam(),
                             entry.availableBorderless);
            return status != 0 ? status
                               : parser->WriteBorderlessPrint(clone, entry.borderless,
                                                              entry.borderlessCount);
        }
    };
    return writeLevel(medium, "printcolormode", CPrintColorModeParam(), entries, count, Fill{this});
}

// Updates an existing file: the document is loaded from path, changed in memory and saved to the
// same path. XdSave is the last step, so a failure before it leaves the file as it was. The result
// is 6 for null arguments, 8 unless there is exactly one medium element, and 1 for other failures.
unsigned int CHmiParser::WriteDataToFile(const char* path, const hmiData* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kHmiParserBadArgument;
    logging(kHmiParserUnit, __LINE__, kLogInfo, 0, "WriteHmiFile sequence start success");
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, status, "fail xmlparser CreateDocByFile");
        return kHmiParserFailed;
    }
    auto run = [&]() -> unsigned int {
        CNodeList media(*this);
        if (GetNodes(document, "/medium", media.nodes, media.count) != 0 || media.count != 1) {
            logging(kHmiParserUnit, __LINE__, kLogError, kMalformed,
                    "fail SelectNodes get count %s", "/medium");
            return kMalformed;
        }
        // False stands for a real failure. An element that the file does not have (4) is skipped,
        // and the rest is still written.
        auto setValue = [&](const char* xpath, const std::string& value) {
            const unsigned int set = SetElementValueByXPath(document, xpath, value.c_str(), 0);
            if (stops(set)) {
                logging(kHmiParserUnit, __LINE__, kLogError, set, "fail SetElementValueByXPath %s",
                        xpath);
                return false;
            }
            return true;
        };
        // Written with at least two digits: category 5 becomes "05", 12 stays "12".
        char category[16];
        if (snprintfMac(category, sizeof category, "%02u", unsigned{data->mediumCategory}) < 0)
            return kHmiParserFailed;
        std::string bins;
        // An empty or broken bin list ends the writing here, before the first element of the
        // document is changed.
        if (!ConnectStrings(data->inputBinIds, data->inputBinCount, &bins)) {
            logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserFailed, "fail parse %s",
                    "/medium/availableinputbinid");
            return kHmiParserFailed;
        }
        std::string modes;
        CPrintColorModeParam().ConvertIntToString(data->availableColorModes, &modes);
        if (!setValue("/medium/format_version",
                      data->formatVersion != nullptr ? data->formatVersion : "") ||
            !setValue("/medium/medium_category", category) ||
            !setValue("/medium/availableinputbinid", bins))
            return kHmiParserFailed;
        const char* defaultBin = data->defaultInputBinId != nullptr ? data->defaultInputBinId : "";
        const unsigned int set =
            SetAttributeValueByXPath(document, "/medium/availableinputbinid/@default", defaultBin);
        if (stops(set)) {
            logging(kHmiParserUnit, __LINE__, kLogError, set,
                    "fail SetAttributeValueByXPath %s - %s", "/medium/availableinputbinid/@default",
                    defaultBin);
            return kHmiParserFailed;
        }
        if (!setValue("/medium/availableprintcolormode", modes))
            return kHmiParserFailed;
        // The detailed status is not passed on. An entry without a template (4), for example,
        // becomes 1, and XdSave is not reached.
        if (WritePrintColorMode(media.nodes[0], data->colorModes, data->colorModeCount) != 0)
            return kHmiParserFailed;
        return m_wrapper->XdSave(document, path) == 0 ? 0 : kHmiParserFailed;
    };
    status = run();
    // media went out of scope with run, so its nodes are no longer in use when the document is
    // deleted.
    m_wrapper->XdDeleteDoc(document);
    logging(kHmiParserUnit, __LINE__, kLogInfo, status, "WriteHmiFile end (result = %lu)",
            static_cast<unsigned long>(status));
    return status;
}

// ---------------------------------------------------------------- default quality

unsigned int CHmiParser::GetTargetElement(const void* element, const char* listName,
                                          const char* wanted, const char* entryName,
                                          void** found) const {
    // Goes down one level: it checks that the list offers wanted, then selects the entryName child
    // of that type. A 4 means that the list is absent or does not offer the name, a 1 that the
    // selection did not give exactly one element. On success the caller owns *found and releases
    // it with XdDeleteNode; after a failed lookup *found is null.
    if (element == nullptr || listName == nullptr || wanted == nullptr || entryName == nullptr ||
        found == nullptr)
        return kBasicNullArgument;
    *found = nullptr;
    std::string list;
    if (const unsigned int status = GetElementValueInElementByXPath(element, listName, list);
        status != 0)
        return status;
    std::vector<std::string> members;
    admbase::split(list.c_str(), ',', &members);
    // Members are compared one by one and without regard to case. An "all" in the list matches
    // only a wanted "all"; it does not stand for the other names.
    bool listed = false;
    for (const std::string& member : members)
        listed = listed || ::strcasecmp(member.c_str(), wanted) == 0;
    if (!listed) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserNotFound,
                "pType[%s] is not available.", wanted);
        return kHmiParserNotFound;
    }
    // The wanted names come from the vocabularies, never from the file.
    auto selectTyped = [&](const char* type, CNodeList& nodes) {
        // Builds a path such as printcolormode[@type = "color"]. XPath compares the whole
        // attribute and respects case, so this is stricter than the list check above: an element
        // of type "color,monochrome" is not selected.
        char xpath[256];
        if (snprintfMac(xpath, sizeof xpath, "%s[@%s = \"%s\"]", entryName, "type", type) < 0)
            return kHmiParserFailed;
        return GetNodesInElement(element, xpath, nodes.nodes, nodes.count);
    };
    CNodeList nodes(*this);
    // When no element has the wanted type, one of type "all" stands in, the same fallback that
    // writeLevel uses for its templates.
    if (selectTyped(wanted, nodes) != 0 && selectTyped("all", nodes) != 0)
        return kHmiParserFailed;
    if (nodes.count != 1)
        return kHmiParserFailed;
    *found = nodes.nodes[0];
    nodes.nodes[0] = nullptr; // handed to the caller
    return 0;
}

// Goes down three levels with GetTargetElement and reads the default of the RGB qualities there.
// *quality is written only with the result 0. The others are 6 for null arguments, 3001 for an
// unreadable file, 8 for a document that does not open, 10 for something not found on the way, 11
// for an empty default and 1 for the rest.
unsigned int CHmiParser::GetDefaultPrintQuality(const char* path, uint16_t colorMode,
                                                uint16_t borderless, uint16_t purpose,
                                                uint16_t* quality) const {
    if (path == nullptr || quality == nullptr || m_wrapper == nullptr) {
        logging(kHmiParserUnit, __LINE__, kLogError, kHmiParserBadArgument, "parameter error");
        return kHmiParserBadArgument;
    }
    // Each argument should be a single bit, or 0xFFFF for "all". A color mode of 3 gives
    // "color,monochrome", which equals no single list member, so the result is 10.
    std::string colorName;
    std::string borderlessName;
    std::string purposeName;
    CPrintColorModeParam().ConvertIntToString(colorMode, &colorName);
    CBorderlessPrintParam().ConvertIntToString(borderless, &borderlessName);
    CPrintPurposeParam().ConvertIntToString(purpose, &purposeName);
    // Tested before the parser gets the path, so that a missing or unreadable file gives 3001 and
    // not the 8 of a document that cannot be opened.
    if (::access(path, R_OK) != 0) {
        logging(kHmiParserUnit, __LINE__, kLogError, kNotReadable, "Failed to access read. (%s)",
                path);
        return kNotReadable;
    }
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kMalformed;
    }
    void* root = m_wrapper->XdGetDocumentElement(document, &status);
    // The handles start as null so that the common release at the end can tell which levels were
    // reached.
    void* mode = nullptr;
    void* border = nullptr;
    void* target = nullptr;
    // A null root with status 0 would otherwise count as success and be passed down, so it becomes
    // 1.
    if (root == nullptr || status != 0)
        status = status != 0 ? status : kHmiParserFailed;
    if (status == 0)
        status = GetTargetElement(root, "availableprintcolormode", colorName.c_str(),
                                  "printcolormode", &mode);
    if (status == 0)
        status = GetTargetElement(mode, "availableborderlessprint", borderlessName.c_str(),
                                  "borderlessprint", &border);
    if (status == 0)
        status = GetTargetElement(border, "availableprint_purpose", purposeName.c_str(),
                                  "print_purpose", &target);
    std::string defaultQuality;
    if (status == 0)
        status = GetAttributeValueInElementByXPath(target, "availableprintquality_rgb/@default",
                                                   defaultQuality);
    unsigned int result = 0;
    if (status != 0) {
        // A 4 can come from any of the three levels or from the attribute itself; all of these
        // become 10.
        result = status == kHmiParserNotFound ? kNotAvailable : kHmiParserFailed;
    } else if (defaultQuality.empty()) {
        logging(kHmiParserUnit, __LINE__, kLogError, kEmptyDefault,
                "Value is empty. element[%s] attribute[%s]", "availableprintquality_rgb",
                "default");
        result = kEmptyDefault;
    } else {
        // The result is the bit of the quality, not its number: a default of "3" gives 4.
        uint16_t bits = 0;
        CPrintQualityParam().ConvertStringToInt(defaultQuality, &bits);
        *quality = bits;
    }
    // The root and the elements from GetTargetElement belong to this method. They are released on
    // success and failure alike, innermost first and before the document.
    for (void* node : {target, border, mode, root})
        if (node != nullptr)
            m_wrapper->XdDeleteNode(node);
    m_wrapper->XdDeleteDoc(document);
    return result;
}

} // namespace media
