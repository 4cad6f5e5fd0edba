// The source for image files the user opens directly (JPEG and TIFF). It
// offers no images by index: every image is asked for by its path. Every
// call opens the file anew, except that a JPEG whose decode a read of its
// pixels left running (a region that stops above the image's end) is kept
// for the next read of the same unchanged file: the bands of one print, each
// further down, so read their rows from one decode. At most two such decodes
// are kept; the pixels are the same as from a file opened anew.
#pragma once

#include "qmk/imagesource/ConnectionProvider.h"

#include <memory>

namespace qmk::model {

class SingleConnectionProvider : public ConnectionProvider {
public:
    SingleConnectionProvider();
    ~SingleConnectionProvider() override;
    SingleConnectionProvider(const SingleConnectionProvider&) = delete;
    SingleConnectionProvider& operator=(const SingleConnectionProvider&) = delete;

    // 0, leaving the three outputs as the caller set them.
    unsigned int getAppVersion(unsigned int* major, unsigned int* minor,
                               PluginAppType* type) const override;
    // 0, leaving the count as the caller set it: the images are the files.
    unsigned int getImageCount(unsigned int* count) const override;
    // 4: this source has no current image and no images by index.
    unsigned int getCurrentIndex(unsigned int* index) const override;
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
    // createImageDataSpecSub for the file.
    unsigned int createImageDataSpec(const std::string& path, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    // createImageDataSub for the file, going on with a kept JPEG decode where
    // one can; the mode, the development mode and the additional data (left
    // untouched) do not apply to files.
    unsigned int createImageData(const std::string& path, const ILImageSize& size,
                                 const ILTrimRect& trim, ILImageMode mode, unsigned int developMode,
                                 std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                 BitDepth* depth,
                                 std::vector<std::shared_ptr<AdditionalData>>* additionalData,
                                 ILImageSize* resultSize) override;

    // The file's first image: an RGB spec at 8 or 16 bits with its embedded
    // profile (without one, the bytes of the application's sRGB profile),
    // its EXIF block (empty when the file has none) and its resolution in
    // thousandths of a dot per inch (72 dpi for an axis the file does not
    // give). Results: 1 an output missing; 5 no file (or no sRGB profile
    // file); 3 no image that can be read; 6 not RGB at 8 or 16 bits; 2 out
    // of memory. The outputs are replaced only on success.
    static unsigned int createImageDataSpecSub(const std::string& path,
                                               std::shared_ptr<ImageDataSpec>* spec,
                                               std::shared_ptr<ExifData>* exif,
                                               std::shared_ptr<Resolution>* resolution);
    // The pixels of the file's first image at the requested size, or of the
    // trim (in pixels of the requested size) at the trim's size; gray, RGB
    // and CMYK at 8 or 16 bits. Results: 1 an output missing, a zero size or
    // an empty or reversed trim; 5 no file; 3 the file cannot be decoded or
    // the trim lies outside the image; 6 an unsupported format; 2 out of
    // memory. The outputs are replaced only on success.
    static unsigned int createImageDataSub(const std::string& path, const ILImageSize& size,
                                           const ILTrimRect& trim,
                                           std::unique_ptr<DataStore>* pixels,
                                           unsigned int* rowBytes, BitDepth* depth,
                                           ILImageSize* resultSize);
    // True for RGB at 8 or 16 bits; the profile is not looked at.
    static bool validateImageFormat(const ColorFormat& format, const BitDepth& depth,
                                    const std::unique_ptr<unsigned char[]>& profile,
                                    unsigned long profileSize);

private:
    struct KeptDecodes;
    // createImageDataSub, going on with the decodes kept (none: opens anew).
    static unsigned int readImageData(const std::string& path, const ILImageSize& size,
                                      const ILTrimRect& trim, KeptDecodes* kept,
                                      std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes,
                                      BitDepth* depth, ILImageSize* resultSize);

    std::unique_ptr<KeptDecodes> kept_;
};

// The trim moved from pixels of the requested size into pixels of the source:
// top and bottom times sourceHeight / requestedHeight, left and right times
// sourceWidth / requestedWidth, each truncated. The requested size is not
// zero.
ILTrimRect calcSrcTrimRect(const ILImageSize& sourceSize, const ILImageSize& requestedSize,
                           const ILTrimRect& trim);

} // namespace qmk::model
