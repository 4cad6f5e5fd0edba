// What the print-settings text reads of the printer, print settings, colour
// management and correction settings of the main model. Implemented by the
// main model over those models.
#pragma once

#include <string>

namespace qmk::model {

class IPrintSettingInfoReader {
public:
    virtual ~IPrintSettingInfoReader() = default;

    // The current printer's unique display name; empty without a printer.
    virtual std::string printerUniqueName() const = 0;
    // The current media type's name; empty without one.
    virtual std::string mediaName() const = 0;
    // Print quality: whether one is current, its id (1 to 5 standard) and name.
    virtual bool hasPrintQuality() const = 0;
    virtual int printQualityId() const = 0;
    virtual std::string printQualityName() const = 0;
    virtual bool useCustomPrintQuality() const = 0;
    virtual bool useFinestQuality() const = 0;

    // Correction values.
    virtual int brightness() const = 0;
    virtual int contrast() const = 0;
    virtual int colorBalanceC() const = 0;
    virtual int colorBalanceM() const = 0;
    virtual int colorBalanceY() const = 0;
    virtual int highlight() const = 0;
    virtual int shadow() const = 0;

    // Colour management.
    virtual bool isColor() const = 0;
    virtual std::string colorModeName() const = 0;
    virtual bool colorModeUsesProfile() const = 0;
    // Whether a printer profile is current, whether it is the automatic entry,
    // and its description.
    virtual bool hasProfile() const = 0;
    virtual bool profileIsAuto() const = 0;
    virtual std::string profileDescription() const = 0;
    // 0 perceptual, 1 relative colorimetric, 2 perceptual (photograph), 3 saturation.
    virtual int currentMatchingMethod() const = 0;
    virtual bool isMatchingMethodEnable() const = 0;

    // Monochrome.
    virtual std::string monochromeContrastyName() const = 0;
    virtual int monochroToneId() const = 0;
    virtual std::string monochroToneName() const = 0;
    virtual int monochroTonePointX() const = 0;
    virtual int monochroTonePointY() const = 0;
};

} // namespace qmk::model
