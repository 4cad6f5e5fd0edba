// The generated property and callback convention, on the colour
// presentation model: what reaches the user interface, the model and the
// hooks, in which order, and the one presentation model per model object.
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using Names = std::vector<std::string>;

// Logs its hooks, and whether its view was attached when initialize() ran.
class HookedColor : public RgbaColorPresentationModel {
public:
    // Hides the inherited create overloads: a HookedColor starts with its default channels and
    // gets others from a model or the setters.
    static std::shared_ptr<HookedColor> create() {
        return qmk::createInstance<HookedColor, RgbaColorPresentationModelBase>();
    }
    Names hooks;
    // Written by initialize() alone, so false can also mean that it never ran. The counter below
    // tells the two apart.
    bool viewAttachedAtInitialize = false;
    int initializeCount = 0;

    // The inherited part runs first, then the state is recorded. Callback data that is not null
    // means that the view is attached at this moment.
    void initialize() override {
        RgbaColorPresentationModel::initialize();
        ++initializeCount;
        viewAttachedAtInitialize = getCallbackData() != nullptr;
    }

protected:
    // The hooks only log and do not call the inherited versions. The log keeps their order, which
    // the binding test relies on.
    void onAlphaChanged() override { hooks.push_back("Alpha"); }
    void onRedChanged() override { hooks.push_back("Red"); }
    void onGreenChanged() override { hooks.push_back("Green"); }
    void onBlueChanged() override { hooks.push_back("Blue"); }
    void onModelChanged() override { hooks.push_back("Model"); }
};

// Counts what a model colour announces, and who caused it.
class ColorWatcher : public model::Observer {
public:
    // The originator is stored as a bare pointer for comparison only. It is null when the change
    // names nobody.
    std::vector<std::pair<model::PropertyId, model::Observer*>> heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(id, originator);
    }
};

using PresentationProperty = PresentationTest;

TEST_F(PresentationProperty, TheConstructedCallbackRunsBeforeInitialize) {
    const auto color = HookedColor::create();
    EXPECT_EQ(color->initializeCount, 1);
    EXPECT_TRUE(color->viewAttachedAtInitialize);
    // Creation without values sets no channel, so the constructed callback is the only one.
    EXPECT_EQ(harness.callNames(), (Names{"RgbaColorPresentationModel.Constructed"}));
}

TEST_F(PresentationProperty, CreateWithValuesCallsBackOnlyForChannelsThatDifferFromZero) {
    // The channels start at zero and the values go through the comparing setters, so a zero
    // changes nothing and calls nothing.
    const auto none = RgbaColorPresentationModel::create(0, 0, 0, 0);
    EXPECT_EQ(harness.callsOf(*none), (Names{"Constructed"}));
    // The presentation model takes alpha first: 255 here is alpha. The model colour's create takes
    // it last, so the same four numbers mean different channels in the two.
    const auto alpha = RgbaColorPresentationModel::create(255, 0, 0, 0);
    EXPECT_EQ(harness.callsOf(*alpha), (Names{"Constructed", "AlphaChanged"}));
    const auto copy =
        RgbaColorPresentationModel::create(*RgbaColorPresentationModel::create(1, 2, 3, 4));
    EXPECT_EQ(harness.callsOf(*copy),
              (Names{"Constructed", "AlphaChanged", "RedChanged", "GreenChanged", "BlueChanged"}));
    // A copy takes over the four values and is not bound to any model.
    EXPECT_EQ(copy->getModel(), nullptr);
}

TEST_F(PresentationProperty, AnEqualValueDoesNothingButTheViewModelStillPushes) {
    // Alpha is the last argument, so it is 40. Setting 40 below is therefore an equal value.
    const auto model = model::RgbaColor::create(10, 20, 30, 40);
    const auto color = HookedColor::create();
    color->setModel(model);
    ColorWatcher watcher;
    model->addObserver(&watcher);
    // Binding has just run all the hooks and callbacks. Both logs are emptied so that only the
    // setters below are seen.
    color->hooks.clear();
    harness.clearCalls();

    color->setAlpha(40);
    EXPECT_TRUE(harness.calls().empty());
    EXPECT_TRUE(watcher.heard.empty());
    EXPECT_TRUE(color->hooks.empty());

    // The view model compared already: the value goes to the model, the
    // hook runs, and the user interface is not called back.
    color->setFromViewModelAlpha(40);
    EXPECT_TRUE(harness.calls().empty());
    // Stops the test if nothing was announced, because the next lines read the first entry.
    ASSERT_EQ(watcher.heard.size(), 1u);
    EXPECT_EQ(watcher.heard[0].first, model::pid::RgbaColor_Alpha);
    // The presentation model names itself as originator. That is how it recognises the
    // announcement as its own and does not read it back.
    EXPECT_EQ(watcher.heard[0].second, static_cast<model::Observer*>(color.get()));
    EXPECT_EQ(color->hooks, (Names{"Alpha"}));

    // Red was 10, so this is a real change: the model gets the value and the user interface is
    // called back.
    color->setRed(99);
    EXPECT_EQ(model->getRed(), 99);
    EXPECT_EQ(harness.callsOf(*color), (Names{"RedChanged"}));
    // The watcher is destroyed before the model, so it has to be removed while both still exist.
    model->removeObserver(&watcher);
}

TEST_F(PresentationProperty, AChangePushedByOneReachesTheOtherPresentationModelNotItself) {
    const auto model = model::RgbaColor::create();
    const auto first = HookedColor::create();
    const auto second = HookedColor::create();
    first->setModel(model);
    second->setModel(model);
    first->hooks.clear();
    second->hooks.clear();
    harness.clearCalls();

    // The first presentation model stores 7, runs its hook and pushes. The second learns of it
    // from the model, and so has both a callback and a hook.
    first->setFromViewModelGreen(7);
    EXPECT_EQ(model->getGreen(), 7);
    EXPECT_EQ(second->getGreen(), 7);
    EXPECT_TRUE(harness.callsOf(*first).empty());
    EXPECT_EQ(harness.callsOf(*second), (Names{"GreenChanged"}));
    EXPECT_EQ(first->hooks, (Names{"Green"}));
    EXPECT_EQ(second->hooks, (Names{"Green"}));

    // A change made elsewhere reaches both, even with the value unchanged.
    harness.clearCalls();
    // A null originator matches neither presentation model, so neither takes the change for its
    // own. Both call back although green is 7 already.
    model->setFromObserverGreen(7, nullptr);
    EXPECT_EQ(harness.callsOf(*first), (Names{"GreenChanged"}));
    EXPECT_EQ(harness.callsOf(*second), (Names{"GreenChanged"}));
}

TEST_F(PresentationProperty, BindingCopiesEveryValueCallsEveryCallbackAndRunsEveryHook) {
    const auto model = model::RgbaColor::create(1, 2, 3, 4);
    const auto color = HookedColor::create();
    harness.clearCalls();

    color->setModel(model);
    // Alpha comes from the model's last argument and red from its first.
    EXPECT_EQ(color->getAlpha(), 4);
    EXPECT_EQ(color->getRed(), 1);
    EXPECT_EQ(harness.callsOf(*color),
              (Names{"AlphaChanged", "RedChanged", "GreenChanged", "BlueChanged"}));
    // The model hook runs last, after all four channels, so code in it can rely on the values of
    // the new model.
    EXPECT_EQ(color->hooks, (Names{"Alpha", "Red", "Green", "Blue", "Model"}));

    // The same object again: nothing.
    harness.clearCalls();
    color->setModel(model);
    EXPECT_TRUE(harness.calls().empty());

    // Unbinding zeroes all four and tells the user interface of each.
    color->setModel(nullptr);
    EXPECT_EQ(color->getAlpha() + color->getRed() + color->getGreen() + color->getBlue(), 0);
    EXPECT_EQ(harness.callsOf(*color),
              (Names{"AlphaChanged", "RedChanged", "GreenChanged", "BlueChanged"}));
    // Unbinding also ends the observation, so later changes of the old model no longer arrive
    // here.
    EXPECT_FALSE(model->hasObserver(color.get()));
}

TEST_F(PresentationProperty, AfterItsModelDiedAPresentationModelKeepsItsValuesAndOnlyStores) {
    auto model = model::RgbaColor::create(1, 2, 3, 4);
    const auto color = RgbaColorPresentationModel::create();
    color->setModel(model);
    // This was the only owner. The presentation model does not keep its model alive, and getModel
    // gives null from here on.
    model.reset();

    EXPECT_EQ(color->getModel(), nullptr);
    // The death of the model is not the same as unbinding: setModel(nullptr) zeroes the channels,
    // while here the last values stay.
    EXPECT_EQ(color->getRed(), 1);
    harness.clearCalls();
    // With no model left to push to, the setter still stores the value and calls back.
    color->setRed(5);
    EXPECT_EQ(color->getRed(), 5);
    EXPECT_EQ(harness.callsOf(*color), (Names{"RedChanged"}));
}

TEST_F(PresentationProperty, ConvertGivesOnePresentationModelPerLivingModelObject) {
    auto model = model::RgbaColor::create(0, 0, 0, 255);
    const auto first = RgbaColorPresentationModel::convert(model);
    ASSERT_NE(first, nullptr);
    // A second convert finds the presentation model made by the first and does not build another.
    EXPECT_EQ(RgbaColorPresentationModel::convert(model), first);
    EXPECT_EQ(first->getAlpha(), 255);
    // The overload for a presentation model goes the other way and returns the bound model object.
    EXPECT_EQ(RgbaColorPresentationModel::convert(first), model);

    const std::vector<std::shared_ptr<model::RgbaColor>> models{model, nullptr};
    const auto pms = RgbaColorPresentationModel::convert(models);
    // A null element keeps its place as null, so positions match between the two lists and
    // converting back gives the original list.
    ASSERT_EQ(pms.size(), 2u);
    EXPECT_EQ(pms[0], first);
    EXPECT_EQ(pms[1], nullptr);
    EXPECT_EQ(RgbaColorPresentationModel::convert(pms), models);
    EXPECT_EQ(RgbaColorPresentationModel::convert(std::shared_ptr<model::RgbaColor>()), nullptr);

    // The entry goes with the model object: a new one gets a new
    // presentation model, even at the same address.
    const std::weak_ptr<RgbaColorPresentationModel> gone = first;
    model.reset();
    EXPECT_FALSE(gone.expired()); // still held by first
    const auto again = model::RgbaColor::create();
    const auto second = RgbaColorPresentationModel::convert(again);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getModel(), again);
}

TEST_F(PresentationProperty, ConvertedPresentationModelsGoWithTheirModelObject) {
    auto model = model::RgbaColor::create();
    // Only a weak pointer is kept here. The presentation model still lives after this statement,
    // so the registry behind convert is what owns it.
    std::weak_ptr<RgbaColorPresentationModel> converted =
        RgbaColorPresentationModel::convert(model);
    EXPECT_FALSE(converted.expired());
    // The death of the model releases the registry's entry. Nobody else holds the presentation
    // model, so it is destroyed at once.
    model.reset();
    EXPECT_TRUE(converted.expired());
    // Binding inside convert calls all four channels, even for a fresh colour, and destruction
    // adds the last entry. callNames puts the class name in front, while callsOf gives the bare
    // callback names.
    EXPECT_EQ(
        harness.callNames(),
        (Names{"RgbaColorPresentationModel.Constructed", "RgbaColorPresentationModel.AlphaChanged",
               "RgbaColorPresentationModel.RedChanged", "RgbaColorPresentationModel.GreenChanged",
               "RgbaColorPresentationModel.BlueChanged",
               "RgbaColorPresentationModel.Destructing"}));
}

TEST_F(PresentationProperty,
       APresentationModelBoundAgainSurvivesItsModelsDeathUntilTheNextConvert) {
    // Bound again after the registry observes the model, the presentation
    // model is told of the death after the registry has let it go.
    auto model = model::RgbaColor::create();
    std::weak_ptr<RgbaColorPresentationModel> rebound;
    {
        // The block ends the test's own ownership, so that afterwards only the registry's side
        // decides how long the presentation model lives.
        const auto pm = RgbaColorPresentationModel::convert(model);
        // Unbinding and binding again moves the presentation model behind the registry in the
        // order in which the model tells its observers.
        pm->setModel(nullptr);
        pm->setModel(model);
        rebound = pm;
    }
    model.reset();
    EXPECT_FALSE(rebound.expired());
    // There is no model to convert here. The call matters because it lets go of what was left
    // over, and the weak pointer expires.
    RgbaColorPresentationModel::convert(std::shared_ptr<model::RgbaColor>());
    EXPECT_TRUE(rebound.expired());
}

// TEST and not TEST_F: the fixture with its harness is not set up, so no callback data is attached
// to the instance.
TEST(PresentationPropertyWithoutUserInterface, AnInstanceWithoutViewCallsNoCallback) {
    // No harness: no callback is installed anywhere.
    const auto model = model::RgbaColor::create();
    const auto color = RgbaColorPresentationModel::create(1, 2, 3, 4);
    EXPECT_EQ(color->getCallbackData(), nullptr);
    color->setModel(model);
    // The path to the model does not depend on a view: the 9 is stored and pushed as usual, and
    // only the callbacks are left out.
    color->setBlue(9);
    EXPECT_EQ(model->getBlue(), 9);
}

} // namespace
} // namespace qmk::view_model
