// The user's private runtime and temporary folders, one rule for every
// program, library and plug-in, so that the locks and sockets of one user
// always meet in one folder:
//
//   runtime    $XDG_RUNTIME_DIR/marquetta, else $XDG_CACHE_HOME/marquetta/run
//   temporary  $XDG_CACHE_HOME/marquetta/tmp
//
// $XDG_CACHE_HOME defaults to ~/.cache. $XDG_RUNTIME_DIR counts only when it
// names an existing folder of this user's: set but missing, not a folder, or
// another user's, it is passed over for the fallback (it is never created).
// The marquetta folders are made with mode 0700, checked to be the user's own
// real folders (not links), and closed to others when found open.
#pragma once

#include <string>

namespace qmk::base {

// $HOME when it is an absolute path, else the user's entry in the password
// database; empty when neither is known.
std::string homeFolder();
// $XDG_CACHE_HOME when it is an absolute path, else ~/.cache; empty when
// there is no home folder. Not created.
std::string cacheRoot();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty when
// there is no home folder. Not created. The application's user data and the
// printer library's registered printers lie in its marquetta folder.
std::string dataRoot();
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty when
// there is no home folder. Not created.
std::string configRoot();
// $XDG_RUNTIME_DIR when it is an absolute path naming an existing folder
// owned by this user; empty otherwise.
std::string runtimeRoot();

// What the folder rule does to the disk; a program that reaches the file
// system through a layer of its own hands that layer in.
class FolderMaker {
public:
    virtual ~FolderMaker() = default;
    // Makes the folder and the missing ones above it; true when it is a folder.
    virtual bool makeFolders(const std::string& path) = 0;
    // Makes the folder (its parent exists) private, or checks an existing one.
    virtual bool makePrivateFolder(const std::string& path) = 0;
};

// The real disk: makeFolders with mode 0700, makePrivateFolder below.
FolderMaker& diskFolders();

// The rule over given roots ("" for a root that is not there). Empty when no
// private folder can be had: a marquetta folder that is a link or someone
// else's is refused, never passed over, so that one user's locks never land
// in two places.
std::string privateRuntimeFolder(const std::string& runtimeRoot, const std::string& cacheRoot,
                                 FolderMaker& maker);
std::string privateTemporaryFolder(const std::string& cacheRoot, FolderMaker& maker);

// The rule over this process's environment and the real disk.
std::string privateRuntimeFolder();
std::string privateTemporaryFolder();

// Makes path and the folders above it that are missing, with mode; true when
// path is a folder (an existing one is left as it is).
bool makeFolders(const std::string& path, unsigned mode);
// Makes path (its parent must exist) with mode 0700, or checks that an
// existing one is a folder of this user's and not a link, and closes it to
// others.
bool makePrivateFolder(const std::string& path);

} // namespace qmk::base
