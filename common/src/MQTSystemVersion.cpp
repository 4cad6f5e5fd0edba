// The release tests.
#include "qmk/common/MQTSystemVersion.h"

namespace qmk::common {

namespace {

constexpr double k10_11 = 1404.0;
constexpr double k10_12 = 1504.0;
constexpr double k10_13 = 1561.0;
constexpr double k10_14 = 1671.0;

bool passes(SystemReleaseTest test) {
    return passesSystemReleaseTest(test, kSystemReleaseNumber);
}

} // namespace

bool passesSystemReleaseTest(SystemReleaseTest test, double v) {
    switch (test) {
    case SystemReleaseTest::Is10_11:
        return k10_11 <= v && v < k10_12;
    case SystemReleaseTest::Is10_12:
        return k10_12 <= v && v < k10_13;
    case SystemReleaseTest::Is10_13:
        return k10_13 <= v && v < k10_14;
    case SystemReleaseTest::Is10_12_OrLater:
        return v >= k10_12;
    case SystemReleaseTest::Is10_13_OrLater:
        return v >= k10_13;
    case SystemReleaseTest::Is10_14_OrLater:
        return v >= k10_14;
    case SystemReleaseTest::Is10_11_OrEarlier:
        return v < k10_12;
    case SystemReleaseTest::Is10_12_OrEarlier:
        return v < k10_13;
    case SystemReleaseTest::Is10_13_OrEarlier:
        return v < k10_14;
    }
    return false;
}

} // namespace qmk::common

using qmk::common::SystemReleaseTest;

bool MQTIsSystemVersion10_11() {
    return qmk::common::passes(SystemReleaseTest::Is10_11);
}
bool MQTIsSystemVersion10_12() {
    return qmk::common::passes(SystemReleaseTest::Is10_12);
}
bool MQTIsSystemVersion10_13() {
    return qmk::common::passes(SystemReleaseTest::Is10_13);
}
bool MQTIsSystemVersion10_12_OrLater() {
    return qmk::common::passes(SystemReleaseTest::Is10_12_OrLater);
}
bool MQTIsSystemVersion10_13_OrLater() {
    return qmk::common::passes(SystemReleaseTest::Is10_13_OrLater);
}
bool MQTIsSystemVersion10_14_OrLater() {
    return qmk::common::passes(SystemReleaseTest::Is10_14_OrLater);
}
bool MQTIsSystemVersion10_11_OrEarlier() {
    return qmk::common::passes(SystemReleaseTest::Is10_11_OrEarlier);
}
bool MQTIsSystemVersion10_12_OrEarlier() {
    return qmk::common::passes(SystemReleaseTest::Is10_12_OrEarlier);
}
bool MQTIsSystemVersion10_13_OrEarlier() {
    return qmk::common::passes(SystemReleaseTest::Is10_13_OrEarlier);
}
