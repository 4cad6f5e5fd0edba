// Writing rows of numbers as delimited text.
#include "vrl/io/WriteData.h"

#include <fstream>

namespace vrl::io {

// Replaces the file's content with one line per non-empty row, the delimiter standing between
// values and not after the last. Empty rows leave no line, so line numbers and row indexes can
// differ.
bool WriteData(const std::string& path, const std::vector<std::vector<double>>& rows,
               const std::string& delimiter) {
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out.is_open()) {
        return false;
    }
    for (const std::vector<double>& row : rows) {
        if (row.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out << delimiter;
            }
            out << row[i];
        }
        out << '\n';
        out.flush();
    }
    // A failed write or flush stays recorded in the stream, so one in an earlier row still gives
    // false.
    return static_cast<bool>(out);
}

} // namespace vrl::io
