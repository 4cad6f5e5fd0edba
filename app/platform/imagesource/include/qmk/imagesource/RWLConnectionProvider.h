// The source for images the RAW-development application Rawlens hands over
// (launch kind 0), over the host connection (qmk/imagesource/
// HostConnection.h) given as the handle. The source neither owns nor keeps
// the connection alive: its maker does, for the whole run. A null handle
// (no connection was made) makes every operation fail with 3, but for
// those that answer 4 whatever happens. Host results go through
// ConvertError, a missing reply or one that does not come in time gives 3.
#pragma once

#include "qmk/imagesource/ConnectionProvider.h"

#include <memory>

namespace qmk::model {

class HostImageFormats;

class RWLConnectionProvider : public ConnectionProvider {
public:
    explicit RWLConnectionProvider(void* connection);
    ~RWLConnectionProvider() override;
    RWLConnectionProvider(const RWLConnectionProvider&) = delete;
    RWLConnectionProvider& operator=(const RWLConnectionProvider&) = delete;

    // Major and minor from the host's version record; the kind is always
    // the RAW-development application. 3 when the host does not fill it.
    unsigned int getAppVersion(unsigned int* major, unsigned int* minor,
                               PluginAppType* type) const override;
    // The selector is the host's profile type; type 0 names the profile
    // file, which becomes the profile (3 without a name).
    unsigned int createMonitorProfile(unsigned int* selector,
                                      std::shared_ptr<ColorProfileData>* profile) const override;
    unsigned int createStringForKey(unsigned int key, std::string* value) const override;
    unsigned int getImageProcMode(unsigned int index, unsigned int* mode) const override;
    unsigned int getImageCount(unsigned int* count) const override;
    // 4, the index (when given) set to 0xFFFFFFFF: the host has no current
    // image.
    unsigned int getCurrentIndex(unsigned int* index) const override;
    unsigned int createImageName(unsigned int index, std::string* name) override;
    // The colour format, size and EXIF block of the image, no depth, and
    // the profile file the host names (3 when it names none).
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    // As the Photoshop source's, the development mode passed on; then the
    // host's additional data appended in order. An entry of no known type
    // gives 3 with the pixels delivered and the entries before it appended.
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

private:
    void* connection_;
    std::unique_ptr<HostImageFormats> formats_;
};

} // namespace qmk::model
