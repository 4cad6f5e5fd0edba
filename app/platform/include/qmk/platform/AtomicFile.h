// Replaces a file so that a crash or failure never leaves it half written:
// the new content goes to a fresh file beside the old one, is flushed to disk,
// and only then renamed over the old one.
//
// A path that is a symbolic link is written through: the file at the end of
// the link is replaced and the link stays. The new file keeps the old one's
// mode (and owner, where the process may set it); a new file is 0644.
// Copies that interrupted saves left behind ("<file>.tmp-<pid>-<n>", their
// writer gone) are removed when the file is next saved, and every such copy
// in a folder when this process first saves into it. For a name too long to
// take the suffix, the copy's name starts with as much of it as fits.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace qmk::platform {

class AtomicFile {
public:
    // beforeRename (tests only) runs once the new file is complete and
    // flushed; returning false abandons the save as an interruption would,
    // leaving the old file untouched. True when the path holds the new content.
    static bool write(const std::string& path, const void* data, size_t size,
                      const std::function<bool(const std::string& tempPath)>& beforeRename = {});

    // A save that failed: the path asked for and the system's error number
    // of the step that failed.
    struct Failure {
        std::string path;
        int error = 0;
    };
    // The failure of this thread's last save, so that a message can name the
    // file and why; empty once taken, and when the last save succeeded (an
    // earlier failure may be another road's).
    static std::optional<Failure> takeLastFailure();
    // A save that failed before it could write, its folder not made: told
    // as write()'s failures are.
    static void noteFailedSave(const std::string& path, int error);
    // This thread's saves so far, failed or not: a mark for the next call.
    static unsigned long long saveCount();
    // The first of this thread's saves after the mark that failed, among
    // its last few failures; for a road that tells its refusal after later
    // saves of its own.
    static std::optional<Failure> firstFailureSince(unsigned long long count);

    // Moves a file that exists but cannot be read out of the way of its next
    // save, so that the save does not overwrite what may still be recovered:
    // renamed to "<file>.unreadable-<UTC time>" ("YYYYMMDDTHHMMSSZ", then
    // "-1", "-2"... when taken), a name the stale-copy cleanup never
    // removes. A link is moved, not its target. The new path; empty when
    // nothing is at the path or the rename failed.
    static std::string keepAside(const std::string& path);
};

} // namespace qmk::platform
