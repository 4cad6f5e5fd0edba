/*
 * Lays out the frames of an image split as a grid and returns them row by row. Split, frame size,
 * thickness and folding amount come from the setting, the outer size from the calculator. If the
 * split or the frame size can't be read, the list is empty.
 */
#include "qmk/gallerywrap/GWFrameInfoCreator.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWImageSplitType.h"
#include "qmk/gallerywrap/GridPos.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGWFrameSizeCalculator.h"

namespace qmk::model {

GWFrameInfoList GWFrameInfoCreator::createFrameInfos(const IGWFrameSettingAccessor& setting,
                                                     const IGWFrameSizeCalculator& calculator,
                                                     const Size* size) {
    GWImageSplitType splitType = 0;
    int32_t rows = 0;
    int32_t columns = 0;
    GWFrameSizeType sizeType = GWFrameSizeTypeCustom;
    Size current(0, 0);
    if (!setting.getCurrentImageSplitInfo(&splitType, &rows, &columns) ||
        !setting.getCurrentFrameSizeInfo(&sizeType, &current)) {
        return {};
    }
    const int32_t f = setting.getActualFoldingAmountLength_100mm();
    const int32_t t = setting.getCurrentFrameThickness_100mm();
    Size frame = current;
    // Only this size type looks at the size passed in; without a usable one it takes the default
    // frame size, or 0 by 0 if there is none.
    if (sizeType == GWFrameSizeTypeBasedOnImageSize) {
        if (size && (size->getWidth() != 0 || size->getHeight() != 0)) {
            frame = Size(size->getWidth(), size->getHeight());
        } else {
            const GWFrameSizeInfo* fallback = setting.getDefaultFrameSize();
            frame = fallback ? Size(fallback->width(), fallback->height()) : Size(0, 0);
        }
    }
    const Size outer = calculator.calcFrameOuterSize(frame);
    GWFrameInfoList frames;
    int32_t number = 1;
    // The first face starts after one folding amount and one thickness, and neighbours are one
    // thickness apart. With 494, 2000 and a face width of 30000, x is 2494 and then 34494.
    int32_t y = f + t;
    for (int32_t row = 0; row < rows; ++row) {
        int32_t x = f + t;
        for (int32_t column = 0; column < columns; ++column) {
            // Numbers start at 1 and run along the row: with three columns, the second row begins
            // with 4.
            frames.push_back(GWFrameInfo::create(number++, GridPos(column, row),
                                                 Rect(x, y, frame.getWidth(), frame.getHeight()),
                                                 outer));
            x += frame.getWidth() + t;
        }
        y += frame.getHeight() + t;
    }
    return frames;
}

} // namespace qmk::model
