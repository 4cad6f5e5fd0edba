// Doubles for the layout generation tests: text settings with fixed line
// heights, a print setting with plain fields, a category holder, and the
// real rotate-90 rules over them.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/IPrintSettingAccessor.h"
#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/Rotate90AngleCalculator.h"

#include <array>
#include <memory>

namespace qmk::model::layoutgen_test {

using Box = std::array<int32_t, 4>;
inline Box box(const Rect& r) {
    return {r.getLeft(), r.getTop(), r.getWidth(), r.getHeight()};
}
inline Box box(const std::shared_ptr<Rect>& r) {
    return r ? box(*r) : Box{-1, -1, -1, -1};
}
inline Box box(const LayoutMargin& m) {
    return {m.left, m.top, m.right, m.bottom};
}

struct FakeTextSettings : ITextSettingAccessor {
    bool photoInfo = false;
    bool header = false;
    bool footer = false;
    bool printSettings = false;
    bool align = false;
    HeaderFooterPositionID position = HeaderFooterPositionLongEdge;
    unsigned textLines = 1;
    unsigned photoLines = 1;
    unsigned textLineHeight = 400;
    unsigned photoLineHeight = 400;

    bool isDisplayPrintPhotoInfo() const override { return photoInfo; }
    bool isDisplayPrintHeader() const override { return header; }
    bool isDisplayPrintFooter() const override { return footer; }
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo*) const override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID&,
                                                                        int) const override {
        return nullptr;
    }
    unsigned getTextInputSlotLineCount() const override { return textLines; }
    unsigned getPhotoInfoSlotLineCount() const override { return photoLines; }
    unsigned getTextInputSlotLineHeight(int, TextSlotTypeID) const override {
        return textLineHeight;
    }
    unsigned getPhotoInfoSlotLineHeight(int, const ImageID&, int) const override {
        return photoLineHeight;
    }
    bool isDisplayPrintPrintSettings() const override { return printSettings; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override { return position; }
    bool isAlignPhotoInfoWithHFPosition() const override { return align; }
};

struct FakeCategory : ILayoutCategoryAccessor {
    TypeID category = kCategoryStandard;
    TypeID getCurrentLayoutCategoryTypeID() const override { return category; }
};

struct FakePrint : IPrintSettingAccessor {
    bool rotate90 = false;
    bool basedOnImage = false;
    bool borderless = false;
    bool fitRoll = false;
    Rect paper{0, 0, 21000, 29700};
    Rect printable{300, 300, 20400, 29100};

    bool isRotate90Angle() const override { return rotate90; }
    PaperSizeInfo currentLayoutPaperSizeInfo() const override {
        PaperSizeInfo info;
        info.setPaperRect(Rect::create(paper));
        info.setPrintableRect(Rect::create(printable));
        return info;
    }
    Size customPaperSizeMax_100mm() const override { return Size(32900, 1800000); }
    std::pair<Range, Range> customPaperSizeRanges_100mm() const override {
        return {Range(254, 32900), Range(254, 1800000)};
    }
    bool hasRollPaper() const override { return false; }
    bool canBorderlessPrint() const override { return true; }
    bool isBorderlessPrint() const override { return borderless; }
    bool isFitRoll() const override { return fitRoll; }
    bool isBasedOnImageSize() const override { return basedOnImage; }
    bool isBasedOnSquareImageSize() const override { return false; }
    bool isCurrentInputBinRollPaper() const override { return false; }
    std::shared_ptr<Size100mm> getDefaultPaperSize() const override { return nullptr; }
    int getRollPaperWidth() const override { return 0; }
    Size paperRectSize_100mm() const override { return paper.getSize(); }
    Rect paperRect_100mm() const override { return paper; }
    bool isAvailableSlotPaperSizeData(const PaperSizeData&) const override { return true; }
    bool canSelectSlotPaperSize(const PaperSizeData&) const override { return true; }
};

// The print setting, category and rotation rules of one test.
struct Environment {
    std::shared_ptr<FakePrint> print = std::make_shared<FakePrint>();
    std::shared_ptr<FakeCategory> category = std::make_shared<FakeCategory>();
    Rotate90AngleCalculator rotate90{category, print};
    FakeTextSettings text;

    PaperSizeInfo paperInfo() const { return print->currentLayoutPaperSizeInfo(); }
};

} // namespace qmk::model::layoutgen_test
