// The pattern print window's printing: the check before a print, the confirmation
// and progress windows. The rest of the window is in
// PatternPrintWindowPresentationModel.cpp.

#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/printjob/JobOutputSetting.h"

#include <exception>
#include <utility>

namespace qmk::view_model {

namespace {

// Takes a print from the start command through an installable check and an optional confirmation
// to the progress window. The check lives in one static here, shared by every pattern print
// window, and while it is empty nothing prints. isPrintConfirmed carries the user's answer from
// onClosePrintConfirmWindow back to onStartPrint, which reads it as soon as
// onOpenPrintConfirmWindow returns, so the confirmation must have been closed by then for the
// print to go on.
PatternPrintWindowPresentationModel::PrintCheck& patternPrintCheck() {
    static PatternPrintWindowPresentationModel::PrintCheck check;
    return check;
}

} // namespace

// Replaces the check for the whole process, not for one window. Passing an empty function blocks
// printing.
void PatternPrintWindowPresentationModel::setPrintCheck(PrintCheck check) {
    patternPrintCheck() = std::move(check);
}

// ---- printing ----

void PatternPrintWindowPresentationModel::onStartPrint() {
    try {
        const auto model = getModel();
        if (!model) {
            return;
        }
        const auto& check = patternPrintCheck();
        if (!check || !check(*model, this)) {
            return;
        }
        const common::Preferences* store = common::Preferences::getStandard();
        // Without a preferences store the question is skipped and the print counts as confirmed.
        if (store &&
            store->getBoolValue(common::preferences_keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW)) {
            // Cleared first so that a yes from an earlier print cannot count for this one. It also
            // stays false when the confirmation model cannot be created, and the print then stops.
            isPrintConfirmed = false;
            onOpenPrintConfirmWindow();
            if (!isPrintConfirmed) {
                return;
            }
        } else {
            isPrintConfirmed = true;
        }
        onOpenPrintProgressWindow();
        common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_PRINTING);
    } catch (const std::exception&) {
        ResultMessageAction::showErrorMessageIfNecessary(this, MQTResult::ErrorOccurred);
    }
}

void PatternPrintWindowPresentationModel::onOpenPrintConfirmWindow() {
    const auto model = getModel();
    if (!model) {
        return;
    }
    if (auto confirm = PrintConfirmWindowPresentationModel::create(
            this, model->getColorManagementAccessor(), model->getPrintSettingAccessor(),
            model->getLayoutAccessor(), model->getCorrectionSettingsAccessor(), false, false)) {
        setPrintConfirmWindow(std::move(confirm));
    }
}

void PatternPrintWindowPresentationModel::onClosePrintConfirmWindow() {
    if (const auto confirm = getPrintConfirmWindow()) {
        // The answer has to be read before the window property is cleared below.
        isPrintConfirmed = confirm->getIsSuccess();
        if (isPrintConfirmed) {
            if (common::Preferences* store = common::Preferences::getStandard()) {
                // The preference says whether to show the window, while the window reports whether
                // not to show it, hence the negation: a ticked box (true) is stored as false. This
                // happens just after a confirmed print, so ticking the box and then cancelling
                // leaves the preference as it was.
                store->setValue(common::preferences_keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW,
                                !confirm->getIsNotShowPrintConfirmWindow());
                store->save();
            }
        }
    }
    setPrintConfirmWindow(nullptr);
}

void PatternPrintWindowPresentationModel::onOpenPrintProgressWindow() {
    const auto model = getModel();
    const auto mediator = getMediator();
    if (!model || !mediator) {
        return;
    }
    // The print gets a mediator created from the window's own one, together with the model's error
    // handler.
    const auto printMediator = door::createPrintMediator(*mediator, model->getErrorHandler());
    const auto progress =
        PrintProgressWindowPresentationModel::create(this, 1, printMediator, false);
    if (!progress) {
        return;
    }
    const auto job =
        PrintProgressWindowPresentationModel::jobOptions(1, model->getOtherSettingData().get());
    // The job is handed over before the progress model is set on the window. The result is then
    // read through the local pointer, because onClosePrintProgressWindow may already have set the
    // property to null.
    progress->print(model->getImageCacheSystemID(), job);
    setPrintProgressWindow(progress);
    ResultMessageAction::showErrorMessageIfNecessary(this, progress->getResult(),
                                                     progress->getResultArguments(), nullptr);
}

void PatternPrintWindowPresentationModel::onClosePrintProgressWindow() {
    setPrintProgressWindow(nullptr);
}

} // namespace qmk::view_model
