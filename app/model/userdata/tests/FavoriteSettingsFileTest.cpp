// A favourite's and a print entry's settings file on real files in fresh
// per-user folders: every part comes back, older files load with the values
// of a new record for what they lack, and the schema's few rules (the clear
// coat of older files, the nesting paper height, the print time) hold.
#include "qmk/userdata/FavoriteFile.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;

// All tests work on the one file at path_. savedText writes it and returns its text, a test edits
// that string, and load writes the result over the same file before reading it. Text taken from an
// earlier save therefore stays usable after later saves and loads.
class FavoriteSettingsFile : public testing::UserDataTree {
protected:
    void SetUp() override {
        // The base class has to run first, because path_ is built from its root_.
        UserDataTree::SetUp();
        path_ = (root_ / "Favorite_1.xml").string();
    }
    // The text the valid record is saved as, changed by the edit.
    std::string savedText(const FavoriteInfoData& data = testing::validFavorite()) {
        // EXPECT is used because an ASSERT macro returns without a value and can't stand in a
        // function that returns a string.
        EXPECT_EQ(FavoriteFile::saveToFavoriteInfoFile(path_, data), MQTResult::Success);
        return readText(path_);
    }
    // Loads the text; the record starts as the valid one renamed.
    MQTResult load(const std::string& text, FavoriteInfoData& read) {
        // The record is reset on every call, so a test can reuse one variable for many loads. It
        // starts with the valid values and not empty, so a loader that left an absent part alone
        // would show up with the old values. The name "before" shows whether a failed load has
        // touched the record.
        writeText(path_, text);
        read = testing::validFavorite();
        read.name = "before";
        return FavoriteFile::loadFromFavoriteInfoFile(path_, read);
    }
    static std::string regexReplaced(const std::string& text, const std::string& pattern,
                                     const std::string& to) {
        // Checks first that the pattern occurs. Otherwise a pattern that no longer fits the saved
        // text would leave it unchanged, and the test would run on the wrong input. Only the first
        // match is replaced, which matters for elements that occur several times.
        const std::regex re(pattern);
        EXPECT_TRUE(std::regex_search(text, re)) << pattern;
        return std::regex_replace(text, re, to, std::regex_constants::format_first_only);
    }

    std::string path_;
};

TEST_F(FavoriteSettingsFile, EveryPartComesBack) {
    const FavoriteInfoData written = testing::validFavorite();
    // The raw text is checked before the load, since a round trip alone would also pass if writer
    // and reader agreed on a wrong element name.
    const std::string text = savedText(written);
    for (const char* element :
         {"<FavoriteInfo>", "<Version>1.3.6</Version>", "<![CDATA[Summer <prints> & more]]>",
          "<PrintTime Time=\"1706693415\">2024/01/31 09:30:15</PrintTime>", "<CurrentClearCoat>"}) {
        EXPECT_NE(text.find(element), std::string::npos) << element << "\n" << text;
    }
    // Older files hold this flag. A save writes only CurrentClearCoat, never both.
    EXPECT_EQ(text.find("IsClearCoat"), std::string::npos);
    FavoriteInfoData read;
    ASSERT_EQ(load(text, read), MQTResult::Success);
    EXPECT_TRUE(read.isValid());
    // load had renamed the record to "before", so an equal name can only come from the file.
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.printerInfo.portName, "192.168.1.20");
    EXPECT_EQ(read.printerInfo.locationId, 7u);
    EXPECT_EQ(read.printSetting.currentPaperSize.fixedFormPaperSize,
              written.printSetting.currentPaperSize.fixedFormPaperSize);
    EXPECT_EQ(read.printSetting.currentPrintQuality.isExisting, true);
    EXPECT_EQ(read.printSetting.currentInputBin.inputBinType, 1);
    const auto& frame = read.galleryWrap.frameSetting;
    EXPECT_EQ(frame.currentFrameSize.size, (common::SizeValue<int32_t>{20320, 25400}));
    EXPECT_EQ(frame.currentFrameThickness.thickness, 200);
    EXPECT_TRUE(frame.foldingAmount.isUsing);
    EXPECT_EQ(frame.currentFrameSideEffect.name, "Mirror");
    const auto& setting = read.layout.setting;
    EXPECT_TRUE(setting.registrationMarks.isUsingCenterMarks);
    EXPECT_EQ(setting.registrationMarks.offsetPosition, 0);
    // The text contains the end mark of a CDATA section and must come back in one piece.
    EXPECT_EQ(setting.text.HeaderText, "Header ]]> text");
    const auto& info = read.layout.currentLayoutInfo;
    // These sizes are ASSERTs because the lines below index into the pages and slots.
    ASSERT_EQ(info.pages.size(), 2u);
    ASSERT_EQ(info.pages[0].imageSlots.size(), 2u);
    // Negative positions are legal: a slot may start to the left of the paper's origin, and -100
    // must keep its sign.
    EXPECT_EQ(info.pages[0].imageSlots[0].rect,
              (common::RectValue<int32_t>{-100, 200, 5000, 4000}));
    EXPECT_EQ(info.pages[0].imageSlots[1].relativeRotate, -1); // not stored
    EXPECT_EQ(read.colorManagement.currentProfile.filePath, "/usr/share/color/icc/Matte.icc");
    const auto& k = read.correctionSettings;
    EXPECT_EQ(k.colorBalanceY, -2);
    EXPECT_EQ(k.currentMonochroTone.point, (favorite::PointData{3, -4}));
    EXPECT_EQ(k.monochromePoint, (favorite::PointData{5, 6}));
    EXPECT_EQ(k.toneCurves.gray.anchors, written.correctionSettings.toneCurves.gray.anchors);
    // A curve without anchors is stored as an empty list and stays empty. It is neither an error
    // nor filled with default points.
    EXPECT_TRUE(k.toneCurves.rgb.anchors.empty());
    EXPECT_EQ(read.printHistory.printTime, 1706693415);
    EXPECT_EQ(read.printHistory.uniqueID, 7);
    EXPECT_EQ(read.printHistory.comment, "first");
}

TEST_F(FavoriteSettingsFile, PrintSettingsAndGalleryWrapCases) {
    const std::string text = savedText();
    // Must match the saved element exactly, so it holds only while the valid record's clear coat
    // is 0.
    const std::string clearCoatEnd = "<CurrentClearCoat>0</CurrentClearCoat>";
    // The clear coat is compared only after a successful load; in the failing rows its 0 means
    // nothing.
    struct Case {
        const char* what;
        std::string text;
        MQTResult result;
        int32_t clearCoat;
    };
    // The older flag wins over the value: true beside 5 gives 1, not 5. The flag false gives 0,
    // the value alone is taken as it is, and with neither the file is refused. A gallery wrap
    // element that is present must also have its frame setting, although leaving out the whole
    // element is allowed, as shown further down.
    const Case cases[] = {
        {"flag true beside the value",
         replaced(text, clearCoatEnd,
                  "<IsClearCoat>true</IsClearCoat><CurrentClearCoat>5</CurrentClearCoat>"),
         MQTResult::Success, 1},
        {"flag false alone", replaced(text, clearCoatEnd, "<IsClearCoat>false</IsClearCoat>"),
         MQTResult::Success, 0},
        {"neither", replaced(text, clearCoatEnd, ""), MQTResult::FileUnreadable, 0},
        {"value only", replaced(text, clearCoatEnd, "<CurrentClearCoat>5</CurrentClearCoat>"),
         MQTResult::Success, 5},
        {"gallery wrap without frame setting",
         regexReplaced(text, "<FrameSetting>[\\s\\S]*</FrameSetting>", ""),
         MQTResult::FileUnreadable, 0},
    };
    for (const auto& c : cases) {
        FavoriteInfoData read;
        EXPECT_EQ(load(c.text, read), c.result) << c.what;
        if (c.result == MQTResult::Success) {
            EXPECT_EQ(read.printSetting.currentClearCoat, c.clearCoat) << c.what;
        } else {
            // A refused file must not leave a half-filled record behind.
            EXPECT_EQ(read.name, "before") << c.what;
        }
    }

    // No gallery wrap at all: the frame setting of a new record.
    FavoriteInfoData read;
    // The record went into this load with the valid favourite's frame, so the empty name below
    // shows that the missing part was reset and not simply skipped.
    ASSERT_EQ(load(regexReplaced(text, "<GalleryWrap>[\\s\\S]*</GalleryWrap>", ""), read),
              MQTResult::Success);
    EXPECT_EQ(read.galleryWrap.frameSetting.currentFrameSize.name, "");
    EXPECT_FALSE(read.galleryWrap.frameSetting.foldingAmount.isUsing);

    // The paper's width and height in either order.
    for (const auto& swapped :
         {text, replaced(replaced(text, "<Height>29700</Height>", ""), "<Width>21000</Width>",
                         "<Width>21000</Width><Height>29700</Height>")}) {
        // Both passes must give 21000 by 29700, which holds only if the two sides are found by
        // element name and not by position.
        ASSERT_EQ(load(swapped, read), MQTResult::Success);
        EXPECT_EQ(read.printSetting.currentPaperSize.fixedFormPaperSize,
                  (common::SizeValue<int32_t>{21000, 29700}));
    }

    // Optional elements absent: the values of a new record.
    std::string older = regexReplaced(text, "<Version>[^<]*</Version>", "");
    older = regexReplaced(older, "<CanPrintPurpose>[^<]*</CanPrintPurpose>", "");
    // The purpose is set to 2 while the flag that goes with it is gone. The flag then reads as
    // false, but the value is still taken from the file.
    older = regexReplaced(older, "<CurrentPrintPurpose>[^<]*</CurrentPrintPurpose>",
                          "<CurrentPrintPurpose>2</CurrentPrintPurpose>");
    older = regexReplaced(older, "<Width>0</Width>", ""); // the roll's width
    older = regexReplaced(older, "<IsImageRotate90>[^<]*</IsImageRotate90>", "");
    // All the optional elements are missing at once, so one successful load covers them together.
    ASSERT_EQ(load(older, read), MQTResult::Success);
    EXPECT_EQ(read.version, "");
    EXPECT_FALSE(read.printSetting.canPrintPurpose);
    EXPECT_EQ(read.printSetting.currentPrintPurpose, 2);
    EXPECT_EQ(read.printSetting.rollPaperOption.currentRollPaperInfo.width, 0);
    // The empty version is kept in memory after the load and becomes the current one only when the
    // record is saved again.
    ASSERT_EQ(FavoriteFile::saveToFavoriteInfoFile(path_, read), MQTResult::Success);
    EXPECT_NE(readText(path_).find("<Version>1.3.6</Version>"), std::string::npos);
}

TEST_F(FavoriteSettingsFile, BooleansAreTrueOnlyForALeadingT) {
    const std::string text = savedText();
    // Only the first character counts, in either case, so "tomato" is true and "1" is false.
    // Leading blanks are not skipped: " true" is false, although numbers in these files do allow a
    // blank in front.
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"T", true}, {"tomato", true}, {"yes", false},
        {"1", false},   {"", false}, {"false", false}, {" true", false}};
    for (const auto& [word, expected] : cases) {
        FavoriteInfoData read;
        // No word makes the load fail. Whatever does not start with a T is simply false.
        ASSERT_EQ(load(replaced(text, "<IsBorderlessPrint>false</IsBorderlessPrint>",
                                std::string("<IsBorderlessPrint>") + word + "</IsBorderlessPrint>"),
                       read),
                  MQTResult::Success)
            << word;
        EXPECT_EQ(read.printSetting.isBorderlessPrint, expected) << word;
    }
}

TEST_F(FavoriteSettingsFile, ANestingRecordLoadsWithTheRollsLengthAndTheSaveLeavesTheCallerAlone) {
    FavoriteInfoData nesting = testing::validFavorite();
    // The category is what makes this a nesting record; everything else stays as in the valid
    // favourite.
    nesting.layoutCategoryType = {kCategoryNesting, "Nesting"};
    const std::string text = savedText(nesting);
    // The record handed to the save is not changed, and the file keeps its height.
    EXPECT_EQ(nesting.printSetting.currentPaperSize.fixedFormPaperSize.height, 29700);
    EXPECT_NE(text.find("<Height>29700</Height>"), std::string::npos);
    FavoriteInfoData read;
    ASSERT_EQ(load(text, read), MQTResult::Success);
    // The width is the file's 21000, but the height is 1800000 although the file says 29700. The
    // replacement happens while loading and depends on the category.
    EXPECT_EQ(read.printSetting.currentPaperSize.fixedFormPaperSize,
              (common::SizeValue<int32_t>{21000, 1800000}));
    // The same variable now takes a record of another category and gets 29700 back, so the nesting
    // height doesn't carry over from the load before.
    ASSERT_EQ(load(savedText(), read), MQTResult::Success);
    EXPECT_EQ(read.printSetting.currentPaperSize.fixedFormPaperSize.height, 29700);
}

TEST_F(FavoriteSettingsFile, ThePrintTimeTravelsInFullSixtyFourBits) {
    const std::string text = savedText();
    // The stored text serves twice, as the attribute to load and as the one expected after saving,
    // so it must be written the way a save would write it.
    struct Case {
        std::string stored; // the attribute as written in the file
        std::time_t time;
        std::string shown;
    };
    // 86400 seconds are one day after the start of 1970. -1 stands for no time and is shown as an
    // empty text. 2208988800 is above 2147483647, so it would wrap if any step went through a
    // signed 32-bit number.
    const Case cases[] = {
        {"86400", 86400, "1970/01/02 00:00:00"},
        {"-1", -1, ""},
        {"2208988800", 2208988800, "2040/01/01 00:00:00"},
        // What older files hold for a time before 2038 reads the same.
        {"1706693415", 1706693415, "2024/01/31 09:30:15"},
    };
    for (const auto& c : cases) {
        FavoriteInfoData read;
        // The element's text is replaced by "ignored" to show that only the attribute is read.
        ASSERT_EQ(load(regexReplaced(text, "<PrintTime[^>]*>[^<]*</PrintTime>",
                                     "<PrintTime Time=\"" + c.stored + "\">ignored</PrintTime>"),
                       read),
                  MQTResult::Success)
            << c.stored;
        EXPECT_EQ(read.printHistory.printTime, c.time);
        EXPECT_EQ(read.printHistory.printTimeText(), c.shown);
        // Saving again must build the text from the number, so "ignored" gives way to the expected
        // date.
        ASSERT_EQ(FavoriteFile::saveToFavoriteInfoFile(path_, read), MQTResult::Success);
        const std::string element =
            "<PrintTime Time=\"" + c.stored + "\">" + c.shown + "</PrintTime>";
        EXPECT_NE(readText(path_).find(element), std::string::npos) << readText(path_);
    }
    for (const char* broken :
         {"<PrintTime>2024/01/31 09:30:15</PrintTime>", "<PrintTime Time=\"soon\"></PrintTime>"}) {
        // A readable date in the text doesn't make up for a missing attribute, and an attribute
        // that isn't a number is refused as well.
        FavoriteInfoData read;
        EXPECT_EQ(load(regexReplaced(text, "<PrintTime[^>]*>[^<]*</PrintTime>", broken), read),
                  MQTResult::FileUnreadable)
            << broken;
    }
}

TEST_F(FavoriteSettingsFile, LayoutListsAndOptionalLayoutElements) {
    FavoriteInfoData three = testing::validFavorite();
    auto& pages = three.layout.currentLayoutInfo.pages;
    // The empty page goes between two filled ones, so a loader that dropped it would move the last
    // page forward. Page 1 must come back without slots and page 2 with its single one.
    pages.insert(pages.begin() + 1, favorite::LayoutPageInfoData{});
    const std::string text = savedText(three);
    FavoriteInfoData read;
    ASSERT_EQ(load(text, read), MQTResult::Success);
    ASSERT_EQ(read.layout.currentLayoutInfo.pages.size(), 3u);
    EXPECT_TRUE(read.layout.currentLayoutInfo.pages[1].imageSlots.empty());
    EXPECT_EQ(read.layout.currentLayoutInfo.pages[2].imageSlots.size(), 1u);

    // No centre alignment, no texts, no inner corner flags.
    std::string older =
        regexReplaced(text, "<CurrentCenterAlignment>[\\s\\S]*?</CurrentCenterAlignment>", "");
    // This pattern is greedy and runs to the last closing tag, while the lazy one above stops at
    // the first.
    older = regexReplaced(older, "<Text>[\\s\\S]*</Text>", "");
    older = regexReplaced(older, "<CanUsingInnerCornerMarks>[^<]*</CanUsingInnerCornerMarks>", "");
    ASSERT_EQ(load(older, read), MQTResult::Success);
    // The values are those of a new record: no alignment chosen, both alignment flags on and no
    // header, although the record had a header text before the load.
    EXPECT_EQ(read.layout.setting.currentCenterAlignment.id, -1);
    EXPECT_TRUE(read.layout.setting.text.IsAlignPhotoInfoWithHFPosition);
    EXPECT_TRUE(read.layout.setting.text.CanAlignPhotoInfoWithHFPosition);
    EXPECT_EQ(read.layout.setting.text.HeaderText, "");

    // Texts from before the header: nothing after the photo information is read.
    std::string noHeader =
        regexReplaced(text, "<IsPrintHeaderSettings>[^<]*</IsPrintHeaderSettings>", "");
    // Only the flag was removed. The header text is still in the file, yet it is not read, because
    // the missing flag marks the texts as the older kind.
    ASSERT_EQ(load(noHeader, read), MQTResult::Success);
    EXPECT_EQ(read.layout.setting.text.HeaderText, "");
    // With the header flag the footer text is required.
    EXPECT_EQ(
        load(regexReplaced(
                 text, "<FooterText>[^<]*(<!\\[CDATA\\[\\]\\]>)?</FooterText>|<FooterText/>", ""),
             read),
        MQTResult::FileUnreadable);

    // The rows start from the same good text, each with one change. The slot and anchor lists must
    // be present even when they are empty. 2147483000 still fits into 32 bits, so that row fails
    // on the range check and not on the conversion.
    const std::string broken[] = {
        regexReplaced(text, "<Left>-100</Left>", ""),
        regexReplaced(text, "<ImageSlots>[\\s\\S]*?</ImageSlots>|<ImageSlots/>", ""),
        regexReplaced(text, "<Anchors>[\\s\\S]*?</Anchors>|<Anchors/>", ""),
        regexReplaced(text, "<Left>-100</Left>", "<Left>left</Left>"),
        regexReplaced(text, "<Left>-100</Left>", "<Left>2147483000</Left>"), // outside any paper
        regexReplaced(text, "<OffsetPosition>[^<]*</OffsetPosition>", ""),
        regexReplaced(text, "<FavoriteInfo>", "<PrintHistoryInfo>"),
    };
    for (const auto& b : broken) {
        EXPECT_EQ(load(b, read), MQTResult::FileUnreadable) << b;
        // load sets the name anew for each row, so this proves for every broken text that the
        // record was left alone.
        EXPECT_EQ(read.name, "before");
    }
}

// A quality stored while the printer left it unnamed (no name, not
// existing) still loads and stays valid, and is saved again as it was; a
// named one stored existing loads as well.
TEST_F(FavoriteSettingsFile, AStoredQualityWithoutANameLoadsAndIsKept) {
    // The two rows are the two valid combinations: without a name the quality must not be marked
    // as existing, with a name it may be.
    const struct {
        const char* what;
        int32_t id;
        const char* name;
        bool existing;
    } cases[] = {
        {"unnamed, not existing", 2, "", false},
        {"named, existing", 3, "Standard", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FavoriteInfoData stored = testing::validFavorite();
        // The braces replace the whole quality, so the two flags have to be set afterwards.
        stored.printSetting.currentPrintQuality = {c.id, c.name};
        stored.printSetting.currentPrintQuality.isEnabled = true;
        stored.printSetting.currentPrintQuality.isExisting = c.existing;
        const std::string text = savedText(stored);
        FavoriteInfoData read;
        ASSERT_EQ(load(text, read), MQTResult::Success);
        EXPECT_TRUE(read.isValid());
        const auto& quality = read.printSetting.currentPrintQuality;
        EXPECT_EQ(quality.id, c.id);
        EXPECT_EQ(quality.name, c.name);
        EXPECT_EQ(quality.isExisting, c.existing);
        // Compares the complete text, so a field that changed anywhere between the load and the
        // second save would be found, not just the quality.
        EXPECT_EQ(savedText(read), text);
    }
}

TEST_F(FavoriteSettingsFile, APrintEntryHasItsOwnRootAndKeepsItsKind) {
    print_history::PrintHistoryInfoData entry("20240131-001", "PrintHistory_20240131-001.xml");
    // Copies the settings but not the name, which is why the entry still has its own name after
    // the load below.
    entry.setSettingDatas(testing::validFavorite());
    ASSERT_EQ(FavoriteFile::saveToPrintHistoryInfoFile(path_, entry), MQTResult::Success);
    EXPECT_NE(readText(path_).find("<PrintHistoryInfo>"), std::string::npos);
    print_history::PrintHistoryInfoData read;
    ASSERT_EQ(FavoriteFile::loadFromPrintHistoryInfoFile(path_, read), MQTResult::Success);
    // The kind is not lost on the way through the file: a record loaded as a print entry still
    // reports itself as one.
    EXPECT_TRUE(read.isPrintHistory());
    EXPECT_EQ(read.name, "20240131-001");
    FavoriteInfoData asFavorite;
    // The settings inside are the same, so it is the root element that makes the favourite loader
    // refuse the file. The two kinds can't be loaded in place of each other.
    EXPECT_EQ(FavoriteFile::loadFromFavoriteInfoFile(path_, asFavorite), MQTResult::FileUnreadable);
}

} // namespace
} // namespace qmk::model
