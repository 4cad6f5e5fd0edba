// The page the print-road benchmarks print: one page, printable, with no
// borderless, texts, marks or gallery wrap asked of it.
#pragma once

#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/layout/IPrintable.h"

#include <memory>
#include <vector>

namespace mqt_bench {

struct OnePagePrintable : qmk::model::IPrintable {
    uint32_t currentPageIndex() const override { return 0; }
    uint32_t printablePageCount() const override { return 1; }
    bool isPrintOnlyCurrentPageSetting() const override { return false; }
    bool isValidPage(int index) const override { return index == 0; }
    std::vector<uint32_t> printablePageNumbers() const override { return {1}; }
    bool isPrintable() const override { return true; }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isBlackBlankArea() const override { return false; }
    std::shared_ptr<qmk::model::ImageID> firstImageIDOfAllPages() const override { return nullptr; }
    bool isNecessaryToProcessWith16Bits(const qmk::model::IImageRootAccessor&) const override {
        return true;
    }
    const qmk::model::ITextSettingAccessor* getTextSettingAccessor() const override {
        return nullptr;
    }
    bool isUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<const qmk::model::RegistrationMarks>
    getRegistrationMarksAccessor() const override {
        return nullptr;
    }
    bool hasUseCRPImage(const qmk::model::IImageRootAccessor&) const override { return false; }
};

struct NoGalleryWrap : qmk::model::IGWImageRootAccessor {
    std::shared_ptr<qmk::model::Size100mm>
    originalImageSize_100mm(const qmk::model::ImageID&) const override {
        return nullptr;
    }
    std::vector<qmk::model::ImageID> getImageIDs() const override { return {}; }
    qmk::model::ImageRotate gwRotate() const override { return 0; }
};

} // namespace mqt_bench
