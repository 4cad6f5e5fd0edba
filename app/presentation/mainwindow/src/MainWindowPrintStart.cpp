/*
 * Takes a print from the start command through checks, confirmation and colour profile test to the
 * progress window, which runs the job. The confirmation's answer travels through
 * isPrintConfirmed_: opening the window clears it, closing the window sets it, and startPrint
 * reads it as soon as the opening call returns. For the nesting category the roll is set to its
 * print length before the job and back to its preview length when the progress window closes.
 * Apart from that sequence, runEasyPrintSettings applies a media type that follows from the chosen
 * roll.
 */
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"

#include "MainWindowServices.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/RollPaperUpdateService.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/Configuration.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/PrintPreparationFactory.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/printjob/JobOutputSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/InputBin.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

// The paper sources that are rolls.
constexpr std::array<const char*, 10> kInputBinRollIds{"ROLL_01", "ROLL_02", "ROLL_03", "ROLL_04",
                                                       "ROLL_05", "ROLL_06", "ROLL_07", "ROLL_08",
                                                       "ROLL_09", "ROLL_10"};

} // namespace

// A refused check or an unconfirmed print ends the method with no message from here. A standard
// exception from any step, including those inside the two windows' opening methods, ends in the
// general error message instead of reaching the command's caller.
void MainWindowPrintStart::startPrint() {
    try {
        const auto mainModel = window_.getModel();
        if (!mainModel) {
            return;
        }
        const auto checks = PrintPreparationFactory::createPrintPreparation(*mainModel, &window_);
        // The order counts: getIsPrintEnable() is read only after checkPrint() has passed, so it
        // reflects whatever the checks changed.
        if (!checks || !checks->checkPrint() || !window_.getIsPrintEnable()) {
            return;
        }
        const common::Preferences* store = common::Preferences::getStandard();
        // Without a preference store, or with the setting off, the question is skipped and the
        // print counts as confirmed.
        if (store && store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW)) {
            openPrintConfirmWindow();
            // Relies on the opening call returning only after the window has closed, when
            // closePrintConfirmWindow has already stored the answer.
            if (!isPrintConfirmed_) {
                return;
            }
        } else {
            isPrintConfirmed_ = true;
        }
        // Told before the job starts: the print could not convert its colours.
        // A profile a favourite named whose file went is named itself.
        if (isPrinterProfileMissing()) {
            // An empty path means that no favourite's profile file is known to be gone, so the
            // general message is shown; otherwise the message carries just the last part of the
            // path.
            const std::string gone = goneFavoriteProfile();
            if (gone.empty()) {
                ResultMessageAction::showErrorMessageIfNecessary(&window_,
                                                                 MQTResult::PrinterProfileMissing);
            } else {
                ResultMessageAction::showErrorMessageIfNecessary(
                    &window_, MQTResult::PrinterProfileUnreadable,
                    {common::FileSystemUtils::getLastPathComponent(gone)}, nullptr);
            }
            return;
        }
        // Has to happen before the progress window opens, since the print mediator and the job are
        // made in there. closePrintProgressWindow undoes it with the opposite flag.
        const auto categories = window_.getLayoutCategoryType();
        if (categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
            // The nesting sheet prints at the roll's print length.
            applyNestingRollPaperSize(false);
        }
        openPrintProgressWindow();
        common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PRINTING);
    } catch (const std::exception&) {
        ResultMessageAction::showErrorMessageIfNecessary(&window_, MQTResult::ErrorOccurred);
    }
}

// With preview false the roll takes its print length, with true its preview length. Nothing
// happens without a mediator or a roll paper service.
void MainWindowPrintStart::applyNestingRollPaperSize(bool preview) {
    const auto mediator = window_.getMediator();
    if (!mediator) {
        return;
    }
    const auto rollPaper = door::rollPaperUpdateService(*mediator);
    const auto slots = door::layoutSlotModifyService(*mediator);
    if (rollPaper) {
        rollPaper->applyNestingRollPaperSize(
            slots.get(),
            {.preview = preview, .arrange = false, .ownTransaction = false, .synchronize = false});
    }
}

// Two conditions must both hold: the current layout uses a CRP image, and CRP is enabled in the
// print settings area. With such an image but the setting off, the answer is false, as it is when
// any object on the way is absent.
bool MainWindowPrintStart::isCrpPrint() const {
    const auto mainModel = window_.getModel();
    const auto mediator = window_.getMediator();
    const auto printable = mediator ? door::getCurrentPrintable(*mediator) : nullptr;
    const model::IImageRootAccessor* images =
        mainModel ? mainModel->getImageRootAccessor() : nullptr;
    if (!printable || !images || !printable->hasUseCRPImage(*images)) {
        return false;
    }
    const auto panel = window_.getBasicSettingsPanelUserControlViewModel();
    const auto area = panel ? panel->getPrintSettingsAreaViewModel() : nullptr;
    return area && area->getIsCRPEnabled();
}

// True only when the current colour mode uses a profile and no profile data is there. With no
// model, accessor or mode it is false, so startPrint goes on. The last test may use colors because
// a mode can only have come from a non-null accessor.
bool MainWindowPrintStart::isPrinterProfileMissing() const {
    const auto mainModel = window_.getModel();
    const model::IColorManagementAccessor* colors =
        mainModel ? mainModel->getColorManagementAccessor() : nullptr;
    const auto mode = colors ? colors->currentColorMode() : nullptr;
    return mode && mode->getIsUsingProfile() && !colors->currentProfileData();
}

// Empty when there is no model or colour management, which startPrint treats the same as no
// profile gone.
std::string MainWindowPrintStart::goneFavoriteProfile() const {
    const auto mainModel = window_.getModel();
    const auto colors = mainModel ? mainModel->getColorManagement() : nullptr;
    return colors ? colors->goneFavoriteProfilePath() : std::string();
}

void MainWindowPrintStart::openPrintConfirmWindow() {
    const auto mainModel = window_.getModel();
    if (!mainModel) {
        return;
    }
    const auto categories = window_.getLayoutCategoryType();
    const bool nesting =
        categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting;
    auto window = PrintConfirmWindowPresentationModel::create(
        &window_, mainModel->getColorManagementAccessor(), mainModel->getPrintSettingAccessor(),
        mainModel->getLayoutAccessor(), mainModel->getCorrectionSettingsAccessor(), nesting,
        isCrpPrint());
    if (window) {
        // A window closed without an answer confirms nothing.
        isPrintConfirmed_ = false;
        // The flag is cleared before this call, not after: the window is answered and closed while
        // the call runs, and clearing it later would wipe out that answer.
        window_.setPrintConfirmWindow(window);
    }
}

// The answer is read before the window is released at the end. A cancelled window leaves the
// stored preference as it was, even if its box was ticked.
void MainWindowPrintStart::closePrintConfirmWindow() {
    if (const auto window = window_.getPrintConfirmWindow()) {
        isPrintConfirmed_ = window->getIsSuccess();
        if (isPrintConfirmed_) {
            common::Preferences* store = common::Preferences::getStandard();
            // Stored inverted: a ticked "do not show" saves false, and the next startPrint then
            // skips the question.
            store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW,
                            !window->getIsNotShowPrintConfirmWindow());
            store->save();
        }
    }
    window_.setPrintConfirmWindow(nullptr);
}

// Returns without printing when the model, the mediator, the print mediator or the window cannot
// be had.
void MainWindowPrintStart::openPrintProgressWindow() {
    const auto mainModel = window_.getModel();
    const auto mediator = window_.getMediator();
    if (!mainModel || !mediator) {
        return;
    }
    auto printMediator = door::createPrintMediator(*mediator, mainModel->getErrorHandler());
    if (!printMediator) {
        // Nothing could print: no window that would never end.
        return;
    }
    const bool crp = isCrpPrint();
    auto window = PrintProgressWindowPresentationModel::create(&window_, window_.getNumberOfCopy(),
                                                               printMediator, crp);
    if (!window) {
        return;
    }
    const auto job = PrintProgressWindowPresentationModel::jobOptions(
        window_.getNumberOfCopy(), mainModel->getOtherSettingData().get());
    // Started before the window is set, because setting it does not return until the window has
    // closed; in the other order the job would begin only after that.
    window->print(mainModel->getImageCacheSystemID(), job);
    // Modal: the print has ended and the window closed when this returns.
    window_.setPrintProgressWindow(window);
    // The local shared pointer keeps the progress model alive here, although
    // closePrintProgressWindow has already cleared the window's own reference, so the result can
    // still be read.
    ResultMessageAction::showErrorMessageIfNecessary(&window_, window->getResult(),
                                                     window->getResultArguments(), nullptr);
    // Told apart from the print's result, so a refused history save is reported even when the
    // print itself went well.
    if (window->isPrintHistoryNotSaved()) {
        const auto [file, error] = window->printHistoryRefusal();
        ResultMessageAction::showRefusedSave(&window_, MQTResult::PrintHistoryNotSaved, file,
                                             error);
    }
    // The print's history entry is written beside the entries it read: one
    // that did not read was kept aside, and is said now.
    tellUnreadableUserData(&window_, mainModel);
}

// The progress window is dropped for every category; the roll length is touched only for nesting,
// matching the condition in startPrint.
void MainWindowPrintStart::closePrintProgressWindow() {
    window_.setPrintProgressWindow(nullptr);
    const auto categories = window_.getLayoutCategoryType();
    if (categories && categories->getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
        // The preview shows the roll at its preview length again.
        applyNestingRollPaperSize(true);
    }
}

// Lets the input bin decide the media type, but only if every test below passes; otherwise the
// settings stay untouched. For example, a custom favourite with an automatic profile and ROLL_02
// selected goes through, provided that the printer's settings use easy print settings and the area
// is not using them already.
void MainWindowPrintStart::runEasyPrintSettings() {
    if (window_.getRegisteredPrinters().empty()) {
        return;
    }
    const auto mainModel = window_.getModel();
    const auto panel = window_.getBasicSettingsPanelUserControlViewModel();
    const auto area = panel ? panel->getPrintSettingsAreaViewModel() : nullptr;
    const model::IPrintSettingAccessor* printSetting =
        mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
    const auto favorite = window_.getCurrentFavorite();
    if (!area || !printSetting || !favorite) {
        return;
    }
    const model::FavoriteTypeID type = favorite->getTypeId();
    if (!printSetting->useEasyPrintSettings() || type == model::FavoriteTypeRelation) {
        return;
    }
    if ((type != model::FavoriteTypePrinterDefault && type != model::FavoriteTypeCustom) ||
        area->getIsUsingEasyPrintSettings()) {
        return;
    }
    // Both choices are needed: a profile picked by hand or a source that is not a listed roll
    // leaves the media type alone.
    if (!isSelectedUsingProfileAuto() || !isSelectedRollPaperExceptAuto()) {
        return;
    }
    area->applyMediaTypeByInputBin();
}

// Needs profile data to be present, whereas isPrinterProfileMissing needs it absent, so the two
// cannot both be true for the same colour state.
bool MainWindowPrintStart::isSelectedUsingProfileAuto() const {
    const auto mainModel = window_.getModel();
    const model::IColorManagementAccessor* colors =
        mainModel ? mainModel->getColorManagementAccessor() : nullptr;
    const auto mode = colors ? colors->currentColorMode() : nullptr;
    const auto profile = colors ? colors->currentProfileData() : nullptr;
    return mode && profile && mode->getIsUsingProfile() && profile->getIsAuto();
}

// Only the ten listed ids count, matched exactly: ROLL_03 gives true, while ROLL_3, ROLL_11 or an
// automatic source gives false. No selected bin also gives false.
bool MainWindowPrintStart::isSelectedRollPaperExceptAuto() const {
    const auto mainModel = window_.getModel();
    const model::IPrintSettingAccessor* printSetting =
        mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
    const auto bin = printSetting ? printSetting->getCurrentInputBin() : nullptr;
    if (!bin) {
        return false;
    }
    const std::string id = bin->getId();
    // id is a std::string, so the comparison looks at the characters and not at the addresses of
    // the literals.
    return std::any_of(kInputBinRollIds.begin(), kInputBinRollIds.end(),
                       [&](const char* roll) { return id == roll; });
}

} // namespace qmk::view_model
