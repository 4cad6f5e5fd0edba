// Keeps the draw contents creator of the current layout category and
// rebuilds the preview's draw lists from it, as one model operation.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <memory>

namespace qmk::model {
class IDrawContentsCreator;
class IGalleryWrapAccessor;
class IGalleryWrapModifier;
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class IRotate90AngleCalculator;
class ImageDataCreator;
class Render;
} // namespace qmk::model

namespace qmk::service {

class RenderUpdateService {
public:
    // None is owned; the print setting may be null. Makes the creator of the
    // current category.
    RenderUpdateService(model::IModelRelationManager& relationManager,
                        const model::ILayoutAccessor& layout,
                        const model::ILayoutCategoryAccessor& category,
                        std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                        const model::IImageRootAccessor& imageRoot, model::Render& render,
                        const model::IGalleryWrapAccessor& galleryWrap,
                        model::IGalleryWrapModifier& galleryWrapModifier,
                        const model::IPrintSettingAccessor* printSetting,
                        const model::IRotate90AngleCalculator& rotate90);
    ~RenderUpdateService();

    // A new creator for the current category (the gallery wrap's with its
    // whole and roll-paper preview).
    void synchronizeLayoutCategory();
    // Nothing without a creator.
    void updateDrawContents();
    // Empties the preview's draw lists, without a model operation.
    void removeAllDrawContents();
    bool hasCreator() const { return creator_ != nullptr; }

private:
    model::IModelRelationManager& relationManager_;
    const model::ILayoutAccessor& layout_;
    const model::ILayoutCategoryAccessor& category_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    const model::IImageRootAccessor& imageRoot_;
    model::Render& render_;
    const model::IGalleryWrapAccessor& galleryWrap_;
    model::IGalleryWrapModifier& galleryWrapModifier_;
    const model::IPrintSettingAccessor* printSetting_;
    const model::IRotate90AngleCalculator& rotate90_;
    std::shared_ptr<model::IDrawContentsCreator> creator_;
};

} // namespace qmk::service
