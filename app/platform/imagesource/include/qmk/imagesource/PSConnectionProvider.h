// The source for images the Photoshop plug-in hands over (launch kind 2),
// over the host connection (qmk/imagesource/HostConnection.h) given as the
// handle. The source neither owns nor keeps the connection alive: its maker
// does, for the whole run. A null handle (no connection was made) makes
// every operation fail with 3. Host results go through ConvertError, a
// missing reply or one that does not come in time gives 3.
#pragma once

#include "qmk/imagesource/ConnectionProvider.h"

#include <memory>

namespace qmk::model {

class HostImageFormats;

// The host kind of Photoshop with a layout document active, which the
// start-up refuses.
inline constexpr PluginAppType kPhotoshopWithLayoutDocument = static_cast<PluginAppType>(5);

class PSConnectionProvider : public ConnectionProvider {
public:
    explicit PSConnectionProvider(void* connection);
    ~PSConnectionProvider() override;
    PSConnectionProvider(const PSConnectionProvider&) = delete;
    PSConnectionProvider& operator=(const PSConnectionProvider&) = delete;

    // The host's version record: major and minor (both 0 before the host is
    // asked), the kind 0 Photoshop Elements, 1 Photoshop, 2 Photoshop with a
    // layout document active; another kind leaves the caller's type. 3 when
    // the host does not fill the record.
    unsigned int getAppVersion(unsigned int* major, unsigned int* minor,
                               PluginAppType* type) const override;
    // The host's count and current index (their low 32 bits).
    unsigned int getImageCount(unsigned int* count) const override;
    unsigned int getCurrentIndex(unsigned int* index) const override;
    unsigned int createImageName(unsigned int index, std::string* name) override;
    // The colour format, size, depth (8, or 16 for any other host depth),
    // profile bytes, EXIF block and resolution of the image; of a block at
    // most the data given is taken.
    unsigned int createImageDataSpec(unsigned int index, std::shared_ptr<ImageDataSpec>* spec,
                                     std::shared_ptr<ExifData>* exif,
                                     std::shared_ptr<Resolution>* resolution) override;
    // The host's pixels at the size and trim, rows packed to the width;
    // depth 16 when the host says 16, else 8. 3 for rows shorter than the
    // width or fewer bytes than the rows need. The additional data is left
    // as it is.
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
