// The pattern print window on the started application with the emulator's
// printer and a JPEG in the current slot: the colour adjustment panel opens
// it over a new pattern print model, the preview shows the pattern page with
// its images, the settings panel edits the pattern, the print goes through
// the real job manager to the emulator, and OK hands the window's
// corrections to the main model while Cancel gives the printer library the
// main model's settings back; a print to a printer that has stopped or cannot
// be reached ends with its message.
#include "JpegFixture.h"
#include "QtTestApplication.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "printeremu/PageFiles.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/StringTable.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/ColorMode.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/print/PatternPrintMode.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/ImageRequestStatus.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/TextDraw.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/OperationHistory.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::UnprintableCase;
using presentationtest::unprintableCases;
using presentationtest::WindowRun;
namespace keys = common::preferences_keys;

// Drives the pattern print window through its presentation models while the application, its main
// model and an emulated printer run underneath. The fixture puts a JPEG in the first slot. A test
// then either opens the window from the colour panel or builds one over a pattern model of its own
// without showing it. When the window is opened, the steps inside it sit in handlers given to the
// harness beforehand, and they run before openPatternPrintWindow returns. Outcomes are read back
// from both models, from the emulator's record and, through the function below, from the paper the
// printer library currently holds.
std::string libraryPaper() {
    const auto current = dp::print::PrinterManager::instance().currentPrinter();
    return current ? current->papersize().currentValue() : "";
}

// The settings panel with its paper-size changes counted, with the index the
// service is handed.
// The panel's first paper row other than the one named.
std::shared_ptr<PaperSizeDataPresentationModel>
otherPaperThan(PatternPrintSettingsPanelPresentationModel& panel, const std::string& id) {
    // Rows are compared by id and null rows are skipped. A list that offers nothing but the named
    // paper gives null, so callers assert on the result before they use it.
    for (const auto& row : panel.getPaperSizes()) {
        if (row && row->getId() != id) {
            return row;
        }
    }
    return nullptr;
}

// Stands in for the window's own settings panel where a test must know how often a paper-size
// change ran and with what index. It records first and then runs the normal behaviour, so the
// models underneath change just as they would without it.
class CountingSettingsPanel : public PatternPrintSettingsPanelPresentationModel {
public:
    using PatternPrintSettingsPanelPresentationModel::PatternPrintSettingsPanelPresentationModel;
    static std::shared_ptr<CountingSettingsPanel> create(VisualPresentationModel* parent) {
        return qmk::createInstance<CountingSettingsPanel,
                                   PatternPrintSettingsPanelPresentationModelBase>(parent);
    }
    // One entry per paper-size change, oldest first. Tests clear it just before the step they
    // measure, so the whole vector can be compared with the expected run of indexes.
    std::vector<int32_t> indexes;

protected:
    // The index is looked up in the print setting's own paper list from the row now chosen in the
    // panel. A paper the list lacks gives -1, so -2 is used for a panel without a print setting
    // and the two cases stay apart in a failure message.
    void onSelectedPaperSize() override {
        const auto setting = getPrintSetting();
        indexes.push_back(setting
                              ? setting->getIndexOfPaperSize(
                                    PaperSizeDataPresentationModel::convert(getCurrentPaperSize()))
                              : -2);
        // Called last, so the recorded index is taken from the print setting as it was before the
        // change is carried out.
        PatternPrintSettingsPanelPresentationModel::onSelectedPaperSize();
    }
};

// Adds to the printing fixture a main model with an image in its first slot, the colour panel that
// opens the window, and helpers to wait for the preview and to read a printed page back as pixels.
class PatternPrintApp : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // lines below would go on with a window that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        panel = window->getColorSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        // Must follow the panel's assignment, because placeImage ends by asking the panel whether
        // pattern printing is enabled.
        placeImage();
    }
    // The pattern model's image tasks are cancelled before the model is released, and both members
    // are released before the base class tears down. Left to the destructor, they would outlive
    // whatever the base TearDown takes apart.
    void TearDown() override {
        if (pattern) {
            pattern->cancelImageTaskAll();
        }
        pattern.reset();
        panel.reset();
        PrintingApplicationTest::TearDown();
    }

    // A JPEG in the first slot, that slot current, its images made.
    void placeImage() { placeImage(files.writeFile("photo.jpg", files.plainJpeg())); }
    // Imports the file and assigns it to the first current slot inside one model operation, then
    // runs the main loop until the model is idle. Its assertions end this function alone, so a
    // test that calls it directly has to check HasFatalFailure afterwards.
    void placeImage(const std::string& path) {
        door::operateModel(*model->getMediator(), [&] {
            std::vector<std::shared_ptr<model::ImageIDSet>> sets;
            model->getImageRoot()->importFiles(model::ImportFileData({path}, nullptr), 1, nullptr,
                                               &sets);
            const auto layout = model->getLayout();
            const auto slots = layout->getCurrentImageSlots();
            // front() on an empty vector is undefined, so an import without a result or a layout
            // without slots assigns nothing. The operation still reports success in that case.
            if (!sets.empty() && !slots.empty()) {
                layout->assignImage(slots.front(), sets.front());
                layout->setCurrentImageSlotInfoAtIndex(0);
            }
            return MQTResult::Success;
        });
        // Work already queued runs before the wait, so a busy state which that work raises is
        // there to be waited for.
        platform::MainLoop::instance().runPending();
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
        ASSERT_TRUE(panel->getPatternPrintEnabled());
    }

    // A pattern print model of the test's own and a window over it, not shown.
    std::shared_ptr<PatternPrintWindowPresentationModel> makeWindow() {
        MQTResult result = MQTResult::Success;
        // The model is kept in the fixture's member and not just in the window, so TearDown can
        // cancel its image tasks even when the test stopped early.
        pattern = service::PatternPrintService::createPatternPrintModel(model, &result);
        // An ASSERT macro needs a function returning void, so a failure is recorded here with the
        // result code and null is returned. Callers assert on the window before using it.
        EXPECT_NE(pattern, nullptr) << codeOf(result);
        return pattern ? PatternPrintWindowPresentationModel::create(window.get(), pattern)
                       : nullptr;
    }

    // The preview sized as the view reports it, then the images of the
    // pattern page awaited.
    static void showPreview(PatternPrintWindowPresentationModel& w, double width, double height) {
        // Width and height arrive as two separate changes, so the area passes through a mixed size
        // in between. Nothing is waited for here: the images come later on the main loop, and
        // callers wait for them with allImagesShown.
        w.getDisplayArea_gunit()->setFromViewModelWidth(width);
        w.getDisplayArea_gunit()->setFromViewModelHeight(height);
    }
    // Meant as the condition of a main loop wait. An empty list counts as not shown, otherwise a
    // wait begun before the draws exist would end at once with nothing to look at.
    static bool allImagesShown(const PatternPrintWindowPresentationModel& w) {
        const auto items = w.getPatternImageDraws_mm();
        if (items.empty() || w.getIsLoading()) {
            return false;
        }
        for (const auto& item : items) {
            if (!item->getImageData()) {
                return false;
            }
        }
        return true;
    }

    // How many times a screen was reported to the analytics since the list was last cleared.
    size_t count(const std::string& screen) const {
        return static_cast<size_t>(
            std::count(analytics.screens.begin(), analytics.screens.end(), screen));
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;

    // The window's page printed: the emulator's picture of its one page, and
    // the picture's pixels to a hundredth of a millimetre.
    struct PrintedPage {
        // Positions on the page are in hundredths of a millimetre, so a position multiplied by
        // pixels gives the column or row in picture.
        printeremu::RgbPicture picture;
        double pixels = 0;
    };
    // Prints through the window and reads the page back from the emulator. The result goes out
    // through a pointer because the assertions need a void function, and callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that a failed print does not leave them measuring an empty
    // picture.
    void printThePage(PatternPrintWindowPresentationModel& w, PrintedPage* printed) {
        // Counted before the print, so the wait is for one more job than now and also works when
        // earlier jobs are on record.
        const size_t jobs = emulator()->record().jobs.size();
        w.startPrint();
        ASSERT_TRUE(waitForCompletedJobs(jobs + 1));
        // A copy of the record, which has to stay alive to the end of the function: job and page
        // below are references into it.
        const printeremu::Record record = emulator()->record();
        const printeremu::JobRecord& job = record.jobs.back();
        ASSERT_TRUE(job.stream.ok) << job.stream.failure;
        // With exactly one page, the first file written is the picture of that page.
        ASSERT_EQ(job.stream.pages.size(), 1u);
        std::string error;
        const auto written =
            printeremu::writeJobFiles(record, job, std::filesystem::path(files.folder()), &error);
        ASSERT_FALSE(written.empty()) << error;
        printed->picture = printeremu::readRgbPng(written.front());
        const printeremu::PageImage& page = job.stream.pages.front();
        const printeremu::PaperSides sheet =
            printeremu::sheetOf(page, printeremu::settingsOf(record, job));
        // Division rounded up: a longer side equal to kPageFileSide gives 1, and one more gives 2.
        // This is the whole number by which the page is reduced for its picture file.
        const uint32_t factor =
            (std::max(sheet.width, sheet.height) + printeremu::kPageFileSide - 1) /
            printeremu::kPageFileSide;
        // An inch is 2540 hundredths of a millimetre. At a resolution of 600 and a factor of 2
        // this is 600 / 2540 / 2, about 0.118, so a cell 2540 units wide covers 300 pixels of the
        // picture.
        printed->pixels = page.resolution / 2540.0 / factor;
    }
    // The main window's panel, not the one inside the pattern window, which has a colour panel of
    // its own.
    std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> panel;
    // Filled by makeWindow alone. It stays null in tests that open the window from the panel,
    // which is why TearDown checks it first.
    std::shared_ptr<model::MainModel> pattern;
};

TEST_F(PatternPrintApp, OKHandsTheWindowsCorrectionsToTheMainModelAndDropsThePatternModel) {
    const auto corrections = model->getCorrectionSettings();
    // A weak pointer, so the test does not keep the pattern model alive itself. Once the window
    // has closed, expired() then tells whether everything else has let go of it.
    std::weak_ptr<model::MainModel> shown;
    // Drops the screens reported while the application started, so that the entries read below
    // belong to this window.
    analytics.clear();
    // Has to be registered before the window is opened, because the handler runs inside
    // openPatternPrintWindow. What follows that call sees the window already closed.
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        ASSERT_NE(w, nullptr);
        shown = w->getModel();
        ASSERT_NE(w->getModel(), nullptr);
        EXPECT_NE(w->getModel(), model);
        EXPECT_EQ(w->getImageCacheSystemID(), model::ImageCacheSystemID::PatternPrint);
        ASSERT_FALSE(analytics.screens.empty());
        EXPECT_EQ(analytics.screens.back(), "Pattern-Print");
        EXPECT_TRUE(w->getColorSettingsPanel()->getIsExpanded());
        EXPECT_FALSE(w->getColorSettingsPanel()->getMainWindowColorSettingVisibility());

        showPreview(*w, 640, 480);
        EXPECT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return allImagesShown(*w); }, 120s));
        // The preview's millimetre items and the page's draws in hundredths of a millimetre must
        // match in number, for images as well as texts.
        EXPECT_EQ(w->getPatternImageDraws_mm().size(), w->getImageDraws_100mm().size());
        EXPECT_EQ(w->getPatternTextDraws_mm().size(), w->getTextDraws_100mm().size());
        ASSERT_NE(w->getDrawArea_gunit(), nullptr);
        // The drawing surface is the reported area less 20 in each direction: 640 gives 620 and
        // 480 gives 460.
        EXPECT_DOUBLE_EQ(w->getDrawArea_gunit()->getWidth(), 620.0);
        EXPECT_DOUBLE_EQ(w->getDrawArea_gunit()->getHeight(), 460.0);
        EXPECT_EQ(w->getAuxiliaryDraws_gunit().size(), 1u);
        ASSERT_NE(w->getAffine_MtoV(), nullptr);

        // The window's own colour panel, working on the pattern model. The values 10 and -5 differ
        // in size and sign, so a mix-up of the two on the way to the main model would show.
        const auto own = w->getColorSettingsPanel();
        own->setFromViewModelBrightness(10);
        own->setFromViewModelContrast(-5);
        EXPECT_EQ(w->getModel()->getCorrectionSettings()->getBrightness(), 10);
        // The main model is not touched while the window is open.
        EXPECT_EQ(corrections->getBrightness(), 0);
        w->ok();
        EXPECT_TRUE(w->getIsSuccess());
    });
    panel->openPatternPrintWindow();
    EXPECT_EQ(panel->getPatternPrintWindow(), nullptr);
    // Read through the model again instead of through the pointer taken at the start, so the check
    // holds whether the settings object was changed in place or replaced.
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 10);
    EXPECT_EQ(model->getCorrectionSettings()->getContrast(), -5);
    // Taking over the corrections adds no entry to the main model's operation history.
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
    EXPECT_TRUE(shown.expired());
    // Guards the index size() - 2 in the next check, which would wrap around on a list with fewer
    // than two entries.
    ASSERT_GE(analytics.screens.size(), 2u);
    EXPECT_EQ(analytics.screens[analytics.screens.size() - 2], "Pattern-Print");
    // Closing the window reports the main screen again, so the two names must come in this order.
    EXPECT_EQ(analytics.screens.back(), "Main");
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(PatternPrintApp, CancelLeavesTheMainModelAndGivesThePrinterLibraryItsSettingsBack) {
    const auto setting = model->getPrinter()->getPrintSetting();
    ASSERT_NE(setting->getCurrentPaperSize(), nullptr);
    const std::string mainPaper = setting->getCurrentPaperSize()->getId();
    // The library and the main model have to agree before the window opens, otherwise their
    // agreement at the end would not show that anything was given back.
    ASSERT_EQ(libraryPaper(), mainPaper);
    std::string chosen;
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        const auto settings = w->getPatternPrintSettingsPanel();
        // Takes the first row with a different id and stops there. The check on chosen after the
        // loop catches a list that offers no second paper, with which the rest of the test would
        // prove nothing.
        for (const auto& row : settings->getPaperSizes()) {
            if (row && row->getId() != settings->getCurrentPaperSize()->getId()) {
                chosen = row->getId();
                settings->setFromViewModelCurrentPaperSize(row);
                // Setting the current row just changes the panel. This command carries the choice
                // on to the printer library, as the next check on libraryPaper shows.
                settings->selectedPaperSize();
                break;
            }
        }
        ASSERT_FALSE(chosen.empty());
        EXPECT_EQ(libraryPaper(), chosen);
        w->getColorSettingsPanel()->setFromViewModelBrightness(20);
        // Closed while the preview images are still being made.
        showPreview(*w, 640, 480);
        w->cancel();
        EXPECT_FALSE(w->getIsSuccess());
    });
    panel->openPatternPrintWindow();
    // Calls recorded while the window was open are dropped, so what the main loop delivers from
    // here on can be judged alone. Images finished after the close must not reach the closed
    // window's draws.
    harness.clearCalls();
    platform::MainLoop::instance().runPending();
    EXPECT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 60s));
    for (const auto& name : harness.callNames()) {
        // rfind with position 0 can match at the start of the name alone, so this is a prefix
        // test.
        EXPECT_EQ(name.rfind("PatternImageDrawPresentationModel.", 0), std::string::npos) << name;
    }
    // The brightness of 20 was set in the window's panel and must not have reached the main model.
    EXPECT_EQ(model->getCorrectionSettings()->getBrightness(), 0);
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), mainPaper);
    EXPECT_EQ(libraryPaper(), mainPaper);
}

TEST_F(PatternPrintApp, TheSettingsPanelTurnsThePatternFlagsIntoTheCorrectionType) {
    const auto w = makeWindow();
    ASSERT_NE(w, nullptr);
    const auto panelOf = w->getPatternPrintSettingsPanel();
    const auto settings = pattern->getPatternPrintSettings();
    // A precondition of the table below: it expects the direction choice to become available with
    // the colour balance, which needs a colour mode.
    ASSERT_TRUE(pattern->getColorManagement()->getCurrentColorMode()->getIsColor());
    // One step on the panel and the state expected after it. contrast picks which of the two flags
    // is set, value is what it is set to, and the rest is the resulting correction type and the
    // three values the panel then reports.
    struct Case {
        const char* name;
        bool contrast;
        bool value;
        int type;
        bool colorBalance;
        bool isContrast;
        bool directionEnabled;
    };
    // The rows run in order on the same panel, each from the state the last one left. Type 1 is
    // contrast, 0 is colour balance and -1 is neither. Row two turns the colour balance on while
    // contrast is on and expects contrast to go off. The last row turns contrast off and expects
    // -1, not a return to the colour balance.
    const Case cases[] = {
        {"contrast on", true, true, 1, false, true, false},
        {"colour balance on", false, true, 0, true, false, true},
        {"colour balance off", false, false, -1, false, false, false},
        {"contrast on again", true, true, 1, false, true, false},
        {"contrast off", true, false, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contrast) {
            panelOf->setFromViewModelIsContrast(c.value);
        } else {
            panelOf->setFromViewModelIsColorBalance(c.value);
        }
        EXPECT_EQ(static_cast<int>(settings->getCorrectionType()), c.type);
        EXPECT_EQ(panelOf->getIsColorBalance(), c.colorBalance);
        EXPECT_EQ(panelOf->getIsContrast(), c.isContrast);
        EXPECT_EQ(panelOf->getIsColorBalanceTypeEnable(), c.directionEnabled);
    }

    // Made elsewhere: both flags pass through false first.
    harness.clearCalls();
    // Set on the settings object directly and not through the panel, so the panel has to learn of
    // it by notification.
    settings->setCorrectionType(model::PatternPrintCorrectionColorBalance);
    std::vector<std::string> flags;
    for (const auto& name : harness.callsOf(*panelOf)) {
        if (name == "IsColorBalanceChanged" || name == "IsContrastChanged") {
            // The recorded names carry no value, so the first two are marked as the off pass by
            // position alone. The comparison below therefore checks that there are four
            // notifications in alternating order, and the getters after it check the final values.
            flags.push_back(name + (flags.size() < 2 ? "(off)" : ""));
        }
    }
    EXPECT_EQ(flags,
              (std::vector<std::string>{"IsColorBalanceChanged(off)", "IsContrastChanged(off)",
                                        "IsColorBalanceChanged", "IsContrastChanged"}));
    EXPECT_TRUE(panelOf->getIsColorBalance());
    EXPECT_TRUE(panelOf->getIsColorBalanceTypeEnable());

    // The chosen rows reach the pattern print settings.
    ASSERT_GE(panelOf->getPatternSizes().size(), 2u);
    const auto size = panelOf->getPatternSizes().front();
    panelOf->setFromViewModelCurrentPatternSize(size);
    // The row is converted back to the model's own item, so the comparison is made on what the
    // settings hold and not on what the panel displays.
    EXPECT_EQ(settings->getPatternSize(), PatternPrintPatternSizePresentationModel::convert(size));
    ASSERT_FALSE(panelOf->getColorBalanceTypes().empty());
    const auto direction = panelOf->getColorBalanceTypes().back();
    panelOf->setFromViewModelCurrentColorBalanceType(direction);
    EXPECT_EQ(settings->getColorBalanceType(),
              PatternPrintColorBalanceTypePresentationModel::convert(direction));
}

TEST_F(PatternPrintApp, ResetChoosesTheDefaultsAndAPaperOutsideTheListChangesNothing) {
    const auto w = makeWindow();
    ASSERT_NE(w, nullptr);
    // A second panel on the same pattern model, used in place of the window's own because that one
    // does not record its paper-size changes.
    const auto panelOf = CountingSettingsPanel::create(w.get());
    panelOf->setModel(pattern);
    const auto setting = pattern->getPrinter()->getPrintSetting();
    // A reset on the default paper runs no paper-size change.
    panelOf->reset();
    // The first reset may have changed the paper to reach the default. Its entries are dropped so
    // that the second reset is measured from the default state.
    panelOf->indexes.clear();
    panelOf->reset();
    EXPECT_TRUE(panelOf->indexes.empty());
    const std::string first = panelOf->getCurrentPaperSize()->getId();
    const auto other = otherPaperThan(*panelOf, first);
    ASSERT_NE(other, nullptr);
    panelOf->setFromViewModelCurrentPaperSize(other);
    panelOf->selectedPaperSize();
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), other->getId());
    EXPECT_EQ(libraryPaper(), other->getId());
    // Moves the correction type off its default as well, so the reset has more than the paper to
    // put back.
    panelOf->setFromViewModelIsContrast(true);

    // The reset puts the default paper back through one paper-size change and
    // the printer library follows.
    panelOf->indexes.clear();
    panelOf->reset();
    const std::string reset = panelOf->getCurrentPaperSize()->getId();
    EXPECT_EQ(reset, first);
    // A single entry is expected, equal to the position of the paper that is current after the
    // reset. Two entries would mean the change ran twice, and a different index would mean the
    // service was handed another paper.
    EXPECT_EQ(panelOf->indexes,
              (std::vector<int32_t>{setting->getIndexOfPaperSize(setting->getCurrentPaperSize())}));
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), reset);
    EXPECT_EQ(libraryPaper(), reset);
    EXPECT_EQ(pattern->getPatternPrintSettings()->getCorrectionType(),
              model::PatternPrintCorrectionColorBalance);
    EXPECT_TRUE(panelOf->getIsColorBalance());

    // A paper not in the list reaches the service as -1: the printer library
    // keeps its paper.
    const auto foreign = model::PaperSizeData::create();
    foreign->setId("not-offered");
    auto row = PaperSizeDataPresentationModel::convert(foreign);
    panelOf->indexes.clear();
    panelOf->setFromViewModelCurrentPaperSize(row);
    panelOf->selectedPaperSize();
    EXPECT_EQ(panelOf->indexes, (std::vector<int32_t>{-1}));
    EXPECT_EQ(libraryPaper(), reset);
}

TEST_F(PatternPrintApp, APickedPaperReachesThePrintSettingOnlyThroughTheSelectionCommand) {
    const auto w = makeWindow();
    ASSERT_NE(w, nullptr);
    // A plain panel here, since this test looks at the print setting and not at the indexes.
    const auto panelOf = PatternPrintSettingsPanelPresentationModel::create(w.get());
    panelOf->setModel(pattern);
    const auto setting = pattern->getPrinter()->getPrintSetting();
    const std::string first = setting->getCurrentPaperSize()->getId();
    const auto other = otherPaperThan(*panelOf, first);
    ASSERT_NE(other, nullptr);
    panelOf->setFromViewModelCurrentPaperSize(other);
    // Until the command runs, the pick lives in the panel alone and the print setting keeps its
    // first paper.
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), first);
    panelOf->selectedPaperSize();
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), other->getId());

    // A paper outside the list never reaches the print setting.
    const auto foreign = model::PaperSizeData::create();
    foreign->setId("not-offered");
    panelOf->setFromViewModelCurrentPaperSize(PaperSizeDataPresentationModel::convert(foreign));
    panelOf->selectedPaperSize();
    // The print setting stays on the paper chosen by the last valid command and does not fall back
    // to the first one.
    EXPECT_EQ(setting->getCurrentPaperSize()->getId(), other->getId());
}

TEST_F(PatternPrintApp, TheDrawAreaNeedsMoreThanTheMarginAndTheColourBalanceFollowsTheMode) {
    const auto w = makeWindow();
    ASSERT_NE(w, nullptr);
    // No size reported yet: no drawing surface.
    EXPECT_TRUE(w->getDrawArea_gunit()->isEmpty());
    // A size reported by the view and the width the drawing surface should then have. A drawWidth
    // of 0 means that the surface must not change at all.
    struct Case {
        double width;
        double height;
        double drawWidth;
    };
    // The margin takes 20 from each direction. A width of 20 leaves nothing and is refused, 21
    // leaves 1, and 640 leaves 620. The height of 100 becomes 80 in the second case.
    const Case cases[] = {{20, 100, 0}, {21, 100, 1}, {640, 480, 620}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto before = w->getDrawArea_gunit();
        showPreview(*w, c.width, c.height);
        if (c.drawWidth == 0) {
            // Compares with the surface held before the call: a size that is too small keeps the
            // earlier one instead of making an empty one.
            EXPECT_EQ(w->getDrawArea_gunit(), before);
        } else {
            EXPECT_DOUBLE_EQ(w->getDrawArea_gunit()->getWidth(), c.drawWidth);
            EXPECT_DOUBLE_EQ(w->getDrawArea_gunit()->getHeight(), c.height - 20);
        }
    }
    // Moving the area alone recomputes nothing.
    const auto transform = w->getAffineTransform();
    // Just the left edge moves. The drawing surface depends on the size, so the transform must
    // still be the one read before.
    w->getDisplayArea_gunit()->setFromViewModelLeft(5);
    EXPECT_EQ(w->getAffineTransform(), transform);
    // The window is not open: nothing was asked of the image pipeline.
    for (const auto& draw : w->getImageDraws_100mm()) {
        EXPECT_EQ(draw->getRequestStatus(), model::ImageRequestStatus::NotRequested);
    }
    // Cancelling with nothing requested has to be harmless: the model must come to rest and the
    // task state must read false.
    w->cancelImageTask();
    EXPECT_TRUE(platform::MainLoop::instance().runUntil([&] { return !pattern->isBusy(); }, 60s));
    w->checkTaskState();
    EXPECT_FALSE(w->getTaskState());

    // The colour-balance choice is named by the colour mode.
    EXPECT_EQ(w->getPatternPrintSettingsPanel()->getColorBalanceName(),
              "IDS_PATTERNPRINT_COLOR_RADIOBUTTON");
    EXPECT_TRUE(w->getPatternPrintSettingsPanel()->getColorBalanceEnabled());
    // Two things are changed together: the mode becomes monochrome, and the tone adjustment is
    // ruled out in the correction settings. The first changes the name of the choice, and both are
    // in place when its enabled state is checked.
    auto gray = model::ColorMode::create();
    gray->setIsColor(false);
    gray->setIsMonochrome(true);
    pattern->getColorManagement()->setCurrentColorMode(gray);
    pattern->getCorrectionSettings()->setCanMonochromeTone(false);
    // A new window over the same pattern model, created after the mode was changed, so its
    // settings panel is built from the monochrome state.
    const auto monochrome = PatternPrintWindowPresentationModel::create(window.get(), pattern);
    EXPECT_EQ(monochrome->getPatternPrintSettingsPanel()->getColorBalanceName(),
              "IDS_PATTERNPRINT_TONE_XY");
    EXPECT_FALSE(monochrome->getPatternPrintSettingsPanel()->getColorBalanceEnabled());
    // Asking for the colour balance anyway must not make the direction choice available.
    monochrome->getPatternPrintSettingsPanel()->setFromViewModelIsColorBalance(true);
    EXPECT_FALSE(monochrome->getPatternPrintSettingsPanel()->getIsColorBalanceTypeEnable());
}

TEST_F(PatternPrintApp, PrintsThePatternPageToTheEmulatorWithOrWithoutTheConfirmation) {
    common::Preferences* store = common::Preferences::getStandard();
    ASSERT_NE(store, nullptr);
    // Taken before anything is printed and compared at the end, because a pattern print must add
    // nothing to the history whatever was there already.
    const size_t histories = model->getPrintHistoryAccessor()->clonePrintHistories().size();
    bool progressShown = false;
    // Runs the main loop until the progress window has closed itself, so startPrint in the outer
    // handler returns after the job was handed over and not while it is still being sent.
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        progressShown = true;
        const auto progress = run.as<PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
    });
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        w->getPatternPrintSettingsPanel()->setFromViewModelIsContrast(true);

        // Asked and cancelled: nothing prints and the choice stays.
        store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
        // Registered again before each print. The last handler given for a window name is the one
        // that counts, which is how the same window is cancelled first, confirmed next and
        // forbidden in the end.
        harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& confirm) {
            confirm.as<PrintConfirmWindowPresentationModel>()->cancel();
        });
        w->startPrint();
        EXPECT_FALSE(progressShown);
        // Cancelling the confirmation must not be taken as an answer to whether it should be shown
        // again.
        EXPECT_TRUE(store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));

        // Confirmed with "do not show again": prints and stores false.
        harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& confirm) {
            const auto c = confirm.as<PrintConfirmWindowPresentationModel>();
            c->setFromViewModelIsNotShowPrintConfirmWindow(true);
            c->ok();
        });
        w->startPrint();
        EXPECT_TRUE(progressShown);
        EXPECT_FALSE(store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
        // The first job is complete on the emulator before the second print starts, so the exact
        // count of 1 here and of 2 further down cannot be upset by overlapping jobs.
        ASSERT_TRUE(emulator()->waitWhileHeard(
            [](const printeremu::Record& record) {
                return record.jobs.size() == 1 &&
                       record.jobs.back().state == printeremu::JobState::Completed;
            },
            90s));

        // Not asked any more: straight to the progress window.
        progressShown = false;
        harness.onWindow("PrintConfirmWindowPresentationModel",
                         [&](WindowRun&) { ADD_FAILURE() << "the confirmation was asked"; });
        w->startPrint();
        EXPECT_TRUE(progressShown);
        w->cancel();
    });
    panel->openPatternPrintWindow();
    // Waited for outside the handler: the window was cancelled right after the second print, and
    // that must not take the job with it. The wait also covers the emulator's check of the stream,
    // so stream.ok can be read below.
    ASSERT_TRUE(emulator()->waitWhileHeard(
        [](const printeremu::Record& record) {
            return record.jobs.size() == 2 && record.jobs.back().stream.checked &&
                   record.jobs.back().state == printeremu::JobState::Completed;
        },
        90s));
    for (const auto& job : emulator()->record().jobs) {
        EXPECT_TRUE(job.stream.ok) << job.stream.failure;
        EXPECT_EQ(job.stream.pages.size(), 1u);
    }
    EXPECT_EQ(model->getPrintHistoryAccessor()->clonePrintHistories().size(), histories);
    // Two prints went through. The attempt cancelled at the confirmation must not have been
    // reported as printing.
    EXPECT_EQ(count("Printing"), 2u);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

// The mean level of each channel over the middle of an 8- or 16-bit RGB
// buffer (a fifth of each side left out, where the cell's edge and the
// scaling blur it).
struct Levels {
    // Red, green and blue from 0 to 255, whatever the depth of the source.
    double rgb[3] = {0, 0, 0};
};

Levels middleLevels(const model::ImageData& image) {
    const auto& spec = image.imageDataSpec();
    // A depth other than 8 bits is read as 16 bits per channel.
    const bool wide = spec.bitDepth != model::BitDepth::Bits8;
    Levels mean;
    size_t n = 0;
    // With a height of 50 this covers rows 10 to 39. Rows are found through rowBytes and not from
    // the width, so padding at the end of a row does no harm.
    for (uint32_t y = spec.height / 5; y < spec.height - spec.height / 5; ++y) {
        const uint8_t* row = image.data() + static_cast<size_t>(y) * image.rowBytes();
        for (uint32_t x = spec.width / 5; x < spec.width - spec.width / 5; ++x) {
            for (int c = 0; c < 3; ++c) {
                // 65535 / 257 is 255, so 16-bit levels land on the same scale as 8-bit ones and
                // can be compared with those of the printed page.
                mean.rgb[c] += wide ? reinterpret_cast<const uint16_t*>(row)[x * 3 + c] / 257.0
                                    : row[x * 3 + c];
            }
            ++n;
        }
    }
    for (double& v : mean.rgb) {
        // The count is raised to at least 1, so an area too small to hold a sample gives zero
        // levels and not a division by zero.
        v /= static_cast<double>(std::max<size_t>(n, 1));
    }
    return mean;
}

// The same measure for one cell of the page picture. The edges are given in pixels and may be
// fractions: a cell from 100 to 200 is sampled from column 120 to 179.
Levels middleLevels(const printeremu::RgbPicture& picture, double left, double top, double right,
                    double bottom) {
    const double w = right - left;
    const double h = bottom - top;
    Levels mean;
    size_t n = 0;
    for (auto y = static_cast<uint32_t>(top + h / 5); y < static_cast<uint32_t>(bottom - h / 5);
         ++y) {
        for (auto x = static_cast<uint32_t>(left + w / 5); x < static_cast<uint32_t>(right - w / 5);
             ++x) {
            // A cell reaching past the picture is averaged over the part inside it. Pixels outside
            // are neither read nor counted.
            if (x >= picture.width || y >= picture.height) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                mean.rgb[c] += picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3 + c];
            }
            ++n;
        }
    }
    for (double& v : mean.rgb) {
        v /= static_cast<double>(std::max<size_t>(n, 1));
    }
    return mean;
}

// A colour balance value v raises a channel's level x (0..1) to the power
// 1 + v / 100, or 1 / (1 - v / 100) for a negative v.
double balanced(double level, int v) {
    // For v = 50 the exponent is 1.5, for -50 it is 1 / 1.5, so opposite values undo each other. A
    // level of 127.5 becomes about 90 with the first and about 161 with the second: positive
    // values darken the channel, negative ones lighten it.
    const double e = v >= 0 ? 1 + 0.01 * v : 1 / (1 - 0.01 * v);
    return 255 * std::pow(level / 255, e);
}

// A flat mid-tone, as the middle of a photograph is: each cell of the
// pattern shows it with its own colour balance.
std::string writeMidTone(model::testing::JpegFixture& files) {
    QImage picture(300, 200, QImage::Format_RGB32);
    // Levels of 0 and 255 stay put under any exponent, so a picture that is to show the balance
    // needs values in between. The three channels differ, which makes them easy to tell apart in a
    // failure.
    picture.fill(QColor(140, 120, 100));
    const std::string path = files.folder() + "/midtone.jpg";
    EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 95));
    return path;
}

// The colour balance pattern in all directions at each step on a mid-tone:
// a neighbour of the centre cell lies a visible step away in the preview,
// each step clearly further than the one before. Printed at the Large step,
// each cell of the page picture differs from the centre by its balance, and
// the preview shows the cells' changes in the same order and direction (it
// shows the printer's colours through the printer's profile, which mixes
// the channels: a change of one channel shows as half to all of it there).
TEST_F(PatternPrintApp, EachStepsCellsDifferVisiblyFromTheCentreAndPrintAsThePreviewShowsThem) {
    placeImage(writeMidTone(files));
    // placeImage asserts inside its own function, which does not stop this test, so the failure
    // has to be looked for here.
    if (HasFatalFailure()) {
        return;
    }
    // Without this the print could stop at a confirmation window for which this test has no
    // handler.
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        const auto progress = run.as<PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
    });
    // Per step, the smallest change of a neighbour from the centre in the
    // preview (the largest of its channels' changes), in levels of 255.
    std::map<int, double> nearest;
    // Declared outside the handler because preview and page are compared after the window has
    // closed. previewCells and balances are refilled at every step, so they end up holding the
    // Large step, the one that is printed.
    std::vector<Levels> previewCells;
    std::vector<Levels> printedCells;
    std::vector<std::array<int, 3>> balances;
    size_t centre = 0;
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        const auto settingsPanel = w->getPatternPrintSettingsPanel();
        settingsPanel->setFromViewModelIsColorBalance(true);
        // The pattern cells belong to the model's delegate. The cast gives null for a delegate of
        // another kind, hence the assertion.
        const auto* mode = dynamic_cast<model::PatternPrintMode*>(w->getModel()->delegate());
        ASSERT_NE(mode, nullptr);
        // The ring arithmetic below relies on the layout of cells that goes with this direction,
        // so the test stops if another one is set.
        ASSERT_EQ(static_cast<int>(
                      w->getModel()->getPatternPrintSettings()->getColorBalanceType()->getId()),
                  1);
        showPreview(*w, 640, 480);
        // The rows run Large, Medium, Small: Large last, the one printed.
        auto sizes = settingsPanel->getParameterSizes();
        // The step printed after the loop is whichever was chosen last, so the order of this list
        // decides what ends up on paper.
        std::reverse(sizes.begin(), sizes.end());
        for (const auto& size : sizes) {
            // The id serves as the key in nearest: 0 is Small, 1 is Medium and 2 is Large.
            const int step = static_cast<int>(
                PatternPrintParameterSizePresentationModel::convert(size)->getId());
            SCOPED_TRACE("step " + std::to_string(step));
            settingsPanel->setFromViewModelCurrentParameterSize(size);
            ASSERT_TRUE(
                platform::MainLoop::instance().runUntil([&] { return allImagesShown(*w); }, 120s));
            const auto& cells = mode->patternPrintModel().getCells();
            const auto& frames = mode->patternPrintModel().getFrames();
            const auto draws = w->getImageDraws_100mm();
            // Draws and cells are paired by position from here on, so their numbers have to match.
            ASSERT_EQ(draws.size(), cells.size());
            // The centre and the six cells of the first ring around it.
            ASSERT_GE(cells.size(), 7u);
            previewCells.clear();
            balances.clear();
            std::vector<int> rings;
            for (size_t k = 0; k < cells.size(); ++k) {
                ASSERT_NE(cells[k].imageSlot, nullptr);
                // The balance in force for this one cell, found by the id of the image item in its
                // slot. It later gives the level expected on the page.
                const auto balance =
                    mode->getAdjustedCorrectionSetting(cells[k].imageSlot->getImageItemID());
                ASSERT_NE(balance, nullptr);
                balances.push_back({balance->getColorBalanceC(), balance->getColorBalanceM(),
                                    balance->getColorBalanceY()});
                ASSERT_NE(draws[k]->getImageData(), nullptr);
                previewCells.push_back(middleLevels(*draws[k]->getImageData()));
                // Rings around the centre, row 3 and column 3 of the cells.
                const auto index = static_cast<int>(frames[cells[k].framePosition].index);
                // The index packs the row above the low eight bits and the column into them.
                // 0x0304 is row 3, column 4, which is 0 and 1 relative to the centre.
                const int row = (index >> 8) - 3;
                const int column = (index & 0xff) - 3;
                // The third term makes this the distance on a six-sided grid. Offsets (1, 1) give
                // ring 1, while (1, -1) differ by 2 and give ring 2, so six cells and not eight
                // touch the centre.
                rings.push_back(
                    std::max({std::abs(row), std::abs(column), std::abs(row - column)}));
                if (rings.back() == 0) {
                    centre = k;
                }
            }
            // centre keeps its old value when no cell lies in ring 0, so this confirms that one
            // was really found in this step.
            ASSERT_EQ(rings[centre], 0);
            EXPECT_EQ(balances[centre], (std::array<int, 3>{0, 0, 0}));
            // Starts at the largest change two levels can have, so the first cell of ring 1
            // replaces it unless its change is just as large.
            double smallest = 255;
            for (size_t k = 0; k < cells.size(); ++k) {
                double change = 0;
                for (int c = 0; c < 3; ++c) {
                    // A neighbour counts by its most changed channel, since one visible channel is
                    // enough to tell two cells apart. The smallest such value over the ring is
                    // what the step is judged by.
                    change = std::max(
                        change, std::abs(previewCells[k].rgb[c] - previewCells[centre].rgb[c]));
                }
                if (rings[k] == 1) {
                    smallest = std::min(smallest, change);
                }
            }
            nearest[step] = smallest;
        }
        // Large printed: the page picture's cells where the preview puts them.
        PrintedPage printed;
        ASSERT_NO_FATAL_FAILURE(printThePage(*w, &printed));
        const printeremu::RgbPicture& picture = printed.picture;
        const double pixels = printed.pixels;
        for (const auto& draw : w->getImageDraws_100mm()) {
            // The draw's rectangle is in hundredths of a millimetre on the page, and the factor
            // from printThePage turns it into pixels of the picture.
            const auto r = draw->getDstRect()->toRectIntType();
            printedCells.push_back(middleLevels(picture, r.left * pixels, r.top * pixels,
                                                (r.left + r.width) * pixels,
                                                (r.top + r.height) * pixels));
        }
        w->cancel();
    });
    panel->openPatternPrintWindow();
    // A handler that stopped at an assertion leaves fewer than three steps here, so the
    // comparisons below never run on half-filled vectors.
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_GT(nearest[0], 3.0) << "Small";
    EXPECT_GT(nearest[1], 6.0) << "Medium";
    EXPECT_GT(nearest[2], 10.0) << "Large";
    // Passing the limits above is not enough: each step must also lie at least 3 levels beyond the
    // one before it, or the choice of step would make no visible difference.
    EXPECT_GE(nearest[1], nearest[0] + 3) << "Medium against Small";
    EXPECT_GE(nearest[2], nearest[1] + 3) << "Large against Medium";

    // The loop below uses one index for the printed cell, the preview cell and the balance.
    ASSERT_EQ(printedCells.size(), previewCells.size());
    const Levels& printedCentre = printedCells[centre];
    const Levels& shownCentre = previewCells[centre];
    for (size_t k = 0; k < printedCells.size(); ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("channel " + std::to_string(c));
            // The expected level starts from the centre as printed, not from the colour of the
            // source picture, so whatever the print does to the whole page alike is already
            // contained in it.
            EXPECT_NEAR(printedCells[k].rgb[c], balanced(printedCentre.rgb[c], balances[k][c]), 1.5)
                << "printed with the balance " << balances[k][c];
            const double printed = printedCells[k].rgb[c] - printedCentre.rgb[c];
            const double shown = previewCells[k].rgb[c] - shownCentre.rgb[c];
            // A ratio of very small changes would be mostly rounding, so changes of up to 4 levels
            // are left out. Since the ratio must be at least 0.4, the sign has to agree too: a
            // printed change of -10 needs a shown change between -4 and -13.
            if (std::abs(printed) > 4) {
                EXPECT_GE(shown / printed, 0.4) << "printed " << printed << ", shown " << shown;
                EXPECT_LE(shown / printed, 1.3) << "printed " << printed << ", shown " << shown;
            }
            // Cells in the order the page gives them, channel by channel.
            for (size_t j = 0; j < printedCells.size(); ++j) {
                // Pairs of cells closer than this on the page may come in either order in the
                // preview. Beyond it the preview must rank them as the page does.
                if (printedCells[j].rgb[c] - printedCells[k].rgb[c] > 4) {
                    EXPECT_GT(previewCells[j].rgb[c], previewCells[k].rgb[c])
                        << "cell " << j << " above it on the page";
                }
            }
        }
    }
}

// Printed in the font the application's strings name, each cell's label
// under its cell and the five description lines leave ink on the page where
// their draws put them: a font no installed face answers to draws nothing.
TEST_F(PatternPrintApp, ThePrintedPageShowsEachCellsLabelAndTheFiveDescriptionLines) {
    // The texts come from the application's own string file, because this test needs a real font
    // name and a real text pattern and not the string ids that other tests compare with. strings
    // must stay in scope while the pointers found in it are used.
    const auto strings =
        base::StringTable::readFile(platform::applicationStringsFolder() + "/en.strings");
    const std::string* font = strings.find("IDS_PATTERNPRINT_TEXT_FONTNAME");
    ASSERT_NE(font, nullptr);
    harness.setString("IDS_PATTERNPRINT_TEXT_FONTNAME", *font);
    const std::string* mediaLine = strings.find("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY");
    ASSERT_NE(mediaLine, nullptr);
    // Set before the window is opened, since the page's texts are made from these strings.
    harness.setString("IDS_PATTERNPRINT_TEXT_MEDIA_QUALITY", *mediaLine);
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        const auto progress = run.as<PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
    });
    // Becomes true on the last lines of the handler. An assertion in there leaves just the
    // handler, and a window that never opened would not run it at all, so the check at the end
    // covers both.
    bool checked = false;
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        const auto* mode = dynamic_cast<model::PatternPrintMode*>(w->getModel()->delegate());
        ASSERT_NE(mode, nullptr);
        showPreview(*w, 640, 480);
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return allImagesShown(*w); }, 120s));
        // Taken from the render of the window's model, so the rectangles searched for ink are
        // those the texts are drawn into.
        const auto texts = w->getModel()->getRender()->getTextDrawContents();
        const size_t cells = mode->patternPrintModel().getCells().size();
        ASSERT_GE(cells, 7u);
        ASSERT_EQ(texts.size(), cells + 5) << "a label per cell and five lines";
        EXPECT_EQ(w->getPatternTextDraws_mm().size(), texts.size());
        // The second line names the media and the print quality in use: the
        // middle class's name on the emulator's four-tank printer.
        std::vector<std::string> mediaLines;
        for (const auto& text : texts) {
            if (text->getTextData().rfind("Media: ", 0) == 0) {
                mediaLines.push_back(text->getTextData());
            }
        }
        // Compared as a whole list, so a missing line, a second one and a wrong name all fail here
        // with the texts shown.
        EXPECT_EQ(mediaLines, std::vector<std::string>{"Media: Gloss, Quality: Fine"});

        PrintedPage printed;
        ASSERT_NO_FATAL_FAILURE(printThePage(*w, &printed));
        const printeremu::RgbPicture& picture = printed.picture;
        const double pixels = printed.pixels;
        for (const auto& text : texts) {
            SCOPED_TRACE(text->getTextData());
            EXPECT_FALSE(text->getTextData().empty());
            ASSERT_NE(text->getDstRect(), nullptr);
            // In hundredths of a millimetre, like the cells. The loops below scale it to pixels
            // and stop at the edge of the picture.
            const model::Rect& r = *text->getDstRect();
            size_t ink = 0;
            for (auto y = static_cast<uint32_t>(r.getTop() * pixels);
                 y < static_cast<uint32_t>((r.getTop() + r.getHeight()) * pixels) &&
                 y < picture.height;
                 ++y) {
                for (auto x = static_cast<uint32_t>(r.getLeft() * pixels);
                     x < static_cast<uint32_t>((r.getLeft() + r.getWidth()) * pixels) &&
                     x < picture.width;
                     ++x) {
                    const uint8_t* rgb =
                        &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
                    // Judged by the darkest of the three channels, so coloured ink counts as well:
                    // a pixel of 200, 90, 200 is ink, plain white paper is not.
                    if (*std::min_element(rgb, rgb + 3) < 128) {
                        ++ink;
                    }
                }
            }
            EXPECT_GT(ink, 0u) << "no ink where the text is drawn";
        }
        checked = true;
        w->cancel();
    });
    panel->openPatternPrintWindow();
    EXPECT_TRUE(checked);
}

// A pattern print to a printer that cannot take it: the message that names
// why, once, no job on the printer, the pattern window still open, and no
// history entry (a pattern print is never recorded).
class PatternPrintUnprintableApp : public PatternPrintApp,
                                   public ::testing::WithParamInterface<UnprintableCase> {};

TEST_P(PatternPrintUnprintableApp, ThePrintEndsWithTheMessageAndTheWindowStaysOpen) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const size_t histories = model->getPrintHistoryAccessor()->clonePrintHistories().size();
    // Counts the progress windows. Exactly one is expected, so neither a silent refusal nor a
    // second attempt would pass.
    int shown = 0;
    MQTResult result = MQTResult::Success;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        const auto progress = run.as<PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        // Read after the window has closed, when the outcome of the print is settled.
        result = progress->getResult();
    });
    harness.onWindow("PatternPrintWindowPresentationModel", [&](WindowRun& run) {
        const auto w = run.as<PatternPrintWindowPresentationModel>();
        // The printer fails once the pattern window is open, so the window starts from a working
        // printer and the fault first matters at the print.
        breakPrinter(GetParam().fault);
        // The answer has to be in place before startPrint, because the message is raised and
        // answered inside that call.
        harness.answerMessageBox(common::MessageBoxResult::OK);
        w->startPrint();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(result, GetParam().result);
        ASSERT_EQ(harness.messageBoxes().size(), 1u);
        EXPECT_EQ(harness.messageBoxes().front().text, GetParam().message);
        // A failed print must leave the window open for another attempt, so it is the test that
        // closes it.
        EXPECT_TRUE(w->isWindowOpen());
        w->cancel();
    });
    panel->openPatternPrintWindow();
    EXPECT_EQ(shown, 1);
    // There may be no emulator to ask after the fault, and then there is no record in which a job
    // could appear.
    if (emulator() != nullptr) {
        EXPECT_TRUE(emulator()->record().jobs.empty());
    }
    EXPECT_EQ(model->getPrintHistoryAccessor()->clonePrintHistories().size(), histories);
}

INSTANTIATE_TEST_SUITE_P(Printers, PatternPrintUnprintableApp,
                         ::testing::ValuesIn(unprintableCases()),
                         [](const ::testing::TestParamInfo<UnprintableCase>& info) {
                             // The case's name becomes part of the test's name. GoogleTest needs
                             // these to be unique and made of letters, digits and underscores.
                             return info.param.name;
                         });

TEST_F(PatternPrintApp, WithoutPaperForPatternPrintingOnlyTheMessageIsShownOnce) {
    // An empty list leaves no paper on which a pattern could be printed, which is the condition
    // that must keep the window from opening.
    model->getPrinter()->getPrintSetting()->setAllPrinterPaperSizes({});
    // The handler exists to fail the test: it runs if the window opens in spite of the empty list.
    harness.onWindow("PatternPrintWindowPresentationModel",
                     [](WindowRun&) { ADD_FAILURE() << "the window was opened"; });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    analytics.clear();
    panel->openPatternPrintWindow();
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().front().text, "IDS_MESSAGE_ERR_CANNOT_PATTERNPRINT_MEDIATYPE");
    EXPECT_EQ(panel->getPatternPrintWindow(), nullptr);
    // The list was cleared just before the call, so it also shows that no pattern print screen was
    // reported for a window that never appeared.
    EXPECT_TRUE(analytics.screens.empty());
}

} // namespace
} // namespace qmk::view_model
