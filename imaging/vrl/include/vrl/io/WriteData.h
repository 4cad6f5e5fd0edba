// Writing rows of numbers as delimited text.
#pragma once

#include <string>
#include <vector>

namespace vrl::io {

// Writes each row as its values (default stream format, six significant
// digits) joined by delimiter and ended by a line feed, replacing the file;
// a row without values writes nothing. False when the file cannot be opened
// or a write fails.
bool WriteData(const std::string& path, const std::vector<std::vector<double>>& rows,
               const std::string& delimiter);

} // namespace vrl::io
