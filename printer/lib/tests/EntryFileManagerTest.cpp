// The registered-printer store: entry ids, the file's round trip, the
// printers' folders, and changes that cannot be saved or copied.
#include "dp/testsupport/TestFolder.h"

#include "dp/printer_entry/EntryFileManager.h"
#include "dp/printer_entry/SaveDefinition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dp::discovery::PrinterInfo;
using dp::discovery::PrinterPortType;
using dp::printer_entry::EntryFileManager;

// Returns the file's whole text. A file that is missing or cannot be opened gives "" as well, so a
// test that must tell an absent file from an empty one asks fs::exists instead.
std::string storeText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folders are made first because std::ofstream creates none. An existing file is
// replaced, and the temporary stream closes at the end of its statement, so the text is on disk
// before the caller goes on.
void storeWrite(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The serial number and the friendly name are built from the name, so "net" gives "SN-net" and
// each printer can be told apart. The friendly name and the numbers after it are deliberately not
// empty or zero: a reload that gives "" and 0 then shows that the file does not keep them.
PrinterInfo storePrinter(const std::string& name, PrinterPortType portType = PrinterPortType::IPv4,
                         unsigned int locationId = 0, int nicIndex = 0,
                         const PrinterInfo::DeviceIds& deviceIds = {}) {
    return PrinterInfo("LX-Q4", name, "SN-" + name, "192.0.2.7", "Friendly " + name, 12, 1, 1,
                       portType, locationId, nicIndex, deviceIds);
}

// Received files in a work folder, named as the printer folder names them.
class EntryStore : public TestFolder {
protected:
    // Points the data folder at this test's own folder before any manager is built. The variable
    // belongs to the whole process, and the last argument 1 overwrites a value that is already
    // set.
    void SetUp() override {
        TestFolder::SetUp();
        ASSERT_EQ(setenv("XDG_DATA_HOME", path("data").c_str(), 1), 0);
        // Only the path is worked out here. The folder is not created, so a test's first manager
        // starts without a list file.
        store = fs::path(path("data")) / "marquetta/VuriraZovov/EntryPrinter";
        work = fs::path(path("work"));
        storeWrite(work / "PopHeader.xml", "<pop/>");
        // Each HMI1.xml holds the name of its paper type, so a copy that lands in the wrong media
        // folder shows in its text.
        for (const char* paper : {"glossy", "matte"}) {
            storeWrite(work / paper / "HMI1.xml", std::string("<hmi>") + paper + "</hmi>");
            storeWrite(work / paper / "HMN.xml", "<hmn/>");
        }
        storeWrite(work / "PrintCapability.xml", "<capability/>");
        storeWrite(work / "PrintStatus.xml", "<status/>");
        storeWrite(work / "MediaInfo.xml", "<media/>");
    }

    // Takes the names by value and turns each into a full path in place. Nothing checks that the
    // folder exists, which lets tests pass "gone" for a media folder that is missing.
    std::vector<std::string> media(std::vector<std::string> papers = {"glossy", "matte"}) const {
        for (auto& paper : papers) {
            paper = (work / paper).string();
        }
        return papers;
    }

    // Adds a printer with the work folder's files, leaving only the name and the media folders to
    // vary. The result is 0 when the printer was added; the tests below expect 100005 when files
    // cannot be copied or the list cannot be saved.
    dp::Result addTo(EntryFileManager& manager, const std::string& name,
                     const std::vector<std::string>& mediaDirectories) const {
        return manager.add(storePrinter(name), (work / "PopHeader.xml").string(), mediaDirectories,
                           (work / "PrintCapability.xml").string(),
                           (work / "PrintStatus.xml").string(), (work / "MediaInfo.xml").string());
    }

    // The list file lies directly in the store, beside the folders that are named after the entry
    // ids.
    fs::path file() const { return store / dp::printer_entry::EntryPrinterFileName; }

    fs::path store;
    fs::path work;
};

// Positions and ids are different things here: getPrinter() and remove() take a position in the
// list, while folders are named by id. After a, b and c get ids 0, 1 and 2 and b is removed, id 1
// is free; d takes it but is appended, so it stands at position 2 with id 1.
TEST_F(EntryStore, FirstPrinterGetsIdZeroAndAFreedIdIsReusedAtTheEnd) {
    EntryFileManager manager;
    ASSERT_EQ(manager.count(), 0u);
    ASSERT_EQ(addTo(manager, "a", media()), 0u);
    EXPECT_EQ(manager.getPrinter(0).entryId(), 0u);
    const fs::path folder = store / "0";
    EXPECT_EQ(manager.getPrinter(0).filesRootDirectory(), folder.string());
    EXPECT_EQ(storeText((folder / "PopHeader/PopHeader.xml").string()), "<pop/>");
    EXPECT_EQ(storeText((folder / "MediaFiles/matte/HMI1.xml").string()), "<hmi>matte</hmi>");
    EXPECT_TRUE(fs::exists(folder / "MediaFiles/glossy/HMN.xml"));
    EXPECT_TRUE(fs::exists(folder / "PrintCapability/PrintCapability.xml"));
    EXPECT_TRUE(fs::exists(folder / "PrintStatus/PrintStatus.xml"));
    EXPECT_TRUE(fs::exists(folder / "MediaInfo.xml"));

    ASSERT_EQ(addTo(manager, "b", media()), 0u);
    ASSERT_EQ(addTo(manager, "c", media()), 0u);
    // Position 1 and id 1 still coincide at this point. Once b is gone, c moves from position 2 to
    // position 1 but keeps its id and with it its folder.
    ASSERT_EQ(manager.remove(1), 0u);
    EXPECT_FALSE(fs::exists(store / "1"));
    EXPECT_EQ(manager.availableUniqueId(), 1u);
    ASSERT_EQ(addTo(manager, "d", media()), 0u);
    ASSERT_EQ(manager.count(), 3u);
    EXPECT_EQ(manager.getPrinter(2).entryId(), 1u);
    EXPECT_EQ(manager.getPrinterInfo(2).printerName(), "d");
    EXPECT_EQ(manager.getPrinterInfo(1).printerName(), "c");
    // A position past the end throws rather than giving an error result, and the count afterwards
    // shows that the failed removal took nothing out.
    EXPECT_THROW(manager.getPrinter(3), std::out_of_range);
    EXPECT_THROW(manager.remove(3), std::out_of_range);
    EXPECT_EQ(manager.count(), 3u);
}

// The port type decides what the file keeps: the IPv6 printer keeps its nic index, the USB printer
// its location id, and the IPv4 printer neither. All three are given both values, so a value
// written for the wrong port would be noticed.
TEST_F(EntryStore, PrintersComeBackFromTheFileAsTheirPortKeepsThem) {
    {
        // The inner scope ends this manager before the file is read, so the reloaded one can take
        // its printers only from disk.
        EntryFileManager manager;
        const auto pop = (work / "PopHeader.xml").string();
        const auto cap = (work / "PrintCapability.xml").string();
        const auto status = (work / "PrintStatus.xml").string();
        const auto info = (work / "MediaInfo.xml").string();
        // "MFG" occurs twice on purpose: the device ids are an ordered list of pairs, and a map
        // keyed by name would lose the second one or the order.
        ASSERT_EQ(manager.add(storePrinter("net", PrinterPortType::IPv4, 9, 4,
                                           {{"MFG", "Tenzo"}, {"MDL", "LX-Q4"}, {"MFG", "again"}}),
                              pop, {}, cap, status, info),
                  0u);
        ASSERT_EQ(manager.add(storePrinter("v6", PrinterPortType::IPv6, 9, -3), pop, {}, cap,
                              status, info),
                  0u);
        ASSERT_EQ(manager.add(storePrinter("usb", PrinterPortType::Usb, 0xFA120000u, 4), pop, {},
                              cap, status, info),
                  0u);
    }
    const std::string text = storeText(file().string());
    EXPECT_NE(text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos);
    // This is 0xFA120000 in decimal. It is above 2147483647, so writing it as a signed number
    // would give a negative text.
    EXPECT_NE(text.find("<locationid>4195483648</locationid>"), std::string::npos);
    EXPECT_NE(text.find("<nicindex>-3</nicindex>"), std::string::npos);
    // The searches leave out the closing tag, so they also catch longer numbers with the same
    // first digit. The USB printer's location id begins with 4, not 9, and does not disturb the
    // second search.
    EXPECT_EQ(text.find("<nicindex>4"), std::string::npos);
    EXPECT_EQ(text.find("<locationid>9"), std::string::npos);

    EntryFileManager reloaded;
    ASSERT_EQ(reloaded.count(), 3u);
    const PrinterInfo net = reloaded.getPrinterInfo(0);
    EXPECT_EQ(net.deviceName(), "LX-Q4");
    EXPECT_EQ(net.serialNo(), "SN-net");
    EXPECT_EQ(net.portName(), "192.0.2.7");
    EXPECT_EQ(net.portType(), PrinterPortType::IPv4);
    EXPECT_EQ(net.locationId(), 0u);
    EXPECT_EQ(net.nicIndex(), 0);
    // What the file does not keep comes back empty.
    EXPECT_EQ(net.friendlyName(), "");
    EXPECT_EQ(net.driverVersion(), 0u);
    EXPECT_EQ(net.isWlan(), 0);
    const PrinterInfo::DeviceIds ids{{"MFG", "Tenzo"}, {"MDL", "LX-Q4"}, {"MFG", "again"}};
    EXPECT_EQ(net.deviceIds(), ids);
    EXPECT_EQ(reloaded.getPrinterInfo(1).nicIndex(), -3);
    EXPECT_EQ(reloaded.getPrinterInfo(1).locationId(), 0u);
    EXPECT_EQ(reloaded.getPrinterInfo(2).locationId(), 0xFA120000u);
    EXPECT_EQ(reloaded.getPrinterInfo(2).nicIndex(), 0);
    EXPECT_EQ(reloaded.getPrinter(2).entryId(), 2u);
}

TEST_F(EntryStore, DamagedFilesReadAsTheyCan) {
    // Text that breaks off inside a tag yields an empty list; constructing the manager does not
    // throw.
    storeWrite(file(), "<root><printers");
    EXPECT_EQ(EntryFileManager().count(), 0u);

    // Numbers are read up to their first non-digit; repeated ids never make
    // a new printer share a folder.
    storeWrite(file(), "<other><printers>"
                       "<printer><entryid> 2x</entryid><porttype>3</porttype>"
                       "<locationid>-1</locationid><deviceid name=\"K\">v</deviceid></printer>"
                       "<printer><entryid>0</entryid></printer>"
                       "<printer><entryid>0</entryid><porttype>99999999999</porttype></printer>"
                       "<printer><entryid>1</entryid></printer>"
                       "</printers></other>");
    // The root element's name does not matter. " 2x" reads as 2, since the leading blank is
    // skipped and reading stops at the x. "-1" becomes 0xFFFFFFFF as an unsigned location id, and
    // 99999999999 is held at the largest int, 2147483647.
    EntryFileManager manager;
    ASSERT_EQ(manager.count(), 4u);
    EXPECT_EQ(manager.getPrinter(0).entryId(), 2u);
    EXPECT_EQ(manager.getPrinterInfo(0).locationId(), 0xFFFFFFFFu);
    EXPECT_EQ(manager.getPrinterInfo(0).deviceIds().size(), 1u);
    EXPECT_EQ(manager.getPrinterInfo(0).deviceIds()[0].first, "K");
    EXPECT_EQ(static_cast<int>(manager.getPrinterInfo(2).portType()), 2147483647);
    // Ids 0, 1 and 2 are taken, though not in list order, so the lowest free one is 3.
    EXPECT_EQ(manager.availableUniqueId(), 3u);
}

// Removing the last printer keeps the list file and writes an empty element into it; only the
// printer's folder goes.
TEST_F(EntryStore, RemovingTheOnlyPrinterLeavesAnEmptyList) {
    EntryFileManager manager;
    ASSERT_EQ(addTo(manager, "a", media()), 0u);
    ASSERT_EQ(manager.remove(0), 0u);
    const std::string text = storeText(file().string());
    EXPECT_NE(text.find("<printers/>"), std::string::npos) << text;
    // With its closing bracket the search text cannot match "<printers/>", so only a printer left
    // in the list would be found.
    EXPECT_EQ(text.find("<printer>"), std::string::npos);
    EXPECT_FALSE(fs::exists(store / "0"));
}

// The source files are changed after the add, so the new texts can only come from a fresh copy
// made by update(). Glossy is handed over again, while matte is named in the list of paper types
// to delete.
TEST_F(EntryStore, UpdateReplacesFilesAndDropsDeletedPaperTypes) {
    EntryFileManager manager;
    ASSERT_EQ(addTo(manager, "a", media()), 0u);
    storeWrite(work / "PrintStatus.xml", "<status>new</status>");
    storeWrite(work / "glossy/HMI1.xml", "<hmi>glossy 2</hmi>");
    ASSERT_EQ(manager.update(0, (work / "PopHeader.xml").string(), media({"glossy"}), {"matte"},
                             (work / "PrintCapability.xml").string(),
                             (work / "PrintStatus.xml").string(),
                             (work / "MediaInfo.xml").string()),
              0u);
    const fs::path folder = store / "0";
    EXPECT_EQ(storeText((folder / "PrintStatus/PrintStatus.xml").string()), "<status>new</status>");
    EXPECT_EQ(storeText((folder / "MediaFiles/glossy/HMI1.xml").string()), "<hmi>glossy 2</hmi>");
    EXPECT_FALSE(fs::exists(folder / "MediaFiles/matte"));
    EXPECT_EQ(manager.count(), 1u);
    // Counts the entries directly in the store: the folder "0" and the list file make 2. A working
    // copy or backup left behind by the update would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 2)
        << "nothing is left beside the printer's folder and the file";
    // With one printer there is no position 1. The bad position throws, and the empty paths do not
    // turn it into an error result.
    EXPECT_THROW(manager.update(1, "", {}, {}, "", "", ""), std::out_of_range);
}

// A change that cannot be carried out whole is undone and reported.
TEST_F(EntryStore, FailedSavesAndCopiesChangeNothing) {
    EntryFileManager manager;
    // A received media folder is missing: no printer, no folder, no file.
    EXPECT_EQ(addTo(manager, "a", media({"glossy", "gone"})), 100005u);
    EXPECT_EQ(manager.count(), 0u);
    EXPECT_FALSE(fs::exists(store / "0"));
    EXPECT_FALSE(fs::exists(file()));

    ASSERT_EQ(addTo(manager, "a", media()), 0u);
    // Kept so that the good list can be put back once the save failures have been tried.
    const std::string saved = storeText(file().string());

    // A folder standing where the file goes: the list cannot be saved.
    fs::remove(file());
    // The file had to be removed first, because a folder cannot be made where a file stands. The
    // inner folder keeps the obstacle non-empty, so a plain remove cannot clear it out of the way.
    fs::create_directories(file() / "in-the-way");
    EXPECT_EQ(addTo(manager, "b", media()), 100005u);
    EXPECT_EQ(manager.count(), 1u);
    EXPECT_FALSE(fs::exists(store / "1"));
    // If the shorter list cannot be saved, the printer must stay both in memory and on disk.
    // Deleting its folder before a successful save would leave the list naming files that are
    // gone.
    EXPECT_EQ(manager.remove(0), 100005u);
    EXPECT_EQ(manager.count(), 1u);
    EXPECT_TRUE(fs::exists(store / "0/MediaFiles/matte/HMI1.xml"));
    // remove_all is needed because the obstacle is not empty. With the saved text back, later
    // saves can work and the new manager at the end finds its one printer.
    fs::remove_all(file());
    storeWrite(file(), saved);

    // An update whose files are not all there leaves the printer's folder as it was.
    storeWrite(work / "glossy/HMI1.xml", "<hmi>glossy 2</hmi>");
    // Both kinds of change are at stake: glossy has a new text that could be copied before "gone"
    // fails, and matte is marked for deletion. Afterwards glossy must still hold its old text and
    // matte must still exist.
    EXPECT_EQ(manager.update(0, (work / "PopHeader.xml").string(), media({"glossy", "gone"}),
                             {"matte"}, (work / "PrintCapability.xml").string(),
                             (work / "PrintStatus.xml").string(),
                             (work / "MediaInfo.xml").string()),
              100005u);
    EXPECT_EQ(storeText((store / "0/MediaFiles/glossy/HMI1.xml").string()), "<hmi>glossy</hmi>");
    EXPECT_TRUE(fs::exists(store / "0/MediaFiles/matte/HMI1.xml"));
    EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 2);
    // A new manager reads the list from disk, which shows that the file agrees with the list in
    // memory.
    EXPECT_EQ(EntryFileManager().count(), 1u);
}

// A damaged store whose second printer repeats the first one's id, or has
// none: each printer gets a folder of its own, the repaired list is saved,
// and removing one printer leaves the other's files alone.
TEST_F(EntryStore, RepeatedOrMissingIdsGiveEveryPrinterAFolderOfItsOwn) {
    for (const char* fixture : {"entry_store_duplicate_id.xml", "entry_store_missing_id.xml"}) {
        SCOPED_TRACE(fixture);
        // Each fixture starts from an empty store, so no folder from the round before can
        // influence the repair. The order matters too: copy_file creates no folders and throws if
        // its target already exists.
        fs::remove_all(store);
        fs::create_directories(store);
        fs::copy_file(fs::path(DP_TEST_FIXTURES) / fixture, file());
        // Marks folder "0" as the first printer's. The text must still be there after the second
        // printer, which had no valid id of its own, has been removed.
        storeWrite(store / "0" / "PopHeader" / "PopHeader.xml", "<pop>first</pop>");
        EntryFileManager manager;
        ASSERT_EQ(manager.count(), 3u);
        // A set drops equal paths, so a size of 3 means that no two printers share a folder.
        std::set<std::string> folders;
        for (unsigned int i = 0; i < manager.count(); ++i) {
            folders.insert(manager.getPrinter(i).filesRootDirectory());
        }
        EXPECT_EQ(folders.size(), 3u);
        EXPECT_EQ(manager.getPrinter(0).entryId(), 0u);
        EXPECT_EQ(manager.getPrinter(2).entryId(), 4u);
        EXPECT_EQ(manager.getPrinterInfo(1).printerName(), "LX-Q4");
        // The test does not fix which id the repair picks. It reads the id once and uses it to
        // check the folder, the reload and the removal.
        const unsigned int repaired = manager.getPrinter(1).entryId();
        EXPECT_TRUE(fs::is_directory(store / std::to_string(repaired) / "PopHeader"));
        // The ids in use are 0, the repaired one and 4. Since 1 is still free, the repair did not
        // take the lowest free id.
        EXPECT_EQ(manager.availableUniqueId(), 1u);

        // The repair was saved: the next load gives the same ids.
        EntryFileManager reloaded;
        ASSERT_EQ(reloaded.count(), 3u);
        EXPECT_EQ(reloaded.getPrinter(1).entryId(), repaired);

        ASSERT_EQ(reloaded.remove(1), 0u);
        EXPECT_EQ(storeText((store / "0" / "PopHeader" / "PopHeader.xml").string()),
                  "<pop>first</pop>");
        EXPECT_FALSE(fs::exists(store / std::to_string(repaired)));
    }

    // A negative id cannot be written and read back as it was: it is repaired too.
    storeWrite(file(), "<root><printers><printer><entryid>-1</entryid></printer>"
                       "<printer><entryid>3</entryid></printer></printers></root>");
    // Loading replaces the first printer's -1 and leaves the valid 3 alone. The second, temporary
    // manager must see the same new id, which holds only if the repair was saved, and that id must
    // not collide with 3.
    EntryFileManager manager;
    ASSERT_EQ(manager.count(), 2u);
    EXPECT_EQ(manager.getPrinter(1).entryId(), 3u);
    EXPECT_EQ(EntryFileManager().getPrinter(0).entryId(), manager.getPrinter(0).entryId());
    EXPECT_NE(manager.getPrinter(0).entryId(), 3u);
}

} // namespace
