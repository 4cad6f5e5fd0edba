// The collaborating application's favourite file read into a favourite
// record: the printer and its connection, the print settings it hands over,
// and the files and values that are refused.
#include "qmk/userdata/CollabFavoriteFile.h"
#include "qmk/base/XmlRead.h"
#include "qmk/userdata/FavoriteSerializer.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using favorite::CollabFavoriteInfoData;
using favorite::FavoriteInfoData;

// Texts for one file, each held as a string so that a test can also write values that must not
// read. The defaults form a complete file that loads, so a test changes just the field it is about
// and any refusal comes from that field.
struct CollabValues {
    std::string name = "Studio";
    std::string printer = "Studio 10,192.168.0.10";
    std::string serial = "SN-0042";
    std::string media = "matte";
    std::string quality = "3";
    // The file counts colour modes and intents from one, the record from zero: "1" here is read as
    // id 0, and the intent "2" below as id 1.
    std::string colorMode = "1";
    std::string intent = "2";
    // Left empty, the path selects the automatic profile; a path that is filled in has to name an
    // existing file.
    std::string profile;
    std::string proof = "TRUE";
};

// The values are joined in as they are. Only the favourite name sits in a CDATA section, so the
// others must be free of markup characters or the file stops being well-formed for a reason the
// test did not mean. The line breaks matter too: later tests cut out or swap pieces of this exact
// text, such as the media element with the newline behind it.
std::string collabText(const CollabValues& v) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FavoriteSetting>\n"
           "<FavoriteName><![CDATA[" +
           v.name + "]]></FavoriteName>\n<PrinterName>" + v.printer + "</PrinterName>\n<SerialNo>" +
           v.serial + "</SerialNo>\n<MediaID>" + v.media + "</MediaID>\n<Quality>" + v.quality +
           "</Quality>\n<ColorMode>" + v.colorMode + "</ColorMode>\n<RenderingIntent>" + v.intent +
           "</RenderingIntent>\n<ProfilePath>" + v.profile + "</ProfilePath>\n<UseProofMode>" +
           v.proof + "</UseProofMode>\n</FavoriteSetting>\n";
}

class CollabFavoriteFileTest : public testing::UserDataTree {
protected:
    std::string path() const { return (root_ / "other" / "MQTSettings.xml").string(); }
    // The record a caller hands in: values the file must not touch.
    static FavoriteInfoData callerRecord() {
        // The favourite name, the serial number and the media id are left empty here, and tests
        // rely on that to tell whether loading has written them.
        FavoriteInfoData data;
        data.printSetting.currentPaperSize.id = "A4";
        data.printSetting.currentMediaType.name = "Matte";
        // Differs from the file's default quality of 3, so a quality that is kept out shows up as
        // a 9 that is still there.
        data.printSetting.currentPrintQuality.id = 9;
        data.colorManagement.currentProfile.fileName = "Kept.icc";
        return data;
    }
    // Writes the file and reads it through the serializer, the way a caller does. The record is
    // passed in rather than returned because loading changes only part of it, and a test needs to
    // choose what was there before.
    MQTResult load(const CollabValues& values, FavoriteInfoData& data) {
        writeText(path(), collabText(values));
        return FavoriteSerializer::loadFromRelationFile(path(), data);
    }
};

TEST_F(CollabFavoriteFileTest, AFileOfANetworkPrinterBecomesTheRecordAndLeavesTheRestAlone) {
    FavoriteInfoData data = callerRecord();
    ASSERT_EQ(load({}, data), MQTResult::Success);
    EXPECT_EQ(data.name, "Studio");
    EXPECT_EQ(data.printerInfo.name, "Studio 10");
    EXPECT_EQ(data.printerInfo.serialNo, "SN-0042");
    EXPECT_EQ(data.printerInfo.portType, 0);
    // The text after the comma goes to the port name without the printer name; the dotted address
    // is what gives port type 0.
    EXPECT_EQ(data.printerInfo.portName, "192.168.0.10");
    // Only the id of the media is taken from the file. The name "Matte" checked below is the
    // caller's, so after loading id and name may belong to different media.
    EXPECT_EQ(data.printSetting.currentMediaType.id, "matte");
    EXPECT_EQ(data.printSetting.currentPrintQuality.id, 3);
    EXPECT_EQ(data.colorManagement.currentColorMode.id, 0);
    EXPECT_EQ(data.colorManagement.currentMatchingMethod.id, 1);
    // The empty profile path switches to the automatic profile but does not clear the profile's
    // file name.
    EXPECT_TRUE(data.colorManagement.currentProfile.isAuto);
    EXPECT_TRUE(data.colorManagement.isSoftProofing);
    // Untouched: names, paper, the profile's file name.
    EXPECT_EQ(data.printSetting.currentPaperSize.id, "A4");
    EXPECT_EQ(data.printSetting.currentMediaType.name, "Matte");
    EXPECT_EQ(data.colorManagement.currentProfile.fileName, "Kept.icc");
}

// A dotted address gives port type 0, text that starts with USB gives 2, and other text with a
// colon gives 1; "port:USB:1" is therefore 1, since USB is not at its start. A percent sign splits
// off the interface index: "fe80::1%4" becomes the port name "fe80::1" and index 4. An index that
// is absent, empty or not a number gives 0, and text after a second comma is dropped.
TEST_F(CollabFavoriteFileTest, ConnectionsGiveTheirPortTypeNameAndInterfaceIndex) {
    struct Case {
        std::string printer;
        int32_t portType;
        std::string portName;
        int32_t nicIndex;
    } cases[] = {
        {"Studio,fe80::1%4", 1, "fe80::1", 4},
        {"Studio,fe80::1%", 1, "fe80::1", 0},
        {"Studio,fe80::1", 1, "fe80::1", 0},
        {"Studio,USB:04b8:1234", 2, "USB:04b8:1234", 0},
        {"Studio,port:USB:1", 1, "port:USB:1", 0},
        {"Studio,10.0.0.2,ignored", 0, "10.0.0.2", 0},
        // An index that does not read still leaves a usable address.
        {"Studio,fe80::2%eth0", 1, "fe80::2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        CollabValues values;
        values.printer = c.printer;
        // A new record for each case keeps a port or index of the previous case from passing as
        // the result of this one.
        FavoriteInfoData data;
        ASSERT_EQ(load(values, data), MQTResult::Success);
        EXPECT_EQ(data.printerInfo.portType, c.portType);
        EXPECT_EQ(data.printerInfo.portName, c.portName);
        EXPECT_EQ(data.printerInfo.nicIndex, c.nicIndex);
    }
}

TEST_F(CollabFavoriteFileTest, QualityColourModeIntentAndProofModeCases) {
    // The path is checked when loading, so the accepted case needs a real file. Its content is
    // plain text, which shows that loading does not depend on it being a usable profile.
    const std::string profile = (root_ / "Matte.icc").string();
    writeText(profile, "profile");
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the profile path is
        // handed in as an argument.
        void (*edit)(CollabValues&, const std::string& profile);
        MQTResult result;
    } cases[] = {
        {"quality 7 is kept out", [](CollabValues& v, const std::string&) { v.quality = "7"; },
         MQTResult::Success},
        {"colour mode 0", [](CollabValues& v, const std::string&) { v.colorMode = "0"; },
         MQTResult::FileUnreadable},
        {"colour mode 5", [](CollabValues& v, const std::string&) { v.colorMode = "5"; },
         MQTResult::FileUnreadable},
        {"colour mode 4", [](CollabValues& v, const std::string&) { v.colorMode = "4"; },
         MQTResult::Success},
        {"intent 3", [](CollabValues& v, const std::string&) { v.intent = "3"; },
         MQTResult::FileUnreadable},
        {"proof in small letters", [](CollabValues& v, const std::string&) { v.proof = "true"; },
         MQTResult::Success},
        {"proof with a capital", [](CollabValues& v, const std::string&) { v.proof = "True"; },
         MQTResult::Success},
        {"proof false", [](CollabValues& v, const std::string&) { v.proof = "fAlSe"; },
         MQTResult::Success},
        {"proof yes", [](CollabValues& v, const std::string&) { v.proof = "yes"; },
         MQTResult::FileUnreadable},
        {"profile that exists", [](CollabValues& v, const std::string& p) { v.profile = p; },
         MQTResult::Success},
        {"profile that is missing",
         [](CollabValues& v, const std::string& p) { v.profile = p + ".gone"; },
         MQTResult::FileUnreadable},
        {"empty media", [](CollabValues& v, const std::string&) { v.media = ""; },
         MQTResult::FileUnreadable},
        {"empty favourite name", [](CollabValues& v, const std::string&) { v.name = ""; },
         MQTResult::FileUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CollabValues values;
        c.edit(values, profile);
        // Starts from the filled record because the quality case is about a value that must
        // survive loading.
        FavoriteInfoData data = callerRecord();
        ASSERT_EQ(load(values, data), c.result);
        if (c.result != MQTResult::Success) {
            continue;
        }
        // A quality of 7 does not fail the load; it is skipped and the caller's 9 stays. In the
        // other accepted cases the file's 3 replaces it.
        const int32_t quality = values.quality == "7" ? 9 : 3;
        EXPECT_EQ(data.printSetting.currentPrintQuality.id, quality);
        // Modes 0 and 5 are refused, and the accepted ones are stored one lower: "4" becomes 3 and
        // "1" becomes 0.
        EXPECT_EQ(data.colorManagement.currentColorMode.id, std::stoi(values.colorMode) - 1);
        // Upper and lower case do not matter in the proof mode: "TRUE", "true" and "True" switch
        // it on, "fAlSe" switches it off, and another word such as "yes" refuses the file.
        EXPECT_EQ(data.colorManagement.isSoftProofing, values.proof != "fAlSe");
        EXPECT_EQ(data.colorManagement.currentProfile.isAuto, values.profile.empty());
        EXPECT_EQ(data.colorManagement.currentProfile.filePath, values.profile);
    }
}

// A serial number is required even for a USB printer. In the last case "%4:" contains a colon and
// would pass as an address, but nothing is left in front of the percent sign, so it is refused.
TEST_F(CollabFavoriteFileTest, PrintersThatCannotBeReachedAreRefused) {
    struct Case {
        const char* what;
        std::string printer;
        std::string serial;
    } cases[] = {
        {"empty serial number for a network printer", "Studio,192.168.0.10", ""},
        {"empty serial number for a USB printer", "Studio,USB:1", ""},
        {"no comma", "Studio 192.168.0.10", "SN"},
        {"empty printer name", ",192.168.0.10", "SN"},
        {"neither address nor USB", "Studio,localhost", "SN"},
        {"empty connection", "Studio,", "SN"},
        {"nothing before the index", "Studio,%4:", "SN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CollabValues values;
        values.printer = c.printer;
        values.serial = c.serial;
        FavoriteInfoData data = callerRecord();
        EXPECT_EQ(load(values, data), MQTResult::FileUnreadable);
        // What was read before the printer stays.
        EXPECT_EQ(data.name, "Studio");
        // The media comes after the printer and is never reached. A refusal at the printer thus
        // leaves a half-filled record, with the new name and the old media, so a caller must not
        // go on using it.
        EXPECT_EQ(data.printSetting.currentMediaType.id, "");
    }
}

// Here the XML itself does not read, unlike a refused printer, so not even the name arrives. Both
// layers are checked: the reader fills its own struct only when the whole file has been read, and
// the serializer then has nothing to copy.
TEST_F(CollabFavoriteFileTest, FilesThatDoNotReadLeaveTheRecordUnchanged) {
    const std::string full = collabText({});
    std::vector<std::pair<const char*, std::string>> texts = {
        {"truncated", full.substr(0, full.size() / 2)},
        {"other root", replaced(full, "FavoriteSetting>\n<", "Other>\n<")},
        {"missing element", replaced(full, "<MediaID>matte</MediaID>\n", "")},
        {"quality not a number", replaced(full, "<Quality>3<", "<Quality>three<")},
        {"quality beyond int", replaced(full, "<Quality>3<", "<Quality>99999999999<")},
        {"not XML", "FavoriteSetting"},
        {"empty", ""},
    };
    for (const auto& [what, text] : texts) {
        SCOPED_TRACE(what);
        writeText(path(), text);
        CollabFavoriteInfoData read;
        read.favoriteName = "before";
        EXPECT_EQ(CollabFavoriteFile::loadFromCollabFavoriteInfoFile(path(), read),
                  MQTResult::FileUnreadable);
        EXPECT_EQ(read.favoriteName, "before");
        FavoriteInfoData data = callerRecord();
        EXPECT_EQ(FavoriteSerializer::loadFromRelationFile(path(), data),
                  MQTResult::FileUnreadable);
        // The caller's record has no name, so an empty name means that nothing was written.
        EXPECT_EQ(data.name, "");
    }
    // An empty path is a mistake of the caller and has its own result; a path that names no file
    // counts as an unreadable file.
    CollabFavoriteInfoData read;
    EXPECT_EQ(CollabFavoriteFile::loadFromCollabFavoriteInfoFile("", read),
              MQTResult::InvalidParameter);
    FavoriteInfoData data;
    EXPECT_EQ(FavoriteSerializer::loadFromRelationFile("", data), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteSerializer::loadFromRelationFile(path() + ".missing", data),
              MQTResult::FileUnreadable);
}

TEST_F(CollabFavoriteFileTest, AFileOverTheSizeCapIsUnreadableWithoutThrowing) {
    // The file starts out as one that loads, so its size is the only reason left for the refusal.
    writeText(path(), collabText({}));
    growPastDocumentCap(path(), base::xml::kMaxDocumentBytes);
    FavoriteInfoData data;
    EXPECT_EQ(FavoriteSerializer::loadFromRelationFile(path(), data), MQTResult::FileUnreadable);
}

} // namespace
} // namespace qmk::model
