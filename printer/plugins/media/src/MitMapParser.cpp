/*
 * Reads an XML file of parameter descriptions into a vector of item templates, and maps parameter
 * names to selection bits. GetDataFromFile opens the document, walks its /mit/param nodes and
 * turns attribute text into enum values through small lookup tables whose last row stands for
 * unknown text. One bad parameter rejects the whole file, and the caller's vector is replaced only
 * after full success. The name-to-bit table behind GetParamID is independent of that path and
 * needs no open document.
 */
#include "MitMapParser.h"

#include "dp/plugin/shared/Logging.h"

#include <strings.h>

namespace media {

namespace {

constexpr char kMitMapParserUnit[] = "CMitMapParser";
constexpr unsigned int kMitMapParserBadArgument = 6;
constexpr unsigned int kMitMapParserMalformed = 8;
// Kept apart from the malformed code 8, so a caller can tell a document that could not be opened
// from one that opened but has unusable content.
constexpr unsigned int kNotXml = 3001;

// One row of a text-to-enum table. A null name marks the closing row, whose value is the answer
// for text that matches nothing.
template <typename T> struct NameRow {
    T value;
    const char* name;
};

// The unknown row must stay last, here and in the two tables below, because lookUp returns the
// last row's value when nothing matches. New words go before it.
const NameRow<DataItemType> DATA_TYPE_MAP[] = {
    {DATA_ITEM_INTEGER, "integer"}, {DATA_ITEM_STRING, "string"}, {DATA_ITEM_UNKNOWN, nullptr}};
const NameRow<ElementSigned> ELEMENT_SIGNED_MAP[] = {
    {ELEMENT_UNSIGNED, "unsigned"}, {ELEMENT_SIGNED, "signed"}, {ELEMENT_SIGNED_UNKNOWN, nullptr}};
const NameRow<ElementType> ELEMENT_TYPE_MAP[] = {{ELEMENT_TYPE_CHAR, "char"},
                                                 {ELEMENT_TYPE_SHORT, "short"},
                                                 {ELEMENT_TYPE_LONG, "long"},
                                                 {ELEMENT_TYPE_LONG_LONG, "long long"},
                                                 {ELEMENT_TYPE_UNKNOWN, nullptr}};

// Compares the whole text without regard to case, so "Integer" gives DATA_ITEM_INTEGER and "float"
// falls through to DATA_ITEM_UNKNOWN. Null text also gets the closing value. N is deduced from the
// array, so adding rows needs no change here.
template <typename T, size_t N> T lookUp(const NameRow<T> (&table)[N], const char* text) {
    for (const NameRow<T>& row : table)
        if (row.name != nullptr && text != nullptr && ::strcasecmp(row.name, text) == 0)
            return row.value;
    return table[N - 1].value;
}

// The 64-bit operand matters: the table shifts by up to 62, which would be undefined on a 32-bit
// int. n must stay below 64.
constexpr uint64_t bit(unsigned n) {
    return uint64_t{1} << n;
}

} // namespace

DataItemType GetDataItemType(const char* text) {
    return lookUp(DATA_TYPE_MAP, text);
}
ElementSigned GetElementSigned(const char* text) {
    return lookUp(ELEMENT_SIGNED_MAP, text);
}
ElementType GetElementType(const char* text) {
    return lookUp(ELEMENT_TYPE_MAP, text);
}

// Bits are not unique. Several names share one on purpose of selection: the MIT_MECHA_DEF_LF rows
// and MIT_ENGINE_FEEDADJ_ALL all use bit 34. Numbering also restarts for the second word, so
// MIT_MEDIA_GUID_GUID and MIT_MEDIA_LENGTH both give 1. The names are lookup keys and must keep
// their exact spelling. The array size is fixed at 83, so it has to change with the number of
// rows; a row left empty would give strcasecmp a null name.
const CMitParam::Row CMitParam::ms_mitParamTable[83] = {
    // The first selection word.
    {"MIT_MEDIA_GUID_GUID", bit(0)},
    {"MIT_MCT_CUSTOM_YN", bit(1)},
    {"MIT_MCT_PARENT_GUID", bit(2)},
    {"MIT_MCT_PARENT_CATEGORY", bit(3)},
    {"MIT_MEDIA_SUPPORTED_UNDELETABLE", bit(26)},
    {"MIT_PROCESS_PRINT_MODE_MCTCUSTOMMEDIA", bit(27)},
    {"MIT_MCT_LF_HASDONE", bit(28)},
    {"MIT_PROCESS_PRINT_MODE_MCTDROPRANK", bit(29)},
    {"MIT_PROCESS_PRINT_MODE_USEDBK", bit(30)},
    {"MIT_ENGINE_PAPERGAP_DEF", bit(31)},
    {"MIT_MECHA_DUTY_PRINT_USER", bit(32)},
    {"MIT_PROCESS_PRINT_MODE_PAGEDELEY", bit(33)},
    {"MIT_ENGINE_FEEDADJ_ALL", bit(34)},
    {"MIT_MEDIA_THICKNESS", bit(35)},
    {"MIT_MEDIA_WEIGHT", bit(36)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION", bit(37)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_CUSTOM", bit(38)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_YEAR", bit(39)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_MONTH", bit(40)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_DAY", bit(41)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_HOUR", bit(42)},
    {"MIT_IMAGE_PROCESS_MANAGE_COLOR_CALIBRATION_EXEC_MINUTE", bit(43)},
    {"MIT_PROCESS_PRINT_MODE_CALIBPATCH", bit(44)},
    {"MIT_IMAGE_PROCESS_MANAGE_MEDIA_GROUP", bit(45)},
    {"MIT_PROCESS_DRY_PAGE", bit(33)},
    {"MIT_PROCESS_DRY_BAND", bit(46)},
    {"MIT_MECHA_EJECTCUT", bit(47)},
    {"MIT_MECHA_LIFTLEVER", bit(48)},
    {"MIT_MECHA_SLANT_LEVEL", bit(49)},
    {"MIT_MECHA_CUTDUST", bit(50)},
    {"MIT_MECHA_LOAD_TENSION_LEVEL", bit(51)},
    {"MIT_MECHA_PRINT_TENSION_LEVEL", bit(52)},
    {"MIT_MECHA_REWIND_TENSION_LEVEL", bit(53)},
    {"MIT_MECHA_DEF_LF_MIDDLE_ROLL", bit(34)},
    {"MIT_MECHA_DEF_LF_SMALL_ROLL", bit(34)},
    {"MIT_MECHA_DEF_LF_SMALLER_ROLL", bit(34)},
    {"MIT_MECHA_DEF_LF_LOWPASS_LARGE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_LOWPASS_MIDDLE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_LOWPASS_SMALL_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_LOWPASS_SMALLER_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_STANDARD_LARGE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_STANDARD_MIDDLE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_STANDARD_SMALL_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_STANDARD_SMALLER_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_HIGHPASS_LARGE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_HIGHPASS_MIDDLE_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_HIGHPASS_SMALL_CUT", bit(34)},
    {"MIT_MECHA_DEF_LF_HIGHPASS_SMALLER_CUT", bit(34)},
    {"MIT_MECHA_BF_DEF_LF_ROLL", bit(34)},
    {"MIT_MECHA_BF_DEF_LF_A_LARGE_CUT", bit(34)},
    {"MIT_MECHA_BF_DEF_LF_A_MIDDLE_CUT", bit(34)},
    {"MIT_MECHA_BF_DEF_LF_A_SMALL_CUT", bit(34)},
    {"MIT_MECHA_BF_DEF_LF_A_SMALLER_CUT", bit(34)},
    {"MIT_MECHA_GENERAL", bit(54)},
    {"MIT_MECHA_PAPER_FLANGE_SIZE", bit(55)},
    {"MIT_PROCESS_PRINT_MODE_REGI", bit(56)},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_JP", bit(57)},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_US", bit(59)},
    {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_EU", bit(58)},
    {"MIT_MEDIA_DISPLAY_INFO_TRVK_TYPE", bit(60)},
    {"MIT_MEDIA_GUID_TYPE_EX", bit(61)},
    {"MIT_MCT_BAN_HIDDEN", bit(62)},
    // The second selection word.
    {"MIT_MEDIA_LENGTH", bit(0)},
    {"MIT_IMAGE_PROCESS_MANAGE_MCT_DROP", bit(1)},
    {"MIT_MECHA_NEW_MEPPROS_REF_SPE", bit(2)},
    {"MIT_MECHA_NEW_MEPPROS_REF_DIF", bit(3)},
    {"MIT_MECHA_NEW_MEPPROS_THICKNESS", bit(4)},
    {"MIT_MECHA_ESCAPE_FLAG", bit(5)},
    {"MIT_MECHA_PAPER_TUBE_OUTTER_SIZE", bit(6)},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_SPE", bit(7)},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_DIF", bit(8)},
    {"MIT_MECHA_NEW_MEPPROS_REF_THRESHOLD_THICKNESS", bit(9)},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_SPE", bit(10)},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_DIF", bit(11)},
    {"MIT_MECHA_NEW_MEPPROS_LEARN_THRESHOLD_THICKNESS", bit(12)},
    {"MIT_PROCESS_PRINT_MODE_MCTDROPRANK_CAD", bit(13)},
    {"MIT_MECHA_EJECT_PASS", bit(14)},
    {"MIT_IMAGE_PROCESS_MANAGE_MCTDROPRANK_FLUORESCENCE", bit(15)},
    {"MIT_MECHA_CUT_LENGTH_SETMEDIA", bit(16)},
    {"MIT_MECHA_CUTMIN_NORMAL", bit(17)},
    {"MIT_MECHA_CUTMIN_ABNORMAL", bit(18)},
    {"MIT_MECHA_CUTMIN_NORMAL_DEF", bit(19)},
    {"MIT_MECHA_CUTMIN_ABNORMAL_DEF", bit(20)},
};

// Searches the table from the top, ignoring case. 0 stands for a null or unlisted name and cannot
// be confused with a match, since each row has one bit set. The result does not say which of the
// two selection words the bit belongs to.
uint64_t CMitParam::GetParamID(const char* name) {
    if (name == nullptr)
        return 0;
    for (const Row& row : ms_mitParamTable)
        if (::strcasecmp(row.name, name) == 0)
            return row.bit;
    return 0;
}

// Returns 0 on success, 6 for a null path or missing wrapper, 3001 if the document does not open
// and 8 for unusable content. On any nonzero result templates keeps what it held before; on
// success its old content is replaced, not extended.
unsigned int CMitMapParser::GetDataFromFile(const char* path,
                                            std::vector<tagItemTemplate>& templates) const {
    if (path == nullptr || m_wrapper == nullptr)
        return kMitMapParserBadArgument;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        // Whatever OpenDocument put in status is dropped here: each failure to open is reported as
        // 3001.
        return kNotXml;
    }
    // Results gather here first, so a fault in a later parameter cannot leave the caller with half
    // a list.
    std::vector<tagItemTemplate> local;
    // The lambda lets the many early returns lead to one place where the document is deleted. The
    // node list is local to it and so is destroyed before the document goes.
    auto run = [&]() -> unsigned int {
        CNodeList params(*this);
        if (GetNodes(document, "/mit/param", params.nodes, params.count) != 0)
            return kMitMapParserMalformed;
        for (unsigned long i = 0; i < params.count; ++i) {
            std::string id, type, elementSigned, elementType, size, offset, encoding;
            // All six attributes are required, for integers and strings alike. Building the pairs
            // with std::pair turns the literals of different lengths into const char*, which gives
            // the list a single element type.
            for (auto [name, value] : {std::pair{"id", &id}, std::pair{"type", &type},
                                       std::pair{"element_signed", &elementSigned},
                                       std::pair{"element_type", &elementType},
                                       std::pair{"size", &size}, std::pair{"offset", &offset}})
                if (GetAttributeValue(params.nodes[i], name, *value) != 0)
                    return kMitMapParserMalformed;
            uint64_t sizeValue = 0;
            uint64_t offsetValue = 0;
            if (!admbase::string10_to_uint64(size.c_str(), &sizeValue) ||
                !admbase::string10_to_uint64(offset.c_str(), &offsetValue))
                return kMitMapParserMalformed;
            const DataItemType itemType = GetDataItemType(type.c_str());
            // The encoding is looked up for string items only, where it must be present and not
            // empty. Integer items may omit it and get an empty string in their template.
            if (itemType == DATA_ITEM_STRING &&
                (GetAttributeValue(params.nodes[i], "encoding", encoding) != 0 || encoding.empty()))
                return kMitMapParserMalformed;
            const ElementSigned signedness = GetElementSigned(elementSigned.c_str());
            const ElementType element = GetElementType(elementType.c_str());
            // A size of 0 is refused, but an offset of 0 is valid. For example, type "integer",
            // element_signed "signed", element_type "long", size "4" and offset "0" pass with a
            // non-empty id, while element_type "float" maps to unknown and fails the file.
            if (id.empty() || sizeValue == 0 || itemType == DATA_ITEM_UNKNOWN ||
                signedness == ELEMENT_SIGNED_UNKNOWN || element == ELEMENT_TYPE_UNKNOWN) {
                logging(kMitMapParserUnit, __LINE__, kLogError, kMitMapParserMalformed,
                        "invalid param. id[%s]", id.c_str());
                return kMitMapParserMalformed;
            }
            local.emplace_back(id, itemType, sizeValue, signedness, element, offsetValue,
                               itemType == DATA_ITEM_STRING ? encoding : std::string());
        }
        return 0;
    };
    status = run();
    // Runs after success and failure alike, so the document is released exactly once on either
    // path.
    m_wrapper->XdDeleteDoc(document);
    if (status == 0)
        templates = std::move(local);
    return status;
}

} // namespace media
