// The simple value presentation models: dates, image identifiers and type
// information, each mirroring one model object.
#include "qmk/presentation/framework/DateTimePresentationModel.h"
#include "qmk/presentation/framework/ImageIDPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using ValueNames = std::vector<std::string>;
using ValuePresentationModels = PresentationTest;

TEST_F(ValuePresentationModels, TypeInfoPushesItsNameWithoutHearingItBack) {
    const auto info = model::TypeInfo::create(3, "Gallery wrap");
    const auto pm = TypeInfoPresentationModel::convert(info);
    // Converting the same model object twice gives the same presentation model, so its users share
    // one mirror.
    EXPECT_EQ(TypeInfoPresentationModel::convert(info), pm);
    EXPECT_EQ(pm->getName(), "Gallery wrap");
    EXPECT_EQ(pm->getTypeID(), 3u);
    // Binding during convert already calls back once for the name, after Constructed.
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"Constructed", "NameChanged"}));

    harness.clearCalls();
    pm->setName("Canvas");
    EXPECT_EQ(info->getName(), "Canvas");
    // One callback, not two: the name written to the model is not taken as a second change when
    // the model reports it.
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"NameChanged"}));

    harness.clearCalls();
    // This setter also writes to the model but makes no callback, unlike setName.
    pm->setFromViewModelName("Canvas print");
    EXPECT_EQ(info->getName(), "Canvas print");
    EXPECT_TRUE(harness.calls().empty());

    // The identifier has no callback; changes go both ways silently.
    pm->setTypeID(5);
    EXPECT_EQ(info->getTypeID(), 5u);
    info->setTypeID(6);
    EXPECT_EQ(pm->getTypeID(), 6u);
    info->setName("Roll");
    EXPECT_EQ(pm->getName(), "Roll");
    // The records were last cleared before setFromViewModelName, so the one callback belongs to
    // "Roll", set on the model.
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"NameChanged"}));
}

TEST_F(ValuePresentationModels, ImageIDMirrorsTheNumberWithACallbackAndTheIndexSilently) {
    const auto id = model::ImageID::create(4);
    const auto pm = ImageIDPresentationModel::convert(id);
    EXPECT_EQ(pm->getId(), id->getId());
    EXPECT_EQ(pm->getSourceIndex(), 4u);
    // The number is announced on binding; the source index, also read from the model, is not.
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"Constructed", "IdChanged"}));

    harness.clearCalls();
    // The index follows the model without a callback, so code that needs the new value has to read
    // it.
    id->setSourceIndex(9);
    EXPECT_EQ(pm->getSourceIndex(), 9u);
    EXPECT_TRUE(harness.calls().empty());

    // Created without a model, it reports zeros and does not fail.
    const auto unbound = ImageIDPresentationModel::create();
    EXPECT_EQ(unbound->getId(), 0);
    EXPECT_EQ(unbound->getSourceIndex(), 0u);
}

TEST_F(ValuePresentationModels, DateTimeFollowsTheModelText) {
    // 86400 seconds is one day after the epoch. The text is compared with the model's own, so the
    // test does not depend on how the date is formatted.
    const auto date = model::DateTime::create(std::time_t{86400});
    const auto pm = DateTimePresentationModel::convert(date);
    EXPECT_EQ(pm->getDateTime(), date->getDateTime());
    EXPECT_FALSE(pm->getDateTime().empty());
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"Constructed", "DateTimeChanged"}));

    harness.clearCalls();
    // Any text is mirrored as it is; nothing parses it as a date.
    date->setDateTime("tomorrow");
    EXPECT_EQ(pm->getDateTime(), "tomorrow");
    EXPECT_EQ(harness.callsOf(*pm), (ValueNames{"DateTimeChanged"}));

    pm->setModel(nullptr);
    // Unbinding empties the text and does not keep the last one.
    EXPECT_EQ(pm->getDateTime(), "");
}

} // namespace
} // namespace qmk::view_model
