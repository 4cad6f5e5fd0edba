// A print-settings double with plain fields for every answer.
#pragma once

#include "qmk/layout/IPrintSettingAccessor.h"

namespace qmk::model::fakes {

struct FakePrintSetting : IPrintSettingAccessor {
    bool rotate90 = false;
    bool basedOnImage = false;
    bool basedOnSquareImage = false;
    bool rollPaper = false;
    bool canBorderless = false;
    bool borderless = false;
    bool fitRoll = false;
    bool inputBinRoll = false;
    int rollWidth = 0;
    Rect paper{0, 0, 21000, 29700};
    Rect printable{300, 300, 20400, 29100};
    Size customMax{32900, 1800000};
    std::shared_ptr<Size100mm> defaultPaper;
    bool slotPaperAvailable = true;
    bool slotPaperSelectable = true;

    bool isRotate90Angle() const override { return rotate90; }
    PaperSizeInfo currentLayoutPaperSizeInfo() const override {
        PaperSizeInfo info;
        info.setPaperRect(Rect::create(paper));
        info.setPrintableRect(Rect::create(printable));
        return info;
    }
    Size customPaperSizeMax_100mm() const override { return customMax; }
    std::pair<Range, Range> customPaperSizeRanges_100mm() const override {
        return {Range(254, customMax.getWidth()), Range(254, customMax.getHeight())};
    }
    bool hasRollPaper() const override { return rollPaper; }
    bool canBorderlessPrint() const override { return canBorderless; }
    bool isBorderlessPrint() const override { return borderless; }
    bool isFitRoll() const override { return fitRoll; }
    bool isBasedOnImageSize() const override { return basedOnImage; }
    bool isBasedOnSquareImageSize() const override { return basedOnSquareImage; }
    bool isCurrentInputBinRollPaper() const override { return inputBinRoll; }
    std::shared_ptr<Size100mm> getDefaultPaperSize() const override { return defaultPaper; }
    int getRollPaperWidth() const override { return rollWidth; }
    Size paperRectSize_100mm() const override { return paper.getSize(); }
    Rect paperRect_100mm() const override { return paper; }
    bool isAvailableSlotPaperSizeData(const PaperSizeData&) const override {
        return slotPaperAvailable;
    }
    bool canSelectSlotPaperSize(const PaperSizeData&) const override { return slotPaperSelectable; }
};

} // namespace qmk::model::fakes
