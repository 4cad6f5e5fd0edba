// The source for a Lightroom hand-off folder: the TIFF files ("*.tif", case
// as written) directly in the folder and directly in its sub-folders, listed
// once in the folder's listing order, and the host version in "LR_INFO".
// Images are served by index through the file source's reading.
//
// Destroying the source removes the hand-off, but only from a real folder
// (not a link) holding a regular "LR_INFO": the regular files it listed that
// lie in the folder itself or in a real sub-folder, "LR_INFO", then the
// sub-folders and the folder once empty. No link is followed, and nothing
// the hand-off did not bring is removed.
#pragma once

#include "qmk/imagesource/ConnectionProvider.h"

#include <string>
#include <vector>

namespace qmk::model {

class LRConnectionProvider : public ConnectionProvider {
public:
    explicit LRConnectionProvider(const std::string& folderPath);
    ~LRConnectionProvider() override;
    LRConnectionProvider(const LRConnectionProvider&) = delete;
    LRConnectionProvider& operator=(const LRConnectionProvider&) = delete;

    // Appends the TIFF files of the folder and of its direct sub-folders.
    void createImageDataList(const std::string& folderPath);

    // Major = the version in "LR_INFO" (0 without one), minor 0, kind
    // Photoshop Lightroom.
    unsigned int getAppVersion(unsigned int* major, unsigned int* minor,
                               PluginAppType* type) const override;
    unsigned int getImageCount(unsigned int* count) const override;
    // 4: the hand-off has no current image.
    unsigned int getCurrentIndex(unsigned int* index) const override;
    // The file's name without folder and extension.
    unsigned int createImageName(unsigned int index, std::string* name) override;
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    unsigned int createImageData(unsigned int index, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;
    // 4: images are asked for by index.
    unsigned int createImageDataSpec(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;

    // The full paths of the listed files, in order.
    std::vector<std::string> imageFiles() const;

private:
    struct ImageFile {
        std::string path;
        // The sub-folder's name, empty for the folder itself; the entry's name.
        std::string subFolder;
        std::string name;
    };
    void removeHandOff() const;

    std::string folderPath_;
    std::vector<ImageFile> imageFiles_;
    uint32_t hostVersion_ = 0;
};

} // namespace qmk::model
