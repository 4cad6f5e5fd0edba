// marquetta_scenario: a photographer's first print through the real program.
// It runs the program's entry function in its own process, in a private home
// inside the build tree with the emulator's roll printer registered and the
// first start's questions answered, and drives the real widgets with QtTest
// from a timer inside the program's loop: the start with the lock held and
// no question; File > Open, the photographs' folder pasted into the file
// dialog and the photographs chosen in its list; the arrange category and a
// two-slot preset chosen in their pop-ups, each photograph placed with its
// plus button in the strip; Print with the confirmation's OK, the progress
// window coming and going and the job manager sending the job; the
// emulator's page read back (red in the first slot, blue in the second,
// white between); the quit. A picture of the main window is written after
// each step into the screenshot folder.
//
//   marquetta_scenario HOME SCREENSHOTS [--bad-input] [--xvfb]
//
// --bad-input opens a JPEG cut after its header and a text file named .jpg
// with the two photographs (one message naming the two left out, then the
// two photographs in the strip) and stops the first print in the progress
// window as its first page starts (no job, no message, the layout as it was)
// before the print that is read back.
// --xvfb runs on a private Xvfb display with the xcb platform; without Xvfb
// it ends with status 77 (skipped). Every wait has its limit; a step that
// does not end in it ends the run with status 1, naming the step.
#include "EmulatorPrinterHome.h"
#include "PrivateXServer.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/NamedLock.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/shell/ApplicationEntry.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "printeremu/PrinterEmulator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSkipped = 77;

// The run's private X server, stopped by a run that fails: the quick exit
// runs no destructor.
qmk::testing::PrivateXServer* runServer = nullptr;

[[noreturn]] void failRun(const std::string& what) {
    std::fprintf(stderr, "marquetta_scenario: %s\n", what.c_str());
    std::fflush(stderr);
    if (runServer != nullptr) {
        runServer->stop();
    }
    std::_Exit(1);
}

// A flat colour as a real JPEG.
void writeFlatJpeg(const fs::path& file, int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(QString::fromStdString(file.string()), "JPEG", 95)) {
        failRun("the photograph " + file.string() + " could not be written");
    }
}

// The JPEG's bytes up to the end of its JFIF header: a file that names
// itself a JPEG and holds no picture.
void writeCutJpeg(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    const auto byteAt = [&bytes](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (bytes.size() > 6 && byteAt(2) == 0xFF && byteAt(3) == 0xE0) {
        const size_t length = (size_t{byteAt(4)} << 8) | byteAt(5);
        if (4 + length <= bytes.size()) {
            std::ofstream(to, std::ios::binary)
                .write(bytes.data(), static_cast<std::streamsize>(4 + length));
            return;
        }
    }
    failRun("no JFIF header in " + from.string());
}

// The print's renderer with a gate: while it is shut, the print's worker
// waits as its first band starts, until the run opens it.
class GatedRenders : public qmk::common::IPrintRenderFactory {
public:
    explicit GatedRenders(std::shared_ptr<qmk::common::IPrintRenderFactory> renders)
        : renders_(std::move(renders)) {}
    std::unique_ptr<qmk::common::IPrintRender> create(dp::print::Context& context) override {
        std::unique_lock lock(mutex_);
        if (shut_ && !reached_) {
            reached_ = true;
            changed_.wait_for(lock, 60s, [&] { return !shut_; });
        }
        lock.unlock();
        return renders_->create(context);
    }
    void shut() {
        std::lock_guard lock(mutex_);
        shut_ = true;
        reached_ = false;
    }
    bool reached() {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            shut_ = false;
        }
        changed_.notify_all();
    }

private:
    std::shared_ptr<qmk::common::IPrintRenderFactory> renders_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool shut_ = false;
    bool reached_ = false;
};

struct Options {
    fs::path home;
    fs::path shots;
    bool badInput = false;
    bool xvfb = false;
};

// The run's steps, each waited for on the program's loop.
class Scenario {
public:
    Scenario(qmk::ui::QMKApplicationDelegate& delegate, Options options,
             printeremu::PrinterEmulator& printer, std::vector<fs::path> opened, size_t photographs)
        : delegate_(delegate)
        , options_(std::move(options))
        , printer_(printer)
        , opened_(std::move(opened))
        , photographs_(photographs) {
        buildSteps();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
        stepStarted_ = Clock::now();
    }
    ~Scenario() {
        if (gate_) {
            gate_->open();
        }
    }
    bool pjmSeen() const { return pjmSeen_; }

private:
    struct Step {
        std::string name;
        std::function<bool()> until;
        std::function<void()> then;
        // A modal window may be open while it is waited for.
        bool modalAllowed = false;
        std::chrono::seconds limit = 60s;
        // A message box may show while it is waited for.
        bool messageAllowed = false;
    };

    // ---- the program's parts ----
    QMainWindow* window() const { return delegate_.mainWindow(); }
    std::shared_ptr<qmk::view_model::MainWindowPresentationModel> windowModel() const {
        const auto controller = delegate_.mainWindowController();
        const auto viewModel = controller ? controller->mainWindowViewModel() : nullptr;
        return viewModel ? std::dynamic_pointer_cast<qmk::view_model::MainWindowPresentationModel>(
                               viewModel->presentationModel())
                         : nullptr;
    }
    std::shared_ptr<qmk::model::MainModel> model() const {
        const auto pm = windowModel();
        return pm ? pm->getModel() : nullptr;
    }
    std::vector<std::shared_ptr<qmk::model::ImageSlotInfo>> pageSlots() const {
        const auto main = model();
        const auto info = main ? main->getLayout()->getCurrentLayoutInfo() : nullptr;
        return info ? info->getImageSlotsAtPageIndex(info->getCurrentPageIndex())
                    : std::vector<std::shared_ptr<qmk::model::ImageSlotInfo>>{};
    }
    size_t stripThumbnails() const {
        const auto controller = delegate_.mainWindowController();
        const auto viewModel = controller ? controller->mainWindowViewModel() : nullptr;
        const auto strip = viewModel ? viewModel->thumbnailArea() : nullptr;
        const auto items = strip ? strip->arrangedThumbnailItems() : std::nullopt;
        return items ? items->size() : 0;
    }
    // The strip's count controls, in the strip's order.
    std::vector<qmk::ui::MQTThumbnailCountOperationView*> countControls() const {
        auto* strip = window()->findChild<QWidget*>(QStringLiteral("thumbnailAreaView"));
        std::vector<qmk::ui::MQTThumbnailCountOperationView*> found;
        if (strip == nullptr) {
            return found;
        }
        // The control has no meta-object of its own: found by its class.
        for (QWidget* child : strip->findChildren<QWidget*>()) {
            auto* control = dynamic_cast<qmk::ui::MQTThumbnailCountOperationView*>(child);
            // The entries shown (the strip keeps others hidden for reuse).
            if (control != nullptr && control->isVisible() && control->plusButton()->isVisible() &&
                !control->visibleRegion().isEmpty()) {
                found.push_back(control);
            }
        }
        std::sort(found.begin(), found.end(), [strip](QWidget* a, QWidget* b) {
            const QPoint pa = a->mapTo(strip, QPoint());
            const QPoint pb = b->mapTo(strip, QPoint());
            return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        return found;
    }
    static std::array<int, 4> rectOf(const qmk::model::ImageSlotInfo& slot) {
        const auto& rect = *slot.getRect_100mm();
        return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
    }
    bool placedInSlots(size_t count) const {
        const auto slots = pageSlots();
        size_t placed = 0;
        for (const auto& slot : slots) {
            placed += slot->getImageIDSet() != nullptr ? 1 : 0;
        }
        return placed == count;
    }
    QWidget* modalWindow() const { return QApplication::activeModalWidget(); }
    QFileDialog* openDialog() const { return qobject_cast<QFileDialog*>(modalWindow()); }
    QLineEdit* nameField() const {
        QFileDialog* dialog = openDialog();
        return dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    }
    // Pastes the text over what the open dialog's name field holds (it has
    // the keys). Typed key by key, a path would pass through the names of
    // the folders on its way, each of which the dialog chooses as it comes
    // and may keep chosen beside the one typed.
    void pasteIntoNameField(const QString& text) {
        QLineEdit* name = nameField();
        if (name == nullptr) {
            failRun("the open dialog has no name field");
        }
        QGuiApplication::clipboard()->setText(text);
        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        if (name->text() != text) {
            failRun("the name field holds \"" + name->text().toStdString() + "\" after the paste");
        }
    }
    // Return in the name field. Its completer may have put up its list: the
    // key would then pick from it instead of opening what was pasted, so the
    // list goes first.
    void enterNameField() {
        QLineEdit* name = nameField();
        if (QCompleter* completer = name->completer(); completer != nullptr &&
                                                       completer->popup() != nullptr &&
                                                       completer->popup()->isVisible()) {
            completer->popup()->hide();
        }
        QTest::keyClick(name, Qt::Key_Return);
    }
    // The open dialog's list of files as it shows: its list or its detail
    // view (both choose through one selection).
    QAbstractItemView* openDialogList() const {
        QFileDialog* dialog = openDialog();
        for (const char* name : {"listView", "treeView"}) {
            auto* view =
                dialog ? dialog->findChild<QAbstractItemView*>(QLatin1String(name)) : nullptr;
            if (view != nullptr && view->isVisible()) {
                return view;
            }
        }
        return nullptr;
    }
    // The photographs' rows in the open dialog's list, in the order they are
    // opened; none until the dialog is in their folder and lists each.
    std::vector<QModelIndex> photographRows() const {
        QAbstractItemView* list = openDialogList();
        if (list == nullptr || list->model() == nullptr ||
            fs::path(openDialog()->directory().absolutePath().toStdString()) !=
                opened_.front().parent_path()) {
            return {};
        }
        std::vector<QModelIndex> rows;
        const QModelIndex root = list->rootIndex();
        for (const fs::path& file : opened_) {
            const QString name = QString::fromStdString(file.filename().string());
            for (int row = 0; row < list->model()->rowCount(root); ++row) {
                if (list->model()->index(row, 0, root).data().toString() == name) {
                    rows.push_back(list->model()->index(row, 0, root));
                }
            }
        }
        return rows.size() == opened_.size() ? rows : std::vector<QModelIndex>{};
    }
    // The open dialog's list adds the files of a folder as it reads them, at
    // the end, and sorts them on a timer of its own after each batch; a sort
    // puts the chosen rows in the list's order, not in the order they were
    // pressed. The rows are pressed once the last rows added are sorted.
    void followListSorting() {
        QPointer<QAbstractItemView> list = openDialogList();
        if (list == nullptr || list->model() == nullptr) {
            return;
        }
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                         [this, list](const QModelIndex& parent) {
                             listAwaitsSort_ = listAwaitsSort_ || parent == list->rootIndex();
                         });
        QObject::connect(list->model(), &QAbstractItemModel::layoutChanged, list,
                         [this] { listAwaitsSort_ = false; });
    }
    // What the open dialog holds, for a step that did not end.
    std::string openDialogState() const {
        QFileDialog* dialog = openDialog();
        if (dialog == nullptr) {
            return {};
        }
        QLineEdit* name = nameField();
        return " in " + dialog->directory().absolutePath().toStdString() + ", the name field \"" +
               (name ? name->text().toStdString() : std::string()) + "\", chosen \"" +
               dialog->selectedFiles().join(QStringLiteral("\" \"")).toStdString() + "\", Open " +
               (openButtonOn() ? "on" : "off") + (listAwaitsSort_ ? ", its list unsorted" : "");
    }
    bool openButtonOn() const { return openButton() != nullptr && openButton()->isEnabled(); }
    QPushButton* openButton() const {
        QFileDialog* dialog = openDialog();
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    }
    // The modal window that holds the named button.
    QPushButton* modalButton(const char* name) const {
        QWidget* modal = modalWindow();
        auto* button = modal ? modal->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
        return button != nullptr && button->isVisible() ? button : nullptr;
    }
    bool progressShown() const {
        return modalButton("stopButton") != nullptr &&
               modalWindow()->findChild<QWidget*>(QStringLiteral("pageLabel")) != nullptr;
    }
    size_t completedJobs() const {
        size_t done = 0;
        for (const auto& job : printer_.record().jobs) {
            done += job.state == printeremu::JobState::Completed && job.stream.checked ? 1 : 0;
        }
        return done;
    }
    fs::path spool() const { return options_.home / "cache" / "marquetta" / "tmp" / "VuriraZovov"; }
    bool spoolHoldsNoJob() const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(spool(), error)) {
            if (entry.is_directory()) {
                return false;
            }
        }
        return true;
    }

    // ---- real widgets ----
    // Opens the menu bar's menu and clicks its item.
    void chooseMenuItem(const char* menuName, const char* actionName) {
        auto* menu = window()->menuBar()->findChild<QMenu*>(QLatin1String(menuName));
        if (menu == nullptr) {
            failRun(std::string("no menu ") + menuName);
        }
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(actionName)) {
                item = action;
            }
        }
        if (item == nullptr || !item->isEnabled()) {
            failRun(std::string("no enabled item ") + actionName + " in " + menuName);
        }
        window()->menuBar()->setActiveAction(menu->menuAction());
        const auto deadline = Clock::now() + 10s;
        while (!menu->isVisible() && Clock::now() < deadline) {
            QTest::qWait(20);
        }
        if (!menu->isVisible()) {
            failRun(std::string("the menu ") + menuName + " did not open");
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    // Opens the pop-up's list and chooses the row there.
    static bool chooseInPopUp(QComboBox* popUp, int row) {
        // The list shows as the pop-up opens.
        popUp->showPopup();
        QAbstractItemView* list = popUp->view();
        if (!list->isVisible()) {
            return false;
        }
        // The row's entry made current in the open list, then Return.
        list->setCurrentIndex(list->model()->index(row, popUp->modelColumn()));
        QTest::keyClick(list, Qt::Key_Return);
        return popUp->currentIndex() == row;
    }
    void shot(const std::string& name) {
        for (int turn = 0; turn < 5; ++turn) {
            QApplication::processEvents();
        }
        const fs::path file = options_.shots / name;
        if (!window()->grab().save(QString::fromStdString(file.string()), "PNG")) {
            failRun("the picture " + file.string() + " could not be written");
        }
        std::printf("marquetta_scenario: wrote %s\n", file.c_str());
        std::fflush(stdout);
    }

    // ---- the steps ----
    void add(Step step) { steps_.push_back(std::move(step)); }

    void buildSteps() {
        const std::string prefix = options_.xvfb ? "Scenario-xvfb-" : "Scenario-";
        shotPrefix_ = options_.badInput ? prefix + "bad-input-" : prefix;

        // 1. The main window shown with no question, the lock held.
        add({"the main window shows with no question and the lock held",
             [this] {
                 return window() != nullptr && window()->isVisible() &&
                        delegate_.mainWindowController() &&
                        delegate_.mainWindowController()->windowShownOnce() &&
                        qmk::base::InstanceLock::isHeld(
                            (options_.home / "run" / "marquetta" / qmk::base::kApplicationLockName)
                                .string());
             },
             [this] {
                 // The icon is read ahead of the window while the start waits
                 // for the fonts, or when the window shows: either way the
                 // window has it.
                 if (QGuiApplication::windowIcon().isNull()) {
                     failRun("the main window shows without the application's icon");
                 }
                 window()->activateWindow();
                 shot(shotPrefix_ + "1-start.png");
             }});

        // 2. File > Open: the photographs' folder pasted into the dialog's
        // name field and entered, then the photographs chosen in its list
        // and opened with its Open button. The name field needs the keys
        // first: without them the dialog keeps the folders it chose while
        // the text changed (on an X display with no window manager nothing
        // activates the dialog but the program).
        add({"File > Open", [] { return true; },
             [this] { chooseMenuItem("IDS_MAINMENU_FILE", "openImageFile"); }});
        add({"the open dialog shows", [this] { return openDialog() != nullptr; },
             [this] {
                 openDialog()->activateWindow();
                 followListSorting();
                 if (QLineEdit* name = nameField()) {
                     name->setFocus();
                 }
             },
             true});
        add({"the open dialog's name field has the keys",
             [this] { return nameField() != nullptr && nameField()->hasFocus(); },
             [this] {
                 pasteIntoNameField(QString::fromStdString(opened_.front().parent_path().string()));
             },
             true});
        add({"the open dialog's Open button takes the folder",
             [this] {
                 const QString folder =
                     QString::fromStdString(opened_.front().parent_path().string());
                 return nameField() != nullptr && nameField()->text() == folder && openButtonOn();
             },
             [this] { enterNameField(); }, true});
        add({"the open dialog lists the photographs",
             [this] { return !photographRows().empty() && !listAwaitsSort_; },
             [this] {
                 // Each photograph's row pressed in the list, the first alone,
                 // the others with Ctrl, in the order they are to open.
                 auto* list = openDialogList();
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier;
                 for (const QModelIndex& row : photographRows()) {
                     list->scrollTo(row);
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                                       list->visualRect(row).center());
                     modifiers = Qt::ControlModifier;
                 }
             },
             true});
        add({"the open dialog's Open button takes the photographs",
             [this] {
                 std::vector<fs::path> chosen;
                 for (const QString& file : openDialog()->selectedFiles()) {
                     chosen.emplace_back(file.toStdString());
                 }
                 return chosen == opened_ && openButtonOn();
             },
             [this] { QTest::mouseClick(openButton(), Qt::LeftButton); }, true});
        if (options_.badInput) {
            // The files left out named in one message, with why.
            add({"the left-out files named in one message",
                 [this] {
                     const auto* box = qobject_cast<QMessageBox*>(modalWindow());
                     return box && box->isVisible();
                 },
                 [this] {
                     auto* box = qobject_cast<QMessageBox*>(modalWindow());
                     const std::string text = box->text().toStdString();
                     for (const char* name : {"cut.jpg", "notes.jpg"}) {
                         if (text.find(name) == std::string::npos) {
                             failRun("the message does not name " + std::string(name) + ": " +
                                     text);
                         }
                     }
                     if (text.find("red.jpg") != std::string::npos) {
                         failRun("the message names a file that opened: " + text);
                     }
                     shot(shotPrefix_ + "2-left-out.png");
                     QTest::keyClick(box, Qt::Key_Return);
                 },
                 true, 60s, true});
        }
        add({"the strip shows the photographs",
             [this] {
                 const auto main = model();
                 return modalWindow() == nullptr && main && !main->isBusy() &&
                        stripThumbnails() == photographs_ && countControls().size() == photographs_;
             },
             [this] { shot(shotPrefix_ + "2-open.png"); }});

        // 3. The arrange category, a two-slot preset, each photograph placed.
        add({"the arrange category chosen", [] { return true; },
             [this] {
                 auto* categories =
                     window()->findChild<QComboBox*>(QStringLiteral("layoutTypePopUpButton"));
                 const auto pm = windowModel();
                 if (categories == nullptr || !pm) {
                     failRun("no category pop-up");
                 }
                 int arrange = -1;
                 const auto types = pm->getTypes();
                 for (size_t row = 0; row < types.size(); ++row) {
                     if (types[row]->getTypeID() == qmk::model::kCategoryArrange) {
                         arrange = static_cast<int>(row);
                     }
                 }
                 if (arrange < 0 || !chooseInPopUp(categories, arrange)) {
                     failRun("the arrange category (row " + std::to_string(arrange) + " of " +
                             std::to_string(categories->count()) +
                             ") could not be chosen; the pop-up shows row " +
                             std::to_string(categories->currentIndex()));
                 }
             }});
        add({"the window and the layout in the arrange category",
             [this] {
                 const auto pm = windowModel();
                 return pm && pm->getCurrentType() &&
                        pm->getCurrentType()->getTypeID() == qmk::model::kCategoryArrange &&
                        model()->getLayout()->getSetting()->getLayoutCategoryType() ==
                            qmk::model::kCategoryArrange;
             },
             [this] {
                 // The layout panel's pop-up (the one shown).
                 QComboBox* layouts = nullptr;
                 for (auto* popUp :
                      window()->findChildren<QComboBox*>(QStringLiteral("layoutPopUpButton"))) {
                     if (popUp->isVisible() && popUp->count() > 0) {
                         layouts = popUp;
                     }
                 }
                 if (layouts == nullptr) {
                     failRun("no layout pop-up");
                 }
                 // The first preset whose page holds two slots.
                 std::string seen;
                 for (int row = 0; row < layouts->count(); ++row) {
                     const bool chosen = chooseInPopUp(layouts, row);
                     const auto deadline = Clock::now() + 10s;
                     while ((modalWindow() != nullptr || model()->isBusy()) &&
                            Clock::now() < deadline) {
                         QTest::qWait(20);
                     }
                     seen += " " + layouts->itemText(row).toStdString() + (chosen ? "" : "?") +
                             "=" + std::to_string(pageSlots().size());
                     if (chosen && pageSlots().size() == 2) {
                         return;
                     }
                 }
                 failRun("no preset of two slots in the layout pop-up:" + seen);
             }});
        add({"the first photograph's plus", [this] { return modalWindow() == nullptr; },
             [this] { QTest::mouseClick(countControls().at(0)->plusButton(), Qt::LeftButton); }});
        add({"the first photograph placed", [this] { return placedInSlots(1); },
             [this] { QTest::mouseClick(countControls().at(1)->plusButton(), Qt::LeftButton); }});
        add({"both photographs placed", [this] { return placedInSlots(2) && !model()->isBusy(); },
             [this] {
                 slotsBefore_.clear();
                 for (const auto& slot : pageSlots()) {
                     slotsBefore_.push_back(rectOf(*slot));
                 }
                 shot(shotPrefix_ + "3-layout.png");
             }});

        if (options_.badInput) {
            // The first print stopped in the progress window as its first
            // page starts.
            add({"the print's renderer gated", [] { return true; },
                 [this] {
                     auto services = qmk::common::platformServices();
                     gate_ = std::make_shared<GatedRenders>(services.printRenders);
                     services.printRenders = gate_;
                     qmk::common::installPlatformServices(services);
                     gate_->shut();
                 }});
            addPrint("the print to be stopped");
            add({"the first page starts", [this] { return progressShown() && gate_->reached(); },
                 [this] {
                     shot(shotPrefix_ + "4-stopping.png");
                     QTest::mouseClick(modalButton("stopButton"), Qt::LeftButton);
                     gate_->open();
                 },
                 true});
            // The stopped job stays in the spool folder marked cancelled
            // until the job manager clears it; the next print's one job
            // completed, and the spool folder empty at the end, show it
            // was never sent.
            add({"the stopped print ends with no job and no message",
                 [this] { return modalWindow() == nullptr && !model()->isBusy(); },
                 [this] {
                     if (completedJobs() != 0) {
                         failRun("the stopped print reached the printer");
                     }
                     const auto slots = pageSlots();
                     bool same = slots.size() == slotsBefore_.size() && placedInSlots(2);
                     for (size_t at = 0; same && at < slots.size(); ++at) {
                         same = rectOf(*slots[at]) == slotsBefore_[at];
                     }
                     if (!same) {
                         failRun("the layout changed with the stopped print");
                     }
                 },
                 true, 60s});
        }

        // 4. Print, the confirmation's OK, the progress window.
        addPrint("Print");
        add({"the progress window shows", [this] { return progressShown(); },
             [this] { shot(shotPrefix_ + "4-print.png"); }, true});
        add({"the progress window goes and the emulator completes the job",
             [this] { return modalWindow() == nullptr && completedJobs() == 1; },
             [this] { checkPage(); }, true, 120s});

        // 6. Quit from the application's menu.
        add({"the main window in front", [this] { return !model()->isBusy(); },
             [this] { window()->activateWindow(); }});
        add({"Quit", [this] { return QApplication::activeWindow() == window(); },
             [this] {
                 timer_.stop();
                 chooseMenuItem("applicationMenu", "terminateApp");
             }});
    }

    void addPrint(const char* name) {
        add({name, [this] { return modalWindow() == nullptr && !model()->isBusy(); },
             [this] { chooseMenuItem("IDS_MAINMENU_FILE", "startPrint"); }});
        add({"the confirmation's OK (where it shows) or the progress window",
             [this] { return modalButton("okButton") != nullptr || progressShown(); },
             [this] {
                 if (QPushButton* ok = modalButton("okButton"); ok && !progressShown()) {
                     QTest::mouseClick(ok, Qt::LeftButton);
                 }
             },
             true});
    }

    // 5. The emulator's page: red in the first slot, blue in the second,
    // white outside them; written as a picture.
    void checkPage() {
        const auto jobs = printer_.record().jobs;
        const auto& job = jobs.back();
        if (!job.stream.ok || job.stream.pages.size() != 1) {
            failRun("the job's stream: " + job.stream.failure + ", " +
                    std::to_string(job.stream.pages.size()) + " pages");
        }
        const printeremu::PageImage& page = job.stream.pages.front();
        QImage picture(static_cast<int>(page.width), static_cast<int>(page.height),
                       QImage::Format_RGB32);
        const double scale = 255.0 / page.white();
        for (uint32_t y = 0; y < page.height; ++y) {
            for (uint32_t x = 0; x < page.width; ++x) {
                picture.setPixel(static_cast<int>(x), static_cast<int>(y),
                                 qRgb(static_cast<int>(page.sample(x, y, 0) * scale),
                                      static_cast<int>(page.sample(x, y, 1) * scale),
                                      static_cast<int>(page.sample(x, y, 2) * scale)));
            }
        }
        const fs::path file = options_.shots / (shotPrefix_ + "page.png");
        picture.save(QString::fromStdString(file.string()), "PNG");
        std::printf("marquetta_scenario: wrote %s (%ux%u at %u dpi)\n", file.c_str(), page.width,
                    page.height, page.resolution);

        // The page is rebuilt from the rows sent: from the printable area's
        // top left corner to the right of the widest slot (within 4 dots)
        // and down to the lowest slot's bottom (the last rows of the band
        // may stay unsent: within 2 mm).
        const auto slots = pageSlots();
        const auto printable = model()->getLayoutAccessor()->getPrintableRect();
        const double dots = page.resolution / 2540.0;
        const int left = printable->getLeft();
        int right = 0;
        int bottom = 0;
        for (const auto& slot : slots) {
            const auto& rect = *slot->getRect_100mm();
            right = std::max(right, rect.getLeft() + rect.getWidth());
            bottom = std::max(bottom, rect.getTop() + rect.getHeight());
        }
        const double width = (right - left) * dots;
        const double height = (bottom - printable->getTop()) * dots;
        if (page.resolution == 0 || std::abs(page.width - width) > 4 ||
            page.height > height + 1.5 || page.height < height - 200 * dots) {
            failRun("at " + std::to_string(page.resolution) + " dpi the page is " +
                    std::to_string(page.width) + "x" + std::to_string(page.height) +
                    ", the slots reach " + std::to_string(width) + "x" + std::to_string(height));
        }
        // Each slot's inside, a tenth in from its edges; the white between.
        const auto colourAt = [&](double x, double y) {
            const auto px = static_cast<uint32_t>((x - left) * dots);
            const auto py = static_cast<uint32_t>((y - printable->getTop()) * dots);
            return QColor::fromRgbF(static_cast<float>(page.sample(px, py, 0) * scale / 255.0),
                                    static_cast<float>(page.sample(px, py, 1) * scale / 255.0),
                                    static_cast<float>(page.sample(px, py, 2) * scale / 255.0));
        };
        const auto inside = [&](const qmk::model::Rect& rect, auto&& fits, const char* what) {
            for (double fx : {0.1, 0.5, 0.9}) {
                for (double fy : {0.1, 0.5, 0.9}) {
                    const QColor c = colourAt(rect.getLeft() + rect.getWidth() * fx,
                                              rect.getTop() + rect.getHeight() * fy);
                    if (!fits(c)) {
                        failRun(std::string("the ") + what + " slot shows " +
                                c.name().toStdString());
                    }
                }
            }
        };
        inside(
            *slots[0]->getRect_100mm(),
            [](const QColor& c) { return c.red() > c.blue() + 80 && c.red() > c.green() + 80; },
            "first");
        inside(
            *slots[1]->getRect_100mm(),
            [](const QColor& c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; },
            "second");
        // White outside the slots: between them and beside them.
        const auto& first = *slots[0]->getRect_100mm();
        const auto& second = *slots[1]->getRect_100mm();
        const auto white = [](const QColor& c) {
            return c.red() > 245 && c.green() > 245 && c.blue() > 245;
        };
        std::vector<std::pair<double, double>> outside;
        if (first.getTop() + first.getHeight() < second.getTop()) {
            outside.push_back({first.getLeft() + first.getWidth() / 2.0,
                               (first.getTop() + first.getHeight() + second.getTop()) / 2.0});
        }
        if (first.getLeft() + first.getWidth() < second.getLeft()) {
            outside.push_back({(first.getLeft() + first.getWidth() + second.getLeft()) / 2.0,
                               first.getTop() + first.getHeight() / 2.0});
        }
        if (outside.empty()) {
            failRun("the two slots touch");
        }
        for (const auto& [x, y] : outside) {
            if (!white(colourAt(x, y))) {
                failRun("the page is not white between the slots: " +
                        colourAt(x, y).name().toStdString());
            }
        }
    }

    void tick() {
        if (current_ >= steps_.size()) {
            timer_.stop();
            return;
        }
        if (dp::print::PrintJobManagerLauncher::isRunning()) {
            pjmSeen_ = true;
        }
        // Any message box, or a window no step waits for, fails the run; the
        // window the last step waited for is its action's to answer, which
        // may not have closed it yet (its picture taken first, on a loaded
        // machine a turn of this timer comes before its key).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top);
                box && box->isVisible() && box != answered_ && !steps_[current_].messageAllowed) {
                failRun("a message showed at \"" + steps_[current_].name +
                        "\": " + box->text().toStdString());
            }
        }
        const Step& step = steps_[current_];
        if (modalWindow() != nullptr && modalWindow() != answered_ && !step.modalAllowed) {
            failRun("a window showed at \"" + step.name +
                    "\": " + modalWindow()->windowTitle().toStdString());
        }
        if (step.until()) {
            std::printf("marquetta_scenario: %s\n", step.name.c_str());
            std::fflush(stdout);
            // The action runs on a timer of its own: it may run a dialog's
            // loop, in which this timer goes on with the next steps (a timer
            // does not fire inside its own handler).
            const auto then = step.then;
            answered_ = step.modalAllowed || step.messageAllowed ? modalWindow() : nullptr;
            ++current_;
            stepStarted_ = Clock::now();
            if (then) {
                QTimer::singleShot(0, &timer_, then);
            }
            return;
        }
        if (Clock::now() - stepStarted_ > step.limit) {
            QWidget* modal = modalWindow();
            failRun(
                "the step \"" + step.name + "\" did not end in " +
                std::to_string(step.limit.count()) + " s (" + std::to_string(stripThumbnails()) +
                " thumbnails, " + std::to_string(countControls().size()) + " count controls, " +
                std::to_string(pageSlots().size()) + " slots, " + std::to_string(completedJobs()) +
                " jobs, modal " + (modal ? modal->metaObject()->className() : "none") +
                openDialogState() + (model()->isBusy() ? ", busy" : "") +
                (spoolHoldsNoJob() ? "" : ", a job in the spool folder") + ")");
        }
    }

    qmk::ui::QMKApplicationDelegate& delegate_;
    Options options_;
    printeremu::PrinterEmulator& printer_;
    std::vector<fs::path> opened_;
    size_t photographs_;
    // The open dialog's list holds rows it has not sorted yet.
    bool listAwaitsSort_ = false;
    std::vector<Step> steps_;
    size_t current_ = 0;
    Clock::time_point stepStarted_;
    QTimer timer_;
    std::string shotPrefix_;
    std::shared_ptr<GatedRenders> gate_;
    std::vector<std::array<int, 4>> slotsBefore_;
    bool pjmSeen_ = false;
    // The modal window open when the last step ended, which its action answers.
    QPointer<QWidget> answered_;
};

// The home as a run has left it: the emulator's printer registered (the
// emulator answering on MQT_PRINTER_PORT), the first steps not to be asked
// and the privacy policy answered. Run as a process of its own (this
// program with kPrepareHome), so that the scenario's run starts from
// nothing.
constexpr const char* kPrepareHome = "--prepare-home";

int prepareHome() {
    if (!dp::LanguageSetting::initialize()) {
        std::fprintf(stderr, "marquetta_scenario: the printer library's language failed\n");
        return 1;
    }
    qmk::apptest::StartedApplication started;
    qmk::common::Preferences* store = qmk::common::Preferences::getStandard();
    store->setValue(qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
    store->setValue(qmk::common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION,
                    qmk::model::PreferencesSetup::PREFERENCES_VERSION);
    const bool registered = qmk::testing::registerEmulatorPrinter();
    if (!registered) {
        std::fprintf(stderr, "marquetta_scenario: the emulator's printer did not register\n");
    }
    started.quit();
    return registered ? 0 : 1;
}

bool runPrepareHome(const char* program) {
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(kPrepareHome), nullptr};
    pid_t child = -1;
    if (::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits, with the limit, until the job manager lets go of its instance
// lock: the lock taken as the job manager ends frees it, then given back.
bool waitUntilJobManagerEnded(std::chrono::seconds limit) {
    const std::string path = dp::print::PrintJobManagerLauncher::instanceLockPath();
    if (path.empty() || !qmk::base::NamedLock::isHeld(path)) {
        return true;
    }
    qmk::base::NamedLock lock(path);
    const bool ended = lock.lock(static_cast<unsigned>(std::chrono::milliseconds(limit).count()));
    lock.close();
    return ended;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kPrepareHome) {
        return prepareHome();
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: marquetta_scenario HOME SCREENSHOTS [--bad-input] [--xvfb]\n");
        return 2;
    }
    Options options;
    options.home = fs::absolute(argv[1]);
    options.shots = fs::absolute(argv[2]);
    for (int at = 3; at < argc; ++at) {
        const std::string option = argv[at];
        options.badInput = options.badInput || option == "--bad-input";
        options.xvfb = options.xvfb || option == "--xvfb";
    }

    // The program finds its resources, plug-ins, colour module and job
    // manager from its own path, as QZMQTAPP does: none of the folder
    // variables of the test registrations.
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("MQT_", 0) == 0) {
            variables.push_back(variable.substr(0, variable.find('=')));
        }
    }
    for (const std::string& name : variables) {
        ::unsetenv(name.c_str());
    }

    qmk::testing::PrivateXServer server;
    runServer = &server;
    if (options.xvfb) {
        if (!qmk::testing::onPath("Xvfb")) {
            std::printf("marquetta_scenario: Xvfb is not installed; the run on a private X "
                        "display is skipped (scripts/setup installs it)\n");
            return kSkipped;
        }
        if (!server.start()) {
            failRun("Xvfb did not start");
        }
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::unsetenv("WAYLAND_DISPLAY");
    }

    fs::remove_all(options.home);
    for (const char* name : {"", "run", "cache", "config", "data", "photos"}) {
        if (!qmk::base::makeFolders((options.home / name).string(), 0700)) {
            failRun("the home " + (options.home / name).string() + " could not be made");
        }
    }
    qmk::base::makeFolders(options.shots.string(), 0755);
    ::setenv("HOME", options.home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (options.home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (options.home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (options.home / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (options.home / "run").c_str(), 1);

    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    if (!profile) {
        failRun(error);
    }
    printeremu::PrinterEmulator printer(std::move(*profile), "127.0.0.1");
    if (!printer.start(&error)) {
        failRun(error);
    }
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer.port()).c_str(), 1);
    if (!runPrepareHome(argv[0])) {
        failRun("the home could not be prepared");
    }

    const fs::path photos = options.home / "photos";
    std::vector<fs::path> opened = {photos / "red.jpg", photos / "blue.jpg"};
    writeFlatJpeg(opened[0], 3000, 2000, QColor(255, 0, 0));
    writeFlatJpeg(opened[1], 2000, 3000, QColor(0, 0, 255));
    if (options.badInput) {
        writeCutJpeg(opened[0], photos / "cut.jpg");
        std::ofstream(photos / "notes.jpg") << "a text, not a picture\n";
        opened = {photos / "red.jpg", photos / "cut.jpg", photos / "notes.jpg",
                  photos / "blue.jpg"};
    }

    std::unique_ptr<Scenario> scenario;
    std::vector<char*> arguments = {argv[0], nullptr};
    const int status = qmk::ui::runApplication(
        1, arguments.data(), [&](qmk::ui::QMKApplicationDelegate& delegate) {
            scenario = std::make_unique<Scenario>(delegate, options, printer, opened, 2);
        });
    const bool pjmSeen = scenario && scenario->pjmSeen();
    scenario.reset();

    // 6. The run's end: status 0, the marker gone, the lock free; the job
    // manager follows within 10 s and leaves the spool folder empty.
    if (status != 0) {
        failRun("the entry function returned " + std::to_string(status));
    }
    if (fs::exists(options.home / "data" / "marquetta" / ".alive")) {
        failRun("the crash marker stayed");
    }
    if (qmk::base::InstanceLock::isHeld(
            (options.home / "run" / "marquetta" / qmk::base::kApplicationLockName).string())) {
        failRun("Marquetta.lock is still held");
    }
    if (!pjmSeen) {
        failRun("the print road did not start the job manager");
    }
    if (!waitUntilJobManagerEnded(10s)) {
        failRun("the job manager did not end within 10 s of the quit");
    }
    const fs::path spool = options.home / "cache" / "marquetta" / "tmp" / "VuriraZovov";
    std::error_code walk;
    for (const auto& entry : fs::directory_iterator(spool, walk)) {
        if (!entry.is_directory()) {
            continue;
        }
        // A stopped job stays listed as cancelled, its page data gone.
        std::ifstream job(entry.path() / "print.job");
        const std::string text((std::istreambuf_iterator<char>(job)),
                               std::istreambuf_iterator<char>());
        size_t files = 0;
        for (const auto& file : fs::directory_iterator(entry.path(), walk)) {
            files += file.path().filename().string().rfind("print.job", 0) == 0 ? 0 : 1;
        }
        if (!options.badInput || text.find("sendStatus=\"CANCEL\"") == std::string::npos ||
            files != 0) {
            failRun("the spool folder still holds " + entry.path().string());
        }
    }
    std::printf("marquetta_scenario: done\n");
    return 0;
}
