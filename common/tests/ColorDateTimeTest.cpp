// Colour, date-time and input-event values (tests run in UTC).
#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/DateTime.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/RgbaColor.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qmk::model;

namespace {

class ColorRecorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

} // namespace

TEST(RgbaColor, ConstructorTakesAlphaFirstAndCreateTakesItLast) {
    const RgbaColor constructed(255, 0, 0, 0);
    auto created = RgbaColor::create(0, 0, 0, 255);
    EXPECT_EQ(constructed.getValue(), created->getValue());
    EXPECT_EQ(created->getValue().getAlpha(), 255);
    auto mixed = RgbaColor::create(10, 20, 30, 40);
    const auto value = mixed->getValue();
    EXPECT_EQ(value, qmk::common::RgbaColorValue(40, 10, 20, 30));
    EXPECT_EQ(RgbaColor::create(*mixed)->getValue(), value);
    EXPECT_EQ(RgbaColor::create()->getValue(), qmk::common::RgbaColorValue(0, 0, 0, 0));
}

TEST(RgbaColor, AnnouncesOnlyChangedChannels) {
    auto color = RgbaColor::create(1, 2, 3, 4);
    ColorRecorder recorder;
    color->addObserver(&recorder);
    color->setRed(1);
    color->setBlue(9);
    EXPECT_EQ(recorder.ids, std::vector<PropertyId>{pid::RgbaColor_Blue});
    color->removeObserver(&recorder);
}

TEST(DateTime, KeepsLocalAndUtcTextsInStepWithTheTime) {
    auto dateTime = DateTime::create(1577934245); // 2020-01-02 03:04:05 UTC
    EXPECT_EQ(dateTime->getUtcDateTime(), "2020/01/02 03:04:05");
    EXPECT_EQ(dateTime->getDateTime(), "2020/01/02 03:04");
    EXPECT_TRUE(dateTime->isValid());
    EXPECT_EQ(dateTime->toLocalTimeString(), "2020/01/02 03:04");

    ColorRecorder recorder;
    dateTime->addObserver(&recorder);
    dateTime->setTime(1577934245);
    EXPECT_TRUE(recorder.ids.empty());
    dateTime->setTime(-1);
    EXPECT_EQ(recorder.ids,
              (std::vector<PropertyId>{pid::DateTime_DateTime, pid::DateTime_UtcDateTime}));
    EXPECT_EQ(dateTime->getDateTime(), "");
    EXPECT_EQ(dateTime->getUtcDateTime(), "");
    EXPECT_FALSE(dateTime->isValid());
    dateTime->removeObserver(&recorder);
}

TEST(DateTime, NewOneHasNoTimeAndCopiesCarryEverything) {
    auto empty = DateTime::create();
    EXPECT_FALSE(empty->isValid());
    EXPECT_EQ(empty->getDateTime(), "");
    // After 2038.
    auto later = DateTime::create(4102444800LL);
    EXPECT_EQ(later->getUtcDateTime(), "2100/01/01 00:00:00");
    auto copy = DateTime::create(*later);
    EXPECT_EQ(copy->getTime(), 4102444800LL);
    EXPECT_EQ(copy->getUtcDateTime(), later->getUtcDateTime());
    // Setting the text directly does not derive a time from it.
    copy->setDateTime("1999/01/01 00:00");
    EXPECT_EQ(copy->getTime(), 4102444800LL);
    EXPECT_TRUE(DateTime::createByNow()->isValid());
}

TEST(InputEventData, StartEmpty) {
    auto mouse = MouseEventData::create();
    EXPECT_EQ(mouse->getPosition(), nullptr);
    EXPECT_EQ(mouse->getClickCount(), 0);
    EXPECT_FALSE(mouse->getIsLeftButtonPressed());
    auto key = KeyEventData::create();
    EXPECT_EQ(key->getKey(), 0);
    EXPECT_EQ(key->getModifiers(), 0u);
}
