// Every print setting of one printer configuration, kept consistent: after
// an accepted change the settings that depend on it, transitively, are
// re-evaluated once each in ascending id order. Saved setting sets are
// applied in the same order; the getters hand out copies of the settings
// and the parameters a print job needs. The printer's live status is asked
// of its printerSpec(). Used on one thread at a time.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/PrintSettingStatus.h"
#include "dp/Result.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/geometry/Size.h"
#include "dp/geometry/SizeRange.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/ClearCoatSettingData.h"
#include "dp/setting/ColorSettingData.h"
#include "dp/setting/FitRollSettingData.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/JobOptionSettingData.h"
#include "dp/setting/MediaSettingData.h"
#include "dp/setting/PaperDimensionSettingData.h"
#include "dp/setting/PaperSizeSettingData.h"
#include "dp/setting/PrintQualitySettingData.h"
#include "dp/setting/PrintSettingID.h"
#include "dp/setting/RollMediaWidthSettingData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/RollPaperHandlingSettingData.h"
#include "dp/setting/Rotate90AngleSettingData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dp::print {

// A forward declaration is enough here because this header only passes the printer record around
// by shared pointer; code that calls into the result of printerSpec() must include
// RegisteredPrinterData.h itself.
class PrinterSpec;

// One ascending pass is enough because each setting depends only on smaller ids. After a change of
// Media (13), for example, ColorMode (15), BorderlessPrint (17) and PrintPurpose (21) are settled
// before PrintQuality (22), which takes all four values as input. Giving a setting an id below one
// it reads would let it be evaluated against a stale value.
class DP_EXPORT PrintSettingManager {
public:
    PrintSettingManager(std::shared_ptr<PrinterSpec> printerSpec,
                        const std::shared_ptr<PrintSettingManager>& previous,
                        bool borderlessForceOn, FitRollMode fitRollMode, double fitRollAspectRatio,
                        bool finestQuality, MarginBorderlessLevel marginBorderlessLevel);
    // Declared by hand because the unique_ptr member would otherwise leave the class without
    // copying. The settings inside share their PrinterSpec when copied, so a status fetched
    // through one holder of that record is seen by the others.
    PrintSettingManager(const PrintSettingManager& other);
    PrintSettingManager& operator=(const PrintSettingManager& other);
    // Must be defined where Impl is a complete type, since unique_ptr deletes it there. As copies
    // and destructor are declared and moves are not, moving a manager falls back to copying it.
    ~PrintSettingManager();

    // Setting table and re-evaluation.
    void initializeAllSettings(const PrintSettingManager* previous);
    // The previous manager supplies the values that may be inherited. By the isEnableInherit rule
    // an earlier value survives only if the setting was Available before, is Available now, and
    // the new allowed values still contain it.
    void initializeSetting(PrintSettingID id, const PrintSettingManager* previous);
    // Ask this before relying on a current value: a setting that is not Available may hold a mere
    // placeholder.
    PrintSettingStatus getStatus(PrintSettingID id) const;
    std::vector<PrintSettingID> relatedIDs(PrintSettingID id) const;
    // The same dependant can be reached by several paths: PrintQuality reads the media directly
    // and also through PrintPurpose. It must still be evaluated once, after the last setting it
    // reads.
    void indirectlyRelatedIDs(PrintSettingID id, std::vector<PrintSettingID>& ids) const;
    void updateByPriority(PrintSettingID id);
    void updateSetting(PrintSettingID id);

    // Setters: true when the setting took the value.
    bool setJobExecutionMode(JobExecutionMode value);
    bool setJobExecutionTiming(JobExecutionTiming value);
    bool setBoxNumber(unsigned short value);
    bool setJobName(const std::string& value);
    bool setJobCopies(unsigned short value);
    bool setGrayscaleThroughMode(GrayscaleThroughMode value);
    bool setDryingTimeBetweenPages(DryingtimeBetweenPages value);
    bool setDryingTimeBetweenScans(DryingtimeBetweenScans value);
    bool setCalibration(Calibration value);
    bool setJobCreatePerPage(bool value);
    bool setPrintHeadWay(PrintHeadWay value);
    // Choose the media before the settings with larger ids. It decides which paper sizes, purposes
    // and qualities are allowed, so a value chosen earlier may no longer be in the list after the
    // media changes.
    bool setMedia(const std::string& value);
    // The landscape variant is an id of its own, ending in "_R", and is accepted only when the
    // current list of sizes holds it.
    bool setPaperSize(const std::string& value);
    bool setColorMode(PrintColorMode value);
    bool setInputBin(const std::string& value);
    bool setBorderlessPrint(BorderlessPrint value);
    bool setFitRoll(bool value);
    bool setRollMediaWidth(RollMediaWidth value);
    bool setPrintPurpose(PrintPurpose value);
    // Success does not mean the setting will report this level: while the finest-quality flag is
    // on, its currentValue ignores the stored one.
    bool setQuality(PrintQuality value);
    bool setCustomSize(const geometry::Size<unsigned int>& value);
    bool setRotate90Angle(bool value);
    bool setPrintColorModeIntent(PrintColorModeIntent value);
    bool setRollPaperTopMargin(RollPaperTopMargin value);
    bool setCuttingType(CuttingType value);
    bool setCutSpeed(CutSpeed value);
    bool setPaperSave(PaperSave value);
    bool setMediaCenter(MediaCenter value);
    bool setClearCoat(ClearCoat value);
    bool setJobCollatePrintMode(bool value);
    bool setPrintSettingBitDepth(BitDepthPrinting value);
    void setMarginBorderlessLevel(MarginBorderlessLevel value);
    // In the quality setting the flag overrides what is read, not what is stored. With levels 3, 4
    // and 5 allowed and 5 stored, the setting reports 3 while the flag is on.
    void setFinestQuality(bool value);
    void setFitRollMode(FitRollMode value);
    void setFitRollAspectRatio(double value);
    void setBorderlessPrintForceON(bool value);
    // A custom width that does not come out as the size asked for puts the
    // roll width back to its default and answers false.
    bool setRollMediaWidth(RollMediaWidth width, unsigned int size);
    // Media, input bin and roll width in one step; 0 or ResultOperationFailed.
    Result setPaperSettings(const std::string& mediaId, const std::string& inputBinId,
                            RollMediaWidth width);
    // 0, ResultSomeValuesRefused when continuing past refusals, or
    // ResultOperationFailed where a refusal stopped it.
    Result setSettings(const AllPrintSetting& all, bool continueOnRefusal);
    bool compareAllPrintSettingCurrentValues(const PrintSettingManager& other) const;
    bool areAllPrintSettingCurrentValuesDefualt() const;

    // Copies of the settings.
    JobExecutionModeSettingData jobExecutionMode() const;
    // Changing a returned copy leaves the manager as it was; go through the setters above, so that
    // dependent settings are re-evaluated too.
    JobExecutionTimmingSettingData jobExecutionTimming() const;
    JobBoxNumberSettingData jobBoxNumber() const;
    JobNameSettingData jobName() const;
    JobCopiesSettingData jobCopies() const;
    PaperSizeDetectionSettingData paperSizeDetection() const;
    GrayscaleThroughModeSettingData grayscaleThroughMode() const;
    DryingtimeBetweenPagesSettingData dryingtimeBetweenPages() const;
    DryingtimeBetweenScansSettingData dryingtimeBetweenScans() const;
    CalibrationSettingData calibration() const;
    PrintHeadWaySettingData printHeadWay() const;
    MediaSettingData media() const;
    // Each call builds a new object, and its values() copies the list again. Keep one local list
    // when iterating by hand, as begin and end from two calls belong to different vectors.
    PaperSizeSettingData papersize() const;
    ColorModeSettingData colorMode() const;
    InputBinSettingData inputBin() const;
    BorderlessPrintSettingData borderlessPrint() const;
    FitRollSettingData fitRoll() const;
    RollMediaWidthSettingData rollMediaWidth() const;
    RollMediaWidthSizeSettingData rollMediaWidthSize() const;
    PrintPurposeSettingData printPurpose() const;
    PrintQualitySettingData printQuality() const;
    PaperSizeCustomSizeSettingData paperSizeCustomSize() const;
    Rotate90AngleSettingData rotate90Angle() const;
    PaperSizeSizeSettingData paperSizeSize() const;
    PrintAreaSettingData printArea() const;
    PrintColorModeIntentSettingData printColorModeIntent() const;
    RollPaperTopMarginSettingData rollPaperTopMargin() const;
    CuttingTypeSettingData cuttingType() const;
    CutSpeedSettingData cutSpeed() const;
    PaperSaveSettingData paperSave() const;
    MediaCenterSettingData mediaCenter() const;
    ClearCoatSettingData clearCoat() const;
    AppFilterIDSettingData appFilterID() const;
    IccProfileSettingData iccProfile() const;
    PrintSettingBitDepthSettingData printSettingBitDepth() const;
    // A bare value, without the status or allowed values that the setting copies above carry.
    MarginBorderlessLevel marginBorderlessLevel() const;

    // Derived parameters and printer state.
    std::shared_ptr<PrinterSpec> printerSpec() const;
    discovery::PrinterInfo printerInfo() const;
    std::unordered_map<std::string, geometry::SizeRange> getCustomPaperSizeRanges() const;
    std::unordered_set<InputBinType> getInputBinTypeCapabilities() const;
    // This setting and the collate one are read as plain flags; their availability comes from
    // getStatus.
    bool isJobCreatePerPage() const;
    bool isJobCollatePrint() const;
    bool isApplyFitRoll() const;
    FitRollMode fitRollMode() const;
    bool isApplyRotate90Angle() const;
    bool isCurrentMediaPlain() const;
    bool isCurrentColorModeColor() const;
    // Only asks the question and changes no setting, so it suits enabling or disabling choices
    // before setPaperSize is called.
    bool canSetPaperSize(const std::string& paperSizeId) const;
    bool customSize(geometry::Size<unsigned int>* size) const;
    PrintSettingStatus colorAdjustmentStatus() const;
    bool forcePaperOutSetting() const;
    bool isUnitHDDEnabled() const;
    bool isDateTimeEnabled() const;
    bool isDataSizeEnabled() const;
    bool isHostEnvironmentEnabled() const;
    bool isPrintPreparationEnabled(const std::string& inputBinId) const;
    bool isFluorescenceEnabled() const;
    void fitRollCommand(bool* sendRollFit, bool* borderless) const;
    bool getPrintQualityInfo(discovery::PrintQualityInfo* info) const;
    unsigned int resolutionByPrintQuality() const;
    unsigned short bitByPrintQuality() const;
    ColorFormat renderColorFormat() const;
    std::string paperSizeIDForPrint() const;
    std::vector<std::pair<RollMediaWidth, std::string>> getRollPaperSizeWidth() const;
    bool isRecommended25mmMarginMedia() const;
    bool isRecommended25mmMarginCurrentPapersize() const;
    bool isRecommendedMonochromeMedia() const;
    bool isMonochromeToneEnabled() const;

private:
    // The settings, and the table of them with a row per id (both in
    // src/setting/PrintSettingTable.h).
    struct Impl;
    // Nested so that it can reach the private Impl. It needs 39 rows, for the ids 0 to 38.
    struct Table;
    // Sole owner of the settings. Constness does not pass through the pointer, so the compiler
    // will not stop a const method from modifying them.
    std::unique_ptr<Impl> impl;
};

} // namespace dp::print
