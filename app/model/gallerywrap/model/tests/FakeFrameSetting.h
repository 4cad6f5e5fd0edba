// A frame setting of plain values for the frame layout, the size arithmetic
// and the drawing.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"

#include <memory>
#include <string>

namespace qmk::testing {

// The defaults describe one frame of 20000 x 25000 with sides of 3000 plus a folding amount of
// 1000. Each side thus adds 4000, which makes an outer size of 28000 x 33000. Tests change the
// fields directly, and the getters follow on the next call.
class FakeFrameSetting : public model::IGWFrameSettingAccessor {
public:
    int32_t rows = 1;
    int32_t columns = 1;
    // When false, the split getter returns false without touching its outputs and the split count
    // is 0.
    bool hasSplit = true;
    model::GWFrameSizeType sizeType = model::GWFrameSizeTypeCustom;
    int32_t width = 20000;
    int32_t height = 25000;
    // When false, currentFrameSize() and getCurrentFrameSizeInfo() give null, and the getter with
    // outputs returns false.
    bool hasSize = true;
    int32_t thickness = 3000;
    int32_t folding = 1000;
    bool usingFolding = true;
    bool foldLine = false;
    model::GWFrameSideEffectType effect = model::GWFrameSideEffectType::MirrorImage;
    std::shared_ptr<model::GWFrameSizeInfo> defaultSize;
    bool imageRotate90 = false;
    bool usingMarks = false;
    std::shared_ptr<model::RegistrationMarks> marks;

    const model::GWImageSplitInfo* getCurrentImageSplitInfo() const override { return nullptr; }
    // Each output may be null and is then skipped. With 2 rows and 3 columns the type is 1 and the
    // count 6; with 1 and 1 the type is 0 and the count 1.
    bool getCurrentImageSplitInfo(model::GWImageSplitType* type, int32_t* r,
                                  int32_t* c) const override {
        if (!hasSplit) {
            return false;
        }
        if (type) {
            *type = rows * columns > 1 ? 1 : 0;
        }
        if (r) {
            *r = rows;
        }
        if (c) {
            *c = columns;
        }
        return true;
    }
    int32_t getCurrentImageSplitCount() const override { return hasSplit ? rows * columns : 0; }
    // Builds a new object from the fields on each call, so a caller holding an earlier one doesn't
    // see later changes.
    std::shared_ptr<model::GWFrameSizeInfo> currentFrameSize() const override {
        return hasSize ? model::GWFrameSizeInfo::create(sizeType, "f", "F",
                                                        model::Size100mm(width, height), false)
                       : nullptr;
    }
    // The raw pointer needs an owner after the return, so the new object is parked in held_. The
    // next call replaces it, which ends the life of the earlier one unless someone else shares it.
    const model::GWFrameSizeInfo* getCurrentFrameSizeInfo() const override {
        held_ = currentFrameSize();
        return held_.get();
    }
    // Reads the fields directly and leaves held_ alone, so a pointer from the overload above stays
    // good.
    bool getCurrentFrameSizeInfo(model::GWFrameSizeType* type, model::Size* size) const override {
        if (!hasSize) {
            return false;
        }
        if (type) {
            *type = sizeType;
        }
        if (size) {
            size->setWidth(width);
            size->setHeight(height);
        }
        return true;
    }
    bool isCurrentFrameSizeCustomizing() const override { return false; }
    bool isImageRotate90() const override { return imageRotate90; }
    const model::GWFrameThicknessInfo* getCurrentFrameThicknessInfo() const override {
        return nullptr;
    }
    int32_t getCurrentFrameThickness_100mm() const override { return thickness; }
    bool isCurrentFrameThichnessCustomizing() const override { return false; }
    bool isUsingFoldingAmount() const override { return usingFolding; }
    int32_t getFoldingAmountLength_100mm() const override { return folding; }
    // Zero while folding is switched off, whereas getFoldingAmountLength_100mm gives the set
    // length either way.
    int32_t getActualFoldingAmountLength_100mm() const override {
        return usingFolding ? folding : 0;
    }
    const model::GWFrameSideEffectInfo* getCurrentFrameSideEffectInfo() const override {
        return nullptr;
    }
    model::GWFrameSideEffectType getCurrentFrameSideEffectType() const override { return effect; }
    bool hasFoldLine() const override { return foldLine; }
    // Length of one fold mark; the next getter gives how far the fold area reaches beyond the
    // outer frame on each side.
    int32_t getFoldLineLength_100mm() const override { return 1000; }
    int32_t getFoldLineAreaLength_100mm() const override { return 1500; }
    model::Size getDefaultCustomFrameSize() const override { return model::Size(0, 0); }
    bool checkIsValidCustomFrameSizeName(const std::string&, std::string&) const override {
        return false;
    }
    const model::GWFrameSizeInfo* getDefaultFrameSize() const override { return defaultSize.get(); }
    std::shared_ptr<model::Size100mm> getFrameActualSize_100mm() const override { return nullptr; }
    std::shared_ptr<model::RegistrationMarks> cloneRegistrationMarks() const override {
        return nullptr;
    }
    bool getIsUsingRegistrationMarks() const override { return usingMarks; }
    // Hands out the shared marks themselves, so a change made to them by a test is seen here as
    // well.
    std::shared_ptr<model::RegistrationMarks> getRegistrationMarks() const override {
        return marks;
    }

private:
    // Mutable because the const getter getCurrentFrameSizeInfo() refills it.
    mutable std::shared_ptr<model::GWFrameSizeInfo> held_;
};

} // namespace qmk::testing
