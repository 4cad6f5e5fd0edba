// The draw items of one page of a layout (standard, arrange and nesting):
// one image draw per image slot (z-index from 10), the black background of
// a black blank area (z-index 5), the registration marks (from 300), one
// text draw per text slot (from 3001) and per photo-information slot (from
// 10). The preview's creator remembers each image draw in its slot and
// reuses the pixels of the draw last made for the same image; the print
// creator (print flag) draws only the printed slots and leaves the slots'
// remembered draws alone, since it runs on the print thread while the
// preview uses them.
#pragma once

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/printjob/IDrawContentsCreator.h"
#include "qmk/printjob/IPreviewImageCreator.h"

#include <memory>

namespace qmk::model {

class TextSlotContent;
class TextSlotInfo;

class DrawContentsCreator : public IDrawContentsCreator {
public:
    // Both accessors must outlive the creator. Starts on the layout's
    // current page.
    DrawContentsCreator(const ILayoutAccessor& layout,
                        std::shared_ptr<IPreviewImageCreator> imageDataCreator,
                        const IImageRootAccessor& imageRoot, bool sizeRequired, bool print);

    bool setCurrentPage(unsigned long pageIndex) override;
    ImageDrawList createImageDrawContents(const ImageDrawList& previous) const override;
    RectDrawList createRectDrawContents() const override;
    LineDrawList createLineDrawContents() const override;
    TextDrawList createTextDrawContents() const override;

    unsigned long currentPage() const { return pageIndex_; }

private:
    std::shared_ptr<TextDraw> createTextDraw(const TextSlotContent& content,
                                             const TextSlotInfo& slot, unsigned lineCount,
                                             int zIndex, bool photoInfo) const;

    const ILayoutAccessor& layout_;
    std::shared_ptr<IPreviewImageCreator> imageDataCreator_;
    const IImageRootAccessor& imageRoot_;
    bool sizeRequired_;
    bool print_;
    unsigned long pageIndex_ = 0;
    ImageSlotList imageSlots_;
    TextSlotList textSlots_;
};

} // namespace qmk::model
