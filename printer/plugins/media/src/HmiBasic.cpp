// The HMI basic record: reader, writer into an existing file, the default
// print quality lookup, and the release of a basic record.
#include "HmiParam.h"
#include "HmiParser.h"

#include "dp/plugin/shared/Logging.h"

#include <cstring>
#include <map>
#include <new>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kUnit[] = "CHmiParser";
constexpr unsigned int kFailed = 1;
constexpr unsigned int kNullArgument = 2;
constexpr unsigned int kNotFound = 4;
constexpr unsigned int kBadArgument = 6;
constexpr unsigned int kMalformed = 8;
constexpr unsigned int kNotAvailable = 10;
constexpr unsigned int kEmptyDefault = 11;
constexpr unsigned int kNotReadable = 3001;

// Absence (4) is carried on; anything else stops.
bool stops(unsigned int status) {
    return status != 0 && status != kNotFound;
}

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
    CNodeList nodes(parser);
    const unsigned int status = parser.GetNodesInElement(element, name, nodes.nodes, nodes.count);
    if (status != 0)
        return status;
    entries = new (std::nothrow) Entry[nodes.count]();
    if (entries == nullptr)
        return kFailed;
    count = static_cast<uint32_t>(nodes.count);
    unsigned int result = 0;
    for (unsigned long i = 0; i < nodes.count; ++i) {
        const unsigned int one = parse(nodes.nodes[i], &entries[i]);
        if (stops(one))
            return one;
        if (one != 0)
            result = one;
    }
    return result;
}

} // namespace

bool CHmiParser::ConvertMediumCategory(const char* text, uint8_t* out) {
    uint32_t value = 0;
    if (text == nullptr || out == nullptr || !admbase::string10_to_uint32(text, &value))
        return false;
    *out = static_cast<uint8_t>(value & 0xFF);
    return true;
}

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
        return kNullArgument;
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
    local.outputIcc = newTextCopy(status == 0 ? icc : std::string());
    if (local.outputIcc == nullptr)
        return kFailed;
    *entry = local;
    return status; // 4 without output_icc: the entry keeps an empty name
}

unsigned int CHmiParser::ParsePrintPurpose(const void* element, printPurpose* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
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
    if (status == kNotFound || available.empty()) {
        // No RGB qualities: the purpose keeps its type.
        *entry = local;
        return kNotFound;
    }
    local.availableQualities = CPrintQualityParam().Bits(available);
    printQuality* entries = nullptr;
    uint32_t count = 0;
    const unsigned int parsed = parseEntries(*this, element, "printquality_rgb", entries, count,
                                             [this](const void* node, printQuality* quality) {
                                                 return ParsePrintQuality(node, quality);
                                             });
    local.qualities = entries;
    local.qualityCount = count;
    status = parsed;
    if (status != 0 && (stops(status) || local.qualities == nullptr)) {
        releaseQualities(&local);
        return status;
    }
    *entry = local;
    return status;
}

unsigned int CHmiParser::ParseBorderlessPrint(const void* element, borderlessPrint* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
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
    if (status != 0 && (stops(status) || local.purposes == nullptr)) {
        releasePurposes(&local);
        return status;
    }
    *entry = local;
    return status;
}

unsigned int CHmiParser::ParsePrintColorMode(const void* element, printColorMode* entry) const {
    if (element == nullptr || entry == nullptr)
        return kNullArgument;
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

unsigned int CHmiParser::GetDataFromFile(const char* path, hmiData* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kNullArgument;
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kFailed;
    }
    hmiData local{};
    auto run = [&]() -> unsigned int {
        std::string text;
        unsigned int step = GetElementValueByXPath(document, "/medium/format_version", text);
        if (step != 0)
            return step;
        if ((local.formatVersion = newTextCopy(text)) == nullptr)
            return kFailed;
        if ((step = GetElementValueByXPath(document, "/medium/medium_category", text)) != 0)
            return step;
        uint8_t category = 0;
        if (!ConvertMediumCategory(text.c_str(), &category))
            return kFailed;
        local.mediumCategory = category;

        if ((step = GetElementValueByXPath(document, "/medium/availableinputbinid", text)) != 0)
            return step;
        std::vector<std::string> bins;
        admbase::split(text.c_str(), ',', &bins);
        local.inputBinIds = new (std::nothrow) char*[bins.size()]();
        if (local.inputBinIds == nullptr)
            return kFailed;
        for (const std::string& bin : bins) {
            if ((local.inputBinIds[local.inputBinCount] = newTextCopy(bin)) == nullptr)
                return kFailed;
            ++local.inputBinCount;
        }
        if ((step = GetAttributeValueByXPath(document, "/medium/availableinputbinid/@default",
                                             text)) != 0)
            return step;
        if ((local.defaultInputBinId = newTextCopy(text)) == nullptr)
            return kFailed;

        if ((step = GetElementValueByXPath(document, "/medium/availableprintcolormode", text)) != 0)
            return step;
        local.availableColorModes = CPrintColorModeParam().Bits(text);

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
    std::memcpy(data, &local, sizeof local);
    return status;
}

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
    if (parent == nullptr || (entries == nullptr && count > 0))
        return kNullArgument;
    CNodeList existing(*this);
    unsigned int status = GetNodesInElement(parent, entryName, existing.nodes, existing.count);
    if (stops(status))
        return status;
    std::map<uint16_t, void*> templates;
    for (unsigned long i = 0; i < existing.count; ++i) {
        std::string type;
        if (GetAttributeValue(existing.nodes[i], "type", type) != 0)
            continue;
        uint16_t value = 0;
        vocabulary.ConvertStringToInt(type, &value);
        templates.emplace(value, existing.nodes[i]);
    }

    std::vector<void*> clones;
    auto releaseClones = [&] {
        for (void* clone : clones)
            m_wrapper->XdDeleteNode(clone);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        auto found = templates.find(fill.value(entry));
        if (found == templates.end())
            found = templates.find(kHmiAll);
        if (found == templates.end()) {
            releaseClones();
            return kNotFound;
        }
        unsigned int cloneStatus = 0;
        void* clone = m_wrapper->XdCloneElement(found->second, 1, &cloneStatus);
        if (clone == nullptr || cloneStatus != 0) {
            releaseClones();
            return cloneStatus != 0 ? cloneStatus : kFailed;
        }
        clones.push_back(clone);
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
    for (unsigned long i = 0; i < existing.count && status == 0; ++i)
        status = m_wrapper->XdRemoveElement(existing.nodes[i]);
    for (void* clone : clones) {
        if (status != 0)
            break;
        unsigned int appendStatus = 0;
        void* appended = m_wrapper->XdAppendChild(parent, clone, &appendStatus);
        if (appended != nullptr)
            m_wrapper->XdDeleteNode(appended);
        status = appended != nullptr ? appendStatus : (appendStatus != 0 ? appendStatus : kFailed);
    }
    releaseClones();
    return status;
}

namespace {

// Sets the available element of the next level in a clone; an absent one
// is left out.
unsigned int setAvailable(const CMediaFileParser& parser, void* clone, const char* name,
                          const CHmiParam& vocabulary, uint16_t bits) {
    std::string names;
    vocabulary.ConvertIntToString(bits, &names);
    const unsigned int status = parser.SetElementValueInElementByXPath(clone, name, names, 0);
    return status == kNotFound ? 0 : status;
}

} // namespace

unsigned int CHmiParser::WritePrintQuality(void* element, const printQuality* entries,
                                           uint32_t count) const {
    if (element == nullptr || (entries == nullptr && count > 0))
        return kNullArgument;
    const CPrintQualityParam qualities;
    const CResolutionParam resolutions;
    for (uint32_t i = 0; i < count; ++i) {
        CNodeList nodes(*this);
        unsigned int status =
            GetNodesInElement(element, "printquality_rgb", nodes.nodes, nodes.count);
        if (status != 0)
            return status;
        void* target = nullptr;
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
            return kNotFound;
        std::string names;
        resolutions.ConvertIntToString(entries[i].availableResolutions, &names);
        status = SetElementValueInElementByXPath(target, "availableresolution", names, 0);
        if (stops(status))
            return status;
        resolutions.ConvertIntToString(entries[i].defaultResolution, &names);
        status = SetAttributeValueInElementByXPath(target, "availableresolution/@default", names);
        if (stops(status))
            return status;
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

unsigned int CHmiParser::WritePrintPurpose(void* element, const printPurpose* entries,
                                           uint32_t count) const {
    struct Fill {
        const CHmiParser* parser;
        uint16_t value(const printPurpose& entry) const { return entry.printPurpose; }
        unsigned int operator()(void* clone, const printPurpose& entry) const {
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

unsigned int CHmiParser::WriteDataToFile(const char* path, const hmiData* data) const {
    if (path == nullptr || data == nullptr || m_wrapper == nullptr)
        return kBadArgument;
    logging(kUnit, __LINE__, kLogInfo, 0, "WriteHmiFile sequence start success");
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        logging(kUnit, __LINE__, kLogError, status, "fail xmlparser CreateDocByFile");
        return kFailed;
    }
    auto run = [&]() -> unsigned int {
        CNodeList media(*this);
        if (GetNodes(document, "/medium", media.nodes, media.count) != 0 || media.count != 1) {
            logging(kUnit, __LINE__, kLogError, kMalformed, "fail SelectNodes get count %s",
                    "/medium");
            return kMalformed;
        }
        auto setValue = [&](const char* xpath, const std::string& value) {
            const unsigned int set = SetElementValueByXPath(document, xpath, value.c_str(), 0);
            if (stops(set)) {
                logging(kUnit, __LINE__, kLogError, set, "fail SetElementValueByXPath %s", xpath);
                return false;
            }
            return true;
        };
        char category[16];
        if (snprintfMac(category, sizeof category, "%02u", unsigned{data->mediumCategory}) < 0)
            return kFailed;
        std::string bins;
        if (!ConnectStrings(data->inputBinIds, data->inputBinCount, &bins)) {
            logging(kUnit, __LINE__, kLogError, kFailed, "fail parse %s",
                    "/medium/availableinputbinid");
            return kFailed;
        }
        std::string modes;
        CPrintColorModeParam().ConvertIntToString(data->availableColorModes, &modes);
        if (!setValue("/medium/format_version",
                      data->formatVersion != nullptr ? data->formatVersion : "") ||
            !setValue("/medium/medium_category", category) ||
            !setValue("/medium/availableinputbinid", bins))
            return kFailed;
        const char* defaultBin = data->defaultInputBinId != nullptr ? data->defaultInputBinId : "";
        const unsigned int set =
            SetAttributeValueByXPath(document, "/medium/availableinputbinid/@default", defaultBin);
        if (stops(set)) {
            logging(kUnit, __LINE__, kLogError, set, "fail SetAttributeValueByXPath %s - %s",
                    "/medium/availableinputbinid/@default", defaultBin);
            return kFailed;
        }
        if (!setValue("/medium/availableprintcolormode", modes))
            return kFailed;
        if (WritePrintColorMode(media.nodes[0], data->colorModes, data->colorModeCount) != 0)
            return kFailed;
        return m_wrapper->XdSave(document, path) == 0 ? 0 : kFailed;
    };
    status = run();
    m_wrapper->XdDeleteDoc(document);
    logging(kUnit, __LINE__, kLogInfo, status, "WriteHmiFile end (result = %lu)",
            static_cast<unsigned long>(status));
    return status;
}

// ---------------------------------------------------------------- default quality

unsigned int CHmiParser::GetTargetElement(const void* element, const char* listName,
                                          const char* wanted, const char* entryName,
                                          void** found) const {
    if (element == nullptr || listName == nullptr || wanted == nullptr || entryName == nullptr ||
        found == nullptr)
        return kNullArgument;
    *found = nullptr;
    std::string list;
    if (const unsigned int status = GetElementValueInElementByXPath(element, listName, list);
        status != 0)
        return status;
    std::vector<std::string> members;
    admbase::split(list.c_str(), ',', &members);
    bool listed = false;
    for (const std::string& member : members)
        listed = listed || ::strcasecmp(member.c_str(), wanted) == 0;
    if (!listed) {
        logging(kUnit, __LINE__, kLogError, kNotFound, "pType[%s] is not available.", wanted);
        return kNotFound;
    }
    // The wanted names come from the vocabularies, never from the file.
    auto selectTyped = [&](const char* type, CNodeList& nodes) {
        char xpath[256];
        if (snprintfMac(xpath, sizeof xpath, "%s[@%s = \"%s\"]", entryName, "type", type) < 0)
            return kFailed;
        return GetNodesInElement(element, xpath, nodes.nodes, nodes.count);
    };
    CNodeList nodes(*this);
    if (selectTyped(wanted, nodes) != 0 && selectTyped("all", nodes) != 0)
        return kFailed;
    if (nodes.count != 1)
        return kFailed;
    *found = nodes.nodes[0];
    nodes.nodes[0] = nullptr; // handed to the caller
    return 0;
}

unsigned int CHmiParser::GetDefaultPrintQuality(const char* path, uint16_t colorMode,
                                                uint16_t borderless, uint16_t purpose,
                                                uint16_t* quality) const {
    if (path == nullptr || quality == nullptr || m_wrapper == nullptr) {
        logging(kUnit, __LINE__, kLogError, kBadArgument, "parameter error");
        return kBadArgument;
    }
    std::string colorName;
    std::string borderlessName;
    std::string purposeName;
    CPrintColorModeParam().ConvertIntToString(colorMode, &colorName);
    CBorderlessPrintParam().ConvertIntToString(borderless, &borderlessName);
    CPrintPurposeParam().ConvertIntToString(purpose, &purposeName);
    if (::access(path, R_OK) != 0) {
        logging(kUnit, __LINE__, kLogError, kNotReadable, "Failed to access read. (%s)", path);
        return kNotReadable;
    }
    unsigned int status = 0;
    void* document = OpenDocument(path, status);
    if (document == nullptr) {
        return kMalformed;
    }
    void* root = m_wrapper->XdGetDocumentElement(document, &status);
    void* mode = nullptr;
    void* border = nullptr;
    void* target = nullptr;
    if (root == nullptr || status != 0)
        status = status != 0 ? status : kFailed;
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
        result = status == kNotFound ? kNotAvailable : kFailed;
    } else if (defaultQuality.empty()) {
        logging(kUnit, __LINE__, kLogError, kEmptyDefault,
                "Value is empty. element[%s] attribute[%s]", "availableprintquality_rgb",
                "default");
        result = kEmptyDefault;
    } else {
        uint16_t bits = 0;
        CPrintQualityParam().ConvertStringToInt(defaultQuality, &bits);
        *quality = bits;
    }
    for (void* node : {target, border, mode, root})
        if (node != nullptr)
            m_wrapper->XdDeleteNode(node);
    m_wrapper->XdDeleteDoc(document);
    return result;
}
