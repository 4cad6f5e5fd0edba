// The file and folder operations the core needs of the platform.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace qmk::common {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // Creates the folder and every missing parent; true when it exists
    // afterwards, also when it existed before. False for an empty path.
    virtual bool makeDirectory(const std::string& path) = 0;
    // Creates the folder (its parent must exist) readable by this user only;
    // true when it is a real folder, no link, owned by this user, with every
    // access by others removed.
    virtual bool makePrivateDirectory(const std::string& path) = 0;

    // True when a folder exists at the path (links followed).
    virtual bool isDirectory(const std::string& path) = 0;
    // True when anything exists at the path (links followed: a link whose
    // target is missing counts as missing).
    virtual bool exists(const std::string& path) = 0;
    // The names of the folder's entries in the order the system lists them,
    // without "." and ".."; false when the folder cannot be listed.
    virtual bool listDirectory(const std::string& path, std::vector<std::string>& names) = 0;
    // The C library's file open; null on failure. The caller closes the stream.
    virtual std::FILE* openFile(const std::string& path, const std::string& mode) = 0;
    // Removes the item itself (a link, not its target); never a folder.
    virtual bool removeFile(const std::string& path) = 0;
    // Removes the folder only while it is empty.
    virtual bool removeEmptyDirectory(const std::string& path) = 0;
    // Replaces the file's content as one step: a crash or failure leaves the
    // old content or the new, never a part.
    virtual bool replaceFile(const std::string& path, const void* data, size_t size) = 0;
    // The path with its symbolic links resolved; the path unchanged when it
    // cannot be resolved (it does not exist, or a link is broken).
    virtual std::string resolveLinks(const std::string& path) = 0;
    // The user's home folder; empty when unknown.
    virtual std::string homeFolder() = 0;
};

} // namespace qmk::common
