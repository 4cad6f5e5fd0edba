// The layout settings area's view model on its real presentation model, not
// bound to a model: the layout list's second announcement after a new current
// entry, the dialog keys with and without a delegate, the continuous-change
// pair a control's identifier selects, and what is left once the
// presentation model is gone.
#include "LayoutDialogStandIns.h"
#include "RecordingLayoutSettingsArea.h"

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKCenterAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKPositionTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using layouttest::DialogDelegate;
using layouttest::HeardKeys;
using Entries = LayoutSettingsAreaPresentationModelBase::LayoutTypeItems;

using view_model::testing::RecordingLayoutSettingsArea;

// Each test gets an unbound recording area, the view model attached to it and three layout
// entries. Tests write on one side and check the other, and since view models are shared objects,
// most checks compare pointers rather than contents.
class LayoutSettingsAreaViewModelTest : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // The callbacks go in before the first presentation model is created, so the area, the
        // entries and every viewModelFrom lookup below run with them in place.
        QMKLayoutSettingsAreaViewModel::installCallbacks();
        QMKLayoutSettingsAreaVisibilityViewModel::installCallbacks();
        QMKLayoutTypeInfoViewModel::installCallbacks();
        QMKMarginAlignmentViewModel::installCallbacks();
        QMKCenterAlignmentViewModel::installCallbacks();
        QMKPositionTypeViewModel::installCallbacks();
        QMKMarginLength100mmViewModel::installCallbacks();
        QMKRectLength100mmViewModel::installCallbacks();
        QMKLength100mmViewModel::installCallbacks();
        layouttest::installDialogStandIns();
        area = RecordingLayoutSettingsArea::make();
        vm = QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaViewModel>(area);
        // A failure here leaves SetUp before the entries exist. GoogleTest then skips the test
        // body, so no test indexes an empty list.
        ASSERT_TRUE(vm);
        // All three entries carry the same layout type, so nothing but their identity tells them
        // apart. A check that passes for entries[1] therefore proves that this very object was
        // passed on.
        for (int i = 0; i < 3; ++i) {
            entries.push_back(
                LayoutTypeInfoPresentationModel::create(static_cast<model::LayoutType>(1)));
        }
    }
    // The fixture lets go of the view model, the area and the entries before the base class tears
    // down, so its own references do not outlast the harness.
    void TearDown() override {
        vm.reset();
        area.reset();
        entries.clear();
        PresentationTest::TearDown();
    }

    // Asking for the same entry again must give the same view model object, which is what lets the
    // tests compare with plain equality. An index above 2 throws from at().
    std::shared_ptr<QMKLayoutTypeInfoViewModel> viewOf(size_t index) const {
        return QMKViewModelUtils::viewModelFrom<QMKLayoutTypeInfoViewModel>(entries.at(index));
    }
    // The list shares the fixture's entries in the order given and copies none, so {1, 2} holds
    // the same objects as entries[1] and entries[2].
    Entries listOf(std::initializer_list<size_t> indexes) const {
        Entries list;
        for (const size_t index : indexes) {
            list.push_back(entries.at(index));
        }
        return list;
    }

    std::shared_ptr<RecordingLayoutSettingsArea> area;
    std::shared_ptr<QMKLayoutSettingsAreaViewModel> vm;
    Entries entries;
};

TEST_F(LayoutSettingsAreaViewModelTest,
       AListWithoutTheCurrentEntryIsAnnouncedAgainAfterTheNextOne) {
    // The current entry is written before the list. In the other order the list would arrive
    // without a current entry and be marked, as the missing-entry test below shows.
    area->setCurrentLayoutTypeInfo(entries[0]);
    area->setRegisteredLayoutTypeItems(listOf({0, 1}));
    ASSERT_FALSE(vm->needsToResetRegisteredLayoutTypeItems());
    // Listening starts after the preparation, so the two writes above are not among the keys
    // heard.
    HeardKeys heard(*vm, {"currentLayoutTypeInfo", "registeredLayoutTypeItems"});

    // The current entry is still entries[0], which {1, 2} lacks, so this list is marked. The next
    // change of the current entry has to announce the list a second time.
    area->setRegisteredLayoutTypeItems(listOf({1, 2}));
    EXPECT_TRUE(vm->needsToResetRegisteredLayoutTypeItems());
    area->setCurrentLayoutTypeInfo(entries[1]);
    EXPECT_EQ(vm->currentLayoutTypeInfo(), viewOf(1));
    // Three announcements from two writes: the list, then the entry, then the list again. The
    // repeat comes after the entry's key, when the new entry can already be found in the list.
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"registeredLayoutTypeItems", "currentLayoutTypeInfo",
                                        "registeredLayoutTypeItems"}));
    EXPECT_FALSE(vm->needsToResetRegisteredLayoutTypeItems());

    // A list that holds the current entry: once, and the next entry alone.
    heard.heard.clear();
    // The current entry is now entries[1] and the list holds it, so no mark is set and the change
    // to entries[2] announces nothing but itself.
    area->setRegisteredLayoutTypeItems(listOf({0, 1, 2}));
    area->setCurrentLayoutTypeInfo(entries[2]);
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"registeredLayoutTypeItems", "currentLayoutTypeInfo"}));
}

TEST_F(LayoutSettingsAreaViewModelTest, AMarkSurvivesListsThatHoldTheEntryUntilTheEntryChanges) {
    area->setCurrentLayoutTypeInfo(entries[0]);
    // {1} lacks the current entries[0] and sets the mark. The next list, {0, 1}, holds it, but a
    // fitting list does not take the mark back; a change of the current entry does.
    area->setRegisteredLayoutTypeItems(listOf({1}));
    area->setRegisteredLayoutTypeItems(listOf({0, 1}));
    EXPECT_TRUE(vm->needsToResetRegisteredLayoutTypeItems());
    HeardKeys heard(*vm, {"currentLayoutTypeInfo", "registeredLayoutTypeItems"});
    // Both the old and the new entry are in the list by now. The list is announced again purely
    // because of the mark left from {1}.
    area->setCurrentLayoutTypeInfo(entries[1]);
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"currentLayoutTypeInfo", "registeredLayoutTypeItems"}));
    EXPECT_FALSE(vm->needsToResetRegisteredLayoutTypeItems());
}

TEST_F(LayoutSettingsAreaViewModelTest, AMissingListOrAMissingCurrentEntryMarksTheList) {
    // No current entry yet.
    area->setRegisteredLayoutTypeItems(listOf({0, 1}));
    // Having no current entry counts like having one that the list lacks.
    EXPECT_TRUE(vm->needsToResetRegisteredLayoutTypeItems());
    area->setCurrentLayoutTypeInfo(entries[0]);
    EXPECT_FALSE(vm->needsToResetRegisteredLayoutTypeItems());

    // No list, written by the user interface: stored as written.
    vm->setRegisteredLayoutTypeItems(std::nullopt);
    EXPECT_TRUE(vm->needsToResetRegisteredLayoutTypeItems());
    // The presentation model has no notion of a missing list: nullopt on the view model's side
    // arrives there as an empty one.
    EXPECT_TRUE(area->getRegisteredLayoutTypeItems().empty());
    HeardKeys heard(*vm, {"currentLayoutTypeInfo", "registeredLayoutTypeItems"});
    // This time the entry is written on the view model, so the check after it covers the way back:
    // the entry's view model is turned into its presentation model, entries[1].
    vm->setCurrentLayoutTypeInfo(viewOf(1));
    EXPECT_EQ(area->getCurrentLayoutTypeInfo(), entries[1]);
    EXPECT_EQ(heard.heard,
              (std::vector<std::string>{"currentLayoutTypeInfo", "registeredLayoutTypeItems"}));
    // Announced again, the missing list marks it again; the entry's change
    // clears the mark after its call all the same.
    EXPECT_FALSE(vm->needsToResetRegisteredLayoutTypeItems());
}

TEST_F(LayoutSettingsAreaViewModelTest, ADialogKeyTellsTheDelegateAndTheUsersNilReachesTheModel) {
    const auto dialog = RegistrationMarksWindowPresentationModel::create(area.get());
    HeardKeys heard(*vm, {"registrationMarksWindow"});

    // Without a delegate: announced, nothing opens.
    area->setRegistrationMarksWindow(dialog);
    // Kept so that the very same object can be written back below, where identity decides whether
    // the write counts as a change.
    const auto held = vm->registrationMarksWindow();
    ASSERT_TRUE(held);
    EXPECT_EQ(held, QMKViewModelUtils::viewModelFrom<QMKWindowViewModel>(dialog));
    EXPECT_EQ(heard.heard, std::vector<std::string>{"registrationMarksWindow"});

    const auto delegate = std::make_shared<DialogDelegate>();
    vm->setDelegate(delegate);
    heard.heard.clear();
    // The key already holds this object, so the write ends without an announcement and without a
    // delegate call. Otherwise a dialog that is already shown could be presented twice.
    vm->setRegistrationMarksWindow(held);
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(delegate->calls.empty());

    // Nil differs from the held dialog, so it runs the full path: one announcement, one delegate
    // call with a null window, and the dialog cleared in the presentation model.
    vm->setRegistrationMarksWindow(nullptr);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"registrationMarksWindow"});
    ASSERT_EQ(delegate->calls.size(), 1u);
    EXPECT_EQ(delegate->calls[0].key, "registrationMarksWindow");
    EXPECT_EQ(delegate->calls[0].window, nullptr);
    EXPECT_EQ(area->getRegistrationMarksWindow(), nullptr);

    // The presentation model's own change reaches the delegate too.
    area->setRegistrationMarksWindow(dialog);
    // The delegate's calls are not cleared in between, so the count goes from 1 to 2 and the new
    // call is at index 1. Its window is the first view model again, because the dialog is the
    // same.
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_EQ(delegate->calls[1].window, held);
}

TEST_F(LayoutSettingsAreaViewModelTest, AControlsIdentifierSelectsItsContinuousPair) {
    // Each row pairs an identifier with the commands the area should record, in order. An empty
    // list means that neither the start nor the end call finds a pair.
    const struct {
        const char* identifier;
        std::vector<std::string> commands;
    } cases[] = {
        {"ImageSlotSizeWidthStepper", {"start size", "end size"}},
        {"ImageSlotMarginTopStepper", {"start margin", "end margin"}},
        // The size prefix is tested first.
        {"ImageSlotSizeImageSlotMargin", {"start size", "end size"}},
        {"SlotWidthStepper", {}},
        {"imageSlotSizeStepper", {}},
        {"", {}},
    };
    // The two rows before the empty string show how strict the match is: "SlotWidthStepper" lacks
    // the full word, and "imageSlotSizeStepper" differs from a match by its first letter's case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // The recording area lives through all rows, so its record is emptied first; otherwise the
        // commands of earlier rows would be counted again.
        area->commands.clear();
        vm->startChangeContinuousOf(c.identifier);
        vm->endChangeContinuousOf(c.identifier);
        EXPECT_EQ(area->commands, c.commands);
    }
}

TEST_F(LayoutSettingsAreaViewModelTest, WithThePresentationModelGoneSettersOnlyAnnounce) {
    // A second reference keeps the view model alive past vm.reset(), while the area loses the
    // fixture's reference to it.
    const auto kept = vm;
    vm.reset();
    area.reset();
    // The view model must not keep its presentation model alive. If it did, or if something else
    // still held the area, the rest of the test would run against a live model and prove nothing.
    ASSERT_EQ(kept->presentationModel(), nullptr);
    HeardKeys heard(*kept, {"isExpanded", "currentImageRectWidth_100mm"});
    // Writing the opposite of the current value makes this a real change whatever the starting
    // state is; an equal write might be silent.
    kept->setIsExpanded(!kept->isExpanded());
    kept->setCurrentImageRectWidth_100mm(std::string("12.5"));
    // With nobody to push to, the written text still stays in the view model and is read back as
    // it was.
    EXPECT_EQ(kept->currentImageRectWidth_100mm(), std::optional<std::string>("12.5"));
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"isExpanded", "currentImageRectWidth_100mm"}));
    // "ImageSlotSizeWidth" begins like the size identifiers in the test above, so these calls get
    // as far as choosing a pair and then find no presentation model to send it to.
    EXPECT_NO_THROW({
        kept->selectLayout();
        kept->correctCurrentImageRectWidth_100mm();
        kept->startChangeContinuousOf("ImageSlotSizeWidth");
        kept->endChangeContinuousOf("ImageSlotSizeWidth");
        kept->openRegistrationMarksWindow();
    });
}

} // namespace
} // namespace qmk::ui
