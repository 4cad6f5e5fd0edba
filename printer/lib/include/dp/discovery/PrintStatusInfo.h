// A printer's status document as one record: its overall state, its status
// details, the state and loaded paper of each input bin, the installed
// options, the ink tanks and the waste-ink cartridges. A missing attribute
// is stored as the empty string.
#pragma once

#include "dp/Export.h"
#include "dp/ListOptional.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/ElementAttributePair.h"
#include "dp/discovery/InputBinStatusInfo.h"
#include "dp/discovery/WasteInkInfo.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dp::discovery {

class Node;

// One error or warning as the status document gives it.
struct DP_EXPORT StatusDetailInfo {
    StatusDetailInfo() = default;
    StatusDetailInfo(std::uint32_t id, std::uint32_t severity, std::string summary,
                     std::uint32_t errorCode, std::uint32_t suffixCode,
                     std::vector<std::string> additionalColors)
        : id(id)
        , severity(severity)
        , summary(std::move(summary))
        , errorCode(errorCode)
        , suffixCode(suffixCode)
        , additionalColors(std::move(additionalColors)) {}

    // From a "ravo:item" of the status detail list: "id" decimal, severity and
    // error code hexadecimal, suffix code decimal; a field that is missing or
    // no number (or wider than 32 bits) is 0.
    static StatusDetailInfo create(const Node& item);

    std::uint32_t id = 0;
    std::uint32_t severity = 0;
    std::string summary;
    std::uint32_t errorCode = 0;
    std::uint32_t suffixCode = 0;
    std::vector<std::string> additionalColors;
};

// One ink tank as the status document gives it.
struct DP_EXPORT MarkerInfo {
    MarkerInfo() = default;
    MarkerInfo(const std::string& model, const std::string& color, InkStatusIcon icon,
               std::uint32_t capacity, std::int32_t level, const std::string& tca,
               std::uint32_t order)
        : model(model)
        , color(color)
        , icon(icon)
        , capacity(capacity)
        , level(level)
        , tca(tca)
        , order(order) {}

    // From a "ravo:ink": icon None when missing and -1 for an unknown
    // keyword; capacity and order 0, level -1 when missing or no number.
    static MarkerInfo create(const Node& ink);

    std::string model;
    std::string color;
    InkStatusIcon icon = InkStatusIcon::None;
    std::uint32_t capacity = 0;
    // -1 when not reported.
    std::int32_t level = -1;
    std::string tca;
    std::uint32_t order = 0;
};

struct DP_EXPORT PrintStatusInfo {
    using TextPair = ElementAttributePair<std::string, std::string>;

    PrintStatusInfo() = default;
    PrintStatusInfo(const PrintServiceStatus& status,
                    const std::vector<StatusDetailInfo>& statusDetails,
                    const std::vector<TextPair>& currentPaperTypes,
                    const std::vector<TextPair>& currentPaperSizes,
                    const ListOptional<InputBinStatusInfo>& inputBinStatuses,
                    const std::vector<TextPair>& currentCustomPaperTypes,
                    const ListOptional<TextPair>& installedOptions,
                    const std::vector<MarkerInfo>& markerInfos,
                    const std::vector<WasteInkInfo>& wasteInks,
                    const std::vector<TextPair>& currentPaperSizeWidths)
        : status(status)
        , statusDetails(statusDetails)
        , currentPaperTypes(currentPaperTypes)
        , currentPaperSizes(currentPaperSizes)
        , inputBinStatuses(inputBinStatuses)
        , currentCustomPaperTypes(currentCustomPaperTypes)
        , installedOptions(installedOptions)
        , markerInfos(markerInfos)
        , wasteInks(wasteInks)
        , currentPaperSizeWidths(currentPaperSizeWidths) {}

    // The status document at the path. *result (when given) is the XML
    // layer's code for opening it and finding its document element; on a
    // failure the record is the default one. Missing parts give defaults.
    static PrintStatusInfo create(const std::string& path, Result* result);
    // The state of the keyword; -1 when it is in no table.
    static PrintServiceStatus convertPrintServiceStatus(const std::string& keyword);

    // -1 when the document has none or a keyword in no table.
    PrintServiceStatus status = static_cast<PrintServiceStatus>(-1);
    std::vector<StatusDetailInfo> statusDetails;
    // (text, physicalinputbin) of every "ravo:currentpapertype".
    std::vector<TextPair> currentPaperTypes;
    std::vector<TextPair> currentPaperSizes;
    ListOptional<InputBinStatusInfo> inputBinStatuses;
    std::vector<TextPair> currentCustomPaperTypes;
    // (text, type) of every installed option.
    ListOptional<TextPair> installedOptions;
    std::vector<MarkerInfo> markerInfos;
    std::vector<WasteInkInfo> wasteInks;
    std::vector<TextPair> currentPaperSizeWidths;
};

} // namespace dp::discovery
