// The MIT record exports: chosen items moved between an MIT file, laid out
// by its map, and the packed mitInfo record.
#include "MitRecord.h"

#include "DataDomain.h"
#include "FileIO.h"
#include "MitMapParser.h"
#include "XmlpxdWrapper.h"

#include "dp/plugin/shared/Logging.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace media {

namespace {

constexpr char kMitRecordUnit[] = "pipsMedia";
#define LOG(level, code, ...) logging(kMitRecordUnit, __LINE__, level, code, __VA_ARGS__)

// These kinds fit no single item name: the page delay has two candidate items, the feed adjustment
// three candidate layouts, and the media names form a list. Their rows therefore carry a null
// item.
enum class Special { None, PageDelay, FeedAdjustment, MediaNames };

// Ties one record field to its MIT item; the same row drives reading, writing and, for texts,
// release. The width is the field's size in the record and may differ from the item's size in the
// map. Width 0 with no special kind means the field holds a char pointer.
struct Row {
    const char* item;
    size_t offset;
    uint8_t width; // 0: a text
    bool isSigned;
    // Counts within the first selection word for the main rows and within the second for the
    // extension rows, so bit 0 appears in both tables.
    uint8_t bit;
    Special special = Special::None;
};

// The main items in the order they are moved.
const Row kMainRows[] = {
    {"MIT_MEDIA_GUID_GUID", offsetof(mitInfo, mediaGuid), 0, false, 0},
    {"MIT_MCT_PARENT_GUID", offsetof(mitInfo, parentGuid), 0, false, 2},
    {"MIT_MCT_CUSTOM_YN", offsetof(mitInfo, customYn), 2, false, 1},
    {"MIT_MCT_PARENT_CATEGORY", offsetof(mitInfo, parentCategory), 0, false, 3},
    {"MIT_IMAGE_PROCESS_MANAGE_MEDIA_GROUP", offsetof(mitInfo, mediaGroup), 1, false, 45},
    {"MIT_MEDIA_SUPPORTED_UNDELETABLE", offsetof(mitInfo, supportedUndeletable), 1, false, 26},
    {"MIT_PROCESS_PRINT_MODE_MCTCUSTOMMEDIA", offsetof(mitInfo, printModeMctCustomMedia), 2, false,
     27},
    {"MIT_MCT_LF_HASDONE", offsetof(mitInfo, lfHasDone), 1, false, 28},
    {"MIT_PROCESS_PRINT_MODE_MCTDROPRANK", offsetof(mitInfo, printModeMctDropRank), 1, false, 29},
    {"MIT_PROCESS_PRINT_MODE_USEDBK", offsetof(mitInfo, printModeUsedBk), 0, false, 30},
    {"MIT_ENGINE_PAPERGAP_DEF", offsetof(mitInfo, paperGapDef), 1, false, 31},
    {"MIT_MECHA_DUTY_PRINT_USER", offsetof(mitInfo, dutyPrintUser), 8, true, 32},
    {nullptr, offsetof(mitInfo, pageDelay), 2, false, 33, Special::PageDelay},
    {nullptr, offsetof(mitInfo, feedAdjustment), 0, false, 34, Special::FeedAdjustment},
    {"MIT_MEDIA_THICKNESS", offsetof(mitInfo, thickness), 2, false, 35},
    {"MIT_MEDIA_WEIGHT", offsetof(mitInfo, weight), 2, false, 36},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION", offsetof(mitInfo, colorCalibration), 1, false,
     37},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_CUSTOM", offsetof(mitInfo, colorCalibrationCustom),
     1, false, 38},
    {"MIT_PROCESS_PRINT_MODE_CALIBPATCH", offsetof(mitInfo, calibPatch), 1, false, 44},
    {nullptr, offsetof(mitInfo, mediaNames), 0, false, 4, Special::MediaNames},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_YEAR", offsetof(mitInfo, calibrationYear), 2,
     false, 39},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_MONTH", offsetof(mitInfo, calibrationMonth),
     2, false, 40},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_DAY", offsetof(mitInfo, calibrationDay), 2,
     false, 41},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_HOUR", offsetof(mitInfo, calibrationHour), 2,
     false, 42},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_MINUTE", offsetof(mitInfo, calibrationMinute),
     2, false, 43},
    {"MIT_PROCESS_DRY_BAND", offsetof(mitInfo, dryBand), 8, true, 46},
    {"MIT_MECHA_EJECTCUT", offsetof(mitInfo, ejectCut), 8, true, 47},
    {"MIT_MECHA_LIFTLEVER", offsetof(mitInfo, liftLever), 2, false, 48},
    {"MIT_MECHA_SLANT_LEVEL", offsetof(mitInfo, slantLevel), 8, true, 49},
    {"MIT_MECHA_CUTDUST", offsetof(mitInfo, cutDust), 8, true, 50},
    {"MIT_MECHA_LOAD_TENSION_LEVEL", offsetof(mitInfo, loadTension), 2, false, 51},
    {"MIT_MECHA_PRINT_TENSION_LEVEL", offsetof(mitInfo, printTension), 2, false, 52},
    {"MIT_MECHA_REWIND_TENSION_LEVEL", offsetof(mitInfo, rewindTension), 2, false, 53},
    {"MIT_MECHA_GENERAL", offsetof(mitInfo, general), 1, false, 54},
    {"MIT_MECHA_PAPER_FLANGE_SIZE", offsetof(mitInfo, paperFlangeSize), 8, true, 55},
    {"MIT_PROCESS_PRINT_MODE_REGI", offsetof(mitInfo, printModeRegi), 1, false, 56},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_JP", offsetof(mitInfo, dispVisibleJp), 1, false, 57},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_US", offsetof(mitInfo, dispVisibleUs), 1, false, 59},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_EU", offsetof(mitInfo, dispVisibleEu), 1, false, 58},
    {"MIT_MEDIA_DISPLAY_INFO_TRVK_TYPE", offsetof(mitInfo, trvkType), 1, false, 60},
    {"MIT_MEDIA_GUID_TYPE_EX", offsetof(mitInfo, guidTypeEx), 2, false, 61},
    {"MIT_MCT_BAN_HIDDEN", offsetof(mitInfo, banHidden), 1, false, 62},
};

// Selected by masks[1]. The loops over this table use the integer helpers without testing width or
// kind, so a text row added here would not be moved.
const Row kExtensionRows[] = {
    {"MIT_MEDIA_LENGTH", offsetof(mitInfo, mediaLength), 4, true, 0},
    {"MIT_IMAGE_PROCESS_MANAGE_MCT_DROP", offsetof(mitInfo, mctDrop), 4, true, 1},
    {"MIT_MECHA_NEW_MEPPROS_REF_SPE", offsetof(mitInfo, refSpe), 8, false, 2},
    {"MIT_MECHA_NEW_MEPPROS_REF_DIF", offsetof(mitInfo, refDif), 8, false, 3},
    {"MIT_MECHA_NEW_MEPPROS_THICKNESS", offsetof(mitInfo, refThickness), 8, false, 4},
    {"MIT_MECHA_ESCAPE_FLAG", offsetof(mitInfo, escapeFlag), 8, true, 5},
    {"MIT_MECHA_PAPER_TUBE_OUTTER_SIZE", offsetof(mitInfo, paperTubeOuterSize), 8, true, 6},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_SPE", offsetof(mitInfo, refThresholdSpe), 1, false, 7},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_DIF", offsetof(mitInfo, refThresholdDif), 1, false, 8},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_THICKNESS", offsetof(mitInfo, refThresholdThickness), 2,
     true, 9},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_SPE", offsetof(mitInfo, learnThresholdSpe), 2, true,
     10},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_DIF", offsetof(mitInfo, learnThresholdDif), 2, true,
     11},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_THICKNESS", offsetof(mitInfo, learnThresholdThickness),
     2, true, 12},
    {"MIT_PROCESS_PRINT_MODE_MCTDROPRANK_CAD", offsetof(mitInfo, mctDropRankCad), 1, false, 13},
    {"MIT_MECHA_EJECT_PASS", offsetof(mitInfo, ejectPass), 8, true, 14},
    {"MIT_IMAGE_PROCESS_MANAGE_MCTDROPRANK_FLUORESCENCE",
     offsetof(mitInfo, mctDropRankFluorescence), 1, false, 15},
    {"MIT_MECHA_CUT_LENGTH_SETMEDIA", offsetof(mitInfo, cutLengthSetMedia), 8, true, 16},
    {"MIT_MECHA_CUTMIN_NORMAL", offsetof(mitInfo, cutMinNormal), 8, true, 17},
    {"MIT_MECHA_CUTMIN_ABNORMAL", offsetof(mitInfo, cutMinAbnormal), 8, true, 18},
    {"MIT_MECHA_CUTMIN_NORMAL_DEF", offsetof(mitInfo, cutMinNormalDef), 8, true, 19},
    {"MIT_MECHA_CUTMIN_ABNORMAL_DEF", offsetof(mitInfo, cutMinAbnormalDef), 8, true, 20},
};

// The main rows stop at bit 62, which leaves the top bit of the first word free to switch on the
// whole extension table.
constexpr uint64_t kExtensionBit = 1ull << 63;
// Caps each copy into or out of the record's feed table. Twenty items of at most 8 bytes need at
// most 160 bytes, so the packed form fits.
constexpr size_t kFeedTableSize = 360;
constexpr char kFeedAll[] = "MIT_ENGINE_FEEDADJ_ALL";
constexpr char kDefaultLf[] = "MIT_MECHA_DEF_LF";
constexpr char kNamePrefix[] = "MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_";
// sizeof counts the closing null, hence the minus 1: the prefix has 34 characters and the language
// code starts at index 34.
constexpr size_t kNamePrefixLength = sizeof kNamePrefix - 1;

// The order is part of the record layout: an item's place in the packed table is the sum of the
// sizes before it, so moving or inserting a name shifts the values after it.
const char* const kFeedItems[20] = {
    "MIT_MECHA_DEF_LF_MIDDLE_ROLL",          "MIT_MECHA_DEF_LF_SMALL_ROLL",
    "MIT_MECHA_DEF_LF_SMALLER_ROLL",         "MIT_MECHA_DEF_LF_LOWPASS_LARGE_CUT",
    "MIT_MECHA_DEF_LF_LOWPASS_MIDDLE_CUT",   "MIT_MECHA_DEF_LF_LOWPASS_SMALL_CUT",
    "MIT_MECHA_DEF_LF_LOWPASS_SMALLER_CUT",  "MIT_MECHA_DEF_LF_STANDARD_LARGE_CUT",
    "MIT_MECHA_DEF_LF_STANDARD_MIDDLE_CUT",  "MIT_MECHA_DEF_LF_STANDARD_SMALL_CUT",
    "MIT_MECHA_DEF_LF_STANDARD_SMALLER_CUT", "MIT_MECHA_DEF_LF_HIGHPASS_LARGE_CUT",
    "MIT_MECHA_DEF_LF_HIGHPASS_MIDDLE_CUT",  "MIT_MECHA_DEF_LF_HIGHPASS_SMALL_CUT",
    "MIT_MECHA_DEF_LF_HIGHPASS_SMALLER_CUT", "MIT_MECHA_BF_DEF_LF_ROLL",
    "MIT_MECHA_BF_DEF_LF_A_LARGE_CUT",       "MIT_MECHA_BF_DEF_LF_A_MIDDLE_CUT",
    "MIT_MECHA_BF_DEF_LF_A_SMALL_CUT",       "MIT_MECHA_BF_DEF_LF_A_SMALLER_CUT"};

// Fields are reached by byte offset and then copied with memcpy, which works at any alignment; a
// cast to a wider type would not in a packed record.
uint8_t* at(mitInfo* record, size_t offset) {
    return reinterpret_cast<uint8_t*>(record) + offset;
}
const uint8_t* at(const mitInfo* record, size_t offset) {
    return reinterpret_cast<const uint8_t*>(record) + offset;
}

// An integer item's value, sign- or zero-extended from its own size.
bool readInteger(const CMitData& domain, const char* name, bool isSigned, uint64_t* value) {
    INTEGER raw{};
    raw.u64 = 0;
    uint64_t size = 0;
    // A size of 0 would make the shift count of the sign test wrap, and more than 8 bytes do not
    // fit the result. On failure *value keeps what the caller put there.
    if (!domain.GetItemSize(name, &size) || size == 0 || size > 8 ||
        !domain.GetIntegerValue(name, raw))
        return false;
    uint64_t v = raw.u64;
    // An 8-byte value is already complete, and shifting by 64 would be undefined. A signed 2-byte
    // item holding 0xFFFE has mask 0xFFFF and bit 15 set, so it becomes 0xFFFFFFFFFFFFFFFE, which
    // is -2; unsigned it stays 65534.
    if (size < 8) {
        const uint64_t mask = (1ull << (size * 8)) - 1;
        v &= mask;
        if (isSigned && (v >> (size * 8 - 1)) != 0)
            v |= ~mask;
    }
    *value = v;
    return true;
}

// Keeps the low row.width bytes of the value: 0x1FF in a field of width 1 is stored as 0xFF. Text
// rows go through setTextField instead, as their width of 0 would copy nothing.
void storeField(mitInfo* record, const Row& row, uint64_t value) {
    std::memcpy(at(record, row.offset), &value, row.width); // little-endian host
}

// The reverse of storeField, with the sign restored: a signed 4-byte field holding 0xFFFFFFFF is
// returned as -1 in 64 bits, so an item wider than the field still receives the same number.
uint64_t loadField(const mitInfo* record, const Row& row) {
    uint64_t value = 0;
    std::memcpy(&value, at(record, row.offset), row.width);
    if (row.isSigned && row.width < 8 && (value >> (row.width * 8 - 1)) != 0)
        value |= ~((1ull << (row.width * 8)) - 1);
    return value;
}

bool writeInteger(CMitData& domain, const char* name, uint64_t value) {
    INTEGER raw{};
    raw.u64 = value;
    return domain.SetIntegerValue(name, raw);
}

// Copies the pointer, not the text, so the result still belongs to the record. Use it only on rows
// of width 0 without a special kind; the bytes of a number or of the feed table are no pointer.
char* textField(mitInfo* record, const Row& row) {
    char* text = nullptr;
    std::memcpy(&text, at(record, row.offset), sizeof text);
    return text;
}

// The record takes over the text and releaseMit passes it to free, so it must come from strdup or
// malloc. An earlier pointer is simply overwritten, so set a field once per record.
void setTextField(mitInfo* record, const Row& row, char* text) {
    std::memcpy(at(record, row.offset), &text, sizeof text);
}

// The twenty feed items packed one after another, each with its own size.
bool readFeedItems(const CMitData& domain, uint8_t* table) {
    // With sizes 2, 2 and 4 the first items land at 0, 2 and 4, and the next one starts at 8. One
    // unreadable item fails the whole table, because the positions after it depend on its size;
    // the caller then clears what was filled.
    size_t used = 0;
    for (const char* name : kFeedItems) {
        uint64_t size = 0;
        uint64_t value = 0;
        if (!domain.GetItemSize(name, &size) || size == 0 || size > 8 ||
            used + size > kFeedTableSize || !readInteger(domain, name, false, &value))
            return false;
        // On a little-endian host the first size bytes are the low ones, so the item's own bytes
        // are kept and its sign does not matter here.
        std::memcpy(table + used, &value, size);
        used += size;
    }
    return true;
}

// Walks the table in the order and with the item sizes readFeedItems uses, so the map must give
// these items the same sizes as when the record was read. Items before a failing one are already
// changed in the domain.
bool writeFeedItems(CMitData& domain, const uint8_t* table) {
    size_t used = 0;
    for (const char* name : kFeedItems) {
        uint64_t size = 0;
        if (!domain.GetItemSize(name, &size) || size == 0 || size > 8 ||
            used + size > kFeedTableSize)
            return false;
        uint64_t value = 0;
        std::memcpy(&value, table + used, size);
        if (!writeInteger(domain, name, value))
            return false;
        used += size;
    }
    return true;
}

// Also copes with a half-built record: ReadMitFile allocates it zeroed, so pointers not yet set
// are null, which free ignores.
void releaseMit(mitInfo* record) {
    if (record == nullptr)
        return;
    // The feed table and the name list also have width 0, but their bytes are not a text pointer;
    // without the test on the kind they would be passed to free.
    for (const Row& row : kMainRows)
        if (row.width == 0 && row.special == Special::None)
            std::free(textField(record, row));
    // The list is copied into an aligned local before its members are used. The names are freed
    // before the array, since the array holds the only pointers to them.
    sMediaNames names;
    std::memcpy(&names, &record->mediaNames, sizeof names);
    std::free(names.formatVersion);
    for (uint64_t i = 0; names.items != nullptr && i < names.count; ++i)
        std::free(names.items[i].name);
    std::free(names.items);
    std::free(record);
}

// The map's templates and the MIT file in a domain over them.
uint32_t loadMit(const char* mitPath, const char* mapPath, CMitData* domain,
                 const char* parseMessage) {
    // The map is read before the MIT file because its templates say where each item lies in the
    // bytes. The result is 1 when the XML wrapper does not start, the map parser's own code, or
    // 3002 for trouble with the MIT file; WriteMitFile treats 3002 differently from the rest.
    CXmlpxdWrapper xmlpxd;
    if (!xmlpxd.Initialize()) {
        LOG(kLogError, 1, "fail xmlparser initiallize");
        return 1;
    }
    std::vector<tagItemTemplate> templates;
    if (const uint32_t result = CMitMapParser(&xmlpxd).GetDataFromFile(mapPath, templates);
        result != 0) {
        LOG(kLogError, result, "fail get data mit");
        return result;
    }
    uint32_t size = 0;
    // The null buffer makes this a query for the size, which then sizes the vector for the real
    // read below.
    if (!CFileIO::ReadBinaryData(mitPath, nullptr, &size)) {
        LOG(kLogError, 3002, "fail get size mit");
        return 3002;
    }
    std::vector<uint8_t> bytes(size);
    if (!CFileIO::ReadBinaryData(mitPath, bytes.data(), &size)) {
        LOG(kLogError, 3002, "fail read mit");
        return 3002;
    }
    if (!domain->Read(bytes.data(), bytes.size(), templates)) {
        LOG(kLogError, 3002, "%s", parseMessage);
        return 3002;
    }
    return 0;
}

// Turns each item id into a language code by cutting off the prefix, so an id ending in NAME_JA
// gives "JA". One bad id or a failed allocation gives up the whole list, and the result then ends
// ReadMitFile as well.
uint32_t readMediaNames(const CMitData& domain, mitInfo* record, bool* ok) {
    *ok = false;
    std::vector<std::pair<std::string, std::string>> names;
    if (!domain.GetMediaNames(kNamePrefix, &names)) {
        LOG(kLogError, 1, "failed to get media names.");
        return 1;
    }
    // At least one entry is requested because calloc may return null for zero entries, which would
    // look like a lack of memory. With no names the array is non-null, the count is 0 and the call
    // succeeds.
    auto* items = static_cast<sMediaNameItem*>(
        std::calloc(names.empty() ? 1 : names.size(), sizeof(sMediaNameItem)));
    if (items == nullptr) {
        LOG(kLogError, 7, "failed to allocate MEDIA_NAME_ELEMENT.");
        return 7;
    }
    sMediaNames out{};
    out.items = items;
    uint32_t result = 0;
    for (const auto& [id, text] : names) {
        if (id.size() <= kNamePrefixLength) {
            LOG(kLogError, 1, "id is short. id[%s]", id.c_str());
            result = 1;
            break;
        }
        const std::string language = id.substr(kNamePrefixLength);
        // The test uses >= to leave room for the closing null, which the copy below includes
        // through size() + 1. A code that is too long is refused, not cut.
        if (language.size() >= kMediaNameLanguageSize) {
            LOG(kLogError, 1, "failed to copy language value.");
            result = 1;
            break;
        }
        sMediaNameItem& item = items[out.count];
        std::memcpy(item.language, language.c_str(), language.size() + 1);
        if ((item.name = ::strdup(text.c_str())) == nullptr) {
            result = 7;
            break;
        }
        // Raised only after the name is allocated, so the count covers finished entries and
        // releaseMit frees exactly those when a later name fails.
        ++out.count;
    }
    std::memcpy(&record->mediaNames, &out, sizeof out); // freed with the record, also on failure
    *ok = result == 0;
    return result;
}

} // namespace

} // namespace media

// The exports keep their plain C names and run on the plug-in's own code.
using namespace media;

#pragma GCC visibility push(default)
extern "C" {

// The masks go both ways: on entry they select items, on success they show which were read. An
// unreadable item is logged and loses its bit without failing the call, so callers must check the
// bits as well as the result. *out is set only on success and goes back through ReleaseMitData.
// masks[1] matters only when bit 63 of masks[0] is set.
uint32_t ReadMitFile(const char* mitPath, const char* mapPath, mitInfo** out, uint64_t* masks) {
    if (mitPath == nullptr || mapPath == nullptr || out == nullptr || masks == nullptr ||
        masks[0] == 0) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    CMitData domain;
    if (const uint32_t result = loadMit(mitPath, mapPath, &domain, "fail parse read mit");
        result != 0)
        return result;
    // The zero fill gives unselected numbers the value 0 and lets releaseMit run at any point of
    // the loop below.
    auto* record = static_cast<mitInfo*>(std::calloc(1, sizeof(mitInfo)));
    if (record == nullptr) {
        LOG(kLogError, 1, "fail memory allocation");
        return 1;
    }
    const uint64_t wanted = masks[0];
    uint64_t done = 0;
    uint32_t result = 0;
    for (const Row& row : kMainRows) {
        // The shift binds tighter than &, so this tests one bit: a word of 5 selects bits 0 and 2,
        // the media and parent GUIDs. Bits 5 to 25 have no row here and come back cleared even if
        // requested.
        const bool selected = (wanted >> row.bit & 1) != 0;
        switch (row.special) {
        case Special::None:
            if (row.width == 0) {
                std::string text;
                const bool read = selected && domain.GetStringValue(row.item, text);
                if (selected && !read)
                    LOG(kLogError, 0, "fail get %s", row.item);
                // Every text field gets its own heap copy, an empty one if it was not selected or
                // not readable, so a returned record has no null text pointers.
                char* copy = ::strdup(read ? text.c_str() : "");
                if (copy == nullptr) {
                    LOG(kLogError, 1, "fail parse %s", row.item);
                    result = 1;
                    // Leaves only the switch; the test of result after it ends the loop over the
                    // rows.
                    break;
                }
                setTextField(record, row, copy);
                if (read)
                    done |= 1ull << row.bit;
            } else if (selected) {
                uint64_t value = 0;
                if (readInteger(domain, row.item, row.isSigned, &value))
                    done |= 1ull << row.bit;
                else
                    LOG(kLogError, 0, "fail get %s", row.item);
                storeField(record, row, value);
            }
            break;
        case Special::PageDelay:
            if (selected) {
                uint64_t value = 0;
                // The second item is tried only when the first cannot be read. If both fail, value
                // is still 0, which is stored while the bit stays clear.
                if (readInteger(domain, "MIT_PROCESS_PRINT_MODE_PAGEDELEY", false, &value) ||
                    readInteger(domain, "MIT_PROCESS_DRY_PAGE", false, &value))
                    done |= 1ull << row.bit;
                storeField(record, row, value);
            }
            break;
        case Special::FeedAdjustment:
            if (selected) {
                uint8_t* table = record->feedAdjustment;
                uint64_t size = 0;
                bool ok = false;
                // The first layout present in the map decides: one block, then the single default
                // item, then twenty separate items. Presence counts, not success, so a block that
                // exists but cannot be read does not lead on to the other two.
                if (domain.GetItemSize(kFeedAll, &size)) {
                    // The block is read at its own size and at most 360 bytes are kept: a 400-byte
                    // item loses its last 40 bytes, while a 100-byte item leaves the other 260 at
                    // zero.
                    std::vector<uint8_t> all(size);
                    ok = domain.GetBinaryValue(kFeedAll, all.data(), all.size());
                    if (ok)
                        std::memcpy(table, all.data(), std::min<uint64_t>(size, kFeedTableSize));
                } else if (domain.GetItemSize(kDefaultLf, &size)) {
                    ok = domain.GetBinaryItemData(kDefaultLf, table, kFeedTableSize);
                    if (!ok) {
                        LOG(kLogError, 0, "CMitData::GetBinaryItemData() failed. [%s]", kDefaultLf);
                        std::memset(table, 0, kFeedTableSize);
                    }
                } else {
                    ok = readFeedItems(domain, table);
                    if (!ok)
                        std::memset(table, 0, kFeedTableSize);
                }
                if (ok)
                    done |= 1ull << row.bit;
            }
            break;
        case Special::MediaNames:
            if (selected) {
                bool ok = false;
                // Unlike a single unreadable item, a failure here sets result, which ends the read
                // and releases the record.
                result = readMediaNames(domain, record, &ok);
                if (ok)
                    done |= 1ull << row.bit;
            }
            break;
        }
        if (result != 0)
            break;
    }
    uint64_t extension = 0;
    if (result == 0 && (wanted & kExtensionBit) != 0) {
        for (const Row& row : kExtensionRows) {
            if ((masks[1] >> row.bit & 1) == 0)
                continue;
            uint64_t value = 0;
            if (readInteger(domain, row.item, row.isSigned, &value)) {
                storeField(record, row, value);
                extension |= 1ull << row.bit;
            } else {
                LOG(kLogDebug, 0, "CMitData::GetIntegerValue() failed. pId[%s]", row.item);
            }
        }
        // Set even if no extension item could be read; which ones were is told by masks[1] alone.
        done |= kExtensionBit;
        masks[1] = extension;
    }
    if (result != 0) {
        releaseMit(record);
        masks[0] = 0;
        LOG(kLogDebug, result, "ReadMitFile end (result = %lu)",
            static_cast<unsigned long>(result));
        return result;
    }
    masks[0] = done;
    *out = record;
    LOG(kLogDebug, 0, "ReadMitFile end (result = %lu)", 0ul);
    return 0;
}

// Loads the present file, changes the selected items in memory and writes the whole image back, so
// unselected items keep their values. An item that cannot be set is logged and loses its bit, but
// the others are still written. The record is only read and stays the caller's.
uint32_t WriteMitFile(const char* mitPath, const char* mapPath, const mitInfo* record,
                      uint64_t* masks) {
    if (mitPath == nullptr || mapPath == nullptr || record == nullptr || masks == nullptr ||
        masks[0] == 0) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    CMitData domain;
    if (const uint32_t result = loadMit(mitPath, mapPath, &domain, "fail parse mit"); result != 0) {
        // 3002 means the MIT file itself could not be read or parsed, and the cleared mask reports
        // that no item was written. Other codes leave the mask as the caller set it.
        if (result == 3002)
            masks[0] = 0;
        return result;
    }
    const uint64_t wanted = masks[0];
    uint64_t done = 0;
    for (const Row& row : kMainRows) {
        if ((wanted >> row.bit & 1) == 0)
            continue;
        bool ok = false;
        switch (row.special) {
        case Special::None:
            if (row.width == 0) {
                const char* text = textField(const_cast<mitInfo*>(record), row);
                ok = domain.SetStringValue(row.item, text != nullptr ? text : "");
            } else {
                ok = writeInteger(domain, row.item, loadField(record, row));
            }
            if (!ok)
                LOG(kLogError, 0, "fail set %s", row.item);
            break;
        case Special::PageDelay:
            ok = writeInteger(domain, "MIT_PROCESS_PRINT_MODE_PAGEDELEY", loadField(record, row)) ||
                 writeInteger(domain, "MIT_PROCESS_DRY_PAGE", loadField(record, row));
            break;
        case Special::FeedAdjustment: {
            uint64_t size = 0;
            // The block is tried first, then the default item if the block is absent or did not
            // take the data, and the twenty items only if neither exists. Unlike in ReadMitFile, a
            // failed block can thus still lead to the second layout.
            if (domain.GetItemSize(kFeedAll, &size))
                ok = domain.SetBinaryValue(kFeedAll, record->feedAdjustment,
                                           std::min<uint64_t>(size, kFeedTableSize));
            if (!ok && domain.GetItemSize(kDefaultLf, &size)) {
                ok = domain.SetBinaryItemData(kDefaultLf, record->feedAdjustment, kFeedTableSize);
                if (!ok)
                    LOG(kLogError, 0, "CMitData::SetBinaryItemData() failed. [%s]", kDefaultLf);
            } else if (!ok && !domain.GetItemSize(kFeedAll, &size)) {
                ok = writeFeedItems(domain, record->feedAdjustment);
            }
            break;
        }
        case Special::MediaNames: {
            sMediaNames names;
            std::memcpy(&names, &record->mediaNames, sizeof names);
            // A list without entries counts as not written, so bit 4 stays clear in the returned
            // mask.
            if (names.items == nullptr || names.count == 0) {
                LOG(kLogError, 0, "invalid media information.");
                break;
            }
            ok = true;
            for (uint64_t i = 0; i < names.count && ok; ++i) {
                // strnlen stops at the end of the field, so a language that fills it without a
                // closing null is not read past. The prefix is put back to form the item name:
                // "JA" becomes an id ending in NAME_JA.
                const std::string id = kNamePrefix + std::string(names.items[i].language,
                                                                 ::strnlen(names.items[i].language,
                                                                           kMediaNameLanguageSize));
                // The first name that fails ends the loop and the bit stays clear, but names set
                // before it remain changed and go into the file.
                ok = domain.SetStringValue(
                    id.c_str(), names.items[i].name != nullptr ? names.items[i].name : "");
                if (!ok)
                    LOG(kLogError, 0, "failed to set media name. id[%s]", id.c_str());
            }
            break;
        }
        }
        if (ok)
            done |= 1ull << row.bit;
    }
    if ((wanted & kExtensionBit) != 0) {
        uint64_t extension = 0;
        for (const Row& row : kExtensionRows) {
            if ((masks[1] >> row.bit & 1) == 0)
                continue;
            if (writeInteger(domain, row.item, loadField(record, row)))
                extension |= 1ull << row.bit;
            else
                LOG(kLogDebug, 0, "CMitData::SetIntegerValue() failed. pId[%s]", row.item);
        }
        done |= kExtensionBit;
        masks[1] = extension;
    }
    // The new image goes beside the file and replaces it only once whole.
    std::vector<uint8_t> image(domain.GetSize());
    // A name in the same directory keeps both files on one file system, which rename needs to swap
    // them in a single step.
    const std::string beside = std::string(mitPath) + ".new";
    bool written = domain.write(image.data(), image.size());
    if (written) {
        struct stat status {};
        // lstat looks at the entry itself, so a link is not mistaken for the file it points to.
        // Anything but a regular file is left in place, and the O_EXCL open below then fails and
        // the call returns 3003.
        if (::lstat(beside.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(beside.c_str()); // left by an earlier failed write
        const int fd =
            ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        written = fd >= 0;
        size_t offset = 0;
        while (written && offset < image.size()) {
            const ssize_t n = ::write(fd, image.data() + offset, image.size() - offset);
            // An interrupted call has written nothing and is repeated. A write may also take only
            // part of the data: after 4096 of 10000 bytes the next round sends the remaining 5904.
            if (n < 0 && errno == EINTR)
                continue;
            written = n > 0;
            offset += written ? static_cast<size_t>(n) : 0;
        }
        if (fd >= 0) {
            // The calls stand before && so that they run even when written is already false;
            // otherwise the descriptor would stay open after a failed write. Syncing before the
            // rename keeps the final name from being given to data that has not reached the disk.
            written = ::fsync(fd) == 0 && written;
            written = ::close(fd) == 0 && written;
            if (!written)
                ::unlink(beside.c_str());
        }
        if (written && ::rename(beside.c_str(), mitPath) != 0) {
            ::unlink(beside.c_str());
            written = false;
        }
    }
    if (!written) {
        LOG(kLogError, 3003, "fail write mit");
        // The old file is still in place, so no main item counts as written; masks[1] may already
        // hold the extension result.
        masks[0] = 0;
        return 3003;
    }
    masks[0] = done;
    LOG(kLogDebug, 0, "WriteMitFile end (result = %lu)", 0ul);
    return 0;
}

// Ends the life of a record from ReadMitFile, with all its texts and names. Null is reported as 6
// here, although releaseMit itself would ignore it.
uint32_t ReleaseMitData(mitInfo* record) {
    if (record == nullptr) {
        LOG(kLogError, 6, "parameter error");
        return 6;
    }
    releaseMit(record);
    return 0;
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
