// The printer profile a photographer chooses in the Color Management group:
// on a private Xvfb with the emulator's printer registered, a profile of the
// user's own in the user's profile folder (an RGB printer profile whose black
// prints at a third of white) and a real JPEG placed on the page, the
// Printer Profile pop-up lists the automatic entry first and the user's
// profile among the others; the profile clicked in it is the one Confirm
// Printing names, the one the Print History keeps, and the one the page is
// converted with (its photograph printed darker than with the automatic
// profile, as the lifted black asks). A colour mode without a profile
// disables the pop-up; a profile damaged after it was listed is refused
// with a message; a chosen profile damaged or removed before the print
// stops the print with a message naming it, nothing sent, and prints once
// it is back. Pointer only, but for the file dialog's typed name and the
// print's keys.
#include "PhotoPrintFixture.h"

#include "mqt_test/PrinterProfile.h"

#include <lcms2.h>

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace printer_profile {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kOwnProfile = "Test Lifted Black";
constexpr const char* kMain = "^Marquetta$";

// The mean colour of the sheet's pixels that are not paper white: the
// photograph as printed.
struct MeanColour {
    double red = 0;
    double green = 0;
    double blue = 0;
    size_t count = 0;
    double sum() const { return red + green + blue; }
};

MeanColour printedPhoto(const fs::path& page) {
    const printeremu::RgbPicture sheet = printeremu::readRgbPng(page);
    MeanColour mean;
    for (size_t at = 0; at + 2 < sheet.rgb.size(); at += 3) {
        const int r = sheet.rgb[at], g = sheet.rgb[at + 1], b = sheet.rgb[at + 2];
        if (r + g + b < 600) {
            mean.red += r;
            mean.green += g;
            mean.blue += b;
            ++mean.count;
        }
    }
    if (mean.count > 0) {
        mean.red /= static_cast<double>(mean.count);
        mean.green /= static_cast<double>(mean.count);
        mean.blue /= static_cast<double>(mean.count);
    }
    return mean;
}

class PrinterProfileTest : public qmk::testing::PhotoPrintFixture {
protected:
    PrinterProfileTest()
        : PhotoPrintFixture("PrinterProfile") {}

    // The user's own printer profile in the user's profile folder, named by
    // its description.
    void SetUp() override {
        PhotoPrintFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        writeOwnProfile();
    }
    fs::path ownProfileFile() const { return home_ / "data" / "icc" / "TestLiftedBlack.icc"; }
    void writeOwnProfile() {
        const fs::path folder = ownProfileFile().parent_path();
        fs::create_directories(folder);
        const std::vector<uint8_t> bytes = mqt_test::printerProfile(1.0 / 3);
        cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.data(), bytes.size());
        ASSERT_NE(profile, nullptr);
        cmsMLU* description = cmsMLUalloc(nullptr, 1);
        ASSERT_TRUE(cmsMLUsetASCII(description, "en", "US", kOwnProfile));
        ASSERT_TRUE(cmsWriteTag(profile, cmsSigProfileDescriptionTag, description));
        cmsMLUfree(description);
        ASSERT_TRUE(cmsSaveProfileToFile(profile, ownProfileFile().c_str()));
        cmsCloseProfile(profile);
    }
    // The user's own profile picked from the pop-up and shown as chosen.
    void chooseOwnProfile() {
        const size_t main = visibleWindows();
        const auto popUp = profilePopUp();
        ASSERT_TRUE(popUp && clickOpening(popUp->rect.centerX(), popUp->rect.centerY()))
            << "no Printer Profile pop-up";
        ASSERT_NE(openRows(2).size(), 0U);
        ASSERT_TRUE(clickControl("list item", kOwnProfile));
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
        ASSERT_TRUE(waitControl("combo box", kOwnProfile, kMain)) << "the choice is not shown";
    }

    // The Printer Profile pop-up, the settings panel turned until it is in
    // sight above the panel's middle (clear of the print job manager's
    // window, which a print opens at the screen's foot) or the panel's foot
    // is reached.
    std::optional<qmk::testing::AccessibleControl> profilePopUp() {
        const auto panel = inSettingsPanel();
        if (!panel) {
            return std::nullopt;
        }
        std::optional<qmk::testing::AccessibleControl> last;
        for (int turns = 0; turns < 30; ++turns) {
            const auto found = controls("combo box", "Printer Profile", kMain);
            if (!found.empty()) {
                const auto& now = found.front();
                if (now.rect.centerY() < panel->second || (last && last->rect == now.rect)) {
                    return now;
                }
                last = now;
            }
            wheelDown(panel->first, panel->second, 1);
        }
        return waitControl("combo box", "Printer Profile", kMain);
    }
    // The rows of the open pop-up's list, top to bottom.
    std::vector<std::string> openRows(size_t least) {
        std::vector<std::string> rows;
        waitUntil(
            [&] {
                rows.clear();
                for (const auto& control : accessibleTree()) {
                    if (control.role == "list item" && control.rect.width > 0) {
                        rows.push_back(control.name);
                    }
                }
                return rows.size() >= least;
            },
            30s);
        return rows;
    }
    // The confirmation's text as a user copies it.
    std::string confirmationText() {
        std::optional<qmk::testing::AccessibleControl> lines;
        waitUntil(
            [&] {
                for (auto& control : accessibleTree("^Confirm Printing$")) {
                    if (control.role == "text" && control.rect.width > 0) {
                        lines = std::move(control);
                        return true;
                    }
                }
                return false;
            },
            30s);
        if (!lines || !click(lines->rect.centerX(), lines->rect.centerY()) ||
            !keys({"ctrl+a", "ctrl+c"})) {
            ADD_FAILURE() << "the confirmation shows no text";
            return {};
        }
        std::string text;
        waitUntil(
            [&] {
                text = clipboard();
                return text.find("Printer Profile:") != std::string::npos;
            },
            10s);
        return text;
    }
    // The Printer Profile row's value in the Print History's Basic Settings
    // of its newest print (the colour management's rows follow the
    // layout's, at the table's foot: the table turned until it shows).
    std::string historyProfile() {
        constexpr const char* kTitle = "^Print History and Favorites$";
        if (!clickControlOpening("menu item", "Printer", kMain) ||
            !clickControl("menu item", "Print History…") || !waitWindow(kTitle, 30s)) {
            ADD_FAILURE() << "no Print History window";
            return {};
        }
        const auto table = waitControl("table", "Basic Settings", kTitle);
        if (!table) {
            return {};
        }
        std::string value;
        waitUntil(
            [&] {
                const auto tree = accessibleTree(kTitle);
                for (size_t at = 0; at + 1 < tree.size(); ++at) {
                    if (tree[at].role == "table cell" && tree[at].name == "Printer Profile" &&
                        tree[at].rect.width > 0 && tree[at + 1].role == "table cell") {
                        value = tree[at + 1].name;
                        return true;
                    }
                }
                wheelDown(table->rect.centerX(), table->rect.centerY(), 3);
                return false;
            },
            60s);
        screen("history");
        keys({"Escape"});
        waitGone(kTitle, 30s);
        return value;
    }
};

// The automatic profile printed first, then the user's own chosen from the
// pop-up by the pointer: each print is confirmed and kept under its profile,
// and the lifted black darkens the photograph's print.
TEST_F(PrinterProfileTest, TheProfileClickedIsConfirmedPrintedAndKeptInTheHistory) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());

    auto popUp = profilePopUp();
    ASSERT_TRUE(popUp) << "no Printer Profile pop-up";
    EXPECT_EQ(popUp->name, "Auto") << "the automatic entry is not the one chosen";
    EXPECT_TRUE(popUp->is("enabled"));

    std::string confirmed;
    PrintedJob automatic;
    ASSERT_NO_FATAL_FAILURE(
        printedJob(*program, &automatic, [&] { confirmed = confirmationText(); }));
    EXPECT_NE(confirmed.find("Printer Profile: Auto ("), std::string::npos) << confirmed;

    const size_t main = visibleWindows();
    popUp = profilePopUp();
    ASSERT_TRUE(popUp && clickOpening(popUp->rect.centerX(), popUp->rect.centerY()));
    screen("pop-up-open");
    const std::vector<std::string> rows = openRows(2);
    ASSERT_GE(rows.size(), 2U);
    EXPECT_EQ(rows.front(), "Auto");
    EXPECT_NE(std::find(rows.begin(), rows.end(), kOwnProfile), rows.end())
        << "the user's own profile is not offered";
    ASSERT_TRUE(clickControl("list item", kOwnProfile));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    EXPECT_TRUE(waitControl("combo box", kOwnProfile, kMain)) << "the choice is not shown";
    screen("own-chosen");

    confirmed.clear();
    PrintedJob own;
    ASSERT_NO_FATAL_FAILURE(printedJob(*program, &own, [&] { confirmed = confirmationText(); }));
    EXPECT_NE(confirmed.find(std::string("Printer Profile: ") + kOwnProfile + "\n"),
              std::string::npos)
        << confirmed;
    // The history names the profile by its file.
    EXPECT_EQ(historyProfile(), "TestLiftedBlack.icc");

    // The automatic profile reproduces the photograph's colour; the lifted
    // black prints it with less ink in every channel's value.
    const MeanColour before = printedPhoto(automatic.page);
    const MeanColour after = printedPhoto(own.page);
    ASSERT_GT(before.count, 1000U) << automatic.page;
    ASSERT_GT(after.count, 1000U) << own.page;
    // Kept beside each other with the screen pictures.
    fs::copy_file(automatic.page, screenshots() / "PrinterProfile-page-automatic.png",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(own.page, screenshots() / "PrinterProfile-page-own.png",
                  fs::copy_options::overwrite_existing);
    SCOPED_TRACE(testing::Message()
                 << "printed with the automatic profile " << before.red << ", " << before.green
                 << ", " << before.blue << "; with " << kOwnProfile << " " << after.red << ", "
                 << after.green << ", " << after.blue);
    EXPECT_NEAR(before.red, kRed, 24);
    EXPECT_NEAR(before.green, kGreen, 24);
    EXPECT_NEAR(before.blue, kBlue, 24);
    EXPECT_LT(after.red, before.red);
    EXPECT_LT(after.green, before.green);
    EXPECT_LT(after.blue, before.blue);
    EXPECT_LT(after.sum(), before.sum() - 60) << "the prints hardly differ";

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// A colour mode without a printer profile disables the pop-up; the ICC
// profile mode enables it again, its choice kept.
TEST_F(PrinterProfileTest, AColourModeWithoutAProfileDisablesThePopUp) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());
    const auto popUp = profilePopUp();
    ASSERT_TRUE(popUp) << "no Printer Profile pop-up";
    ASSERT_TRUE(popUp->is("enabled"));
    const std::string chosen = popUp->name;
    const auto enabled = [&] {
        const auto found = controls("combo box", "Printer Profile", kMain);
        return found.empty() ? std::optional<bool>() : std::optional(found.front().is("enabled"));
    };
    for (const char* mode : {"Driver Matching", "No Color Management", "Grayscale"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(choosePopUpEntry("Color Mode", mode, kMain));
        EXPECT_TRUE(waitUntil([&] { return enabled() == std::optional(false); }, 30s))
            << "the pop-up stays enabled";
    }
    screen("grayscale");
    ASSERT_TRUE(choosePopUpEntry("Color Mode", "ICC Profile", kMain));
    EXPECT_TRUE(waitUntil([&] { return enabled() == std::optional(true); }, 30s))
        << "the pop-up stays disabled";
    EXPECT_TRUE(waitControl("combo box", chosen, kMain)) << "the choice was not kept";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The user's profile damaged after the list was made (the pop-up reads the
// profile folders as it opens, so it is damaged while the list is open):
// picking it shows a message naming its file, the pop-up showing the
// automatic profile again beneath it and after it.
TEST_F(PrinterProfileTest, AProfileDamagedAfterItWasListedIsRefusedWithAMessage) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto popUp = profilePopUp();
    ASSERT_TRUE(popUp) << "no Printer Profile pop-up";
    ASSERT_EQ(popUp->name, "Auto");

    const std::vector<std::string> before = windows();
    ASSERT_TRUE(clickOpening(popUp->rect.centerX(), popUp->rect.centerY()));
    const std::vector<std::string> rows = openRows(2);
    ASSERT_NE(std::find(rows.begin(), rows.end(), kOwnProfile), rows.end())
        << "the user's profile is not listed";
    fs::resize_file(ownProfileFile(), 100);
    ASSERT_TRUE(clickControl("list item", kOwnProfile));
    ASSERT_TRUE(newWindowSince(before)) << "no message";
    const auto told = [&] {
        for (const auto& control : accessibleTree()) {
            if (control.name.find("TestLiftedBlack.icc cannot be read as a printer profile") !=
                std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(waitUntil(told, 30s)) << "the message does not name the file";
    screen("damaged-message");
    // Beneath it the pop-up shows the profile kept.
    EXPECT_TRUE(waitControl("combo box", "Auto", kMain)) << "the pop-up shows the refused pick";
    const auto ok = frontmostLastButton();
    ASSERT_TRUE(ok && click(ok->rect.centerX(), ok->rect.centerY()));
    EXPECT_TRUE(waitUntil([&] { return !told(); }, 30s)) << "the message stays";
    EXPECT_TRUE(waitControl("combo box", "Auto", kMain)) << "the pop-up does not show Auto again";
    EXPECT_TRUE(controls("combo box", kOwnProfile, kMain).empty());
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The chosen profile damaged, then removed, before the print: each print
// stops with a message that names the profile's file, and nothing reaches
// the printer; the choice stays, so with the file put back the next print
// goes, the photograph on the page converted with that profile.
TEST_F(PrinterProfileTest, APrintWhoseChosenProfileCannotBeReadStopsNamingItAndGoesOnceItIsBack) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());
    ASSERT_NO_FATAL_FAILURE(chooseOwnProfile());

    const auto told = [&] {
        for (const auto& control : accessibleTree()) {
            if (control.name.find("TestLiftedBlack.icc cannot be read as a printer profile") !=
                    std::string::npos &&
                control.name.find("Nothing was printed") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    const struct {
        const char* name;
        std::function<void()> breakFile;
    } cases[] = {
        {"damaged", [&] { fs::resize_file(ownProfileFile(), 100); }},
        {"removed", [&] { fs::remove(ownProfileFile()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakFile();
        const size_t shown = visibleWindows();
        ASSERT_TRUE(keys({"ctrl+p"}, true));
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() > shown; }, 60s)) << "no confirmation";
        ASSERT_TRUE(keys({"Return"}));
        EXPECT_TRUE(waitUntil(told, 120s)) << "no message naming the profile\n"
                                           << program->errors();
        screen(std::string("unreadable-") + c.name);
        EXPECT_TRUE(emulator_->record().jobs.empty()) << "a job reached the printer";
        const auto ok = frontmostLastButton();
        ASSERT_TRUE(ok && click(ok->rect.centerX(), ok->rect.centerY()));
        EXPECT_TRUE(waitUntil([&] { return !told() && visibleWindows() == shown; }, 30s))
            << "the message stays";
        EXPECT_TRUE(waitControl("combo box", kOwnProfile, kMain)) << "the choice was not kept";
    }

    ASSERT_NO_FATAL_FAILURE(writeOwnProfile());
    PrintedJob own;
    ASSERT_NO_FATAL_FAILURE(printedJob(*program, &own));
    const MeanColour printed = printedPhoto(own.page);
    fs::copy_file(own.page, screenshots() / "PrinterProfile-page-put-back.png",
                  fs::copy_options::overwrite_existing);
    SCOPED_TRACE(testing::Message() << "printed " << printed.red << ", " << printed.green << ", "
                                    << printed.blue << " of " << printed.count << " pixels");
    // The photograph is on the page, darkened by the lifted black as the
    // chosen profile asks.
    ASSERT_GT(printed.count, 1000U) << own.page;
    EXPECT_LT(printed.sum(), kRed + kGreen + kBlue - 60) << "not converted with the profile";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace printer_profile
