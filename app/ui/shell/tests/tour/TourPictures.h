// The tour's pictures: each window grabbed into a PNG file of the folder,
// refused when every pixel has one colour (a window that drew nothing), and
// the folder's index.html listing every picture with its window's name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace qmk::tour {

class TourPictures {
public:
    explicit TourPictures(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Grabs the window into <folder>/<file>; ends the tour when the picture
    // cannot be written or shows one colour only.
    void take(QWidget* window, const std::string& file, const std::string& windowName);
    // <folder>/index.html with the pictures in the order they were taken;
    // ends the tour when it cannot be written.
    void writeIndex() const;

private:
    struct Entry {
        std::string file;
        std::string windowName;
    };
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
};

} // namespace qmk::tour
