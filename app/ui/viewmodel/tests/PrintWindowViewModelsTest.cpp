// The print confirmation and progress windows' view models on their
// presentation models standing alone: the summary text built from the
// announced lines, the copies line and the commands.
#include "AnnouncedKeys.h"

#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using viewmodeltest::AnnouncedKeys;
using Keys = std::vector<std::string>;
using Lines = std::vector<std::string>;

// What printInfoString held when each key was announced.
class SummaryAtEachKey : public ViewModelObserver {
public:
    // Registers for the keys in the order given. The observer is found again by its address and
    // the key name, so the list is copied into keys_ and a caller may pass a temporary one.
    SummaryAtEachKey(QMKPrintConfirmWindowViewModel& viewModel, const Keys& keys)
        : viewModel_(viewModel)
        , keys_(keys) {
        for (const auto& key : keys_) {
            viewModel_.addObserver(*this, key);
        }
    }
    // The view model is held by reference and must outlive this object. In a test, declare the
    // view model first, so that it is destroyed last.
    ~SummaryAtEachKey() override {
        for (const auto& key : keys_) {
            viewModel_.removeObserver(*this, key);
        }
    }
    // A copy would never have been registered itself, yet its destructor would ask the view model
    // to remove it.
    SummaryAtEachKey(const SummaryAtEachKey&) = delete;
    SummaryAtEachKey& operator=(const SummaryAtEachKey&) = delete;

    // Reads the text inside the announcement, so an entry shows whether the text had already been
    // rebuilt at that moment. Nil is written as "<nil>", which keeps it apart from an empty text,
    // where nothing follows the key and the space.
    void valueDidChange(QMKObjectViewModel&, std::string_view key) override {
        heard.push_back(std::string(key) + " " + viewModel_.printInfoString().value_or("<nil>"));
    }
    std::vector<std::string> heard;

private:
    QMKPrintConfirmWindowViewModel& viewModel_;
    Keys keys_;
};

class PrintWindowViewModels : public presentationtest::PresentationTest {
protected:
    // Has to run before a presentation model is created: the tests look up the view model right
    // after create and expect to find it.
    void SetUp() override {
        QMKPrintConfirmWindowViewModelBase::installCallbacks();
        QMKPrintProgressWindowViewModelBase::installCallbacks();
    }

    static std::shared_ptr<QMKPrintConfirmWindowViewModel>
    viewModelOf(const std::shared_ptr<PrintConfirmWindowPresentationModel>& pm) {
        return QMKViewModelUtils::viewModelFrom<QMKPrintConfirmWindowViewModel>(pm);
    }
};

TEST_F(PrintWindowViewModels, TheSummaryTextFollowsEachAnnouncementOfTheLines) {
    struct Case {
        const char* name;
        // Handed over one list after the other on the same model. The last one alone decides the
        // text: {"A"} and then {} gives "", not "A\n".
        std::vector<Lines> announced;
        // Nil and "" are different results: nil means that no lines were ever announced, "" that
        // an empty list was.
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        {"two lines", {{"A", "B"}}, "A\nB\n"},
        {"an empty line keeps its line feed", {{"A", "", "C"}}, "A\n\nC\n"},
        {"an announced empty list", {{"A"}, {}}, ""},
        {"never announced", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pm = PrintConfirmWindowPresentationModel::create(nullptr);
        const auto vm = viewModelOf(pm);
        ASSERT_TRUE(vm);
        // Checked before anything is announced, so that a text found later must come from the
        // lists of this row.
        EXPECT_EQ(vm->printInfoString(), std::nullopt);
        for (const auto& lines : c.announced) {
            pm->setPrintInfoItems(lines);
        }
        EXPECT_EQ(vm->printInfoString(), c.text);
    }
}

// The text is derived from the lines, so two keys are announced for one call. Whoever listens to
// printInfoItems still reads the old text, here nil; when printInfoString is announced the new
// text "A\nB\n" is already in place.
TEST_F(PrintWindowViewModels, TheLinesObserversHearThemBeforeTheTextChanges) {
    const auto pm = PrintConfirmWindowPresentationModel::create(nullptr);
    const auto vm = viewModelOf(pm);
    SummaryAtEachKey order(*vm, {"printInfoItems", "printInfoString"});
    pm->setPrintInfoItems({"A", "B"});
    EXPECT_EQ(order.heard, (Keys{"printInfoItems <nil>", "printInfoString A\nB\n"}));
    ASSERT_TRUE(vm->printInfoItems());
    EXPECT_EQ(vm->printInfoItems()->size(), 2u);

    // Other keys leave the text as it is.
    order.heard.clear();
    // The observer listens only to the lines and the text, so an empty record here means that
    // neither was announced again by the warnings or the check box.
    pm->setCrpWarningMessage("CRP warning");
    pm->setRollPaperWarningMessage("Roll warning");
    vm->setIsNotShowPrintConfirmWindow(true);
    EXPECT_TRUE(order.heard.empty());
    EXPECT_EQ(vm->printInfoString(), "A\nB\n");
    EXPECT_EQ(vm->crpWarningMessage(), "CRP warning");
    EXPECT_EQ(vm->rollPaperWarningMessage(), "Roll warning");
}

// The text is built when the lines are announced and not when it is read. A view model that missed
// the announcement therefore has the lines but no text.
TEST_F(PrintWindowViewModels, AViewModelMadeOverFilledLinesHasNoTextUntilTheyAreAnnounced) {
    const auto pm = PrintConfirmWindowPresentationModel::create(nullptr);
    // The view model made over lines already there, as after a late start.
    detail::releaseViewModel(pm->getCallbackData());
    // The view model just released must not stay in the slot, because the next line changes the
    // lines and would announce them to it. With the slot empty, the lines are stored while no view
    // model listens.
    pm->setCallbackData(nullptr);
    pm->setPrintInfoItems({"A"});
    // constructViewModel takes the address of a shared pointer to the base type. The address of pm
    // would be that of a pointer to another type, so a pointer of the base type is made first.
    std::shared_ptr<PrintConfirmWindowPresentationModelBase> base = pm;
    detail::constructViewModel<QMKPrintConfirmWindowViewModel,
                               PrintConfirmWindowPresentationModelBase>(&base);
    const auto vm = viewModelOf(pm);
    ASSERT_TRUE(vm);
    // The lines can be read through the new view model at once, which shows that only the derived
    // text is waiting for an announcement.
    ASSERT_TRUE(vm->printInfoItems());
    EXPECT_EQ(vm->printInfoString(), std::nullopt);
    // A warning that is an empty string shows as nil.
    EXPECT_EQ(vm->crpWarningMessage(), std::nullopt);
}

// Writing false over false announces nothing. The first real change goes in by key name instead of
// the setter, and must both announce the key once and reach the presentation model.
TEST_F(PrintWindowViewModels, TheDoNotShowAgainBoxPushesOnlyAChangeAndOkAndCancelDecide) {
    const auto pm = PrintConfirmWindowPresentationModel::create(nullptr);
    const auto vm = viewModelOf(pm);
    AnnouncedKeys announced(*vm, {"isNotShowPrintConfirmWindow"});
    vm->setIsNotShowPrintConfirmWindow(false);
    EXPECT_TRUE(announced.heard.empty());
    EXPECT_TRUE(vm->setValueForKey("isNotShowPrintConfirmWindow", std::any(true)));
    EXPECT_EQ(announced.heard, Keys{"isNotShowPrintConfirmWindow"});
    EXPECT_TRUE(pm->getIsNotShowPrintConfirmWindow());
    // The summary lines take nothing from this side.
    EXPECT_FALSE(vm->setValueForKey("printInfoItems", std::any(std::nullopt)));

    vm->cancel();
    EXPECT_FALSE(pm->getIsSuccess());
    // Called after cancel left the result at false, so the true that follows can only come from
    // this call.
    vm->ok();
    EXPECT_TRUE(pm->getIsSuccess());
}

TEST_F(PrintWindowViewModels, TheCopiesLineIsHiddenForOneCopy) {
    struct Case {
        int copies;
        bool crp;
        bool copiesHidden;
    };
    // The two flags are independent. The copies line depends on the number alone: 1 hides it, 2
    // and 5 show it. The CRP message follows the crp argument alone, so only the row with 2 copies
    // shows it.
    for (const auto& c : {Case{1, false, true}, Case{2, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.copies);
        const auto pm =
            PrintProgressWindowPresentationModel::create(nullptr, c.copies, nullptr, c.crp);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(pm);
        ASSERT_TRUE(vm);
        // The view side counts in unsigned numbers while the row holds an int; the cast keeps the
        // comparison between equal types.
        EXPECT_EQ(vm->copiesNumber(), static_cast<uint32_t>(c.copies));
        EXPECT_EQ(vm->isCopiesHidden(), c.copiesHidden);
        EXPECT_EQ(vm->isCrpMessageHidden(), !c.crp);
        for (const char* key : {"copiesNumber", "isCopiesHidden", "isCrpMessageHidden"}) {
            EXPECT_FALSE(vm->setValueForKey(key, std::any(true))) << key;
        }
    }
}

TEST_F(PrintWindowViewModels, TheCountersFollowThePrintAndTheCommandsOutliveTheirWindow) {
    // Not const, because the test gives the window up further down while it keeps the view model.
    auto pm = PrintProgressWindowPresentationModel::create(nullptr, 1, nullptr, false);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPrintProgressWindowViewModel>(pm);
    AnnouncedKeys announced(*vm, {"currentPageNumber", "maxPageNumber"});
    // The maximum is set first, and the announcements are expected in the same order as the two
    // calls.
    pm->setMaxPageNumber(3);
    pm->setCurrentPageNumber(2);
    EXPECT_EQ(vm->maxPageNumber(), 3u);
    EXPECT_EQ(vm->currentPageNumber(), 2);
    EXPECT_EQ(announced.heard, (Keys{"maxPageNumber", "currentPageNumber"}));
    // This value travels the other way, from the view model to the presentation model.
    vm->setCurrentPrintProgressValue(40);
    EXPECT_EQ(pm->getCurrentPrintProgressValue(), 40);

    // Without a print, stopping does nothing; after the window is gone the
    // view model keeps its values and ignores its commands.
    vm->stopPrint();
    auto confirm = PrintConfirmWindowPresentationModel::create(nullptr);
    const auto confirmVm = viewModelOf(confirm);
    // The test holds the last owners of both windows. That presentationModel() is null afterwards
    // shows that a view model does not keep its window alive.
    pm.reset();
    confirm.reset();
    EXPECT_EQ(vm->presentationModel(), nullptr);
    EXPECT_EQ(confirmVm->presentationModel(), nullptr);
    vm->stopPrint();
    confirmVm->ok();
    confirmVm->cancel();
    // With no presentation model to push to, the setter still changes the view model's own value,
    // from 2 to 3.
    vm->setCurrentPageNumber(3);
    EXPECT_EQ(vm->currentPageNumber(), 3);
}

} // namespace
} // namespace qmk::ui
