// The capability record and its queries.
#include "dp/discovery/PrintCapabilityInfo.h"

#include <algorithm>

namespace dp::discovery {

PrintCapabilityInfo::PrintCapabilityInfo(
    const InputBinCapabilityInfo& inputBinCapability, const MediaCapabilityInfo& mediaCapability,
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
    const std::vector<std::string>& printPreparationInputBins)
    : inputBinCapability(inputBinCapability), mediaCapability(mediaCapability),
      paperSizeCapability(paperSizeCapability), supportDataFormats(supportDataFormats),
      jobExecutionModes(jobExecutionModes), jobExecutionTimings(jobExecutionTimings),
      boxRange(boxRange), jobCopiesRange(jobCopiesRange), hasDateTime(hasDateTime),
      paperSizeDetections(paperSizeDetections), printPurposes(printPurposes),
      printColorModeIntents(printColorModeIntents), colorAdjustments(colorAdjustments),
      rollFits(rollFits), dryingtimeBetweenPages(dryingtimeBetweenPages),
      dryingtimeBetweenScans(dryingtimeBetweenScans), calibrations(calibrations),
      rollPaperTopMargins(rollPaperTopMargins), cuttingTypes(cuttingTypes), cutSpeeds(cutSpeeds),
      paperSaves(paperSaves), mediaCenters(mediaCenters), hasClearcoat(hasClearcoat),
      hasGrayscaleThroughMode(hasGrayscaleThroughMode), hasJobDataSize(hasJobDataSize),
      availableInputBinInfo(availableInputBinInfo), printHeadWays(printHeadWays),
      hasHostEnvironment(hasHostEnvironment), printPreparationInputBins(printPreparationInputBins) {}

std::vector<std::string> PrintCapabilityInfo::availableInputBinIDs(const std::string& paperSize) const {
    return inputBinCapability.findInputBinIds(availableInputBinInfo.getAvailableInputBinIDs(paperSize));
}

std::vector<std::string>
PrintCapabilityInfo::filterToAvailablePaperSizes(const std::vector<std::string>& paperSizes,
                                                 const std::vector<std::string>& inputBinIds) const {
    std::vector<std::string> available;
    if (paperSizes.empty() || inputBinIds.empty()) {
        return available;
    }
    for (const std::string& paperSize : paperSizes) {
        const std::vector<std::string> ids = availableInputBinIDs(paperSize);
        const bool fed = std::any_of(ids.begin(), ids.end(), [&inputBinIds](const std::string& id) {
            return std::find(inputBinIds.begin(), inputBinIds.end(), id) != inputBinIds.end();
        });
        if (fed) {
            available.push_back(paperSize);
        }
    }
    return available;
}

} // namespace dp::discovery
