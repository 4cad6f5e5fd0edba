/*
 * Takes the running program through its dialogs by clicks, menu items and view model calls, and
 * has each window it visits photographed. The heart is open: it arms one timer poll per expected
 * window, runs the opener, then waits until all of them have been visited and closed. A poll that
 * finds its window hands it to visit, which photographs it, runs its nested opens, closes it and
 * watches it go. Because the work hangs on timers, it goes on inside a dialog's own modal event
 * loop. The dialogs build on each other, so the order of calls in run matters.
 */
#include "WindowTour.h"

#include "TourStep.h"

// The area controllers' headers use these classes whole.
#include "qmk/ui/views/MQTSlider.h"

#include <QLineEdit>

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/QMKAreaViewController.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKConfigurationInfoViewController.h"
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKOtherSettingsWindowController.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"
#include "qmk/ui/shell/QMKPrintSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKWindowController.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/views/MQTPatternPrintPreviewView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "printeremu/PrinterEmulator.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::tour {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ui::ChildWindowSlot;
using ui::QMKWindowController;

using SlotFinder = std::function<ChildWindowSlot*()>;

// One window the tour opens: where its opener holds its controller (or, for
// a window without one, how to find it), what is done inside it before it
// closes (the windows it opens), and how the user closes it.
struct Window {
    // The interface file, and the picture's name unless `picture` is given;
    // empty: whichever window the slot shows, named by its interface file.
    std::string name{};
    // Asked again on each tick, since an opener may fill its slot only some time after it runs. It
    // takes precedence over find; a Window needs one of the two, because shownWindow calls find
    // without a test when there is no slot.
    SlotFinder slot{};
    // For windows such as message boxes, which no ChildWindowSlot holds. No controller comes with
    // the widget, so the interface name cannot be checked and the Window must give its own name
    // for messages and picture.
    std::function<QWidget*()> find{};
    // Runs after the photograph and before the closing, so what it changes does not appear in the
    // picture. The controller it receives is null for a window found through find.
    std::function<void(QMKWindowController*, QWidget&)> inside{};
    // Without one, Cancel, the close button or Escape; a window that closes
    // by itself (a progress window) is left to do so.
    std::function<void(QWidget&)> close{};
    // A name without ".png", which visit appends. It keeps pictures apart when the same interface
    // file is visited more than once, as the paper size list is from the print settings and from
    // the floating menu.
    std::string picture{};
    bool closesItself = false;
    // What the window shows before it is photographed (a rendering it
    // waits for); without one it is photographed once shown.
    std::function<bool(QWidget&)> ready{};
};

// Calls tick every 10 ms until it answers true; the timer rests while
// tick runs, so a tick that runs the events is not entered again.
void poll(const std::function<bool()>& tick) {
    // Owned by the application object, because the poll outlives the call that starts it. The
    // connected lambda holds its own copy of tick, so whatever tick captures must be held by value
    // or live until tick answers true.
    auto* timer = new QTimer(qApp);
    // Single shot is what makes the timer rest: a visit may spend seconds in nested event loops
    // within one tick, and the next tick comes 10 ms after that one has returned, not during it.
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [timer, tick] {
        if (tick()) {
            // Deleting the timer directly would destroy it, and this lambda with it, while its own
            // signal is still being delivered; deleteLater puts that off to the event loop.
            timer->deleteLater();
        } else {
            timer->start(10);
        }
    });
    timer->start(10);
}

// How long a window has to show a rendering it waits for.
constexpr std::chrono::seconds kRenderingPatience{60};

// True when the label of that name shows a picture.
bool showsPicture(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label != nullptr && label->isVisible() && !label->pixmap().isNull();
}

// How late the printer answers while a window that closes on its answer is
// to be seen: far longer than the tour takes to find a shown window.
constexpr std::chrono::milliseconds kSeenAnswerDelay{1000};

// A widget counts as visible as soon as show() is called, before the window system has put it on
// the screen. Asking for exposure as well holds a visit back until there is something to
// photograph. A widget without a window handle of its own is never taken as shown.
bool isShown(const QWidget* window) {
    return window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

// The search goes through all descendants and also finds hidden and disabled buttons, so callers
// check those states themselves. A null root gives null, which lets clickButton report an area
// without a view the same way as an absent button.
QAbstractButton* buttonNamed(QWidget* root, const char* name) {
    if (root == nullptr) {
        return nullptr;
    }
    return root->findChild<QAbstractButton*>(QLatin1String(name));
}

// Clicks the button of that name as the user would; the tour ends when it
// is missing or disabled.
void clickButton(QWidget* root, const char* name) {
    QAbstractButton* button = buttonNamed(root, name);
    if (button == nullptr) {
        fail(std::string("there is no button ") + name);
    }
    // QAbstractButton::click does nothing on a disabled button, so without this check the tour
    // would only stop later, with a window that did not open, instead of naming the button at
    // fault.
    if (!button->isEnabled()) {
        fail(std::string("the button ") + name + " is disabled");
    }
    // This may not return until the dialog it opens is closed, if the handler runs a modal loop.
    // The polls armed by open do their work during that time.
    button->click();
}

// Cancel is tried before Close, so a window that has both is left without applying anything
// through its OK button. A hidden or disabled button is passed over, and Escape is sent to the
// window only when neither of the two can be clicked.
void closeAsUser(QWidget& window) {
    for (const char* name : {"cancelButton", "closeButton"}) {
        QAbstractButton* button = buttonNamed(&window, name);
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QTest::keyClick(&window, Qt::Key_Escape);
}

// The program's message box on top, if it is one.
QWidget* messageBoxShown() {
    // The cast gives null both when no modal widget is up and when the modal widget is another
    // kind of dialog, so this can be polled at any time.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The message box answered with its OK (or Yes) button.
void acceptMessage(QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (box == nullptr || box->buttons().isEmpty()) {
        fail("the message box has no button");
    }
    // Roles are compared rather than button texts, so the language of the box does not matter. For
    // a Yes/No box this clicks Yes.
    for (QAbstractButton* each : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(each);
        if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
            each->click();
            return;
        }
    }
    // Reached by a box without an accepting button, for instance one that offers only Close; its
    // first button is then the way out. The check above guarantees that there is one.
    box->buttons().front()->click();
}

// The ConfirmWindow on top: a modal window with the question's two buttons.
QWidget* confirmWindowShown() {
    // The window is recognised by its two button names, not by its class or a slot, since the
    // question can come from any opener. Hidden buttons count too, so whoever answers it checks
    // which one can be clicked.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && buttonNamed(modal, "firstButton") != nullptr &&
                   buttonNamed(modal, "secondButton") != nullptr
               ? modal
               : nullptr;
}

// Holds the controllers of the main window and its areas for one run. The polls and openers
// capture this object by pointer, so it has to stay alive until they are done; open ensures that
// by returning only after its windows have been visited and closed.
class WindowTour {
public:
    // The view model is read through main_, so main_ must stay declared before viewModel_: members
    // are initialised in the order of their declaration, not in the order of this list.
    WindowTour(ui::QMKApplicationDelegate& delegate, TourPictures& pictures,
               printeremu::PrinterEmulator& printer, printeremu::PrinterEmulator* second = nullptr)
        : pictures_(pictures)
        , printer_(printer)
        , second_(second)
        , main_(delegate.mainWindowController())
        , mainWindow_(delegate.mainWindow())
        , viewModel_(main_->mainWindowViewModel()) {
        using Area = ui::QMKMainWindowControllerBase;
        // areaController hands out a general type; a cast to the wrong class gives null just as an
        // absent area does, and the check below catches both before any member is used.
        basic_ = std::dynamic_pointer_cast<ui::QMKBasicSettingsPanelUserControlViewController>(
            main_->areaController(Area::BasicSettingsPanel));
        colour_ = std::dynamic_pointer_cast<ui::QMKAreaViewController>(
            main_->areaController(Area::ColorSettingsPanel));
        preview_ = std::dynamic_pointer_cast<ui::QMKPreviewAreaViewController>(
            main_->areaController(Area::PreviewArea));
        // The code after this check and after the others like it uses the pointers without a
        // further test, so it relies on fail not returning.
        if (!basic_ || !colour_ || !preview_ || !viewModel_) {
            fail("the main window lacks an area's controller");
        }
        printSettings_ = basic_->printSettingsAreaViewModelViewController();
        layout_ = basic_->layoutSettingsAreaViewModelViewController();
        // The layout area can be held by the basic settings panel or directly by the main window.
        // The panel is asked first, and the main window only when the panel has none.
        if (!layout_) {
            layout_ = std::dynamic_pointer_cast<ui::QMKLayoutSettingsAreaViewController>(
                main_->areaController(Area::LayoutSettingsArea));
        }
        colourManagement_ = basic_->colorManagementSettingsAreaViewModelViewController();
        frame_ = basic_->gwFrameSettingsAreaViewModelViewController();
        if (!printSettings_ || !layout_ || !colourManagement_ || !frame_) {
            fail("the basic settings panel lacks an area's controller");
        }
    }

    // The main window's dialogs come first, among them the registration of the second printer and
    // the printed page. The paper size branch of the floating menu runs before any category is
    // chosen here, the index layout after arrange, and the image edit and frame dialogs after
    // gallery wrap. Moving a call across a chooseCategory changes which controls it meets.
    void run() {
        mainWindowDialogs();
        printSettingsDialogs();
        floatingMenuDialogs("PaperSizeSettingWindow");
        layoutDialogs();
        colourDialogs();
        chooseCategory(model::kCategoryArrange, "arrange");
        indexLayoutDialogs();
        chooseCategory(model::kCategoryGalleryWrap, "gallery wrap");
        // The main window of the gallery wrap: its preview's two tabs above
        // the wrap, the frame's settings in the panel.
        step("the gallery wrap's preview tabs are shown", [this] {
            // Looked up anew on every try, so it does not matter whether the view is created with
            // the window or only when the category changes.
            auto* tabs =
                mainWindow_->findChild<QWidget*>(QStringLiteral("gwPreviewTypeSwitchView"));
            return tabs != nullptr && tabs->isVisible();
        });
        // Taken directly rather than through open, because the main window is neither opened nor
        // closed by the tour. The file name and the window name differ, so the picture stands for
        // this state of the window.
        pictures_.take(mainWindow_, "MainWindow-gallerywrap.png", "MainWindow");
        floatingMenuDialogs("GWImageEditWindow");
        frameDialogs();
    }

    // The windows of HDR print, for a photograph the RAW-development host
    // handed over marked for it: HDR print switched on in the colour
    // management area, then the correction setting window with its row, its
    // HRP preview (the photograph with and without HDR print) and, with LRP
    // on, its LRP preview of the three levels. Every question on the way is
    // agreed to.
    void hostPreviews() {
        // Questions may come up at several points here, even inside a modal loop that a click
        // started, so a repeating timer answers them instead of a call after each click. It runs
        // until stop at the end, through all the nested opens.
        QTimer agreeing;
        QObject::connect(&agreeing, &QTimer::timeout, [] {
            if (QWidget* question = confirmWindowShown()) {
                clickButton(question, "firstButton");
            } else if (QWidget* box = messageBoxShown()) {
                acceptMessage(*box);
            }
        });
        agreeing.start(100);
        auto* hrp =
            colourManagement_->view()->findChild<QAbstractButton*>(QStringLiteral("hrpCheckBox"));
        // The null test belongs to the condition, so once this step has passed hrp is known to
        // exist, and the lines after it use it without checking again.
        step("the colour management offers HDR print",
             [hrp] { return hrp != nullptr && hrp->isVisible() && hrp->isEnabled(); });
        // A click on a box that is already checked would switch HDR print off, so it is clicked
        // only when needed.
        if (!hrp->isChecked()) {
            hrp->click();
        }
        // The box may be checked while a question about it is still open. Waiting until no modal
        // widget is left gives the agreeing timer time to answer before the correction window is
        // opened.
        step("HDR print is on for the photograph",
             [hrp] { return hrp->isChecked() && QApplication::activeModalWidget() == nullptr; });
        // The window can be up before its table is filled. Exactly one row, and that row selected,
        // is asked for because the preview button pressed afterwards is meant to act on the host's
        // photograph.
        const auto hasRow = [](QWidget& window) {
            auto* table =
                window.findChild<QTableView*>(QStringLiteral("correctionSettingTableView"));
            return table != nullptr && table->model() != nullptr &&
                   table->model()->rowCount() == 1 && table->selectionModel() != nullptr &&
                   table->selectionModel()->hasSelection();
        };
        // Two opens are nested in the inside step, one for each preview, while the correction
        // window stays open beneath them. The picture name differs from the one colourDialogs
        // produces for the same window.
        open({{.name = "CorrectionSettingWindow",
               .slot = areaSlot(colourManagement_, "correctionSettingWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       // The preview is photographed only once its label holds a pixmap; a
                       // rendering gets kRenderingPatience, 60 seconds, instead of the patience of
                       // an ordinary step.
                       open(
                           {{.name = "HRPPreviewWindow",
                             .slot = childSlot(controller, "hrpPreviewWindow"),
                             .ready =
                                 [](QWidget& preview) {
                                     return showsPicture(preview, "currentImageView");
                                 }}},
                           [&window] { clickButton(&window, "previewButton"); },
                           "the HRP preview opened over the correction settings and closed");
                       // LRP shows only while it is on, as a favourite or
                       // the print history that had it leaves it: switched
                       // on through the window's view model.
                       auto* lrp =
                           window.findChild<QAbstractButton*>(QStringLiteral("lrpCheckBox"));
                       const auto correction =
                           std::dynamic_pointer_cast<ui::QMKCorrectionSettingWindowViewModel>(
                               controller->modelObject());
                       // Both are needed: the view model to switch LRP on, and the button to see
                       // that the window has followed.
                       if (lrp == nullptr || !correction) {
                           fail("the correction settings have no LRP switch");
                       }
                       correction->setIsLRP(true);
                       // Waits for the view to catch up with the view model, and for the
                       // correction window to be the top modal widget again, so that the next
                       // click does not land while the HRP preview or a question is still above
                       // it.
                       step("the correction settings show LRP on", [lrp, &window] {
                           return lrp->isVisible() && lrp->isChecked() &&
                                  QApplication::activeModalWidget() == &window;
                       });
                       // The same preview button as before, but with LRP on it is expected to open
                       // another window, held under another key. All three labels must show a
                       // picture, since one level may be rendered before the others.
                       open(
                           {{.name = "LRPPreviewWindow",
                             .slot = childSlot(controller, "lrpPreviewWindow"),
                             .ready =
                                 [](QWidget& preview) {
                                     return showsPicture(preview, "normalImageView") &&
                                            showsPicture(preview, "middleImageView") &&
                                            showsPicture(preview, "highImageView");
                                 }}},
                           [&window] { clickButton(&window, "previewButton"); },
                           "the LRP preview opened over the correction settings and closed");
                   },
               .picture = "CorrectionSettingWindow-HDRPrint",
               .ready = hasRow}},
             button(colourManagement_, "openCorrectionSettingWindowButton"),
             "the correction settings of the host's photograph opened and closed");
        agreeing.stop();
    }

private:
    // ---- where the openers hold their windows ----
    SlotFinder mainSlot(const char* key) const {
        // Held weakly, so a finder copied into a poll does not keep the controller alive; once the
        // controller is gone the finder gives null, which reads as "not shown yet". The key is
        // kept as a bare pointer, so pass string literals.
        const std::weak_ptr<ui::QMKMainWindowController> held = main_;
        return [held, key]() -> ChildWindowSlot* {
            const auto controller = held.lock();
            return controller ? controller->childWindow(key) : nullptr;
        };
    }
    template <class Area>
    static SlotFinder areaSlot(const std::shared_ptr<Area>& area, const char* key) {
        // Stored as the base class, whose dialog function is all the finder needs, so one template
        // serves the areas of every type used here.
        const std::weak_ptr<ui::QMKAreaViewController> held = area;
        return [held, key]() -> ChildWindowSlot* {
            const auto controller = held.lock();
            return controller ? controller->dialog(key) : nullptr;
        };
    }
    // A window the dialog's controller opens (the controller is alive while
    // its window is open, which is while this is asked).
    static SlotFinder childSlot(QMKWindowController* parent, const char* key) {
        // The controller is a QObject handed over as a plain pointer. QPointer turns null when it
        // is destroyed, so a late call gives no slot instead of reaching into a deleted object.
        const QPointer<QMKWindowController> held = parent;
        return
            [held, key]() -> ChildWindowSlot* { return held ? held->childWindow(key) : nullptr; };
    }

    // ---- the openers ----
    // The user's click into the main window before using its menus.
    void activateMainWindow(const std::string& what) const {
        // Activation is a request to the window system and takes effect only after events have
        // run. The step that follows therefore waits for it, and also covers the moment after a
        // dialog has closed when no window is active yet.
        if (QApplication::activeWindow() != mainWindow_) {
            mainWindow_->activateWindow();
        }
        step("the main window is active for " + what,
             [this] { return QApplication::activeWindow() == mainWindow_; });
    }
    // Gives a closure and looks nothing up yet. The item is found and tested when open runs the
    // opener, so its enabled state is the one of that moment.
    std::function<void()> menuItem(const char* action) const {
        return [this, action] {
            activateMainWindow(action);
            auto* item = mainWindow_->menuBar()->findChild<QAction*>(QLatin1String(action));
            if (item == nullptr) {
                fail(std::string("the main window's menus have no item ") + action);
            }
            // Like a button, a disabled action ignores trigger, so it is reported by name here
            // rather than as a window that did not open.
            if (!item->isEnabled()) {
                fail(std::string("the menu item ") + action + " is disabled");
            }
            item->trigger();
        };
    }
    template <class Controller>
    static std::function<void()> button(const std::shared_ptr<Controller>& area, const char* name) {
        // The closure shares ownership of the area, and it asks for the view only when it runs. A
        // closure can thus be made early, as for the paper information, and used inside another
        // opener.
        return [area, name] { clickButton(area->view(), name); };
    }

    // ---- the tour of a window ----
    QWidget* shownWindow(const Window& window, QMKWindowController** controller) const {
        // A null result means "not yet" and lets the poll try again. Only a window of the wrong
        // kind ends the tour at once, as waiting longer would not mend that.
        QWidget* shown = nullptr;
        *controller = nullptr;
        if (window.slot) {
            ChildWindowSlot* slot = window.slot();
            if (slot == nullptr || !slot->controller() || !slot->controller()->isWindowLoaded()) {
                return nullptr;
            }
            *controller = slot->controller().get();
            // One slot may in principle show different interface files, so the name is compared as
            // soon as the window is loaded. A Window with an empty name skips this and accepts
            // whatever the slot shows.
            if (!window.name.empty() && (*controller)->interfaceName() != window.name) {
                fail("the opener of " + window.name + " showed " + (*controller)->interfaceName());
            }
            shown = (*controller)->window();
        } else {
            shown = window.find();
        }
        // The controller may already be filled in when this gives null, so callers go by the
        // returned widget, not by the controller.
        return isShown(shown) ? shown : nullptr;
    }

    // Photographs the window, opens what it opens, closes it as the user
    // would and watches it close.
    void visit(const Window& window, QMKWindowController* controller, QWidget& shown) {
        // Without a given name the interface name stands in, which needs a controller. That is why
        // windows found through find carry a name in their description.
        const std::string name =
            window.name.empty() && controller ? controller->interfaceName() : window.name;
        progressed(name + " is shown");
        // This must come before the photograph, and the photograph before inside: several inside
        // steps set the printer's answer delay back to zero, which lets the window finish and
        // vanish.
        if (window.ready) {
            step(
                name + " shows its content", [&] { return window.ready(shown); },
                kRenderingPatience);
        }
        // An example: the printer search visited by address has the picture
        // "PrinterSearchWindow-Address", so the file is "PrinterSearchWindow-Address.png", while
        // "PrinterSearchWindow" is still passed as the window's name.
        pictures_.take(&shown, (window.picture.empty() ? name : window.picture) + ".png", name);
        if (window.inside) {
            window.inside(controller, shown);
        }
        // An explicit close wins over closesItself. A window that has neither is closed by
        // closeAsUser, and one that closes itself is only watched.
        if (window.close) {
            window.close(shown);
        } else if (!window.closesItself) {
            closeAsUser(shown);
        }
        const QPointer<QWidget> watched = &shown;
        // A window that closes when its work ends (a print) has longer.
        const auto patience = window.closesItself ? std::chrono::seconds(120) : kStepPatience;
        const auto deadline = Clock::now() + patience;
        const bool closesItself = window.closesItself;
        // The poll runs on after visit has returned, so everything it needs is captured by value.
        // A window counts as closed when it is hidden or deleted; the QPointer turns null in the
        // second case.
        poll([watched, deadline, name, patience, closesItself] {
            if (!watched || !watched->isVisible()) {
                return true;
            }
            if (Clock::now() > deadline) {
                fail("the window " + name + " did not close in " +
                     std::to_string(patience.count()) + " s");
            }
            // Its own deadline watches a window that closes when its work
            // ends: on a loaded machine that work may take longer than the
            // stall watch gives a step.
            if (closesItself) {
                // The stall watch compares against this time. Renewing it on every tick keeps the
                // watch quiet for as long as this poll runs, and the 120 seconds above remain the
                // limit.
                lastProgress() = Clock::now();
            }
            return false;
        });
    }

    // Runs the opener with the windows it shows one after the other: each
    // is visited once shown, and has five seconds from the closing of the
    // one before it (or from the start) to show.
    void open(std::vector<Window> windows, const std::function<void()>& opener,
              const std::string& what) {
        struct Seen {
            QPointer<QWidget> window;
            bool visited = false;
        };
        // Shared by the polls and the final step below. The polls hold it by value, so it lives as
        // long as the last of them, even if a timer is still waiting to be deleted when open
        // returns.
        const auto seen = std::make_shared<std::vector<Seen>>(windows.size());
        for (std::size_t at = 0; at < windows.size(); ++at) {
            // Shared so that the tick can move it although its lambda is called as const. An
            // example: of two windows the first stays up for 40 seconds; the second one's deadline
            // is pushed on with every tick during that time, and its own patience starts only once
            // the first has closed.
            const auto deadline = std::make_shared<Clock::time_point>(Clock::now() + kStepPatience);
            poll([this, at, seen, deadline, what, window = windows[at]] {
                // All polls start together but wait for their predecessor, so the windows are
                // taken strictly in the order of the list. A predecessor that was deleted counts
                // as closed, one that is merely hidden does too.
                if (at > 0) {
                    const Seen& before = (*seen)[at - 1];
                    if (!before.visited || (before.window && before.window->isVisible())) {
                        *deadline = Clock::now() + kStepPatience;
                        return false;
                    }
                }
                QMKWindowController* controller = nullptr;
                QWidget* shown = shownWindow(window, &controller);
                if (shown == nullptr) {
                    // The deadline is looked at only after a fruitless try, so a window that
                    // appears at the last moment is still visited.
                    if (Clock::now() > *deadline) {
                        fail("the window " + (window.name.empty() ? what : window.name) +
                             " did not open in 5 s");
                    }
                    return false;
                }
                (*seen)[at].window = shown;
                // The whole visit, with its nested opens, happens within this one tick. The
                // visited mark is set only afterwards, so the next poll and the final step cannot
                // move on while this window is still being worked in.
                visit(window, controller, *shown);
                (*seen)[at].visited = true;
                return true;
            });
        }
        // The polls must be armed before this. An opener that runs a modal dialog returns only
        // when the dialog has closed, and it is the polls' ticks in that dialog's event loop that
        // close it; armed afterwards, they would never get to run.
        opener();
        // Needed for openers that return at once, with their windows still to come. After a modal
        // opener the condition often holds already. It asks for visited as well as closed, since a
        // window that has not appeared yet is not visible either.
        step(what, [seen] {
            for (const Seen& each : *seen) {
                if (!each.visited || (each.window && each.window->isVisible())) {
                    return false;
                }
            }
            return true;
        });
    }

    // The second printer registered as a user does: "Search by IP Address"
    // chosen in the printer search, its address typed in the entry that
    // opens, OK, Search and OK again, its row marked, Add;
    // the status window then shows the registration's progress (the printer
    // answering late until the window has been photographed) and closes
    // itself when it is done.
    void registerSecondPrinter() {
        // Only tourWindows passes a second printer; the tour of the host previews leaves it null
        // and must not come here.
        if (second_ == nullptr) {
            fail("no second printer to register");
        }
        // Serves as the entry's close step, so the photograph shows the window before anything is
        // typed. The four parts are filled from left to right with the loopback address of the
        // second printer.
        const auto address = [](QWidget& window) {
            const char* parts[] = {"ipV4AddressFirst", "ipV4AddressSecond", "ipV4AddressThird",
                                   "ipV4AddressFourth"};
            const char* values[] = {"127", "0", "0", "2"};
            for (std::size_t at = 0; at < std::size(parts); ++at) {
                auto* part = window.findChild<QLineEdit*>(QLatin1String(parts[at]));
                if (part == nullptr) {
                    fail(std::string("the address entry has no ") + parts[at]);
                }
                part->setText(QLatin1String(values[at]));
                // QLineEdit emits editingFinished only for input by the user, not for setText, so
                // it is emitted by hand for whatever listens to it to take over the value.
                Q_EMIT part->editingFinished();
            }
            clickButton(&window, "okButton");
        };
        // The searched printer's row, once listed, marked; Add then offered.
        const auto marked = [](QWidget& window) {
            auto* list = window.findChild<QListWidget*>(QStringLiteral("printerInfoTable"));
            // The null test stands in the loop condition, so a window without the list simply
            // answers "not yet", as an empty list does. Rows that cannot be checked are skipped
            // even if they show the address.
            for (int row = 0; list != nullptr && row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if (item->text().contains(QLatin1String("127.0.0.2")) &&
                    (item->flags() & Qt::ItemIsUserCheckable)) {
                    // This runs on every try of the step below. Testing first means that the row
                    // is marked once, and later tries only look whether Add has become enabled.
                    if (item->checkState() != Qt::Checked) {
                        item->setCheckState(Qt::Checked);
                    }
                    QAbstractButton* add = buttonNamed(&window, "registerButton");
                    return add != nullptr && add->isEnabled();
                }
            }
            return false;
        };
        // The status line, once it tells the registration's progress.
        const auto registering = [](QWidget& window) {
            // The registration has its own pace: the stall watch waits.
            lastProgress() = Clock::now();
            // Asks for the second printer's address in the line, not just for any text, so the
            // picture shows its registration in progress rather than the window's initial state.
            const auto* line = window.findChild<QLabel*>(QStringLiteral("progressTextField"));
            return line != nullptr && line->text().contains(QLatin1String("127.0.0.2"));
        };
        // Two windows in sequence from one opener: Add closes the search and brings up the status
        // window. The second poll is armed from the start, and its deadline is pushed on for as
        // long as the search is being worked in.
        open({{.name = "PrinterSearchWindow",
               .slot = mainSlot("printerSearchWindow"),
               .inside =
                   [this, address, marked](QMKWindowController* controller, QWidget& window) {
                       open(
                           {{.name = "PrinterIPInputWindow",
                             .slot = childSlot(controller, "printerIPInputWindow"),
                             .close = address,
                             .picture = "PrinterIPInputWindow-SecondPrinter"}},
                           [&window] {
                               // "Search by IP Address" chosen opens the entry.
                               auto* types =
                                   window.findChild<QComboBox*>(QStringLiteral("searchTypePopUp"));
                               // The pop-up's entry is longer than the words looked for, hence the
                               // match on a part of the text. An absent pop-up and an absent entry
                               // both give -1 and end the tour with the same message.
                               const int row = types != nullptr
                                                   ? types->findText(QStringLiteral("IP Address"),
                                                                     Qt::MatchContains)
                                                   : -1;
                               if (row < 0) {
                                   fail("the printer search offers no search by address");
                               }
                               types->setCurrentIndex(row);
                               // setCurrentIndex does not emit activated, which QComboBox reserves
                               // for a choice by the user; without this line a handler connected
                               // to activated would not open the entry.
                               Q_EMIT types->activated(row);
                           },
                           "the second printer's address typed");
                       // Search asks for the address again, given; its OK
                       // searches there.
                       open(
                           {{.name = "PrinterIPInputWindow",
                             .slot = childSlot(controller, "printerIPInputWindow"),
                             .close = [](QWidget& entry) { clickButton(&entry, "okButton"); },
                             .picture = "PrinterIPInputWindow-SecondPrinterAgain"}},
                           [&window] { clickButton(&window, "searchButton"); },
                           "the search at the second printer's address started");
                       // Both address entries are closed by now, and the search runs in the window
                       // beneath. The condition does more than look: marking the row is part of
                       // it, so it passes only once Add can be clicked.
                       step(
                           "the second printer is listed and marked",
                           [&window, marked] {
                               // The search has its own patience: the stall
                               // watch waits while it runs.
                               lastProgress() = Clock::now();
                               return marked(window);
                           },
                           kRenderingPatience);
                       // A second picture of the same window, now with the found row marked. The
                       // printer is slowed only after this, so the search is not held up by the
                       // delay and the registration that Add starts is.
                       pictures_.take(&window, "PrinterSearchWindow-SecondPrinter.png",
                                      "PrinterSearchWindow");
                       // Late enough for the status window to be seen.
                       second_->setAnswerDelay(std::chrono::milliseconds(200));
                   },
               .close = [](QWidget& window) { clickButton(&window, "registerButton"); },
               .picture = "PrinterSearchWindow-Address"},
              {.name = "PrinterStatusWindow",
               .slot = mainSlot("printerStatusWindow"),
               .inside = [this](QMKWindowController*, QWidget&) { second_->setAnswerDelay(0ms); },
               .closesItself = true,
               .ready = registering}},
             menuItem("openPrinterSearchWindow"),
             "the second printer registered with the status window");
    }

    // ---- the windows ----
    void mainWindowDialogs() {
        // Opens the preferences, printer, favourite, print and about windows one after the other.
        // The preferences' inside step opens a further window and turns the pages while the
        // preferences stay up.
        open({{.name = "OtherSettingsWidndow",
               .slot = mainSlot("otherSettingsWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       // The slot gives the general controller type; a failed cast leaves
                       // preferences null, which then leads to a null page and to the message
                       // below.
                       auto* preferences =
                           dynamic_cast<ui::QMKOtherSettingsWindowController*>(controller);
                       const auto page =
                           preferences ? preferences->configurationInfoViewController() : nullptr;
                       if (!page) {
                           fail("the preferences window has no configuration page");
                       }
                       // The printer's answers come late, as over a network,
                       // until the window has been photographed: an answer at
                       // once closes it before it is seen.
                       open(
                           {{.name = "ProgressWindow",
                             .slot = areaSlot(page, "progressWindow"),
                             .inside = [this](QMKWindowController*,
                                              QWidget&) { printer_.setAnswerDelay(0ms); },
                             .closesItself = true}},
                           [this, update = button(page, "updatePaperInfoButton")] {
                               // Set just before the click, so nothing earlier is slowed. With
                               // answers 1000 ms late and a tick every 10 ms, the poll has about a
                               // hundred chances to see the window before the first answer comes
                               // in.
                               printer_.setAnswerDelay(kSeenAnswerDelay);
                               update();
                           },
                           "the paper information is read with the progress window");
                       printer_.setAnswerDelay(0ms);
                       otherPreferencesPages(window);
                   }}},
             menuItem("openOtherSettingsWindow"), "the preferences window opened and closed");
        // The address entry has no close step here, so it is cancelled if it offers that. An
        // address is really entered only in registerSecondPrinter.
        open({{.name = "PrinterSearchWindow",
               .slot = mainSlot("printerSearchWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       open(
                           {{.name = "PrinterIPInputWindow",
                             .slot = childSlot(controller, "printerIPInputWindow")}},
                           [&window] { clickButton(&window, "ipInputButton"); },
                           "the address entry opened over the printer search");
                   }}},
             menuItem("openPrinterSearchWindow"), "the printer search opened and closed");
        open({{.name = "PrinterRemoveWindow", .slot = mainSlot("printerRemoveWindow")}},
             menuItem("openPrinterRemoveWindow"), "the printer removal opened and closed");
        // Comes after the plain visits to the printer search and the printer removal, so both of
        // those are photographed before the second printer is added.
        registerSecondPrinter();
        open({{.name = "FavoriteRegisterWindow", .slot = mainSlot("favoriteRegisterWindow")}},
             menuItem("openFavoriteRegisterWindow"), "the favourite register opened and closed");
        // Closed through its OK button by name, because closeAsUser would look only for Cancel,
        // Close or Escape.
        open({{.name = "PrivacyPolicyWindow",
               .slot = mainSlot("privacyPolicyWindow"),
               .close = [](QWidget& window) { clickButton(&window, "okButton"); }}},
             menuItem("showPrivacyPolicy"), "the privacy policy opened and closed");
        // Opened through the view model instead of a click. The poll does not care how a window is
        // opened, as long as it turns up in the slot.
        open(
            {{.name = "PrintCheckWindow", .slot = mainSlot("printConfirmWindow")}},
            [this] { viewModel_->openPrintConfirmWindow(); },
            "the print confirmation opened and closed");
        // This print has to finish before the history is opened: open returns only when the
        // progress window has closed itself, for which visit allows 120 seconds.
        open(
            {{.name = "PrintProgressWindow",
              .slot = mainSlot("printProgressWindow"),
              .closesItself = true}},
            [this] { viewModel_->openPrintProgressWindow(); },
            "the page printed with the progress window");
        // The page printed above is the history's first row, which the
        // add-favourite window takes.
        open({{.name = "PrintHistoryWindow",
               .slot = mainSlot("printHistoryWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       open(
                           {{.name = "AddFavoriteSettingWindow",
                             .slot = childSlot(controller, "addFavoriteSettingWindow")}},
                           [&window] { clickButton(&window, "addFavoriteButton"); },
                           "the add-favourite window opened over the print history");
                   }}},
             menuItem("openPrintHistoryWindow"), "the print history opened and closed");
        // A message box without a slot, so it is recognised only by being the modal message box on
        // top. "AboutWindow" serves as the name of the picture and is not compared with anything.
        open(
            {{.name = "AboutWindow", .find = messageBoxShown, .close = acceptMessage}},
            [this] {
                activateMainWindow("the about window");
                auto* menu =
                    mainWindow_->menuBar()->findChild<QMenu*>(QStringLiteral("applicationMenu"));
                if (menu == nullptr || menu->actions().isEmpty()) {
                    fail("the application's menu is missing");
                }
                // The about item is taken by its position as the first action of the menu. An
                // entry put in front of it would be triggered in its place.
                menu->actions().front()->trigger();
            },
            "the about window opened and closed");
    }

    // The preferences' other pages, each photographed as its tab shows it.
    void otherPreferencesPages(QWidget& window) {
        auto* tabs = window.findChild<QTabWidget*>();
        if (tabs == nullptr || tabs->count() < 3) {
            fail("the preferences window has no three pages");
        }
        const char* pictures[] = {"OtherSettingsWidndow-OtherSettings.png",
                                  "OtherSettingsWidndow-LayoutSettings.png"};
        // Page 0 is the one left out, and the array starts with page 1, hence the shifted index:
        // page 2 takes pictures[1], the layout settings.
        for (int page = 1; page <= 2; ++page) {
            tabs->setCurrentIndex(page);
            pictures_.take(&window, pictures[page - 1], "OtherSettingsWidndow");
        }
        tabs->setCurrentIndex(0);
    }

    // Works through the buttons of the print settings area, one window at a time. Each open waits
    // for its window to close, so the next button is not clicked under a modal dialog.
    void printSettingsDialogs() {
        open({{.name = "PaperSizeSettingWindow",
               .slot = areaSlot(printSettings_, "paperSizeSettingWindow"),
               .picture = "PaperSizeSettingWindow-PrintSettings"}},
             button(printSettings_, "openPaperSizeSettingWindowButton"),
             "the print settings' paper size list opened and closed");
        open({{.name = "RollPaperOptionWindow",
               .slot = areaSlot(printSettings_, "rollPaperOptionWindow")}},
             button(printSettings_, "openRollPaperOptionWindowButton"),
             "the roll paper options opened and closed");
        open({{.name = "CustomPrintQualityWindow",
               .slot = areaSlot(printSettings_, "customPrintQualityWindow")}},
             button(printSettings_, "openCustomPrintQualityWindowButton"),
             "the custom quality opened and closed");
        open({{.name = "CRPSettingWindow", .slot = areaSlot(printSettings_, "crpSettingWindow")}},
             button(printSettings_, "openCrpSettingWindowButton"),
             "the CRP settings opened and closed");
        // One click gives two windows in turn: the progress window while the input bins are read,
        // which closes by itself, and then the media type window, which is cancelled or closed.
        // The picture name keeps this progress window apart from the one in the preferences.
        open({{.name = "ProgressWindow",
               .slot = areaSlot(printSettings_, "progressWindow"),
               .picture = "ProgressWindow-InputBins",
               .closesItself = true},
              {.name = "SelectMediaTypeWindow",
               .slot = areaSlot(printSettings_, "selectMediaTypeWindow")}},
             button(printSettings_, "openSelectMediaTypeWindowButton"),
             "the input bins were read and the media type by input bin opened and closed");
    }

    // Clicks the page's slot, whose floating menu then shows.
    void showFloatingMenu() {
        ui::MQTPreviewDrawAreaView* canvas = preview_->previewDrawAreaView();
        const auto& menu = preview_->floatingMenuViewController();
        if (canvas == nullptr || !menu || menu->view() == nullptr) {
            fail("the preview has no canvas or floating menu");
        }
        // After the category has changed the preview may still be loading. An image view without a
        // size has no picture yet, so the click waits until the first one has both.
        step("the page shows its photograph for the floating menu", [canvas] {
            return !canvas->previewImages().empty() &&
                   !canvas->previewImages().front()->imageSize().isEmpty();
        });
        // Fetched after the wait and not before, since the list of images may be rebuilt while the
        // step runs events.
        const auto& image = canvas->previewImages().front();
        QWidget* events = canvas->eventView() ? canvas->eventView() : canvas;
        // The click goes to the view that takes the mouse events, so the image's centre is carried
        // over through screen coordinates. An example: an image of 200 by 100 has its centre at
        // (99, 49); with its corner at (500, 300) on the screen that is (599, 349), and for an
        // event view at (450, 250) the click lands at (149, 99).
        QTest::mouseClick(events, Qt::LeftButton, {},
                          events->mapFromGlobal(image->mapToGlobal(image->rect().center())));
        step("the floating menu is shown beside the slot",
             [&menu] { return menu->view()->isVisible(); });
    }

    // The argument picks the branch: "PaperSizeSettingWindow" gives the paper size list and the
    // trim window, any other name the gallery-wrap image edit. The caller has to have chosen the
    // category that offers the buttons concerned.
    void floatingMenuDialogs(const char* first) {
        showFloatingMenu();
        const auto menu = preview_->floatingMenuViewController();
        // The same weakly held finder as mainSlot, written out here because the floating menu's
        // controller is neither the main window's nor an area's that areaSlot is used for.
        const auto slotOf = [menu](const char* key) -> SlotFinder {
            const std::weak_ptr<ui::QMKPreviewFloatingMenuViewController> held = menu;
            return [held, key]() -> ChildWindowSlot* {
                const auto controller = held.lock();
                return controller ? controller->childWindow(key) : nullptr;
            };
        };
        // Made into a string so that the characters are compared; two char pointers would be
        // compared by address.
        if (std::string(first) == "PaperSizeSettingWindow") {
            open(
                {{.name = "PaperSizeSettingWindow",
                  .slot = slotOf("paperSizeSettingWindow"),
                  .inside =
                      [this](QMKWindowController* controller, QWidget& window) {
                          open(
                              {{.name = "PaperSizeEditWindow",
                                .slot = childSlot(controller, "paperSizeEditWindow")}},
                              [&window] { clickButton(&window, "addButton"); },
                              "the paper size entry opened over the paper size list");
                      }}},
                [menu] { clickButton(menu->view(), "paperSizeSettingButton"); },
                "the paper size list opened and closed");
            // The slot is clicked again before the second window, as the menu cannot be counted on
            // to be still visible after the first. The step in there passes only when it is.
            showFloatingMenu();
            open(
                {{.name = "TrimSettingWindow", .slot = slotOf("trimSettingWindow")}},
                [menu] { clickButton(menu->view(), "trimSettingButton"); },
                "the trim window opened and closed");
            return;
        }
        open(
            {{.name = "GWImageEditWindow", .slot = slotOf("gwImageEditWindow")}},
            [menu] { clickButton(menu->view(), "gwImageEditButton"); },
            "the gallery-wrap image edit opened and closed");
    }

    // Chooses the layout pop-up's row of that type as the user would.
    std::function<void()> layoutRow(model::LayoutType type) const {
        // Everything is looked up when the opener runs, so the rows are those of the category
        // chosen by then and not those from when the closure was made.
        return [this, type] {
            const auto area = std::dynamic_pointer_cast<ui::QMKLayoutSettingsAreaViewModel>(
                layout_->representedObject());
            auto* popUp =
                layout_->view()->findChild<QComboBox*>(QStringLiteral("layoutPopUpButton"));
            if (!area || popUp == nullptr) {
                fail("the layout settings area has no layout pop-up");
            }
            // The view model's rows and the pop-up's are taken to run in parallel: the index found
            // in one is used in the other. The type is compared because the visible texts say
            // nothing reliable about it.
            const auto& rows = area->registeredLayoutTypeItems();
            int found = -1;
            for (std::size_t at = 0; rows && at < rows->size(); ++at) {
                const auto row = (*rows)[at] ? (*rows)[at]->presentationModel() : nullptr;
                // The loop does not stop at a hit, so if two rows had the same type the last would
                // be chosen. Rows without a presentation model are passed over but still count
                // towards the index.
                if (row && row->getType() == type) {
                    found = static_cast<int>(at);
                }
            }
            // The second test covers a pop-up that has fewer rows than the view model: with a hit
            // at index 4 and a pop-up of 4 rows, setting the index would select nothing valid.
            if (found < 0 || found >= popUp->count()) {
                fail("the layout pop-up has no row of layout type " +
                     std::to_string(static_cast<int>(type)));
            }
            popUp->setCurrentIndex(found);
            // As with the printer search, the choice by a user is signalled by hand, because
            // setting the index does not emit activated. This signal may open the window and
            // return only after it has closed.
            Q_EMIT popUp->activated(found);
        };
    }

    // The layout register is reached through a row of the layout pop-up, not through a button, so
    // its opener is a layoutRow.
    void layoutDialogs() {
        open({{.name = "RegistrationMarksWindow",
               .slot = areaSlot(layout_, "registrationMarksWindow")}},
             button(layout_, "openRegistrationMarksWindowButton"),
             "the registration marks opened and closed");
        open({{.name = "LayoutRegisterWindow", .slot = areaSlot(layout_, "layoutRegisterWindow")}},
             layoutRow(view_model::LayoutTypeInfoPresentationModel::kLayoutRegistration),
             "the layout register opened and closed");
    }

    // Called after the arrange category has been chosen. The question has to be answered with its
    // first button; Escape, which closeAsUser would fall back on, would not lead on to the
    // settings window that the second poll waits for.
    void indexLayoutDialogs() {
        // The index layout asks first how it is applied; its first answer goes on.
        open({{.name = "ConfirmWindow",
               .find = confirmWindowShown,
               .close = [](QWidget& window) { clickButton(&window, "firstButton"); }},
              {.name = "IndexLayoutSettingsWindow",
               .slot = areaSlot(layout_, "indexLayoutSettingsWindow")}},
             layoutRow(view_model::LayoutTypeInfoPresentationModel::kIndexLayoutSettings),
             "the index layout's question and window opened and closed");
    }

    void colourDialogs() {
        // Its rows are the photographs a host marked for HDR print: none
        // in a run on files, so its previews stay out of reach.
        open({{.name = "CorrectionSettingWindow",
               .slot = areaSlot(colourManagement_, "correctionSettingWindow")}},
             button(colourManagement_, "openCorrectionSettingWindowButton"),
             "the correction settings opened and closed");
        // Print in the pattern window asks for the confirmation first.
        common::Preferences* store = common::Preferences::getStandard();
        // Must be set before Print is clicked in the pattern window: the nested open below expects
        // a confirmation and ends the tour if none appears in time.
        store->setValue(common::preferences_keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
        open({{.name = "PatternPrintWindow",
               .slot = areaSlot(colour_, "patternPrintWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       open(
                           {{.name = "PrintCheckWindow",
                             .slot = childSlot(controller, "printConfirmWindow"),
                             .picture = "PrintCheckWindow-PatternPrint"}},
                           [&window] { clickButton(&window, "startPrintButton"); },
                           "the print confirmation opened over the pattern print");
                   },
               // The sheet of patterns drawn: its busy animation stopped.
               .ready =
                   [](QWidget& window) {
                       // A stopped animation alone would also fit a preview that has not begun to
                       // draw, so the drawn contents must be there and not empty as well. Until
                       // then the window is not photographed, for up to 60 seconds.
                       const auto* preview = window.findChild<ui::MQTPatternPrintPreviewView*>(
                           QStringLiteral("patternPrintPreviewView"));
                       return preview != nullptr && preview->progressView() != nullptr &&
                              !preview->progressView()->isAnimating() &&
                              preview->sortedDrawContents().has_value() &&
                              !preview->sortedDrawContents()->empty();
                   }}},
             button(colour_, "openPatternPrintWindowButton"),
             "the pattern print opened and closed");
    }

    // Needs the gallery wrap category, which run chooses before calling this. The entry for a new
    // size is opened over the list and closed first, then the list itself.
    void frameDialogs() {
        open({{.name = "GWFrameSizeSettingWindow",
               .slot = areaSlot(frame_, "frameSizeSettingWindow"),
               .inside =
                   [this](QMKWindowController* controller, QWidget& window) {
                       open(
                           {{.name = "GWFrameSizeEditWindow",
                             .slot = childSlot(controller, "frameSizeEditWindow")}},
                           [&window] { clickButton(&window, "addButton"); },
                           "the frame size entry opened over the frame size list");
                   }}},
             button(frame_, "openFrameSizeSettingWindowButton"),
             "the frame size list opened and closed");
    }

    // The category the main window offers, chosen as its pop-up does; the
    // message the change shows is answered with OK.
    void chooseCategory(model::TypeID category, const char* name) {
        // The category is set on the view model directly. Entries without a presentation model are
        // skipped, and a category that is not offered ends the tour with the readable name, not
        // the type number.
        const auto& types = viewModel_->types();
        std::shared_ptr<ui::QMKTypeInfoViewModel> chosen;
        for (std::size_t at = 0; types && at < types->size(); ++at) {
            const auto type = (*types)[at];
            if (type && type->presentationModel() &&
                type->presentationModel()->getTypeID() == category) {
                chosen = type;
            }
        }
        if (!chosen) {
            fail(std::string("the main window offers no ") + name + " category");
        }
        // Shared because the poll notices the end of the change only on its next tick, which can
        // come after this function has returned.
        const auto changing = std::make_shared<bool>(true);
        // Armed before the change for the same reason as in open: setCurrentType may show a modal
        // message and not return until it is answered, and this tick then runs in the message's
        // event loop.
        poll([changing] {
            if (!*changing) {
                return true;
            }
            if (QWidget* box = messageBoxShown()) {
                acceptMessage(*box);
            } else if (QWidget* question = confirmWindowShown()) {
                // The first button that is visible and enabled is clicked, so a question that
                // shows only its second button is answered too.
                for (const char* name : {"firstButton", "secondButton"}) {
                    QAbstractButton* answer = buttonNamed(question, name);
                    if (answer != nullptr && answer->isVisible() && answer->isEnabled()) {
                        answer->click();
                        break;
                    }
                }
            }
            return false;
        });
        // Returns once the change and the messages shown during it are through; the flag cleared
        // after it then ends the poll.
        viewModel_->setCurrentType(chosen);
        *changing = false;
        // Asks for the view model's current type again instead of trusting the setter, since an
        // answer given on the way could have kept the old category. No modal widget may be left
        // either, or the next click would be blocked.
        step(std::string("the ") + name + " category is chosen", [this, category] {
            const auto current = viewModel_->currentType();
            return current && current->presentationModel() &&
                   current->presentationModel()->getTypeID() == category &&
                   QApplication::activeModalWidget() == nullptr;
        });
    }

    // A reference, like the printer below: both belong to the caller and have to outlive the tour.
    TourPictures& pictures_;
    // The tour changes its answer delay around the progress window in the preferences, and sets it
    // back to zero before going on.
    printeremu::PrinterEmulator& printer_;
    // A printer not registered, which the tour registers through the dialogs.
    printeremu::PrinterEmulator* second_;
    // Declared before viewModel_, which is read from it in the constructor.
    std::shared_ptr<ui::QMKMainWindowController> main_;
    // Belongs to the program, not to the tour. It is used for the picture, for its menu bar and to
    // tell whether the main window is active.
    QMainWindow* mainWindow_;
    std::shared_ptr<ui::QMKMainWindowViewModel> viewModel_;
    std::shared_ptr<ui::QMKBasicSettingsPanelUserControlViewController> basic_;
    // Kept as the general area type, since the tour uses only its view and its dialog slots.
    std::shared_ptr<ui::QMKAreaViewController> colour_;
    std::shared_ptr<ui::QMKPreviewAreaViewController> preview_;
    std::shared_ptr<ui::QMKPrintSettingsAreaViewController> printSettings_;
    // Comes from the basic settings panel or from the main window, whichever holds it; the
    // constructor ends the tour if neither does.
    std::shared_ptr<ui::QMKLayoutSettingsAreaViewController> layout_;
    std::shared_ptr<ui::QMKColorManagementSettingsAreaViewController> colourManagement_;
    std::shared_ptr<ui::QMKGWFrameSettingsAreaViewController> frame_;
};

} // namespace

// Returns when the whole tour is through; the tour object is a temporary that lives until the end
// of the statement, and so for as long as its polls need it.
void tourWindows(ui::QMKApplicationDelegate& delegate, TourPictures& pictures,
                 printeremu::PrinterEmulator& printer, printeremu::PrinterEmulator& second) {
    WindowTour(delegate, pictures, printer, &second).run();
}

// No second printer is passed, as hostPreviews does not register one. The photograph marked for
// HDR print must already have been handed over, or the first step waits in vain for the switch.
void tourHostPreviews(ui::QMKApplicationDelegate& delegate, TourPictures& pictures,
                      printeremu::PrinterEmulator& printer) {
    WindowTour(delegate, pictures, printer).hostPreviews();
}

} // namespace qmk::tour
