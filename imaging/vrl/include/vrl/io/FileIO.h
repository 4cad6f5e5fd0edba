// The library's file functions: whole files, delimited text tables,
// key=value settings files, and path and string helpers. Paths are byte
// strings handed to the operating system unchanged.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vrl::io {

// The whole file in a buffer of exactly its size from vrl::Alloc (free it
// with vrl::Free); null for a missing, empty or unreadable file. A file above
// the allocator's ceiling throws SIZE_ERROR.
unsigned char* ReadBinaryFile(const std::string& path);

// True when the file can be opened for reading.
bool FileExists(const std::string& path);

// One row per line (lines end at '\n'; a '\r' stays in the line), each cut
// into fields at the first character of delimiter. Empty fields are kept,
// except that a line ending in the delimiter has no empty last field and an
// empty line has no fields. False, with the table unchanged, when the file
// cannot be opened.
bool ReadTxt(const std::string& path, std::vector<std::vector<std::string>>& table,
             const std::string& delimiter);

// Fields separated by ',' of the form key=value (spaces removed) into the map;
// a later key overwrites an earlier one, other fields are ignored. Returns
// what ReadTxt returned.
bool ReadFileAsMap(const std::string& path, std::map<std::string, std::string>& map);

// The non-empty pieces of text between occurrences of delimiter's first
// character.
void SplitString(const std::string& text, std::vector<std::string>& parts,
                 const std::string& delimiter);

// Removes from text every character that occurs in characters.
void DeleteString(std::string& text, const std::string& characters);

// directory + prefix + stem + suffix + extension, where the extension is the
// path's own (from its last '.', when that dot is in the file name) when the
// argument is empty, the argument when it starts with '.', else '.' + the
// argument.
std::string ConcatStrToFilePath(const std::string& path, const std::string& prefix,
                                const std::string& suffix, const std::string& extension);

} // namespace vrl::io
