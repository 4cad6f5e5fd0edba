/*
 * Turns a layout category into one of two concrete creators. The branch taken first tests the
 * pointers it is about to dereference, since the creators take references, and ignores inputs it
 * has no use for, so a null among those does not stop it. Nothing is stored between calls.
 */
#include "qmk/printjob/factory/DrawContentsCreatorFactory.h"

#include "qmk/gallerywrap/GWDrawContentsCreator.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printjob/DrawContentsCreator.h"

namespace qmk::model {

std::shared_ptr<IDrawContentsCreator> DrawContentsCreatorFactory::createDrawContentsCreator(
    TypeID category, const ILayoutAccessor* layout,
    std::shared_ptr<IPreviewImageCreator> imageDataCreator, const IImageRootAccessor* imageRoot,
    const IPrintSettingAccessor* printSetting, const IGWFrameSettingAccessor* frameSetting,
    const IGWFrameSetAccessor* frameSet, IGWFrameSetModifier* frameSetModifier,
    const IRotate90AngleCalculator* rotateCalculator, bool sizeRequired, bool print,
    bool rollPaperPreview, bool wholePreview) {
    switch (category) {
    case kCategoryStandard:
    case kCategoryArrange:
    case kCategoryNesting:
        if (!layout || !imageRoot || !imageDataCreator) {
            return nullptr;
        }
        return std::make_shared<DrawContentsCreator>(*layout, std::move(imageDataCreator),
                                                     *imageRoot, sizeRequired, print);
    case kCategoryGalleryWrap: {
        // The image root and sizeRequired play no part in this branch: a null image root still
        // gives a creator.
        if (!layout || !printSetting || !frameSetting || !frameSet || !frameSetModifier ||
            !rotateCalculator || !imageDataCreator) {
            return nullptr;
        }
        // Can be read only once the layout has passed the test above; a layout without a setting
        // gives no creator even when every pointer is present.
        auto setting = layout->layoutSetting();
        if (!setting) {
            return nullptr;
        }
        return std::make_shared<GWDrawContentsCreator>(
            *frameSetting, *frameSet, *frameSetModifier, *printSetting, std::move(setting),
            std::move(imageDataCreator), *rotateCalculator, print, rollPaperPreview, wholePreview);
    }
    default:
        return nullptr;
    }
}

} // namespace qmk::model
