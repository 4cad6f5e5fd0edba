// Which release of the system runs, for code that behaves differently on
// older releases. The tests compare a release number, the macOS AppKit
// version numbers 1404.0 (10.11), 1504.0 (10.12), 1561.0 (10.13) and 1671.0
// (10.14); on Linux the system counts as the newest release they name.
#pragma once

namespace qmk::common {

// The release number the plain functions below decide by.
inline constexpr double kSystemReleaseNumber = 1671.0;

enum class SystemReleaseTest {
    Is10_11,           // 1404.0 <= v < 1504.0
    Is10_12,           // 1504.0 <= v < 1561.0
    Is10_13,           // 1561.0 <= v < 1671.0
    Is10_12_OrLater,   // v >= 1504.0
    Is10_13_OrLater,   // v >= 1561.0
    Is10_14_OrLater,   // v >= 1671.0
    Is10_11_OrEarlier, // v < 1504.0
    Is10_12_OrEarlier, // v < 1561.0
    Is10_13_OrEarlier, // v < 1671.0
};

// The answer of the test for the release number v.
bool passesSystemReleaseTest(SystemReleaseTest test, double v);

} // namespace qmk::common

bool MQTIsSystemVersion10_11();
bool MQTIsSystemVersion10_12();
bool MQTIsSystemVersion10_13();
bool MQTIsSystemVersion10_12_OrLater();
bool MQTIsSystemVersion10_13_OrLater();
bool MQTIsSystemVersion10_14_OrLater();
bool MQTIsSystemVersion10_11_OrEarlier();
bool MQTIsSystemVersion10_12_OrEarlier();
bool MQTIsSystemVersion10_13_OrEarlier();
