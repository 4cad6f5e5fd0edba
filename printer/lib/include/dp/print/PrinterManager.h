// The printer library's front door: the registered printers, the current
// printer and its print-setting configuration, and the user's choices that
// every new configuration starts with (borderless force-on, fit-roll mode and
// aspect ratio, finest quality, margin/borderless level). One thread at a time.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/CurrentPaperInfo.h"
#include "dp/discovery/InkStatus.h"
#include "dp/discovery/InputBinStatus.h"
#include "dp/discovery/PrinterAddProgress.h"
#include "dp/discovery/PrinterDetailStatus.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/WasteInkStatus.h"
#include "dp/geometry/Size.h"
#include "dp/setting/MarginBorderlessLevelSettingData.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::printer_entry {
class AdditionalPrinterInfo;
class EntryPrinterManager;
} // namespace dp::printer_entry

namespace dp::print {

class AllPrintSetting;
class PrintSettingManager;
class PrinterMediaReader;

class DP_EXPORT PrinterManager {
public:
    // The process-wide facade over the process-wide store.
    static PrinterManager& instance();
    // The printers' media files are read through the media plug-in unless
    // another reader is given.
    explicit PrinterManager(std::shared_ptr<printer_entry::EntryPrinterManager> store,
                            std::shared_ptr<PrinterMediaReader> mediaReader = nullptr);
    PrinterManager(const PrinterManager&) = delete;
    PrinterManager& operator=(const PrinterManager&) = delete;
    ~PrinterManager();

    // Receives everything of a printer to be added; empty on failure.
    std::shared_ptr<printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const discovery::PrinterInfo& printerInfo,
                                const discovery::CommunicationOption& option,
                                const discovery::PrinterAddProgress& progress);
    // Whether the printer's paper types changed since it was stored, and
    // the refresh of its stored files (the configuration is not touched).
    // An index beyond the list throws std::out_of_range.
    Result needUpdatePrinter(unsigned int index, const discovery::CommunicationOption& option,
                             bool& needUpdate);
    Result updatePrinter(unsigned int index, const discovery::CommunicationOption& option);

    // Registered printers. Adding leaves the current index alone; inserting
    // at or before it moves it up by one; removing the current printer leaves
    // none, removing one before it moves it down. A store failure changes
    // nothing and is returned.
    Result addPrinter(const std::shared_ptr<printer_entry::AdditionalPrinterInfo>& info);
    // After an addPrinter the store refused: the first file or folder it could
    // not write and the system's error number; empty and 0 after one that
    // succeeded, or when the store did not say.
    const std::string& addRefusedPath() const { return addRefusedPath_; }
    int addRefusedError() const { return addRefusedError_; }
    Result insertPrinter(unsigned int index,
                         const std::shared_ptr<printer_entry::AdditionalPrinterInfo>& info);
    // An index beyond the list throws std::out_of_range.
    Result removePrinter(unsigned int index);
    unsigned int numOfPrinters() const;
    std::vector<discovery::PrinterInfo> printerInfos() const;

    // 6 when index is no registered printer; a new index releases the configuration.
    Result setCurrentPrinterIndex(unsigned int index);
    int currentPrinterIndex() const { return currentIndex_; }
    // The current configuration, made when there is a current printer but none yet.
    std::shared_ptr<PrintSettingManager> currentPrinter();
    // Makes the configuration afresh from the stored files; 100005 without a
    // current printer or when that fails (the old one stays).
    Result resetCurrentPrinterConfig(bool* changed, bool* allDefault);
    // The configuration becomes the one the next takes its values from.
    void releaseCurrentPrintConfig();
    std::shared_ptr<PrintSettingManager>
    createPrinterConfig(unsigned int index, const std::shared_ptr<PrintSettingManager>& base) const;

    // Whole setting sets; 100005 without a configuration.
    Result validatePrintSettings(unsigned int index, const AllPrintSetting& settings,
                                 bool continueOnRefusal) const;
    Result setPrintSettings(const AllPrintSetting& settings, bool continueOnRefusal);
    void initializeAllSettings();
    Result initializeAllSettings(const AllPrintSetting& settings, bool continueOnRefusal);
    Result setPaperSettings(const std::string& media, const std::string& inputBin,
                            RollMediaWidth rollMediaWidth);

    // Single settings: false without a configuration, else the configuration's answer.
    bool setJobExecutionMode(JobExecutionMode value);
    bool setJobExecutionTiming(JobExecutionTiming value);
    bool setCuttingType(CuttingType value);
    bool setPaperSave(PaperSave value);
    bool setRollMediaWidth(RollMediaWidth value);
    bool setCalibration(Calibration value);
    bool setCutSpeed(CutSpeed value);
    bool setDryingTimeBetweenPages(DryingtimeBetweenPages value);
    bool setDryingTimeBetweenScans(DryingtimeBetweenScans value);
    bool setRollPaperTopMargin(RollPaperTopMargin value);
    bool setClearCoat(ClearCoat value);
    bool setColorMode(PrintColorMode value);
    bool setMediaCenter(MediaCenter value);
    bool setBoxNumber(unsigned short value);
    bool setJobCopies(unsigned short value);
    bool setBorderlessPrint(BorderlessPrint value);
    bool setInputBin(const std::string& value);
    bool setMedia(const std::string& value);
    bool setPrintColorModeIntent(PrintColorModeIntent value);
    bool setGrayscaleThroughMode(GrayscaleThroughMode value);
    bool setFitRoll(bool value);
    bool setJobCollatePrintMode(bool value);
    bool setJobCreatePerPage(bool value);
    bool setQuality(PrintQuality value);
    bool setJobName(const std::string& value);
    bool setPaperSize(const std::string& value);
    bool setCustomSize(const geometry::Size<unsigned int>& value);
    bool setPrintHeadWay(PrintHeadWay value);
    bool setPrintSettingBitDepth(BitDepthPrinting value);
    bool canSetPaperSize(const std::string& paperSize) const;

    // Remembered choices: stored for every later configuration; true when
    // a configuration took the change.
    bool setBorderlessPrintForceON(bool on);
    bool setFitRollMode(FitRollMode mode);
    bool setFinestQuality(bool on);
    bool setMarginBorderlessLevel(MarginBorderlessLevel level);
    // A side of 0 gives (1, 1); false when the ratio is the stored one.
    bool setFitRollAspectRatio(const geometry::Size<unsigned int>& size);
    bool resetFitRollAspectRatio();
    geometry::Size<unsigned int> fitRollAspectRatio() const { return aspectRatio_; }
    bool setRotate90Angle(bool rotate);
    // Makes the configuration when needed.
    bool setPrintPurpose(PrintPurpose purpose);

    // FitRollMode::None without a configuration.
    FitRollMode getFitRollMode() const;
    MarginBorderlessLevelSettingData getMarginBorderlessLevel() const { return marginLevel_; }
    bool isCommonICCProfile(const std::string& name) const;

    // The current printer's live status (its configuration made when
    // needed); 1 without a current printer, else the printer's answer.
    Result fetchInputbinStatusOfCurrentPrinter(const discovery::CommunicationOption& option,
                                               std::vector<discovery::InputBinStatus>* list);
    Result fetchCurrentPaperInfoOfCurrentPrinter(const discovery::CommunicationOption& option,
                                                 std::vector<discovery::CurrentPaperInfo>* list);
    Result fetchCurrentCustomPapertypeOfCurrentPrinter(
        const discovery::CommunicationOption& option,
        std::vector<discovery::CurrentCustomPaperTypeInfo>* list);
    Result
    fetchCurrentPaperSizeOfCurrentPrinter(const discovery::CommunicationOption& option,
                                          std::vector<discovery::CurrentPaperSizeInfo>* list);
    Result fetchStatusDetailListOfCurrentPrinter(const discovery::CommunicationOption& option,
                                                 std::vector<discovery::PrinterDetailStatus>* list);
    Result fetchInkStatusOfCurrentPrinter(const discovery::CommunicationOption& option,
                                          std::vector<discovery::InkStatus>* list);
    Result fetchWasteInkStatusOfCurrentPrinter(const discovery::CommunicationOption& option,
                                               std::vector<discovery::WasteInkStatus>* list);

private:
    double aspectRatioValue() const;

    std::shared_ptr<printer_entry::EntryPrinterManager> store_;
    std::string addRefusedPath_;
    int addRefusedError_ = 0;
    std::shared_ptr<PrinterMediaReader> mediaReader_;
    int currentIndex_ = -1;
    std::shared_ptr<PrintSettingManager> current_;
    std::shared_ptr<PrintSettingManager> previous_;
    bool borderlessForceOn_ = false;
    FitRollMode fitRollMode_ = static_cast<FitRollMode>(0);
    geometry::Size<unsigned int> defaultAspectRatio_{1, 1};
    geometry::Size<unsigned int> aspectRatio_{1, 1};
    bool finestQuality_ = false;
    MarginBorderlessLevelSettingData marginLevel_;
};

} // namespace dp::print
