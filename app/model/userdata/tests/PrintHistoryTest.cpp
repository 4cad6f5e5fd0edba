// The print history on real files in fresh per-user folders: entry names,
// the newest 200 kept, files no entry names deleted on save, and a damaged
// index or entry that loses nothing.
#include "qmk/userdata/PrintHistory.h"
#include "qmk/base/XmlRead.h"
#include "qmk/userdata/FavoriteFile.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/PrintHistoryInfoManager.h"
#include "qmk/userdata/PrintHistoryNameGenerator.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using print_history::PrintHistoriesData;
using print_history::PrintHistoryInfoData;
using print_history::PrintHistoryNameGenerator;

// Common ground for the tests below: they fill a fresh history folder, let the manager or the
// history work on it, and then look at the files themselves, since what a save deletes or moves is
// visible just there.
class PrintHistoryFiles : public testing::UserDataTree {
protected:
    std::string folder() const { return UserDataPath::getPrintHistoryDirPath(); }
    std::string indexPath() const { return UserDataPath::getPrintHistoriesFilePath(); }
    PrintHistoryNameGenerator generator() const {
        return PrintHistoryNameGenerator(folder(), "PrintHistory_", ".xml");
    }
    // The content is not XML. That is enough where a test is about file names, but such a file
    // could not be loaded as an entry.
    void touch(const std::string& name) const { writeText(folder() + "/" + name, "x"); }

    // Entry files of 1 January 2024 numbered 1 to count, and the index
    // listing them newest first.
    std::vector<std::string>
    writeHistory(int count,
                 const favorite::FavoriteInfoData& settings = testing::validFavorite()) const {
        std::filesystem::create_directories(folder());
        std::vector<std::string> fileNames;
        PrintHistoriesData index;
        // Counting down makes both the index and the returned list newest first. With a count of
        // 3, files[0] is the entry 20240101-003 and files[2] is the oldest, 20240101-001; the
        // tests pick their entries by these positions.
        for (int number = count; number >= 1; --number) {
            char name[32];
            std::snprintf(name, sizeof name, "20240101-%03d", number);
            PrintHistoryInfoData entry(name, std::string("PrintHistory_") + name + ".xml");
            entry.setSettingDatas(settings);
            entry.printHistory.uniqueID = number;
            // EXPECT is used because a fatal ASSERT can stand only in a function that returns
            // void, and this one returns the names.
            EXPECT_EQ(
                FavoriteFile::saveToPrintHistoryInfoFile(folder() + "/" + entry.fileName, entry),
                MQTResult::Success);
            index.fileInfos.emplace_back(entry.name, entry.fileName);
            fileNames.push_back(entry.fileName);
        }
        EXPECT_EQ(FavoriteFile::saveToPrintHistoriesFile(indexPath(), index), MQTResult::Success);
        return fileNames;
    }
    // The names are read from the index on disk, so this shows what a save wrote and not what a
    // manager holds in memory. It also fails the test when the index does not load.
    std::vector<std::string> listedFileNames() const {
        PrintHistoriesData index;
        EXPECT_EQ(FavoriteFile::loadFromPrintHistoriesFile(indexPath(), index), MQTResult::Success);
        std::vector<std::string> names;
        for (const auto& info : index.fileInfos) {
            names.push_back(info.fileName);
        }
        return names;
    }
    // Damages the index or an entry file can meet.
    struct Damage {
        const char* what;
        // A plain function pointer takes lambdas without captures, so the fixture helpers they
        // call have to be static.
        void (*apply)(const std::string& path);
    };
    static std::vector<Damage> damages() {
        return {
            {"cut short",
             [](const std::string& path) {
                 const std::string whole = readText(path);
                 // Half of the text leaves the root element without its closing tag.
                 writeText(path, whole.substr(0, whole.size() / 2));
             }},
            {"over the size cap",
             [](const std::string& path) {
                 growPastDocumentCap(path, base::xml::kMaxDocumentBytes);
             }},
            {"off its schema",
             [](const std::string& path) { writeText(path, "<Other><A/></Other>"); }},
            {"a folder",
             [](const std::string& path) {
                 // A folder now stands where the file was. It contains another folder, so a plain
                 // remove of the path would fail, and code that deletes or replaces the path
                 // cannot get past it unnoticed.
                 std::filesystem::remove(path);
                 std::filesystem::create_directories(std::filesystem::path(path) / "inside");
             }},
        };
    }
    // One print as the program records it: the entry is added, then the index saved. If adding
    // fails, nothing is saved. The manager must have loaded the index before, or the save would
    // not know the earlier entries.
    static bool print(PrintHistoryInfoManager& manager, int32_t result = 0) {
        return manager.addHistory(result, 1706693415, "IMG_0001.JPG", testing::validFavorite()) &&
               manager.savePrintHistoriesFile();
    }
};

TEST_F(PrintHistoryFiles, EntryNumbersContinueFromTheLargestOfTheDay) {
    struct Case {
        std::vector<std::string> present;
        std::string name;
        std::string fileName;
        int32_t number;
    };
    // In the second case 012 is the largest number of the day, so 013 follows. The gap from 002 to
    // 011 is not filled, and 099 belongs to another day. The last case shows that three digits are
    // a minimum: 999 is followed by 1000.
    const Case cases[] = {
        {{}, "20240131-001", "PrintHistory_20240131-001.xml", 1},
        {{"PrintHistory_20240131-001.xml", "PrintHistory_20240131-012.xml",
          "PrintHistory_20240130-099.xml", "PrintHistories.xml", "notes.txt"},
         "20240131-013",
         "PrintHistory_20240131-013.xml",
         13},
        {{"PrintHistory_20240131-999.xml"},
         "20240131-1000",
         "PrintHistory_20240131-1000.xml",
         1000},
    };
    for (const auto& c : cases) {
        // The files of the previous case must go, or their numbers would raise the next result.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        for (const auto& name : c.present) {
            touch(name);
        }
        auto names = generator();
        std::string name, fileName;
        int32_t number = 0;
        ASSERT_TRUE(names.generate(name, fileName, number));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(fileName, c.fileName);
        EXPECT_EQ(number, c.number);
    }

    // A file another instance wrote meanwhile is skipped.
    auto names = generator();
    touch("PrintHistory_20240131-1000.xml");
    std::string name, fileName;
    int32_t number = 0;
    ASSERT_TRUE(names.generate(name, fileName, number));
    EXPECT_EQ(number, 1001);

    // No number is left after the largest 32-bit one.
    touch("PrintHistory_20240131-2147483646.xml");
    auto full = generator();
    EXPECT_FALSE(full.generate(name, fileName, number));
}

TEST_F(PrintHistoryFiles, AnEntryIsNamedByTheDayItIsPrintedOn) {
    std::filesystem::create_directories(folder());
    touch("PrintHistory_20240201-004.xml");
    // Made on 31 January at 23:59:30, the generator names a print of
    // 1 February after that day's entries, and the next one after it.
    clock_->time = 1706745570;
    auto names = generator();
    // Thirty seconds before midnight plus 60 seconds is 00:00:30 of the next day. The generator
    // must therefore look at the date again when it names an entry, not just when it is made.
    clock_->time += 60;
    std::string name, fileName;
    int32_t number = 0;
    ASSERT_TRUE(names.generate(name, fileName, number));
    EXPECT_EQ(name, "20240201-005");
    EXPECT_EQ(fileName, "PrintHistory_20240201-005.xml");
    EXPECT_EQ(names.dateString(), "20240201");
    // No file was written for 005, yet 006 follows, so the generator remembers the numbers it has
    // handed out.
    ASSERT_TRUE(names.generate(name, fileName, number));
    EXPECT_EQ(name, "20240201-006");
}

TEST_F(PrintHistoryFiles, AFullHistoryDropsTheOldestEntryAndItsFile) {
    const auto files = writeHistory(200);
    auto history = PrintHistory::create();
    auto manager = history->createPrintHistoryInfoManager();
    manager->loadPrintHistoriesFile();
    // The history is exactly at its limit here, so one more print has to push out one entry.
    ASSERT_EQ(manager->getPrintHistories().size(), 200u);
    ASSERT_TRUE(print(*manager));
    const auto listed = listedFileNames();
    ASSERT_EQ(listed.size(), 200u);
    EXPECT_EQ(listed.front(), "PrintHistory_20240131-001.xml");
    // The new entry is in front, and 20240101-001 has fallen off the end, which leaves 002 as the
    // oldest.
    EXPECT_EQ(listed.back(), "PrintHistory_20240101-002.xml");
    EXPECT_FALSE(std::filesystem::exists(folder() + "/PrintHistory_20240101-001.xml"));
    EXPECT_EQ(namesIn(folder()).size(), 201u); // the entries and the index

    // The numbering continues across the prints of one run.
    auto next = history->createPrintHistoryInfoManager();
    next->loadPrintHistoriesFile();
    ASSERT_TRUE(print(*next));
    // The second manager comes from the same history and finds 001 of that day in use, so its
    // print becomes 002.
    EXPECT_EQ(listedFileNames().front(), "PrintHistory_20240131-002.xml");
}

TEST_F(PrintHistoryFiles, OnlyTheFirst200AreLoadedAndTheNextSaveDeletesTheRest) {
    writeHistory(250);
    touch("stray.tmp");
    // An entry whose file is gone is skipped and no longer listed after a save.
    std::filesystem::remove(folder() + "/PrintHistory_20240101-250.xml");
    auto manager = PrintHistoryInfoManager::createAndLoadPrintHistories();
    ASSERT_EQ(manager->getPrintHistories().size(), 200u);
    // Entry 250 is first in the index but has no file. It does not use up one of the 200 places:
    // loading takes 249 down to 050, which is exactly 200 entries.
    EXPECT_EQ(manager->getPrintHistories().front()->getName(), "20240101-249");
    EXPECT_EQ(manager->getPrintHistories().back()->getName(), "20240101-050");
    // This save also cleans the folder. Entries 049 and below were not loaded and so are not
    // listed, and the stray file never was; all of them are deleted.
    ASSERT_TRUE(manager->savePrintHistoriesFile());
    const auto names = namesIn(folder());
    EXPECT_EQ(names.size(), 201u);
    EXPECT_FALSE(std::filesystem::exists(folder() + "/stray.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder() + "/PrintHistory_20240101-049.xml"));
    EXPECT_EQ(listedFileNames().size(), 200u);
}

TEST_F(PrintHistoryFiles, ResultsAreRecordedAsTheirOutcome) {
    // The first number is the result of the print, the second what the history records for it. 5
    // and -1 both end up as 2.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {16, 1}, {10, 3}, {5, 2}, {-1, 2}};
    auto history = PrintHistory::create();
    for (const auto& [result, recorded] : cases) {
        EXPECT_EQ(PrintHistoryInfoManager::convertToPrintHistoryResult(result), recorded);
        // A new manager for each print has to load the index first, so that its save carries the
        // earlier entries along.
        auto manager = history->createPrintHistoryInfoManager();
        manager->loadPrintHistoriesFile();
        ASSERT_TRUE(print(*manager, result));
    }
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 5u);
    // The recorded values 0, 1, 3, 2, 2 read backwards, because the newest entry comes first.
    const int32_t newestFirst[] = {2, 2, 3, 1, 0};
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto data = entries[i]->printHistoryInfoData();
        EXPECT_EQ(data.printHistory.result, newestFirst[i]) << i;
        EXPECT_EQ(data.printHistory.imageFileName, "IMG_0001.JPG");
        EXPECT_EQ(data.printHistory.printTime, 1706693415);
        EXPECT_EQ(data.printHistory.comment, "");
        EXPECT_EQ(data.layout.currentLayoutInfo.pages.size(), 2u);
        EXPECT_TRUE(data.isPrintHistory());
    }
    // The fifth print of the day has the id 5, the same number that its name ends with.
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.uniqueID, 5);

    // Confirming the window with the oldest entry left out deletes its file.
    auto kept = entries;
    // The list is newest first, so its last element is the first print, 20240131-001.
    kept.pop_back();
    ASSERT_TRUE(history->updatePrintHistories(kept));
    EXPECT_FALSE(std::filesystem::exists(folder() + "/PrintHistory_20240131-001.xml"));
    EXPECT_EQ(history->clonePrintHistories().size(), 4u);

    // An entry needs both a name and a file name. The second check below shows that the refusal
    // comes before anything is written.
    EXPECT_FALSE(PrintHistoryInfo::saveToFile(PrintHistoryInfoData("", "a.xml")));
    EXPECT_FALSE(PrintHistoryInfo::saveToFile(PrintHistoryInfoData("a", "")));
    EXPECT_FALSE(std::filesystem::exists(folder() + "/a.xml"));
    // A manager without a name generator cannot add a print.
    EXPECT_FALSE(PrintHistoryInfoManager::create()->addHistory(0, 0, "", testing::validFavorite()));
}

TEST_F(PrintHistoryFiles, ADamagedIndexIsKeptAsideAndTheNextPrintDeletesNoEntry) {
    const auto files = writeHistory(3);
    const std::string whole = readText(indexPath());
    // The exact damaged text is remembered to compare it later with the file that was moved aside.
    const std::string damaged = whole.substr(0, whole.size() / 2);
    writeText(indexPath(), damaged);

    auto history = PrintHistory::create();
    auto manager = history->createPrintHistoryInfoManager();
    manager->loadPrintHistoriesFile();
    // A damaged index loads as an empty history and does not stop the next print.
    EXPECT_TRUE(manager->getPrintHistories().empty());
    ASSERT_TRUE(print(*manager));

    for (const auto& file : files) {
        // None of these files is in the new index, and a save normally deletes entry files that
        // are not listed. After a damaged index that cleaning must not touch them.
        EXPECT_TRUE(std::filesystem::exists(folder() + "/" + file)) << file;
    }
    // The new index starts over with this one print; the three earlier entries stay on disk
    // without being listed.
    EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"PrintHistory_20240131-001.xml"}));
    std::vector<std::string> keptAside;
    for (const auto& name : namesIn(folder())) {
        if (name.rfind("PrintHistories.xml.unreadable-", 0) == 0) {
            keptAside.push_back(name);
        }
    }
    ASSERT_EQ(keptAside.size(), 1u);
    EXPECT_EQ(readText(folder() + "/" + keptAside[0]), damaged);

    // Later saves leave the kept-aside index alone.
    auto next = history->createPrintHistoryInfoManager();
    next->loadPrintHistoriesFile();
    ASSERT_TRUE(print(*next));
    // This manager has read a good index, so its save does clean the folder again and must
    // recognise the kept-aside name as one to leave.
    EXPECT_TRUE(std::filesystem::exists(folder() + "/" + keptAside[0]));
}

// The frame thickness and the folding amount are lengths: the "no length"
// marker (the largest int) makes a gallery-wrap entry (one without layout
// pages) that does not read, as a negative length does.
TEST_F(PrintHistoryFiles, AFrameLengthOfNoLengthMakesAnEntryUnreadable) {
    favorite::FavoriteInfoData galleryWrap = testing::validFavorite();
    galleryWrap.layout.currentLayoutInfo.pages.clear();
    // Each pair changes one length in the stored entry. The last value, one below the marker, is
    // the counterpart that must still read, so the limit is tested from both sides.
    const std::pair<const char*, const char*> cases[] = {
        {"<Thickness>200</Thickness>", "<Thickness>2147483647</Thickness>"},
        {"<Thickness>200</Thickness>", "<Thickness>-1</Thickness>"},
        {"<Length>500</Length>", "<Length>2147483647</Length>"},
        {"<Length>500</Length>", "<Length>-1</Length>"},
        {"<Thickness>200</Thickness>", "<Thickness>2147483646</Thickness>"},
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        std::filesystem::remove_all(folder());
        const auto files = writeHistory(1, galleryWrap);
        const std::string path = folder() + "/" + files[0];
        // The texts to be replaced must match what the valid favourite writes, a thickness of 200
        // and a length of 500. If those values change, the pairs above have to follow.
        writeText(path, replaced(readText(path), from, to));
        // Whether a case should read is taken from its text, so a further readable case needs this
        // line changed as well.
        const bool readable = std::string(to).find("2147483646") != std::string::npos;
        auto manager = PrintHistoryInfoManager::createAndLoadPrintHistories();
        EXPECT_EQ(manager->getPrintHistories().size(), readable ? 1u : 0u);
    }
}

// A roll printer's print from a bin that is not a roll, made before any roll
// was chosen, carries an unfilled roll option; the entry reads back and is
// not kept aside. From a roll the option must be there.
TEST_F(PrintHistoryFiles, ARollPrintersEntryFromTheCutSheetNeedsNoRollOption) {
    struct Case {
        const char* what;
        favorite::InputBinData bin;
        bool readable;
    };
    // A bin is given as id and name, a roll flag and a kind. The last two rows show that either
    // the flag or the kind 1 is enough to count as a roll, and then the unfilled option makes the
    // entry unreadable.
    const Case cases[] = {
        {"cut sheet", {{"CUT_SHEET", "Cut Sheet"}, false, 0}, true},
        {"manual feed", {{"MANUAL03", "Manual Feed"}, false, 2}, true},
        {"roll", {{"ROLL_01", "Roll Paper 1"}, true, 1}, false},
        {"roll by its kind alone", {{"ROLL_02", "Roll Paper 2"}, false, 1}, false},
        {"roll by its flag alone", {{"ROLL_AUTO", "Roll Paper Auto"}, true, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder());
        favorite::FavoriteInfoData settings = testing::validFavorite();
        settings.printSetting.isSupportedRollPaper = true;
        settings.printSetting.currentInputBin = c.bin;
        // The values of -1 and the empty texts are the unfilled option; isValid() is false for it.
        settings.printSetting.rollPaperOption = {{-1, "", 0}, {-1, ""}, -1};
        const auto files = writeHistory(1, settings);
        auto manager = PrintHistoryInfoManager::createAndLoadPrintHistories();
        ASSERT_EQ(manager->getPrintHistories().size(), c.readable ? 1u : 0u);
        // An entry that does not read is moved away while loading, so its file is no longer found
        // under its own name.
        EXPECT_EQ(std::filesystem::exists(folder() + "/" + files[0]), c.readable);
        if (c.readable) {
            const auto read =
                manager->getPrintHistories().front()->printHistoryInfoData().printSetting;
            EXPECT_EQ(read.currentInputBin.id, c.bin.id);
            // The option comes back as unfilled as it was written, not completed with some default
            // roll.
            EXPECT_FALSE(read.rollPaperOption.isValid());
        }
    }
}

// After a damaged index, prints, confirmations of the window and restarts
// never delete an entry file the kept-aside index named.
// The index damaged before a run, or within one after the run read the
// entries it named (then they are this run's entries too).
TEST_F(PrintHistoryFiles, NoSequenceAfterADamagedIndexDeletesTheEntriesItNamed) {
    // Four kinds of damage, each before and within the run, make eight rounds with a fresh folder.
    for (const Damage& damage : damages()) {
        for (const bool withinTheRun : {false, true}) {
            SCOPED_TRACE(damage.what + std::string(withinTheRun ? " within the run" : ""));
            std::filesystem::remove_all(folder());
            const auto files = writeHistory(3);
            if (!withinTheRun) {
                damage.apply(indexPath());
            }
            for (int run = 0; run < 2; ++run) {
                SCOPED_TRACE(run);
                // A new history object stands for a restart of the program: nothing is remembered
                // but what is on disk.
                auto history = PrintHistory::create();
                if (withinTheRun && run == 0) {
                    // Reading the list before the damage makes the three entries known to this
                    // history. That is the harder case, since it could later take them for entries
                    // the user has removed.
                    EXPECT_EQ(history->clonePrintHistories().size(), 3u);
                    damage.apply(indexPath());
                }
                for (int printNumber = 0; printNumber < 2; ++printNumber) {
                    auto manager = history->createPrintHistoryInfoManager();
                    manager->loadPrintHistoriesFile();
                    ASSERT_TRUE(print(*manager));
                }
                // The window confirmed with what it showed.
                ASSERT_TRUE(history->updatePrintHistories(history->clonePrintHistories()));
                // The check is repeated in the second run, where the index is a good one again and
                // a save has no damage to warn it.
                for (const auto& file : files) {
                    EXPECT_TRUE(std::filesystem::exists(folder() + "/" + file)) << file;
                }
            }
            // Two runs with two prints each give four entries. The three old ones are not brought
            // back into the index, even when the first run had read them.
            EXPECT_EQ(listedFileNames().size(), 4u);
        }
    }
}

// What the loads and saves of a run kept aside, from the window's reading or
// a print's, is handed over once: the entry's name, or where the index went,
// also when the index was damaged between the print's reading and its save.
TEST_F(PrintHistoryFiles, WhatTheLoadsKeptAsideIsHandedOverOnce) {
    enum class Where { Entry, Index, IndexAfterTheRead };
    for (const Damage& damage : damages()) {
        for (const Where where : {Where::Entry, Where::Index, Where::IndexAfterTheRead}) {
            const bool index = where != Where::Entry;
            // The number in the trace is the place of the damage: 0 for an entry, 1 for the index,
            // 2 for the index after the read.
            SCOPED_TRACE(damage.what + std::string(" ") + std::to_string(static_cast<int>(where)));
            std::filesystem::remove_all(folder());
            const auto files = writeHistory(3);
            if (where != Where::IndexAfterTheRead) {
                // files[2] is the oldest entry, 20240101-001, which is the name expected in the
                // report below.
                damage.apply(index ? indexPath() : folder() + "/" + files[2]);
            }
            auto history = PrintHistory::create();
            // A damaged index leaves nothing to show, a damaged entry leaves two of three, and in
            // the third case nothing is damaged yet.
            EXPECT_EQ(history->clonePrintHistories().size(), where == Where::Index   ? 0u
                                                             : where == Where::Entry ? 2u
                                                                                     : 3u);
            auto manager = history->createPrintHistoryInfoManager();
            manager->loadPrintHistoriesFile();
            if (where == Where::IndexAfterTheRead) {
                // The manager has already loaded a good index, so the damage can be noticed only
                // when the save is about to replace it.
                damage.apply(indexPath());
            }
            ASSERT_TRUE(print(*manager));
            // The window's reading and the print have both passed over the folder by now, yet the
            // damage must be reported once. Taking the report also empties it, as the second call
            // shows.
            const UnreadablePrintHistory told = history->takeUnreadablePrintHistory();
            if (index) {
                EXPECT_TRUE(told.entryNames.empty());
                ASSERT_EQ(told.keptIndexPaths.size(), 1u);
                EXPECT_EQ(told.keptIndexPaths[0].rfind(indexPath() + ".unreadable-", 0), 0u);
                // symlink_status looks at the path itself and does not follow a link, so the check
                // is about what lies at the reported path and not about a target.
                EXPECT_TRUE(std::filesystem::exists(
                    std::filesystem::symlink_status(told.keptIndexPaths[0])));
            } else {
                EXPECT_EQ(told.entryNames, std::vector<std::string>{"20240101-001"});
                EXPECT_TRUE(told.keptIndexPaths.empty());
            }
            EXPECT_TRUE(history->takeUnreadablePrintHistory().empty());
            // The next run finds nothing new.
            auto next = PrintHistory::create();
            next->clonePrintHistories();
            EXPECT_TRUE(next->takeUnreadablePrintHistory().empty());
            for (const auto& file : files) {
                // The damaged entry alone has lost its original name; after damage to the index
                // all three files are still in place.
                const bool keptAside = where == Where::Entry && file == files[2];
                EXPECT_EQ(std::filesystem::exists(folder() + "/" + file), !keptAside) << file;
            }
        }
    }
}

// An entry whose file does not read leaves the list, is named as unreadable
// and is kept aside; the saves that follow keep it.
TEST_F(PrintHistoryFiles, AnEntryWhoseFileDoesNotReadIsKeptAside) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(folder());
        const auto files = writeHistory(3);
        // files[1] is the middle entry, 20240101-002, so there is a good one on either side that
        // has to stay.
        const std::string damaged = folder() + "/" + files[1];
        damage.apply(damaged);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            auto history = PrintHistory::create();
            auto manager = history->createPrintHistoryInfoManager();
            manager->loadPrintHistoriesFile();
            // The first run loads the two good entries and adds a print, which makes three for the
            // second run. The damaged one is named in the first run and not again, because its
            // file and its place in the index are gone by then.
            EXPECT_EQ(manager->getPrintHistories().size(), run == 0 ? 2u : 3u);
            EXPECT_EQ(manager->unreadableEntryNames(),
                      run == 0 ? std::vector<std::string>{"20240101-002"}
                               : std::vector<std::string>{});
            ASSERT_TRUE(print(*manager));
            // Confirming the window saves once more, so each run puts the kept-aside file through
            // two saves.
            ASSERT_TRUE(history->updatePrintHistories(history->clonePrintHistories()));
        }
        EXPECT_FALSE(std::filesystem::exists(damaged));
        size_t keptAside = 0;
        for (const auto& name : namesIn(folder())) {
            keptAside += name.rfind(files[1] + ".unreadable-", 0) == 0 ? 1 : 0;
        }
        // Exactly one copy after both runs: the saves have not deleted it, and the second run has
        // not put another aside.
        EXPECT_EQ(keptAside, 1u);
        EXPECT_TRUE(std::filesystem::exists(folder() + "/" + files[0]));
        EXPECT_TRUE(std::filesystem::exists(folder() + "/" + files[2]));
    }
}

} // namespace
} // namespace qmk::model
