/*
 * Checks registration marks from start-up through saving and restoring to the room they take
 * around an image and the text of their offset. Lengths are in hundredths of a millimetre. Tests
 * that depend on the unit create a ProcessUnit before the marks, because the environment's unit
 * decides the offset range and the text format. The marks come from startedMarks, whose start-up
 * defaults (corner marks on, style index 1, offset 0) are the baseline the expectations build on.
 */
#include "PropertyLog.h"

#include "qmk/common/Environment.h"
#include "qmk/printjob/PrinterMarks.h"
#include "qmk/printjob/RegistrationMarksCalc.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

using testing::PropertyLog;

// The process unit set for one test and reset after it.
struct ProcessUnit {
    // Resetting before storing clears a unit left by earlier code in the process.
    explicit ProcessUnit(UnitType unit) {
        Environment::resetProcessValuesForTesting();
        Environment::storeProcessUnitType(unit);
    }
    // Runs on an early return from a failed ASSERT as well, so the unit doesn't leak into the next
    // test.
    ~ProcessUnit() { Environment::resetProcessValuesForTesting(); }
};

class CountingMarksObserver : public IPrinterMarksObserver {
public:
    int updates = 0;
    void printerMarksUpdated() override { ++updates; }
};

std::shared_ptr<PrinterMarks> startedMarks() {
    auto marks = PrinterMarks::create();
    marks->initializeAtStartup();
    return marks;
}

favorite::FavoriteInfoData recordWith(const favorite::RegistrationMarksData& data, bool on) {
    favorite::FavoriteInfoData record;
    record.layout.setting.isUsingRegistrationMarks = on;
    record.layout.setting.registrationMarks = data;
    return record;
}

TEST(PrinterMarks, StartUpSwitchesOffAndSetsTheUnitsRange) {
    // 10000 is 100 mm and 12700 is 5 inches, at 2540 to the inch.
    for (const auto& [unit, limit] : std::vector<std::pair<UnitType, int>>{
             {UnitType::Metric, 10000}, {UnitType::Inch, 12700}}) {
        ProcessUnit processUnit(unit);
        auto printerMarks = startedMarks();
        EXPECT_FALSE(printerMarks->getIsUsingRegistrationMarks());
        const auto marks = printerMarks->getRegistrationMarks();
        ASSERT_TRUE(marks);
        EXPECT_TRUE(marks->isUsingCornerMarks());
        EXPECT_EQ(marks->cornerMarksTypes(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(marks->currentCornerMarksTypeIndex(), 1);
        EXPECT_FALSE(marks->isUsingCenterMarks());
        EXPECT_FALSE(marks->isUsingInnerCornerMarks());
        EXPECT_EQ(marks->offsetPosition_100mm(), 0);
        EXPECT_EQ(marks->offsetPositionUnit(), unit);
        EXPECT_EQ(marks->offsetPositionMinimum_100mm(), -limit);
        EXPECT_EQ(marks->offsetPositionMaximum_100mm(), limit);
        EXPECT_EQ(marks->numberOfDecimals(), Environment::getNumberOfDecimals());
    }
}

TEST(PrinterMarks, SwitchAnnouncesEvenAnUnchangedValue) {
    auto marks = startedMarks();
    PropertyLog log;
    log.watch(*marks);
    // The switch is already off after start-up, yet both calls are announced, so observers can't
    // take a notification as proof of a change.
    marks->setIsUsingRegistrationMarks(false);
    marks->setIsUsingRegistrationMarks(false);
    EXPECT_EQ(log.count(pid::PrinterMarks_IsUsingRegistrationMarks), 2);
}

TEST(PrinterMarks, RestoringAFavouriteReadsItsMarksOrFallsBackToTheDefaults) {
    favorite::RegistrationMarksData valid;
    valid.isUsingCornerMarks = true;
    valid.currentCornerMarksType = JapaneseStyle;
    valid.isUsingCenterMarks = true;
    valid.offsetPosition = 500;
    // Differs from valid by the two switches alone, so these cause the failure result.
    favorite::RegistrationMarksData allOff = valid;
    allOff.isUsingCornerMarks = false;
    allOff.isUsingCenterMarks = false;
    favorite::RegistrationMarksData unknownStyle = valid;
    unknownStyle.currentCornerMarksType = 7;
    unknownStyle.offsetPosition = 20000;
    favorite::RegistrationMarksData farIn = valid;
    farIn.offsetPosition = -20000;
    struct Case {
        favorite::RegistrationMarksData data;
        int result;
        bool on;
        bool center;
        int index;
        int offset;
    };
    // The valid record has the style at index 2 and offset 500, and both are restored. With both
    // switches off the result is 11 and the defaults return, with the main switch off. Style 7
    // falls back to index 1 without failing, and offsets of 20000 and -20000 are clamped to the
    // metric limits 10000 and -10000.
    const std::vector<Case> cases = {
        {valid, 0, true, true, 2, 500},
        {allOff, 11, false, false, 1, 0},
        {unknownStyle, 0, true, true, 1, 10000},
        {farIn, 0, true, true, 2, -10000},
    };
    for (const Case& c : cases) {
        ProcessUnit processUnit(UnitType::Metric);
        auto printerMarks = startedMarks();
        // A non-zero offset beforehand proves that the fallback row's 0 was written and not just
        // left over.
        printerMarks->getRegistrationMarks()->setOffsetPosition_100mm(300);
        auto observer = std::make_shared<CountingMarksObserver>();
        printerMarks->registerObserver(observer);
        EXPECT_EQ(codeOf(printerMarks->deserializeFavorite(recordWith(c.data, true), nullptr)),
                  c.result);
        const auto marks = printerMarks->getRegistrationMarks();
        EXPECT_EQ(printerMarks->getIsUsingRegistrationMarks(), c.on);
        EXPECT_EQ(marks->isUsingCenterMarks(), c.center);
        EXPECT_EQ(marks->currentCornerMarksTypeIndex(), c.index);
        EXPECT_EQ(marks->offsetPosition_100mm(), c.offset);
        // One update per restore, whether it succeeded or fell back to the defaults.
        EXPECT_EQ(observer->updates, 1);
    }
}

TEST(PrinterMarks, CollaboratorsFavouriteRestoresTheDefaults) {
    auto printerMarks = startedMarks();
    printerMarks->setIsUsingRegistrationMarks(true);
    printerMarks->getRegistrationMarks()->setIsUsingCenterMarks(true);
    favorite::RegistrationMarksData valid;
    valid.isUsingCenterMarks = true;
    valid.offsetPosition = 0;
    auto record = recordWith(valid, true);
    // The marks data is valid, so the defaults below result from the kind alone; the call still
    // reports success.
    record.kind = favorite::FavoriteInfoData::TypeCollabRelation;
    EXPECT_EQ(printerMarks->deserializeFavorite(record, nullptr), MQTResult::Success);
    EXPECT_FALSE(printerMarks->getIsUsingRegistrationMarks());
    EXPECT_FALSE(printerMarks->getRegistrationMarks()->isUsingCenterMarks());
}

TEST(PrinterMarks, SavingWritesTheStyleValueAndTheInnerCornerPermission) {
    // Styles 0 and 1 permit inner corner marks and style 2 doesn't, matching
    // isRegistrationMarksCheck, which ignores inner marks for JapaneseStyle.
    for (const auto& [index, canUseInner] :
         std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}) {
        auto printerMarks = startedMarks();
        printerMarks->setIsUsingRegistrationMarks(true);
        printerMarks->getRegistrationMarks()->setCurrentCornerMarksTypeIndex(index);
        printerMarks->getRegistrationMarks()->setOffsetPosition_100mm(-250);
        favorite::FavoriteInfoData record;
        EXPECT_EQ(printerMarks->serializeFavorite(record, nullptr), MQTResult::Success);
        const auto& saved = record.layout.setting;
        EXPECT_TRUE(saved.isUsingRegistrationMarks);
        EXPECT_EQ(saved.registrationMarks.currentCornerMarksType, index);
        EXPECT_EQ(saved.registrationMarks.offsetPosition, -250);
        EXPECT_EQ(saved.registrationMarks.canUsingInnerCornerMarks, canUseInner);
    }
}

TEST(RegistrationMarks, CopyTakesEveryValue) {
    // In inches the maximum is 12700 instead of the metric 10000, so the copy's limit is seen to
    // come along.
    ProcessUnit processUnit(UnitType::Inch);
    auto source = startedMarks()->getRegistrationMarks();
    source->setIsUsingInnerCornerMarks(true);
    source->setOffsetPosition_100mm(-40);
    auto copy = RegistrationMarks::create(*source);
    EXPECT_NE(copy, source);
    EXPECT_TRUE(copy->isUsingInnerCornerMarks());
    EXPECT_EQ(copy->offsetPosition_100mm(), -40);
    EXPECT_EQ(copy->offsetPositionUnit(), UnitType::Inch);
    EXPECT_EQ(copy->offsetPositionMaximum_100mm(), 12700);
    EXPECT_EQ(copy->cornerMarksTypes(), source->cornerMarksTypes());
}

TEST(RegistrationMarksCalc, RoomBesideTheImageByKindStyleAndOffset) {
    struct Case {
        bool corner, center, inner;
        int index, offset;
        bool check;
        int size;
        Rect printable;
    };
    const Rect area(0, 0, 20000, 10000);
    // Inner marks alone: index 0 gives -295, below 1, so the area stays whole, while index 1 gives
    // 5 and 20000 - 2 * 5 = 19990. Corner marks with offset 500 reserve 500 + 1000 = 1500 on each
    // side; offset -1000 cancels the 1000 out. In the last row the size is 300, but with no marks
    // on the check is false and the area is kept.
    const std::vector<Case> cases = {
        {false, false, true, 0, 0, true, -295, area},
        {false, false, true, 1, 0, true, 5, Rect(5, 5, 19990, 9990)},
        {false, false, true, 2, 0, false, 0, area},
        {true, false, false, 1, 500, true, 1500, Rect(1500, 1500, 17000, 7000)},
        {true, false, false, 1, -1000, true, 0, area},
        {false, true, false, 2, 0, true, 1000, Rect(1000, 1000, 18000, 8000)},
        {false, false, false, 1, 300, false, 300, area},
    };
    for (const Case& c : cases) {
        auto marks = startedMarks()->getRegistrationMarks();
        marks->setIsUsingCornerMarks(c.corner);
        marks->setIsUsingCenterMarks(c.center);
        marks->setIsUsingInnerCornerMarks(c.inner);
        marks->setCurrentCornerMarksTypeIndex(c.index);
        marks->setOffsetPosition_100mm(c.offset);
        EXPECT_EQ(RegistrationMarksCalc::isRegistrationMarksCheck(marks), c.check);
        EXPECT_EQ(RegistrationMarksCalc::getRegistrationMarksSize(marks), c.size);
        EXPECT_EQ(RegistrationMarksCalc::getPrintableRectContainRegistrationMarks(marks, area),
                  c.printable);
    }
    // The inset is not clamped.
    auto marks = startedMarks()->getRegistrationMarks();
    // Default corner marks at offset 0 need 1000 on each side, and 1000 - 2 * 1000 leaves -1000.
    EXPECT_EQ(RegistrationMarksCalc::getPrintableRectContainRegistrationMarks(
                  marks, Rect(0, 0, 1000, 1000)),
              Rect(1000, 1000, -1000, -1000));
}

TEST(RegistrationMarksLength100mm, TextUsesTheEnvironmentsDecimalsInBothUnits) {
    {
        ProcessUnit processUnit(UnitType::Metric);
        EXPECT_EQ(RegistrationMarksLength100mm::create(0, true)->getText(), "0.00");
        EXPECT_EQ(RegistrationMarksLength100mm::create(-1050, true)->getText(), "-10.50");
        // This value equals create's placeholder, so its text comes from the first store and no
        // second one follows.
        EXPECT_EQ(RegistrationMarksLength100mm::create(-99, true)->getText(), "-0.99");
    }
    {
        ProcessUnit processUnit(UnitType::Inch);
        // The number of decimals is read from the environment, so either two or three is accepted.
        const int decimals = Environment::getNumberOfDecimals();
        const auto length = RegistrationMarksLength100mm::create(2540, true);
        EXPECT_EQ(length->getText(), decimals == 3 ? "1.000" : "1.00");
        length->setValue(-5080);
        EXPECT_EQ(length->getValue(), -5080);
        EXPECT_EQ(length->getText(), decimals == 3 ? "-2.000" : "-2.00");
        std::string text = "kept";
        // The smallest int fails the range check before any formatting, and the caller's text
        // stays as it was.
        EXPECT_FALSE(RegistrationMarksLength100mm::toString_inch(INT32_MIN, text));
        EXPECT_EQ(text, "kept");
    }
}

} // namespace
} // namespace qmk::model
