// The tour's pictures: each window grabbed into a PNG file of the folder,
// refused when every pixel has one colour (a window that drew nothing), and
// the folder's index.html listing every picture with its window's name
// (index-host.html those of the tour through the RAW-development host).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace qmk::tour {

class TourPictures {
public:
    // The index of the tour through the RAW-development host.
    static const char* const kHostIndex;

    explicit TourPictures(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Grabs the window into <folder>/<file>; ends the tour when the picture
    // cannot be written or shows one colour only.
    void take(QWidget* window, const std::string& file, const std::string& windowName);
    // <folder>/<file> listing the pictures in the order they were taken;
    // ends the tour when it cannot be written. The folder's index.html also
    // links the host tour's index when that is there.
    void writeIndex(const std::string& file = "index.html") const;

private:
    struct Entry {
        std::string file;
        std::string windowName;
    };
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
};

} // namespace qmk::tour
