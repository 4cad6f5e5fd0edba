// The library's file functions.
#include "vrl/io/FileIO.h"

#include "vrl/core/Memory.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace vrl::io {

// Reads files into memory or into tables of text, and supplies helpers that split strings and
// build paths. ReadFileAsMap joins several of them: ReadTxt cuts the file into lines and
// comma-separated fields, DeleteString takes the spaces out of a field, and SplitString parts key
// from value. A file that cannot be opened is reported by a null pointer or false, not by an
// exception. ReadBinaryFile returns a buffer from Alloc that the caller then owns, and does not
// report its length.
unsigned char* ReadBinaryFile(const std::string& path) {
    struct stat info {};
    // Directories, devices, empty files and missing paths all end here, so the size below is at
    // least 1.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    unsigned char* buffer = nullptr;
    try {
        buffer = static_cast<unsigned char*>(Alloc(size));
    } catch (...) {
        // The stream is a bare handle that nothing else closes, so it is closed before the
        // exception from Alloc goes on.
        std::fclose(file);
        throw;
    }
    const std::size_t got = std::fread(buffer, 1, size, file);
    std::fclose(file);
    // A short read, for instance of a file that shrank after stat, gives null and not a partly
    // filled buffer.
    if (got != size) {
        Free(buffer);
        return nullptr;
    }
    return buffer;
}

bool FileExists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.is_open();
}

bool ReadTxt(const std::string& path, std::vector<std::vector<std::string>>& table,
             const std::string& delimiter) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line, '\n')) {
        std::vector<std::string> fields;
        if (delimiter.empty()) {
            if (!line.empty()) {
                fields.push_back(line);
            }
        } else {
            std::istringstream cells(line);
            std::string field;
            // Only the first character of the delimiter cuts. "a,,b" gives three fields with an
            // empty one in the middle, "a," gives just "a", and an empty line gives a row without
            // fields.
            while (std::getline(cells, field, delimiter[0])) {
                fields.push_back(field);
            }
        }
        rows.push_back(std::move(fields));
    }
    // The caller's table is replaced only here, so a failed open leaves its old content.
    table = std::move(rows);
    return true;
}

bool ReadFileAsMap(const std::string& path, std::map<std::string, std::string>& map) {
    std::vector<std::vector<std::string>> table;
    if (!ReadTxt(path, table, ",")) {
        return false;
    }
    for (auto& row : table) {
        for (auto& field : row) {
            DeleteString(field, " ");
            // A field that splits into exactly two pieces is a setting.
            std::vector<std::string> parts;
            SplitString(field, parts, "=");
            if (parts.size() == 2) {
                // "a = 1" is stored as a -> 1, while "a=" (one piece) and "a=1=2" (three) are
                // skipped. A repeated key takes the later value, and other entries already in the
                // map stay.
                map[parts[0]] = parts[1];
            }
        }
    }
    return true;
}

void SplitString(const std::string& text, std::vector<std::string>& parts,
                 const std::string& delimiter) {
    parts.clear();
    if (delimiter.empty()) {
        if (!text.empty()) {
            parts.push_back(text);
        }
        return;
    }
    const char cut = delimiter[0];
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find(cut, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Empty pieces are dropped, unlike the empty fields ReadTxt keeps: "a==b" cut at '=' gives
        // "a" and "b".
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        // After the last piece end is text.size(), so start moves one past it and the loop stops.
        start = end + 1;
    }
}

void DeleteString(std::string& text, const std::string& characters) {
    if (text.empty() || characters.empty()) {
        return;
    }
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (characters.find(c) == std::string::npos) {
            kept.push_back(c);
        }
    }
    text = std::move(kept);
}

// With prefix "p_", suffix "_s" and an empty extension, "dir.v1/img.png" becomes
// "dir.v1/p_img_s.png". An extension of "txt" or ".txt" gives "dir.v1/p_img_s.txt" either way.
std::string ConcatStrToFilePath(const std::string& path, const std::string& prefix,
                                const std::string& suffix, const std::string& extension) {
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string::size_type dot = path.find_last_of('.');
    // A dot inside a directory name is not the file's extension.
    if (dot != std::string::npos && dot < nameStart) {
        dot = std::string::npos;
    }
    const std::string directory = path.substr(0, nameStart);
    const std::string stem =
        path.substr(nameStart, (dot == std::string::npos ? path.size() : dot) - nameStart);
    std::string newExtension;
    if (extension.empty()) {
        newExtension = dot == std::string::npos ? std::string() : path.substr(dot);
    } else if (extension[0] == '.') {
        newExtension = extension;
    } else {
        newExtension = "." + extension;
    }
    return directory + prefix + stem + suffix + newExtension;
}

} // namespace vrl::io
