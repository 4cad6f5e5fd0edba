// The favourite record's XML form: a filled record comes back unchanged
// through XML text, older files load with the values of a new record for
// what they lack, and broken files are refused without touching the record.
#include "FavoriteInfoSchema.h"

#include "XmlText.h"

#include <gtest/gtest.h>

using namespace qmk::model;
using namespace qmk::model::favorite;
using qmk::testing::fromText;
using qmk::testing::toText;

namespace {

// The record that goes through the XML form and back. Its values are picked to be hard to store or
// easy to lose: markup characters, an empty text, a negative position and a page without slots.
// The refusal test also uses it as the record that must stay as it was.
FavoriteInfoData filledRecord() {
    FavoriteInfoData data;
    data.version = "1.3.6";
    // The angle brackets and the ampersand have to be escaped or wrapped on writing, or the text
    // would not read back as XML.
    data.name = "Prints <A4> & more";
    data.fileName = "Favorite_20240131.xml";
    data.layoutCategoryType = {1, "Arrange"};
    data.printSetting.currentPaperSizeID = "A4";
    auto& type = data.layout.currentLayoutTypeInfo;
    type = {2, "Mine", "RegisteredLayout_7.xml", 1};
    auto& s = data.layout.setting;
    s.isApplyingAllPages = false;
    s.isApplyingAllImages = true;
    s.currentMarginAlignment = {3, "Horizontally"};
    s.currentCenterAlignment = {2, "Vertically"};
    s.currentImagePositionType = {1, "Margin"};
    s.isBlackBlankArea = true;
    s.canBorderlessLayout = true;
    s.isBorderlessLayout = true;
    auto& t = s.text;
    t.CanPrintPrintSettings = t.IsPrintPrintSettings = true;
    t.CanPrintPhotoInfo = t.IsPrintPhotoInfo = true;
    t.IsPrintHeaderSettings = t.CanPrintHeaderSettings = true;
    t.IsPrintFooterSettings = false;
    t.CanPrintFooterSettings = true;
    // "]]>" ends a CDATA section, so a writer that puts this text into a single section would cut
    // it short and break the file.
    t.HeaderText = "Header ]]> text";
    // An empty text has to come back as empty and not count as a missing element, since the footer
    // text is required once the header flag is present.
    t.FooterText = "";
    t.CurrentHeaderFooterPositionIndex = 1;
    t.CanHeaderFooterPositionSettings = true;
    t.IsAlignPhotoInfoWithHFPosition = false;
    t.CanAlignPhotoInfoWithHFPosition = true;
    auto& info = data.layout.currentLayoutInfo;
    info.orientation = 1;
    info.currentLayoutPageIndex = 2;
    // The last of the three pages, so a reader that drops the page without slots would leave this
    // index past the end.
    info.pages.resize(3);
    // The first slot begins 100 units left of the origin: negative positions are valid and must
    // keep their sign.
    info.pages[0].imageSlots = {{false, {-100, 200, 5000, 4000}, true, 0},
                                {true, {6000, 1000, 5000, 4000}, false, 0}};
    // The second page holds no slots.
    info.pages[2].imageSlots = {{true, {1000, 1000, 254, 254}, true, 0}};
    data.printHistory.imageFileName = "IMG_0001.JPG";
    return data;
}

// Compares just the slot fields that the file stores; the relative rotation is left out because it
// does not survive the trip. A failed ASSERT ends this helper but not the test that called it.
void expectSameSlots(const LayoutInfoData& a, const LayoutInfoData& b) {
    // The sizes are asserted, not merely expected, because the loops index both records by the
    // counts of the first.
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (size_t p = 0; p < a.pages.size(); ++p) {
        ASSERT_EQ(a.pages[p].imageSlots.size(), b.pages[p].imageSlots.size()) << p;
        for (size_t i = 0; i < a.pages[p].imageSlots.size(); ++i) {
            const auto& x = a.pages[p].imageSlots[i];
            const auto& y = b.pages[p].imageSlots[i];
            EXPECT_EQ(x.isAspectRatioFixed, y.isAspectRatioFixed);
            EXPECT_EQ(x.rect, y.rect);
            EXPECT_EQ(x.isInscribed, y.isInscribed);
        }
    }
}

// A favourite file as an older version wrote it: no centre alignment and
// no texts.
std::string olderFile(const std::string& version, const std::string& text = std::string()) {
    // Both arguments are raw markup: the version is a whole element or nothing, and the text is a
    // whole "Text" element placed at the end of "Setting". The refusal test replaces exact pieces
    // of this string, so a change of wording here has to be repeated there.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FavoriteInfo>" + version +
           "<Name>Old</Name><FileName>Favorite_1.xml</FileName>"
           "<CurrentType><ID>0</ID><Name>Standard</Name></CurrentType>"
           "<PrintSetting><CurrentPaperSize><ID>L</ID><Name>L</Name></CurrentPaperSize>"
           "</PrintSetting>"
           "<Layout>"
           "<CurrentLayoutTypeInfo><LayoutType>1</LayoutType><ID></ID><Name>2 up</Name>"
           "<PresetLayoutType>1</PresetLayoutType></CurrentLayoutTypeInfo>"
           "<Setting><IsApplyingAllPages>true</IsApplyingAllPages>"
           "<IsApplyingAllImages>false</IsApplyingAllImages>"
           "<CurrentMarginAlignment><ID>1</ID><Name>Centred</Name></CurrentMarginAlignment>"
           "<CurrentImagePositionType><ID>0</ID><Name>Size</Name></CurrentImagePositionType>"
           "<IsBlackBlankArea>false</IsBlackBlankArea>"
           "<CanBorderlessLayout>true</CanBorderlessLayout>"
           "<IsBorderlessLayout>false</IsBorderlessLayout>" +
           text +
           "</Setting>"
           "<CurrentLayoutInfo><CurrentOrientation>-1</CurrentOrientation>"
           "<CurrentLayoutPageIndex>0</CurrentLayoutPageIndex><Pages>"
           "<Page><ImageSlots><ImageSlot><IsAspectRatioFixed>false</IsAspectRatioFixed>"
           "<Rect><Left>100</Left><Top>200</Top><Width>3000</Width><Height>4000</Height></Rect>"
           "<IsInscribed>true</IsInscribed></ImageSlot></ImageSlots></Page>"
           "<Page><ImageSlots/></Page>"
           "</Pages></CurrentLayoutInfo></Layout>"
           "<PrintHistory><Result>-1</Result><ImageFileName></ImageFileName></PrintHistory>"
           "</FavoriteInfo>\n";
}

} // namespace

TEST(FavoriteInfoSchema, AFilledRecordComesBackUnchangedThroughXmlText) {
    const FavoriteInfoData written = filledRecord();
    const std::string text = toText(*FavoriteInfoSchema::toDocument(written));
    // The element names are looked up in the text itself. The round trip alone would still pass if
    // writer and reader changed a name together, while files already stored could no longer be
    // read.
    for (const char* element :
         {"<FavoriteInfo>", "<Version>1.3.6</Version>", "<CurrentType>", "<CurrentPaperSize>",
          "<CurrentLayoutTypeInfo>", "<Setting>", "<CurrentCenterAlignment>", "<Text>",
          "<CurrentLayoutInfo>", "<Pages>", "<ImageSlots/>", "<Rect>", "<Left>-100</Left>",
          "<PrintHistory>", "<![CDATA[IMG_0001.JPG]]>"}) {
        EXPECT_NE(text.find(element), std::string::npos) << element << "\n" << text;
    }

    FavoriteInfoData read;
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(fromText(text), read));
    // A literal, as in the element list above, so raising the current version means changing these
    // expectations as well.
    EXPECT_EQ(read.version, "1.3.6");
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.fileName, written.fileName);
    EXPECT_EQ(read.layoutCategoryType.typeID, 1);
    EXPECT_EQ(read.layoutCategoryType.name, "Arrange");
    EXPECT_EQ(read.printSetting.currentPaperSizeID, "A4");
    const auto& type = read.layout.currentLayoutTypeInfo;
    EXPECT_EQ(type.type, 2u);
    EXPECT_EQ(type.name, "Mine");
    EXPECT_EQ(type.layoutID, "RegisteredLayout_7.xml");
    EXPECT_EQ(type.presetLayoutType, 1u);
    const auto& s = read.layout.setting;
    EXPECT_FALSE(s.isApplyingAllPages);
    EXPECT_TRUE(s.isApplyingAllImages);
    EXPECT_EQ(s.currentMarginAlignment.id, 3);
    EXPECT_EQ(s.currentMarginAlignment.name, "Horizontally");
    EXPECT_EQ(s.currentCenterAlignment.id, 2);
    EXPECT_EQ(s.currentImagePositionType.id, 1);
    EXPECT_TRUE(s.isBlackBlankArea);
    EXPECT_TRUE(s.canBorderlessLayout);
    EXPECT_TRUE(s.isBorderlessLayout);
    const auto& t = s.text;
    // Flags that are true in the written record share one expectation, so a failure does not say
    // which of them was lost. The two that are false are checked on their own below.
    EXPECT_TRUE(t.CanPrintPrintSettings && t.IsPrintPrintSettings && t.CanPrintPhotoInfo &&
                t.IsPrintPhotoInfo && t.IsPrintHeaderSettings && t.CanPrintHeaderSettings &&
                t.CanPrintFooterSettings && t.CanHeaderFooterPositionSettings &&
                t.CanAlignPhotoInfoWithHFPosition);
    EXPECT_FALSE(t.IsPrintFooterSettings);
    EXPECT_FALSE(t.IsAlignPhotoInfoWithHFPosition);
    EXPECT_EQ(t.HeaderText, "Header ]]> text");
    EXPECT_EQ(t.FooterText, "");
    EXPECT_EQ(t.CurrentHeaderFooterPositionIndex, 1);
    const auto& info = read.layout.currentLayoutInfo;
    EXPECT_EQ(info.orientation, 1u);
    EXPECT_EQ(info.currentLayoutPageIndex, 2u);
    expectSameSlots(info, written.layout.currentLayoutInfo);
    // The rotation relative to the slot's base is not stored.
    EXPECT_EQ(info.pages[0].imageSlots[0].relativeRotate, -1);
    EXPECT_EQ(read.printHistory.imageFileName, "IMG_0001.JPG");
}

// The record's own version is ignored on writing. Loading a 1.1.0 file and saving it again
// therefore gives a file of the current version.
TEST(FavoriteInfoSchema, WritesTheCurrentVersionWhateverTheRecordCameFrom) {
    FavoriteInfoData old = filledRecord();
    old.version = "1.1.0";
    FavoriteInfoData read;
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(
        fromText(toText(*FavoriteInfoSchema::toDocument(old))), read));
    EXPECT_EQ(read.version, FavoriteInfoData::kCurrentVersion);
}

TEST(FavoriteInfoSchema, AnOlderFileLoadsWithNewRecordValuesForWhatItLacks) {
    FavoriteInfoData read;
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(fromText(olderFile("")), read));
    EXPECT_EQ(read.version, ""); // no "Version": older than every versioned file
    EXPECT_EQ(read.printSetting.currentPaperSizeID, "L");
    const auto& s = read.layout.setting;
    // The missing centre alignment stays unset with id -1, yet the setting as a whole must still
    // count as valid. Requiring the alignment in the setting's check would reject every file of
    // this older form.
    EXPECT_FALSE(s.currentCenterAlignment.isValid());
    EXPECT_EQ(s.currentCenterAlignment.id, -1);
    EXPECT_TRUE(s.isValid());
    // With no "Text" element at all, this flag is true as in a new record, not false as an unread
    // flag might suggest.
    EXPECT_TRUE(s.text.IsAlignPhotoInfoWithHFPosition);
    EXPECT_EQ(s.text.HeaderText, "");
    const auto& info = read.layout.currentLayoutInfo;
    // An unset orientation reads back as the unsigned -1.
    EXPECT_EQ(info.orientation, 0xFFFFFFFFu);
    ASSERT_EQ(info.pages.size(), 2u);
    ASSERT_EQ(info.pages[0].imageSlots.size(), 1u);
    EXPECT_EQ(info.pages[0].imageSlots[0].rect,
              (qmk::common::RectValue<int32_t>{100, 200, 3000, 4000}));
    EXPECT_FALSE(info.pages[0].imageSlots[0].isAspectRatioFixed);
    // An empty slot list still makes a page; dropping it would shift the page count and the page
    // index.
    EXPECT_TRUE(info.pages[1].imageSlots.empty());

    // Reads into the record that the first load has filled, so the version must change from empty
    // to "1.1.0".
    ASSERT_TRUE(
        FavoriteInfoSchema::fromDocument(fromText(olderFile("<Version>1.1.0</Version>")), read));
    EXPECT_EQ(read.version, "1.1.0");
}

// The presence of "IsPrintHeaderSettings" decides how far the texts are read. Without it, reading
// ends after "IsPrintPhotoInfo", and a "HeaderText" that is in the file is passed over without an
// error.
TEST(FavoriteInfoSchema, TextsWithoutTheHeaderFlagStopAfterThePhotoInformation) {
    const std::string head = "<Text><CanPrintPrintSettings>true</CanPrintPrintSettings>"
                             "<IsPrintPrintSettings>true</IsPrintPrintSettings>"
                             "<CanPrintPhotoInfo>true</CanPrintPhotoInfo>"
                             "<IsPrintPhotoInfo>false</IsPrintPhotoInfo>";
    FavoriteInfoData read;
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(
        fromText(olderFile("", head + "<HeaderText>Lost</HeaderText></Text>")), read));
    EXPECT_TRUE(read.layout.setting.text.IsPrintPrintSettings);
    EXPECT_EQ(read.layout.setting.text.HeaderText, "");

    // With the flag, the header and footer fields are required; the last four
    // are optional.
    const std::string headerFooter = "<IsPrintHeaderSettings>true</IsPrintHeaderSettings>"
                                     "<IsPrintFooterSettings>false</IsPrintFooterSettings>"
                                     "<CanPrintHeaderSettings>true</CanPrintHeaderSettings>"
                                     "<CanPrintFooterSettings>true</CanPrintFooterSettings>"
                                     "<HeaderText>Top</HeaderText>";
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(
        fromText(olderFile("", head + headerFooter + "<FooterText>Foot</FooterText></Text>")),
        read));
    EXPECT_EQ(read.layout.setting.text.HeaderText, "Top");
    EXPECT_EQ(read.layout.setting.text.FooterText, "Foot");
    // The position index is one of the optional fields. It is absent here and takes the value 0.
    EXPECT_EQ(read.layout.setting.text.CurrentHeaderFooterPositionIndex, 0);

    // The copy holds an empty version, while the next file carries 1.3.6 and lacks only its footer
    // text. If loading wrote fields as it went, the version would already have changed by the time
    // the missing text is found.
    const FavoriteInfoData before = read;
    EXPECT_FALSE(FavoriteInfoSchema::fromDocument(
        fromText(olderFile("<Version>1.3.6</Version>", head + headerFooter + "</Text>")), read));
    EXPECT_EQ(read.version, before.version);
    EXPECT_EQ(read.layout.setting.text.FooterText, "Foot");
}

TEST(FavoriteInfoSchema, BrokenFilesAreRefusedAndLeaveTheRecordAlone) {
    const std::string good = olderFile("");
    // Changes the first match only. The searched text must occur in the good file: otherwise find
    // gives npos and the string's replace throws, so a stale pattern fails the test instead of
    // quietly checking an unbroken file.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A well-formed file under the print history's root.
    std::string otherRoot = replace("<FavoriteInfo>", "<PrintHistoryInfo>");
    // 15 is the length of "</FavoriteInfo>". The closing tag has to change with the opening one,
    // or the file would be refused for not being well-formed and not for its root.
    otherRoot.replace(otherRoot.rfind("</FavoriteInfo>"), 15, "</PrintHistoryInfo>");
    FavoriteInfoData asHistory;
    // Shows that this text does load when the history root is asked for, so its refusal in the
    // list below is due to the root name alone.
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(fromText(otherRoot), asHistory,
                                                 FavoriteInfoSchema::kPrintHistoryRootName));
    // Each entry spoils one thing in a file that otherwise loads. A page must contain its slot
    // list: "<Page><ImageSlots/></Page>" is accepted but "<Page/>" is not. Of the slots outside
    // any paper, the left edge 2147483000 with the width 3000 would end at 2147486000, beyond the
    // 2147483647 of a 32-bit int.
    const std::string broken[] = {
        replace("<Rect><Left>100</Left>", "<Rect>"),
        replace("<Page><ImageSlots/></Page>", "<Page/>"),
        replace("<Left>100</Left>", "<Left>left</Left>"),
        // Slots outside any paper.
        replace("<Left>100</Left>", "<Left>2147483000</Left>"),
        replace("<Top>200</Top>", "<Top>-3600001</Top>"),
        replace("<Width>3000</Width>", "<Width>-1</Width>"),
        replace("<Height>4000</Height>", "<Height>3600001</Height>"),
        replace("<CurrentLayoutPageIndex>0</CurrentLayoutPageIndex>", ""),
        otherRoot,
        replace("<CurrentMarginAlignment><ID>1</ID>", "<CurrentMarginAlignment>"),
        "<FavoriteInfo><Name>",
    };
    for (const auto& text : broken) {
        // This record has three pages and the spoiled files at most two, so a count of three
        // afterwards shows that the pages were not replaced.
        FavoriteInfoData data = filledRecord();
        EXPECT_FALSE(FavoriteInfoSchema::fromDocument(fromText(text), data)) << text;
        EXPECT_EQ(data.name, filledRecord().name);
        EXPECT_EQ(data.layout.currentLayoutInfo.pages.size(), 3u);
    }
    // A print history entry has its own root and is otherwise the same.
    FavoriteInfoData history;
    // The root name is given both when writing and when reading; the two must agree, because a
    // different root is refused.
    ASSERT_TRUE(FavoriteInfoSchema::fromDocument(
        fromText(toText(*FavoriteInfoSchema::toDocument(
            filledRecord(), FavoriteInfoSchema::kPrintHistoryRootName))),
        history, FavoriteInfoSchema::kPrintHistoryRootName));
    EXPECT_EQ(history.printHistory.imageFileName, "IMG_0001.JPG");
}
