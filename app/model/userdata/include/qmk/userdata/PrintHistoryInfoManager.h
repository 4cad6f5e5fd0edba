// The print history files at work: loads the index and the entries (the
// newest 200), adds a print, trims to 200 and saves the index, deleting the
// files no entry names. Made for one use (a print, the history window's
// opening or confirmation) and dropped.
//
// An index that exists but cannot be read is kept aside when it is loaded
// (or, damaged since, when the index is next saved, a save that then
// deletes no entry file): the entries it listed stay on disk. Later saves
// delete only entry files some list named after the last index kept aside
// (an index read, a list set), so the entries only a kept-aside index
// named stay too, those of this run's earlier prints included. An
// entry whose file does not read is kept aside and leaves the list. What
// was kept aside is written down for the user to be told
// (UnreadablePrintHistory).
#pragma once

#include "qmk/userdata/PrintHistoriesData.h"
#include "qmk/userdata/PrintHistoryInfoManagerBase.h"
#include "qmk/userdata/PrintHistoryNameGenerator.h"

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

// What the loads of the history could not read and kept aside, until the
// user is told: the names of the entries and where an unreadable index went.
struct UnreadablePrintHistory {
    std::vector<std::string> entryNames;
    std::vector<std::string> keptIndexPaths;
    bool empty() const { return entryNames.empty() && keptIndexPaths.empty(); }
};

class PrintHistoryInfoManager : public PrintHistoryInfoManagerBase {
public:
    // The most entries the history keeps.
    static constexpr size_t kMaxPrintHistories = 200;

    // A manager that can only load and save.
    static std::shared_ptr<PrintHistoryInfoManager> create();
    // One that can also add prints; the generator outlives the manager.
    static std::shared_ptr<PrintHistoryInfoManager>
    create(print_history::PrintHistoryNameGenerator& nameGenerator);
    static std::shared_ptr<PrintHistoryInfoManager> createAndLoadPrintHistories();

    // Reads the index (an unreadable or missing one gives an empty history)
    // and the entries it lists; an index or an entry file that is there but
    // does not read is kept aside ("<file>.unreadable-<time>"), an entry then
    // left out, and both are written down in the unreadable record.
    void loadPrintHistoriesFile();
    // Writes the index of the current list (version "1.3.6"), then deletes
    // the files of the folder that are neither the index nor a listed
    // entry's nor kept aside; an entry file no list of this run named stays.
    // True when the index was written.
    bool savePrintHistoriesFile();
    // The names of the entries the last load could not read.
    const std::vector<std::string>& unreadableEntryNames() const { return unreadableEntries_; }
    // Shares the record of the entry files named in this run with the other
    // managers of the run (the print history model's); the names this
    // manager saw so far join it.
    void shareNamedFiles(std::shared_ptr<std::set<std::string>> named);
    // Shares the record of what the loads kept aside with the other managers
    // of the run; what this manager found so far joins it.
    void shareUnreadableRecord(std::shared_ptr<UnreadablePrintHistory> record);
    // Names, writes and puts first a new entry with the seven setting blocks
    // of the favourite data; the index is not written. False (nothing
    // changed) without a name generator or when the folder or the entry
    // file cannot be written.
    bool addHistory(int32_t result, std::time_t printTime, const std::string& imageFileName,
                    const favorite::FavoriteInfoData& favoriteData);
    // Beyond 200 entries the oldest leave the list and lose their files.
    static void removeOldPrintHistories(PrintHistoryInfoList& list);
    // Stores the entries and saves.
    bool updatePrintHistories(const PrintHistoryInfoList& list);
    // 0 stays 0 (success), 16 gives 1, 10 gives 3, any other result 2.
    static int32_t convertToPrintHistoryResult(int32_t result);

    print_history::PrintHistoriesData printHistoriesData() const { return historiesData_; }
    void clearPrintHistoriesData() { historiesData_ = print_history::PrintHistoriesData(); }
    // The entries of the histories data that can be read, at most 200.
    void createPrintHistoryInfos();
    // The index data of the current list.
    print_history::PrintHistoriesData makePrintHistoriesData() const;
    void removeUselessPrintHistoryDataFiles();

    PrintHistoryInfoManager() = default;
    explicit PrintHistoryInfoManager(print_history::PrintHistoryNameGenerator* nameGenerator)
        : nameGenerator_(nameGenerator) {}

protected:
    // Remembers the file names the list held, for the tidy.
    void onPrintHistoriesChanged() override;

private:
    void rememberNamedFile(const std::string& fileName);
    // An index of this run was kept aside: no file named so far is the
    // tidy's any more.
    void forgetNamedFiles();
    bool wasNamed(const std::string& fileName) const;

    print_history::PrintHistoriesData historiesData_;
    // The paths of the entry files an index read or a list named in this
    // run: the tidy deletes only these.
    std::shared_ptr<std::set<std::string>> namedFiles_ = std::make_shared<std::set<std::string>>();
    std::vector<std::string> unreadableEntries_;
    std::shared_ptr<UnreadablePrintHistory> unreadableRecord_ =
        std::make_shared<UnreadablePrintHistory>();
    print_history::PrintHistoryNameGenerator* nameGenerator_ = nullptr;
};

} // namespace qmk::model
