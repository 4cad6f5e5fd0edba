// The print settings as the layout model reads them: paper, roll paper,
// rotation by 90 degrees, borderless printing. Implemented by the print
// settings model.
#pragma once

#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <memory>
#include <utility>

namespace qmk::model {

class IPrintSettingAccessor {
public:
    virtual ~IPrintSettingAccessor() = default;
    virtual bool isRotate90Angle() const = 0;
    virtual PaperSizeInfo currentLayoutPaperSizeInfo() const = 0;
    virtual Size customPaperSizeMax_100mm() const = 0;
    // (width range, height range) of custom paper sizes.
    virtual std::pair<Range, Range> customPaperSizeRanges_100mm() const = 0;
    virtual bool hasRollPaper() const = 0;
    virtual bool canBorderlessPrint() const = 0;
    virtual bool isBorderlessPrint() const = 0;
    virtual bool isFitRoll() const = 0;
    virtual bool isBasedOnImageSize() const = 0;
    virtual bool isBasedOnSquareImageSize() const = 0;
    virtual bool isCurrentInputBinRollPaper() const = 0;
    // May be null.
    virtual std::shared_ptr<Size100mm> getDefaultPaperSize() const = 0;
    virtual int getRollPaperWidth() const = 0;
    virtual Size paperRectSize_100mm() const = 0;
    // (0, 0, paper width, paper height); empty without a paper.
    virtual Rect paperRect_100mm() const = 0;
    virtual bool isAvailableSlotPaperSizeData(const PaperSizeData& data) const = 0;
    virtual bool canSelectSlotPaperSize(const PaperSizeData& data) const = 0;
};

} // namespace qmk::model
