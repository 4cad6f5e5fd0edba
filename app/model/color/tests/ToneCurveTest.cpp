// A tone curve's editing rules and the recursive observation of its anchors.
#include "qmk/color/ToneCurve.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qmk::model {
namespace {

using Coordinates = std::vector<std::pair<int, int>>;

// Exercises the editing rules of a tone curve and the notifications it sends. curveWith builds a
// curve from plain x, y pairs and coordinatesOf turns it back into pairs, so tests compare values
// and not the shared anchor objects. AnchorCounter records the property identifiers it hears, in
// order, which lets the observer tests check both what was reported and what was not.
std::shared_ptr<ToneCurve> curveWith(const Coordinates& coordinates) {
    auto curve = ToneCurve::create();
    Anchors anchors;
    for (const auto& [x, y] : coordinates) {
        anchors.push_back(Point::create(x, y));
    }
    curve->setAnchors(anchors);
    return curve;
}

Coordinates coordinatesOf(const ToneCurve& curve) {
    Coordinates coordinates;
    for (const auto& anchor : curve.getAnchors()) {
        coordinates.emplace_back(anchor->getX(), anchor->getY());
    }
    return coordinates;
}

// Repeated identifiers are kept, so a test can also count notifications.
struct AnchorCounter : Observer {
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

TEST(ToneCurve, InsertsOnlyBetweenAnchorsThatLeaveRoomAndCorrectsX) {
    struct Case {
        Coordinates before;
        int index, x, y;
        bool inserted;
        Coordinates after;
    };
    // An x outside the gap is moved to the nearest free value: between 0 and 10, x = 0 becomes 1
    // and x = 50 becomes 9, and the level 300 becomes 255. Between 5 and 6 no whole number is
    // free, so the insert is refused. Index 0 and the index after the last anchor are refused as
    // well, since a new anchor needs a neighbour on both sides.
    const Case cases[] = {
        {{{0, 0}, {10, 10}}, 1, 0, 5, true, {{0, 0}, {1, 5}, {10, 10}}},
        {{{0, 0}, {10, 10}}, 1, 50, 300, true, {{0, 0}, {9, 255}, {10, 10}}},
        {{{0, 0}, {5, 5}, {6, 6}, {255, 255}}, 2, 5, 5, false, {}},
        {{{0, 0}, {255, 255}}, 0, 100, 100, false, {}},
        {{{0, 0}, {255, 255}}, 2, 100, 100, false, {}},
        {{{0, 0}, {128, 7}, {255, 255}}, 1, 20, -10, true, {{0, 0}, {20, 0}, {128, 7}, {255, 255}}},
    };
    for (const auto& c : cases) {
        auto curve = curveWith(c.before);
        EXPECT_EQ(curve->insertAnchor(c.index, c.x, c.y), c.inserted) << c.index << " " << c.x;
        // A refused insert must leave the curve as it was, so the empty lists in those rows are
        // not used.
        EXPECT_EQ(coordinatesOf(*curve), c.inserted ? c.after : c.before);
    }
    Coordinates full;
    for (int i = 0; i < ToneCurve::kMaxAnchors; ++i) {
        // Anchors 17 apart leave plenty of room between them, so the refusal below can come only
        // from the number of anchors.
        full.emplace_back(i * 17, i * 17);
    }
    EXPECT_FALSE(curveWith(full)->canInsertAnchor(1));
}

TEST(ToneCurve, MovesAnchorsOnlyUpToTheirNeighboursAndWithinTheLevels) {
    struct Case {
        int index, x, y;
        Coordinates after;
    };
    const Coordinates start = {{0, 0}, {100, 50}, {200, 150}, {255, 255}};
    // The first anchor asked to go to x = 300 stops at 99, one below its neighbour at 100, and the
    // last one asked to go to -5 stops at 201. End anchors may thus leave 0 and 255. Indexes 4 and
    // -1 lie outside the list and change nothing.
    const Case cases[] = {
        {0, 300, -10, {{99, 0}, {100, 50}, {200, 150}, {255, 255}}},
        {3, -5, 400, {{0, 0}, {100, 50}, {200, 150}, {201, 255}}},
        {1, 150, 60, {{0, 0}, {150, 60}, {200, 150}, {255, 255}}},
        {4, 10, 10, start},
        {-1, 10, 10, start},
    };
    for (const auto& c : cases) {
        auto curve = curveWith(start);
        curve->moveAnchor(c.index, c.x, c.y);
        EXPECT_EQ(coordinatesOf(*curve), c.after) << c.index;
    }
}

TEST(ToneCurve, NeverRemovesTheEndAnchorsAndResetsQuietlyWhenAlreadyDefault) {
    auto curve = curveWith({{0, 0}, {64, 80}, {255, 255}});
    // The ends are tried while three anchors remain, so the refusal is due to their position and
    // not to the curve being too short.
    EXPECT_FALSE(curve->removeAnchorIndex(0));
    EXPECT_FALSE(curve->removeAnchorIndex(2));
    EXPECT_TRUE(curve->removeAnchorIndex(1));
    EXPECT_EQ(coordinatesOf(*curve), (Coordinates{{0, 0}, {255, 255}}));

    AnchorCounter counter;
    curve->addObserver(&counter);
    curve->reset();
    // The curve already has its default anchors, so the reset must not report a change.
    EXPECT_TRUE(counter.ids.empty());
    // The counter is declared after the curve and destroyed before it, so it is detached while it
    // still exists.
    curve->removeObserver(&counter);
}

TEST(ToneCurve, ValidAnchorsHaveTwoToSixteenIncreasingPointsWithinTheLevels) {
    // Two anchors on x = 128 fail because x has to grow strictly. The other refused rows have too
    // few anchors or one coordinate just outside 0 to 255.
    const std::pair<Coordinates, bool> cases[] = {
        {{{0, 0}, {255, 255}}, true},
        {{{0, 0}}, false},
        {{{0, 0}, {128, 255}, {128, 0}, {255, 255}}, false},
        {{{0, 0}, {256, 255}}, false},
        {{{-1, 0}, {255, 255}}, false},
        {{{0, 0}, {255, 256}}, false},
    };
    for (const auto& [coordinates, valid] : cases) {
        // This relies on setAnchors storing the list without checking it; otherwise the invalid
        // lists would not reach isValidAnchors.
        EXPECT_EQ(ToneCurve::isValidAnchors(curveWith(coordinates)->getAnchors()), valid);
    }
    Coordinates seventeen;
    for (int i = 0; i < 17; ++i) {
        seventeen.emplace_back(i * 15, 0);
    }
    EXPECT_FALSE(ToneCurve::isValidAnchors(curveWith(seventeen)->getAnchors()));
}

TEST(ToneCurve, RecursiveObserverFollowsTheAnchorsOfEveryNewList) {
    auto curve = ToneCurve::create();
    AnchorCounter counter;
    curve->addObserverRecursive(&counter);
    // Holding the anchor itself allows it to be changed after the curve has dropped it.
    const auto first = curve->getAnchors()[0];
    curve->insertAnchor(1, 100, 100);
    const auto inserted = curve->getAnchors()[1];
    inserted->setY(120);
    first->setY(5); // still in the list: heard
    // A move puts a new point in the list instead of changing the old one, so it is heard as one
    // change of the list and not as a change of Y.
    curve->moveAnchor(0, 0, 10);
    first->setY(7); // replaced by the move: no longer heard
    // In order: the insert, inserted set to 120, first set to 5, and the move. The final change of
    // first to 7 adds nothing.
    const std::vector<PropertyId> expected = {pid::ToneCurve_Anchors, pid::Point_Y, pid::Point_Y,
                                              pid::ToneCurve_Anchors};
    EXPECT_EQ(counter.ids, expected);

    curve->removeObserverRecursive(&counter);
    counter.ids.clear();
    curve->getAnchors()[1]->setY(1);
    // Unlike a reset of a default curve, this one does change the list, so the silence shows that
    // the curve itself was detached too.
    curve->reset();
    EXPECT_TRUE(counter.ids.empty());
    // Asks the anchor directly, since an observer left on it would keep a pointer to the counter.
    EXPECT_FALSE(inserted->hasObserver(&counter));
}

} // namespace
} // namespace qmk::model
