// What the printer model and its editors share: the stored properties (the
// printer list, the current printer and the print settings) and the model's
// own members, which no observer hears of. The model fills it with its own;
// a test hands an editor a context of its own making.
#pragma once

#include "qmk/printsettings/PrinterBase.h"
#include "qmk/userdata/PrintSettingFavoriteData.h"

#include <cstdint>
#include <optional>

namespace qmk::model {

struct PrinterContext {
    // Not owned; outlives the editors.
    PrinterBase* model = nullptr;

    // From preDeserializeFavorite until postDeserializeFavorite.
    bool isDeserializingFavorite = false;
    // While a printer change or a guarded paper size change runs.
    bool isChangingCurrentPrinter = false;
    // The printer the start-up favourite names; read by the return to the
    // defaults.
    std::optional<favorite::PrinterInfoData> defaultCurrentPrinterInfoData;
    // The roll paper width (1/100 mm) recorded after the last printer change,
    // roll paper change, favourite or return to the defaults.
    uint32_t rollPaperWidthBeforeCurrentPrinterChange = 0;
    // What applying the last favourite changed.
    bool rollPaperWidthChangeApplyFavorite = false;
    bool borderlessChangeApplyFavorite = false;

    PrintSetting* printSetting() const { return model ? model->getPrintSetting().get() : nullptr; }
    std::shared_ptr<PrinterInfo> currentPrinter() const {
        return model ? model->getCurrentPrinter() : nullptr;
    }
};

} // namespace qmk::model
