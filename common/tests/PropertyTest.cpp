// The generated property members, child models and mirrors.
#include "qmk/common/Property.h"

#include "TestPropertyIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace qmk::model;

namespace {

// Keeps two parallel lists: the same index in both belongs to one announcement, and the order is
// the order of arrival.
struct PropertyRecorder : Observer {
    std::vector<PropertyId> ids;
    std::vector<Observer*> originators;
    void recievePropertyChanged(PropertyId id, Observable*, Observer* originator) override {
        ids.push_back(id);
        originators.push_back(originator);
    }
};

// One property for each case the tests need: a plain default, a declared default of 1.5, a
// container compared by its contents, and a silent one that runs its hook without telling
// observers.
class InnerBase : public Observable {
    QMK_MODEL_BASE(InnerBase)
    QMK_PROPERTY(int32_t, Value, Test_Value)
    QMK_PROPERTY(double, Ratio, Test_Ratio, 1.5)
    QMK_PROPERTY(std::vector<int>, List, Test_List)
    QMK_PROPERTY_SILENT(std::string, Note)
};
// The behaviour class overrides the change hooks.
class Inner : public InnerBase {
public:
    static std::shared_ptr<Inner> create() { return qmk::createInstance<Inner, InnerBase>(); }
    // Counting hook calls apart from announcements lets a test see one happen without the other.
    int valueHooks = 0;
    int noteHooks = 0;

protected:
    void onValueChanged() override { ++valueHooks; }
    void onNoteChanged() override { ++noteHooks; }
};

// Both observable and observer: it announces its own changes and watches its child. The child is
// made in initialize, which create has already run by the time it returns.
class MiddleBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(MiddleBase)
    QMK_PROPERTY(std::string, Name, Test_Name)
    QMK_CHILD(Inner, Inner, Test_Inner)

public:
    // Creates its default child like a model with a default child model.
    void initialize() override { setInner(Inner::create()); }
};
QMK_DEFINE_CHILD(MiddleBase, Inner)
class Middle : public MiddleBase {
public:
    static std::shared_ptr<Middle> create() { return qmk::createInstance<Middle, MiddleBase>(); }
};

// The mirrors form a chain. ObservingInner follows the child's Inner, and ObservingInnerValue
// follows the Value of whatever ObservingInner holds at the time. ObservingName follows the
// child's Name directly and is announced as Test_ObservingValue, an id that does not match its
// name.
class OuterBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(OuterBase)
    QMK_CHILD(Middle, Child, Test_Child)
    QMK_MIRROR_CHILD(Child, Inner, Inner, Inner, Test_Inner, Test_ObservingInner)
    QMK_MIRROR(ObservingInner, int32_t, InnerValue, Value, Test_Value, Test_ObservingInnerValue)
    QMK_MIRROR(Child, std::string, Name, Name, Test_Name, Test_ObservingValue)
};
QMK_DEFINE_CHILD(OuterBase, Child)
class Outer : public OuterBase {
public:
    static std::shared_ptr<Outer> create() { return qmk::createInstance<Outer, OuterBase>(); }
    int innerValueHooks = 0;

protected:
    void onObservingInnerValueChanged() override { ++innerValueHooks; }
};

} // namespace

TEST(Property, EqualValueDoesNothingAndNewValueStoresAnnouncesAndRunsTheHook) {
    auto inner = Inner::create();
    PropertyRecorder r;
    inner->addObserver(&r);
    // Zero is already the default, so neither the announcement nor the hook may run.
    inner->setValue(0);
    EXPECT_TRUE(r.ids.empty());
    EXPECT_EQ(inner->valueHooks, 0);

    inner->setValue(7);
    EXPECT_EQ(inner->getValue(), 7);
    EXPECT_EQ(r.ids, std::vector<PropertyId>{pid::Test_Value});
    // The plain setter names no originator, so observers receive null.
    EXPECT_EQ(r.originators, std::vector<Observer*>{nullptr});
    EXPECT_EQ(inner->valueHooks, 1);
}

TEST(Property, DefaultsComeFromTheDeclaration) {
    auto inner = Inner::create();
    EXPECT_EQ(inner->getValue(), 0);
    EXPECT_EQ(inner->getRatio(), 1.5);
    EXPECT_TRUE(inner->getList().empty());
}

TEST(Property, NanIsAlwaysAChangeAndVectorsCompareByContents) {
    auto inner = Inner::create();
    PropertyRecorder r;
    inner->addObserver(&r);
    // NaN is unequal even to itself, so both calls count as changes. The second {1, 2} is a new
    // vector with the same contents and does not. Five calls therefore give four announcements.
    inner->setRatio(std::nan(""));
    inner->setRatio(std::nan(""));
    inner->setList({1, 2});
    inner->setList({1, 2});
    inner->setList({1, 3});
    EXPECT_EQ(r.ids, (std::vector<PropertyId>{pid::Test_Ratio, pid::Test_Ratio, pid::Test_List,
                                              pid::Test_List}));
}

TEST(Property, SetFromObserverAlwaysAnnouncesWithTheGivenOriginator) {
    auto inner = Inner::create();
    PropertyRecorder r, presenter;
    inner->addObserver(&r);
    // The value 0 is already stored, yet this setter announces it and passes the presenter on as
    // the cause.
    inner->setFromObserverValue(0, &presenter);
    EXPECT_EQ(r.ids.size(), 1u);
    EXPECT_EQ(r.originators.front(), &presenter);
}

TEST(Property, SilentPropertyRunsItsHookButIsNeverAnnounced) {
    auto inner = Inner::create();
    PropertyRecorder r;
    inner->addObserver(&r);
    inner->setNote("x");
    // The same text again is no change, so the hook count stays at one.
    inner->setNote("x");
    EXPECT_EQ(inner->getNote(), "x");
    EXPECT_EQ(inner->noteHooks, 1);
    EXPECT_TRUE(r.ids.empty());
}

TEST(Property, InitializeCreatesDefaultChildren) {
    auto middle = Middle::create();
    ASSERT_NE(middle->getInner(), nullptr);
    EXPECT_TRUE(middle->getInner()->hasObserver(middle.get()));
}

TEST(Property, ReplacedChildAnnouncesTheDeepestMirrorFirst) {
    auto outer = Outer::create();
    PropertyRecorder r;
    outer->addObserver(&r);
    // Filled before it is attached, so what the recorder hears comes from the one setChild call
    // below.
    auto middle = Middle::create();
    middle->setName("page");
    middle->getInner()->setValue(3);

    outer->setChild(middle);

    // The mirrors are announced from the inside out, first the value, then the model holding it,
    // then the name. The child's own id comes last.
    EXPECT_EQ(r.ids,
              (std::vector<PropertyId>{pid::Test_ObservingInnerValue, pid::Test_ObservingInner,
                                       pid::Test_ObservingValue, pid::Test_Child}));
    // The mirror holds the child's own object, not a copy of it.
    EXPECT_EQ(outer->getObservingInner(), middle->getInner());
    EXPECT_EQ(outer->getObservingInnerValue(), 3);
    EXPECT_EQ(outer->getObservingName(), "page");
}

TEST(Property, MirrorsFollowChangesDeepInsideTheChild) {
    auto outer = Outer::create();
    auto middle = Middle::create();
    outer->setChild(middle);
    // Created after the child is attached, so the announcements of attaching are not recorded.
    PropertyRecorder r;
    outer->addObserver(&r);

    middle->getInner()->setValue(9);
    EXPECT_EQ(outer->getObservingInnerValue(), 9);
    EXPECT_EQ(r.ids, std::vector<PropertyId>{pid::Test_ObservingInnerValue});

    // The child swaps its inner model: the model-valued mirror moves along.
    r.ids.clear();
    auto replacement = Inner::create();
    // Set before the swap, so the 42 can reach the outer object only by the mirror reading its new
    // source.
    replacement->setValue(42);
    // Keeps the replaced model alive, so that its observers can be checked and its value changed
    // after the swap.
    auto old = middle->getInner();
    middle->setInner(replacement);
    EXPECT_EQ(outer->getObservingInnerValue(), 42);
    EXPECT_EQ(r.ids,
              (std::vector<PropertyId>{pid::Test_ObservingInnerValue, pid::Test_ObservingInner}));
    EXPECT_FALSE(old->hasObserver(outer.get()));

    r.ids.clear();
    old->setValue(1); // no longer watched
    EXPECT_TRUE(r.ids.empty());
}

TEST(Property, OldChildIsNoLongerWatchedAndNullChildEmptiesTheMirrors) {
    auto outer = Outer::create();
    auto first = Middle::create();
    first->setName("first");
    outer->setChild(first);
    // With no child, a text mirror falls back to the empty string and a model mirror to null.
    outer->setChild(nullptr);
    EXPECT_EQ(outer->getObservingName(), "");
    EXPECT_EQ(outer->getObservingInner(), nullptr);

    // Attaching and detaching may have run the hook already, so the count is compared with this
    // one and not with zero.
    const int hooks = outer->innerValueHooks;
    first->getInner()->setValue(5);
    first->setName("changed");
    EXPECT_EQ(outer->innerValueHooks, hooks);
    EXPECT_EQ(outer->getObservingName(), "");
}

TEST(Property, SameChildObjectIsNotAChange) {
    auto outer = Outer::create();
    auto middle = Middle::create();
    outer->setChild(middle);
    PropertyRecorder r;
    outer->addObserver(&r);
    // Changes the name without an announcement. Setting the same child again compares the object
    // and not its contents, so nothing is announced then either.
    middle->setForSelfName("silently");
    outer->setChild(middle);
    EXPECT_TRUE(r.ids.empty());
}

TEST(Property, OwnAnnouncementsAreIgnored) {
    auto outer = Outer::create();
    auto middle = Middle::create();
    outer->setChild(middle);
    // The outer object is named as the originator and so skips the announcement: its mirror stays
    // empty although the child's name is now "mine". The next change names no originator and gets
    // through.
    middle->setFromObserverName("mine", outer.get());
    EXPECT_EQ(outer->getObservingName(), ""); // the object caused it itself
    middle->setName("theirs");
    EXPECT_EQ(outer->getObservingName(), "theirs");
}
