// The capability record and its queries.
#include "dp/discovery/PrintCapabilityInfo.h"

#include "discovery/CapabilityDocument.h"
#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "dp/discovery/PrintCapabilityIDCoverter.h"
#include "dp/utility/String.h"

#include <algorithm>
#include <exception>

namespace dp::discovery {

namespace {

using C = PrintCapabilityIDCoverter;

bool present(const Node& paramSet, const char* name) {
    return paramSet.getFirstElementByElementName(name) != nullptr;
}

// Every "ravo:printcolormode_intent" whose "printcolormode" names a known
// mode: its intents with the first known mode.
std::vector<PrintCapabilityInfo::IntentPair> colorModeIntents(const Node& paramSet) {
    std::vector<PrintCapabilityInfo::IntentPair> pairs;
    for (const std::unique_ptr<Node>& element :
         paramSet.getElementsByElementName(elementName_PrintColorModeIntent)) {
        const std::vector<PrintColorModeIntent> intents =
            C::convertPrintColorModeIntent_ElementValue(element->getElementValue(','));
        std::vector<std::string> modeNames;
        if (!element->getAttributeValueByAttributeName(attributeName_PrintColorMode, &modeNames,
                                                       ',') ||
            modeNames.empty()) {
            continue;
        }
        const std::vector<PrintColorMode> modes =
            C::convertPrintColorModeIntent_AttributeValue(modeNames);
        if (modes.empty()) {
            continue;
        }
        pairs.emplace_back(intents, modes.front());
    }
    return pairs;
}

// The items of the first "ravo:color_adjustment": a "min:max" range of
// integers and a known "name" each; other items are skipped.
ListOptional<PrintCapabilityInfo::AdjustmentPair> colorAdjustments(const Node& paramSet) {
    ListOptional<PrintCapabilityInfo::AdjustmentPair> list;
    const std::unique_ptr<Node> adjustment =
        paramSet.getFirstElementByElementName(elementName_ColorAdjustment);
    if (!adjustment) {
        return list;
    }
    list.exists = true;
    for (const std::unique_ptr<Node>& item :
         adjustment->getElementsByElementName(elementName_ColorAdjustmentItem)) {
        const std::vector<std::string> parts = item->getElementValue(':');
        if (parts.size() < 2 || !internal::isDecimalInteger(parts[0], true) ||
            !internal::isDecimalInteger(parts[1], true)) {
            continue;
        }
        geometry::Range<int> range;
        try {
            range = geometry::Range<int>(parts[0], parts[1]);
        } catch (const std::exception&) {
            continue;
        }
        const std::vector<ColorAdjustment> names =
            C::convertColorAdjustment({internal::attributeOrEmpty(*item, attributeName_Name)});
        if (names.empty()) {
            continue;
        }
        list.add(PrintCapabilityInfo::AdjustmentPair(range, names.front()));
    }
    return list;
}

PrintCapabilityInfo read(const Node& paramSet) {
    const InputBinCapabilityInfo inputBins = InputBinCapabilityInfo::create(paramSet);
    const MediaCapabilityInfo media = MediaCapabilityInfo::create(paramSet);
    const PaperSizeCapabilityInfo paperSizes = PaperSizeCapabilityInfo::create(paramSet);
    std::vector<SupportDataFormat> formats;
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_SupportDataFormat)) {
        formats = C::convertSupportDataFormat(element->getElementValue(','));
    }
    using P = PrintCapabilityInfo;
    const auto modes = P::getIDListOptional<JobExecutionMode>(
        paramSet, elementName_JobExecutionMode, C::convertJobExecutionMode);
    const auto timings = P::getIDListOptional<JobExecutionTiming>(
        paramSet, elementName_JobExecutionTiming, C::convertJobExecutionTiming);
    const auto box = P::getRangeOptional(paramSet, elementName_Box);
    const auto copies = P::getRangeOptional(paramSet, elementName_JobCopies);
    const bool dateTime = present(paramSet, elementName_DateTime);
    const auto detections = P::getIDListOptional<PaperSizeDetection>(
        paramSet, elementName_PaperSizeDetection, C::convertPaperSizeDetection);
    const auto purposes = P::getIDListOptional<PrintPurpose>(paramSet, elementName_PrintPurpose,
                                                             C::convertPrintPurpose);
    const auto intents = colorModeIntents(paramSet);
    const auto adjustments = colorAdjustments(paramSet);
    const auto rollFits =
        P::getIDListOptional<RollFit>(paramSet, elementName_RollFit, C::convertRollFit);
    const auto pages = P::getIDListOptional<DryingtimeBetweenPages>(
        paramSet, elementName_DryingTimeBetweenPages, C::convertDryingTimeBetweenPages);
    const auto scans = P::getIDListOptional<DryingtimeBetweenScans>(
        paramSet, elementName_DryingTimeBetweenScans, C::convertDryingTimeBetweenScans);
    const auto calibrations =
        P::getIDListOptional<Calibration>(paramSet, elementName_Calibration, C::convertCalibration);
    const auto topMargins = P::getIDListOptional<RollPaperTopMargin>(
        paramSet, elementName_RollPaperTopMargin, C::convertRollPaperTopMargin);
    const auto cutting =
        P::getIDListOptional<CuttingType>(paramSet, elementName_CuttingType, C::convertCuttingType);
    const auto speeds =
        P::getIDListOptional<CutSpeed>(paramSet, elementName_CutSpeed, C::convertCutSpeed);
    const auto saves =
        P::getIDListOptional<PaperSave>(paramSet, elementName_PaperSave, C::convertPaperSave);
    const auto centers =
        P::getIDListOptional<MediaCenter>(paramSet, elementName_MediaCenter, C::convertMediaCenter);
    const bool clearcoat = present(paramSet, elementName_Clearcoat);
    const bool grayscale = present(paramSet, elementName_GrayscaleThroughMode);
    const bool dataSize = present(paramSet, elementName_JobDataSize);
    const AvailableInputBinInfo available(paramSet);
    const auto headWays = P::getIDListOptional<PrintHeadWay>(paramSet, elementName_PrintHeadWay,
                                                             C::convertPrintHeadWay);
    const bool hostEnvironment = present(paramSet, elementName_HostEnvironment);
    std::vector<std::string> preparation;
    if (const std::unique_ptr<Node> element =
            paramSet.getFirstElementByElementName(elementName_PrintPreparation)) {
        preparation = element->getElementValue(',');
    }
    return PrintCapabilityInfo(inputBins, media, paperSizes, formats, modes, timings, box, copies,
                               dateTime, detections, purposes, intents, adjustments, rollFits,
                               pages, scans, calibrations, topMargins, cutting, speeds, saves,
                               centers, clearcoat, grayscale, dataSize, available, headWays,
                               hostEnvironment, preparation);
}

} // namespace

PrintCapabilityInfo PrintCapabilityInfo::Create(const std::string& path, Result* result) {
    const internal::CapabilityDocument document(path, result);
    if (result != nullptr && *result != ResultSuccess) {
        return PrintCapabilityInfo();
    }
    const Node* paramSet = document.paramSet();
    // Without these the document says nothing a printer could be used by.
    if (paramSet == nullptr || !present(*paramSet, elementName_SupportDataFormat) ||
        !present(*paramSet, elementName_inputBin) || !present(*paramSet, elementName_PaperSize)) {
        if (result != nullptr) {
            *result = ResultFailure;
        }
        return PrintCapabilityInfo();
    }
    return read(*paramSet);
}

geometry::RangeOptional<unsigned int>
PrintCapabilityInfo::getRangeOptional(const Node& paramSet, const std::string& elementName) {
    const std::unique_ptr<Node> element = paramSet.getFirstElementByElementName(elementName);
    if (!element) {
        return {};
    }
    const std::vector<std::string> parts = element->getElementValue(':');
    if (parts.size() < 2 || !internal::isDecimalInteger(parts[0], false) ||
        !internal::isDecimalInteger(parts[1], false)) {
        return {};
    }
    try {
        return geometry::RangeOptional<unsigned int>(utility::String::stringToUint(parts[0], 10),
                                                     utility::String::stringToUint(parts[1], 10));
    } catch (const std::exception&) {
        return {};
    }
}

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
    : inputBinCapability(inputBinCapability)
    , mediaCapability(mediaCapability)
    , paperSizeCapability(paperSizeCapability)
    , supportDataFormats(supportDataFormats)
    , jobExecutionModes(jobExecutionModes)
    , jobExecutionTimings(jobExecutionTimings)
    , boxRange(boxRange)
    , jobCopiesRange(jobCopiesRange)
    , hasDateTime(hasDateTime)
    , paperSizeDetections(paperSizeDetections)
    , printPurposes(printPurposes)
    , printColorModeIntents(printColorModeIntents)
    , colorAdjustments(colorAdjustments)
    , rollFits(rollFits)
    , dryingtimeBetweenPages(dryingtimeBetweenPages)
    , dryingtimeBetweenScans(dryingtimeBetweenScans)
    , calibrations(calibrations)
    , rollPaperTopMargins(rollPaperTopMargins)
    , cuttingTypes(cuttingTypes)
    , cutSpeeds(cutSpeeds)
    , paperSaves(paperSaves)
    , mediaCenters(mediaCenters)
    , hasClearcoat(hasClearcoat)
    , hasGrayscaleThroughMode(hasGrayscaleThroughMode)
    , hasJobDataSize(hasJobDataSize)
    , availableInputBinInfo(availableInputBinInfo)
    , printHeadWays(printHeadWays)
    , hasHostEnvironment(hasHostEnvironment)
    , printPreparationInputBins(printPreparationInputBins) {}

std::vector<std::string>
PrintCapabilityInfo::availableInputBinIDs(const std::string& paperSize) const {
    return inputBinCapability.findInputBinIds(
        availableInputBinInfo.getAvailableInputBinIDs(paperSize));
}

std::vector<std::string> PrintCapabilityInfo::filterToAvailablePaperSizes(
    const std::vector<std::string>& paperSizes, const std::vector<std::string>& inputBinIds) const {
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
