// What one placed image needs done to the whole image before it is printed
// band by band: the HDR analysis (HRP), the depth data of a depth-capable
// RAW image (LUMEQ), the depth analysis mask (DA) of DRP, or a full-size
// copy kept for the print (main image cache). The kind follows the
// application that launched the program.
#pragma once

#include "qmk/color/ColorManagement.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class IImageRootAccessor;
class Image;

class ImagePreProcessSetting {
public:
    // The root must outlive the setting.
    ImagePreProcessSetting(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                           int32_t imageItemId, const ColorManagement& colorManagement,
                           bool patternPrint, bool depthProcessing, bool lumeqAvailable);
    virtual ~ImagePreProcessSetting();

    virtual bool needPrintPreProcess() const;
    // *bandFlag (when given) becomes false: HDR runs on the whole image.
    // False in a colour mode other than ICC profile; otherwise the image's
    // HRP switch.
    virtual bool needHDR(bool* bandFlag) const;
    // With depth processing: the depth switch of an image with depth-capable
    // RAW data.
    virtual bool needLUMEQ() const;
    // With depth processing: the depth switch of an image without such data.
    virtual bool needDA() const;
    // A pattern print.
    virtual bool needMainImageCache() const;
    virtual bool needReductionImage() const;
    virtual void setAvairableLUMEQ(bool available);

    const std::shared_ptr<ImageID>& imageID() const { return id_; }
    bool isPatternPrint() const { return patternPrint_; }
    // Same image and the same HDR, LUMEQ and DA answers.
    bool isSame(const ImagePreProcessSetting& other) const;

protected:
    std::shared_ptr<Image> image() const;
    bool isLUMEQAvailableFlag() const { return lumeqAvailable_; }

private:
    const IImageRootAccessor& root_;
    std::shared_ptr<ImageID> id_;
    ColorManagement colorManagement_;
    bool patternPrint_;
    bool lumeqAvailable_;
    bool depthProcessing_;
};

// Images handed over by the RAW-development application: the main image is
// always cached, and depth-capable RAW data may be used until refused.
class RWLPreProcessSetting : public ImagePreProcessSetting {
public:
    RWLPreProcessSetting(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                         int32_t imageItemId, const ColorManagement& colorManagement,
                         bool patternPrint, bool depthProcessing);
    bool needHDR(bool* bandFlag) const override;
    bool needMainImageCache() const override { return true; }
    bool needLUMEQ() const override;
};

// Images handed over by Photoshop.
class PSPreProcessSetting : public ImagePreProcessSetting {
public:
    PSPreProcessSetting(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                        int32_t imageItemId, const ColorManagement& colorManagement,
                        bool patternPrint, bool depthProcessing);
};

// Images opened from files, and the Lightroom hand-off.
class SinglePreProcessSetting : public ImagePreProcessSetting {
public:
    SinglePreProcessSetting(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                            int32_t imageItemId, const ColorManagement& colorManagement,
                            bool patternPrint, bool depthProcessing);
};

class ImagePreProcessSettingFactory {
public:
    // By the launch kind: the RAW-development application, the Lightroom
    // hand-off or files, Photoshop; null for any other kind.
    static std::shared_ptr<ImagePreProcessSetting>
    createPreProcessSetting(const IImageRootAccessor& root, std::shared_ptr<ImageID> id,
                            int32_t imageItemId, const ColorManagement& colorManagement,
                            bool patternPrint, bool depthProcessing);
};

} // namespace qmk::model
