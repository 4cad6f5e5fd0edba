// The tone-curve spline routines.
#include "sspl/ARSpline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the sspl spline calls against exact table entries and status codes. The curve-shape tests
// with chosen points go through curve(), which builds a record from a point list; the others drive
// a record themselves. A record is set up by sspl_init, edited, then rendered by sspl_get_curve,
// and no test shares one with another.
struct Point {
    int x, y;
};

// A 256 x 256 spline through the points: end points moved, inner points added.
std::vector<int32_t> curve(const std::vector<Point>& points) {
    sspl_context c;
    EXPECT_EQ(sspl_init(&c, 256, 256), 0);
    EXPECT_EQ(sspl_move_point(&c, 0, points.front().x, points.front().y), 0);
    // Index 1 is the last anchor only while the record holds its two initial ones, so both ends
    // move before an inner point goes in.
    EXPECT_EQ(sspl_move_point(&c, 1, points.back().x, points.back().y), 0);
    for (size_t i = 1; i + 1 < points.size(); ++i)
        EXPECT_EQ(sspl_add_point(&c, points[i].x, points[i].y, nullptr), 0);
    // No expected value is -1, so an entry left unwritten shows up as a mismatch.
    std::vector<int32_t> table(256, -1);
    EXPECT_EQ(sspl_get_curve(&c, table.data()), 0);
    return table;
}

} // namespace

TEST(ToneCurveSpline, FreshRecordIsTheIdentity) {
    sspl_context c;
    ASSERT_EQ(sspl_init(&c, 256, 256), 0);
    std::vector<int32_t> table(256);
    ASSERT_EQ(sspl_get_curve(&c, table.data()), 0);
    for (int x = 0; x < 256; ++x)
        EXPECT_EQ(table[x], x);
    int32_t low = -1, high = -1;
    EXPECT_EQ(sspl_get_modrange(&c, &low, &high), 0);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 255);
}

TEST(ToneCurveSpline, ThreePointsFollowTheNaturalCubic) {
    const auto t = curve({{0, 0}, {128, 192}, {255, 255}});
    // At x 32 the chord gives 48 and the natural cubic adds about 7.6, so 55.6 rounds to 56.
    const std::pair<int, int> expected[] = {{32, 56},   {64, 108},  {96, 155},  {128, 192},
                                            {160, 218}, {192, 236}, {224, 247}, {255, 255}};
    for (auto [x, y] : expected)
        EXPECT_EQ(t[x], y) << "x " << x;
}

TEST(ToneCurveSpline, TwoPointsAreAStraightLineWithFlatEnds) {
    const auto t = curve({{10, 20}, {200, 240}});
    for (int x = 0; x <= 10; ++x)
        EXPECT_EQ(t[x], 20);
    EXPECT_EQ(t[11], 21);
    // The slope is 220 / 190, so 20 + 90 * 220 / 190 = 124.2 rounds to 124.
    EXPECT_EQ(t[100], 124);
    EXPECT_EQ(t[199], 239);
    for (int x = 200; x < 256; ++x)
        EXPECT_EQ(t[x], 240);
}

TEST(ToneCurveSpline, OvershootIsClippedToTheOutputRange) {
    const auto t = curve({{0, 0}, {60, 255}, {70, 0}, {255, 255}});
    // Unclipped, the cubic is already about 262 at x 16; it is still about -1 at x 238, where the
    // run of zeros below ends.
    for (int x = 16; x <= 60; ++x)
        EXPECT_EQ(t[x], 255) << "x " << x;
    EXPECT_EQ(t[65], 133);
    for (int x = 70; x <= 238; ++x)
        EXPECT_EQ(t[x], 0) << "x " << x;
}

TEST(ToneCurveSpline, RefusedEditsLeaveTheCurveAsItWas) {
    sspl_context c;
    ASSERT_EQ(sspl_init(&c, 256, 256), 0);
    EXPECT_EQ(sspl_add_point(&c, 0, 10, nullptr), 2);
    EXPECT_EQ(sspl_add_point(&c, 255, 10, nullptr), 2);
    int32_t index = -1;
    ASSERT_EQ(sspl_add_point(&c, 100, 80, &index), 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(sspl_add_point(&c, 100, 90, nullptr), 12);
    // The two ends and the point at 100 make 3; x 10 to 90 and 110 to 140 add the other 13.
    for (int x = 10; c.count < 16; x += 10)
        if (x != 100) {
            ASSERT_EQ(sspl_add_point(&c, x, 50, nullptr), 0);
        }
    std::vector<int32_t> before(256), after(256);
    ASSERT_EQ(sspl_get_curve(&c, before.data()), 0);
    // A 17th point.
    EXPECT_EQ(sspl_add_point(&c, 15, 10, nullptr), 11);
    ASSERT_EQ(sspl_get_curve(&c, after.data()), 0);
    EXPECT_EQ(before, after);

    EXPECT_EQ(sspl_del_point(&c, 0), 14);
    EXPECT_EQ(sspl_del_point(&c, c.count - 1), 14);
    sspl_context two;
    ASSERT_EQ(sspl_init(&two, 256, 256), 0);
    // Index 1 is also the last anchor here, yet 13 comes back and not the 14 of an end point.
    EXPECT_EQ(sspl_del_point(&two, 1), 13);
}

TEST(ToneCurveSpline, MovesKeepTheOrderOfTheAnchors) {
    sspl_context c;
    ASSERT_EQ(sspl_init(&c, 256, 256), 0);
    ASSERT_EQ(sspl_add_point(&c, 6, 30, nullptr), 0);
    EXPECT_EQ(sspl_move_point(&c, 0, 6, 0), 15);
    EXPECT_EQ(sspl_move_point(&c, 0, 7, 0), 15);
    // 5 is the last free x before the neighbour at 6; x 0 to 4 then lie before the first anchor
    // and repeat its y.
    ASSERT_EQ(sspl_move_point(&c, 0, 5, 12), 0);
    std::vector<int32_t> t(256);
    ASSERT_EQ(sspl_get_curve(&c, t.data()), 0);
    for (int x = 0; x <= 4; ++x)
        EXPECT_EQ(t[x], 12);
    // 300 also lies past the last anchor, but the result is the range code 2, not 15.
    EXPECT_EQ(sspl_move_point(&c, 1, 300, 0), 2);
}

TEST(ToneCurveSpline, AnUninitialisedRecordWritesNothing) {
    sspl_context c{};
    std::vector<int32_t> t(256, -7);
    EXPECT_EQ(sspl_get_curve(&c, t.data()), 3);
    EXPECT_EQ(t[0], -7);
    EXPECT_EQ(sspl_get_curve(nullptr, t.data()), 1);
    EXPECT_EQ(sspl_init(&c, 1, 256), 2);
    EXPECT_EQ(sspl_init(nullptr, 256, 256), 1);
}
