// The colour profiles offered for the current printer and media: profiles
// made with lcms2 (header fields, maker description and description per
// case) in the user's profile folder, $XDG_DATA_HOME/icc/, read through the
// image processor and Pixelforge; the system's own profiles are left out of
// the comparisons.
#include "qmk/printsettings/PrinterProfileList.h"
#include "qmk/image/ImageProcessor.h"

#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

struct ProfileFile {
    std::string fileName;
    std::string description;
    std::string makerText; // 'dmnd'; none when empty
    cmsUInt32Number manufacturer = 0;
    cmsProfileClassSignature deviceClass = cmsSigOutputClass;
    bool rgb = true;
};

class PrinterProfiles : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr);
        iccFolder_ = folder_ / "data" / "icc";
        std::filesystem::create_directories(iccFolder_);
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }

    void write(const ProfileFile& file) const {
        cmsHPROFILE profile = nullptr;
        if (file.rgb) {
            profile = cmsCreate_sRGBProfile();
        } else {
            cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
            profile = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
            cmsFreeToneCurve(gamma);
        }
        ASSERT_NE(profile, nullptr);
        cmsSetDeviceClass(profile, file.deviceClass);
        cmsSetHeaderManufacturer(profile, file.manufacturer);
        const auto text = [&](cmsTagSignature tag, const std::string& value) {
            cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
            cmsMLUsetASCII(mlu, "en", "US", value.c_str());
            cmsWriteTag(profile, tag, mlu);
            cmsMLUfree(mlu);
        };
        text(cmsSigProfileDescriptionTag, file.description);
        if (!file.makerText.empty()) {
            text(cmsSigDeviceMfgDescTag, file.makerText);
        }
        ASSERT_TRUE(cmsSaveProfileToFile(profile, (iccFolder_ / file.fileName).c_str()));
        cmsCloseProfile(profile);
    }

    std::string bytesOf(const std::string& fileName) const {
        std::ifstream in(iccFolder_ / fileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void putBytes(const std::string& fileName, const std::string& bytes) const {
        std::ofstream out(iccFolder_ / fileName, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    struct Listed {
        bool answer = false;
        std::string selected;
        // "fileName" of the entries from the test's folder, "*" marking the
        // automatic one.
        std::vector<std::string> entries;
    };
    Listed list(const std::string& mediaProfile, const std::optional<std::string>& printer) {
        ImageProcessor processor;
        std::vector<std::shared_ptr<ProfileData>> profiles;
        Listed listed;
        listed.answer =
            PrinterProfileList(processor).list(mediaProfile, printer, profiles, listed.selected);
        for (const auto& profile : profiles) {
            if (std::filesystem::path(profile->getFilePath()).parent_path() == iccFolder_) {
                EXPECT_EQ(profile->getFilePath(), (iccFolder_ / profile->getFileName()).string());
                listed.entries.push_back((profile->getIsAuto() ? "*" : "") +
                                         profile->getFileName());
            }
        }
        return listed;
    }

    static constexpr cmsUInt32Number kMaker = 0x544E5A4F; // 'TNZO'
    std::filesystem::path iccFolder_;
};

TEST_F(PrinterProfiles, GroupsTheMakersProfilesForThePrinterFirstThenTheMakersThenTheRest) {
    const ProfileFile files[] = {
        // the maker's, for this printer model (its first word in the name)
        {"LX-Q4_Matte.icc", "mqt-test Matte LX-Q4", "Tenzo Inc.", kMaker},
        {"LX-Q4_glossy.icc", "mqt-test glossy LX-Q4", "", kMaker},
        // the maker's description only: the maker's other profiles
        {"Q4_Baryta.icc", "mqt-test Baryta", "Tenzo Inc.", 0},
        {"LX-K1_Fine.icc", "mqt-test Fine K1", "Tenzo Inc.", kMaker},
        // another maker
        {"Other_Art.icc", "mqt-test art", "Tenzo", 0},
        {"Other_Canvas.icc", "mqt-test Canvas", "", kMaker + 1},
        // not offered: a display profile, a grey one
        {"Display.icc", "mqt-test display", "Tenzo Inc.", kMaker, cmsSigDisplayClass},
        {"LX-Q4_Gray.icc", "mqt-test gray", "Tenzo Inc.", kMaker, cmsSigOutputClass, false},
    };
    for (const auto& file : files) {
        write(file);
    }
    const Listed listed = list("", std::string("LX-Q4 series"));
    EXPECT_TRUE(listed.answer);
    EXPECT_EQ(listed.selected, "");
    // Within a group by description, letters compared in upper case.
    EXPECT_EQ(listed.entries,
              std::vector<std::string>({"LX-Q4_glossy.icc", "LX-Q4_Matte.icc", "Q4_Baryta.icc",
                                        "LX-K1_Fine.icc", "Other_Art.icc", "Other_Canvas.icc"}));

    // Without a current printer no profile is this model's.
    EXPECT_EQ(list("", std::nullopt).entries,
              std::vector<std::string>({"Q4_Baryta.icc", "LX-K1_Fine.icc", "LX-Q4_Matte.icc",
                                        "Other_Art.icc", "Other_Canvas.icc", "LX-Q4_glossy.icc"}));
}

TEST_F(PrinterProfiles, TheMediasProfileComesFirstAsTheAutomaticEntryAndStaysInItsGroup) {
    write({"LX-Q4_Matte.icc", "mqt-test Matte", "Tenzo Inc.", kMaker});
    write({"LX-Q4_Glossy.icc", "mqt-test Glossy", "Tenzo Inc.", kMaker});
    const Listed listed = list("LX-Q4_Matte.icc", std::string("LX-Q4 series"));
    EXPECT_EQ(listed.selected, "LX-Q4_Matte.icc");
    EXPECT_EQ(listed.entries, std::vector<std::string>(
                                  {"*LX-Q4_Matte.icc", "LX-Q4_Glossy.icc", "LX-Q4_Matte.icc"}));

    // A media profile that is not installed selects nothing.
    const Listed missing = list("LX-Q4_Baryta.icc", std::string("LX-Q4 series"));
    EXPECT_EQ(missing.selected, "");
    EXPECT_EQ(missing.entries, std::vector<std::string>({"LX-Q4_Glossy.icc", "LX-Q4_Matte.icc"}));
}

TEST_F(PrinterProfiles, TwoProfilesOfOneDescriptionGiveOneEntryTheFirstListed) {
    write({"A_Same.icc", "mqt-test same", "", 0});
    write({"B_Same.icc", "mqt-test same", "", 0});
    std::vector<std::string> paths;
    ImageProcessor processor;
    ASSERT_EQ(processor.enumSystemProfilePaths(&paths), 0);
    std::string first;
    for (const auto& path : paths) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (first.empty() && (name == "A_Same.icc" || name == "B_Same.icc")) {
            first = name;
        }
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(list("", std::string("LX-Q4 series")).entries, std::vector<std::string>({first}));
}

TEST_F(PrinterProfiles, EachListingReadsTheProfilesAsTheyAreThen) {
    write({"A.icc", "mqt-test alpha", "", 0});
    write({"B.icc", "mqt-test beta", "", 0});
    write({"D.icc", "mqt-test delta", "", 0, cmsSigDisplayClass});
    EXPECT_EQ(list("", std::nullopt).entries, std::vector<std::string>({"A.icc", "B.icc"}));

    // Rewritten in place at the same size (alpha to omega, display to
    // output), removed, added.
    write({"A.icc", "mqt-test omega", "", 0});
    write({"D.icc", "mqt-test delta", "", 0});
    std::filesystem::remove(iccFolder_ / "B.icc");
    write({"C.icc", "mqt-test charlie", "", 0});
    EXPECT_EQ(list("", std::nullopt).entries,
              std::vector<std::string>({"C.icc", "D.icc", "A.icc"}));

    // And back to a display profile, which leaves the list again.
    write({"D.icc", "mqt-test delta", "", 0, cmsSigDisplayClass});
    EXPECT_EQ(list("", std::nullopt).entries, std::vector<std::string>({"C.icc", "A.icc"}));
}

TEST_F(PrinterProfiles, ABrokenOutputProfileIsLeftOutAndTakesNoDescriptionFromAnother) {
    // Each broken file still starts with the header of an RGB output profile
    // whose description is the good one's.
    write({"B_Good.icc", "mqt-test same", "", 0});
    const std::string whole = bytesOf("B_Good.icc");
    ASSERT_GT(whole.size(), 200u);
    std::string tagPastTheEnd = whole;
    // The first tag's offset (tag table entry at 132: signature, offset, size).
    tagPastTheEnd.replace(136, 4, std::string("\x7f\x00\x00\x00", 4));
    const struct {
        const char* fileName;
        std::string bytes;
    } broken[] = {
        {"A_Cut.icc", whole.substr(0, whole.size() / 2)},
        {"A_HeaderOnly.icc", whole.substr(0, 128)},
        {"A_TagPastTheEnd.icc", tagPastTheEnd},
    };
    for (const auto& b : broken) {
        putBytes(b.fileName, b.bytes);
    }
    const Listed listed = list("A_Cut.icc", std::string("LX-Q4 series"));
    EXPECT_TRUE(listed.answer);
    EXPECT_EQ(listed.selected, "");
    EXPECT_EQ(listed.entries, std::vector<std::string>({"B_Good.icc"}));
}

TEST_F(PrinterProfiles, AProfileReachedTwiceIsListedOnceUnderTheNameListedFirst) {
    write({"M_Matte.icc", "mqt-test matte", "", 0});
    write({"S_Satin.icc", "mqt-test satin", "", 0});
    std::filesystem::create_symlink("M_Matte.icc", iccFolder_ / "A_Matte.icc");
    std::filesystem::create_hard_link(iccFolder_ / "S_Satin.icc", iccFolder_ / "Z_Satin.icc");
    const Listed listed = list("Z_Satin.icc", std::nullopt);
    // The media's file is the second name of its profile: no automatic entry.
    EXPECT_EQ(listed.selected, "");
    EXPECT_EQ(listed.entries, std::vector<std::string>({"A_Matte.icc", "S_Satin.icc"}));
}

TEST(PrinterProfileListWords, TakesTheFirstWordAndComparesDescriptionsInUpperCase) {
    EXPECT_EQ(PrinterProfileList::firstWord("LX-Q4 series"), "LX-Q4");
    EXPECT_EQ(PrinterProfileList::firstWord("  LX-Q4  series"), "LX-Q4");
    EXPECT_EQ(PrinterProfileList::firstWord("   "), std::nullopt);
    EXPECT_EQ(PrinterProfileList::firstWord(""), std::nullopt);
    EXPECT_TRUE(PrinterProfileList::descriptionLess("glossy", "MATTE"));
    EXPECT_TRUE(PrinterProfileList::descriptionLess("Art", "art paper"));
    EXPECT_FALSE(PrinterProfileList::descriptionLess("ART", "art"));
    EXPECT_FALSE(PrinterProfileList::descriptionLess("art", "ART"));
}

} // namespace
} // namespace qmk::model
