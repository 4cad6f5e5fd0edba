// Tone-curve spline: 2 to 16 control points turned into a table with one
// integer output level per integer input position, through a natural cubic
// spline (a straight line with two points). All state lives in a record the
// caller owns; nothing is allocated. Every routine returns 0 or a code below,
// and a routine that fails leaves the record as it was.
#pragma once

#include <cstdint>

extern "C" {

enum {
    SSPL_OK = 0,
    SSPL_ERR_NULL = 1,          // the record (or table) pointer is null
    SSPL_ERR_RANGE = 2,         // an argument is out of range
    SSPL_ERR_NOT_INIT = 3,      // the record is not initialised
    SSPL_ERR_FULL = 11,         // add: the record already holds 16 points
    SSPL_ERR_ADD_POSITION = 12, // add: X not strictly inside, or taken
    SSPL_ERR_TWO_LEFT = 13,     // delete: only two points are left
    SSPL_ERR_END_POINT = 14,    // delete: the first or last point was named
    SSPL_ERR_MOVE_ORDER = 15,   // move: X would not lie strictly between the neighbours
    SSPL_ERR_TOO_FEW = 101,     // get_curve: fewer than 2 points
};

inline constexpr int kSsplMaxPoints = 16;

struct sspl_context {
    int32_t valid;
    int32_t x_size;
    int32_t y_size;
    int32_t count;
    int32_t x[kSsplMaxPoints];
    int32_t y[kSsplMaxPoints];
    double interval[kSsplMaxPoints];
    double diagonal[kSsplMaxPoints];
    double moment[kSsplMaxPoints]; // one sixth of the second derivative
    int32_t mod_low;
    int32_t mod_high;
};

// Two points, (0, 0) and (x_size - 1, y_size - 1).
int sspl_init(sspl_context* context, int32_t x_size, int32_t y_size);
int sspl_get_points(const sspl_context* context, int32_t* count_out, int32_t* x_out,
                    int32_t* y_out);
// Fills table[0 .. x_size - 1] with values in 0 .. y_size - 1.
int sspl_get_curve(const sspl_context* context, int32_t* table);
int sspl_add_point(sspl_context* context, int32_t x, int32_t y, int32_t* index_out);
int sspl_del_point(sspl_context* context, int32_t index);
int sspl_move_point(sspl_context* context, int32_t index, int32_t x, int32_t y);
int sspl_get_modrange(const sspl_context* context, int32_t* low_out, int32_t* high_out);

} // extern "C"
