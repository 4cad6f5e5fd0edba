// The printable check of the gallery wrap: the image and line draws of the
// frame against the gallery wrap's printable rectangle, read when it is made.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class GWDrawContentsCreator;
class IGalleryWrapAccessor;
class IGalleryWrapModifier;
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class IPrintable;
class IRotate90AngleCalculator;
class ImageDataCreator;
} // namespace qmk::model

namespace qmk::service {

class GWDrawContentsPrintableCheckService : public IDrawContentsPrintableCheckService {
public:
    // None is owned. print is the creator's print flag; without it the
    // creator draws the whole preview when the gallery wrap shows it.
    GWDrawContentsPrintableCheckService(const model::IPrintSettingAccessor& printSetting,
                                        const model::ILayoutAccessor& layout,
                                        const model::ILayoutCategoryAccessor& category,
                                        const model::IPrintable& printable,
                                        const model::IGalleryWrapAccessor& galleryWrap,
                                        model::IGalleryWrapModifier& galleryWrapModifier,
                                        const model::IImageRootAccessor& imageRoot,
                                        std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                                        const model::IRotate90AngleCalculator& rotate90,
                                        bool print);
    ~GWDrawContentsPrintableCheckService() override;

    // 5 without a printable page, else the page's check.
    MQTResult canPrintAllDrawContents() const override;
    // 59 in the whole preview, else 46, for the first draw outside.
    MQTResult canPrintDrawContentsOnPage() const;
    // Whether the frame's front face with its sides lies inside the print
    // area: what the frame needs of the paper, with a photo in it or none
    // (the checks above see only what would be drawn).
    bool frameFitsPrintArea() const;

private:
    const model::IPrintable& printable_;
    const model::IGalleryWrapAccessor& galleryWrap_;
    model::IGalleryWrapModifier& galleryWrapModifier_;
    const model::IPrintSettingAccessor& printSetting_;
    const model::IImageRootAccessor& imageRoot_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    model::TypeID category_;
    model::Rect printArea_;
    // The front face with its sides where the print puts it; empty without
    // a frame setting.
    model::Rect frameOuterRect_;
    // None while the gallery wrap has no frame setting or frame set.
    std::unique_ptr<model::GWDrawContentsCreator> creator_;
};

} // namespace qmk::service
