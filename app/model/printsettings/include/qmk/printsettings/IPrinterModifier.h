// What the printer services change in the printer model: the current
// printer, the printer list, and the settings of the current printer, which
// the model passes to its print settings (each answers as they do).
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class MediaTypeData;
class PaperSizeData;
class RollPaperInfo;
class RollPaperOption;

class IPrinterModifier {
public:
    virtual ~IPrinterModifier() = default;
    // Makes the registered printer at index the printer library's current
    // one and re-reads the print settings; changed (may be null) tells
    // whether the library was asked to switch. 0 without effect while a
    // printer change or a favourite is under way.
    virtual MQTResult changeCurrentPrinter(uint32_t index, bool* changed) = 0;
    // Re-reads the registered printers and makes the library's current one
    // (the first when it has none) the current printer.
    virtual void updatePrinters() = 0;
    virtual bool resetCurrentPrinterInfo(bool* changed, bool* allDefault) = 0;
    // Also records the roll paper width it leaves.
    virtual bool changeCurrentRollPaperIndex(int32_t index) = 0;
    virtual bool changeRollPaperOption(const std::shared_ptr<RollPaperOption>& option) = 0;
    // The print setting after a changed layout (the fit-roll aspect ratio,
    // whether the paper may turn); true when the fit-roll paper changed, so
    // that the layout must refit to it. False without effect while there is
    // no current printer or a favourite is applied.
    virtual bool updatePrintSettingAfterLayoutChange() = 0;
    virtual bool changeBorderless(bool flag) = 0;
    virtual bool isNestingSupported() const = 0;
    virtual bool changeCurrentPaperSettings(const std::shared_ptr<MediaTypeData>& mediaType,
                                            const std::string& paperSizeId,
                                            const std::shared_ptr<RollPaperInfo>& roll) = 0;
    virtual bool changeCurrentMediaType(const std::shared_ptr<MediaTypeData>& mediaType) = 0;
    // 0 without effect while a printer change or a favourite is under way.
    virtual MQTResult changeCurrentPaperSizeIndex(int32_t index, bool* changed) = 0;
    virtual bool changeCurrentInputBinIndex(int32_t index) = 0;
    virtual bool changeIsFitRoll(bool flag) = 0;
    virtual MQTResult
    updateCustomPaperSizes(const std::vector<std::shared_ptr<PaperSizeData>>& sizes,
                           bool* changed) = 0;
    virtual bool changeCurrentPrintQualityIndex(int32_t index, bool useCustomQuality) = 0;
    virtual bool changeCurrentClearCoatIndex(int32_t index) = 0;
    // The roll paper width recorded after the last printer change, roll
    // paper change, favourite or return to the defaults (1/100 mm).
    virtual uint32_t getRollpaperWidthBeforeCurrentPrinterChange() const = 0;
    // Whether applying the last favourite changed the roll paper width, and
    // whether it switched borderless printing on or off.
    virtual bool isRollPaperWidthChangeApplyFavorite() const = 0;
    virtual bool isBorderlessChangeApplyFavorite() const = 0;
    virtual bool changeCurrentRotate90Angle(bool flag) = 0;
    virtual bool changeCurrentPrintPurposeIndex(int32_t index) = 0;
};

} // namespace qmk::model
