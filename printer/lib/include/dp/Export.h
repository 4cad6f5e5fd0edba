// Marks the classes and functions the printer library exports; everything
// else in the library stays hidden.
#pragma once

#define DP_EXPORT __attribute__((visibility("default")))
