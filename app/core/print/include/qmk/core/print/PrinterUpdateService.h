// Changes the current printer and refreshes or removes registered printers,
// each as one model operation; the favourite's update notifications are
// switched off around a refresh unless asked to keep them.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qmk::model {
class Favorite;
class ICorrectionSettingsModifier;
class ILayoutCategoryModifier;
class IPrintSettingAccessor;
class IPrintSettingModifier;
class IPrinterModifier;
} // namespace qmk::model

namespace qmk::service {

class LayoutSlotModifyService;
class RollPaperUpdateService;

class PrinterUpdateService {
public:
    using Completion = std::function<void()>;

    PrinterUpdateService(model::IModelRelationManager& relationManager, model::Favorite& favorite,
                         model::IPrinterModifier& printer,
                         const model::IPrintSettingAccessor& printSettingAccessor,
                         model::IPrintSettingModifier& printSettingModifier,
                         model::ILayoutCategoryModifier& layoutCategory,
                         model::ICorrectionSettingsModifier& corrections)
        : relationManager_(relationManager)
        , favorite_(favorite)
        , printer_(printer)
        , printSettingAccessor_(printSettingAccessor)
        , printSettingModifier_(printSettingModifier)
        , layoutCategory_(layoutCategory)
        , corrections_(corrections) {}

    // False when the printer model refused the index; nothing after the
    // refusal runs then.
    bool changeCurrentPrinter(uint32_t index, RollPaperUpdateService& rollPaper,
                              LayoutSlotModifyService* slots);
    // The printer list read again, then the completion (may be empty).
    bool updatePrinters(bool keepNotifications, const Completion& completion);
    // The current printer's configuration read again from the printer
    // library with the favourite's notifications off; the favourite follows
    // when the settings changed, or when the printer default is current and
    // the settings are no longer all defaults.
    bool resetCurrentPrinterInfo();
    // Unregisters the printers. While a current printer remains the list is
    // only read again; otherwise the next current printer is chosen and the
    // completion runs once, inside the operation.
    bool removePrinters(const std::vector<uint32_t>& indexes, const Completion& completion);

private:
    model::IModelRelationManager& relationManager_;
    model::Favorite& favorite_;
    model::IPrinterModifier& printer_;
    const model::IPrintSettingAccessor& printSettingAccessor_;
    model::IPrintSettingModifier& printSettingModifier_;
    model::ILayoutCategoryModifier& layoutCategory_;
    model::ICorrectionSettingsModifier& corrections_;
};

} // namespace qmk::service
