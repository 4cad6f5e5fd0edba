// "PrinterInfo.xml" built from the printer library's registered-printer file
// and the printers' stored pop headers, in a fresh data folder per test.
#include "qmk/printsettings/PrinterInfoFile.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// The fields are plain text, even the port type and the interface index, so that a test can write
// values that are not valid numbers.
struct EntryForInfoFile {
    std::string entryId;
    std::string deviceName;
    std::string portName;
    std::string serialNo;
    std::string portType;
    std::string nicIndex;
};

// One published printer: its name, serial number and media ids.
struct PublishedPrinter {
    std::string name;
    std::string serialNo;
    std::vector<std::string> medias;
    // Member-wise equality lets a test compare whole lists of printers in one expectation.
    bool operator==(const PublishedPrinter&) const = default;
};

// The test library finds this operator by the argument's type and uses it to print readable
// printers when an expectation fails.
std::ostream& operator<<(std::ostream& out, const PublishedPrinter& printer) {
    out << printer.name << " / " << printer.serialNo << " [";
    for (const auto& media : printer.medias) {
        out << media << " ";
    }
    return out << "]";
}

// Each test gets its own data folder by pointing XDG_DATA_HOME at it. The reset of UserDataPath
// has to follow every change of that variable, so that later path requests use the new folder.
class PrinterInfoFileUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id together keep tests that run at the same time in
        // separate processes out of each other's folders.
        root_ = fs::path(cache ? cache : ".") / "printsettings-records" /
                (std::string(info->name()) + "." + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id is removed, so that no old files
        // are read.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The value is copied before setenv runs, because the pointer from getenv may not stay
        // valid after it. An unset variable is kept as empty text, since a string cannot be built
        // from null.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        UserDataPath::resetForTesting();
    }
    void TearDown() override {
        ::setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        UserDataPath::resetForTesting();
        fs::remove_all(root_);
    }

    static void writeText(const fs::path& path, const std::string& text) {
        // An output stream does not create missing folders, so they are made first. The temporary
        // stream closes at the end of its statement, which puts the whole text on disk before the
        // update reads it.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The registered-printer file as the printer library writes it.
    static void writeEntries(const std::vector<EntryForInfoFile>& entries) {
        // Values are joined into the markup without escaping, so entries must not contain
        // characters such as < or &.
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><printers>";
        for (const auto& e : entries) {
            text += "<printer><entryid>" + e.entryId + "</entryid><devicename>" + e.deviceName +
                    "</devicename><printername>" + e.deviceName + "</printername><serialno>" +
                    e.serialNo + "</serialno><portname>" + e.portName + "</portname><porttype>" +
                    e.portType + "</porttype>";
            // An empty index leaves the element out entirely, which differs from writing an empty
            // element.
            if (!e.nicIndex.empty()) {
                text += "<nicindex>" + e.nicIndex + "</nicindex>";
            }
            text += "</printer>";
        }
        writeText(UserDataPath::getEntryPrinterFilePath(), text + "</printers></root>");
    }

    // A pop header with the given paper types (visible text, id or none).
    static void writePopHeader(const std::string& entryId,
                               const std::vector<std::pair<std::string, const char*>>& papers) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<ravo:pop xmlns:ravo=\"urn:test\"><ravo:contents><ravo:param_set>"
                           "<ravo:papertype_info_list>";
        for (const auto& [visible, id] : papers) {
            // A null id writes no attribute at all, while an empty id writes id="". The tests need
            // both forms, which is why the id is a pointer and not a string.
            text += id ? "<ravo:papertype_info id=\"" + std::string(id) + "\">"
                       : std::string("<ravo:papertype_info>");
            text += "<ravo:visible>" + visible + "</ravo:visible></ravo:papertype_info>";
        }
        text += "</ravo:papertype_info_list></ravo:param_set></ravo:contents></ravo:pop>";
        writeText(UserDataPath::getPopHeaderFilePath(entryId), text);
    }

    // Null when the file is missing; else the printers it publishes.
    static std::shared_ptr<std::vector<PublishedPrinter>> readPublished() {
        const auto document = common::XmlDocument::create(UserDataPath::getPrinterInfoFilePath());
        // A document without a root element counts as missing too.
        if (!document || !document->getRootElement()) {
            return nullptr;
        }
        auto printers = std::make_shared<std::vector<PublishedPrinter>>();
        EXPECT_EQ(document->getRootElement()->getName(), "Printers");
        for (const auto& printer : document->getRootElement()->findChildElements("Printer")) {
            PublishedPrinter published{printer->findFirstChildElementValue("PrinterName"),
                                       printer->findFirstChildElementValue("SerialNo"),
                                       {}};
            const auto medias = printer->findFirstChildElement("Medias");
            // Every published printer must have this element, even with no media inside. The
            // expectation does not stop the helper, so the null check below is still needed.
            EXPECT_TRUE(medias) << published.name;
            if (medias) {
                for (const auto& media : medias->findChildElements("Media")) {
                    published.medias.push_back(media->getValue());
                }
            }
            printers->push_back(published);
        }
        return printers;
    }

    fs::path root_;

private:
    std::string savedData_;
};

TEST_F(PrinterInfoFileUpdate, NamesFollowThePortKind) {
    // Port type 3 puts "USB:" before the port name, and type 2 appends the interface index, giving
    // "fe80::10%4". Type 7 is unknown and is named like type 1, without its index 9. The text "
    // +1xyz" is read as 1, because leading blanks, a plus sign and trailing letters are tolerated.
    writeEntries({
        {"1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""},
        {"2", "LX-K1", "usb-3-1", "SNK1", "3", ""},
        {"3", "LX-Q4", "fe80::10", "SNQ6", "2", "4"},
        {"4", "LX-K1", "192.0.2.11", "SNK2", "7", "9"},
        {"5", "LX-K1", "192.0.2.12", "SNK3", "  +1xyz", "9"},
    });
    PrinterInfoFile::update();
    const auto published = readPublished();
    ASSERT_TRUE(published);
    const std::vector<PublishedPrinter> expected = {
        {"LX-Q4,192.0.2.10", "SNQ4", {}}, {"LX-K1,USB:usb-3-1", "SNK1", {}},
        {"LX-Q4,fe80::10%4", "SNQ6", {}}, {"LX-K1,192.0.2.11", "SNK2", {}},
        {"LX-K1,192.0.2.12", "SNK3", {}},
    };
    EXPECT_EQ(*published, expected);
}

TEST_F(PrinterInfoFileUpdate, OnlyVisiblePaperTypesWithAnIdArePublished) {
    writeEntries({
        {"1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""},
        {"2", "LX-K1", "192.0.2.11", "SNK1", "1", ""},
        {"3", "LX-K1", "192.0.2.12", "SNK2", "1", ""},
    });
    // For printer 1 only the first paper counts: the second is off, the third has no id and the
    // fourth has an empty one.
    writePopHeader("1", {{"ON", "glossy"}, {"OFF", "matte"}, {"ON", nullptr}, {"ON", ""}});
    // The visible text must be exactly "ON". Lower case and a blank on either side are refused, so
    // "fine" and "baryta" remain, in the order of the header.
    writePopHeader(
        "2",
        {{"on", "glossy"}, {" ON", "matte"}, {"ON ", "luster"}, {"ON", "fine"}, {"ON", "baryta"}});
    // Printer 3 has no pop header.
    PrinterInfoFile::update();
    const auto published = readPublished();
    ASSERT_TRUE(published);
    ASSERT_EQ(published->size(), 3u);
    EXPECT_EQ((*published)[0].medias, std::vector<std::string>({"glossy"}));
    EXPECT_EQ((*published)[1].medias, std::vector<std::string>({"fine", "baryta"}));
    EXPECT_TRUE((*published)[2].medias.empty());
}

TEST_F(PrinterInfoFileUpdate, AnEntryIdThatIsNoPlainNameReadsNoPopHeader) {
    // A pop header lies where "../1" would lead from the printer folders.
    writePopHeader("1", {{"ON", "glossy"}});
    const fs::path entryFolder = fs::path(UserDataPath::getEntryPrinterDirPath());
    // This header holds a visible paper with an id. If "../1" were joined to the entry folder
    // unchecked, the path would lead here and "outside" would appear among the media.
    writeText(entryFolder.parent_path() / "1" / "PopHeader" / "PopHeader.xml",
              "<r><ravo:contents><ravo:param_set><ravo:papertype_info_list>"
              "<ravo:papertype_info id=\"outside\"><ravo:visible>ON</ravo:visible>"
              "</ravo:papertype_info></ravo:papertype_info_list></ravo:param_set>"
              "</ravo:contents></r>");
    writeEntries({
        {"../1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""},
        {"", "LX-K1", "192.0.2.11", "SNK1", "1", ""},
        {"1", "LX-K1", "192.0.2.12", "SNK2", "1", ""},
    });
    PrinterInfoFile::update();
    const auto published = readPublished();
    ASSERT_TRUE(published);
    // A refused identifier costs a printer only its media. All three printers are still listed,
    // and the third, with the plain name "1", gets its paper from the proper folder.
    ASSERT_EQ(published->size(), 3u);
    EXPECT_TRUE((*published)[0].medias.empty());
    EXPECT_TRUE((*published)[1].medias.empty());
    EXPECT_EQ((*published)[2].medias, std::vector<std::string>({"glossy"}));
}

TEST_F(PrinterInfoFileUpdate, ABadPortTypeEndsTheListAtThatPrinter) {
    // None of these gives a 32-bit number: two have no digits, 4294967296 is two to the power of
    // 32, and -2147483649 is one below the smallest value. Trailing letters after digits are
    // accepted elsewhere, so the missing number is what matters here.
    for (const char* bad : {"", "USB", "4294967296", "-2147483649"}) {
        writeEntries({
            {"1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""},
            {"2", "LX-K1", "192.0.2.11", "SNK1", bad, ""},
            {"3", "LX-K1", "192.0.2.12", "SNK2", "1", ""},
        });
        PrinterInfoFile::update();
        const auto published = readPublished();
        ASSERT_TRUE(published) << bad;
        // The printer before the bad one is kept. The third is left out although its own port type
        // is valid, because the list ends at the second.
        ASSERT_EQ(published->size(), 1u) << bad;
        EXPECT_EQ((*published)[0].serialNo, "SNQ4") << bad;
    }
}

TEST_F(PrinterInfoFileUpdate, NoReadablePrinterListPublishesAnEmptyList) {
    struct Case {
        const char* what;
        const char* text; // null: no file at all
    };
    // In the third case a complete printer stands directly under the root. It must not be found,
    // since printers count only inside the printers element.
    const Case cases[] = {
        {"no file", nullptr},
        {"not XML", "<root><printers>"},
        {"no printers element", "<root><printer><porttype>1</porttype></printer></root>"},
        {"no printers", "<root><printers/></root>"},
    };
    for (const Case& c : cases) {
        // Every round first publishes one printer. The empty list expected later then proves that
        // the update replaced the old file and did not merely leave it in place.
        writeEntries({{"1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""}});
        PrinterInfoFile::update();
        ASSERT_TRUE(readPublished()) << c.what;
        ASSERT_EQ(readPublished()->size(), 1u) << c.what;

        // The list is removed in every case, so the case with null text really runs without a
        // file.
        fs::remove(UserDataPath::getEntryPrinterFilePath());
        if (c.text) {
            writeText(UserDataPath::getEntryPrinterFilePath(), c.text);
        }
        PrinterInfoFile::update();
        const auto published = readPublished();
        ASSERT_TRUE(published) << c.what;
        EXPECT_TRUE(published->empty()) << c.what;
    }
}

TEST_F(PrinterInfoFileUpdate, AnUnreadablePopHeaderLeavesThatPrintersMediasEmpty) {
    writeEntries({
        {"1", "LX-Q4", "192.0.2.10", "SNQ4", "1", ""},
        {"2", "LX-K1", "192.0.2.11", "SNK1", "1", ""},
    });
    // The first header breaks off with its elements still open, and the second has contents but no
    // paper list. Either way both printers stay published, only without media.
    writeText(UserDataPath::getPopHeaderFilePath("1"), "<ravo:contents><ravo:param_set>");
    writeText(UserDataPath::getPopHeaderFilePath("2"), "<r><ravo:contents/></r>");
    PrinterInfoFile::update();
    const auto published = readPublished();
    ASSERT_TRUE(published);
    ASSERT_EQ(published->size(), 2u);
    EXPECT_TRUE((*published)[0].medias.empty());
    EXPECT_TRUE((*published)[1].medias.empty());
}

} // namespace
} // namespace qmk::model
