// Fresh per-user folders for each test (XDG data and configuration folders of
// its own), a clock the test sets, small file helpers and a favourite record
// whose every part is valid.
#pragma once

#include "qmk/common/PlatformServices.h"
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qmk::testing {

// A clock that stands where the test puts it; local time is UTC.
class SetClock : public common::IClock {
public:
    // The same instant appears in validFavorite() as the digits of the file name, 20240131093015,
    // and as the time of the print history entry. Change all three together if tests are to keep
    // comparing them.
    std::time_t time = 1706693415; // 2024-01-31 09:30:15 UTC
    std::time_t now() const override { return time; }
    // Returns false when gmtime_r cannot express the time, for example when the year overflows;
    // `out` is then not to be used.
    bool toLocalTime(std::time_t t, std::tm& out) const override {
        return ::gmtime_r(&t, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t t, std::tm& out) const override {
        return ::gmtime_r(&t, &out) != nullptr;
    }
};

class UserDataTree : public ::testing::Test {
protected:
    // The variables are redirected before the path cache is reset and the clock is installed last,
    // so a test body starts with nothing remembered from an earlier test.
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run at the same time apart: test B of suite A
        // in process 4711 gets "A.B.4711". Without a cache variable the folder lands under the
        // working directory.
        root_ = std::filesystem::path(cache ? cache : ".") / "marquetta-tests" /
                (std::string(info->test_suite_name()) + "." + info->name() + "." +
                 std::to_string(::getpid()));
        // A crashed run may have left a folder with the same name, since process ids are reused.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable is kept as an empty string, which the XDG rules treat like an
            // unset one.
            saved_.emplace_back(name, std::getenv(name) ? std::getenv(name) : "");
        }
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        model::UserDataPath::resetForTesting();
        // The installed services are kept whole for TearDown; the copy differs from them only in
        // its clock.
        services_ = common::platformServices();
        auto services = services_;
        // The pointer is shared, so a test that assigns clock_->time moves the time for the code
        // under test at once.
        services.clock = clock_;
        common::installPlatformServices(services);
    }
    void TearDown() override {
        common::installPlatformServices(services_);
        for (const auto& [name, value] : saved_) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        // Must follow the restored variables; otherwise a path found under this test's folder
        // could outlive the folder.
        model::UserDataPath::resetForTesting();
        std::filesystem::remove_all(root_);
    }

    // The names in a folder, sorted; empty when it is missing.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code error;
        // With the error code, a folder that cannot be opened gives an end iterator instead of an
        // exception, so the loop is skipped.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified; sorting lets a test compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string readText(const std::string& path) {
        // A missing file reads as an empty string, so a test that must tell the two apart has to
        // check existence itself.
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    static void writeText(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Appends white space after the document until the file is one byte
    // over the size cap of a document: the text still reads as XML.
    static void growPastDocumentCap(const std::string& path, size_t cap) {
        // The file must exist, or file_size throws, and must not exceed cap + 1 bytes, because the
        // unsigned difference below would wrap. A 300-byte file and a cap of 1000 give 701 spaces
        // and a final size of 1001.
        const size_t size = std::filesystem::file_size(path);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        // One block of 1 MiB is written repeatedly, so memory use does not grow with the cap: 2.5
        // MiB takes two full writes and one of half a block.
        const std::string spaces(1 << 20, ' ');
        for (size_t left = cap + 1 - size; left > 0;) {
            const size_t n = std::min(left, spaces.size());
            out.write(spaces.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    }
    // The text with the first `from` replaced; the test fails when it is
    // not there.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        // EXPECT is used because ASSERT cannot return from a function that has a result. The test
        // goes on with the text unchanged, hence the check that follows.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
        return text;
    }

    std::filesystem::path root_;
    std::shared_ptr<SetClock> clock_ = std::make_shared<SetClock>();

private:
    common::PlatformServices services_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// A record whose every part is valid: a standard two-page layout on an A4
// sheet of a network printer.
inline model::favorite::FavoriteInfoData validFavorite() {
    using namespace model::favorite;
    // The characters < > & in the name have to be escaped in XML, so a round trip through a file
    // tests the escaping too.
    FavoriteInfoData data("Summer <prints> & more", "Favorite_20240131093015.xml",
                          FavoriteInfoData::TypeFavorite);
    data.printerInfo = {"Studio 10", "SN-0042", "192.168.1.20", 0, 7, 2};
    data.layoutCategoryType = {0, "Standard"};
    auto& p = data.printSetting;
    p.currentMediaType = {{"matte", "Matte"}};
    // A4 is 210 x 297 mm, given here in 1/100 mm.
    p.currentPaperSize = {{"A4", "A4"}, false, {21000, 29700}};
    p.currentInputBin = {{"rear", "Rear tray"}, false, 1};
    p.currentPrintQuality = {2, "Fine"};
    p.currentPrintQuality.isExisting = true;
    p.currentClearCoat = 0;
    auto& s = data.galleryWrap.frameSetting;
    s.currentImageSplit = {0, "None"};
    // Eight by ten inches in 1/100 mm: 8 x 2540 = 20320 and 10 x 2540 = 25400.
    s.currentFrameSize = {1, "8x10", "8 x 10", {20320, 25400}, false};
    s.currentFrameThickness = {1, "Thin", 200, false};
    s.foldingAmount = {true, 500};
    s.currentFrameSideEffect = {2, "Mirror"};
    auto& layout = data.layout;
    layout.currentLayoutTypeInfo = {1, "Two up", "", 1};
    layout.setting.currentMarginAlignment = {1, "Centred"};
    layout.setting.currentCenterAlignment = {0, "None"};
    layout.setting.currentImagePositionType = {0, "Size"};
    layout.setting.registrationMarks.isUsingCenterMarks = true;
    layout.setting.registrationMarks.offsetPosition = 0;
    // The sequence ]]> ends a CDATA section, so this text survives only if the writer escapes or
    // splits it.
    layout.setting.text.HeaderText = "Header ]]> text";
    layout.setting.text.IsPrintHeaderSettings = true;
    layout.currentLayoutInfo.orientation = 1;
    layout.currentLayoutInfo.currentLayoutPageIndex = 1;
    // The pages must exist before they are indexed below. With two of them, the current page index
    // 1 set above is the last valid one.
    layout.currentLayoutInfo.pages.resize(2);
    // The -100 makes the sign of a coordinate part of the record. The closing numbers run on
    // across the pages: 0 and 1 here, 2 on the next page.
    layout.currentLayoutInfo.pages[0].imageSlots = {{false, {-100, 200, 5000, 4000}, true, 0},
                                                    {true, {6000, 1000, 5000, 4000}, false, 1}};
    layout.currentLayoutInfo.pages[1].imageSlots = {{true, {1000, 1000, 254, 254}, true, 2}};
    auto& c = data.colorManagement;
    c.currentColorMode = {0, "ICC profile"};
    c.currentProfile = {false, "Matte.icc", "/usr/share/color/icc/Matte.icc"};
    c.currentMatchingMethod = {1, "Perceptual"};
    auto& k = data.correctionSettings;
    // The eight values from here to darkerToneValue all differ and two are negative, so a swapped
    // field or a lost sign shows up in a comparison.
    k.colorBalanceC = 1;
    k.colorBalanceY = -2;
    k.colorBalanceM = 3;
    k.brightness = 4;
    k.contrast = -5;
    k.highlight = 6;
    k.shadow = 7;
    k.darkerToneValue = 8;
    k.currentMonochroContrasty = {1, "Hard"};
    k.currentMonochroTone = {2, "Warm"};
    k.currentMonochroTone.point = {3, -4};
    k.monochromePoint = {5, 6};
    k.currentToneCurveChannel = {4, "Gray"};
    // The first coordinates rise strictly from 0 to 255, while the second ones lie above them at
    // 64 and 192 and below at 128, so the curve is not the identity.
    k.toneCurves.gray = {4, {{0, 0}, {64, 70}, {128, 120}, {192, 200}, {255, 255}}};
    data.printHistory = {0, "IMG_0001.JPG", 1706693415, 7, "first"};
    return data;
}

} // namespace qmk::testing
