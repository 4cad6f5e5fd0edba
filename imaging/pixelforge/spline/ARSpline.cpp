// The tone-curve spline routines.
#include "sspl/ARSpline.h"

#include <algorithm>
#include <cstring>

namespace {

// Moments of the natural cubic spline through the first count points: the
// forward elimination and back substitution of its tridiagonal system, with
// the unknowns scaled to one sixth of the second derivatives.
void maketable(int32_t count, const int32_t* x, const int32_t* y, double* moment, double* interval,
               double* diagonal) {
    const int n = count;
    // Two points leave no inner moment to solve. The arrays keep their old contents, which is
    // harmless because sspl_get_curve draws a straight line then and does not read them.
    if (n < 3)
        return;
    // Natural end conditions: the curve has no curvature at its first and last point.
    moment[0] = 0;
    moment[n - 1] = 0;
    // Here diagonal[i + 1] temporarily holds the slope of interval i. Positions must be strictly
    // ascending, or this divides by zero; the add and move routines refuse equal positions for
    // that reason.
    for (int i = 0; i <= n - 2; ++i) {
        interval[i] = static_cast<double>(x[i + 1] - x[i]);
        diagonal[i + 1] = static_cast<double>(y[i + 1] - y[i]) / interval[i];
    }
    // Needs the slope in diagonal[1], so it must run before the next line replaces that slope with
    // the first pivot.
    moment[1] = (diagonal[2] - diagonal[1]) - interval[0] * moment[0];
    diagonal[1] = static_cast<double>(2 * (x[2] - x[0]));
    for (int i = 1; i <= n - 3; ++i) {
        // The pivot is always positive with ascending positions, as each diagonal term outweighs
        // its neighbours, so no row exchange is needed.
        const double t = interval[i] / diagonal[i];
        // Reads the slope in diagonal[i + 1] just before the following line overwrites it with a
        // pivot; swapping the two would corrupt the system.
        moment[i + 1] = (diagonal[i + 2] - diagonal[i + 1]) - moment[i] * t;
        diagonal[i + 1] = static_cast<double>(2 * (x[i + 2] - x[i])) - t * interval[i];
    }
    moment[n - 2] = moment[n - 2] - interval[n - 2] * moment[n - 1];
    // Runs from the last inner point down, since each moment needs the finished one to its right.
    // For (0,0), (1,1), (2,0) the right side is -1 - 1 = -2 and the pivot 2 * 2 = 4, giving a
    // moment of -0.5, a second derivative of -3.
    for (int i = n - 2; i >= 1; --i)
        moment[i] = (moment[i] - interval[i] * moment[i + 1]) / diagonal[i];
}

// Must follow every change to the points or their count. All moments are solved again, because
// moving one point affects the whole system.
void recompute(sspl_context* c) {
    maketable(c->count, c->x, c->y, c->moment, c->interval, c->diagonal);
}

// Clips to existing point indices, so count must already be up to date. With 10 points, index 4
// and above 4 the range is 1 to 8; index 1 gives 0 to 5.
void setRange(sspl_context* c, int32_t index, int32_t above) {
    c->mod_low = std::max(index - 3, 0);
    c->mod_high = std::min(index + above, c->count - 1);
}

// A cubic can swing past its control points, so the result is held to 0..ySize - 1: with 256
// levels, 260.3 becomes 255 and -3.2 becomes 0.
int32_t clampLevel(double v, int32_t ySize) {
    auto level = static_cast<int32_t>(v); // truncated toward zero
    if (level < 0)
        return 0;
    if (level >= ySize)
        return ySize - 1;
    return level;
}

} // namespace

extern "C" {

int sspl_init(sspl_context* c, int32_t x_size, int32_t y_size) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    // With a single position both starting points would fall on x = 0.
    if (x_size < 2 || y_size < 2)
        return SSPL_ERR_RANGE;
    // Also places the first point at (0, 0) and keeps valid at 0 until the record is complete.
    std::memset(c, 0, sizeof *c);
    c->x_size = x_size;
    c->y_size = y_size;
    c->count = 2;
    c->x[1] = x_size - 1;
    c->y[1] = y_size - 1;
    c->mod_low = 0;
    c->mod_high = x_size - 1;
    c->valid = 1;
    return SSPL_OK;
}

int sspl_get_points(const sspl_context* c, int32_t* count_out, int32_t* x_out, int32_t* y_out) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    // Each output may be null and is then skipped. Arrays of kSsplMaxPoints entries are always
    // large enough.
    if (count_out != nullptr)
        *count_out = c->count;
    for (int i = 0; i < c->count; ++i) {
        if (x_out != nullptr)
            x_out[i] = c->x[i];
        if (y_out != nullptr)
            y_out[i] = c->y[i];
    }
    return SSPL_OK;
}

int sspl_get_curve(const sspl_context* c, int32_t* table) {
    if (c == nullptr || table == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    const int n = c->count;
    if (n < 2)
        return SSPL_ERR_TOO_FEW;
    const int32_t* x = c->x;
    const int32_t* y = c->y;
    const int32_t xSize = c->x_size;
    // Before the first point: its level.
    for (int32_t X = 0; X < x[0] && X < xSize; ++X)
        table[X] = y[0];
    if (n == 2) {
        // Guards the division should both points share a position.
        const double slope =
            x[1] == x[0] ? 0.0
                         : static_cast<double>(y[1] - y[0]) / static_cast<double>(x[1] - x[0]);
        for (int32_t X = std::max(x[0], 0); X < x[1] && X < xSize; ++X) {
            // Adding 0.5 before the truncation rounds to the nearest level. From (0, 0) to (255,
            // 127), X = 100 gives 49.8 + 0.5 = 50.3, so level 50.
            const double v = (static_cast<double>(X - x[0]) * slope + y[0]) + 0.5;
            table[X] = clampLevel(v, c->y_size);
        }
    } else {
        for (int32_t X = std::max(x[0], 0); X < x[n - 1] && X < xSize; ++X) {
            // The interval with x[i] < X <= x[i + 1].
            int lo = 0, hi = n - 1;
            // Finds the first point at or after X. With points at 0, 100 and 255, X = 100 ends at
            // lo = 1 and uses interval 0, while X = 101 ends at lo = 2 and uses interval 1.
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (X <= x[mid])
                    hi = mid;
                else
                    lo = mid + 1;
            }
            // lo is 0 only when X sits on the first point, which has no interval to its left.
            const int i = lo == 0 ? 0 : lo - 1;
            const double h = static_cast<double>(x[i + 1] - x[i]);
            const double t = static_cast<double>(X - x[i]);
            const double a = c->moment[i];
            const double b = c->moment[i + 1];
            // The cubic in t, written in Horner form: t = 0 yields y[i] and t = h yields y[i + 1],
            // so neighbouring pieces join at the points.
            double v = y[i] + ((((static_cast<double>(y[i + 1] - y[i])) / h) - h * ((a + a) + b)) +
                               (3 * a + ((b - a) * t) / h) * t) *
                                  t;
            v = v + 0.5;
            table[X] = clampLevel(v, c->y_size);
        }
    }
    // From the last point on: its level.
    for (int32_t X = std::max(x[n - 1], 0); X < xSize; ++X)
        table[X] = y[n - 1];
    return SSPL_OK;
}

int sspl_add_point(sspl_context* c, int32_t x, int32_t y, int32_t* index_out) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    if (y < 0 || x < 1 || y >= c->y_size || x >= c->x_size - 1)
        return SSPL_ERR_RANGE;
    if (c->count == kSsplMaxPoints)
        return SSPL_ERR_FULL;
    // Still needed after the range check, because end points can be moved inwards: with the first
    // point at 20, x = 10 is in range but is refused here.
    if (x <= c->x[0] || x >= c->x[c->count - 1])
        return SSPL_ERR_ADD_POSITION;
    int j = 1;
    // Needs no bound on j, since x is already known to lie below the last point.
    while (c->x[j] < x)
        ++j;
    if (c->x[j] == x)
        return SSPL_ERR_ADD_POSITION;
    // Every check lies above this line, so a refused call changes nothing. The record counts as
    // uninitialised while its arrays are being shifted.
    c->valid = 0;
    // Goes from the top down so that no entry is overwritten before it has been copied.
    for (int k = c->count; k > j; --k) {
        c->x[k] = c->x[k - 1];
        c->y[k] = c->y[k - 1];
    }
    ++c->count;
    c->x[j] = x;
    c->y[j] = y;
    recompute(c);
    setRange(c, j, 4);
    c->valid = 1;
    if (index_out != nullptr)
        *index_out = j;
    return SSPL_OK;
}

int sspl_del_point(sspl_context* c, int32_t index) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    // Tested before the index, so with two points left even an index out of range reports
    // SSPL_ERR_TWO_LEFT.
    if (c->count == 2)
        return SSPL_ERR_TWO_LEFT;
    if (index < 0 || index >= c->count)
        return SSPL_ERR_RANGE;
    if (index == 0 || index == c->count - 1)
        return SSPL_ERR_END_POINT;
    c->valid = 0;
    for (int k = index; k < c->count - 1; ++k) {
        c->x[k] = c->x[k + 1];
        c->y[k] = c->y[k + 1];
    }
    --c->count;
    // After the decrement, count names the slot just vacated.
    c->x[c->count] = 0;
    c->y[c->count] = 0;
    recompute(c);
    setRange(c, index, 4);
    c->valid = 1;
    return SSPL_OK;
}

int sspl_move_point(sspl_context* c, int32_t index, int32_t x, int32_t y) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    // Unlike adding, moving permits positions 0 and x_size - 1, because end points may be moved
    // too.
    if (index < 0 || x < 0 || index >= c->count || y < 0 || x >= c->x_size || y >= c->y_size)
        return SSPL_ERR_RANGE;
    const int last = c->count - 1;
    // An end point has one neighbour to respect, an inner point two. With points at 0, 100 and 255
    // the first may go to 0..99 and the middle one to 1..254.
    if (index == 0) {
        if (x >= c->x[1])
            return SSPL_ERR_MOVE_ORDER;
    } else if (index == last) {
        if (x <= c->x[last - 1])
            return SSPL_ERR_MOVE_ORDER;
    } else if (x <= c->x[index - 1] || x >= c->x[index + 1]) {
        return SSPL_ERR_MOVE_ORDER;
    }
    c->valid = 0;
    c->x[index] = x;
    c->y[index] = y;
    recompute(c);
    setRange(c, index, 3);
    c->valid = 1;
    return SSPL_OK;
}

int sspl_get_modrange(const sspl_context* c, int32_t* low_out, int32_t* high_out) {
    if (c == nullptr)
        return SSPL_ERR_NULL;
    if (c->valid == 0)
        return SSPL_ERR_NOT_INIT;
    if (low_out != nullptr)
        *low_out = c->mod_low;
    if (high_out != nullptr)
        *high_out = c->mod_high;
    return SSPL_OK;
}

} // extern "C"
