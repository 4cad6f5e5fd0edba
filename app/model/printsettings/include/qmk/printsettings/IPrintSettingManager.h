// Everything the print settings model asks of the printer library, through
// one object the model owns (the printer library's implementation is its
// only one). Each answers whether the change or read took place unless it
// says otherwise; "setting" is the print settings model to read into or
// write from.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"
#include "qmk/userdata/ColorFavoriteData.h"
#include "qmk/userdata/PrintSettingFavoriteData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// Boundary between the print settings model and the printer library. Besides the favourite check
// and the language call, every method takes the model itself as a non-const reference, so an
// answer reaches the caller through the setting's properties, while the return value only reports
// the outcome. The const on most methods therefore promises nothing about the setting: it is
// written either way. Current choices are named in three ways, by list index, by shared record or
// by id, and the caller must use the form that the method expects.
class IImageRootAccessor;
class IPrintable;
class PrintSetting;

class IPrintSettingManager {
public:
    // The model receives its manager as a unique_ptr to this interface and destroys it through
    // that pointer, which is undefined behaviour unless the destructor is virtual.
    virtual ~IPrintSettingManager() = default;

    virtual bool initializeLanguage(const std::string& languageCode) const = 0;
    virtual bool initializeToDefault(PrintSetting& setting) const = 0;
    virtual bool fetchAll(PrintSetting& setting) const = 0;
    // Takes no PrintSetting, so asking cannot alter the model. The printer is named by index,
    // which lets the question be put about a printer other than the current one.
    virtual bool canDeserializeFavorite(bool relationFavorite, int32_t printerIndex,
                                        bool fitRollMode, const favorite::ColorModeData& colorMode,
                                        const favorite::PrintSettingData& printSetting) const = 0;
    // Unlike the check above it has no printer index: the favourite goes into the given setting.
    // It answers with an MQTResult instead of a bool, so a caller can pass on which failure
    // occurred.
    virtual MQTResult deserializeFavorite(bool relationFavorite, bool fitRollMode,
                                          const favorite::ColorModeData& colorMode,
                                          PrintSetting& setting,
                                          const favorite::PrintSettingData& printSetting) const = 0;
    virtual bool changeCurrentMediaType(PrintSetting& setting,
                                        const std::shared_ptr<MediaTypeData>& mediaType) const = 0;
    // Either flag may be null.
    virtual bool resetCurrentPrinterInfo(PrintSetting& setting, bool* changed,
                                         bool* allDefault) const = 0;
    virtual bool changeCurrentPaperSizeIndex(PrintSetting& setting, int32_t index) const = 0;
    virtual bool fetchCustomPaperSizes(PrintSetting& setting) const = 0;
    virtual bool
    updateCustomPaperSizes(PrintSetting& setting,
                           const std::vector<std::shared_ptr<PaperSizeData>>& sizes) const = 0;
    // Changes medium, input bin and roll in one request. The string is an input bin id here,
    // whereas the method of the same name in IPrinterModifier takes a paper size id in that
    // position; both are plain strings, so the compiler cannot catch a mix-up.
    virtual bool changeCurrentPaperSettings(PrintSetting& setting,
                                            const std::shared_ptr<MediaTypeData>& mediaType,
                                            const std::string& inputBinId,
                                            const std::shared_ptr<RollPaperInfo>& roll) const = 0;
    virtual bool changeCurrentInputBinIndex(PrintSetting& setting, int32_t index) const = 0;
    virtual bool changeCurrentPrintQualityIndex(PrintSetting& setting, int32_t index,
                                                bool useCustomQuality) const = 0;
    virtual bool changeUseFinestPrintQuality(PrintSetting& setting, bool flag) const = 0;
    // Not const, like the roll paper index and print purpose calls below, so it cannot be called
    // through a const manager. The image root and the printable are references and must exist
    // before the call.
    virtual bool updatePrintBitInfo(PrintSetting& setting, IImageRootAccessor& imageRoot,
                                    IPrintable& printable) = 0;
    virtual bool changeCurrentRollPaperIndex(PrintSetting& setting, int32_t index) = 0;
    virtual bool changeRollPaperOption(PrintSetting& setting,
                                       const std::shared_ptr<RollPaperOption>& option) const = 0;
    virtual bool changeCurrentBorderless(PrintSetting& setting, bool flag) const = 0;
    virtual bool changeCurrentFitRoll(PrintSetting& setting, bool flag) const = 0;
    virtual bool changeCurrentFitRollMode(PrintSetting& setting, bool flag) const = 0;
    virtual bool changeCurrentFitRollAspectRatio(PrintSetting& setting,
                                                 const Size& ratio) const = 0;
    virtual bool resetFitRollAspectRatio(PrintSetting& setting) const = 0;
    virtual bool changeBorderlessPrintForceON(PrintSetting& setting, bool flag) const = 0;
    virtual bool changeCurrentClearCoatIndex(PrintSetting& setting, int32_t index) const = 0;
    // The name comes back through profileName and the bool tells whether the read took place, so
    // check the bool before using the string.
    virtual bool fetchCurrentIccProfile(PrintSetting& setting, std::string& profileName) const = 0;
    virtual bool changeCurrentColorMode(PrintSetting& setting, ColorModeID mode) const = 0;
    virtual bool changeCurrentMarginBorderlessLevel(PrintSetting& setting,
                                                    MarginBorderlessLevel level) const = 0;
    virtual bool applyNestingRollPaperSize(PrintSetting& setting, const Size100mm& size) const = 0;
    virtual bool updateCurrentPaperSize(PrintSetting& setting,
                                        const std::shared_ptr<PaperSizeData>& size) const = 0;
    virtual bool changePrintHeadWay(PrintSetting& setting, bool oneWay) const = 0;
    virtual bool changeCurrentRotate90Angle(PrintSetting& setting, bool flag) const = 0;
    virtual bool changeCurrentPrintPurposeIndex(PrintSetting& setting, int32_t index) = 0;
};

} // namespace qmk::model
