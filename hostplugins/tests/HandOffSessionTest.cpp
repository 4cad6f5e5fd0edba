// The hand-off end to end inside one host: the stand-in host loads both
// plug-ins by file name and runs "Do It"; the automation plug-in starts the
// tests' stand-in program in the application's place, which connects with
// the application's own HostConnection and PSConnectionProvider and writes
// what it read.
#include "pshost/standin/PSStandInHost.h"
#include "qmk/hostplugin/PixelMerge.h"

#include <dp/testsupport/FileSystemWait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using pshost::HostDocument;
using pshost::PSStandInHost;

std::uint64_t sessionHash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::uint8_t b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

std::vector<std::uint8_t> sessionBytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The rows the export module makes of a whole 8- or 16-bit document.
std::vector<std::uint8_t> wholeRows(const HostDocument& d) {
    using namespace qmk::hostplugin;
    const bool wide = d.depth == 16;
    std::vector<std::vector<std::uint8_t>> narrow;
    std::vector<const void*> planes;
    auto add = [&](const std::vector<std::uint16_t>& plane) {
        if (wide) {
            planes.push_back(plane.data());
        } else {
            narrow.emplace_back(plane.begin(), plane.end());
            planes.push_back(narrow.back().data());
        }
    };
    narrow.reserve(d.planes.size() + 1);
    for (const auto& plane : d.planes) {
        add(plane);
    }
    if (!d.transparency.empty()) {
        add(d.transparency);
    }
    const std::size_t samples = d.planes.size();
    std::vector<std::uint8_t> rows(std::size_t(d.width) * d.height * samples * (wide ? 2 : 1));
    auto merge = d.mode == kPSModeGray   ? (wide ? mergeGray16 : mergeGray8)
                 : d.mode == kPSModeCMYK ? (wide ? mergeCMYK16 : mergeCMYK8)
                                         : (wide ? mergeRGB16 : mergeRGB8);
    merge(d.width, d.height, planes.data(), !d.transparency.empty(), rows.data());
    return rows;
}

HostDocument sunrise() {
    HostDocument d =
        PSStandInHost::makeDocument("Sunrise", 64, 48, kPSModeRGB, 8, [](int c, int x, int y) {
            return static_cast<std::uint16_t>((x * 3 + y * 5 + c * 70) % 256);
        });
    d.exif = std::string("II*\0\x08\0\0\0", 8) + std::string(40, 'e');
    d.icc = std::string(532, 'p');
    d.hResolution = d.vResolution = 300 << 16;
    return d;
}

HostDocument harbour() {
    HostDocument d = PSStandInHost::makeDocument(
        "Harbour at dusk", 40, 30, kPSModeRGB, 16,
        [](int c, int x, int y) {
            return static_cast<std::uint16_t>((x * 811 + y * 97 + c) % 32769);
        },
        [](int x, int y) {
            return static_cast<std::uint16_t>((x + y) % 3 == 0 ? 32768 : x * 800);
        });
    d.hResolution = d.vResolution = (72 << 16) | 0x8000; // 72.5
    return d;
}

class HandOff : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string plugins = std::getenv("MQT_HOSTPLUGIN_DIR");
        ASSERT_TRUE(host.loadAutomation(plugins + "/QZMQTPI01.plugin"));
        ASSERT_TRUE(host.loadExport(plugins + "/MarquettaExport.plugin"));
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        report = std::string(std::getenv("HOME")) + "/hostplugins-" + test->name() + ".report";
        ::unlink(report.c_str());
        setenv("MQT_TEST_APP_REPORT", report.c_str(), 1);
        unsetenv("MQT_TEST_APP_REQUESTS");
        host.documents = {sunrise(), harbour()};
        host.activeIndex = 1;
    }
    void TearDown() override {
        unsetenv("MQT_TEST_APP_MODE");
        if (HasFailure()) {
            std::ifstream in(report);
            for (std::string l; std::getline(in, l);) {
                std::cerr << "program: " << l.substr(0, 160) << "\n";
            }
        }
        ::unlink(report.c_str());
    }

    // Runs "Do It" with the program in the mode; what it reported.
    std::vector<std::string> doIt(const char* mode) {
        setenv("MQT_TEST_APP_MODE", mode, 1);
        EXPECT_EQ(host.runAutomation("PS Photoshop", "Do It"), 0);
        // The session may end before the program has written its last
        // line; it ends with "end".
        std::vector<std::string> lines;
        if (std::string(mode) == "exit") {
            return lines;
        }
        // Read again each time the report's folder changes.
        dptest::waitForChange(
            [&] {
                std::ifstream in(report);
                lines.clear();
                for (std::string line; std::getline(in, line);) {
                    lines.push_back(line);
                }
                return !lines.empty() && lines.back() == "end";
            },
            {std::filesystem::path(report).parent_path()}, std::chrono::seconds(120));
        return lines;
    }

    static std::string line(const std::vector<std::string>& lines, const std::string& start) {
        for (const std::string& l : lines) {
            if (l.rfind(start, 0) == 0) {
                return l;
            }
        }
        return "(no line " + start + ")";
    }

    PSStandInHost host;
    std::string report;
};

TEST_F(HandOff, ServesEveryDocumentInFullAndReturnsWhenTheApplicationQuits) {
    host.bundleVersion = "26 .1";
    const auto lines = doIt("read");
    const std::string name = "com.example.pshost26.1_MQTPlugin" + std::to_string(::getpid());
    EXPECT_EQ(line(lines, "launch"), "launch /PS " + name);
    EXPECT_EQ(line(lines, "count"), "count 0 2");
    EXPECT_EQ(line(lines, "current"), "current 0 0");
    EXPECT_EQ(line(lines, "version"), "version 0 2 26.1");
    EXPECT_EQ(line(lines, "name 0"), "name 0 0 Sunrise");
    EXPECT_EQ(line(lines, "name 1"), "name 1 0 Harbour at dusk");

    const HostDocument first = sunrise();
    const std::string exifHeader = {'\xFF', '\xE1', 0, 48 + 8, 'E', 'x', 'i', 'f', 0, 0};
    std::ostringstream spec0;
    spec0 << "spec 0 0 64x48 depth 8 format " << 1 << " profile 532 "
          << sessionHash(sessionBytes(first.icc)) << " exif 58 "
          << sessionHash(sessionBytes(exifHeader + first.exif)) << " res 300000 300000";
    // The colour format's value in the image library: RGB.
    std::string got = line(lines, "spec 0");
    const std::size_t format = got.find("format ");
    ASSERT_NE(format, std::string::npos) << got;
    got.replace(format + 7, 1, "1");
    EXPECT_EQ(got, spec0.str());
    EXPECT_NE(line(lines, "spec 1").find("40x30 depth 16"), std::string::npos);
    EXPECT_NE(line(lines, "spec 1").find("profile 0 "), std::string::npos);
    EXPECT_NE(line(lines, "spec 1").find("exif 0 "), std::string::npos);
    EXPECT_NE(line(lines, "spec 1").find("res 72500 72500"), std::string::npos);

    EXPECT_EQ(line(lines, "pixels 0"), "pixels 0 0 64x48 row 192 depth 8 hash " +
                                           std::to_string(sessionHash(wholeRows(first))));
    EXPECT_EQ(line(lines, "pixels 1"), "pixels 1 0 40x30 row 240 depth 16 hash " +
                                           std::to_string(sessionHash(wholeRows(harbour()))));
    // Every sample of both documents' channels was read.
    ASSERT_EQ(host.record.samplesRead.size(), 2u);
    EXPECT_GE(host.record.samplesRead[0], 64u * 48 * 3);
    EXPECT_GE(host.record.samplesRead[1], 40u * 30 * 4);
    EXPECT_EQ(host.record.modalSessions, 1);
    EXPECT_EQ(host.record.buffersAlive, 0);
}

TEST_F(HandOff, ReadsGrayAndCmykDocumentsAsTheirOwnRows) {
    host.documents = {
        PSStandInHost::makeDocument(
            "Gray", 33, 17, kPSModeGray, 8, [](int, int x, int y) { return (x * y) % 256; },
            [](int x, int) { return x * 7 % 256; }),
        PSStandInHost::makeDocument(
            "CMYK", 21, 9, kPSModeCMYK, 16,
            [](int c, int x, int y) { return (c * 9000 + x * 1500 + y) % 32769; }),
    };
    host.fullEdition = false;
    const auto lines = doIt("read");
    // A host without the "limited" key is the limited edition.
    EXPECT_EQ(line(lines, "version"), "version 0 4 26.1");
    EXPECT_NE(line(lines, "spec 0").find("33x17 depth 8 format 0"), std::string::npos);
    EXPECT_NE(line(lines, "spec 1").find("21x9 depth 16 format 1"), std::string::npos);
    EXPECT_EQ(line(lines, "pixels 0"),
              "pixels 0 0 33x17 row 33 depth 8 hash " +
                  std::to_string(sessionHash(wholeRows(host.documents[0]))));
    EXPECT_EQ(line(lines, "pixels 1"),
              "pixels 1 0 21x9 row 168 depth 16 hash " +
                  std::to_string(sessionHash(wholeRows(host.documents[1]))));
}

TEST_F(HandOff, AveragesAReducedRequestOnlyInPrintMode) {
    // Half of the 16-bit document with transparency, as a print and as a
    // preview.
    setenv("MQT_TEST_APP_REQUESTS", "1 20 15 0 0 0 0 3;1 20 15 0 0 0 0 1;1 40 30 0 0 0 0 3", 1);
    const auto lines = doIt("read");
    const HostDocument d = harbour();
    std::vector<const void*> planes = {d.planes[0].data(), d.planes[1].data(), d.planes[2].data(),
                                       d.transparency.data()};
    std::vector<std::uint8_t> averaged(20 * 15 * 6);
    qmk::hostplugin::mergeRGB16ByAreaAvarage(40, 30, 20, 15, planes.data(), true, averaged.data());
    // The host scales by taking every second pixel.
    HostDocument half = PSStandInHost::makeDocument(
        "", 20, 15, kPSModeRGB, 16,
        [&](int c, int x, int y) { return d.planes[c][(y * 2) * 40 + x * 2]; },
        [&](int x, int y) { return d.transparency[(y * 2) * 40 + x * 2]; });
    std::vector<std::string> pixels;
    for (const std::string& l : lines) {
        if (l.rfind("pixels 1 ", 0) == 0) {
            pixels.push_back(l);
        }
    }
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[1],
              "pixels 1 0 20x15 row 120 depth 16 hash " + std::to_string(sessionHash(averaged)));
    EXPECT_EQ(pixels[2], "pixels 1 0 20x15 row 120 depth 16 hash " +
                             std::to_string(sessionHash(wholeRows(half))));
    // At its own size the host's read is taken as it is.
    EXPECT_EQ(pixels[3], pixels[0]);
}

TEST_F(HandOff, ServesATrimmedAreaOfTheDocument) {
    setenv("MQT_TEST_APP_REQUESTS", "0 64 48 8 16 24 48 1;0 32 24 4 8 12 24 3", 1);
    const auto lines = doIt("read");
    const HostDocument d = sunrise();
    HostDocument area =
        PSStandInHost::makeDocument("", 32, 16, kPSModeRGB, 8, [&](int c, int x, int y) {
            return d.planes[c][(y + 8) * 64 + x + 16];
        });
    std::vector<std::string> pixels;
    for (const std::string& l : lines) {
        if (l.rfind("pixels 0 ", 0) == 0) {
            pixels.push_back(l);
        }
    }
    ASSERT_EQ(pixels.size(), 3u);
    EXPECT_EQ(pixels[1], "pixels 0 0 32x16 row 96 depth 8 hash " +
                             std::to_string(sessionHash(wholeRows(area))));
    // The same area of a half-size view, averaged from the document's pixels.
    std::vector<std::vector<std::uint8_t>> narrow;
    std::vector<const void*> planes;
    for (const auto& plane : area.planes) {
        narrow.emplace_back(plane.begin(), plane.end());
    }
    for (const auto& plane : narrow) {
        planes.push_back(plane.data());
    }
    std::vector<std::uint8_t> averaged(16 * 8 * 3);
    qmk::hostplugin::mergeRGB8ByAreaAvarage(32, 16, 16, 8, planes.data(), false, averaged.data());
    EXPECT_EQ(pixels[2],
              "pixels 0 0 16x8 row 48 depth 8 hash " + std::to_string(sessionHash(averaged)));
}

TEST_F(HandOff, RefusesPixelRequestsOutsideTheRequestedSize) {
    // An empty trimmed area, a trim past the size, a size too large to
    // answer (in 64 bits: 2^62 pixels), and a trimmed corner of an
    // enlargement that is answered.
    setenv("MQT_TEST_APP_REQUESTS",
           "0 64 48 10 10 10 20 3;0 64 48 0 0 49 64 3;0 2147483647 2147483647 0 0 0 0 3;"
           "0 128 96 0 0 2 3 3",
           1);
    const auto lines = doIt("read");
    std::vector<std::string> pixels;
    for (const std::string& l : lines) {
        if (l.rfind("pixels 0 ", 0) == 0) {
            pixels.push_back(l.substr(0, l.find(" ", 9)));
        }
    }
    ASSERT_EQ(pixels.size(), 5u);
    EXPECT_EQ(pixels[1], "pixels 0 1");
    EXPECT_EQ(pixels[2], "pixels 0 1");
    EXPECT_EQ(pixels[3], "pixels 0 2");
    EXPECT_EQ(pixels[4], "pixels 0 0");
    EXPECT_EQ(host.record.buffersAlive, 0);
}

TEST_F(HandOff, OffersOnlyTheLayoutDocumentInLayoutHostMode) {
    host.hostInfo = std::make_pair(2, 2);
    host.activeIndex = 2;
    const auto lines = doIt("read");
    EXPECT_EQ(line(lines, "version"), "version 0 5 26.1");
    EXPECT_EQ(line(lines, "count"), "count 0 1");
    EXPECT_EQ(line(lines, "current"), "current 0 0");
    EXPECT_EQ(line(lines, "name 0"), "name 0 0 Harbour at dusk");
    EXPECT_NE(line(lines, "spec 0").find("40x30 depth 16"), std::string::npos);
    EXPECT_EQ(line(lines, "name 1"), "(no line name 1)");
}

TEST_F(HandOff, NamesTitlesUpTo1023BytesAndRefusesUnreadableOnes) {
    host.documents[0].title = std::string(1023, 't');
    host.documents[1].title = std::string(1024, 'u');
    host.documents.push_back(host.documents[0]);
    host.documents.back().titleMissing = true;
    host.documents.push_back(host.documents[0]);
    host.documents.back().titleNotText = true;
    const auto lines = doIt("read");
    EXPECT_EQ(line(lines, "name 0"), "name 0 0 " + std::string(1023, 't'));
    EXPECT_EQ(line(lines, "name 1"), "name 1 3 ");
    EXPECT_EQ(line(lines, "name 2"), "name 2 0 ");
    EXPECT_EQ(line(lines, "name 3"), "name 3 3 ");
}

TEST_F(HandOff, AnswersUnsupportedDocumentsAndFailedReads) {
    host.documents.push_back(
        PSStandInHost::makeDocument("Lab", 8, 8, kPSModeLab, 8, [](int, int, int) { return 1; }));
    host.documents.push_back(PSStandInHost::makeDocument("Indexed", 8, 8, kPSModeIndexed, 8,
                                                         [](int, int, int) { return 1; }));
    host.documents.push_back(
        PSStandInHost::makeDocument("HDR", 8, 8, kPSModeRGB, 32, [](int, int, int) { return 1; }));
    host.faults.failChannelReads = true;
    const auto lines = doIt("read");
    // The export module's 4 reaches the application as its host error.
    EXPECT_EQ(line(lines, "spec 2"), "spec 2 7");
    EXPECT_EQ(line(lines, "spec 3"), "spec 3 7");
    EXPECT_EQ(line(lines, "spec 4"), "spec 4 7");
    EXPECT_EQ(line(lines, "pixels 0"), "pixels 0 3");
    EXPECT_EQ(host.record.buffersAlive, 0);
}

TEST_F(HandOff, EndsWhenTheStartedProgramExitsWithoutConnecting) {
    doIt("exit");
    EXPECT_EQ(host.record.modalSessions, 1);
    // The host is usable: the next hand-off runs in full.
    const auto lines = doIt("read");
    EXPECT_EQ(line(lines, "count"), "count 0 2");
    EXPECT_EQ(host.record.modalSessions, 2);
}

TEST_F(HandOff, EndsWhenAFrameIsOverTheLimitOrCutShortOrThePeerVanishesMidTransfer) {
    EXPECT_EQ(line(doIt("oversize"), "closed"), "closed");
    EXPECT_EQ(line(doIt("short"), "cut"), "cut 10");
    EXPECT_EQ(line(doIt("vanish"), "sent"), "sent");
    EXPECT_EQ(host.record.modalSessions, 3);
    EXPECT_EQ(host.record.buffersAlive, 0);
}

// A request that arrives in parts does not hold the host: its session goes
// on turning while the rest travels, and the request is served once whole.
TEST_F(HandOff, TheHostsSessionTurnsWhileARequestArrivesInParts) {
    std::vector<std::int64_t> turns;
    host.onModalTurn = [&turns] {
        turns.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count());
    };
    const auto lines = doIt("stall");
    host.onModalTurn = nullptr;
    EXPECT_EQ(line(lines, "reply"), "reply came");
    const std::string began = line(lines, "stall ");
    const std::string ended = line(lines, "resume ");
    ASSERT_EQ(began.rfind("stall ", 0), 0u) << began;
    ASSERT_EQ(ended.rfind("resume ", 0), 0u) << ended;
    const std::int64_t from = std::stoll(began.substr(6));
    const std::int64_t to = std::stoll(ended.substr(7));
    // The second half of the stall: the request's first bytes were there
    // long before, so a session waiting for the rest would make no turn.
    const std::int64_t middle = from + (to - from) / 2;
    const auto during = std::count_if(turns.begin(), turns.end(),
                                      [&](std::int64_t at) { return at > middle && at < to; });
    EXPECT_GT(during, 0) << "no turn of the host's session late in the peer's stall";
}

TEST_F(HandOff, ListensPrivatelyForOneClientOfThisUser) {
    const auto lines = doIt("peek");
    EXPECT_EQ(line(lines, "modes"), "modes 600 700");
    // A second client waits unserved while the first is connected.
    EXPECT_EQ(line(lines, "second"), "second 3");
    EXPECT_EQ(line(lines, "first"), "first 0 2");
}

TEST_F(HandOff, RefusesAPeerOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to connect as another user";
    }
    // A runtime folder of this test's own, opened to the user nobody by the
    // program for the one connection. It lies in /run (root's, which every
    // user may pass), as the test folders lie in a home that may be private
    // (0700), as a fresh machine's home is.
    const std::string root = "/run/mqt-foreign-run-" + std::to_string(::getpid());
    std::filesystem::remove_all(root);
    ASSERT_EQ(::mkdir(root.c_str(), 0711), 0) << root;
    ::chmod(root.c_str(), 0711);
    const std::string previous = std::getenv("XDG_RUNTIME_DIR");
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    const auto lines = doIt("foreign");
    setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    std::filesystem::remove_all(root);
    // The peer of the user nobody got no answer; this user's was served.
    EXPECT_EQ(line(lines, "foreign"), "foreign 1");
    EXPECT_EQ(line(lines, "first"), "first 0 2");
}

TEST_F(HandOff, DoItWhileConnectedReturnsAtOnce) {
    int nested = -1;
    host.onModalTurn = [&] {
        if (nested == -1) {
            nested = host.runAutomation("PS Photoshop", "Do It");
        }
    };
    doIt("read");
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(host.record.modalSessions, 1);
}

// An error thrown inside the session (here by the host's modal turn) ends
// it as the application's letting go does: the application's connection is
// closed and the next "Do It" runs a session of its own in full, rather
// than returning at once as if the first were still running.
TEST_F(HandOff, AnErrorThrownInsideTheSessionEndsItAndTheNextDoItRunsInFull) {
    const struct {
        const char* when;
        std::function<bool()> throwNow;
    } cases[] = {
        {"before the application connects", [] { return true; }},
        {"while the application reads", [this] { return host.record.exportsPlayed > 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        const int sessions = host.record.modalSessions;
        bool thrown = false;
        host.onModalTurn = [&] {
            if (!thrown && c.throwNow()) {
                thrown = true;
                throw std::runtime_error("the host's turn failed");
            }
        };
        doIt("read");
        host.onModalTurn = nullptr;
        EXPECT_TRUE(thrown);
        ::unlink(report.c_str());
        const auto lines = doIt("read");
        EXPECT_EQ(host.record.modalSessions, sessions + 2);
        EXPECT_EQ(line(lines, "count"), "count 0 2");
        EXPECT_EQ(line(lines, "pixels 1"), "pixels 1 0 40x30 row 240 depth 16 hash " +
                                               std::to_string(sessionHash(wholeRows(harbour()))));
        EXPECT_EQ(host.record.buffersAlive, 0);
        ::unlink(report.c_str());
    }
}

TEST_F(HandOff, SelectorsKeepOrDestroyTheInterface) {
    // Unload without a service leaves everything; About keeps the service;
    // Unload and Shutdown with one select document 1 as they destroy it.
    host.runAutomation("SP Access", "Unload");
    EXPECT_EQ(host.record.selections, 0);
    doIt("exit");
    host.activeIndex = 2;
    host.runAutomation("SP Interface", "About");
    ASSERT_EQ(host.record.alerts.size(), 1u);
    EXPECT_EQ(host.record.alerts[0].rfind("Marquetta\n\nVersion ", 0), 0u) << host.record.alerts[0];
    const int before = host.record.selections;
    host.runAutomation("SP Access", "Unload");
    EXPECT_EQ(host.record.selections, before + 1);
    EXPECT_EQ(host.record.selected.back(), 1);
    host.runAutomation("SP Access", "Unload");
    EXPECT_EQ(host.record.selections, before + 1);
    host.runAutomation("SP Interface", "Shutdown");
    EXPECT_EQ(host.record.selections, before + 1);
}

TEST_F(HandOff, AnExportFromTheMenuOutsideAHandOffChangesNothing) {
    const std::vector<std::uint16_t> before = host.documents[0].planes[0];
    host.runExportFromMenu();
    EXPECT_EQ(host.record.exportRuns, 1);
    EXPECT_EQ(host.record.samplesRead[0], 0u);
    EXPECT_EQ(host.documents[0].planes[0], before);
    EXPECT_EQ(host.record.buffersAlive, 0);
}

} // namespace
