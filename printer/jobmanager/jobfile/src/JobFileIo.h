// Whole-file reads and writes of the job files. A write puts the bytes into
// a temporary beside the target whose name starts with "." (so the spool
// folder's watcher never takes it for job content), created exclusively and
// never through a link and locked until the rename, then renames it over the
// target. Temporaries of the same file that killed writes left behind (no
// lock held) are removed first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dp::jobfile {

// With durable the file and the rename are flushed to disk before returning.
bool writeWholeFile(const std::string& path, const void* data, std::size_t size, bool durable);
// The whole content of a regular file; false for anything else.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>* data);

} // namespace dp::jobfile
