// What the print-road benchmarks print: one page, printable, with no
// borderless, texts, marks or gallery wrap asked of it, and the pixels a
// band is filled with where the library's road is measured alone.
#pragma once

#include "qmk/image/IGWImageRootAccessor.h"
#include "qmk/layout/IPrintable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// A band's pixels as a photograph-like pattern, made once at the largest
// band's size.
inline const std::vector<uint8_t>& bandPattern(size_t bytes) {
    static std::vector<uint8_t> pattern;
    if (pattern.size() < bytes) {
        pattern.resize(bytes);
        uint32_t state = 7;
        for (size_t i = 0; i < bytes; i += 2) {
            state = state * 1664525u + 1013904223u;
            const uint16_t value = static_cast<uint16_t>((i / 8 * 11) % 60000 + (state >> 22));
            std::memcpy(pattern.data() + i, &value, std::min<size_t>(2, bytes - i));
        }
    }
    return pattern;
}

} // namespace mqt_bench
