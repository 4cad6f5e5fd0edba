/*
 * Loads and saves the favourites list, the print history list and the settings file of a single
 * entry in either. For the lists, one schema function describes both directions, and the load and
 * save templates run it with a reading or a writing formatter and turn failures into result codes.
 * Settings files go through a shared schema class and differ only in their root element. Loaded
 * lists are also filtered, so that entries naming files outside the list's folder, and duplicates,
 * do not reach the caller.
 */
#include "qmk/userdata/FavoriteFile.h"

#include "FavoriteInfoSchema.h"
#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlFormatter.h"
#include "qmk/userdata/UserDataPath.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <vector>

namespace qmk::model {

using common::XmlDocument;
using common::XmlFormatter;
using common::XmlOptionCData;
using favorite::FavoriteFileInfo;

namespace {

// The list files name their entries' files inside the list's folder; an
// entry that names anything else (a path, "..", nothing) is dropped like an
// incomplete one.
void dropForeignFileNames(std::vector<FavoriteFileInfo>& infos) {
    // Accepted entries are moved across in their original order, and the list is then replaced as
    // a whole.
    std::vector<FavoriteFileInfo> kept;
    for (auto& info : infos) {
        if (FavoriteFile::isEntryFileName(info.fileName)) {
            kept.push_back(std::move(info));
        }
    }
    infos = std::move(kept);
}

void performFileInfos(XmlFormatter& f, std::vector<FavoriteFileInfo>& infos,
                      const std::string& listName, const std::string& itemName) {
    f.beginNest(listName);
    // The formatter's mode decides whether this fills the vector from the item elements or writes
    // one element per entry, so a change to the element names here affects reading and writing
    // alike.
    f.performArray(infos, itemName,
                   [](XmlFormatter& g, FavoriteFileInfo& info, const std::string& name) {
                       g.beginNest(name);
                       g.perform(info.name, "Name", XmlOptionCData);
                       g.perform(info.fileName, "FileName", XmlOptionCData);
                       g.endNest();
                   });
    f.endNest();
}

void performVersion(XmlFormatter& f, std::string& version) {
    // Reading keeps the version found in the file. Writing ignores the record's version and puts
    // down the current one, so a file loaded with an older version is saved with the new one.
    if (f.isReader()) {
        f.perform(version, "Version");
    } else {
        // perform takes a modifiable string, hence the local copy of the constant.
        std::string written = FavoriteFile::kFileVersion;
        f.perform(written, "Version");
    }
}

void performFavorites(XmlFormatter& f, favorite::FavoritesData& data) {
    f.beginNest("Favorites");
    performVersion(f, data.version);
    f.perform(data.currentFavorite, "CurrentFavorite", XmlOptionCData);
    // The condition depends on the direction: a reader asks whether the element is there, a writer
    // whether there is a valid printer to store. An invalid printer is thus left out of the file,
    // and a file without the element leaves the record's default in place.
    if (f.isReader() ? f.hasElement("CurrentPrinter") : data.currentPrinter.isValid()) {
        favorite::FavoriteInfoSchema::perform(f, data.currentPrinter, "CurrentPrinter");
    }
    performFileInfos(f, data.favorites, "FavoriteInfoList", "FavoriteInfo");
    f.endNest();
}

void performPrintHistories(XmlFormatter& f, print_history::PrintHistoriesData& data) {
    f.beginNest("PrintHistories");
    performVersion(f, data.version);
    performFileInfos(f, data.fileInfos, "PrintHistoryInfoList", "PrintHistoryInfo");
    f.endNest();
}

// Reads a fresh record with the schema and moves it out only when the whole
// file followed it.
template <typename Record, typename Schema>
MQTResult load(const std::string& path, Record& out, Schema schema) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        const auto document = XmlDocument::create(path);
        if (!document) {
            return MQTResult::FileUnreadable;
        }
        // The schema works on this record, so a file that fails halfway leaves the caller's data
        // as it was.
        Record read;
        auto f = XmlFormatter::getReadFormatter(document);
        schema(f, read);
        out = std::move(read);
        return MQTResult::Success;
    } catch (const std::logic_error&) {
        return MQTResult::FileUnreadable;
    } catch (const std::runtime_error&) {
        return MQTResult::FileUnreadable;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from neither of the two families above and needs its own handler.
        return MQTResult::FileUnreadable;
    }
}

template <typename Record, typename Schema>
MQTResult save(const std::string& path, const Record& data, Schema schema) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        // The schema takes a modifiable record because it also serves reading; the copy keeps the
        // caller's data const.
        Record copy = data;
        auto f = XmlFormatter::getWriteFormatter();
        schema(f, copy);
        const auto document = f.getDocument();
        // A missing document and a failed write are both reported as DiskWrite.
        return document && document->saveToFile(path) ? MQTResult::Success : MQTResult::DiskWrite;
    } catch (const std::exception&) {
        return MQTResult::DiskWrite;
    }
}

// Favourites and print history entries share this path, since both records bind to the same data
// type; rootName says which kind of file is expected.
MQTResult loadSettings(const std::string& path, favorite::FavoriteInfoData& data,
                       const char* rootName) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        const auto document = XmlDocument::create(path);
        if (!document || !favorite::FavoriteInfoSchema::fromDocument(document, data, rootName)) {
            return MQTResult::FileUnreadable;
        }
        return MQTResult::Success;
    } catch (const std::exception&) {
        return MQTResult::FileUnreadable;
    }
}

MQTResult saveSettings(const std::string& path, const favorite::FavoriteInfoData& data,
                       const char* rootName) {
    if (path.empty()) {
        return MQTResult::InvalidParameter;
    }
    try {
        // The data goes in as const, so unlike the list files no working copy is needed.
        const auto document = favorite::FavoriteInfoSchema::toDocument(data, rootName);
        return document && document->saveToFile(path) ? MQTResult::Success : MQTResult::DiskWrite;
    } catch (const std::exception&) {
        return MQTResult::DiskWrite;
    }
}

} // namespace

// The relation favourite's fixed file is the one entry below a subfolder.
bool FavoriteFile::isEntryFileName(const std::string& fileName) {
    // A plain file name stays inside the list's folder. The list filter and FavoriteInfo's path
    // building both rely on this check, so loosening it affects both.
    if (common::FileSystemUtils::isPlainFileName(fileName)) {
        return true;
    }
    return fileName == UserDataPath::getFavoriteRelationDirName() + "/" +
                           UserDataPath::getFavoriteRelationFileName();
}

MQTResult FavoriteFile::loadFromFavoritesFile(const std::string& path,
                                              favorite::FavoritesData& data) {
    // The filters run inside the load, on the fresh record, so the caller never sees the
    // unfiltered list. Foreign names go first, which means duplicates are looked for among
    // accepted entries only.
    return load(path, data, [](XmlFormatter& f, favorite::FavoritesData& read) {
        performFavorites(f, read);
        dropForeignFileNames(read.favorites);
        read.removeDuplicateFileInfos();
    });
}

MQTResult FavoriteFile::saveToFavoritesFile(const std::string& path,
                                            const favorite::FavoritesData& data) {
    // Saving applies no filter: entries are written as they stand in the record, and names are
    // checked on the next load.
    return save(path, data, performFavorites);
}

MQTResult FavoriteFile::loadFromFavoriteInfoFile(const std::string& path,
                                                 favorite::FavoriteInfoData& data) {
    return loadSettings(path, data, favorite::FavoriteInfoSchema::kFavoriteRootName);
}

MQTResult FavoriteFile::saveToFavoriteInfoFile(const std::string& path,
                                               const favorite::FavoriteInfoData& data) {
    return saveSettings(path, data, favorite::FavoriteInfoSchema::kFavoriteRootName);
}

MQTResult FavoriteFile::loadFromPrintHistoriesFile(const std::string& path,
                                                   print_history::PrintHistoriesData& data) {
    // Same order as for the favourites list, applied to the print history entries.
    return load(path, data, [](XmlFormatter& f, print_history::PrintHistoriesData& read) {
        performPrintHistories(f, read);
        dropForeignFileNames(read.fileInfos);
        read.removeDuplicateFileInfos();
    });
}

MQTResult FavoriteFile::saveToPrintHistoriesFile(const std::string& path,
                                                 const print_history::PrintHistoriesData& data) {
    return save(path, data, performPrintHistories);
}

MQTResult FavoriteFile::loadFromPrintHistoryInfoFile(const std::string& path,
                                                     print_history::PrintHistoryInfoData& data) {
    return loadSettings(path, data, favorite::FavoriteInfoSchema::kPrintHistoryRootName);
}

MQTResult
FavoriteFile::saveToPrintHistoryInfoFile(const std::string& path,
                                         const print_history::PrintHistoryInfoData& data) {
    return saveSettings(path, data, favorite::FavoriteInfoSchema::kPrintHistoryRootName);
}

} // namespace qmk::model
