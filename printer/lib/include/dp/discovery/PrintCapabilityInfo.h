// Everything a printer's capability document says it supports for printing,
// as one value record. The empty record has empty lists, false flags and
// ranges 0:0 not given.
#pragma once

#include "dp/Export.h"
#include "dp/ListOptional.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/AvailableInputBinInfo.h"
#include "dp/discovery/ElementAttributePair.h"
#include "dp/discovery/InputBinCapabilityInfo.h"
#include "dp/discovery/MediaCapabilityInfo.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/PaperSizeCapabilityInfo.h"
#include "dp/geometry/Range.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT PrintCapabilityInfo {
public:
    using IntentPair = ElementAttributePair<std::vector<PrintColorModeIntent>, PrintColorMode>;
    using AdjustmentPair = ElementAttributePair<geometry::Range<int>, ColorAdjustment>;

    PrintCapabilityInfo() = default;
    PrintCapabilityInfo(
        const InputBinCapabilityInfo& inputBinCapability,
        const MediaCapabilityInfo& mediaCapability,
        const PaperSizeCapabilityInfo& paperSizeCapability,
        const std::vector<SupportDataFormat>& supportDataFormats,
        const ListOptional<JobExecutionMode>& jobExecutionModes,
        const ListOptional<JobExecutionTiming>& jobExecutionTimings,
        const geometry::RangeOptional<unsigned int>& boxRange,
        const geometry::RangeOptional<unsigned int>& jobCopiesRange, bool hasDateTime,
        const ListOptional<PaperSizeDetection>& paperSizeDetections,
        const ListOptional<PrintPurpose>& printPurposes,
        const std::vector<IntentPair>& printColorModeIntents,
        const ListOptional<AdjustmentPair>& colorAdjustments, const ListOptional<RollFit>& rollFits,
        const ListOptional<DryingtimeBetweenPages>& dryingtimeBetweenPages,
        const ListOptional<DryingtimeBetweenScans>& dryingtimeBetweenScans,
        const ListOptional<Calibration>& calibrations,
        const ListOptional<RollPaperTopMargin>& rollPaperTopMargins,
        const ListOptional<CuttingType>& cuttingTypes, const ListOptional<CutSpeed>& cutSpeeds,
        const ListOptional<PaperSave>& paperSaves, const ListOptional<MediaCenter>& mediaCenters,
        bool hasClearcoat, bool hasGrayscaleThroughMode, bool hasJobDataSize,
        const AvailableInputBinInfo& availableInputBinInfo,
        const ListOptional<PrintHeadWay>& printHeadWays, bool hasHostEnvironment,
        const std::vector<std::string>& printPreparationInputBins);

    // The capability document at the path. *result (when given) gets the XML
    // layer's code for opening it and finding its root, or 1 when the
    // document lacks "ravo:param_set" or one of "ravo:support_data_format",
    // "ravo:inputbin" and "ravo:papersize"; on any failure the record is the
    // empty one. Optional elements that are missing give absent values.
    static PrintCapabilityInfo Create(const std::string& path, Result* result);

    // The first element of that name: its text split at "," and converted;
    // exists whenever the element is there.
    template <typename T, typename Convert>
    static ListOptional<T> getIDListOptional(const Node& paramSet, const std::string& elementName,
                                             Convert convert) {
        ListOptional<T> list;
        if (const std::unique_ptr<Node> element =
                paramSet.getFirstElementByElementName(elementName)) {
            list.values = convert(element->getElementValue(','));
            list.exists = true;
        }
        return list;
    }
    // The first element of that name as "min:max" (further parts ignored);
    // not given when it is missing, has fewer than two parts, or a bound is
    // no 32-bit decimal number.
    static geometry::RangeOptional<unsigned int> getRangeOptional(const Node& paramSet,
                                                                  const std::string& elementName);

    // The ids of the input bins that can feed the paper size, in the order
    // the capability lists their names; names without an id are dropped.
    std::vector<std::string> availableInputBinIDs(const std::string& paperSize) const;
    // The paper sizes, in their order, that at least one of the input bins
    // can feed; empty when either list is empty.
    std::vector<std::string>
    filterToAvailablePaperSizes(const std::vector<std::string>& paperSizes,
                                const std::vector<std::string>& inputBinIds) const;

    InputBinCapabilityInfo inputBinCapability;
    MediaCapabilityInfo mediaCapability;
    PaperSizeCapabilityInfo paperSizeCapability;
    std::vector<SupportDataFormat> supportDataFormats;
    ListOptional<JobExecutionMode> jobExecutionModes;
    ListOptional<JobExecutionTiming> jobExecutionTimings;
    geometry::RangeOptional<unsigned int> boxRange;
    geometry::RangeOptional<unsigned int> jobCopiesRange;
    bool hasDateTime = false;
    ListOptional<PaperSizeDetection> paperSizeDetections;
    ListOptional<PrintPurpose> printPurposes;
    std::vector<IntentPair> printColorModeIntents;
    ListOptional<AdjustmentPair> colorAdjustments;
    ListOptional<RollFit> rollFits;
    ListOptional<DryingtimeBetweenPages> dryingtimeBetweenPages;
    ListOptional<DryingtimeBetweenScans> dryingtimeBetweenScans;
    ListOptional<Calibration> calibrations;
    ListOptional<RollPaperTopMargin> rollPaperTopMargins;
    ListOptional<CuttingType> cuttingTypes;
    ListOptional<CutSpeed> cutSpeeds;
    ListOptional<PaperSave> paperSaves;
    ListOptional<MediaCenter> mediaCenters;
    bool hasClearcoat = false;
    bool hasGrayscaleThroughMode = false;
    bool hasJobDataSize = false;
    AvailableInputBinInfo availableInputBinInfo;
    ListOptional<PrintHeadWay> printHeadWays;
    bool hasHostEnvironment = false;
    std::vector<std::string> printPreparationInputBins;
};

} // namespace dp::discovery
