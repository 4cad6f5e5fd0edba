// Registering and updating the emulator's roll printer through the real
// media and print plug-ins: what the work folder and the store receive, the
// profiles installed into the user's profile folder, the progress, the
// paper types that are skipped, and the update check and update.
#include "dp/Bundle.h"
#include "dp/LanguageSetting.h"
#include "dp/discovery/MediaInfo.h"
#include "dp/print/PrinterManager.h"
#include "dp/printer_entry/EntryPrinterManager.h"
#include "dp/setting/PrintSettingManager.h"
#include "dp/setting/RegisteredPrinterData.h"
#include "dp/utility/Path.h"
#include "printeremu/PrinterEmulator.h"

#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using dp::printer_entry::AdditionalPrinterInfo;
using dp::printer_entry::EntryPrinterManager;
using emulatortest::emulatorRollPrinter;
using emulatortest::quickOption;
namespace fs = std::filesystem;

// The two paper types of the loaded profile. Both begin with custom-media-type-tenzo-, the prefix
// the media-block test builds its odd names on.
constexpr char kGlossPaper[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
constexpr char kMattePaper[] = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";

// Runs the library against an emulated printer. A test edits profile first and then calls
// startPrinter(), because the emulator is constructed from it; the pop header of a running
// emulator is changed through setDocument() instead. registerPrinter() only receives the printer
// into a work folder, and a separate add puts it into the store.
class Registration : public TestFolder {
protected:
    // The base class goes first, since path() is needed for the variables below, and these must be
    // set before a test creates its EntryPrinterManager.
    void SetUp() override {
        TestFolder::SetUp();
        // The store and the user's profile folder lie in the test's folder;
        // the common profile comes from the build's resources.
        ASSERT_EQ(::setenv("XDG_DATA_HOME", path("data").c_str(), 1), 0);
        // The optional tells an unset variable from an empty one: TearDown() unsets the first and
        // restores the second as empty.
        if (const char* old = std::getenv("MQT_RESOURCE_DIR")) {
            savedResources = old;
        }
        ASSERT_EQ(::setenv("MQT_RESOURCE_DIR", DP_BUILD_RESOURCES, 1), 0);
        // Media names in English.
        ASSERT_TRUE(LanguageSetting::initialize());
        std::string error;
        auto loaded = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(loaded) << error;
        // A member copy, so that each test can edit media and documents without touching what was
        // loaded.
        profile = *loaded;
    }
    void TearDown() override {
        // The emulator is destroyed while the test's folder and variables are still in place;
        // without a started printer this does nothing.
        printer.reset();
        if (savedResources) {
            ::setenv("MQT_RESOURCE_DIR", savedResources->c_str(), 1);
        } else {
            ::unsetenv("MQT_RESOURCE_DIR");
        }
        TestFolder::TearDown();
    }

    // May be called again within a test: the old emulator is replaced by one built from the
    // profile as it stands then, with a record of its own.
    void startPrinter() {
        std::string error;
        // Assigning the new emulator alone would construct it while the old one was still running,
        // so the old one is destroyed first.
        printer.reset();
        printer = std::make_unique<printeremu::PrinterEmulator>(profile, "127.0.0.1");
        ASSERT_TRUE(printer->start(&error)) << error;
        // The port is read after start() and published on every call, so a restarted emulator is
        // not looked for at its predecessor's port.
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer->port()).c_str(), 1), 0);
    }

    // A pop header listing these paper types (id, checksum), all visible.
    std::string popHeaderOf(const std::vector<std::pair<std::string, std::string>>& papers) const {
        // Everything outside the list tags stays as the profile has it, so only the paper types
        // differ between two headers made here.
        std::string document = profile.documents.at("popheader");
        const std::string open = "<ravo:papertype_info_list>";
        const std::string close = "</ravo:papertype_info_list>";
        const size_t from = document.find(open);
        const size_t to = document.find(close);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns a string.
        EXPECT_TRUE(from != std::string::npos && to != std::string::npos);
        std::string list;
        for (const auto& [id, checksum] : papers) {
            list += "<ravo:papertype_info id=\"" + id +
                    "\"><ravo:visible>ON</ravo:visible><ravo:checksum>" + checksum +
                    "</ravo:checksum></ravo:papertype_info>\n";
        }
        // Replaces only what lies between the tags. The opening tag has 26 characters, so with
        // from at 100 and to at 150 the 24 characters from 126 on are replaced. Both tags survive,
        // and an empty list leaves just a newline between them.
        document.replace(from + open.size(), to - from - open.size(), "\n" + list);
        return document;
    }
    void usePaperTypes(const std::vector<std::pair<std::string, std::string>>& papers) {
        // The former list is replaced, not extended, so a loop over several lists can call this
        // each time. It has to come before startPrinter().
        profile.documents["popheader"] = popHeaderOf(papers);
    }

    // Without the media-block format the media files come one by one.
    void withoutMediaBlocks() {
        std::string& document = profile.documents["media_capability"];
        // The leading comma belongs to the removed text: "a,media_block_header_all,b" becomes
        // "a,b", with no empty item left behind.
        const std::string format = ",media_block_header_all";
        const size_t at = document.find(format);
        // erase() would throw on npos, so a profile that does not offer the format is reported
        // here as a test failure.
        ASSERT_NE(at, std::string::npos);
        document.erase(at, format.size());
    }

    // Returns a reference into the profile, so writing through it edits the emulated printer.
    // Appending to profile.media may invalidate the reference, so tests that add a media start
    // from a copy. The id must be one the profile has.
    printeremu::Media& media(const std::string& id) {
        const auto it = std::find_if(profile.media.begin(), profile.media.end(),
                                     [&](const printeremu::Media& m) { return m.id == id; });
        EXPECT_NE(it, profile.media.end()) << id;
        return *it;
    }
    // Replaces the text in a media file of the printer.
    void editMediaFile(const std::string& id, const std::string& file, const std::string& from,
                       const std::string& to) {
        std::vector<uint8_t>& bytes = media(id).files.at(file);
        std::string text(bytes.begin(), bytes.end());
        size_t at = 0;
        ASSERT_NE(text.find(from), std::string::npos) << from;
        while ((at = text.find(from, at)) != std::string::npos) {
            text.replace(at, from.size(), to);
            at += to.size();
        }
        bytes.assign(text.begin(), text.end());
    }

    // The media files the printer was asked for, by format.
    static size_t receivedIn(const printeremu::Record& record, const std::string& format) {
        const auto commands = record.commandsNamed("ReceiveData");
        return static_cast<size_t>(
            std::count_if(commands.begin(), commands.end(), [&](const printeremu::Command* c) {
                return c->value("ravo:format") == format;
            }));
    }
    // Whether the count of those requests comes to this (the record may
    // take a command in after its answer went out).
    bool received(const std::string& format, size_t count) const {
        // The condition is equality: with an expected count of 3, neither two nor four requests
        // meet it. The count covers the emulator's whole record, so a check after a second
        // operation compares the total and not the increase.
        return printer->waitFor(
            [&](const printeremu::Record& record) { return receivedIn(record, format) == count; },
            std::chrono::seconds(5));
    }
    size_t receivedOf(const std::string& format) const {
        // A snapshot without waiting, used as a baseline that later totals are compared with.
        return receivedIn(printer->record(), format);
    }

    static std::set<std::string> entriesOf(const std::string& folder) {
        std::set<std::string> names;
        std::error_code ec;
        // With the error code a missing folder gives an end iterator instead of an exception, so
        // it reads as empty. The set makes comparisons independent of the directory's order.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Has to agree with the XDG_DATA_HOME set in SetUp(), as the profiles are installed below it.
    std::string profileFolder() { return path("data") + "/icc"; }

    static std::string readAll(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        // A file that cannot be opened gives an empty string, not an error.
        bytes << in.rdbuf();
        return bytes.str();
    }

    // What one registration gave. Holding info keeps its work folder on disk; progress has one
    // (done, total) pair for each report, in the order they came.
    struct Registered {
        std::shared_ptr<AdditionalPrinterInfo> info;
        std::vector<std::pair<int, int>> progress;
    };
    // Receives the printer but does not store it. The info is null when that fails, so callers
    // assert on it before use.
    Registered registerPrinter(EntryPrinterManager& manager) {
        Registered registered;
        // The callback writes into the local through a reference, so it may only run during this
        // call. The unsigned char values are widened to int, which makes a failed comparison print
        // numbers and not characters.
        registered.info = manager.createAdditionalPrinterInfo(
            emulatorRollPrinter(), quickOption(),
            PrinterAddProgress([&registered](unsigned char done, unsigned char total) {
                registered.progress.emplace_back(done, total);
            }));
        return registered;
    }

    // The paper types of a media category list, in order.
    static std::vector<std::string> categorisedIn(const std::string& mediaInfoFile) {
        MediaInfo info;
        // A load result of 0 means success. A file that loads but has no categories gives an empty
        // list, which differs from a failed load by this check.
        EXPECT_EQ(info.load(mediaInfoFile), 0) << mediaInfoFile;
        std::vector<std::string> paperTypes;
        for (const auto& category : info.mediaCategoryInfos()) {
            paperTypes.push_back(category.paperType());
        }
        return paperTypes;
    }

    printeremu::Profile profile;
    // Null until startPrinter(); the request counters dereference it and can only be used
    // afterwards.
    std::unique_ptr<printeremu::PrinterEmulator> printer;
    std::optional<std::string> savedResources;
};

// Follows the data the whole way: from the printer into a work folder, from there into the store,
// and from the store into the settings that the facade builds for the current printer.
TEST_F(Registration, TheRollPrinterIsReceivedAndStored) {
    // A media block carries more than the two media files.
    media(kGlossPaper).files["MIT.bin"] = {1, 2, 3};
    startPrinter();
    EntryPrinterManager manager;
    const Registered registered = registerPrinter(manager);
    ASSERT_NE(registered.info, nullptr);
    // A report comes after each paper type and counts from 1, so two types give 1 of 2 and 2 of 2.
    EXPECT_EQ(registered.progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // One block request brings all the media, so no table is requested by itself.
    EXPECT_TRUE(received("media_block_header_all", 1));
    EXPECT_TRUE(received("hmi1", 0));

    const std::string work = registered.info->getWorkDirectory();
    EXPECT_EQ(registered.info->getMediaDirectories(),
              (std::vector<std::string>{work + "/" + kGlossPaper, work + "/" + kMattePaper}));
    for (const std::string& folder : registered.info->getMediaDirectories()) {
        // MIT.bin came in the block but is not taken over: a media folder gets just the table, the
        // names and the profile folder.
        EXPECT_EQ(entriesOf(folder), (std::set<std::string>{"HMI1.xml", "HMN.xml", "ICCProfiles"}))
            << folder;
    }
    for (const std::string& file :
         {registered.info->getPopHeaderFile(), registered.info->getPrintCapabilityFile(),
          registered.info->getPrintStatusFile()}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    EXPECT_EQ(categorisedIn(registered.info->getMediaInfoFile()),
              (std::vector<std::string>{kGlossPaper, kMattePaper}));
    // Each with the category its media table gives.
    const std::string categories = readAll(registered.info->getMediaInfoFile());
    EXPECT_NE(categories.find(std::string(kGlossPaper) + "\">01<"), std::string::npos);
    EXPECT_NE(categories.find(std::string(kMattePaper) + "\">03<"), std::string::npos);
    // Every profile the media name is in the user's profile folder.
    EXPECT_EQ(entriesOf(profileFolder()),
              (std::set<std::string>{"LXQ4_Matte_Photo.icc", "LXQ4_PhotoGloss_Photo.icc",
                                     "LXQ4_PhotoGloss_Proof.icc"}));
    EXPECT_TRUE(received("icc_profile", 3));

    // Added, the printer's folder holds it all, and its settings read it.
    print::PrinterManager facade(std::shared_ptr<EntryPrinterManager>(&manager, [](auto*) {}));
    // The facade's shared pointer has a deleter that does nothing, because manager is a local of
    // the test. It is declared before the facade and therefore outlives it.
    ASSERT_EQ(facade.addPrinter(registered.info), 0u);
    const auto stored = manager.getPrinter(0);
    for (const char* paper : {kGlossPaper, kMattePaper}) {
        EXPECT_TRUE(fs::is_regular_file(stored.hmiFilePath(paper))) << paper;
        EXPECT_TRUE(fs::is_regular_file(stored.hmnFilePath(paper))) << paper;
    }
    for (const std::string& file : {stored.popHeaderFilePath(), stored.printCapabilityFilePath(),
                                    stored.printStatusFilePath(), stored.mediaInfoFilePath()}) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    // Selecting the printer builds its configuration, so the checks that follow show that the
    // stored files can be read as a set.
    ASSERT_EQ(facade.setCurrentPrinterIndex(0), 0u);
    const auto configuration = facade.currentPrinter();
    ASSERT_NE(configuration, nullptr);
    const auto spec = configuration->printerSpec();
    EXPECT_EQ(spec->popHeaderInfo().paperTypes(),
              (std::vector<std::string>{kGlossPaper, kMattePaper}));
    EXPECT_FALSE(spec->hmnInfo(kGlossPaper).mediaName.empty());
    EXPECT_FALSE(spec->hmiInfo(kGlossPaper)->inputBinSet.inputBinIds.empty());
    EXPECT_EQ(spec->mediaCategories().size(), 2u);

    // The work folder goes with its last holder; the stored files stay.
    Registered again = registerPrinter(manager);
    ASSERT_NE(again.info, nullptr);
    // Profiles already installed are neither received nor installed again.
    EXPECT_TRUE(received("icc_profile", 3));
    const std::string secondWork = again.info->getWorkDirectory();
    again.info.reset();
    // This was the only holder of the second info, so its folder goes at once. The first
    // registration has its own folder and is not affected.
    EXPECT_FALSE(fs::exists(secondWork));
    EXPECT_TRUE(fs::is_regular_file(stored.hmiFilePath(kGlossPaper)));
}

// A store that cannot be written (a file where the registered printers'
// folder goes) refuses the printer, says where it was refused and why, and
// lists nothing; the next add that succeeds says nothing refused.
TEST_F(Registration, AStoreThatCannotBeWrittenRefusesThePrinterAndSaysWhere) {
    startPrinter();
    EntryPrinterManager manager;
    const Registered registered = registerPrinter(manager);
    ASSERT_NE(registered.info, nullptr);
    const std::string store = utility::Path::GetEntryPrinterDirectory();
    // An earlier folder at this path would keep the file from being created, so it is removed
    // first. The parent has to exist, as an output stream creates no folders.
    fs::remove_all(store);
    fs::create_directories(fs::path(store).parent_path());
    std::ofstream(store) << "in the way";

    print::PrinterManager facade(std::shared_ptr<EntryPrinterManager>(&manager, [](auto*) {}));
    EXPECT_NE(facade.addPrinter(registered.info), 0u);
    EXPECT_EQ(manager.count(), 0u);
    // rfind() with position 0 is a prefix test: the refused path has to be the store's path or
    // begin with it.
    EXPECT_EQ(facade.addRefusedPath().rfind(store, 0), 0u) << facade.addRefusedPath();
    EXPECT_NE(facade.addRefusedError(), 0);

    fs::remove(store);
    // The same info is added again, so a refused add must leave its received files in place for
    // another try.
    ASSERT_EQ(facade.addPrinter(registered.info), 0u);
    EXPECT_EQ(facade.addRefusedPath(), "");
    EXPECT_EQ(facade.addRefusedError(), 0);
}

TEST_F(Registration, PaperTypesOneByOneWithTheSkippedOnes) {
    withoutMediaBlocks();
    // A media with only a second table, and names that are no plain names.
    printeremu::Media second = media(kMattePaper);
    second.id = "custom-media-type-tenzo-second";
    // The matte table moves from the first name to the second, so a request for hmi1 finds nothing
    // for this media and hmi2 has to be tried.
    second.files.erase("HMI1.xml");
    second.files["HMI2.xml"] = media(kMattePaper).files.at("HMI1.xml");
    // Only now is the copy appended; the lookup through media() above is finished by then.
    profile.media.push_back(second);
    usePaperTypes({{kGlossPaper, "00A1"},
                   {"../escape", "0001"},
                   {second.id, "0002"},
                   {"..", "0003"},
                   {kMattePaper, "00B2"}});
    startPrinter();
    EntryPrinterManager manager;
    const Registered registered = registerPrinter(manager);
    ASSERT_NE(registered.info, nullptr);
    // The total counts all five listed types, while only stored ones advance the first number.
    // Progress therefore ends at 2 of 5 and never reaches the total.
    EXPECT_EQ(registered.progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}}));
    const std::string work = registered.info->getWorkDirectory();
    EXPECT_EQ(registered.info->getMediaDirectories(),
              (std::vector<std::string>{work + "/" + kGlossPaper, work + "/" + kMattePaper}));
    EXPECT_TRUE(received("media_block_header_all", 0));
    // Both tables were tried for the media with the second only; the names
    // that are no file names were never asked for.
    EXPECT_TRUE(received("hmi1", 3));
    EXPECT_TRUE(received("hmi2", 1));
    // The commands come as pointers, so the record they are taken from is kept in a local for as
    // long as they are used.
    const printeremu::Record record = printer->record();
    const auto commands = record.commandsNamed("ReceiveData");
    EXPECT_TRUE(std::none_of(commands.begin(), commands.end(), [](const printeremu::Command* c) {
        return c->value("ravo:custom_papertype").find("..") != std::string::npos;
    }));
    // From the work folder, "../escape" would lead to this sibling path.
    EXPECT_FALSE(fs::exists(fs::path(work).parent_path() / "escape"));
    EXPECT_EQ(categorisedIn(registered.info->getMediaInfoFile()),
              (std::vector<std::string>{kGlossPaper, kMattePaper}));
}

TEST_F(Registration, MediaBlocksAreTakenByTheNameAfterThePrefix) {
    printeremu::Media bare = media(kMattePaper);
    // With the prefix taken off nothing is left of this id, so there is no name to make a media
    // folder from, although the printer does have the media.
    bare.id = "custom-media-type-tenzo-";
    profile.media.push_back(bare);
    // Only the first and the last can be used. Behind the prefix the others leave an empty name,
    // "..", and a name for which the printer has no media.
    usePaperTypes({{kGlossPaper, "00A1"},
                   {"custom-media-type-tenzo-", "0001"},
                   {"custom-media-type-tenzo-..", "0002"},
                   {"custom-media-type-tenzo-ghost", "0003"},
                   {kMattePaper, "00B2"}});
    startPrinter();
    EntryPrinterManager manager;
    const Registered registered = registerPrinter(manager);
    ASSERT_NE(registered.info, nullptr);
    const std::string work = registered.info->getWorkDirectory();
    EXPECT_EQ(registered.info->getMediaDirectories(),
              (std::vector<std::string>{work + "/" + kGlossPaper, work + "/" + kMattePaper}));
    // As with single files, skipped types count in the total of 5 but not in the number done.
    EXPECT_EQ(registered.progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}}));
    // The bare prefix's block is left where it came.
    EXPECT_TRUE(fs::exists(work + "/miniPOPs/miniPOP_/HMI1.xml"));
}

TEST_F(Registration, APopHeaderWithoutUsablePaperTypesGivesNoMedia) {
    // None at all (the reader reports the list absent, with its record), and
    // only names that cannot name a folder.
    const std::vector<std::vector<std::pair<std::string, std::string>>> cases = {
        {}, {{"..", "0001"}, {"custom-media-type-tenzo-a/b", "0002"}}};
    for (const auto& paperTypes : cases) {
        SCOPED_TRACE(paperTypes.size());
        // Each round replaces the list and starts a new emulator, so the second case is not
        // answered from the first one's header.
        usePaperTypes(paperTypes);
        startPrinter();
        EntryPrinterManager manager;
        const Registered registered = registerPrinter(manager);
        ASSERT_NE(registered.info, nullptr);
        EXPECT_TRUE(registered.info->getMediaDirectories().empty());
        // Not even a report of 0 done is made, although the second case lists two types.
        EXPECT_TRUE(registered.progress.empty());
        EXPECT_TRUE(categorisedIn(registered.info->getMediaInfoFile()).empty());
        // Having no media is no error: the printer can still be stored, with an empty media
        // folder.
        ASSERT_EQ(manager.add(registered.info), 0u);
        EXPECT_TRUE(entriesOf(manager.getPrinter(0).mediaFilesDirectory()).empty());
        // The store outlasts the manager, so the printer is removed to let the next round's
        // printer be at index 0 again.
        manager.remove(0);
    }

    EntryPrinterManager manager;
    // A printer that does not answer registers nothing.
    printer->stop();
    EXPECT_EQ(registerPrinter(manager).info, nullptr);
}

// Calls the profile step by itself, with a media table in which one profile name is exchanged, and
// checks both its result and what lands in the user's folder.
TEST_F(Registration, TheCommonProfileComesFromTheLibrary) {
    startPrinter();
    EntryPrinterManager manager;
    const std::string work = path("work");
    fs::create_directories(work + "/ICCProfiles");
    struct Case {
        std::string named; // in place of the gloss proof profile
        Result result;
        std::set<std::string> installed;
    };
    // Only the exact common name is served by the library. The 2014 name differs in one digit and
    // gives 10, yet the photo profile beside it is still installed. The last two names give 0
    // without anything being installed under them.
    const Case cases[] = {
        {"QZ_IJPrinter_Profile2015.icc",
         0,
         {"LXQ4_PhotoGloss_Photo.icc", "QZ_IJPrinter_Profile2015.icc"}},
        {"QZ_IJPrinter_Profile2014.icc", 10, {"LXQ4_PhotoGloss_Photo.icc"}},
        // Not a file name: taken as installed.
        {"../outside.icc", 0, {"LXQ4_PhotoGloss_Photo.icc"}},
        {"-x.icc", 0, {"LXQ4_PhotoGloss_Photo.icc"}},
    };
    const auto& hmi = media(kGlossPaper).files.at("HMI1.xml");
    // Kept unchanged, as every case makes its exchange in the original text and not in the
    // previous case's.
    const std::string original(hmi.begin(), hmi.end());
    for (const Case& c : cases) {
        // Installed profiles are not received again and would also show up in the next comparison,
        // so each case begins with an empty profile folder.
        fs::remove_all(profileFolder());
        std::string text = original;
        // Every occurrence is exchanged. The search goes on behind the new name: with a hit at 40
        // and the 6 characters of "-x.icc" it resumes at 46, so no text is skipped and inserted
        // text is not searched again.
        for (size_t at = 0; (at = text.find("LXQ4_PhotoGloss_Proof.icc", at)) != std::string::npos;
             at += c.named.size()) {
            text.replace(at, std::string("LXQ4_PhotoGloss_Proof.icc").size(), c.named);
        }
        const std::string hmiFile = work + "/HMI1.xml";
        // The stream is a temporary that closes at the end of the statement, so the table is
        // completely written before the manager reads it.
        std::ofstream(hmiFile, std::ios::trunc) << text;
        fs::remove_all(work + "/ICCProfiles");
        fs::create_directories(work + "/ICCProfiles");
        EXPECT_EQ(manager.receiveICCProfiles(emulatorRollPrinter(), quickOption(), kGlossPaper,
                                             hmiFile, work + "/ICCProfiles"),
                  c.result)
            << c.named;
        EXPECT_EQ(entriesOf(profileFolder()), c.installed) << c.named;
        // From the work folder, "../outside.icc" would lead to this path.
        EXPECT_FALSE(fs::exists(path("outside.icc")));
        if (c.named == printer_entry::COMMON_ICCPROFILE) {
            // The library's own copy.
            EXPECT_EQ(readAll(profileFolder() + "/" + c.named),
                      readAll(dplResourcesPath() + "/" + c.named));
        }
    }
}

TEST_F(Registration, UpdatesFollowThePrinterPaperTypes) {
    startPrinter();
    auto manager = std::make_shared<EntryPrinterManager>();
    print::PrinterManager facade(manager);
    {
        // The info lives only in this block. Its work folder is gone afterwards, so the later
        // checks rest on the store alone and the folder count further down does not include it.
        const Registered registered = registerPrinter(*manager);
        ASSERT_NE(registered.info, nullptr);
        ASSERT_EQ(facade.addPrinter(registered.info), 0u);
    }
    const auto stored = manager->getPrinter(0);
    // Starts out as the opposite of the expected answer, so the check fails if the call leaves it
    // untouched.
    bool needUpdate = true;
    ASSERT_EQ(facade.needUpdatePrinter(0, quickOption(), needUpdate), 0u);
    EXPECT_FALSE(needUpdate);

    // Reordered, with the profile's own checksums: an update is needed, and
    // it receives no media files.
    printer->setDocument("popheader", popHeaderOf({{kMattePaper, "00B3"}, {kGlossPaper, "00A2"}}));
    // The order alone is enough to need an update, as the checksums are the ones already stored.
    ASSERT_EQ(facade.needUpdatePrinter(0, quickOption(), needUpdate), 0u);
    EXPECT_TRUE(needUpdate);
    // Taken before the first update, so the two checks against it count only what the updates
    // request.
    const size_t tablesBefore = receivedOf("hmi1");
    ASSERT_EQ(facade.updatePrinter(0, quickOption()), 0u);
    EXPECT_TRUE(received("hmi1", tablesBefore));
    // The update also has to store the new header, or this check would go on reporting a
    // difference.
    ASSERT_EQ(facade.needUpdatePrinter(0, quickOption(), needUpdate), 0u);
    EXPECT_FALSE(needUpdate);
    EXPECT_EQ(categorisedIn(stored.mediaInfoFilePath()),
              (std::vector<std::string>{kMattePaper, kGlossPaper}));

    // Deleted on the printer: its folder and its category go; a changed one
    // is received anew.
    printer->setDocument("popheader", popHeaderOf({{kGlossPaper, "00A9"}}));
    // Gloss now has 00A9 where the store has 00A2, and matte is no longer listed.
    ASSERT_EQ(facade.needUpdatePrinter(0, quickOption(), needUpdate), 0u);
    EXPECT_TRUE(needUpdate);
    ASSERT_EQ(facade.updatePrinter(0, quickOption()), 0u);
    // Exactly one more table, for gloss. An update requests it singly, not in a media block.
    EXPECT_TRUE(received("hmi1", tablesBefore + 1));
    EXPECT_FALSE(fs::exists(stored.mediaFileDirectory(kMattePaper)));
    EXPECT_TRUE(fs::is_regular_file(stored.hmiFilePath(kGlossPaper)));
    EXPECT_EQ(categorisedIn(stored.mediaInfoFilePath()), std::vector<std::string>{kGlossPaper});
    // With one printer stored, index 1 is out of range. That is an exception, whereas a printer
    // that cannot be reached gives a result code.
    EXPECT_THROW(facade.needUpdatePrinter(1, quickOption(), needUpdate), std::out_of_range);

    // A printer that does not answer: the result, the store as it was, and
    // no work folder left behind.
    const fs::path workFolders =
        dp::utility::Path::GetTemporarilySavedDirectory("EntryPrinterManager");
    const auto workFolderCount = [&] {
        std::error_code ec;
        // If the folder does not exist, both iterators are end iterators and the count is 0.
        return std::distance(fs::directory_iterator(workFolders, ec), fs::directory_iterator());
    };
    // Counted just before the failing calls and compared afterwards, so folders that already lie
    // there do not matter.
    const auto workFoldersBefore = workFolderCount();
    const std::string popHeader = readAll(stored.popHeaderFilePath());
    printer->stop();
    EXPECT_NE(facade.updatePrinter(0, quickOption()), 0u);
    EXPECT_NE(facade.needUpdatePrinter(0, quickOption(), needUpdate), 0u);
    // The header is compared as text, since a partly made update would leave the stored one
    // changed even with an error returned.
    EXPECT_EQ(readAll(stored.popHeaderFilePath()), popHeader);
    EXPECT_EQ(workFolderCount(), workFoldersBefore);
}

TEST_F(Registration, APrinterStoredWithoutCategoriesGetsThemAtTheNextStart) {
    startPrinter();
    {
        EntryPrinterManager manager;
        const Registered registered = registerPrinter(manager);
        ASSERT_NE(registered.info, nullptr);
        ASSERT_EQ(manager.add(registered.info), 0u);
        // With the category file gone and the matte folder deleted, the stored pop header still
        // lists both papers. Header and folders now disagree, which shows which of them the new
        // list is made from.
        fs::remove(manager.getPrinter(0).mediaInfoFilePath());
        fs::remove_all(manager.getPrinter(0).mediaFileDirectory(kMattePaper));
    }
    // A new manager on the same store stands for the next start. It lists gloss alone, so the
    // categories come from the media folders that are there and not from the pop header.
    const EntryPrinterManager restarted;
    EXPECT_EQ(categorisedIn(restarted.getPrinter(0).mediaInfoFilePath()),
              std::vector<std::string>{kGlossPaper});
}

} // namespace
