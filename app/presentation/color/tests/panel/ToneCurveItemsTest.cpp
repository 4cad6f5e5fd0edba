// The tone-curve channels and the monochrome preset items through the harness.
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ToneCurve.h"
#include "qmk/presentation/color/MonochroToneDataPresentationModel.h"
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModel.h"
#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::PointPresentationModel;
using view_model::PointPresentationModels;
using view_model::ToneCurveChannelPresentationModel;

// What an observable presentation model announced, with the originators.
class ItemAnnouncements : public model::Observer {
public:
    // Records announcements in the order they arrive, so a test can compare a whole sequence as
    // well as count one id.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        ids.push_back(id);
        originators.push_back(originator);
    }
    size_t countOf(model::PropertyId id) const {
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }
    std::vector<model::PropertyId> ids;
    std::vector<model::Observer*> originators;
};

// Counts the callbacks an item made, which the harness logs by name. They are separate from
// observer announcements: a change can raise one without the other.
size_t itemCallCount(const std::vector<std::string>& calls, const std::string& name) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), name));
}

// New point items with these values and no model points yet, as a view makes them.
PointPresentationModels itemPoints(const std::vector<std::pair<int, int>>& values) {
    PointPresentationModels points;
    for (const auto& [x, y] : values) {
        // A new object for each pair, so tests can tell by pointer whether a channel kept these
        // items or built its own.
        auto point = PointPresentationModel::create();
        point->setX(x);
        point->setY(y);
        points.push_back(point);
    }
    return points;
}

class ToneCurveChannelItems : public PresentationTest {};

TEST_F(ToneCurveChannelItems, OneChannelPerCurveUntilTheCurveDies) {
    // Not const, because the test drops the curve later to see what the channel does without it.
    auto curve = model::ToneCurve::create(model::ToneCurveChannelID::Green, "Green");
    const auto channel = ToneCurveChannelPresentationModel::convert(curve);
    EXPECT_EQ(ToneCurveChannelPresentationModel::convert(curve), channel);
    EXPECT_EQ(channel->getId(), model::ToneCurveChannelID::Green);
    EXPECT_EQ(channel->getName(), "Green");
    ASSERT_EQ(channel->getAnchors().size(), 2u);
    EXPECT_EQ(channel->getAnchors()[1]->getX(), 255);
    EXPECT_EQ(ToneCurveChannelPresentationModel::convert(channel), curve);

    curve.reset();
    // The new curve may be allocated at the address just freed, while the old channel is still
    // held. A lookup by address alone could hand back that old channel, so the test demands a
    // different one.
    const auto other = model::ToneCurve::create(model::ToneCurveChannelID::Blue, "Blue");
    const auto second = ToneCurveChannelPresentationModel::convert(other);
    EXPECT_NE(second, channel);
    EXPECT_EQ(second->getId(), model::ToneCurveChannelID::Blue);
    // The channel outlives its curve and does not keep it alive; its model simply reads as null.
    EXPECT_EQ(channel->getModel(), nullptr);
}

TEST_F(ToneCurveChannelItems, OwnAnchorsAreNotEchoedAndOthersReplaceThem) {
    const auto curve = model::ToneCurve::create(model::ToneCurveChannelID::RGB, "RGB");
    const auto channel = ToneCurveChannelPresentationModel::convert(curve);
    ItemAnnouncements heard;
    // The channel gets the address of a local, so the observer has to be removed before the test
    // ends.
    channel->addObserver(&heard);
    harness.clearCalls();

    const auto points = itemPoints({{0, 0}, {100, 50}, {255, 255}});
    channel->setFromViewModelAnchors(points);
    ASSERT_EQ(curve->getAnchors().size(), 3u);
    EXPECT_EQ(curve->getAnchors()[1]->getX(), 100);
    EXPECT_EQ(curve->getAnchors()[1]->getY(), 50);
    // This compares shared pointers, not coordinates. Items rebuilt from the curve would carry
    // equal numbers and still fail.
    EXPECT_EQ(channel->getAnchors(), points) << "the curve's echo replaced the items";
    EXPECT_EQ(heard.countOf(model::pid::ToneCurveChannelPresentationModel_Anchors), 1u);
    // The change came from the view, so the view is not called back, although observers hear of it
    // once.
    EXPECT_EQ(itemCallCount(harness.callsOf(*channel), "AnchorsChanged"), 0u);

    // The same items in the same order change nothing.
    heard.ids.clear();
    channel->setAnchors(points);
    EXPECT_TRUE(heard.ids.empty());

    // A change made elsewhere (a file, a reset) reaches the items.
    curve->moveAnchor(1, 120, 60);
    ASSERT_EQ(channel->getAnchors().size(), 3u);
    EXPECT_EQ(channel->getAnchors()[1]->getX(), 120);
    EXPECT_EQ(channel->getAnchors()[1]->getY(), 60);
    // The callback log was last cleared at the start, so 1 is the total: none for the view's own
    // edit, one for this move. The announcements were cleared in between, so their count covers
    // the move alone.
    EXPECT_EQ(itemCallCount(harness.callsOf(*channel), "AnchorsChanged"), 1u);
    EXPECT_EQ(heard.countOf(model::pid::ToneCurveChannelPresentationModel_Anchors), 1u);
    channel->removeObserver(&heard);
}

TEST_F(ToneCurveChannelItems, TheSelectedIndexLivesInTheChannelOnly) {
    const auto red = model::ToneCurve::create(model::ToneCurveChannelID::Red, "Red");
    const auto blue = model::ToneCurve::create(model::ToneCurveChannelID::Blue, "Blue");
    // Made with create() and bound by hand, because this channel switches from one curve to
    // another.
    const auto channel = ToneCurveChannelPresentationModel::create();
    channel->setModel(red);
    ItemAnnouncements heard;
    channel->addObserver(&heard);

    // Both curves start with two anchors, so index 1 exists before and after the switch. The red
    // curve's anchors must not change with the selection.
    channel->setFromViewModelSelectedIndex(1);
    EXPECT_EQ(heard.countOf(model::pid::ToneCurveChannelPresentationModel_SelectedIndex), 1u);
    EXPECT_EQ(red->getAnchors().size(), 2u);

    harness.clearCalls();
    heard.ids.clear();
    channel->setModel(blue);
    EXPECT_EQ(channel->getSelectedIndex(), 1);
    EXPECT_EQ(channel->getId(), model::ToneCurveChannelID::Blue);
    // The exact list also proves that switching curves raises no callback for the selected index.
    EXPECT_EQ(harness.callsOf(*channel),
              (std::vector<std::string>{"IdChanged", "NameChanged", "AnchorsChanged"}));
    // The model is announced last, so an observer that reacts to it finds the id, name and anchors
    // of the new curve already in place.
    EXPECT_EQ(heard.ids, (std::vector<model::PropertyId>{
                             model::pid::ToneCurveChannelPresentationModel_Id,
                             model::pid::ToneCurveChannelPresentationModel_Name,
                             model::pid::ToneCurveChannelPresentationModel_Anchors,
                             model::pid::ToneCurveChannelPresentationModel_Model}));
    channel->removeObserver(&heard);
}

TEST_F(ToneCurveChannelItems, WithTheCurveGoneValuesAreStoredAndAnnouncedOnly) {
    auto curve = model::ToneCurve::create(model::ToneCurveChannelID::Red, "Red");
    const auto channel = ToneCurveChannelPresentationModel::create();
    channel->setModel(curve);
    // This leaves the channel without a curve, so the setters below have nothing to write through
    // to and must keep the values themselves.
    curve.reset();
    ItemAnnouncements heard;
    channel->addObserver(&heard);
    channel->setFromViewModelName("Rot");
    channel->setFromViewModelAnchors(itemPoints({{0, 0}, {255, 255}}));
    EXPECT_EQ(channel->getName(), "Rot");
    EXPECT_EQ(channel->getAnchors().size(), 2u);
    EXPECT_EQ(heard.countOf(model::pid::ToneCurveChannelPresentationModel_Name), 1u);
    EXPECT_EQ(heard.countOf(model::pid::ToneCurveChannelPresentationModel_Anchors), 1u);
    channel->removeObserver(&heard);
}

// The two preset item classes behave alike.
template <class Item, class Preset> void checkPresetItem(PresentationHarness& harness) {
    const auto first = Preset::create();
    first->setId(3);
    first->setName("IDS_FIRST");
    const auto second = Preset::create();
    second->setId(1);
    const auto item = Item::convert(first);
    EXPECT_EQ(Item::convert(first), item);
    EXPECT_EQ(item->getId(), 3);
    EXPECT_EQ(item->getName(), "IDS_FIRST");
    // The list runs against the order of creation, and the first preset already has an item. The
    // result must keep the given order, reuse that item and make one for the other preset.
    const auto items = Item::convert(std::vector<std::shared_ptr<Preset>>{second, first});
    // A failed assertion returns from this helper only, so the test still goes on to the next
    // preset class.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], item);
    EXPECT_EQ(Item::convert(items[0]), second);

    // Through the item: written to the preset, not echoed.
    harness.clearCalls();
    item->setFromViewModelName("IDS_RENAMED");
    EXPECT_EQ(first->getName(), "IDS_RENAMED");
    EXPECT_TRUE(harness.callsOf(*item).empty());
    // Elsewhere: reaches the item and its callback.
    first->setName("IDS_ELSEWHERE");
    EXPECT_EQ(item->getName(), "IDS_ELSEWHERE");
    // The log was empty after the item's own edit, so this one entry belongs to the change made on
    // the preset.
    EXPECT_EQ(harness.callsOf(*item), std::vector<std::string>{"NameChanged"});

    // With the preset gone the name is only stored.
    auto gone = Preset::create();
    const auto loose = Item::create();
    // Bound by hand to a preset that dies on the next line; the item holds no owning reference, as
    // the null model below confirms.
    loose->setModel(gone);
    gone.reset();
    loose->setFromViewModelName("IDS_KEPT");
    EXPECT_EQ(loose->getName(), "IDS_KEPT");
    EXPECT_EQ(loose->getModel(), nullptr);
}

class MonochromePresetItems : public PresentationTest {};

TEST_F(MonochromePresetItems, ToneAndContrastItemsFollowTheirPresetsBothWays) {
    // The helper stands outside the fixture, so it needs the harness passed in to read the
    // callback log.
    checkPresetItem<view_model::MonochroToneDataPresentationModel, model::MonochroToneData>(
        harness);
    checkPresetItem<view_model::MonochromeContrastyDataPresentationModel,
                    model::MonochromeContrastyData>(harness);
}

} // namespace
} // namespace qmk::presentationtest
