/*
 * Adds to the main window's base view model the state that is worked out on the view side, and
 * carries drags to the presentation model. Most of it hangs on didChangeValueForKey: new copy text
 * is parsed into the copy count, a new tool bar is watched for its zoom preset, and a printer list
 * that came before its current printer is sent again later. The zoom preset alone decides whether
 * the paper info is hidden. The tool bar watch is started at initialisation and must be ended
 * before this object goes.
 */
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"

#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentation/toolbar/IToolBarAreaOwner.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKFavoriteRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMainWindowViewModelBase, QMKMainWindowViewModel)

QMKMainWindowViewModel::QMKMainWindowViewModel()
    : zoomPresetWatch_(*this) {}

// The tool bar keeps a plain pointer to zoomPresetWatch_, a member of this object, so the
// registration must go while that member still exists.
QMKMainWindowViewModel::~QMKMainWindowViewModel() {
    unwatchToolBar();
}

// The base class comes first, since both the tool bar and the copy count are read from the state
// it sets up.
void QMKMainWindowViewModel::initWithPresentationModel(
    const std::shared_ptr<PresentationModelType>& pm) {
    QMKMainWindowViewModelBase::initWithPresentationModel(pm);
    watchToolBar();
    // Goes through the setter, so the text is announced and then parsed straight back into
    // numberOfCopy.
    setNumberOfCopyString(std::to_string(numberOfCopy()));
}

// There is no check for an equal value: setting the same text again still announces it and sets
// the count from it once more.
void QMKMainWindowViewModel::setNumberOfCopyString(std::optional<std::string> text) {
    willChangeValueForKey("numberOfCopyString");
    numberOfCopyString_ = std::move(text);
    didChangeValueForKey("numberOfCopyString");
}

void QMKMainWindowViewModel::setIsPreviewPaperInfoHidden(bool hidden) {
    // Lets updatePaperInfoHidden run on every zoom or tool bar change without needless
    // notifications.
    if (hidden == isPreviewPaperInfoHidden_) {
        return;
    }
    willChangeValueForKey("isPreviewPaperInfoHidden");
    isPreviewPaperInfoHidden_ = hidden;
    didChangeValueForKey("isPreviewPaperInfoHidden");
}

// Reads the leading whole number and stops at the first other character: " -7" gives -7, "12abc"
// gives 12, and "abc", empty or absent text gives 0. Values beyond the int32 range are held at its
// ends.
int32_t QMKMainWindowViewModel::intValueOfText(const std::optional<std::string>& text) {
    if (!text) {
        return 0;
    }
    const std::string& s = *text;
    size_t at = 0;
    while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\n' || s[at] == '\r' ||
                             s[at] == '\f' || s[at] == '\v')) {
        ++at;
    }
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        negative = s[at] == '-';
        ++at;
    }
    // Accumulated as a magnitude one past the int's range at most.
    constexpr int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
        magnitude = magnitude * 10 + (s[at] - '0');
        // Capping at 2147483648 after each digit keeps the next multiplication by ten far inside
        // int64, however long the text is.
        if (magnitude > limit) {
            magnitude = limit;
        }
        ++at;
    }
    if (negative) {
        // The cap is one above the int32 maximum so that -2147483648 can be reached exactly.
        return static_cast<int32_t>(-magnitude);
    }
    // A positive number has one value less to use, so 2147483648 becomes 2147483647 here.
    return static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
}

// The base class tells the observers first, so they hear of a key before the changes derived from
// it are made.
void QMKMainWindowViewModel::didChangeValueForKey(std::string_view key) {
    QMKMainWindowViewModelBase::didChangeValueForKey(key);
    if (key == "numberOfCopyString") {
        // Text without a number therefore sets the count to 0.
        setNumberOfCopy(intValueOfText(numberOfCopyString_));
    } else if (key == "toolBarArea") {
        // The watch must move to the new tool bar, and the hidden state must be worked out anew,
        // because the new one may already have another zoom preset.
        watchToolBar();
        updatePaperInfoHidden();
    } else if (key == "registeredPrinterItems") {
        // A list without the current printer is told again once the printer
        // that is to be current in it has arrived.
        const auto& items = registeredPrinterItems();
        const auto& current = currentPrinter();
        // The printer is looked up by pointer, so an equal printer in another object counts as
        // missing.
        if (!items || !current ||
            std::find(items->begin(), items->end(), current) == items->end()) {
            needsToResetRegisteredPrinterItems_ = true;
        }
    } else if (key == "currentPrinter") {
        if (needsToResetRegisteredPrinterItems_) {
            // Sent again now that the current printer has been announced. The flag falls
            // afterwards, so the list is repeated once at most for each change of printer.
            registeredPrinterItemsChanged(registeredPrinterItems());
            needsToResetRegisteredPrinterItems_ = false;
        }
    }
}

// ---- the drags over the window ----

namespace {

using MainWindowDragMember = void (view_model::MainWindowPresentationModelBase::*)(
    const std::shared_ptr<view_model::DragEventDataPresentationModel>&);

// Shared path of three of the four drag commands. Both the view model and the presentation model
// are held by strong references, so neither can vanish while the member runs. A drag without data
// still reaches the member, as a null pointer.
void mainWindowDragCommand(QMKMainWindowViewModelBase& self,
                           const std::shared_ptr<QMKDragEventDataViewModel>& data,
                           MainWindowDragMember member) {
    const auto keep = self.weak_from_this().lock();
    const auto pm = self.presentationModel();
    if (!pm) {
        return;
    }
    ((*pm).*member)(data ? data->sharedPresentationModel() : nullptr);
}

} // namespace

void QMKMainWindowViewModelBase::draggingOver(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    mainWindowDragCommand(*this, data, &view_model::MainWindowPresentationModelBase::draggingOver);
}

void QMKMainWindowViewModelBase::acceptDrop(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    mainWindowDragCommand(*this, data, &view_model::MainWindowPresentationModelBase::acceptDrop);
}

void QMKMainWindowViewModelBase::draggingOverImageFile(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    mainWindowDragCommand(*this, data,
                          &view_model::MainWindowPresentationModelBase::draggingOverImageFile);
}

// Does not use mainWindowDragCommand, because the call goes to an interface and not to a member of
// the presentation model base. If the presentation model does not implement that interface, the
// drop is ignored.
void QMKMainWindowViewModelBase::acceptDropImageFile(
    const std::shared_ptr<QMKDragEventDataViewModel>& data) {
    const auto keep = weak_from_this().lock();
    const auto pm = presentationModel();
    if (!pm) {
        return;
    }
    // The window imports dropped files as the strip's owner.
    if (auto* owner = dynamic_cast<view_model::IToolBarAreaOwner*>(pm.get())) {
        owner->acceptDropImageFile(data ? data->sharedPresentationModel() : nullptr);
    }
}

// ---- end of the drags over the window ----

void QMKMainWindowViewModel::ZoomPresetWatch::valueDidChange(QMKObjectViewModel&,
                                                             std::string_view) {
    // The sender and key are not looked at, as this watch is registered for the zoom preset only.
    window_.updatePaperInfoHidden();
}

// May be called repeatedly: it registers once per tool bar, and a null tool bar just ends the old
// watch.
void QMKMainWindowViewModel::watchToolBar() {
    const auto& bar = toolBarArea();
    // Without this test a repeated call would remove the registration and add it again for the
    // same tool bar.
    if (bar && bar == watchedToolBar_.lock()) {
        return;
    }
    unwatchToolBar();
    if (bar) {
        bar->addObserver(zoomPresetWatch_, "currentZoomPresetID");
        // Held weakly, so the watch does not prolong the tool bar's life.
        watchedToolBar_ = bar;
    }
}

void QMKMainWindowViewModel::unwatchToolBar() {
    // When the old tool bar is already gone, its list of observers went with it and there is
    // nothing to remove.
    if (const auto old = watchedToolBar_.lock()) {
        old->removeObserver(zoomPresetWatch_, "currentZoomPresetID");
    }
    watchedToolBar_.reset();
}

void QMKMainWindowViewModel::updatePaperInfoHidden() {
    const auto& bar = toolBarArea();
    // The paper info shows for zoom preset 1 alone; with no tool bar it is hidden.
    setIsPreviewPaperInfoHidden(!bar || bar->currentZoomPresetID() != 1);
}

} // namespace qmk::ui
