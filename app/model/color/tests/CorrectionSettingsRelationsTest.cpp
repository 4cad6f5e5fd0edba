// The corrections' coupling of tone and point, the tone-curve channel per
// kind of colour mode, the relations to the print settings and the
// favourite part.
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionPrintSettingAccessor.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace qmk::model {
namespace {

// Checks how the corrections react to the colour mode and print settings they are connected to,
// and how a favourite is saved and put back. Two doubles with plain switches act as the accessors,
// and the fixture hands both to initializeAtStartup before each of its tests. Flipping a switch
// notifies nobody, so a test then calls the method that should read it. The favourite tests
// serialize the settings into a record, edit or reuse that record and deserialize it.
// preDeserializeFavorite and postDeserializeFavorite bracket the stretch in which relation updates
// must leave restored values alone.
struct ColorModeDouble : IColorManagementAccessor {
    // One switch drives both isColor and isMonochrome, so the two answers can never agree. The
    // other answers are fixed.
    bool color = true;
    bool isColor() const override { return color; }
    bool isMonochrome() const override { return !color; }
    bool isNecessaryToAcquireImages(ColorModeID) const override { return false; }
    std::shared_ptr<ColorMode> currentColorMode() const override { return nullptr; }
    std::shared_ptr<ProfileData> currentProfileData() const override { return nullptr; }
    RenderingIntent currentMatchingMethod() const override { return RenderingIntent::Perceptual; }
    std::string currentMatchingMethodName() const override { return {}; }
    bool isMatchingMethodEnable() const override { return false; }
    bool useBlackCompensation() const override { return false; }
    LRPSettingID currentLRPSettingID() const override { return LRPSettingID::Middle; }
    bool isLRP() const override { return false; }
    StateID hRPStateID() const override { return StateID::Hidden; }
};

// Both switches are read at the time of the call, so a test can change the printer's answer after
// the settings have been connected.
struct TonePrintSettingsDouble : ICorrectionPrintSettingAccessor {
    bool canTone = true;
    bool exceptionWhite = false;
    bool canMonochromeTone() const override { return canTone; }
    bool isCurrentClearCoatExceptionWhite() const override { return exceptionWhite; }
};

// Stores the flag's value as it stands at each notification instead of counting calls, so a set
// followed by a clear is seen as true, false.
struct ResetFlagRecorder : Observer {
    void recievePropertyChanged(PropertyId id, Observable* source, Observer*) override {
        if (id == pid::CorrectionSettings_ToneCurveResetFlag) {
            // The notification carries no value, so it is read back from the source. The cast is
            // unchecked, which means this recorder may only be added to a CorrectionSettings.
            seen.push_back(static_cast<CorrectionSettings*>(source)->getToneCurveResetFlag());
        }
    }
    std::vector<bool> seen;
};

// Returns the object held in the settings' own list, or null when no entry has the id. Callers
// pass the result on unchecked, so they must ask for ids that the default list holds, such as 1, 3
// and 4.
std::shared_ptr<MonochroToneData> toneWithId(const CorrectionSettings& s, MonochromeID id) {
    for (const auto& tone : s.getMonochroToneList()) {
        if (tone->getId() == id) {
            return tone;
        }
    }
    return nullptr;
}

class CorrectionRelations : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = CorrectionSettings::create();
        settings_->initializeAtStartup(colorMode_, printSettings_);
    }
    ColorModeDouble colorMode_;
    TonePrintSettingsDouble printSettings_;
    // Declared after the doubles and therefore destroyed before them. The settings go on reading
    // the doubles after initializeAtStartup, so the doubles have to live longer.
    std::shared_ptr<CorrectionSettings> settings_;
};

// Uses settings straight from create, without accessors, so it pins the defaults themselves. With
// no print settings to ask, both toning and the clear coat exception are answered with false.
TEST(CorrectionSettings, AfterCreateHoldsTheDefaultsPresetsAndChannels) {
    auto s = CorrectionSettings::create();
    for (const int value : {s->brightness(), s->contrast(), s->colorBalanceC(), s->colorBalanceY(),
                            s->colorBalanceM(), s->highlight(), s->shadow()}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_FALSE(s->applyDarkerTone());
    EXPECT_EQ(s->getDarkerToneValue(), 2);
    EXPECT_EQ(s->currentMonochroTone()->getId(), 2);
    // Compares the pointers, not the coordinates: the current point is the preset's own object.
    EXPECT_EQ(s->currentMonochroTonePoint(), s->currentMonochroTone()->getPoint());
    EXPECT_EQ(*s->currentMonochroTonePoint(), Point(0, 0));
    EXPECT_EQ(s->currentMonochromeCantrastyData()->getId(), 0);
    EXPECT_FALSE(s->getCanMonochromeTone());
    EXPECT_EQ(s->getCurrentToneCurveChannelID(), ToneCurveChannelID::RGB);
    EXPECT_EQ(s->getCurrentColorToneCurveChannelID(), ToneCurveChannelID::RGB);
    EXPECT_EQ(s->getCurrentMonoToneCurveChannelID(), ToneCurveChannelID::Gray);
    ASSERT_EQ(s->getMonochroToneList().size(), 4u);
    EXPECT_EQ(*s->getMonochroToneList()[0]->getPoint(), Point(-30, 0));
    EXPECT_EQ(s->getMonochroToneList()[0]->getName(), "IDS_MAIN_CORRECTION_TONE_COLORTONE");
    ASSERT_EQ(s->getMonochroContrastyList().size(), 5u);
    EXPECT_EQ(s->getMonochroContrastyList()[0]->getId(), -3);
    const auto curves = s->getToneCurves();
    for (const auto& curve : {curves->getRgb(), curves->getRed(), curves->getGreen(),
                              curves->getBlue(), curves->getGray()}) {
        // Must be fatal, because the next two checks index into the anchors.
        ASSERT_EQ(curve->getAnchors().size(), 2u);
        // Ends at (0, 0) and (255, 255) with nothing between them make an identity curve.
        EXPECT_EQ(*curve->getAnchors()[0], Point(0, 0));
        EXPECT_EQ(*curve->getAnchors()[1], Point(255, 255));
    }
    EXPECT_EQ(curves->getGray()->getName(), "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_GRAY");
    // A channel value without a name gives an empty string instead of failing.
    EXPECT_EQ(CorrectionSettings::getToneCurveChannelName(static_cast<ToneCurveChannelID>(9)), "");
    EXPECT_FALSE(s->isCurrentClearCoatExceptionWhite());
}

// The coupling runs both ways: choosing a preset replaces the point, and setting a point selects
// the custom tone, id 4. Presets 1 and 3 lie at (-30, 0) and (30, 0), with the neutral preset 2 at
// (0, 0) between them.
TEST_F(CorrectionRelations, PresetToneMovesThePointAndAnyOtherPointMakesTheToneCustom) {
    settings_->updateCurrentMonochroTone(toneWithId(*settings_, 3));
    EXPECT_EQ(*settings_->getMonochromePoint(), Point(30, 0));
    // Has the coordinates of preset 3, yet the tone still becomes custom: equal coordinates alone
    // do not keep a preset. The given object itself becomes the current point.
    auto samePlace = Point::create(30, 0);
    settings_->updateMonochromePoint(samePlace);
    EXPECT_EQ(settings_->getCurrentMonochroTone()->getId(), 4);
    EXPECT_EQ(settings_->getMonochromePoint(), samePlace);
    // Back to the custom tone from a preset: the point stays.
    settings_->updateCurrentMonochroTone(toneWithId(*settings_, 1));
    settings_->updateCurrentMonochroTone(toneWithId(*settings_, 4));
    // This is the point of preset 1, the tone just left, and not the (30, 0) that the custom tone
    // had earlier.
    EXPECT_EQ(*settings_->getMonochromePoint(), Point(-30, 0));
    // Null is not stored, so the point can still be dereferenced afterwards.
    settings_->updateMonochromePoint(nullptr);
    EXPECT_TRUE(settings_->getMonochromePoint());
}

// There is one current channel, backed by one remembered channel for colour and one for
// monochrome. A change writes the current channel and the one remembered for the mode in force,
// and the update loads the current channel from the remembered one. Here monochrome remembers Red
// and colour remembers Blue, and each comes back when its mode does.
TEST_F(CorrectionRelations, EachKindOfColourModeRemembersItsChannel) {
    colorMode_.color = false;
    // The reset also selects the channel for the mode in force, which moves the current channel
    // from RGB to Gray.
    settings_->resetToneCurves();
    EXPECT_EQ(settings_->getCurrentToneCurveChannelID(), ToneCurveChannelID::Gray);
    settings_->changeCurrentToneCurveChannelID(ToneCurveChannelID::Red);
    EXPECT_EQ(settings_->getCurrentMonoToneCurveChannelID(), ToneCurveChannelID::Red);
    EXPECT_EQ(settings_->getCurrentColorToneCurveChannelID(), ToneCurveChannelID::RGB);
    colorMode_.color = true;
    settings_->updateCurrentColorToneCurveChannelID();
    EXPECT_EQ(settings_->getCurrentToneCurveChannelID(), ToneCurveChannelID::RGB);
    settings_->changeCurrentToneCurveChannelID(ToneCurveChannelID::Blue);
    colorMode_.color = false;
    settings_->updateCurrentColorToneCurveChannelID();
    EXPECT_EQ(settings_->getCurrentToneCurveChannelID(), ToneCurveChannelID::Red);
    // The current channel again changes nothing, not even the remembered one.
    colorMode_.color = true;
    // The switch was flipped without an update, so Red is still current from the monochrome mode.
    // Were the call not ignored, colour would now remember Red instead of Blue.
    settings_->changeCurrentToneCurveChannelID(ToneCurveChannelID::Red);
    EXPECT_EQ(settings_->getCurrentColorToneCurveChannelID(), ToneCurveChannelID::Blue);
    // Restoring a favourite keeps its channel through the relation updates.
    settings_->preDeserializeFavorite();
    // Outside the bracket this call would load Blue, the channel remembered for colour.
    settings_->updateCurrentColorToneCurveChannelID();
    EXPECT_EQ(settings_->getCurrentToneCurveChannelID(), ToneCurveChannelID::Red);
    settings_->postDeserializeFavorite();
}

// The same update runs twice with the same answer from the printer. Inside the bracket it keeps
// tone 3 and contrast -3; after the bracket it falls back to tone 2 and contrast 0.
TEST_F(CorrectionRelations, PrinterWithoutToningFallsBackToNeutralUnlessAFavouriteIsRestored) {
    settings_->updateCurrentMonochroTone(toneWithId(*settings_, 3));
    settings_->updateCurrentMonochroContrasty(settings_->getMonochroContrastyList()[0]);
    printSettings_.canTone = false;
    settings_->preDeserializeFavorite();
    settings_->updateMonochromeTone();
    EXPECT_EQ(settings_->getCurrentMonochroTone()->getId(), 3);
    EXPECT_EQ(settings_->getCurrentMonochroContrasty()->getId(), -3);
    settings_->postDeserializeFavorite();
    settings_->updateMonochromeTone();
    EXPECT_EQ(settings_->getCurrentMonochroTone()->getId(), 2);
    EXPECT_EQ(settings_->getCurrentMonochroContrasty()->getId(), 0);
    EXPECT_FALSE(settings_->getCanMonochromeTone());
    printSettings_.canTone = true;
    settings_->updateCanMonochromeTone();
    EXPECT_TRUE(settings_->getCanMonochromeTone());
    printSettings_.exceptionWhite = true;
    // No update call comes between the switch and this check, because the answer is fetched from
    // the print settings on demand.
    EXPECT_TRUE(settings_->isCurrentClearCoatExceptionWhite());
    EXPECT_TRUE(settings_->clone(true)->isCurrentClearCoatExceptionWhite());
    // This kind of clone is not connected to the print settings, so it answers false where
    // clone(true) still answers true.
    EXPECT_FALSE(settings_->cloneExceptToneCurves()->isCurrentClearCoatExceptionWhite());
}

TEST_F(CorrectionRelations, ResetPulsesTheFlagAndResetsOnlyWhatItNames) {
    ResetFlagRecorder recorder;
    settings_->addObserver(&recorder);
    settings_->resetToneCurveIndex();
    // One call sets the flag and clears it again, and observers are told both times, in that
    // order.
    EXPECT_EQ(recorder.seen, (std::vector<bool>{true, false}));
    // The settings belong to the fixture and outlive this local recorder, so it has to be taken
    // off before the test ends.
    settings_->removeObserver(&recorder);

    settings_->updateBrightness(12);
    // The anchor (9, 9) lies on the identity line and leaves the shape alone. Only the anchor
    // count, 3 against 2, tells whether the curve was reset.
    settings_->getToneCurves()->getRed()->insertAnchor(1, 9, 9);
    settings_->resetCorrection();
    EXPECT_EQ(settings_->brightness(), 0);
    EXPECT_EQ(settings_->getToneCurves()->getRed()->getAnchors().size(), 3u);
    settings_->updateBrightness(12);
    settings_->resetToneCurves();
    EXPECT_EQ(settings_->brightness(), 12);
    EXPECT_EQ(settings_->getToneCurves()->getRed()->getAnchors().size(), 2u);
    // Beyond the stored 16 bits a value stays at the nearest end.
    settings_->updateContrast(40000);
    // A plain narrowing to 16 bits would have wrapped 40000 round to -25536.
    EXPECT_EQ(settings_->contrast(), 32767);
}

TEST_F(CorrectionRelations, CopyWithoutCurvesKeepsItsCurvesChannelsAndAccessors) {
    // Never connected to any accessor. If the copy took accessors over too, the settings would
    // lose the colour mode that the last check depends on.
    auto other = CorrectionSettings::create();
    other->updateBrightness(-7);
    other->setCurrentToneCurveChannelID(ToneCurveChannelID::Green);
    other->getToneCurves()->getRgb()->insertAnchor(1, 100, 10);
    // Kept so that both the identity of the curves object and its contents can be checked after
    // the copy.
    const auto ownCurves = settings_->getToneCurves();
    settings_->applyExceptSomeSettings(*other);
    EXPECT_EQ(settings_->brightness(), -7);
    EXPECT_EQ(settings_->getToneCurves(), ownCurves);
    EXPECT_EQ(ownCurves->getRgb()->getAnchors().size(), 2u);
    EXPECT_EQ(settings_->getCurrentToneCurveChannelID(), ToneCurveChannelID::RGB);
    // Blue can only land in the monochrome channel if the settings still ask this double for the
    // kind of mode.
    colorMode_.color = false;
    settings_->changeCurrentToneCurveChannelID(ToneCurveChannelID::Blue);
    EXPECT_EQ(settings_->getCurrentMonoToneCurveChannelID(), ToneCurveChannelID::Blue);
}

// The mode at the time of the call decides which curve is used: gray when saving in monochrome,
// rgb when loading in colour. The anchor (64, 80) therefore goes out from gray and comes back in
// rgb.
TEST_F(CorrectionRelations, ToneCurveFileFollowsTheKindOfColourMode) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Must be fatal, because building a std::string from a null pointer is undefined.
    ASSERT_NE(cache, nullptr);
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string path =
        std::string(cache) + "/correction-relations-" + std::to_string(::getpid()) + ".pcv";
    settings_->getToneCurves()->getGray()->insertAnchor(1, 64, 80);
    colorMode_.color = false;
    ASSERT_TRUE(settings_->saveToToneCurveFile(path));
    colorMode_.color = true;
    ASSERT_EQ(settings_->loadFromToneCurveFile(path), MQTResult::Success);
    // An rgb curve that the load had not touched would have (255, 255) at index 1.
    EXPECT_TRUE(settings_->getToneCurves()->getRgb()->getAnchors()[1]->isEqual(Point(64, 80)));
    std::remove(path.c_str());
    // This copy has no curves at all, so there is nothing to write and nothing to fill. Both calls
    // report failure, and by then the file is gone as well.
    auto bare = settings_->cloneExceptToneCurves();
    EXPECT_EQ(bare->loadFromToneCurveFile(path), MQTResult::ToneCurveFileUnreadable);
    EXPECT_FALSE(bare->saveToToneCurveFile(path));
}

TEST_F(CorrectionRelations, FavouriteRoundTripRestoresTheCorrectionsAndCurves) {
    // The values differ from one another and from the defaults, so a field that is swapped or left
    // out makes the final comparison fail.
    settings_->updataColorBalanceC(5);
    settings_->updataColorBalanceM(-6);
    settings_->updataColorBalanceY(7);
    settings_->updateHighlight(8);
    settings_->updatetShadow(-9);
    settings_->updateApplyDarkerTone(true);
    settings_->updateDarkerToneValue(3);
    settings_->updateMonochromePoint(Point::create(11, -4));
    settings_->updateCurrentMonochroContrasty(settings_->getMonochroContrastyList()[4]);
    settings_->changeCurrentToneCurveChannelID(ToneCurveChannelID::Green);
    settings_->getToneCurves()->getGreen()->insertAnchor(1, 30, 60);
    favorite::CorrectionSettingsData data;
    ASSERT_EQ(settings_->serializeFavorite(data), MQTResult::Success);
    EXPECT_EQ(data.currentToneCurveChannel.name, "IDS_MAIN_CORRECTION_TONECURVE_CHANNEL_GREEN");
    EXPECT_TRUE(settings_->canDeserializeFavorite(data, false));

    auto restored = CorrectionSettings::create();
    restored->initializeAtStartup(colorMode_, printSettings_);
    restored->preDeserializeFavorite();
    EXPECT_EQ(restored->deserializeFavorite(data, false), MQTResult::Success);
    restored->postDeserializeFavorite();
    EXPECT_TRUE(restored->isEqual(*settings_));
    EXPECT_EQ(restored->getCurrentMonochroTone()->getId(), 4);
    // Checked on its own because isEqual does not compare the current channel.
    EXPECT_EQ(restored->getCurrentToneCurveChannelID(), ToneCurveChannelID::Green);

    // From the collaborating application's relation file: the defaults.
    EXPECT_EQ(restored->deserializeFavorite(favorite::CorrectionSettingsData{}, true),
              MQTResult::Success);
    EXPECT_TRUE(restored->isEqual(*CorrectionSettings::create()));
}

// A preset survives only if the record's point is the preset's own: id 1 with (-30, 0) stays 1,
// while id 1 with (-20, 0) becomes 4. The unknown id 9 becomes 4 too. The point from the record is
// kept in every case.
TEST_F(CorrectionRelations, FavouriteToneComesBackAsPresetOnlyAtThePresetsPoint) {
    struct Case {
        MonochromeID tone;
        Point point;
        MonochromeID expectedTone;
    };
    const Case cases[] = {
        {1, Point(-30, 0), 1},
        {1, Point(-20, 0), 4},
        {9, Point(5, 5), 4},
        // The custom tone takes the record's point, not the one it had.
        {4, Point(0, 0), 4},
    };
    for (const auto& c : cases) {
        favorite::CorrectionSettingsData data;
        settings_->serializeFavorite(data);
        data.currentMonochroTone.id = c.tone;
        data.monochromePoint = favorite::PointData{c.point.getX(), c.point.getY()};
        // Starts from tone 3 at (30, 0), which no case expects, so a value left over from before
        // cannot pass for a restored one.
        settings_->updateCurrentMonochroTone(toneWithId(*settings_, 3));
        // Turning an unknown or mismatched tone into the custom one still counts as full success,
        // unlike an unknown contrast, which is reported as substituted.
        EXPECT_EQ(settings_->deserializeFavorite(data, false), MQTResult::Success) << c.tone;
        EXPECT_EQ(settings_->getCurrentMonochroTone()->getId(), c.expectedTone) << c.tone;
        EXPECT_EQ(*settings_->getMonochromePoint(), c.point) << c.tone;
    }
}

// Separates two outcomes: a refused record changes nothing, while a substituted one is applied
// with defaults in place of the parts that cannot be used.
TEST_F(CorrectionRelations, FavouriteItCannotUseFullyIsRefusedOrSubstituted) {
    favorite::CorrectionSettingsData good;
    settings_->serializeFavorite(good);

    auto invalid = good;
    // Makes the whole record unusable without the relation flag; it is not clamped the way
    // updateContrast clamps its argument.
    invalid.shadow = INT_MIN;
    // The record holds brightness 0, so a restore that stopped halfway could show up as a lost 4.
    settings_->updateBrightness(4);
    EXPECT_FALSE(settings_->canDeserializeFavorite(invalid, false));
    EXPECT_TRUE(settings_->canDeserializeFavorite(invalid, true));
    EXPECT_EQ(settings_->deserializeFavorite(invalid, false), MQTResult::FavoriteNotApplied);
    EXPECT_EQ(settings_->brightness(), 4);

    auto unknownContrast = good;
    unknownContrast.currentMonochroContrasty.id = 7;
    // Starts from contrast -3, so the 0 found afterwards must come from the substitution.
    settings_->updateCurrentMonochroContrasty(settings_->getMonochroContrastyList()[0]);
    EXPECT_EQ(settings_->deserializeFavorite(unknownContrast, false),
              MQTResult::FavoriteSubstituted);
    EXPECT_EQ(settings_->getCurrentMonochroContrasty()->getId(), 0);

    auto badCurve = good;
    badCurve.toneCurves.red.anchors = {{0, 0}, {0, 9}};
    // Brings red to three anchors, so a count of two shows that the old curve was not simply kept.
    settings_->getToneCurves()->getRed()->insertAnchor(1, 50, 50);
    EXPECT_EQ(settings_->deserializeFavorite(badCurve, false), MQTResult::FavoriteSubstituted);
    EXPECT_EQ(settings_->getToneCurves()->getRed()->getAnchors().size(), 2u);
    // The rest of a record is applied despite the substitution: the 4 set earlier has given way to
    // the record's 0.
    EXPECT_EQ(settings_->brightness(), 0);

    auto noCurves = good;
    // Even a record with its whole set of curves emptied is substituted, not refused.
    noCurves.toneCurves = {};
    EXPECT_EQ(settings_->deserializeFavorite(noCurves, false), MQTResult::FavoriteSubstituted);
}

} // namespace
} // namespace qmk::model
