// The bridge on a presentation model that holds one property of every kind:
// what a write from the user interface does, what a change of the
// presentation model does, and how long the two sides live.
#include "ProbeModels.h"

#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using probe::ProbeDialogViewModel;
using probe::ProbeMode;
using probe::ProbePresentationModel;
using probe::ProbeViewModel;
using view_model::RectDoublePresentationModel;
using BridgeNames = std::vector<std::string>;
using OptionalText = std::optional<std::string>;

// Every test here leans on one chain: SetUp installs the callbacks, a presentation model's create
// function then runs the constructed callback, and that callback gives the model its view model. A
// model built with std::make_shared skips the chain and has no view model, which two of the tests
// use on purpose.
class ViewModelBridge : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        // Installation has to come before the first create call of a test, because a presentation
        // model made earlier would get no view model. It runs again before each test, so
        // installing twice must stay harmless.
        ProbeViewModel::installCallbacks();
        ProbeDialogViewModel::installCallbacks();
        QMKRectDoubleViewModel::installCallbacks();
    }

    static std::shared_ptr<ProbeViewModel>
    probeViewModelOf(const std::shared_ptr<ProbePresentationModel>& pm) {
        // The result is a shared reference next to the one the presentation model holds, so a test
        // that keeps it also keeps the view model alive. Tests about lifetime store it in a weak
        // pointer instead.
        return QMKViewModelUtils::viewModelFrom<ProbeViewModel>(pm);
    }
};

// The order is part of the expectation: pairOf("count") gives {"will count", "did count"}, and the
// tests compare whole lists, so a swapped or missing half fails.
BridgeNames pairOf(const std::string& key) {
    return {"will " + key, "did " + key};
}

// Gives the sequence of two separate changes: will, did, will, did. Two nested changes would read
// will, will, did, did and would not match.
BridgeNames twice(const BridgeNames& names) {
    BridgeNames both = names;
    // The appended range comes from names, not from the copy itself, since growing a vector while
    // inserting its own elements would invalidate the iterators being read.
    both.insert(both.end(), names.begin(), names.end());
    return both;
}

// One write from the user interface on a fresh pair: what the view model
// announced, which change hooks of the presentation model ran (each a push),
// and what the presentation model holds afterwards.
struct WriteCase {
    const char* name;
    std::function<void(ProbeViewModel&)> write;
    BridgeNames announced;
    // Compared with the hooks list of the presentation model in order, so an empty list demands
    // that nothing was pushed at all.
    BridgeNames hooks;
    // Receives both sides because they may rightly differ after a write, as with the view-only
    // caption, which changes in the view model alone.
    std::function<bool(const ProbePresentationModel&, const ProbeViewModel&)> holds;
};

// Each row runs on its own pair, so the expected lists count from the starting values: a false
// flag, nil texts, a nil area, an empty list of areas and a nil list of labels.
TEST_F(ViewModelBridge, AWriteIsAnnouncedOnceAndReachesThePresentationModelOnceUnlessItIsEqual) {
    // NaN is unequal even to itself, which makes it the one number that an equality check cannot
    // recognise as already held.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<WriteCase> cases = {
        {"an equal flag",
         [](ProbeViewModel& vm) { vm.setIsEnabled(false); },
         {},
         {},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // The flag starts as false, so this write is equal to the held value and stops before
             // the announcement and the push.
             return !pm.getIsEnabled();
         }},
        {"a new flag",
         [](ProbeViewModel& vm) { vm.setIsEnabled(true); },
         pairOf("isEnabled"),
         {"IsEnabled"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) { return pm.getIsEnabled(); }},
        {"a hidden flag written YES pushes false",
         [](ProbeViewModel& vm) { vm.setIsPanelHidden(true); },
         pairOf("isPanelHidden"),
         {"PanelVisibility"},
         [](const ProbePresentationModel& pm, const ProbeViewModel& vm) {
             // The key is the negation of the property: the panel starts visible, writing hidden =
             // true pushes visibility = false, and reading back negates again to true.
             return !pm.getPanelVisibility() && vm.isPanelHidden();
         }},
        {"a new number",
         [](ProbeViewModel& vm) { vm.setCount(5); },
         pairOf("count"),
         {"Count"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getCount() == 5;
         }},
        {"a number the presentation model corrects",
         [](ProbeViewModel& vm) { vm.setCount(-4); },
         twice(pairOf("count")),
         {"Count", "Count"},
         [](const ProbePresentationModel& pm, const ProbeViewModel& vm) {
             // The write of -4 is announced and pushed, then the presentation model's correction
             // to 0 comes back as a change of its own. That gives the second pair and the second
             // hook, and both sides end at 0.
             return pm.getCount() == 0 && vm.count() == 0;
         }},
        {"an 8-bit number",
         [](ProbeViewModel& vm) { vm.setLevel(200); },
         pairOf("level"),
         {"Level"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // 200 fits an unsigned 8-bit number but would read as -56 in a signed one, so this
             // catches a conversion through the wrong type.
             return pm.getLevel() == 200;
         }},
        {"NaN twice",
         [nan](ProbeViewModel& vm) {
             // Neither write compares equal to what is held, so the second is announced and pushed
             // just like the first.
             vm.setScale(nan);
             vm.setScale(nan);
         },
         twice(pairOf("scale")),
         {"Scale", "Scale"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // A comparison with == would be false even for the right result, hence std::isnan.
             return std::isnan(pm.getScale());
         }},
        {"an enumeration as its number",
         [](ProbeViewModel& vm) { vm.setMode(7); },
         pairOf("mode"),
         {"Mode"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getMode() == ProbeMode::Fine;
         }},
        {"nil over a held nil text",
         [](ProbeViewModel& vm) { vm.setName(std::nullopt); },
         pairOf("name"),
         {"Name"},
         [](const ProbePresentationModel& pm, const ProbeViewModel& vm) {
             // Unlike an equal flag, nil written over nil still counts as a change. The
             // presentation model's text has no nil, so it receives an empty string, while the
             // view model goes on holding nil.
             return pm.getName().empty() && !vm.name();
         }},
        {"an empty text over a held nil",
         [](ProbeViewModel& vm) { vm.setName(""); },
         pairOf("name"),
         {"Name"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // For the view model an empty text and nil are different values, yet both arrive at
             // the presentation model as the empty string.
             return pm.getName().empty();
         }},
        {"the same text twice",
         [](ProbeViewModel& vm) {
             // Only the first call has an effect: the second finds an equal text that is not nil
             // and is dropped, so two calls leave one pair and one hook.
             vm.setName("Glossy");
             vm.setName("Glossy");
         },
         pairOf("name"),
         {"Name"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getName() == "Glossy";
         }},
        {"a local-only text",
         [](ProbeViewModel& vm) { vm.setCaption("typed"); },
         pairOf("caption"),
         {},
         [](const ProbePresentationModel& pm, const ProbeViewModel& vm) {
             // A view-only key stores and announces its write but does not push it, so the two
             // sides disagree here by design.
             return pm.getCaption().empty() && vm.caption() == "typed";
         }},
        {"nil over a held nil view model",
         [](ProbeViewModel& vm) { vm.setArea(nullptr); },
         {},
         {},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) { return !pm.getArea(); }},
        {"an empty list of view models over the empty list",
         [](ProbeViewModel& vm) {
             // The view model starts with an empty list here, not with nil, so an empty list is
             // equal and the write is dropped.
             vm.setAreas(std::vector<std::shared_ptr<QMKRectDoubleViewModel>>{});
         },
         {},
         {},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getAreas().empty();
         }},
        {"nil over the empty list of view models",
         [](ProbeViewModel& vm) { vm.setAreas(std::nullopt); },
         pairOf("areas"),
         {"Areas"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // Nil differs from the held empty list, so this write goes through, although the
             // presentation model ends with the same empty list as before.
             return pm.getAreas().empty();
         }},
        {"nil over a held nil list of texts",
         [](ProbeViewModel& vm) { vm.setLabels(std::nullopt); },
         pairOf("labels"),
         {"Labels"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // Lists of values follow the rule for texts: they start as nil, and nil over nil is
             // still announced and pushed.
             return pm.getLabels().empty();
         }},
        {"a list of texts with a missing one",
         [](ProbeViewModel& vm) {
             vm.setLabels(std::vector<OptionalText>{"a", std::nullopt, "c"});
         },
         pairOf("labels"),
         {"Labels"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // The missing text turns into an empty string in its place, so the list keeps three
             // entries and "c" keeps its index.
             return pm.getLabels() == probe::ProbeLabels{"a", "", "c"};
         }},
        {"a list of enumerations",
         [](ProbeViewModel& vm) {
             vm.setModes(std::vector<int>{3, 7});
         },
         pairOf("modes"),
         {"Modes"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             // The view model deals in plain numbers, converted one by one: 3 becomes Fast and 7
             // becomes Fine.
             return pm.getModes() == probe::ProbeModes{ProbeMode::Fast, ProbeMode::Fine};
         }},
        {"a point truncated towards zero",
         [](ProbeViewModel& vm) {
             // Truncation gives 1 and -1. Rounding down would give 1 and -2, and rounding to
             // nearest 2 and -2, so the negative half is what tells the methods apart.
             vm.setAnchor({1.9, -1.9});
         },
         pairOf("anchor"),
         {"Anchor"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getAnchor() && pm.getAnchor()->getX() == 1 && pm.getAnchor()->getY() == -1;
         }},
        {"a point beyond whole numbers",
         [nan](ProbeViewModel& vm) {
             // A plain cast of NaN or of a value out of range to an integer is undefined in C++,
             // so the bridge has to handle both itself: NaN becomes 0 and 1e12 is held at the
             // 32-bit maximum, 2147483647.
             vm.setAnchor({nan, 1e12});
         },
         pairOf("anchor"),
         {"Anchor"},
         [](const ProbePresentationModel& pm, const ProbeViewModel&) {
             return pm.getAnchor() && pm.getAnchor()->getX() == 0 &&
                    pm.getAnchor()->getY() == std::numeric_limits<int32_t>::max();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pm = ProbePresentationModel::create();
        const auto vm = probeViewModelOf(pm);
        ASSERT_TRUE(vm);
        // The recorder is attached after the pair exists and before the write, so it hears the
        // write and nothing from construction.
        probe::KeyRecorder recorder(*vm);
        c.write(*vm);
        EXPECT_EQ(recorder.names(), c.announced);
        EXPECT_EQ(pm->hooks, c.hooks);
        EXPECT_TRUE(c.holds(*pm, *vm));
    }
}

// Reads the view model right after create, before any write or change, to fix the starting values
// the other tests count on.
TEST_F(ViewModelBridge, AViewModelStartsWithThePresentationModelsValuesUnannounced) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->presentationModel(), pm);
    EXPECT_FALSE(vm->isPanelHidden());
    // The presentation model's text is empty at this point, and an empty text is read as nil on
    // this side.
    EXPECT_EQ(vm->name(), std::nullopt);
    // An empty list of view models is an empty list; an empty list of values is nil.
    ASSERT_TRUE(vm->areas());
    EXPECT_TRUE(vm->areas()->empty());
    EXPECT_EQ(vm->labels(), std::nullopt);
    EXPECT_EQ(vm->anchor(), (common::PointValue<double>{0, 0}));
}

TEST_F(ViewModelBridge, APresentationModelChangeIsAnnouncedWithTheOldValueReadableFirst) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    probe::KeyRecorder recorder(*vm);

    pm->setName("Matte");
    // An assertion rather than an expectation, because the next two lines index the first and
    // second entries heard.
    ASSERT_EQ(recorder.names(), pairOf("name"));
    // The recorder reads the key at each announcement, so the "will" entry holds nil and the "did"
    // entry holds "Matte". The cast needs the exact stored type, std::optional<std::string>, and
    // throws on any other.
    EXPECT_EQ(std::any_cast<OptionalText>(recorder.heard()[0].value), std::nullopt);
    EXPECT_EQ(std::any_cast<OptionalText>(recorder.heard()[1].value), "Matte");

    // The presentation model's own setter compares; a reported change is
    // announced even when the value is the same.
    recorder.clear();
    pm->setName("Matte");
    EXPECT_TRUE(recorder.names().empty());
    pm->notifyForViewModelNameChanged(true);
    EXPECT_EQ(recorder.names(), pairOf("name"));

    recorder.clear();
    pm->setPanelVisibility(false);
    // The reverse of the written list: an empty string in the presentation model is read as a
    // missing text, so {"x", ""} becomes "x" and nil.
    pm->setLabels({"x", ""});
    pm->setStatus("ready");
    EXPECT_EQ(recorder.names(),
              (BridgeNames{"will isPanelHidden", "did isPanelHidden", "will labels", "did labels",
                           "will status", "did status"}));
    EXPECT_TRUE(vm->isPanelHidden());
    EXPECT_EQ(vm->labels(), (std::vector<OptionalText>{"x", std::nullopt}));
    EXPECT_EQ(vm->status(), "ready");
}

TEST_F(ViewModelBridge, TheDescriptionIsTheHeldName) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    EXPECT_EQ(vm->getDescription(), std::nullopt);
    pm->setName("Luster");
    // The description follows the current name and is not fixed at construction, so a later
    // setName shows up in it.
    EXPECT_EQ(vm->getDescription(), "Luster");
}

TEST_F(ViewModelBridge, ALocalOnlyKeyHoldsItsWriteUntilThePresentationModelChangesIt) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    vm->setCaption("typed");
    pm->setCaption("shown");
    EXPECT_EQ(vm->caption(), "shown");
    EXPECT_EQ(vm->keys().find("caption")->direction, KeyDirection::ViewOnly);
    // A read-only key has no writer.
    EXPECT_FALSE(vm->setValueForKey("status", std::any(OptionalText("x"))));
    EXPECT_TRUE(pm->getStatus().empty());
}

TEST_F(ViewModelBridge, ListsOfViewModelsLeaveOutPresentationModelsWithoutOne) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    const auto first = RectDoublePresentationModel::create(1, 2, 3, 4);
    // Made without its create function: no view model.
    const auto bare = std::make_shared<RectDoublePresentationModel>();
    const auto last = RectDoublePresentationModel::create();
    // Three presentation models go in and two view models come out. The order of the remaining
    // ones is kept, so an index on one side need not match the index on the other.
    pm->setAreas({first, bare, last});
    ASSERT_TRUE(vm->areas());
    ASSERT_EQ(vm->areas()->size(), 2u);
    EXPECT_EQ((*vm->areas())[0]->presentationModel(), first);
    EXPECT_EQ((*vm->areas())[1]->presentationModel(), last);

    // Written back, a detached view model of a class that makes its own
    // presentation model gives a new one; the list keeps its length.
    auto written = *vm->areas();
    // Detached, this view model only stores values. The width of 9 set next must survive until a
    // presentation model is there to take it.
    const auto made = std::make_shared<QMKRectDoubleViewModel>();
    made->setWidth(9);
    written.push_back(made);
    vm->setAreas(written);
    // The three entries are the two that had view models and the newly made one. The presentation
    // model without a view model was not in the written list, so it is no longer held.
    ASSERT_EQ(pm->getAreas().size(), 3u);
    EXPECT_EQ(pm->getAreas()[0], first);
    EXPECT_EQ(pm->getAreas()[2]->getWidth(), 9);
    // Making the presentation model also links the view model to it, so later writes to this
    // object reach the list's new entry.
    EXPECT_EQ(made->presentationModel(), pm->getAreas()[2]);
}

TEST_F(ViewModelBridge, AWindowKeyReachesTheDelegateWithTheWindowThenNil) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    const auto delegate = std::make_shared<probe::RecordingDelegate>();
    vm->setDelegate(delegate);
    probe::KeyRecorder recorder(*vm);

    const auto dialog = view_model::ConfirmWindowPresentationModel::create(nullptr);
    dialog->setTitle("Replace?");
    pm->setDialog(dialog);
    const auto dialogViewModel = QMKViewModelUtils::viewModelFrom<ProbeDialogViewModel>(dialog);
    ASSERT_TRUE(dialogViewModel);
    EXPECT_EQ(dialogViewModel->title(), "Replace?");
    pm->closeDialog();

    // Opening and closing are two ordinary changes to the observers; the delegate is told in
    // addition to them, not instead.
    EXPECT_EQ(recorder.names(), twice(pairOf("dialog")));
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_EQ(delegate->calls[0].key, "dialog");
    EXPECT_EQ(delegate->calls[0].window, dialogViewModel);
    EXPECT_EQ(delegate->calls[0].from, vm.get());
    EXPECT_EQ(delegate->calls[1].window, nullptr);
    // The window mark in the key table separates the two: dialog and area are both view-model
    // keys, but only dialog is reported to the delegate.
    EXPECT_TRUE(vm->keys().find("dialog")->window);
    EXPECT_FALSE(vm->keys().find("area")->window);

    // Without a delegate, or once it is gone, only the observers hear of it.
    vm->setDelegate({});
    pm->setDialog(dialog);
    EXPECT_EQ(delegate->calls.size(), 2u);
    auto shortLived = std::make_shared<probe::RecordingDelegate>();
    vm->setDelegate(shortLived);
    // The view model does not keep its delegate alive. Dropping the last reference here makes
    // delegate() return null, and the change that follows must cope with that.
    shortLived.reset();
    pm->setDialog(nullptr);
    EXPECT_EQ(vm->delegate(), nullptr);
}

TEST_F(ViewModelBridge, AWindowViewModelPassesTheWindowsLifeOnAndFindsItsParent) {
    const auto outer = view_model::ConfirmWindowPresentationModel::create(nullptr);
    const auto inner = view_model::ConfirmWindowPresentationModel::create(outer.get());
    const auto outerViewModel = QMKViewModelUtils::viewModelFrom<ProbeDialogViewModel>(outer);
    const auto innerViewModel = QMKViewModelUtils::viewModelFrom<ProbeDialogViewModel>(inner);
    // The parent is found through the presentation models: inner was created with a pointer to
    // outer, and the view model of outer is returned. A window without a parent gives null.
    EXPECT_EQ(innerViewModel->parentWindowViewModel(), outerViewModel);
    EXPECT_EQ(outerViewModel->parentWindowViewModel(), nullptr);

    innerViewModel->windowLoaded();
    innerViewModel->windowShowedFirstTime();
    EXPECT_TRUE(inner->isWindowOpen());
    // The check box is hidden until the confirm window shows it.
    EXPECT_TRUE(innerViewModel->isCheckboxHidden());
    inner->setCheckboxVisibility(true);
    EXPECT_FALSE(innerViewModel->isCheckboxHidden());
    innerViewModel->setIsCheckboxChecked(true);
    EXPECT_TRUE(inner->getIsCheckboxChecked());
}

TEST_F(ViewModelBridge, CommandsReachThePresentationModelWithTheirArgumentsConverted) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    vm->refresh();
    vm->rename(std::nullopt);
    vm->rename("Fine art");
    vm->pick(3);
    // A command's text argument is converted like a text key, so nil arrives as an empty string
    // and leaves "rename " with nothing after the space.
    EXPECT_EQ(pm->commands, (BridgeNames{"refresh", "rename ", "rename Fine art", "pick 3"}));
    ASSERT_TRUE(vm->keys().findCommand("rename"));
    // The entry holds a pointer to the type information, so it is dereferenced to compare types. A
    // command without an argument has a null pointer there, as refresh shows.
    EXPECT_EQ(*vm->keys().findCommand("rename")->argument, typeid(OptionalText));
    EXPECT_EQ(vm->keys().findCommand("refresh")->argument, nullptr);
}

TEST_F(ViewModelBridge, AnOrphanStoresWritesIgnoresCommandsAndLivesWhileHeld) {
    auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    pm->setName("kept");
    std::weak_ptr<ProbePresentationModel> gone = pm;
    pm.reset();
    // The view model is still held at this point, so expiry proves that it has no owning reference
    // to its presentation model.
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(vm->presentationModel(), nullptr);
    EXPECT_EQ(vm->name(), "kept");

    probe::KeyRecorder recorder(*vm);
    vm->setCount(3);
    vm->setName("later");
    vm->refresh();
    vm->rename("x");
    // Writes are announced as before, but refresh and rename add nothing, since there is no
    // presentation model left to run them.
    EXPECT_EQ(recorder.names(), (BridgeNames{"will count", "did count", "will name", "did name"}));
    EXPECT_EQ(vm->count(), 3);
    // This class does not make a presentation model of its own, unlike the rectangle whose
    // detached view model gets one when written into a list.
    EXPECT_EQ(vm->makePresentationModelIfNeeds(), nullptr);
}

TEST_F(ViewModelBridge, APresentationModelOwnsItsViewModelAndTheViewModelOnlyPointsBack) {
    auto pm = ProbePresentationModel::create();
    // The shared pointer returned by the helper dies at the end of this statement, which leaves
    // the presentation model as the only owner and makes the counts below exact.
    std::weak_ptr<ProbeViewModel> viewModel = probeViewModelOf(pm);
    EXPECT_EQ(pm.use_count(), 1);
    EXPECT_EQ(viewModel.use_count(), 1);
    pm.reset();
    EXPECT_TRUE(viewModel.expired());
}

TEST_F(ViewModelBridge, ACommandThatDropsThePresentationModelKeepsBothUntilItReturns) {
    auto pm = ProbePresentationModel::create();
    std::weak_ptr<ProbePresentationModel> watched = pm;
    std::weak_ptr<ProbeViewModel> viewModel = probeViewModelOf(pm);
    bool aliveInside = false;
    // The hook runs in the middle of refresh and drops the only reference the test has, so
    // whatever is still alive is held by the running command itself.
    pm->duringRefresh = [&] {
        pm.reset();
        aliveInside = !watched.expired() && !viewModel.expired();
    };
    // Called with no reference of the caller's own: the member keeps both.
    ProbeViewModel* raw = viewModel.lock().get();
    raw->refresh();
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(viewModel.expired());
}

TEST_F(ViewModelBridge, AnExceptionOfThePresentationModelPassesWithTheBridgesReferencesReleased) {
    const auto pm = ProbePresentationModel::create();
    const auto vm = probeViewModelOf(pm);
    EXPECT_THROW(vm->setCount(13), std::runtime_error);
    EXPECT_THROW(vm->fail(), std::runtime_error);
    // The value is stored before it is pushed, and the exception does not undo it, so the view
    // model keeps the 13 that the presentation model threw on.
    EXPECT_EQ(vm->count(), 13);
    // During a call the bridge holds extra references to both sides. Stack unwinding has to drop
    // them, or the counts here and below would be higher.
    EXPECT_EQ(pm.use_count(), 1);
    // The presentation model's reference and this test's.
    EXPECT_EQ(vm.use_count(), 2);
}

TEST_F(ViewModelBridge, CallbacksWithoutAViewModelDoNothing) {
    // Made by the internal path: no constructed callback, no callback data.
    const auto bare = std::make_shared<ProbePresentationModel>();
    // The name callback is installed for the class, so this change does reach the bridge, which
    // must notice that the object has no view model behind it.
    bare->setName("quiet");
    bare->setDialog(nullptr);
    EXPECT_EQ(QMKViewModelUtils::viewModelFrom(bare.get()), nullptr);
    auto& table = ProbePresentationModel::qmkCallbacks();
    // The slots are called directly with null data, the state an object without a view model is
    // in. Passing means no more than returning without a crash.
    table.find("Constructed")->call(nullptr);
    table.find("Destructing")->call(nullptr);
    table.find("NameChanged")->call(nullptr);
    EXPECT_EQ(QMKViewModelUtils::viewModelFrom(
                  static_cast<view_model::ObjectPresentationModel*>(nullptr)),
              nullptr);
}

} // namespace
} // namespace qmk::ui
