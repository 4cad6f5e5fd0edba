// The length and size presentation models in 1/100 mm: the text the user
// types, the value and the text in normal form that come back, units, and
// lengths shared between screens.
#include "qmk/common/Environment.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/Size100mmPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using LengthNames = std::vector<std::string>;
using LengthPresentationModels = PresentationTest;

// Logs its two value hooks.
class HookedLength : public Length100mmPresentationModel {
public:
    // This create hides the inherited create overloads, so a HookedLength starts without a value
    // or a unit and gets both through setModel or its setters.
    static std::shared_ptr<HookedLength> create() {
        return qmk::createInstance<HookedLength, Length100mmPresentationModelBase>();
    }
    // Entries stand in call order. A test that cares about one step clears the log just before it,
    // because binding runs the hooks too.
    LengthNames hooks;

protected:
    // Both overrides replace the inherited hooks and do not call them, so the log is all that
    // happens at this point.
    void onValueChanged() override { hooks.push_back("Value"); }
    void onTextChanged() override { hooks.push_back("Text"); }
};

// Keeps the model next to the presentation model, so that a test can change or read either end and
// both live until the test is over.
struct BoundLength {
    std::shared_ptr<model::Length100mm> model;
    std::shared_ptr<HookedLength> pm;
};

// Binding itself runs the value and the text hook, so the hook log is emptied before the pair is
// handed out. The harness log is left as it is: a test that compares callbacks clears it itself.
BoundLength boundLength(int32_t value) {
    BoundLength b{model::Length100mm::create(value, true), HookedLength::create()};
    b.pm->setModel(b.model);
    b.pm->hooks.clear();
    return b;
}

TEST_F(LengthPresentationModels, ATypedTextComesBackInNormalFormWithItsValue) {
    auto b = boundLength(1000);
    EXPECT_EQ(b.pm->getText(), "10.00");
    harness.clearCalls();

    // The text is read in millimetres and the value counts hundredths: "12.3" gives 1230. Written
    // back with two decimals, 1230 is "12.30", which differs from what was typed, so the user
    // interface has to be told.
    b.pm->setFromViewModelText("12.3");
    EXPECT_EQ(b.model->getValue(), 1230);
    EXPECT_EQ(b.pm->getValue(), 1230);
    EXPECT_EQ(b.pm->getText(), "12.30");
    EXPECT_EQ(harness.callsOf(*b.pm), (LengthNames{"TextChanged"}));
    // The first Text is the typed "12.3", stored without a callback. Value follows when 1230
    // arrives, and the second Text is the normal form "12.30", the one step that also calls
    // TextChanged.
    EXPECT_EQ(b.pm->hooks, (LengthNames{"Text", "Value", "Text"}));
}

TEST_F(LengthPresentationModels, ATextOfTheSameNumberKeepsTheValueAndTheTypedText) {
    auto b = boundLength(1230);
    harness.clearCalls();

    // "12.300" also reads as 1230. With the value unchanged no normal form is written, so the
    // typed text stays on both sides and no callback runs.
    b.pm->setFromViewModelText("12.300");
    EXPECT_EQ(b.pm->getValue(), 1230);
    EXPECT_EQ(b.pm->getText(), "12.300");
    EXPECT_EQ(b.model->getText(), "12.300");
    EXPECT_EQ(b.pm->hooks, (LengthNames{"Text"}));
    EXPECT_TRUE(harness.calls().empty());

    // The stored text again: the model length has it already.
    b.pm->setFromViewModelText("12.300");
    // The setter for the view model does not compare first: the hook runs a second time for an
    // equal text.
    EXPECT_EQ(b.pm->hooks, (LengthNames{"Text", "Text"}));
    // setText does compare. The text is already "12.300", so it returns before the hook and the
    // log stays at two entries.
    b.pm->setText("12.300");
    EXPECT_EQ(b.pm->hooks, (LengthNames{"Text", "Text"}));
}

TEST_F(LengthPresentationModels, AnUnreadableInchTextStaysAsTyped) {
    auto b = boundLength(2540);
    // 2540 hundredths are 25.40 mm, exactly one inch. Inch texts carry three decimals, hence
    // "1.000".
    b.pm->setUnitType(model::UnitType::Inch);
    EXPECT_EQ(b.pm->getText(), "1.000");

    // No number can be read from this text, so there is no normal form to replace it with. The
    // test fixes only the text, not the value that goes with it.
    b.pm->setFromViewModelText("abc");
    EXPECT_EQ(b.pm->getText(), "abc");
}

TEST_F(LengthPresentationModels, AValueChangeFromTheModelRunsTheHookWithoutCallback) {
    auto b = boundLength(100);
    harness.clearCalls();
    b.model->setValue(200);
    EXPECT_EQ(b.pm->getValue(), 200);
    EXPECT_EQ(b.pm->getText(), "2.00");
    // The text has the callback, the value only its hook.
    EXPECT_EQ(harness.callsOf(*b.pm), (LengthNames{"TextChanged"}));
    // On a change from the model the text arrives before the value. Binding runs the two hooks the
    // other way round, so a hook must not rely on the other property being up to date.
    EXPECT_EQ(b.pm->hooks, (LengthNames{"Text", "Value"}));

    // A text announced with the presentation model as originator is its own.
    harness.clearCalls();
    // The presentation model skips its own text, yet the model still reads "3" as 300. The new
    // value comes back, along with the single TextChanged.
    b.model->setFromObserverText("3", b.pm.get());
    EXPECT_EQ(b.pm->getValue(), 300);
    EXPECT_EQ(harness.callsOf(*b.pm), (LengthNames{"TextChanged"}));
}

TEST_F(LengthPresentationModels, BindingCallsBackWhateverTheFlagSays) {
    const auto model = model::Length100mm::create(5, true);
    const auto pm = HookedLength::create();
    harness.clearCalls();
    // The last argument is false and TextChanged runs all the same, so a caller cannot use it to
    // bind silently. The value 5 is padded to "0.05".
    pm->setFromObserverModel(model, nullptr, false);
    EXPECT_EQ(pm->getText(), "0.05");
    EXPECT_EQ(harness.callsOf(*pm), (LengthNames{"TextChanged"}));
    EXPECT_EQ(pm->hooks, (LengthNames{"Value", "Text"}));
}

TEST_F(LengthPresentationModels, MadeFromAValueALengthIsDetached) {
    const auto length = Length100mmPresentationModel::create(-150);
    EXPECT_EQ(length->getModel(), nullptr);
    EXPECT_EQ(length->getValue(), -150);
    EXPECT_EQ(length->getText(), "-1.50");

    // Reading a text is the work of the model length. With none bound, "7" is merely stored, and
    // the value stays at -150 instead of becoming 700.
    length->setFromViewModelText("7");
    EXPECT_EQ(length->getText(), "7");
    EXPECT_EQ(length->getValue(), -150);
    // For the same reason a new unit does not rewrite the text of a detached length.
    length->setUnitType(model::UnitType::Inch);
    EXPECT_EQ(length->getText(), "7");

    // A unit passed to create does shape the first text: 1000 is 10 mm, and 10 / 25.4 rounds to
    // 0.394.
    EXPECT_EQ(Length100mmPresentationModel::create(1000, model::UnitType::Inch)->getText(),
              "0.394");
}

TEST_F(LengthPresentationModels, TheEnvironmentsUnitAndSeparatorDecideTheText) {
    // Both settings belong to the process, not to a length, and have to be stored before create,
    // which writes the text. 10 mm then shows as "0,394".
    model::Environment::storeProcessUnitType(model::UnitType::Inch);
    model::Environment::storeProcessFloatingPointType(model::FloatingPointType::Comma);
    EXPECT_EQ(Length100mmPresentationModel::create(1000)->getText(), "0,394");
}

TEST_F(LengthPresentationModels, ASizeWritesBothTextsInTheNewUnit) {
    const auto model = model::Size100mm::create(1000, 2540);
    const auto size = Size100mmPresentationModel::convert(model);
    EXPECT_EQ(size->getWidth()->getText(), "10.00");
    EXPECT_EQ(size->getHeight()->getText(), "25.40");

    // The unit goes through the parts to their model lengths, which write the new texts.
    size->setUnitType(model::UnitType::Inch);
    EXPECT_EQ(size->getWidth()->getText(), "0.394");
    EXPECT_EQ(size->getHeight()->getText(), "1.000");
    // The values are the model lengths' own: 2540 stays, and 1000 takes
    // what its inch text reads back as (the model length's rule).
    EXPECT_EQ(size->heightValue_100mm(), 2540);
    // 0.394 inch is 10.0076 mm, not exactly 10 mm, so the width is compared with the model's value
    // and not with the 1000 it started from. 1.000 inch is exactly 25.40 mm, which is why the
    // height can be checked against a number.
    EXPECT_EQ(size->widthValue_100mm(), model->getWidth()->getValue());

    // A size created without values has no parts. The value getters answer 0 in that case, so they
    // can be called without a check for null.
    EXPECT_EQ(Size100mmPresentationModel::create()->widthValue_100mm(), 0);
    // Empty and detached parts: nothing to change.
    Size100mmPresentationModel::create()->setUnitType(model::UnitType::Inch);
    const auto detached = Size100mmPresentationModel::create(300, 400);
    detached->setUnitType(model::UnitType::Inch);
    EXPECT_EQ(detached->getWidth()->getText(), "3.00");
    EXPECT_EQ(detached->heightValue_100mm(), 400);
}

TEST_F(LengthPresentationModels, SizesHoldingOneModelLengthShareItsPresentationModel) {
    const auto first = model::Size100mm::create(100, 200);
    const auto second = model::Size100mm::create(0, 0);
    // Both model sizes now hold the same length object. Since convert gives one presentation model
    // per model object, the widths compared below are one and the same pointer.
    second->setWidth(first->getWidth());
    const auto a = Size100mmPresentationModel::convert(first);
    const auto b = Size100mmPresentationModel::convert(second);
    EXPECT_EQ(a->getWidth(), b->getWidth());

    // A typed width reaches both screens through the one length.
    harness.clearCalls();
    // "2" becomes 200 and is rewritten as "2.00". There is one shared object, so TextChanged is
    // called once, not once per size.
    a->getWidth()->setFromViewModelText("2");
    EXPECT_EQ(b->getWidth()->getValue(), 200);
    EXPECT_EQ(harness.callsOf(*b->getWidth()), (LengthNames{"TextChanged"}));
}

TEST_F(LengthPresentationModels, ReplacingAPartHandsItsLengthToTheModelSizeAndBack) {
    const auto model = model::Size100mm::create(100, 200);
    const auto size = Size100mmPresentationModel::convert(model);
    const auto other = model::Length100mm::create(700, true);
    const auto part = Length100mmPresentationModel::convert(other);
    harness.clearCalls();

    // The part is a presentation model, while the model size stores model lengths. The setter
    // therefore passes on the part's model, and the check compares object identity, not the value
    // 700.
    size->setWidth(part);
    EXPECT_EQ(model->getWidth(), other);
    EXPECT_EQ(harness.callsOf(*size), (LengthNames{"WidthChanged"}));

    // The model size replaces its height object: the size follows.
    harness.clearCalls();
    model->setHeight(model::Length100mm::create(900, true));
    EXPECT_EQ(size->heightValue_100mm(), 900);
    EXPECT_EQ(harness.callsOf(*size), (LengthNames{"HeightChanged"}));

    // A detached part has no model length to hand over.
    size->setFromViewModelHeight(Length100mmPresentationModel::create(5));
    // The part's missing model is passed on as null, so the model size loses the height of 900 it
    // held. Code that reads the model's height must be ready for null.
    EXPECT_EQ(model->getHeight(), nullptr);
}

} // namespace
} // namespace qmk::view_model
