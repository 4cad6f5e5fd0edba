// The registered layouts in their files, through the installed Linux set:
// the two formats read from written-out files, the list's registration,
// removal and recovery, and a layout registered through the Layout.
#include "LayoutFixture.h"
#include "TestFolder.h"
#include "qmk/layout/RegisterLayoutItem.h"

#include "qmk/common/PlatformServices.h"
#include "qmk/layout/RegisteredLayoutFileParser.h"
#include "qmk/layout/RegisteredLayoutIDGenerator.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/layout/RegisteredLayoutWrappers.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qmk::model;
using qmk::testing::makeTestFolder;
using qmk::testing::readFile;
using qmk::testing::writeFile;
namespace fs = std::filesystem;

namespace {

// Tests registered layouts against real files in a temporary folder. The helpers here write list
// and layout files by hand, so that values the writer would not produce can be fed to the reader,
// and turn loaded pages into plain values for comparison. The list file names each layout and its
// file, while pages and slots are in the layout's own file and are read separately. Later tests
// register, remove and recover layouts, then open a second list on the same folder to see what
// really reached the disk.
std::string listEntryXml(const std::string& id, const std::string& fileName,
                         const std::string& borderless = "FALSE",
                         const std::string& category = "STANDARD") {
    return "<LayoutSetting><ID><![CDATA[" + id + "]]></ID><Name><![CDATA[name " + id +
           "]]></Name><PaperSizeID>A4</PaperSizeID><IsBorderless>" + borderless +
           "</IsBorderless><IsRollFit>TRUE</IsRollFit><LayoutCategoryType>" + category +
           "</LayoutCategoryType><FileName><![CDATA[" + fileName + "]]></FileName></LayoutSetting>";
}

// Builds a layout file with one page. The extra header text goes in before the usual ID, so a test
// can place another ID ahead of it.
std::string layoutXml(const std::string& slots, const std::string& header = "") {
    return "<LayoutSetting><Version>9</Version>" + header +
           "<ID>x</ID><Name> n </Name><LayoutCategoryType>LAYOUT</LayoutCategoryType>"
           "<PaperSizeID>A4</PaperSizeID><IsBorderless>FALSE</IsBorderless>"
           "<IsRollFit>FALSE</IsRollFit><PaperOrientation>PORTRAIT</PaperOrientation>"
           "<PageSetting>" +
           slots + "</PageSetting></LayoutSetting>";
}

// Position and rotation are passed as text, not as numbers, so that malformed values can be
// written too.
std::string slotXml(const std::string& left, const std::string& rotate = "0") {
    return "<SlotSetting><IsAspectRatioFixed>TRUE</IsAspectRatioFixed><Rotate>" + rotate +
           "</Rotate><IsInscribed>FALSE</IsInscribed><Rect left=\"" + left +
           "\" top=\"2\" width=\"3\" height=\"4\"/></SlotSetting>";
}

// Ties the flags to the rotation so that slots differ in more than their position: 0 and 2 have a
// fixed aspect, 1 is inscribed, 3 is neither. A flag lost or swapped in the file then shows up in
// the comparison.
std::shared_ptr<RegisteredSlotSetting> registeredSlot(int left, RelativeImageRotate rotate) {
    return RegisteredSlotSetting::create(rotate % 2 == 0, rotate, rotate == 1,
                                         Rect::create(left, -20, 3000, 4000));
}

// Reads one layout file into a fresh list entry named by the file.
std::shared_ptr<RegisteredLayoutSetting> readLayoutFile(const std::string& folder,
                                                        const std::string& fileName) {
    // Only the file name is given, so whatever else the entry holds after the read came from the
    // file.
    auto setting = RegisteredLayoutSetting::create("", "", "", false, false, fileName, 0);
    return setting->loadFromFile(folder) ? setting : nullptr;
}

// Holds a slot's values, because comparing the shared pointers themselves would compare addresses.
struct SlotView {
    qmk::common::RectValue<int32_t> rect;
    bool fixed;
    RelativeImageRotate rotate;
    bool inscribed;
    bool operator==(const SlotView&) const = default;
};

// Keeps one inner list for each page, also for a page without slots, so comparing two views checks
// the number and order of pages as well.
std::vector<std::vector<SlotView>> slotsOf(const RegisteredLayoutSetting::Pages& pages) {
    std::vector<std::vector<SlotView>> view;
    for (const auto& page : pages) {
        view.emplace_back();
        for (const auto& slot : page->getImageSlots()) {
            view.back().push_back(
                {slot->getRect() ? slot->getRect()->getValue() : qmk::common::RectValue<int32_t>{},
                 slot->getIsAspectRatioFixed(), slot->getRotate(), slot->getIsInscribed()});
        }
    }
    return view;
}

// A clock held at one second while it lives.
class HeldClock : public qmk::common::IClock {
public:
    std::time_t held = 1766000000; // 2025-12-17 19:33:20 UTC
    std::time_t now() const override { return held; }
    // Local time is answered with UTC as well, so names built from the clock do not depend on the
    // time zone of the machine.
    bool toLocalTime(std::time_t time, std::tm& out) const override {
        return ::gmtime_r(&time, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t time, std::tm& out) const override {
        return ::gmtime_r(&time, &out) != nullptr;
    }
};

// Swaps in the held clock for the life of the object. The services are global to the process, so
// the saved set has to go back in the destructor or later tests would run with time standing
// still.
struct ScopedHeldClock {
    qmk::common::PlatformServices saved = qmk::common::platformServices();
    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
    ScopedHeldClock() {
        // Starts from a copy of the current services, so only the clock is replaced and the others
        // go on working.
        auto services = saved;
        services.clock = clock;
        qmk::common::installPlatformServices(services);
    }
    ~ScopedHeldClock() { qmk::common::installPlatformServices(saved); }
};

std::shared_ptr<RegisterLayoutItem> registerItem(const std::string& id, const std::string& name,
                                                 bool existing) {
    return RegisterLayoutItem::create(id, name, existing);
}

std::vector<std::string> registeredFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// ---- the list file --------------------------------------------------------------------------

TEST(RegisteredLayoutFiles, ListEntriesBreakingARuleOrNamingAnotherFolderAreSkipped) {
    const std::string root = makeTestFolder();
    // The list's folder lies one level below the root, which leaves room for a file that is
    // outside it but can be reached with "..".
    const std::string folder = root + "/Layout";
    fs::create_directories(folder + "/a");
    writeFile(root + "/x.xml", layoutXml(slotXml("1")));
    writeFile(folder + "/a/b.xml", layoutXml(slotXml("1")));
    // Nine entries go in and two come out. The root element's name, the comment and the loose text
    // do no harm. Dropped are the lower-case "true" and "layout", an empty ID, an empty file name,
    // and file names that are not plain names within the folder: "../x.xml", "a/b.xml" and "..".
    writeFile(folder + "/RegisteredLayoutSettings.xml",
              "<Other><Version>0.9</Version><!-- c -->text" + listEntryXml("good", "good.xml") +
                  listEntryXml("lower", "lower.xml", "true") +
                  listEntryXml("nesting", "n.xml", "TRUE", "LAYOUT") +
                  listEntryXml("up", "../x.xml") + listEntryXml("sub", "a/b.xml") +
                  listEntryXml("dot", "..") + listEntryXml("", "e.xml") +
                  listEntryXml("nofile", "") + listEntryXml("cat", "c.xml", "FALSE", "layout") +
                  "</Other>");
    RegisteredLayoutSettingList list(folder);
    // None of the layout files named by the kept entries exists here, so reading the list does not
    // depend on them.
    ASSERT_TRUE(list.loadFromFile());
    EXPECT_EQ(list.getFileVersion(), "0.9");
    ASSERT_EQ(list.getSettings().size(), 2u);
    const auto& good = list.getSettings()[0];
    EXPECT_EQ(good->getLayoutID(), "good");
    EXPECT_EQ(good->getName(), "name good");
    EXPECT_EQ(good->getFileName(), "good.xml");
    // The entry takes over the version of the list file it was read from.
    EXPECT_EQ(good->getFileVersion(), "0.9");
    EXPECT_TRUE(good->getIsRollFit());
    // The second kept entry is "nesting"; its category text LAYOUT is read as kCategoryArrange.
    EXPECT_EQ(list.getSettings()[1]->getLayoutCategory(), kCategoryArrange);
    EXPECT_TRUE(list.getSettings()[1]->getIsBorderless());

    // Nothing outside the folder is deleted either.
    list.cleanupLayoutSettings({});
    // Both files were named by entries of the list, "up" and "sub", so a cleanup that followed
    // those names would have removed them.
    EXPECT_TRUE(fs::exists(root + "/x.xml"));
    EXPECT_TRUE(fs::exists(folder + "/a/b.xml"));
}

TEST(RegisteredLayoutFiles, ListRoundTripsNamesAndTurnsEveryOtherCategoryIntoLayout) {
    const std::string folder = makeTestFolder();
    RegisteredLayoutSettingList list(folder);
    // The name contains "]]>", which ends a CDATA section, so the writer cannot simply copy it
    // between the markers. The blanks around the first ID must survive as well.
    list.setSettings(
        {RegisteredLayoutSetting::create(" id <&> ", "a ]]> b & <c>", "Pa<per", true, false,
                                         "f.xml", kCategoryNesting),
         RegisteredLayoutSetting::create("g", "gallery", "A4", false, true, "g.xml",
                                         kCategoryGalleryWrap),
         RegisteredLayoutSetting::create("", "dropped", "A4", false, false, "d.xml", 0)});
    ASSERT_TRUE(list.saveToFile());
    EXPECT_NE(readFile(folder + "/RegisteredLayoutSettings.xml").find("<Version>1.1.0</Version>"),
              std::string::npos);

    RegisteredLayoutSettingList back(folder);
    ASSERT_TRUE(back.loadFromFile());
    // Three entries were set, but the one with an empty ID does not survive the round trip.
    ASSERT_EQ(back.getSettings().size(), 2u);
    const auto& first = back.getSettings()[0];
    EXPECT_EQ(first->getLayoutID(), " id <&> ");
    EXPECT_EQ(first->getName(), "a ]]> b & <c>");
    EXPECT_EQ(first->getPaperSizeID(), "Pa<per");
    EXPECT_TRUE(first->getIsBorderless());
    // Nesting goes in and kCategoryArrange comes back, so the category is not kept exactly. The
    // gallery entry below ends the same way.
    EXPECT_EQ(first->getLayoutCategory(), kCategoryArrange);
    EXPECT_EQ(back.getSettings()[1]->getLayoutCategory(), kCategoryArrange);
    EXPECT_EQ(back.getFileVersion(), "1.1.0");

    // A null setting or list is refused before the file is created, which the check for the file
    // below confirms.
    EXPECT_FALSE(RegisteredLayoutFileParser::writeRegisteredLayoutSettingList(folder + "/null.xml",
                                                                              nullptr));
    EXPECT_FALSE(
        RegisteredLayoutFileParser::writeRegisteredLayoutSetting(folder + "/null.xml", nullptr));
    EXPECT_FALSE(fs::exists(folder + "/null.xml"));
}

// ---- the layout file ------------------------------------------------------------------------

TEST(RegisteredLayoutFiles, LayoutRoundTripsPagesSlotsAndRotations) {
    const std::string folder = makeTestFolder();
    // The rotations 0 to 3 all occur, one position is negative, and an empty page stands in the
    // middle. The orientation 5 is there to see what a value without a text of its own turns into.
    auto layout = RegisteredLayoutSetting::create(
        "A4", true, true, kCategoryNesting, static_cast<LayoutOrientation>(5),
        {RegisteredPageSetting::create({registeredSlot(10, 0), registeredSlot(-5, 1)}),
         RegisteredPageSetting::create(),
         RegisteredPageSetting::create({registeredSlot(7, 3), registeredSlot(8, 2)})});
    layout->setLayoutID("RegisteredLayout_1.xml");
    layout->setName(" <b> & ]]> ");
    layout->setFileName("RegisteredLayout_1.xml");
    ASSERT_TRUE(layout->saveToFile(folder));
    // Saving counts as loading: the pages are already in memory and need not be read back.
    EXPECT_TRUE(layout->isLoaded());
    const std::string text = readFile(folder + "/RegisteredLayout_1.xml");
    // An empty page is written as an element of its own; without it the page after it would move
    // up one place.
    EXPECT_NE(text.find("<PageSetting/>"), std::string::npos);
    EXPECT_NE(text.find("left=\"-5\""), std::string::npos);

    auto back = readLayoutFile(folder, "RegisteredLayout_1.xml");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getName(), " <b> & ]]> ");
    EXPECT_EQ(back->getLayoutID(), "RegisteredLayout_1.xml");
    EXPECT_EQ(back->getLayoutCategory(), kCategoryArrange);
    // The orientation written from 5 comes back as landscape.
    EXPECT_EQ(back->getOrientation(), LayoutOrientationLandscape);
    EXPECT_TRUE(back->getIsBorderless());
    EXPECT_TRUE(back->getIsRollFit());
    EXPECT_EQ(back->getFileVersion(), "1.1.0");
    EXPECT_EQ(slotsOf(back->getPages()), slotsOf(layout->getPages()));
    // Loaded once: a second read does not repeat the pages.
    fs::remove(folder + "/RegisteredLayout_1.xml");
    // The file is gone by now, so success here can only come from the pages already held.
    EXPECT_TRUE(back->loadFromFile(folder));
    EXPECT_EQ(back->pageCount(), 3);
}

TEST(RegisteredLayoutFiles, LayoutFileValueRules) {
    const std::string folder = makeTestFolder();
    // One file with the expected outcome and, if it reads, the expected left position. Numbers may
    // have leading blanks and a sign, but a trailing blank, a fraction, a hex prefix or an empty
    // text fails the whole read. The range is that of int32_t: -2147483648 is accepted, 2147483648
    // is one too many. A lower-case "true" or a slot without a Rect fails as well.
    struct Case {
        std::string xml;
        bool read;
        int left;
    } cases[] = {
        {layoutXml(slotXml(" 12")), true, 12},
        {layoutXml(slotXml("-12")), true, -12},
        {layoutXml(slotXml("+7")), true, 7},
        {layoutXml(slotXml("12 ")), false, 0},
        {layoutXml(slotXml("1.5")), false, 0},
        {layoutXml(slotXml("0x1")), false, 0},
        {layoutXml(slotXml("2147483648")), false, 0},
        {layoutXml(slotXml("")), false, 0},
        {layoutXml(slotXml("-2147483648")), true, INT32_MIN},
        {layoutXml("<SlotSetting><IsAspectRatioFixed>true</IsAspectRatioFixed><IsInscribed>"
                   "FALSE</IsInscribed><Rect left=\"1\" top=\"1\" width=\"1\" height=\"1\"/>"
                   "</SlotSetting>"),
         false, 0},
        {layoutXml("<SlotSetting><IsAspectRatioFixed>TRUE</IsAspectRatioFixed><IsInscribed>"
                   "FALSE</IsInscribed></SlotSetting>"),
         false, 0},
        {layoutXml(slotXml("3"), "<ID>first</ID>"), true, 3},
    };
    for (const auto& c : cases) {
        writeFile(folder + "/l.xml", c.xml);
        auto back = readLayoutFile(folder, "l.xml");
        EXPECT_EQ(back != nullptr, c.read) << c.xml;
        // The position is looked at only when the file was both expected to read and did, so a
        // mismatch is reported above without a null pointer being used here.
        if (back && c.read) {
            ASSERT_EQ(back->pageCount(), 1);
            EXPECT_EQ(back->getPages()[0]->getImageSlots()[0]->getRect()->getValue().left, c.left);
        }
    }
    // The first "ID" wins; a header breaking a rule leaves the layout alone.
    writeFile(folder + "/l.xml", layoutXml(slotXml("3"), "<ID>first</ID>"));
    EXPECT_EQ(readLayoutFile(folder, "l.xml")->getLayoutID(), "first");
    // Starts with values of its own, so that a header taken over only in part would be noticed.
    auto untouched = RegisteredLayoutSetting::create("id", "name", "P", false, false, "l.xml", 0);
    writeFile(folder + "/l.xml", "<LayoutSetting><ID>x</ID></LayoutSetting>");
    // The file has an ID but none of the other header fields. The ID must not be taken over before
    // the rest has been found good.
    EXPECT_FALSE(untouched->loadFromFile(folder));
    EXPECT_EQ(untouched->getLayoutID(), "id");
    EXPECT_EQ(untouched->pageCount(), 0);
    // A bad slot in a later page fails the read and adds no page, so a later
    // read does not repeat the first page.
    writeFile(folder + "/l.xml",
              "<LayoutSetting><ID>x</ID><Name>n</Name><LayoutCategoryType>LAYOUT"
              "</LayoutCategoryType><PaperSizeID>A4</PaperSizeID><IsBorderless>FALSE"
              "</IsBorderless><IsRollFit>FALSE</IsRollFit><PaperOrientation>PORTRAIT"
              "</PaperOrientation><PageSetting>" +
                  slotXml("1") + "</PageSetting><PageSetting>" + slotXml("1.5") +
                  "</PageSetting></LayoutSetting>");
    // The first page is good and the second has a position of "1.5". Reading twice shows whether
    // the first page was left behind by a failed attempt.
    EXPECT_FALSE(untouched->loadFromFile(folder));
    EXPECT_FALSE(untouched->loadFromFile(folder));
    EXPECT_EQ(untouched->pageCount(), 0);
    // A stored rotation is restored.
    writeFile(folder + "/l.xml", layoutXml(slotXml("1", "3") + slotXml("1", "x")));
    auto rotated = readLayoutFile(folder, "l.xml");
    ASSERT_TRUE(rotated);
    EXPECT_EQ(rotated->getPages()[0]->getImageSlots()[0]->getRotate(), 3);
    // A rotation that is no number becomes 0 and the slot is kept, unlike a bad number in the
    // Rect, which fails the read.
    EXPECT_EQ(rotated->getPages()[0]->getImageSlots()[1]->getRotate(), 0);
}

// ---- registering, removing, recovering ------------------------------------------------------

TEST(RegisteredLayouts, TwoLayoutsInOneSecondGetCountedNamesAndADroppedOneLosesOnlyItsFile) {
    // Held before the first name is made, so both registrations fall in the same second and have
    // to be told apart by a counter.
    const ScopedHeldClock clock;
    const std::string folder = makeTestFolder();
    RegisteredLayoutSettingList list(folder);
    RegisteredLayoutIDGenerator ids;
    FakeImageRoot images;
    Rotate90AngleCalculator rotation(nullptr, nullptr);
    auto info = LayoutInfo::create(4, nullptr, {}, nullptr, nullptr);

    // Both items have an empty ID and are marked as not existing, so each gets a new ID and a
    // file. The return value is the ID of the last one.
    const std::string last = list.updateRegisteredLayoutSettings(
        ids, {registerItem("", "one", false), registerItem("", "two", false)}, *info,
        kCategoryStandard, "A4", false, false, rotation, images);
    // The first layout takes the plain time as its name, the second gets "_1" before the
    // extension.
    EXPECT_EQ(last, "RegisteredLayout_20251217193320_1.xml");
    ASSERT_EQ(list.getSettings().size(), 2u);
    EXPECT_EQ(list.getSettings()[0]->getLayoutID(), "RegisteredLayout_20251217193320.xml");
    EXPECT_EQ(list.getSettings()[0]->getFileName(), "RegisteredLayout_20251217193320.xml");
    // The list file is there without a call to saveToFile(), so the update writes it along with
    // the layout files.
    EXPECT_EQ(registeredFilesIn(folder),
              (std::vector<std::string>{"RegisteredLayoutSettings.xml",
                                        "RegisteredLayout_20251217193320.xml",
                                        "RegisteredLayout_20251217193320_1.xml"}));

    // A second list on the same folder sees only what was written, not what the first one holds in
    // memory.
    RegisteredLayoutSettingList fresh(folder);
    ASSERT_TRUE(fresh.loadFromFile());
    ASSERT_EQ(fresh.getSettings().size(), 2u);
    EXPECT_EQ(fresh.getSettings()[1]->getName(), "two");

    // The update keeps "two" only: "one"'s file goes, no other.
    fresh.updateRegisteredLayoutSettings(ids, {registerItem(last, "two", true)}, *info,
                                         kCategoryStandard, "A4", false, false, rotation, images);
    // An update takes the items passed as the complete set: a layout not among them loses its
    // entry and its file.
    EXPECT_EQ(registeredFilesIn(folder),
              (std::vector<std::string>{"RegisteredLayoutSettings.xml",
                                        "RegisteredLayout_20251217193320_1.xml"}));
    RegisteredLayoutSettingList again(folder);
    ASSERT_TRUE(again.loadFromFile());
    ASSERT_EQ(again.getSettings().size(), 1u);
    EXPECT_EQ(again.getSettings()[0]->getLayoutID(), last);
}

TEST(RegisteredLayouts, RemovalDeletesTheEntrysOwnFileNotTheOneItsIdentifierNames) {
    const std::string folder = makeTestFolder();
    writeFile(folder + "/mine.xml", "m");
    writeFile(folder + "/other.xml", "o");
    RegisteredLayoutSettingList list(folder);
    // The first entry's ID is the file name of the second. Deleting by ID instead of by the
    // entry's file name would remove the wrong file.
    list.setSettings(
        {RegisteredLayoutSetting::create("other.xml", "n", "A4", false, false, "mine.xml", 0),
         RegisteredLayoutSetting::create("x", "n", "A4", false, false, "other.xml", 0)});
    list.removeLayout("other.xml");
    EXPECT_FALSE(fs::exists(folder + "/mine.xml"));
    EXPECT_TRUE(fs::exists(folder + "/other.xml"));
    ASSERT_EQ(list.getSettings().size(), 1u);
    // An unknown ID changes nothing and is no error.
    list.removeLayout("missing");
    EXPECT_EQ(list.getSettings().size(), 1u);
}

// A list cut in half (or of garbage) is kept aside, and the layouts are
// listed again from their own files beside it, in the order of their names
// (the time of their registration), a layout file that does not read left
// out; the user is told once.
TEST(RegisteredLayouts, AnUnparsableListSurvivesBesideTheRewrittenOne) {
    const std::string folder = makeTestFolder();
    // No list file yet is no failure.
    RegisteredLayoutSettingList none(folder);
    // Put into memory first, to show that loading without a file on disk reports success and
    // leaves the existing entries alone.
    none.setSettings({RegisteredLayoutSetting::create("a", "n", "A4", false, false, "a.xml", 0)});
    EXPECT_TRUE(none.loadFromFile());
    EXPECT_EQ(none.getSettings().size(), 1u);

    // The opening element is never closed, so the file is not well-formed XML even though its one
    // entry is complete.
    const std::string damaged = "<LayoutSettings>" + listEntryXml("a", "a.xml");
    writeFile(folder + "/RegisteredLayoutSettings.xml", damaged);
    // The lengths 10 and 16 are those of "<ID>x</ID>" and "<Name> n </Name>" as layoutXml() writes
    // them. If those texts change, these calls must change too: when find() fails, replace()
    // throws.
    const auto layoutFile = [](const std::string& id, const std::string& name) {
        std::string text = layoutXml(slotXml("1"));
        text.replace(text.find("<ID>x</ID>"), 10, "<ID>" + id + "</ID>");
        text.replace(text.find("<Name> n </Name>"), 16, "<Name>" + name + "</Name>");
        return text;
    };
    // The later layout is written first, so the expected order has to come from the names and not
    // from the order of writing.
    writeFile(folder + "/RegisteredLayout_20250102000000.xml",
              layoutFile("RegisteredLayout_20250102000000.xml", "second"));
    writeFile(folder + "/RegisteredLayout_20250101000000.xml",
              layoutFile("RegisteredLayout_20250101000000.xml", "first"));
    writeFile(folder + "/RegisteredLayout_20250103000000.xml", "<LayoutSetting><Na");
    // This layout would read, but its file name does not follow the pattern of the others, and it
    // is not expected in the recovered list.
    writeFile(folder + "/other.xml", layoutFile("other.xml", "other"));
    RegisteredLayoutSettingList list(folder);
    // Startup does the whole recovery: it finds the list unreadable, sets it aside, collects the
    // layouts from their files and writes a new list.
    list.initializeAtStartup();
    EXPECT_TRUE(list.isLoaded());
    std::vector<std::string> names;
    for (const auto& setting : list.getSettings()) {
        names.push_back(setting->getName() + " " + setting->getLayoutID());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first RegisteredLayout_20250101000000.xml",
                                               "second RegisteredLayout_20250102000000.xml"}));
    // Taking the report also clears it, which is why the second call finds nothing and the user is
    // not told again.
    EXPECT_TRUE(list.takeUnreadable().list);
    EXPECT_TRUE(list.takeUnreadable().empty());
    // The recovered entries are already in the list file, so another list reads them without any
    // recovery.
    RegisteredLayoutSettingList reread(folder);
    ASSERT_TRUE(reread.loadFromFile());
    EXPECT_EQ(reread.getSettings().size(), 2u);
    EXPECT_TRUE(reread.takeUnreadable().empty());

    RegisteredLayoutIDGenerator ids;
    FakeImageRoot images;
    Rotate90AngleCalculator rotation(nullptr, nullptr);
    auto info = LayoutInfo::create(4, nullptr, {}, nullptr, nullptr);
    // A registration keeps the layouts listed again.
    EXPECT_FALSE(list.updateRegisteredLayoutSettings(
                         ids,
                         {registerItem("RegisteredLayout_20250101000000.xml", "first", true),
                          registerItem("RegisteredLayout_20250102000000.xml", "second", true),
                          registerItem("", "new", false)},
                         *info, kCategoryStandard, "A4", false, false, rotation, images)
                     .empty());
    std::vector<std::string> keptAside;
    for (const auto& name : registeredFilesIn(folder)) {
        // rfind() with position 0 can match only at the start, so this tests for the prefix. The
        // rest of the name is left open.
        if (name.rfind("RegisteredLayoutSettings.xml.unreadable-", 0) == 0) {
            keptAside.push_back(name);
        }
    }
    // There is still just one copy after the registration, which wrote the list again but had no
    // damaged file to set aside.
    ASSERT_EQ(keptAside.size(), 1u);
    // The copy holds the damaged text unchanged, so nothing from the old list is lost.
    EXPECT_EQ(readFile(folder + "/" + keptAside[0]), damaged);
    RegisteredLayoutSettingList fresh(folder);
    ASSERT_TRUE(fresh.loadFromFile());
    // Two recovered layouts and the new one.
    EXPECT_EQ(fresh.getSettings().size(), 3u);
}

TEST(RegisteredLayouts, ALayoutRegisteredThroughTheLayoutReadsBackWithTheSameSlots) {
    // A layout started with a list that works on real files. The list must be put in place before
    // startUp(), as must the factory and the text settings. The layout is given the plain address
    // of the factory, so the factory is declared ahead of it and is destroyed after this holder
    // lets the layout go.
    struct RegisteringFixture : LayoutStartupParts {
        FakeFactory factory;
        std::shared_ptr<FakeTextSetting> text = std::make_shared<FakeTextSetting>();
        std::shared_ptr<Layout> layout = Layout::create();
        explicit RegisteringFixture(const std::string& folder) {
            registeredLayouts = std::make_shared<RegisteredLayoutSettingList>(folder);
            layout->setLayoutInfoCreatorFactory(&factory);
            layout->setTextSetting(text);
            startUp(*layout);
        }
    };
    const std::string folder = makeTestFolder();
    RegisteringFixture f(folder);
    std::shared_ptr<LayoutTypeInfo> result;
    // The result comes back through the pointer: the type of the layout just registered, whose ID
    // leads to its entry below.
    f.layout->updateRegisteredLayouts({registerItem("", "mine", false)}, "A4", &result);
    ASSERT_TRUE(result);
    // Taken from the pages the layout holds now, which are the ones the file should contain.
    const auto expected = f.layout->getCurrentLayoutInfo()->createRegisteredPageSetting();

    RegisteredLayoutSettingList fresh(folder);
    ASSERT_TRUE(fresh.loadFromFile());
    auto setting = fresh.layoutAtID(result->getLayoutID());
    ASSERT_TRUE(setting);
    // Loading the list alone does not bring the pages; they come from the layout's own file in
    // this second step.
    ASSERT_TRUE(fresh.loadLayoutSettingFromFile(*setting, fresh.folderPath()));
    EXPECT_EQ(setting->getName(), "mine");
    EXPECT_EQ(slotsOf(setting->getPages()), slotsOf(expected));
    // Two empty views would be equal too, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_FALSE(slotsOf(expected).empty());
}
