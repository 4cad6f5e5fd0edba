// How colour is printed and the output parameters of the chosen quality:
// colour mode, colour treatment, grayscale pass-through, calibration, print
// head way, and the application filter, output ICC profile and bit depth of
// the media table's quality entry.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::discovery {
class PrintQualityInfo;
} // namespace dp::discovery

namespace dp::print {

class BorderlessPrintSettingData;
class MediaSettingData;
class PrintPurposeSettingData;
class PrintQualitySettingData;

class DP_EXPORT ColorModeSettingData
    : public PrintSettingDataValuesDefaultNames<PrintColorMode, std::vector<PrintColorMode>> {
public:
    explicit ColorModeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(ColorModeSettingData)

    // Without a media table the setting stays as it is.
    void initialize(const std::string& mediaId, const ColorModeSettingData* previous);
    void updateByPriority(const std::string& mediaId);
    void clear(PrintSettingStatus status);
    bool isCurrentColorModeColor() const;
};

class DP_EXPORT PrintColorModeIntentSettingData
    : public PrintSettingDataValuesDefaultNames<PrintColorModeIntent,
                                                std::vector<PrintColorModeIntent>> {
public:
    explicit PrintColorModeIntentSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PrintColorModeIntentSettingData)

    void initialize(PrintSettingStatus colorModeStatus, PrintColorMode colorMode,
                    const PrintColorModeIntentSettingData* previous);
    void updateByPriority(PrintSettingStatus colorModeStatus, PrintColorMode colorMode);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT GrayscaleThroughModeSettingData
    : public PrintSettingDataValuesDefaultNames<GrayscaleThroughMode,
                                                std::vector<GrayscaleThroughMode>> {
public:
    explicit GrayscaleThroughModeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(GrayscaleThroughModeSettingData)

    void initialize(const GrayscaleThroughModeSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT CalibrationSettingData
    : public PrintSettingDataValuesDefaultNames<Calibration, std::vector<Calibration>> {
public:
    explicit CalibrationSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(CalibrationSettingData)

    void initialize(const CalibrationSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT PrintHeadWaySettingData
    : public PrintSettingDataValuesDefaultNames<PrintHeadWay, std::vector<PrintHeadWay>> {
public:
    explicit PrintHeadWaySettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PrintHeadWaySettingData)

    void initialize(const PrintHeadWaySettingData* previous);
    void clear(PrintSettingStatus status);
    bool isApplyPrintHeadWay() const;
};

// The quality entry of the media table for the five settings' current
// values; false when one of them is not Available or there is no entry.
DP_EXPORT bool findQualityEntry(PrinterSpec& printerSpec, const MediaSettingData& media,
                                const ColorModeSettingData& colorMode,
                                const BorderlessPrintSettingData& borderless,
                                const PrintPurposeSettingData& purpose,
                                const PrintQualitySettingData& quality,
                                discovery::PrintQualityInfo* entry);

class DP_EXPORT AppFilterIDSettingData : public PrintSettingData<std::string> {
public:
    explicit AppFilterIDSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(AppFilterIDSettingData)

    void initialize(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                    const BorderlessPrintSettingData& borderless,
                    const PrintPurposeSettingData& purpose, const PrintQualitySettingData& quality);
    void updateByPriority(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                          const BorderlessPrintSettingData& borderless,
                          const PrintPurposeSettingData& purpose,
                          const PrintQualitySettingData& quality);
    void clear(PrintSettingStatus status);
    // The entry's filter id; false for none or "none".
    bool getAppFilterID(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                        const BorderlessPrintSettingData& borderless,
                        const PrintPurposeSettingData& purpose,
                        const PrintQualitySettingData& quality, std::string* appFilterId) const;
};

// The output profile is a file name from the printer's media table. Only a
// plain file name (not empty, not starting with "." or "-", no "/") is
// taken; any other name leaves the setting Unavailable, so no name can
// point outside the profile folders.
class DP_EXPORT IccProfileSettingData : public PrintSettingData<std::string> {
public:
    explicit IccProfileSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(IccProfileSettingData)

    void initialize(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                    const BorderlessPrintSettingData& borderless,
                    const PrintPurposeSettingData& purpose, const PrintQualitySettingData& quality);
    void updateByPriority(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                          const BorderlessPrintSettingData& borderless,
                          const PrintPurposeSettingData& purpose,
                          const PrintQualitySettingData& quality);
    void clear(PrintSettingStatus status);
    bool getIccProfile(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                       const BorderlessPrintSettingData& borderless,
                       const PrintPurposeSettingData& purpose,
                       const PrintQualitySettingData& quality, std::string* iccProfile) const;
    // The profile's path: in the user's profile folder, where registration
    // installs the printer's profiles, or in the system folder when only it
    // holds the file.
    std::string currentValue() const override;

    static constexpr const char* SYSTEM_PROFILE_DIRECTORY = "/usr/share/color/icc";
};

class DP_EXPORT PrintSettingBitDepthSettingData : public PrintSettingData<BitDepthPrinting> {
public:
    explicit PrintSettingBitDepthSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PrintSettingBitDepthSettingData)

    void initialize(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                    const BorderlessPrintSettingData& borderless,
                    const PrintPurposeSettingData& purpose, const PrintQualitySettingData& quality);
    void updateByPriority(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                          const BorderlessPrintSettingData& borderless,
                          const PrintPurposeSettingData& purpose,
                          const PrintQualitySettingData& quality);
    void clear(PrintSettingStatus status);
    bool getPrintSettingBitDepth(const MediaSettingData& media,
                                 const ColorModeSettingData& colorMode,
                                 const BorderlessPrintSettingData& borderless,
                                 const PrintPurposeSettingData& purpose,
                                 const PrintQualitySettingData& quality,
                                 BitDepthPrinting* bitDepth) const;
};

} // namespace dp::print
