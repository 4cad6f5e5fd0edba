// File operations of the printer library. Results are true on success;
// nothing throws.
#pragma once

#include "dp/Export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dp::utility {

class DP_EXPORT File {
public:
    // False for a null vector or an unreadable file; else the vector holds the file.
    static bool ReadItem(const std::string& path, std::vector<std::uint8_t>* data);
    // Writes a new file beside the old one and renames it over it.
    static bool WriteItem(const std::string& path, const std::vector<std::uint8_t>& data);
    // Removes the file or the folder with its content; false when nothing is there.
    static bool RemoveItem(const std::string& path);
    // False also when the folder exists and withParents is false.
    static bool MakeDirectory(const std::string& path, bool withParents);
    // Whether a file or folder exists there (links followed).
    static bool GetFileExist(const std::string& path);
    // With overwrite an existing destination is removed first (false when
    // that fails); without it a copy onto an existing destination fails.
    static bool CopyItem(const std::string& source, const std::string& destination, bool overwrite);
    static bool MoveItem(const std::string& source, const std::string& destination, bool overwrite);
    // The same as MoveItem.
    static bool RenameItem(const std::string& source, const std::string& destination,
                           bool overwrite);
    // The entries' names (not paths, not recursive, in file-system order);
    // *listed (when given) tells whether the folder could be listed.
    static std::vector<std::string> ContentsOfDirectoryAtPath(const std::string& path,
                                                              bool* listed);
    // The modification time as "yyyyMMddHHmmss" in local time; empty when the
    // item cannot be examined.
    static std::string GetFileTimestamp(const std::string& path);

    // The user's ICC profile folder, $XDG_DATA_HOME/icc (default
    // ~/.local/share/icc); returns 0.
    static int getSystemICCProfileDir(std::string* directory);
    // Whether an ICC profile is installed at folder/fileName inside the
    // profile folder.
    static bool isICCProfileInSystem(const std::string& fileName, const std::string& folder);
    // Copies a profile file into the profile folder under its own file name,
    // which must be a plain name (not empty, not starting with "." or "-",
    // no "/", no control character); false for anything else.
    static bool installICCProfileToSystem(const std::string& path);
};

} // namespace dp::utility

namespace dp {

// The free bytes of the volume holding the path; false when it cannot be told.
DP_EXPORT bool getDiskFreeCapacity(const std::string& path, std::uint64_t* freeBytes);

} // namespace dp
