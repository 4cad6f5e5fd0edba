// The margin view models: whole-number margins, margins in 1/100 mm and the
// length snapshots of a margin and a rectangle, on the framework's real
// presentation models.
#include "ProbeModels.h"

#include "qmk/common/Margin.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/Margin100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMargin100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginViewModel.h"
#include "qmk/ui/viewmodel/QMKRectLength100mmViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using MarginKeyNames = std::vector<std::string>;

// The fixture does no more than register the view model classes. The tests build their own
// presentation models, several per test, so no margin or length is shared between them.
class MarginViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override {
        QMKLength100mmViewModel::installCallbacks();
        QMKMarginViewModel::installCallbacks();
        QMKMargin100mmViewModel::installCallbacks();
        QMKMarginLength100mmViewModel::installCallbacks();
        QMKRectLength100mmViewModel::installCallbacks();
    }
};

// Counts the announcements of a model object: one per value pushed into it.
struct MarginModelAnnouncements : model::Observer {
    // Counts from the moment the observer is added. It is not reset, so later checks compare with
    // the running total.
    int heard = 0;
    // Property and sender are ignored on purpose of counting: an edit that announced a second
    // property would raise the total as well and fail the check for exactly one.
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {
        ++heard;
    }
};

// One side of a margin as member pointers, so that a single test body can run for left, top, right
// and bottom. All pointers of a row must belong to the side named by its key.
struct MarginSideCase {
    const char* key;
    void (MarginPresentationModel::*set)(int32_t);
    // Stores the value in the presentation model without telling the view model or the model,
    // which lets the test make the two sides disagree.
    void (MarginPresentationModel::*storeOnly)(int32_t);
    int32_t (MarginPresentationModel::*get)() const;
    // Reads the same side from the model below the presentation model, to show that an edit got
    // all the way down.
    int32_t (model::Margin::*modelGet)() const;
};

TEST_F(MarginViewModels, AWholeMarginFollowsItsModelAndPushesEachEditOnce) {
    const std::vector<MarginSideCase> cases = {
        {"left", &MarginPresentationModel::setLeft, &MarginPresentationModel::setForSelfLeft,
         &MarginPresentationModel::getLeft, &model::Margin::getLeft},
        {"top", &MarginPresentationModel::setTop, &MarginPresentationModel::setForSelfTop,
         &MarginPresentationModel::getTop, &model::Margin::getTop},
        {"right", &MarginPresentationModel::setRight, &MarginPresentationModel::setForSelfRight,
         &MarginPresentationModel::getRight, &model::Margin::getRight},
        {"bottom", &MarginPresentationModel::setBottom, &MarginPresentationModel::setForSelfBottom,
         &MarginPresentationModel::getBottom, &model::Margin::getBottom},
    };
    // Every side starts with a fresh margin, model and view model, so a value left by one side
    // cannot make the next one pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto margin = MarginPresentationModel::create();
        // Four different numbers, so a key wired to the wrong side would show the wrong value at
        // once.
        const auto model = model::Margin::create(1, 2, 3, 4);
        margin->setModel(model);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKMarginViewModel>(margin);
        ASSERT_TRUE(vm);
        // The expected value is read from the presentation model through the row's member pointer.
        // The any_cast asks for exactly int32_t; another integer type inside the any would throw.
        EXPECT_EQ(std::any_cast<int32_t>(vm->valueForKey(c.key)), ((*margin).*c.get)());

        // The presentation model's change reaches the key, announced once.
        probe::KeyRecorder recorder(*vm);
        ((*margin).*c.set)(250);
        // The change starts in the presentation model here, so the view model has to pick it up
        // through its callback.
        EXPECT_EQ(std::any_cast<int32_t>(vm->valueForKey(c.key)), 250);
        // One change gives one "will" and one "did" with the key's name. A second pair would mean
        // that the value was set twice on its way.
        EXPECT_EQ(recorder.names(),
                  (MarginKeyNames{std::string("will ") + c.key, std::string("did ") + c.key}));

        // An edit reaches the presentation model and its model once, and
        // comes back to no observer.
        recorder.clear();
        MarginModelAnnouncements announcements;
        // The observer is a local registered by its address, so it has to be removed before the
        // loop body ends. The checks in between are EXPECTs, which carry on after a failure; an
        // ASSERT would return and leave the address registered.
        model->addObserver(&announcements);
        // The edit travels from the view model to the presentation model and on to the model. The
        // value is wrapped as int32_t, the type the key is read with as well.
        EXPECT_TRUE(vm->setValueForKey(c.key, std::any(int32_t{-40})));
        EXPECT_EQ(((*margin).*c.get)(), -40);
        EXPECT_EQ(((*model).*c.modelGet)(), -40);
        // One announcement means one push. If the presentation model's own notification were taken
        // for a new edit, the value would be pushed down again.
        EXPECT_EQ(announcements.heard, 1);
        EXPECT_EQ(recorder.names(),
                  (MarginKeyNames{std::string("will ") + c.key, std::string("did ") + c.key}));

        // An equal write does nothing: the value stored behind its back stays.
        recorder.clear();
        ((*margin).*c.storeOnly)(99);
        // The view model still holds -40 while the presentation model now holds 99. The write is
        // compared with the view model's own value, found equal and dropped; had it been pushed,
        // 99 would have been replaced.
        vm->setValueForKey(c.key, std::any(int32_t{-40}));
        EXPECT_EQ(((*margin).*c.get)(), 99);
        EXPECT_EQ(announcements.heard, 1);
        EXPECT_TRUE(recorder.names().empty());
        // Must stay the last step: after this iteration the observer's storage is gone.
        model->removeObserver(&announcements);
    }
}

// A composite of lengths, made with its four sides filled.
struct LengthSidesCase {
    const char* name;
    // Returns the composite as its base type, so margins and rectangles fit one table. The two
    // functions below cast it back and therefore work only with what this row's make returned.
    std::function<std::shared_ptr<ObjectPresentationModel>()> make;
    // The names given to valueForKey. They must be ones that the row's side functions know,
    // because those do not report an unknown name.
    std::vector<std::string> keys;
    // The side's length presentation model, and a replacement of it.
    std::function<std::shared_ptr<Length100mmPresentationModel>(ObjectPresentationModel&,
                                                                const std::string&)>
        side;
    // Swaps the length in the presentation model directly, past the view model, so the test can
    // see the change come up from below.
    std::function<void(ObjectPresentationModel&, const std::string&,
                       std::shared_ptr<Length100mmPresentationModel>)>
        replace;
};

// The cast is unchecked, so PM must be a type that the object really has. Anything other than
// "left", "top" or "right" is answered with the bottom side.
template <class PM>
std::shared_ptr<Length100mmPresentationModel> marginSideOf(ObjectPresentationModel& pm,
                                                           const std::string& key) {
    auto& typed = static_cast<PM&>(pm);
    return key == "left"    ? typed.getLeft()
           : key == "top"   ? typed.getTop()
           : key == "right" ? typed.getRight()
                            : typed.getBottom();
}

// Uses the same names as marginSideOf, with the last branch again standing for "bottom", so a
// length written for a key is read back under the same key.
template <class PM>
void replaceMarginSide(ObjectPresentationModel& pm, const std::string& key,
                       std::shared_ptr<Length100mmPresentationModel> length) {
    auto& typed = static_cast<PM&>(pm);
    if (key == "left") {
        typed.setLeft(std::move(length));
    } else if (key == "top") {
        typed.setTop(std::move(length));
    } else if (key == "right") {
        typed.setRight(std::move(length));
    } else {
        typed.setBottom(std::move(length));
    }
}

// A rectangle names its extent by width and height instead of right and bottom, so it needs its
// own pair of functions. Any name but the first three gives the height.
std::shared_ptr<Length100mmPresentationModel> rectSideOf(ObjectPresentationModel& pm,
                                                         const std::string& key) {
    auto& typed = static_cast<RectLength100mmPresentationModelBase&>(pm);
    return key == "left"    ? typed.getLeft()
           : key == "top"   ? typed.getTop()
           : key == "width" ? typed.getWidth()
                            : typed.getHeight();
}

// Counterpart of rectSideOf; the order of the names and the fallback to height have to stay the
// same in both.
void replaceRectSide(ObjectPresentationModel& pm, const std::string& key,
                     std::shared_ptr<Length100mmPresentationModel> length) {
    auto& typed = static_cast<RectLength100mmPresentationModelBase&>(pm);
    if (key == "left") {
        typed.setLeft(std::move(length));
    } else if (key == "top") {
        typed.setTop(std::move(length));
    } else if (key == "width") {
        typed.setWidth(std::move(length));
    } else {
        typed.setHeight(std::move(length));
    }
}

TEST_F(MarginViewModels, EachSideOfALengthCompositeIsTheViewModelOfItsLength) {
    const std::vector<LengthSidesCase> cases = {
        {"margin in hundredths",
         [] {
             // This margin gets its four lengths by hand, with a different number for each side so
             // that mixed-up keys become visible.
             const auto margin = Margin100mmPresentationModel::create();
             margin->setLeft(Length100mmPresentationModel::create(100));
             margin->setTop(Length100mmPresentationModel::create(200));
             margin->setRight(Length100mmPresentationModel::create(300));
             margin->setBottom(Length100mmPresentationModel::create(400));
             return std::static_pointer_cast<ObjectPresentationModel>(margin);
         },
         {"left", "top", "right", "bottom"},
         &marginSideOf<Margin100mmPresentationModel>,
         &replaceMarginSide<Margin100mmPresentationModel>},
        {"margin limits",
         [] {
             // No length is set here. The composite has to make its own four from the margin it is
             // given, and the test body asserts that each one exists.
             return std::static_pointer_cast<ObjectPresentationModel>(
                 MarginLength100mmPresentationModel::create(MarginPresentationModel::create()));
         },
         {"left", "top", "right", "bottom"},
         &marginSideOf<MarginLength100mmPresentationModelBase>,
         &replaceMarginSide<MarginLength100mmPresentationModelBase>},
        {"rectangle limits",
         [] {
             // The limits are derived from a rectangle whose four numbers all differ, so its sides
             // do not share a value by accident.
             const auto rect = RectPresentationModel::create(500, 600, 21000, 29700);
             return std::static_pointer_cast<ObjectPresentationModel>(
                 RectLength100mmPresentationModel::create(rect));
         },
         {"left", "top", "width", "height"},
         &rectSideOf,
         &replaceRectSide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pm = c.make();
        // Asked for as the common base class, because the body below needs nothing but access by
        // key. That is how one body covers three different view models.
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKObjectViewModel>(pm);
        ASSERT_TRUE(vm);
        // The keys of a row share one composite, and each round leaves its side empty. A round
        // must therefore rely on its own side alone.
        for (const auto& key : c.keys) {
            SCOPED_TRACE(key);
            using Side = std::shared_ptr<QMKLength100mmViewModel>;
            // Holding the first length here keeps it alive after it is replaced, so it can be
            // written back and compared later.
            const auto length = c.side(*pm, key);
            ASSERT_TRUE(length);
            const auto side = std::any_cast<Side>(vm->valueForKey(key));
            ASSERT_TRUE(side);
            // Identity, not equal text: the key has to return the one view model that belongs to
            // this length.
            EXPECT_EQ(side, QMKViewModelUtils::viewModelFrom<QMKLength100mmViewModel>(length));
            EXPECT_EQ(side->text(), QMKViewModelUtils::stringWithTstring(length->getText()));

            // Another length in the presentation model: the key announces its view model.
            probe::KeyRecorder recorder(*vm);
            // Held in a local so that its view model can still be looked up after the composite
            // has taken it.
            const auto other = Length100mmPresentationModel::create(1234);
            c.replace(*pm, key, other);
            EXPECT_EQ(std::any_cast<Side>(vm->valueForKey(key)),
                      QMKViewModelUtils::viewModelFrom<QMKLength100mmViewModel>(other));
            EXPECT_EQ(recorder.names(), (MarginKeyNames{"will " + key, "did " + key}));

            // The user interface writes back the first length's view model: it
            // reaches the presentation model; again, nothing happens.
            recorder.clear();
            // The view model given here belongs to the first length, so the push can translate it
            // back to that presentation model. The composite goes from the second length to the
            // first.
            EXPECT_TRUE(vm->setValueForKey(key, std::any(side)));
            EXPECT_EQ(c.side(*pm, key), length);
            vm->setValueForKey(key, std::any(side));
            // Read after both writes: a single pair proves that the repeated one was dropped.
            EXPECT_EQ(recorder.names(), (MarginKeyNames{"will " + key, "did " + key}));

            // A length view model the user interface made itself is pushed as
            // an empty side.
            recorder.clear();
            // Made directly and not through viewModelFrom, so there is no length presentation
            // model behind it that could be pushed.
            const auto typed = std::make_shared<QMKLength100mmViewModel>();
            vm->setValueForKey(key, std::any(Side(typed)));
            // The view model keeps the object it was given although the presentation model now
            // holds null. The push must not come back as a change and wipe the key.
            EXPECT_EQ(std::any_cast<Side>(vm->valueForKey(key)), typed);
            EXPECT_EQ(c.side(*pm, key), nullptr);
            EXPECT_EQ(recorder.names(), (MarginKeyNames{"will " + key, "did " + key}));
        }
    }
}

TEST_F(MarginViewModels, TheLimitsShowTheTextsOfTheirSnapshotLengths) {
    const auto source = MarginPresentationModel::create();
    // Both sides are set before the limits are made, since the limits take their lengths from the
    // source at that point. 1000 and 250 are far enough apart to give different texts.
    source->setLeft(1000);
    source->setBottom(250);
    const auto limits = MarginLength100mmPresentationModel::create(source);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKMarginLength100mmViewModel>(limits);
    // The texts are read through these pointers below, so a missing side has to stop the test
    // here.
    ASSERT_TRUE(vm->left() && vm->bottom());
    EXPECT_TRUE(vm->left()->text());
    EXPECT_EQ(vm->left()->text(),
              QMKViewModelUtils::stringWithTstring(limits->getLeft()->getText()));
    // Equal texts would mean that both keys show the same length, which the comparison for the
    // left side alone would not reveal.
    EXPECT_NE(vm->left()->text(), vm->bottom()->text());
}

} // namespace
} // namespace qmk::ui
