// Picks the draw contents creator of the current layout category: the
// layout's creator for the standard, arrange and nesting categories, the
// gallery-wrap creator for gallery wraps. The accessors are not owned and
// must outlive the creator made from them; any may be null, and a missing
// one the category needs, like another category, gives no creator.
#pragma once

#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSetModifier.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/printjob/IPreviewImageCreator.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {

class DrawContentsCreatorFactory {
public:
    // sizeRequired and print go to the layout's creator; print,
    // rollPaperPreview and wholePreview to the gallery wrap's, which also
    // needs the layout's setting.
    static std::shared_ptr<IDrawContentsCreator> createDrawContentsCreator(
        TypeID category, const ILayoutAccessor* layout,
        std::shared_ptr<IPreviewImageCreator> imageDataCreator, const IImageRootAccessor* imageRoot,
        const IPrintSettingAccessor* printSetting, const IGWFrameSettingAccessor* frameSetting,
        const IGWFrameSetAccessor* frameSet, IGWFrameSetModifier* frameSetModifier,
        const IRotate90AngleCalculator* rotateCalculator, bool sizeRequired, bool print,
        bool rollPaperPreview, bool wholePreview);
};

} // namespace qmk::model
