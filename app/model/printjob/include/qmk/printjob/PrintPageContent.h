// The content of one printed page: a render per drawn item, built once at
// the page start from the print's own draw-contents creator, sorted by
// ascending z-index and replayed for every band. Built, rendered and
// released on the print thread; no lock.
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/common/RectDouble.h"
#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/PrintPreProcessedImagesList.h"
#include "qmk/printjob/IContentRender.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace dp::print {
class Context;
}

namespace qmk::model {

class ImageDataCreator;

class PrintPageContent {
public:
    using RenderList = std::vector<std::shared_ptr<IContentRender>>;

    // pageNumber counts from 1; the creator (not owned, may be null) is
    // moved to that page. outputResolution is in Resolution's thousandths of
    // a dot per inch; the image requests and the pipeline get it in dots per
    // inch. preProcessedImages points to the list shared with the print (may
    // be null).
    PrintPageContent(unsigned long pageNumber, IDrawContentsCreator* creator,
                     std::shared_ptr<common::AffineTransform> transform, BitDepth bitDepth,
                     std::shared_ptr<ImageDataCreator> imageDataCreator,
                     ImageCacheSystemID cacheSystem, std::shared_ptr<Resolution> outputResolution,
                     TypeID layoutCategory, const IImageRootAccessor& imageRoot,
                     const IGWImageRootAccessor& gwImageRoot,
                     const std::shared_ptr<PrintPreProcessedImagesList>* preProcessedImages,
                     bool drpAvailable);

    // Builds the render list; call once, right after construction.
    void updateContentRenders();
    RenderList createImageRenders();
    RenderList createRectRenders() const;
    RenderList createLineRenders() const;
    RenderList createTextRenders() const;

    // Draws the band (canvas units) through the installed print renderers:
    // 0, or 100005 at the first render that fails (the rest of the band is
    // not drawn). An empty page makes no renderer.
    int32_t render(dp::print::Context& context, const RectDouble& band) const;
    // Releases the image-engine handles of the type for every image render.
    void clearImageHandle(ImageProcessingType type) const;

    uint32_t getImageInscribedCount() const { return inscribedCount_; }
    uint32_t getImageCircumscribedCount() const { return circumscribedCount_; }
    const RenderList& renders() const { return renders_; }
    // The images drawn on the page, paired with their item ids.
    const std::vector<std::pair<std::shared_ptr<ImageID>, int32_t>>& imageHandles() const {
        return imageHandles_;
    }
    // The resolution handed to the image requests, in dots per inch.
    const std::shared_ptr<Resolution>& requestResolution() const { return resolution_; }

private:
    RenderList renders_;
    IDrawContentsCreator* creator_;
    std::shared_ptr<common::AffineTransform> transform_;
    BitDepth bitDepth_;
    std::shared_ptr<ImageDataCreator> imageDataCreator_;
    ImageCacheSystemID cacheSystem_;
    std::shared_ptr<Resolution> resolution_;
    TypeID layoutCategory_;
    const IImageRootAccessor& imageRoot_;
    const IGWImageRootAccessor& gwImageRoot_;
    uint32_t inscribedCount_ = 0;
    uint32_t circumscribedCount_ = 0;
    std::vector<std::pair<std::shared_ptr<ImageID>, int32_t>> imageHandles_;
    std::shared_ptr<PrintPreProcessedImagesList> preProcessedImages_;
    bool drpAvailable_;
};

} // namespace qmk::model
