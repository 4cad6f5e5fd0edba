// The change requests the print settings pass to their manager as they are:
// the manager applies each in the printer library and writes the settings it
// then reads back into the model. Without a manager each does nothing and
// answers false, or 0 for a result code; a manager's yes or no becomes 0 or 1
// (nothing changed). Each announces once it is done.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class IImageRootAccessor;
class IPrintable;
class MediaTypeData;
class RollPaperInfo;
class RollPaperOption;
class Size100mm;

class PrintSettingChangeCommands : public virtual IPrintSettingAccessor,
                                   public virtual IPrintSettingModifier {
public:
    // Both outlive the commands.
    PrintSettingChangeCommands(IPrintSettingCommandHost& host, PrintSettingContext& context)
        : host_(host)
        , context_(context) {}

    bool changeCurrentMediaType(const std::shared_ptr<MediaTypeData>& mediaType);
    bool changeCurrentPaperSettings(const std::shared_ptr<MediaTypeData>& mediaType,
                                    const std::string& paperSizeId,
                                    const std::shared_ptr<RollPaperInfo>& roll);
    // The manager fills the two flags (either may be null).
    bool resetCurrentPrinterInfo(bool* changed, bool* allDefault);
    bool changeCurrentInputBinIndex(int32_t index);
    bool changeCurrentPrintQualityIndex(int32_t index, bool useCustomQuality);
    bool changeUseFinestPrintQuality(bool flag);
    bool updatePrintBitInfo(IImageRootAccessor& imageRoot, IPrintable& printable) override;
    bool changeCurrentRollPaperIndex(int32_t index);
    bool changeRollPaperOption(const std::shared_ptr<RollPaperOption>& option);
    bool changeCurrentBorderless(bool flag);
    bool changeCurrentFitRoll(bool flag);
    bool updateBorderlessPrintForceON(bool flag);
    bool changeCurrentClearCoatIndex(int32_t index);
    bool changeCurrentColorMode(ColorModeID mode);
    bool changeCurrentRotate90Angle(bool flag);
    bool changeCurrentPrintPurposeIndex(int32_t index);
    MQTResult applyNestingRollPaperSize(const Size100mm& size) override;
    // Re-reads every setting of the current printer into the model.
    bool fetchAll();
    // The file name (no folder) of the current media's colour profile; empty
    // when the manager has none.
    std::string currentMediaProfileFileName();

private:
    IPrintSettingCommandHost& host_;
    PrintSettingContext& context_;
};

} // namespace qmk::model
