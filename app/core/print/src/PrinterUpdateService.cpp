/*
 * Switches, refreshes, resets and removes printers, and brings the dependent layout categories,
 * roll fit and monochrome tone back into line. A switch is framed by a prepare call and an
 * after-change call on the print setting modifier, with the dependent updates around them in a
 * fixed order. Refresh and reset silence the favorite's update notifications while they run.
 * Removal builds on the refresh and adds a switch when no current printer is left.
 */
#include "qmk/core/print/PrinterUpdateService.h"

#include "qmk/color/ICorrectionSettingsModifier.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/IPrinterModifier.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"

namespace qmk::service {

namespace {

// The index the registry reports when it has no current printer.
constexpr uint32_t kNoCurrentPrinter = 0xFFFFFFFFu;

} // namespace

bool PrinterUpdateService::changeCurrentPrinter(uint32_t index, RollPaperUpdateService& rollPaper,
                                                LayoutSlotModifyService* slots) {
    return relationManager_.operateModel([&] {
        // Read before the switch, since afterwards only the new printer's width is available.
        const uint32_t widthBefore = printer_.getRollpaperWidthBeforeCurrentPrinterChange();
        printSettingModifier_.prepareForChangingCurrentPrinter();
        bool changed = false;
        if (printer_.changeCurrentPrinter(index, &changed) != MQTResult::Success) {
            return MQTResult::Nothing;
        }
        layoutCategory_.updateLayoutCategoryTypes(printer_.isNestingSupported());
        // Follows the category update because the fit acts only in the nesting category. Both
        // widths are compared as 64-bit signed values, so an unsigned 4294967295 does not match a
        // signed -1. The fit opens no operation of its own, as this lambda already runs in one.
        rollPaper.applyNestingRollPaperSize(slots,
                                            {.arrange = static_cast<int64_t>(widthBefore) !=
                                                        printSettingAccessor_.getRollPaperWidth(),
                                             .ownTransaction = false});
        printSettingModifier_.updateAfterCurrentPrinterChange();
        if (changed) {
            corrections_.updateMonochromeTone();
        }
        return MQTResult::Success;
    }) == MQTResult::Success;
}

bool PrinterUpdateService::updatePrinters(bool keepNotifications, const Completion& completion) {
    // Only the call that turned ignoring on turns it off again, so a nested call leaves an outer
    // caller's setting alone.
    const bool switchOff = !favorite_.isIgnoringUpdateNotifications() && !keepNotifications;
    if (switchOff) {
        favorite_.setIgnoreUpdateNotifications(true);
    }
    relationManager_.operateModel([&] {
        printer_.updatePrinters();
        if (completion) {
            completion();
        }
        return MQTResult::Success;
    });
    if (switchOff) {
        favorite_.setIgnoreUpdateNotifications(false);
    }
    return true;
}

bool PrinterUpdateService::resetCurrentPrinterInfo() {
    const bool switchOff = !favorite_.isIgnoringUpdateNotifications();
    if (switchOff) {
        favorite_.setIgnoreUpdateNotifications(true);
    }
    bool changed = false;
    bool allDefault = false;
    const bool printerDefault = favorite_.isCurrentFavoritePrinterDefault();
    relationManager_.operateModel([&] {
        // The all-default answer is requested only if the favorite was at the printer's defaults
        // beforehand.
        if (printer_.resetCurrentPrinterInfo(&changed, printerDefault ? &allDefault : nullptr) &&
            changed) {
            corrections_.updateMonochromeTone();
        }
        return MQTResult::Success;
    });
    if (switchOff) {
        favorite_.setIgnoreUpdateNotifications(false);
    }
    // Runs once notifications are back on. Even with nothing changed, a favorite that counted as
    // default is updated when the reset did not confirm all defaults.
    if (changed || (printerDefault && !allDefault)) {
        favorite_.updateOnModelRelation();
    }
    return true;
}

bool PrinterUpdateService::removePrinters(const std::vector<uint32_t>& indexes,
                                          const Completion& completion) {
    model::PrinterInfoManager registry;
    registry.removePrinters(indexes);
    // The current printer survived the removal, so refreshing the list is enough and no switch is
    // needed.
    if (registry.currentPrinterIndex() != kNoCurrentPrinter) {
        updatePrinters(false, {});
        return true;
    }
    relationManager_.operateModel([&] {
        printSettingModifier_.prepareForChangingCurrentPrinter();
        updatePrinters(true, completion);
        // The index is read from a new registry object after the refresh, not from the one used
        // for the removal.
        printer_.changeCurrentPrinter(model::PrinterInfoManager().currentPrinterIndex(), nullptr);
        layoutCategory_.updateLayoutCategoryTypes(printSettingAccessor_.isAvailableNesting());
        printSettingModifier_.updateAfterCurrentPrinterChange();
        corrections_.updateMonochromeTone();
        return MQTResult::Success;
    });
    return true;
}

} // namespace qmk::service
