// The print checks over the started application's main window as the
// parent of their questions, with the printable, the print settings and the
// drawn-contents check played: each question in its order, the answers that
// go on or stop, and the gallery wrap's check button.
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/presentation/mainwindow/FooterAreaContextPresentationModel.h"
#include "qmk/presentation/mainwindow/PrintPreparation.h"
#include "qmk/presentation/mainwindow/PrintPreparationFactory.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/printsettings/PaperSizeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using Answer = common::MessageBoxResult;

// Answers for a single page with fixed values, apart from the borderless and blackBack fields,
// which a test sets before it builds the checks. The base interface is fully answered here, so the
// checks run without a real layout.
class PlayedPrintable : public model::IPrintable {
public:
    uint32_t currentPageIndex() const override { return 0; }
    uint32_t printablePageCount() const override { return 1; }
    bool isPrintOnlyCurrentPageSetting() const override { return false; }
    // Agrees with the two other page answers: a count of 1, the page list {0}, and index 0 as the
    // one valid page.
    bool isValidPage(int pageIndex) const override { return pageIndex == 0; }
    std::vector<uint32_t> printablePageNumbers() const override { return {0}; }
    bool isPrintable() const override { return true; }
    bool isApplyBorderlessPrint() const override { return borderless; }
    bool isBlackBlankArea() const override { return blackBack; }
    std::shared_ptr<model::ImageID> firstImageIDOfAllPages() const override { return nullptr; }
    bool isNecessaryToProcessWith16Bits(const model::IImageRootAccessor&) const override {
        return false;
    }
    const model::ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<const model::RegistrationMarks> getRegistrationMarksAccessor() const override {
        return nullptr;
    }
    bool hasUseCRPImage(const model::IImageRootAccessor&) const override { return false; }

    // Both start as false, so a printable left as it is gives rise to neither the borderless nor
    // the black background question.
    bool borderless = false;
    bool blackBack = false;
};

// Gives the checks a chosen result code. The tests use four: 0 raises no question, 46 asks about
// portions, 5 stops the print without asking, and 59 leads to the larger-paper question.
class PlayedContents : public service::IDrawContentsPrintableCheckService {
public:
    explicit PlayedContents(int32_t result)
        : result_(MQTResult{result}) {}
    MQTResult canPrintAllDrawContents() const override { return result_; }

private:
    MQTResult result_;
};

class PrintChecks : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // Released ahead of the base teardown, so the fixture does not hold the window while the
        // application goes down.
        window.reset();
        ApplicationPresentationTest::TearDown();
    }
    // Builds new checks for each call, because the contents service is handed over with its
    // ownership. The printable and print setting are the fixture's own and are to be set first.
    // The window is passed as a plain pointer and the service comes from its mediator, so the
    // result is to be used while the fixture still holds the window.
    std::unique_ptr<view_model::PrintPreparation> preparation(int32_t contents) {
        return std::make_unique<view_model::PrintPreparation>(
            printable, printSetting, std::make_unique<PlayedContents>(contents),
            door::gwPreviewTypeUpdateService(*window->getMediator()), window.get());
    }
    // Collects the texts of both kinds of question: message boxes first, then confirm windows.
    // Within one kind the order is that of the record, but the list does not tell which kind was
    // shown first.
    std::vector<std::string> asked() const {
        std::vector<std::string> texts;
        for (const auto& box : harness.messageBoxes()) {
            texts.push_back(box.text);
        }
        for (const auto& question : harness.confirmWindows()) {
            texts.push_back(question.text);
        }
        return texts;
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    PlayedPrintable printable;
    model::fakes::FakePrintSetting printSetting;
};

TEST_F(PrintChecks, EachCheckAsksInItsOrderAndGoesOnOnlyOnOK) {
    // These two strings get readable texts to show that the margin question joins them with a line
    // break into one message. The other questions have no text set, so their identifiers are what
    // is expected.
    harness.setString("IDS_MESSAGE_WARNING_PRINT_MARGIN_1", "margin one");
    harness.setString("IDS_MESSAGE_WARNING_PRINT_MARGIN_2", "margin two");
    // One row per situation, filled by position. The asked list has two uses: it is the expected
    // result, and its length decides how many answers are queued.
    struct Case {
        const char* what;
        bool plain, borderless, blackBack;
        int32_t contents;
        bool margin25Media, margin25Paper, monochromeMedia, colour;
        Answer answer;
        std::vector<std::string> asked;
        bool prints;
    };
    const std::vector<std::string> none;
    // The second row has plain paper, borderless and a black background together, yet expects a
    // single question: once borderless has been asked, the background is not. With code 5 nothing
    // is asked and nothing prints. The margin row asks on 25 mm media, but not when the paper is
    // recommended for it too.
    const Case cases[] = {
        {"nothing to ask", false, false, false, 0, false, false, false, false, Answer::OK, none,
         true},
        {"borderless on plain paper, black background too",
         true,
         true,
         true,
         0,
         false,
         false,
         false,
         false,
         Answer::OK,
         {"IDS_MESSAGE_WARNING_PRINT_BORDERLESS"},
         true},
        {"borderless on plain paper refused",
         true,
         true,
         false,
         0,
         false,
         false,
         false,
         false,
         Answer::Cancel,
         {"IDS_MESSAGE_WARNING_PRINT_BORDERLESS"},
         false},
        {"black background on plain paper",
         true,
         false,
         true,
         0,
         false,
         false,
         false,
         false,
         Answer::OK,
         {"IDS_MESSAGE_WARNING_PRINT_BACKGROUND_BLACK"},
         true},
        {"black background on other paper", false, false, true, 0, false, false, false, false,
         Answer::OK, none, true},
        {"portions outside",
         false,
         false,
         false,
         46,
         false,
         false,
         false,
         false,
         Answer::OK,
         {"IDS_MESSAGE_WARNING_PRINT_PORTIONS"},
         true},
        {"portions outside refused",
         false,
         false,
         false,
         46,
         false,
         false,
         false,
         false,
         Answer::Cancel,
         {"IDS_MESSAGE_WARNING_PRINT_PORTIONS"},
         false},
        {"nothing to print", false, false, false, 5, false, false, false, false, Answer::OK, none,
         false},
        {"the margin",
         false,
         false,
         false,
         0,
         true,
         false,
         false,
         false,
         Answer::OK,
         {"margin one\nmargin two"},
         true},
        {"the margin on a paper made for it", false, false, false, 0, true, true, false, false,
         Answer::OK, none, true},
        {"monochrome media in colour",
         false,
         false,
         false,
         0,
         false,
         false,
         true,
         true,
         Answer::Cancel,
         {"IDS_MESSAGE_WARNING_PRINT_MONOCHROMEMEDIA"},
         false},
        {"monochrome media in monochrome", false, false, false, 0, false, false, true, false,
         Answer::OK, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The harness keeps its record over the whole test and hands it out as const, hence the
        // cast. Without the clearing, asked() would also return the boxes of the earlier rows.
        const_cast<std::vector<MessageBoxCall>&>(harness.messageBoxes()).clear();
        // Each of the seven inputs is assigned in each pass, so no value carries over from the row
        // before. This has to come before the checks are built below.
        printSetting.plainMedia = c.plain;
        printable.borderless = c.borderless;
        printable.blackBack = c.blackBack;
        printSetting.recommended25mmMedia = c.margin25Media;
        printSetting.recommended25mmPaper = c.margin25Paper;
        printSetting.monochromeMedia = c.monochromeMedia;
        printSetting.colorModeColor = c.colour;
        // As many answers as questions expected: a row that expects none queues none, and no
        // answer is left over for the next row.
        for (size_t i = 0; i < c.asked.size(); ++i) {
            harness.answerMessageBox(c.answer);
        }
        // The check must run before asked() is compared, since it is what fills the record.
        EXPECT_EQ(preparation(c.contents)->checkPrint(), c.prints);
        EXPECT_EQ(asked(), c.asked);
    }
}

TEST_F(PrintChecks, ThePatternPrintAsksOnlyTheMarginAndTheMonochromeMedia) {
    // In the table above, borderless on plain paper and code 46 each raise a question in
    // checkPrint. The pattern check passes over both, so the single answer queued here is enough.
    printSetting.plainMedia = true;
    printable.borderless = true;
    printSetting.monochromeMedia = true;
    printSetting.colorModeColor = true;
    harness.answerMessageBox(Answer::OK);
    EXPECT_TRUE(preparation(46)->checkPatternPrint());
    EXPECT_EQ(asked(), std::vector<std::string>{"IDS_MESSAGE_WARNING_PRINT_MONOCHROMEMEDIA"});
}

TEST_F(PrintChecks, TheGalleryWrapsCheckButtonShowsThePrintPreviewAndPrintsNothing) {
    // Code 59 asks through a confirm window with a second button, not through a message box, so
    // the answer is queued with answerConfirmWindow.
    ConfirmAnswer check;
    check.press = ConfirmAnswer::Press::SecondButton;
    harness.answerConfirmWindow(check);
    EXPECT_FALSE(preparation(59)->checkPrint());
    EXPECT_EQ(asked(), std::vector<std::string>{"IDS_MESSAGE_WARNING_PRINT_LARGER_PAPER"});
    // The checks got their preview type service from this window's mediator, so the change shows
    // in the gallery wrap of the window's own model.
    EXPECT_EQ(window->getModel()->getGalleryWrap()->getCurrentPreviewType(), 1);

    // OK prints.
    const_cast<std::vector<ConfirmWindowCall>&>(harness.confirmWindows()).clear();
    // A default answer stands for OK. The record was emptied first, so what it holds afterwards
    // belongs to this second question.
    harness.answerConfirmWindow({});
    EXPECT_TRUE(preparation(59)->checkPrint());
}

TEST_F(PrintChecks, WithoutAParentNothingPrints) {
    // Contents code 0 prints in the first row of the table above, so here the missing parent is
    // what makes both checks answer false.
    view_model::PrintPreparation orphan(printable, printSetting,
                                        std::make_unique<PlayedContents>(0), nullptr, nullptr);
    EXPECT_FALSE(orphan.checkPrint());
    EXPECT_FALSE(orphan.checkPatternPrint());
}

TEST_F(PrintChecks, TheFactoryBuildsTheChecksOverTheCurrentPrintable) {
    // The factory takes the printable and settings from the main window's model and the parent as
    // a plain pointer. Just the building is tested, and no check is run on the result.
    const auto made = view_model::PrintPreparationFactory::createPrintPreparation(
        *window->getModel(), window.get());
    ASSERT_NE(made, nullptr);
}

TEST_F(PrintChecks, NothingPrintableOrACancelledConfirmationStartsNoPrint) {
    namespace keys = common::preferences_keys;
    common::Preferences& store = *common::Preferences::getStandard();
    // The middle row has the confirmation switched on like the last one, so the difference between
    // them is printEnable alone: without it the confirmation does not even appear.
    struct Case {
        const char* what;
        bool printEnable;
        bool confirm;
        bool confirmationShown;
    };
    const Case cases[] = {
        {"nothing printable", false, false, false},
        {"nothing printable, with the confirmation on", false, true, false},
        {"the confirmation cancelled", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->getFooterAreaContext()->setIsPrintEnable(c.printEnable);
        // The flag is set on the footer but read from the window, which confirms that startPrint's
        // window sees the value of this row.
        ASSERT_EQ(window->getIsPrintEnable(), c.printEnable);
        store.setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, c.confirm);
        bool shown = false;
        // Registered in each pass because it writes to that pass's own shown variable, which ends
        // with the pass.
        harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
            shown = true;
            const auto confirm = run.as<view_model::PrintConfirmWindowPresentationModel>();
            // The box ticked and then cancelled keeps the key.
            confirm->setFromViewModelIsNotShowPrintConfirmWindow(true);
            confirm->cancel();
        });
        analytics.clear();
        // Returns after the confirmation has been dealt with, so shown and the null getter can be
        // checked directly.
        window->startPrint();
        EXPECT_EQ(shown, c.confirmationShown);
        EXPECT_EQ(window->getPrintConfirmWindow(), nullptr);
        // In the last row the box was ticked, which would turn the key off if it were applied. The
        // key is still true, so cancelling dropped the tick.
        EXPECT_EQ(store.getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW), c.confirm);
        EXPECT_TRUE(analytics.screens.empty());
        // The confirmation is answered through onWindow and does not count here. An empty list
        // means that none of the print checks got as far as asking.
        EXPECT_TRUE(asked().empty());
    }
}

} // namespace
} // namespace qmk::presentationtest
