// The system version from os-release, padded to three numbers.
#include "qmk/analyticsclient/GASystemVersion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qmk::common {
namespace {

TEST(GASystemVersion, PadsVersionIdToThreeNumbers) {
    struct Case {
        const char* file;
        const char* text;
        float major;
    };
    // Each part is read as a number, so 22.04.3 loses its zero and becomes 22.4.3. The major
    // number of 13.6 is 13, but 10.15 keeps its second part.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"13\"\n", "13.0.0", 13.0f},
        {"VERSION_ID=13.6\n", "13.6.0", 13.0f},
        {"VERSION_ID='22.04.3'\n", "22.4.3", 22.0f},
        {"VERSION_ID=\"10.15\"\n", "10.15.0", 10.15f},
        {"NAME=Debian\nPRETTY_NAME=\"Debian trixie/sid\"\n", "0.0.0", 0.0f},
    };
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path file =
        std::filesystem::path(cache ? cache : ".") / "system-version-test-os-release";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is read back.
        std::ofstream(file) << c.file;
        const GASystemVersion version = GASystemVersion::fromOsRelease(file.string());
        EXPECT_EQ(version.text(), c.text) << c.file;
        EXPECT_FLOAT_EQ(version.majorNumber(), c.major) << c.file;
    }
    std::filesystem::remove(file);
    // A path below a file that was just removed cannot exist, which makes this the unreadable
    // case.
    EXPECT_EQ(GASystemVersion::fromOsRelease((file / "missing").string()).text(), "0.0.0");
}

} // namespace
} // namespace qmk::common
