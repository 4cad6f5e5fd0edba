// The HMI extended reader and its sweeper.
#include "HmiParser.h"

#include "HmiParam.h"
#include "dp/plugin/shared/Logging.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

constexpr char kUnit[] = "CHmiParser";
constexpr unsigned int kNullArgument = 6;
constexpr unsigned int kMemory = 7;
constexpr unsigned int kMalformed = 8;
constexpr unsigned int kNoQualityList = 10;
constexpr unsigned int kNotFound = 4;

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

unsigned int CHmiParser::hexFlags(const void* element, const char* xpath, bool inElement,
                                  uint64_t* flags) const {
    std::string text;
    const unsigned int status = inElement ? GetElementValueInElementByXPath(element, xpath, text)
                                          : GetElementValueByXPath(element, xpath, text);
    if (status != 0)
        return kMalformed;
    if (!admbase::string16_to_uint64(text.c_str(), flags)) {
        logging(kUnit, __LINE__, kLogError, kMalformed,
                "admbase::string16_to_uint64() failed. [%s]", text.c_str());
        return kMalformed;
    }
    return 0;
}

unsigned int CHmiParser::ParseStringList(const void* element, _tagPM_STRING_LIST* list,
                                         bool allowUnconstrained) const {
    if (element == nullptr || list == nullptr)
        return kNullArgument;
    char* raw = nullptr;
    if (m_wrapper->GetElementValueString(element, &raw) != 0)
        return kMalformed;
    const std::string text = raw != nullptr ? raw : "";
    delete[] raw;
    *list = {};
    if (allowUnconstrained && ::strcasecmp(text.c_str(), "unconstrained") == 0)
        return 0;
    std::string defaultText;
    const unsigned int status = GetAttributeValue(element, "default", defaultText);
    if (status != 0 && status != kNotFound)
        return kMalformed;

    const std::vector<std::string> pieces = splitAtCommas(text);
    _tagPM_STRING_LIST local{};
    local.items = static_cast<char**>(std::calloc(pieces.size(), sizeof(char*)));
    if (local.items == nullptr) {
        logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
        return kMemory;
    }
    for (const std::string& piece : pieces) {
        char* item = duplicate(piece);
        if (item == nullptr) {
            logging(kUnit, __LINE__, kLogError, kMemory, "_ustrdup() failed. [%s]", piece.c_str());
            CHmiSweeper().ReleaseStringList(&local);
            return kMemory;
        }
        local.items[local.count++] = item;
        if (::strcasecmp(item, defaultText.c_str()) == 0)
            local.defaultItem = item;
    }
    if (!defaultText.empty() && local.defaultItem == nullptr)
        logging(kUnit, __LINE__, kLogError, 0, "found no default string [%s] in the list [%s].",
                defaultText.c_str(), text.c_str());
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
    if (status == kNotFound && optional)
        return 0;
    if (status != 0)
        return status == 1 ? kMemory : kMalformed;
    return parser.ParseStringList(nodes.nodes[0], list, allowUnconstrained);
}

// The values of an available element; copied into the packed records by
// the callers (fields there may lie at any address).
struct Available {
    uint16_t bits = 0;
    uint16_t defaultBits = 0;
    uint32_t count = 0;
};

// The available element of a level with its optional default, converted.
unsigned int readAvailable(const CMediaFileParser& parser, const void* element,
                           const std::string& name, const CHmiParam& vocabulary, Available* out) {
    std::string text;
    if (parser.GetElementValueInElementByXPath(element, name.c_str(), text) != 0)
        return kMalformed;
    std::string defaultText;
    const unsigned int status = parser.GetAttributeValueInElementByXPath(
        element, (name + "/@default").c_str(), defaultText);
    if (status != 0 && status != kNotFound)
        return kMalformed;
    vocabulary.ConvertStringToInt(text, &out->bits, &out->count);
    if (!defaultText.empty())
        vocabulary.ConvertStringToInt(defaultText, &out->defaultBits);
    return 0;
}

unsigned int readType(const CMediaFileParser& parser, const void* element,
                      const CHmiParam& vocabulary, uint16_t& value) {
    std::string text;
    if (parser.GetAttributeValue(element, "type", text) != 0)
        return kMalformed;
    value = vocabulary.Bits(text);
    return 0;
}

} // namespace

unsigned int CHmiParser::ParsePrintColorModeEx(const void* element,
                                               _tagPRINT_COLOR_MODE_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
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
    if (GetNodesInElement(element, "borderlessprint", children.nodes, children.count) != 0)
        return kMalformed;
    local.borderless = static_cast<_tagBORDERLESS_PRINT_EX*>(
        std::calloc(children.count, sizeof(_tagBORDERLESS_PRINT_EX)));
    if (local.borderless == nullptr) {
        logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
        return kMemory;
    }
    local.borderlessCount = static_cast<uint32_t>(children.count);
    for (unsigned long i = 0; i < children.count; ++i) {
        if (const unsigned int status =
                ParseBorderlessPrintEx(children.nodes[i], &local.borderless[i]);
            status != 0) {
            logging(kUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParsePrintColorModeEx.");
            CHmiSweeper().ReleasePrintColorModeEx(&local);
            return status;
        }
    }
    *entry = local;
    return 0;
}

unsigned int CHmiParser::ParseBorderlessPrintEx(const void* element,
                                                _tagBORDERLESS_PRINT_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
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
        logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
        return kMemory;
    }
    local.purposeCount = static_cast<uint32_t>(children.count);
    for (unsigned long i = 0; i < children.count; ++i) {
        if (const unsigned int status = ParsePrintPurposeEx(children.nodes[i], &local.purposes[i]);
            status != 0) {
            logging(kUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParseBorderlessPrintEx.");
            CHmiSweeper().ReleaseBorderlessPrintEx(&local);
            return status;
        }
    }
    *entry = local;
    return 0;
}

unsigned int CHmiParser::ParsePrintPurposeEx(const void* element,
                                             _tagPRINT_PURPOSE_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
    _tagPRINT_PURPOSE_EX local{};
    uint16_t type = 0;
    if (readType(*this, element, CPrintPurposeParam(), type) != 0)
        return kMalformed;
    local.printPurpose = type;
    uint64_t flags = 0;
    unsigned int status = hexFlags(element, "operationflag", true, &flags);
    local.operationFlags = flags;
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
        if (status == kNoQualityList) {
            *path.list = {};
            status = 0;
        }
    }
    if (status != 0) {
        logging(kUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::ParsePrintPurposeEx.");
        CHmiSweeper().ReleasePrintPurposeEx(&local);
        return status;
    }
    *entry = local;
    return 0;
}

unsigned int CHmiParser::ParsePrintQualityList(const void* element, const char* qualityName,
                                               const char* availableName,
                                               _tagPM_PRINTQUALITY_LIST* list) const {
    if (element == nullptr || qualityName == nullptr || availableName == nullptr || list == nullptr)
        return kNullArgument;
    std::string text;
    unsigned int status = GetElementValueInElementByXPath(element, availableName, text);
    if (status == kNotFound)
        return kNoQualityList;
    if (status != 0)
        return kMalformed;
    std::string defaultText;
    status = GetAttributeValueInElementByXPath(
        element, (std::string(availableName) + "/@default").c_str(), defaultText);
    if (status != 0 && status != kNotFound)
        return kMalformed;
    const CPrintQualityParam vocabulary;
    _tagPM_PRINTQUALITY_LIST local{};
    local.availableQualities = vocabulary.Bits(text);
    local.count = vocabulary.Count(text);
    if (!defaultText.empty())
        local.defaultQuality = vocabulary.Bits(defaultText);
    if (local.count > 0) {
        local.qualities = static_cast<_tagPRINT_QUALITY_EX*>(
            std::calloc(local.count, sizeof(_tagPRINT_QUALITY_EX)));
        if (local.qualities == nullptr) {
            logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
            return kMemory;
        }
    }
    CNodeList qualities(*this);
    status = GetNodesInElement(element, qualityName, qualities.nodes, qualities.count);
    if (status != 0 || qualities.count != local.count) {
        if (status == 0)
            logging(kUnit, __LINE__, kLogError, kMalformed,
                    "the number of elements is unjust. [%s]", qualityName);
        std::free(local.qualities);
        return kMalformed;
    }
    for (unsigned long i = 0; i < qualities.count; ++i) {
        status = ParsePrintQualityEx(qualities.nodes[i], &local.qualities[i]);
        if (status != 0) {
            logging(kUnit, __LINE__, kLogError, status,
                    "an error occurred in CHmiParser::ParsePrintQualityList.");
            CHmiSweeper().ReleasePrintQualityList(&local);
            return status;
        }
    }
    *list = local;
    return 0;
}

unsigned int CHmiParser::ParsePrintQualityEx(const void* element,
                                             _tagPRINT_QUALITY_EX* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
    _tagPRINT_QUALITY_EX local{};
    auto fail = [&](unsigned int status) {
        logging(kUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::ParsePrintQualityEx.");
        CHmiSweeper().ReleasePrintQualityEx(&local);
        return status;
    };
    uint16_t type = 0;
    if (readType(*this, element, CPrintQualityParam(), type) != 0)
        return fail(kMalformed);
    local.printQuality = type;
    std::string threePosition;
    unsigned int status = GetAttributeValue(element, "threeposition", threePosition);
    if (status != 0 && status != kNotFound) {
        logging(kUnit, __LINE__, kLogError, kMalformed, "failed to get the value of %s attribute.",
                "threeposition");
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

    std::string icc;
    status = GetElementValueInElementByXPath(element, "output_icc", icc);
    if (status == 0) {
        local.outputIccName = duplicate(icc);
        if (local.outputIccName == nullptr) {
            logging(kUnit, __LINE__, kLogError, kMemory, "_ustrdup() failed. [%s]", icc.c_str());
            return fail(kMemory);
        }
    } else if (status != kNotFound) {
        return fail(kMalformed);
    }

    std::string clearCoat;
    status = GetElementValueInElementByXPath(element, "availableclearcoat", clearCoat);
    if (status == 0) {
        Available coats;
        if (readAvailable(*this, element, "availableclearcoat", CClearCoat(), &coats) != 0)
            return fail(kMalformed);
        local.availableClearCoats = coats.bits;
        local.defaultClearCoat = coats.defaultBits;
        local.clearCoatCount = coats.count;
    } else if (status != kNotFound) {
        return fail(kMalformed);
    }

    std::string bit;
    uint32_t bitValue = 0;
    if (GetElementValueInElementByXPath(element, "bit", bit) != 0)
        return fail(kMalformed);
    if (!admbase::string10_to_uint32(bit.c_str(), &bitValue)) {
        logging(kUnit, __LINE__, kLogError, kMalformed,
                "admbase::string10_to_uint32() failed. [%s]", bit.c_str());
        return fail(kMalformed);
    }
    local.bitDepth = static_cast<uint16_t>(bitValue & 0xFFFF);

    std::string filterId;
    status = GetElementValueInElementByXPath(element, "app_filter_id", filterId);
    if (status != 0 && status != kNotFound) {
        logging(kUnit, __LINE__, kLogError, kMalformed, "failed to get the value of %s element.",
                "app_filter_id");
        return fail(kMalformed);
    }
    if (status == kNotFound)
        filterId.clear();
    local.appFilterId =
        static_cast<char*>(std::calloc(filterId.size() + threePosition.size() + 3, 1));
    if (local.appFilterId == nullptr) {
        logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
        return fail(kMemory);
    }
    std::memcpy(local.appFilterId, filterId.data(), filterId.size());
    std::memcpy(local.appFilterId + filterId.size() + 1, threePosition.data(),
                threePosition.size());
    *entry = local;
    return 0;
}

unsigned int CHmiParser::GetDataFromFileEx(const char* path, _tagHMI_DATA_EX* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kNullArgument;
    _tagHMI_DATA_EX local{};
    local.version = kHmiDataExVersion;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kMalformed;
    }
    auto copyString = [&](const char* xpath, char*& out) -> unsigned int {
        std::string text;
        if (GetElementValueByXPath(document, xpath, text) != 0)
            return kMalformed;
        out = duplicate(text);
        if (out == nullptr) {
            logging(kUnit, __LINE__, kLogError, kMemory, "_ustrdup() failed. [%s]", text.c_str());
            return kMemory;
        }
        return 0;
    };
    uint64_t flags = 0;
    status = hexFlags(document, "/medium/operationflag", false, &flags);
    local.operationFlags = flags;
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
    if (status == 0)
        status = parseListAt(*this, document, "/medium/unsupported_papersize", false, false, true,
                             &local.unsupportedPaperSizes);
    if (status == 0)
        status = parseListAt(*this, document, "/medium/recommended_papersize_25mmmargin", false,
                             false, true, &local.recommended25mmMarginPaperSizes);
    if (status == 0) {
        std::string area;
        if (GetElementValueByXPath(document, "/medium/printarea", area) != 0) {
            status = kMalformed;
        } else if (::strcasecmp(area.c_str(), "unconstrained") != 0) {
            const std::vector<std::string> pieces = splitAtCommas(area);
            uint32_t numbers[4] = {};
            if (pieces.size() != 4) {
                logging(kUnit, __LINE__, kLogError, kMalformed,
                        "the number of the element value is unjust. [%s]", area.c_str());
                status = kMalformed;
            }
            for (size_t i = 0; status == 0 && i < 4; ++i) {
                if (!admbase::string10_to_uint32(pieces[i].c_str(), &numbers[i])) {
                    logging(kUnit, __LINE__, kLogError, kMalformed,
                            "admbase::string10_to_uint32() failed. [%s]", pieces[i].c_str());
                    status = kMalformed;
                }
            }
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
            const unsigned int read = GetAttributeValueByXPath(
                document, "/medium/availableprintcolormode/@default", defaultMode);
            if (read != 0 && read != kNotFound)
                status = kMalformed;
        }
        if (status == 0) {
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
                logging(kUnit, __LINE__, kLogError, kMemory, "calloc() failed.");
                status = kMemory;
            } else {
                local.colorModeCount = static_cast<uint32_t>(modes.count);
                for (unsigned long i = 0; status == 0 && i < modes.count; ++i)
                    status = ParsePrintColorModeEx(modes.nodes[i], &local.colorModes[i]);
            }
        }
    }
    m_wrapper->XdDeleteDoc(document);
    if (status != 0) {
        logging(kUnit, __LINE__, kLogError, status,
                "an error occurred in CHmiParser::GetDataFromFileEx.");
        CHmiSweeper().ReleaseHmiDataEx(&local);
        return status;
    }
    std::memset(local.reserved, 0, sizeof local.reserved);
    std::memcpy(data, &local, sizeof local);
    return 0;
}

// ---------------------------------------------------------------- sweeper

void CHmiSweeper::ReleaseHmiDataEx(_tagHMI_DATA_EX* data) {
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

void CHmiSweeper::ReleasePrintQualityList(_tagPM_PRINTQUALITY_LIST* list) {
    if (list == nullptr)
        return;
    for (uint32_t i = 0; list->qualities != nullptr && i < list->count; ++i)
        ReleasePrintQualityEx(&list->qualities[i]);
    std::free(list->qualities);
    list->qualities = nullptr;
    list->count = 0;
}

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
