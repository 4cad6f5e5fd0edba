/*
 * Turns action names into commands on the floating menu's view model and runs the dialogs that the
 * view model opens. A table maps each name to a method, and the named methods further down are
 * shorthands that go through performAction. Dialogs work the other way round: when a window key of
 * the view model changes, windowKeyChanged finds the slot with that key and passes it the new
 * window.
 */
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewControllerBase.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"

#include <functional>
#include <string>
#include <utility>

namespace qmk::ui {

namespace {

using FloatingMenuCommand = void (QMKPreviewFloatingMenuViewModel::*)();

// The name is compared exactly, case included, and the command is called on the view model current
// at that time.
struct FloatingMenuAction {
    std::string_view name;
    FloatingMenuCommand command;
};

constexpr FloatingMenuAction kFloatingMenuActions[] = {
    {"setImageSlotSize", &QMKPreviewFloatingMenuViewModel::setImageSlotSize},
    {"setImageSlotContent", &QMKPreviewFloatingMenuViewModel::setImageSlotContent},
    {"trim", &QMKPreviewFloatingMenuViewModel::trim},
    {"rotate", &QMKPreviewFloatingMenuViewModel::rotate},
    {"openPaperSizeSettingWindow", &QMKPreviewFloatingMenuViewModel::openPaperSizeSettingWindow},
    {"openTrimSettingWindow", &QMKPreviewFloatingMenuViewModel::openTrimSettingWindow},
    {"openGwImageEditWindow", &QMKPreviewFloatingMenuViewModel::openGwImageEditWindow},
};

// The constructor makes one slot for each key, and windowKeyChanged ignores keys that are not
// listed here. A new dialog needs its key here and an interface that interfaceForKey knows.
constexpr std::string_view kFloatingMenuDialogKeys[] = {"paperSizeSettingWindow",
                                                        "trimSettingWindow", "gwImageEditWindow"};

} // namespace

QMKPreviewFloatingMenuViewControllerBase::QMKPreviewFloatingMenuViewControllerBase()
    : QMKViewController("ImageSlotLeftClickMenu") {
    for (const std::string_view key : kFloatingMenuDialogKeys) {
        dialogs_.push_back(std::make_unique<ChildWindowSlot>(
            std::string(key), QMKDialogWindowControllers::factory(
                                  std::string(QMKDialogWindowControllers::interfaceForKey(key)))));
    }
}

std::shared_ptr<QMKPreviewFloatingMenuViewModel>
QMKPreviewFloatingMenuViewControllerBase::floatingMenu() const {
    return std::dynamic_pointer_cast<QMKPreviewFloatingMenuViewModel>(representedObject());
}

bool QMKPreviewFloatingMenuViewControllerBase::performAction(std::string_view name) {
    for (const FloatingMenuAction& action : kFloatingMenuActions) {
        if (action.name != name) {
            continue;
        }
        // The view model is fetched inside the callback, so a menu without one performs nothing.
        runAction([this, command = action.command] {
            if (const auto menu = floatingMenu()) {
                ((*menu).*command)();
            }
        });
        // True means the name is known, not that a command ran: with no view model it is still
        // true. QMKPreviewFloatingMenuViewController asks its next responder only on false, so
        // "trim" without a view model stops here, while an unlisted name goes on.
        return true;
    }
    return false;
}

// This and the methods below discard the result of performAction; their names are all in the
// table, so it is true each time.
void QMKPreviewFloatingMenuViewControllerBase::setImageSlotSize() {
    performAction("setImageSlotSize");
}
void QMKPreviewFloatingMenuViewControllerBase::setImageSlotContent() {
    performAction("setImageSlotContent");
}
void QMKPreviewFloatingMenuViewControllerBase::trim() {
    performAction("trim");
}
void QMKPreviewFloatingMenuViewControllerBase::rotate() {
    performAction("rotate");
}
void QMKPreviewFloatingMenuViewControllerBase::openPaperSizeSettingWindow() {
    performAction("openPaperSizeSettingWindow");
}
void QMKPreviewFloatingMenuViewControllerBase::openTrimSettingWindow() {
    performAction("openTrimSettingWindow");
}
void QMKPreviewFloatingMenuViewControllerBase::openGwImageEditWindow() {
    performAction("openGwImageEditWindow");
}

bool QMKPreviewFloatingMenuViewControllerBase::validateAction(std::string_view name) const {
    const auto menu = floatingMenu();
    // These three actions need a view model that permits them; without a view model they are
    // disabled.
    if (name == "setImageSlotSize") {
        return menu && menu->canSetImageSlotSize();
    }
    if (name == "trim") {
        return menu && menu->canTrim();
    }
    if (name == "rotate") {
        return menu && menu->canRotate();
    }
    // Other names count as enabled, including unknown ones and even when there is no view model.
    return true;
}

// The slot stays owned by dialogs_, so the pointer is good only while this controller lives. Null
// when no slot has the key.
ChildWindowSlot* QMKPreviewFloatingMenuViewControllerBase::childWindow(std::string_view key) {
    for (const auto& dialog : dialogs_) {
        if (dialog->key() == key) {
            return dialog.get();
        }
    }
    return nullptr;
}

void QMKPreviewFloatingMenuViewControllerBase::windowKeyChanged(
    QMKObjectViewModel& viewModel, std::string_view key,
    const std::shared_ptr<QMKWindowViewModel>& window) {
    ChildWindowSlot* dialog = childWindow(key);
    // A notice from a view model that is no longer represented is dropped, so a replaced menu
    // cannot open or close a dialog here.
    if (!dialog || &viewModel != representedObject().get()) {
        return;
    }
    // The slot runs the dialog modally; the controller stays until it returns.
    const auto keep = shared_from_this();
    dialog->changed(window);
}

} // namespace qmk::ui
