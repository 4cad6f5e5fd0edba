// The main window's view model on the real started application's main
// window: the copies text, the paper information's visibility after the tool
// bar's zoom preset, the inverted privacy-policy flags, the privacy policy
// window and the printer, preferences and print confirmation dialogs handed
// to the delegate under their keys, the commands with and without the areas
// they go to, files dragged over and dropped on the window, the window's
// cursor both ways, the print mode and the layout categories offered.
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "ImageFileFixture.h"
#include "ProgramViewModelClasses.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/layout/LayoutCategoryUpdateService.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModelBase.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/ui/viewmodel/QMKDragEventDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

namespace fs = std::filesystem;

// The windows the main window hands to its controller, in order.
class WindowKeyLog : public ViewModelDelegate {
public:
    // A null window in an entry means that the dialog under that key was closed.
    struct Handed {
        std::string key;
        std::shared_ptr<QMKWindowViewModel> window;
    };
    std::vector<Handed> handed;

    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        // The key is copied into a string, because a string view need not stay valid after the
        // call.
        handed.push_back({std::string(key), window});
    }
};

// The "did" announcements of the keys it watches by name.
class MainWindowKeyLog : public ViewModelObserver {
public:
    // Keeps a reference to the view model, so the view model must outlive the log. The tests
    // declare the log after the view, and it is therefore destroyed first.
    MainWindowKeyLog(QMKObjectViewModel& viewModel, std::vector<std::string> keys)
        : viewModel_(viewModel)
        , keys_(std::move(keys)) {
        for (const auto& key : keys_) {
            viewModel_.addObserver(*this, key);
        }
    }
    // Removes exactly the registrations the constructor made, so the view model is not left with
    // an observer that no longer exists.
    ~MainWindowKeyLog() override {
        for (const auto& key : keys_) {
            viewModel_.removeObserver(*this, key);
        }
    }
    // A copy would never have been registered itself, yet its destructor would still try to remove
    // it.
    MainWindowKeyLog(const MainWindowKeyLog&) = delete;
    MainWindowKeyLog& operator=(const MainWindowKeyLog&) = delete;

    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        // Repeated announcements of a key are kept, so the tests can count them as well as see
        // which keys came.
        names.push_back(std::string(key));
    }
    std::vector<std::string> names;

private:
    QMKObjectViewModel& viewModel_;
    std::vector<std::string> keys_;
};

// The cursor type the window's view model held at each announcement of it.
class CursorLog : public ViewModelObserver {
public:
    explicit CursorLog(QMKMainWindowViewModel& viewModel)
        : viewModel_(viewModel) {
        viewModel_.addObserver(*this, "mouseCursorType");
    }
    ~CursorLog() override { viewModel_.removeObserver(*this, "mouseCursorType"); }
    CursorLog(const CursorLog&) = delete;
    CursorLog& operator=(const CursorLog&) = delete;

    void valueDidChange(QMKObjectViewModel&, std::string_view) override {
        // Reads the value during the announcement, which catches values that do not last. An undo
        // passes through 8 and ends at 0, and a read after the command would see only the 0.
        values.push_back(viewModel_.mouseCursorType());
    }
    std::vector<int32_t> values;

private:
    QMKMainWindowViewModel& viewModel_;
};

// The layout categories of a list of entries, in order.
std::vector<model::TypeID>
categoriesOf(const std::optional<std::vector<std::shared_ptr<QMKTypeInfoViewModel>>>& types) {
    std::vector<model::TypeID> ids;
    // A view model without a list gives no ids. The copy returned by value_or lives as long as the
    // loop does.
    for (const auto& type : types.value_or(std::vector<std::shared_ptr<QMKTypeInfoViewModel>>{})) {
        const auto pm = type ? type->presentationModel() : nullptr;
        // An entry without a view model or presentation model becomes -1 instead of being left
        // out, so it shows up as a mismatch at its own place in the list.
        ids.push_back(pm ? pm->getTypeID() : -1);
    }
    return ids;
}

// A cast of the pointer gives null for another class, where a cast of the reference would throw.
// Each instance is a plain function, so the dialog table can hold its address.
template <class V> bool isA(const QMKWindowViewModel& shown) {
    return dynamic_cast<const V*>(&shown) != nullptr;
}

// The application is not started in SetUp, because the tests begin differently: most from a
// hand-off folder, the two about dragged and dropped files with a plain start, and one with no
// application at all.
class MainWindowViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        pictures = std::make_unique<model::testing::ImageFiles>();
        apptest::installProgramViewModelClasses();
    }

    // A Lightroom hand-off folder with three real TIFF files.
    std::string handOffOfThree() {
        const fs::path folder = fs::path(pictures->folder()) / "handoff";
        fs::create_directories(folder);
        // The picture is written once and copied into the folder three times, as IMG_3000.tif to
        // IMG_3002.tif.
        const std::string made =
            pictures->writeTiff("made.tif", model::testing::patternPicture(6, 4, 3, 8), {});
        for (int i = 0; i < 3; ++i) {
            fs::copy_file(made, folder / ("IMG_" + std::to_string(3000 + i) + ".tif"));
        }
        // The stream is a temporary that closes at the end of the statement, so the content is
        // written out before the folder's path is returned.
        std::ofstream(folder / "LR_INFO") << "6";
        return folder.string();
    }

    // The started application's main window and its view model.
    std::shared_ptr<QMKMainWindowViewModel> startedWindow() {
        // Returns null when the start or the window fails. ASSERT cannot be used in a function
        // that returns a value, so each caller has to check the result itself.
        if (!startApplication(model::LaunchAppType::LightroomFolder, handOffOfThree())) {
            return nullptr;
        }
        window = openMainWindow();
        if (!window) {
            return nullptr;
        }
        return QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
    }

    std::unique_ptr<model::testing::ImageFiles> pictures;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
};

TEST_F(MainWindowViewModels, TheCopiesTextIsReadAsItsLeadingNumber) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->numberOfCopyString(), std::optional<std::string>("1"));
    EXPECT_EQ(view->incrementConstant(), 1.0);
    struct CopiesCase {
        std::optional<std::string> text;
        int32_t number;
    };
    // Leading blanks and a sign are accepted, text after the digits is dropped, and no digits at
    // all give 0. Numbers too large stop at the ends of the 32-bit range, so "99999999999" becomes
    // 2147483647. The second "12" shows that a real number is still taken after the zeros.
    const std::vector<CopiesCase> cases = {
        {"12", 12},
        {"3 copies", 3},
        {"  +7", 7},
        {"abc", 0},
        {"", 0},
        {std::nullopt, 0},
        {"12", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<nil>"));
        view->setNumberOfCopyString(c.text);
        EXPECT_EQ(view->numberOfCopy(), c.number);
        EXPECT_EQ(window->getNumberOfCopy(), c.number);
    }

    // The number already held pushes nothing and announces nothing.
    view->setNumberOfCopyString(std::string("5"));
    // The log starts only after the first "5" is written, so it hears the second write alone.
    MainWindowKeyLog log(*view, {"numberOfCopy", "numberOfCopyString"});
    view->setNumberOfCopyString(std::string("5 again"));
    // "5 again" is read as 5, the number already held, so numberOfCopy stays quiet. The text's key
    // is still announced.
    EXPECT_EQ(log.names, (std::vector<std::string>{"numberOfCopyString"}));
    EXPECT_EQ(window->getNumberOfCopy(), 5);
}

TEST_F(MainWindowViewModels, ThePaperInformationShowsOnlyForTheWholePagePreset) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->toolBarArea());
    const auto bar = window->getToolBarArea();
    ASSERT_TRUE(bar);
    // Handing the tool bar over at the window's start counted as a change.
    EXPECT_EQ(view->isPreviewPaperInfoHidden(), bar->getCurrentZoomPresetID() != 1);
    // Starts the run from a preset that hides the information, before the log begins, so the count
    // does not depend on the zoom the application opened with.
    view->toolBarArea()->setCurrentZoomPresetID(3);

    MainWindowKeyLog log(*view, {"isPreviewPaperInfoHidden"});
    // From hidden at 3 the states are hidden, shown, hidden, hidden, shown. The steps from 3 to 4
    // and from 0 to 7 change nothing, which leaves three announcements.
    for (const int32_t preset : {4, 1, 0, 7, 1}) {
        SCOPED_TRACE(preset);
        view->toolBarArea()->setCurrentZoomPresetID(preset);
        ASSERT_EQ(bar->getCurrentZoomPresetID(), static_cast<view_model::ZoomPresetID>(preset));
        EXPECT_EQ(view->isPreviewPaperInfoHidden(), preset != 1);
    }
    // Announced only when the state flips: to shown, hidden, shown.
    EXPECT_EQ(log.names.size(), 3u);
}

TEST_F(MainWindowViewModels, AViewModelWithoutWindowKeepsItsDefaults) {
    const auto view = std::make_shared<QMKMainWindowViewModel>();
    // Stands for a view model whose window does not exist. The copies text is then "0", where a
    // started window gives "1".
    view->initWithPresentationModel(nullptr);
    EXPECT_FALSE(view->isPreviewPaperInfoHidden());
    EXPECT_EQ(view->numberOfCopyString(), std::optional<std::string>("0"));
    EXPECT_EQ(view->incrementConstant(), 1.0);
    // Has nothing to print through and must simply return. The copies number written next is kept
    // by the view model itself.
    view->startPrint();
    view->setNumberOfCopyString(std::string("8"));
    EXPECT_EQ(view->numberOfCopy(), 8);
}

TEST_F(MainWindowViewModels, ThePrivacyFlagsAreInvertedAndItsWindowGoesToTheDelegate) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->isVisiblePrivacyPolicyHidden(), !window->getIsVisiblePrivacyPolicy());
    EXPECT_EQ(view->isVisiblePrivacyPolicyMenuItemHidden(),
              !window->getIsVisiblePrivacyPolicyMenuItem());
    // Sets the flag both ways, so the inversion is proved whichever value the application started
    // with.
    window->setIsVisiblePrivacyPolicyMenuItem(true);
    EXPECT_FALSE(view->isVisiblePrivacyPolicyMenuItemHidden());
    window->setIsVisiblePrivacyPolicyMenuItem(false);
    EXPECT_TRUE(view->isVisiblePrivacyPolicyMenuItemHidden());

    // A window left open by the first start is closed first.
    if (window->getPrivacyPolicyWindow()) {
        window->getPrivacyPolicyWindow()->close();
    }
    ASSERT_FALSE(view->privacyPolicyWindow());
    const auto controller = std::make_shared<WindowKeyLog>();
    // The delegate is set after any window left open has been closed, so the entries counted below
    // come only from the opening and closing in this test.
    view->setDelegate(controller);
    view->openPrivacyPolicyWindow();
    ASSERT_EQ(controller->handed.size(), 1u);
    EXPECT_EQ(controller->handed[0].key, "privacyPolicyWindow");
    ASSERT_TRUE(controller->handed[0].window);
    // The controller must be given the same object that the key returns, not a second view model
    // for the same window.
    EXPECT_EQ(controller->handed[0].window, view->privacyPolicyWindow());
    // The window is closed through its presentation model, as if from the inside, and the
    // controller still hears of it by an entry without a window.
    window->getPrivacyPolicyWindow()->close();
    ASSERT_EQ(controller->handed.size(), 2u);
    EXPECT_FALSE(controller->handed[1].window);
    EXPECT_FALSE(view->privacyPolicyWindow());
}

TEST_F(MainWindowViewModels, EachDialogGoesToTheDelegateUnderItsKeyAndBackToNil) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    if (window->getPrivacyPolicyWindow()) {
        window->getPrivacyPolicyWindow()->close();
    }
    // One row for each dialog: its key, the command that opens it and a test for the class of its
    // view model, so that all of them go through the same steps.
    struct DialogCase {
        const char* key;
        void (QMKMainWindowViewModel::*open)();
        bool (*isOfClass)(const QMKWindowViewModel&);
    };
    const DialogCase cases[] = {
        {"printerStatusWindow", &QMKMainWindowViewModel::openPrinterStatusWindow,
         &isA<QMKPrinterStatusWindowViewModel>},
        {"printerRemoveWindow", &QMKMainWindowViewModel::openPrinterRemoveWindow,
         &isA<QMKPrinterRemoveWindowViewModel>},
        {"otherSettingsWindow", &QMKMainWindowViewModel::openOtherSettingsWindow,
         &isA<QMKOtherSettingsWindowViewModel>},
        {"printConfirmWindow", &QMKMainWindowViewModel::openPrintConfirmWindow,
         &isA<QMKPrintConfirmWindowViewModel>},
    };
    for (const DialogCase& each : cases) {
        SCOPED_TRACE(each.key);
        // A new log for each dialog starts the counts again at zero: one entry after opening, two
        // after closing.
        const auto controller = std::make_shared<WindowKeyLog>();
        view->setDelegate(controller);
        (*view.*each.open)();
        ASSERT_EQ(controller->handed.size(), 1u);
        EXPECT_EQ(controller->handed[0].key, each.key);
        const auto shown = controller->handed[0].window;
        ASSERT_TRUE(shown);
        EXPECT_TRUE(each.isOfClass(*shown));
        // Looks the key up by name in the view model's key table, to check that reading through
        // the table gives the window the delegate received, and nothing once the dialog is closed.
        const ViewModelKey* key = view->keys().find(each.key);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->linked(*view), shown);
        // The dialogs have presentation models of different classes. The window base class is what
        // they share, and it is enough to close any of them.
        const auto dialog = std::dynamic_pointer_cast<view_model::WindowPresentationModel>(
            shown->presentationModel());
        ASSERT_TRUE(dialog);
        dialog->close();
        ASSERT_EQ(controller->handed.size(), 2u);
        EXPECT_EQ(controller->handed[1].key, each.key);
        EXPECT_FALSE(controller->handed[1].window);
        EXPECT_FALSE(key->linked(*view));
    }
    // The last log stops listening before the application is taken down.
    view->setDelegate({});
}

TEST_F(MainWindowViewModels, AreaCommandsReachTheirAreaAndDoNothingWithoutOne) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->thumbnailArea());
    const bool deployed = view->thumbnailArea()->isDeployed();
    view->switchThumbnailAreaDeployed();
    EXPECT_EQ(view->thumbnailArea()->isDeployed(), !deployed);
    const bool settings = view->isSettingsAreaDeployed();
    view->switchSettingsAreaDeployed();
    EXPECT_EQ(view->isSettingsAreaDeployed(), !settings);

    // Both areas are kept here, because the window gives them up in the next lines and they are
    // put back afterwards.
    const auto bar = view->toolBarArea();
    const auto strip = view->thumbnailArea();
    view->setToolBarArea(nullptr);
    view->setThumbnailArea(nullptr);
    EXPECT_FALSE(window->getToolBarArea());
    EXPECT_FALSE(window->getThumbnailArea());
    // The paper information follows the replacement of the tool bar.
    EXPECT_TRUE(view->isPreviewPaperInfoHidden());
    // These commands belong to the tool bar or the thumbnail area. With both taken away, each has
    // to notice that its target is missing and return.
    view->pageAdd();
    view->zoomIn();
    view->sortByName();
    view->switchThumbnailAreaDeployed();
    view->deleteThumbnail();
    view->setToolBarArea(bar);
    view->setThumbnailArea(strip);
    // The view model's setter passes the presentation model on, so the window ends up with its
    // original tool bar and not a new one.
    EXPECT_EQ(window->getToolBarArea(), bar->presentationModel());

    // Every command of a window that is gone does nothing.
    window.reset();
    // The test's own reference is dropped first, so that the window can really go when the
    // application ends. The view model then has no presentation model, which shows that it does
    // not keep the window alive.
    exitApplication();
    EXPECT_FALSE(view->presentationModel());
    view->startPrint();
    view->copySlot();
    view->openPrivacyPolicyWindow();
    view->setNumberOfCopyString(std::string("4"));
    // The number is still taken in by the view model, though no window is left to pass it to.
    EXPECT_EQ(view->numberOfCopy(), 4);
}

TEST_F(MainWindowViewModels, FilesDraggedOverTheWindowAreAnsweredInTheDragsEffects) {
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_TRUE(window);
    const auto view = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
    ASSERT_TRUE(view);
    // The drag answers below depend on the window accepting image files at this point, so this is
    // checked first.
    ASSERT_TRUE(view->canOpenImageFile());
    const std::string picture =
        pictures->writeTiff("dragged.tif", model::testing::patternPicture(6, 4, 3, 8), {});
    const std::string text = (fs::path(pictures->folder()) / "notes.txt").string();
    std::ofstream(text) << "not a picture";

    struct DragCase {
        const char* name;
        void (QMKMainWindowViewModel::*command)(const std::shared_ptr<QMKDragEventDataViewModel>&);
        std::string file;
        int32_t effects;
    };
    // Two targets with two kinds of file each: the picture is answered with the copy effect and
    // the text file with none, and both targets must agree.
    const std::vector<DragCase> cases = {
        {"a picture over the file target", &QMKMainWindowViewModel::draggingOverImageFile, picture,
         view_model::kDragDropEffectsCopy},
        {"a text file over the file target", &QMKMainWindowViewModel::draggingOverImageFile, text,
         view_model::kDragDropEffectsNone},
        {"a picture over the window", &QMKMainWindowViewModel::draggingOver, picture,
         view_model::kDragDropEffectsCopy},
        {"a text file over the window", &QMKMainWindowViewModel::draggingOver, text,
         view_model::kDragDropEffectsNone},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drag = QMKDragEventDataViewModel::create();
        drag->setSourceType(view_model::kDragSourceFiles);
        drag->setFiles(std::vector<std::optional<std::string>>{c.file});
        // A value the answer must overwrite.
        drag->setEffects(7);
        (*view.*c.command)(drag);
        EXPECT_EQ(drag->effects(), c.effects);
        // The answer has to be in the presentation model as well as in the view model, since
        // either may be read for the drag's result.
        EXPECT_EQ(drag->sharedPresentationModel()->getEffects(), c.effects);
    }
    // No drag data reaches the window as none and changes nothing.
    view->draggingOver(nullptr);
    view->acceptDrop(nullptr);
    view->draggingOverImageFile(nullptr);

    // A drag over a window that is gone is not answered.
    window.reset();
    exitApplication();
    const auto late = QMKDragEventDataViewModel::create();
    late->setSourceType(view_model::kDragSourceFiles);
    late->setFiles(std::vector<std::optional<std::string>>{picture});
    late->setEffects(7);
    view->draggingOverImageFile(late);
    view->acceptDrop(late);
    // Still the 7 written before, so neither command put an answer into the drag.
    EXPECT_EQ(late->effects(), 7);
}

TEST_F(MainWindowViewModels, TheCursorGoesBothWaysAndEachChangeOfTheWindowIsAnnouncedOnce) {
    using view_model::MouseCursorTypeID;
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    const auto cursor = window->getMouseCursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(view->mouseCursorType(), static_cast<int32_t>(window->getMouseCursorType()));
    // Created after the starting value has been compared, so its list holds only the changes made
    // by this test.
    CursorLog log(*view);

    // Written from the view: into the window and its cursor, announced by the
    // setter alone; the same value again does nothing.
    view->setMouseCursorType(7);
    EXPECT_EQ(window->getMouseCursorType(), MouseCursorTypeID::Hand);
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::Hand);
    // One entry for one write: the window's change that follows from the setter must not come back
    // as a second announcement.
    EXPECT_EQ(log.values, std::vector<int32_t>{7});
    view->setMouseCursorType(7);
    EXPECT_EQ(log.values, std::vector<int32_t>{7});

    // The window's cursor changed by the preview's handlers.
    cursor->updateMouseCursorType(MouseCursorTypeID::SizeNS);
    // A change that starts at the window's cursor arrives in the view model as the number of the
    // cursor type, here 4 for SizeNS.
    EXPECT_EQ(view->mouseCursorType(), 4);
    EXPECT_EQ(log.values, (std::vector<int32_t>{7, 4}));

    // An undo keeps the shown cursor while it runs and sets the arrow after.
    view->undoAction();
    // One command adds two entries, 8 while the undo runs and 0 when it is done. The cursor is
    // left at None.
    EXPECT_EQ(log.values, (std::vector<int32_t>{7, 4, 8, 0}));
    EXPECT_EQ(cursor->getMouseCursorType(), MouseCursorTypeID::None);

    // A window that is gone takes nothing and tells nothing.
    window.reset();
    exitApplication();
    view->setMouseCursorType(2);
    // The view model keeps the value written to it even though there is no window to take it.
    EXPECT_EQ(view->mouseCursorType(), 2);
}

TEST_F(MainWindowViewModels, ThePrintModeAndTheCategoriesThePrintSettingAllowsAreRead) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    const auto model = window->getModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(view->printMode(), static_cast<int32_t>(model->getPrintMode()));
    EXPECT_EQ(view->printMode(), window->getPrintMode());
    // Read-only: the user interface cannot write it.
    EXPECT_FALSE(view->setValueForKey("printMode", std::any(int32_t{1})));
    EXPECT_EQ(view->printMode(), window->getPrintMode());

    // Standard, arrange, nesting where the print setting allows it, gallery
    // wrap; the chosen category is one of the entries.
    const auto offered = [](bool nesting) {
        // With nesting the list has four entries, with the nesting category before gallery wrap.
        // Without it there are three, in the same order.
        return nesting
                   ? std::vector<model::TypeID>{model::kCategoryStandard, model::kCategoryArrange,
                                                model::kCategoryNesting,
                                                model::kCategoryGalleryWrap}
                   : std::vector<model::TypeID>{model::kCategoryStandard, model::kCategoryArrange,
                                                model::kCategoryGalleryWrap};
    };
    // Read from the printer's setting instead of being assumed, so the test holds for a printer
    // with nesting and for one without.
    const bool nesting = model->getPrinter()->getPrintSetting()->isAvailableNesting();
    ASSERT_TRUE(view->types());
    EXPECT_EQ(categoriesOf(view->types()), offered(nesting));
    for (const auto& type : *view->types()) {
        EXPECT_TRUE(type->name().has_value());
    }
    ASSERT_TRUE(view->currentType());
    // Compares pointers: the chosen category has to be one of the listed objects, not an equal one
    // made separately, or a pop-up could not find it among its entries.
    EXPECT_NE(std::find(view->types()->begin(), view->types()->end(), view->currentType()),
              view->types()->end());

    // A new list of the model is announced once; the print setting's own
    // list comes back through the category service.
    MainWindowKeyLog log(*view, {"types"});
    // Uses the opposite of the present setting, so the list is sure to change and there is
    // something to announce.
    model->getLayoutCategoryType()->updateLayoutCategoryTypes(!nesting);
    EXPECT_EQ(categoriesOf(view->types()), offered(!nesting));
    EXPECT_EQ(log.names.size(), 1u);
    const auto services = window->getMediator()->serviceContainer();
    ASSERT_TRUE(services);
    // The service works out the list from the print setting again, which undoes the forced one.
    // That is a second change and a second announcement.
    ASSERT_TRUE(services->layoutCategoryUpdateService()->updateLayoutCategoryTypes());
    EXPECT_EQ(categoriesOf(view->types()), offered(nesting));
    EXPECT_EQ(log.names.size(), 2u);

    // A list written by the view reaches the window in its order.
    auto reversed = *view->types();
    // The list has at least three different entries, so turning it round puts another one in
    // front, and the check of the front shows that the order was kept.
    std::reverse(reversed.begin(), reversed.end());
    view->setTypes(reversed);
    ASSERT_EQ(window->getTypes().size(), reversed.size());
    EXPECT_EQ(window->getTypes().front(), reversed.front()->presentationModel());
    EXPECT_EQ(log.names.size(), 3u);
}

TEST_F(MainWindowViewModels, TheChosenCategoryGoesToTheWindowAndTheLayoutAndComesBack) {
    const auto view = startedWindow();
    ASSERT_TRUE(view);
    // Finds the entry by its category id and gives a null pointer when the list has none, which
    // the ASSERT lines after it catch.
    const auto entry = [&](model::TypeID id) {
        for (const auto& type :
             view->types().value_or(std::vector<std::shared_ptr<QMKTypeInfoViewModel>>{})) {
            if (type->presentationModel()->getTypeID() == id) {
                return type;
            }
        }
        return std::shared_ptr<QMKTypeInfoViewModel>();
    };
    const auto standard = entry(model::kCategoryStandard);
    const auto arrange = entry(model::kCategoryArrange);
    ASSERT_TRUE(standard);
    ASSERT_TRUE(arrange);
    // The test has to begin at the standard category, or choosing arrange might be no change at
    // all.
    ASSERT_EQ(view->currentType(), standard);

    // Written by the pop-up: the window and the layout take the category,
    // and the key is announced.
    MainWindowKeyLog log(*view, {"currentType"});
    view->setCurrentType(arrange);
    ASSERT_TRUE(window->getCurrentType());
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryArrange);
    // The choice must go past the window into the layout's setting, which is where the category is
    // kept for the document.
    EXPECT_EQ(window->getModel()->getLayout()->getSetting()->getLayoutCategoryType(),
              model::kCategoryArrange);
    EXPECT_EQ(view->currentType(), arrange);
    // Asks only for at least one announcement; how many a single choice makes is left open.
    EXPECT_FALSE(log.names.empty());

    // The window's own change comes back as the entry's view model.
    const size_t announced = log.names.size();
    // The window is given the presentation model, and the view has to answer with the same entry
    // it listed for it before.
    window->setCurrentType(standard->presentationModel());
    EXPECT_EQ(view->currentType(), standard);
    EXPECT_GT(log.names.size(), announced);
}

TEST_F(MainWindowViewModels, FilesDroppedOnTheFileTargetAreImportedWhenTheyArePictures) {
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_TRUE(window);
    const auto view = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->canOpenImageFile());
    const auto model = window->getModel();
    // The import may still be running when the drop returns. This waits up to 60 seconds for the
    // model to be idle, handles what is still queued and only then counts the images. It uses
    // EXPECT because it returns a value.
    const auto images = [&] {
        EXPECT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); },
                                                            std::chrono::seconds(60)));
        platform::MainLoop::instance().runPending();
        return model->getImageRoot()->getMasterImages().size();
    };
    const size_t before = images();
    const std::string picture =
        pictures->writeTiff("dropped.tif", model::testing::patternPicture(6, 4, 3, 8), {});
    const std::string text = (fs::path(pictures->folder()) / "notes.txt").string();
    std::ofstream(text) << "not a picture";

    struct DropCase {
        const char* name;
        std::vector<std::optional<std::string>> files;
        size_t added;
    };
    // Only pictures count: the text file alone adds nothing, the mixed drop adds one, and an empty
    // drop is accepted and adds nothing.
    const std::vector<DropCase> cases = {
        {"a text file", {text}, 0},
        {"a picture beside a text file", {text, picture}, 1},
        {"no files", {}, 0},
    };
    // A running total, since every case works on the same document. From n images at the start it
    // goes to n, n + 1 and n + 1.
    size_t held = before;
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drag = QMKDragEventDataViewModel::create();
        drag->setSourceType(view_model::kDragSourceFiles);
        drag->setFiles(c.files);
        drag->setEffects(7);
        view->acceptDropImageFile(drag);
        held += c.added;
        EXPECT_EQ(images(), held);
        // The drop leaves the drag's effects alone.
        EXPECT_EQ(drag->sharedPresentationModel()->getEffects(), 7);
    }
    view->acceptDropImageFile(nullptr);
    // A drop without drag data must leave the count as the last case left it.
    EXPECT_EQ(images(), held);

    // A drop on a window that is gone imports nothing.
    window.reset();
    exitApplication();
    const auto late = QMKDragEventDataViewModel::create();
    late->setSourceType(view_model::kDragSourceFiles);
    late->setFiles(std::vector<std::optional<std::string>>{picture});
    // No model is left whose images could be counted, so it is enough that the call returns and
    // the view still has no window.
    view->acceptDropImageFile(late);
    EXPECT_FALSE(view->presentationModel());
}

} // namespace
} // namespace qmk::ui
