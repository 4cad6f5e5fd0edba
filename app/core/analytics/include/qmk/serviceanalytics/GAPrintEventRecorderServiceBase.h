// The usage report of one print: the "PrintSetting" parameter event that
// says how the print was set up, the timing of the printer job's creation
// and the screen view after the print. The values are read from the models
// and the current printer when each report runs; the derived recorders
// choose which parameters a layout and a gallery wrap send.
//
// No operation fails: a missing printer suppresses the whole parameter list,
// a setting that does not apply or a value without a report text suppresses
// just its parameter.
#pragma once

#include "qmk/gallerywrap/GWFrameSizeType.h"
#include "qmk/printjob/IPrintEventRecorder.h"
#include "qmk/serviceanalytics/GAPrinterSettings.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmk::common {
class Preferences;
}

namespace qmk::model {
class IGWFrameSettingAccessor;
class IGalleryWrapAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintDelegate;
class IPrintSettingAccessor;
class IPrintValidatorDelegate;
class IPrintable;
} // namespace qmk::model

namespace qmk::service {

class IGAPrinterSettingsSource;

class GAPrintEventRecorderServiceBase : public model::IPrintEventRecorder {
public:
    // The print delegate is set for a pattern print and may be null, as may
    // the validator delegate; the preferences are the standard store (null
    // reads their defaults). The accessors must outlive the recorder.
    GAPrintEventRecorderServiceBase(const model::IPrintSettingAccessor& printSetting,
                                    const model::ILayoutCategoryAccessor& layoutCategory,
                                    const model::ILayoutAccessor& layout,
                                    const model::IGalleryWrapAccessor& galleryWrap,
                                    const model::IPrintable& printable,
                                    model::IPrintDelegate* printDelegate,
                                    const model::IPrintValidatorDelegate* validatorDelegate,
                                    const IGAPrinterSettingsSource& printer,
                                    const common::Preferences* preferences);
    ~GAPrintEventRecorderServiceBase() override = default;

    void sendInfoEventPrint() override {}
    // The timing "PrintingTime" / "CreateJob" and the printer's clear coat.
    void sendCreateJobEvent(uint64_t milliseconds) override;
    // The screen view "Main_afterPrint", the fit counts and the collected
    // "PrintSetting" event.
    void sendEndPrintEvent(uint32_t inscribedCount, uint32_t circumscribedCount) override;
    void setJobCopiesCount(int32_t copies) override;
    void sendFillMethod(uint32_t, uint32_t) override {}

    // Copies times the pages that will be printed.
    int64_t getTotalPrintCount() const;

    // The texts with the delimiter between neighbours.
    static std::string concatString(const std::string& delimiter,
                                    const std::vector<std::string>& texts);

protected:
    bool hasPrintDelegate() const { return printDelegate_ != nullptr; }
    model::TypeID category() const;
    const model::IGWFrameSettingAccessor* frameSetting() const { return frameSetting_; }
    const model::IGalleryWrapAccessor& galleryWrap() const { return galleryWrap_; }
    const model::ILayoutAccessor& layout() const { return layout_; }
    const model::IPrintSettingAccessor& printSetting() const { return printSetting_; }

    // Empty without a current printer.
    std::optional<GAPrinterSettings> currentPrinterSettings() const;

    void setText(const std::string& key, const std::string& value) const;
    void setNumber(const std::string& key, int64_t value) const;

    void sendPrinter(const GAPrinterSettings& printer) const;
    void sendMedia(const GAPrinterSettings& printer) const;
    void sendMediaSize(const GAPrinterSettings& printer) const;
    void sendPrintCount() const;
    void sendRollWidth(const GAPrinterSettings& printer) const;
    void sendRollFit(const GAPrinterSettings& printer) const;
    void sendLayoutType() const;
    void sendPaperSource(const GAPrinterSettings& printer) const;
    void sendColorMode(const GAPrinterSettings& printer) const;
    void sendGrade(const GAPrinterSettings& printer) const;
    void sendGradeTop() const;
    void sendEtoE(const GAPrinterSettings& printer) const;
    void sendPrintPhotoInfo() const;
    void sendPrintPrintSettingsInfo() const;
    void sendCropMark() const;
    void sendCustomMediaSize(const GAPrinterSettings& printer) const;
    void sendRegisteredLayouts() const;
    void sendGAInfoEventPrintMode() const;
    void sendLastPreviewMode() const;
    void sendOneWay() const;
    void sendPrinterMode(const GAPrinterSettings& printer) const;
    void sendPrintPurpose(const GAPrinterSettings& printer) const;
    void sendRotate90(const GAPrinterSettings& printer) const;
    void sendTextPosition() const;

    void sendGWLastPreviewMode() const;
    void sendGalleryWrapBlockNum() const;
    void sendFrameSize() const;
    void sendFrameThickness() const;
    void sendAmountOfFolding() const;
    void sendSideEffect() const;
    void sendAddLine() const;
    void sendCombination() const;
    void sendAlignment() const;
    void sendRotateImage90() const;

private:
    bool topQuality() const;
    // Height "x" width of the current frame size and its type; false
    // without a current frame size.
    bool frameSizeText(std::string& size, model::GWFrameSizeType& type) const;

    const model::IPrintSettingAccessor& printSetting_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
    const model::ILayoutAccessor& layout_;
    const model::IGalleryWrapAccessor& galleryWrap_;
    const model::IPrintable& printable_;
    model::IPrintDelegate* printDelegate_ = nullptr;
    const model::IGWFrameSettingAccessor* frameSetting_ = nullptr;
    uint32_t printablePageCount_ = 0;
    int32_t jobCopiesCount_ = 0;
    const IGAPrinterSettingsSource& printer_;
    const common::Preferences* preferences_ = nullptr;
};

} // namespace qmk::service
