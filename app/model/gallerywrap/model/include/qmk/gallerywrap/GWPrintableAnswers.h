// What the print road asks of a gallery wrap, answered from its frame set,
// its current image id and its frame setting (each may be missing). Page
// numbers are frame numbers: the split parts marked for print, from 1.
#pragma once

#include "qmk/gallerywrap/GWFrameSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class GWFrameSetting;
class IImageRootAccessor;
class ImageID;
class RegistrationMarks;

class GWPrintableAnswers {
public:
    static constexpr uint32_t kNoPageIndex = GWFrameSet::kNoIndex;

    GWPrintableAnswers(const GWFrameSet* frameSet, std::shared_ptr<ImageID> currentImageID,
                       const GWFrameSetting* frameSetting)
        : frameSet_(frameSet)
        , currentImageID_(std::move(currentImageID))
        , frameSetting_(frameSetting) {}

    bool isCurrentImageValid() const;
    // The current frame's index, kNoPageIndex without a frame set.
    uint32_t currentPageIndex() const;
    // 0 without a frame set or a valid current image id.
    uint32_t printablePageCount() const;
    std::vector<uint32_t> printablePageNumbers() const;
    bool isValidPage(int pageIndex) const;
    // The frame count, 0 without a frame set.
    uint32_t totalPageCount() const;
    std::shared_ptr<ImageID> firstImageIDOfAllPages() const;
    bool isNecessaryToProcessWith16Bits(const IImageRootAccessor& images) const;
    bool isUsingRegistrationMarks() const;
    std::shared_ptr<const RegistrationMarks> getRegistrationMarksAccessor() const;
    // The frame set's image has contrast reproduction on.
    bool hasUseCRPImage(const IImageRootAccessor& images) const;

private:
    const GWFrameSet* frameSet_;
    std::shared_ptr<ImageID> currentImageID_;
    const GWFrameSetting* frameSetting_;
};

} // namespace qmk::model
