// The wrap's size arithmetic over the frame setting's current choices: the
// thickness t, the folding f (0 while folding is off) and the fold-line area
// a (only with a fold line). Keeps no state; made for each computation and
// must not outlive the frame setting.
#pragma once

#include "qmk/gallerywrap/GWFrameInfoList.h"
#include "qmk/gallerywrap/IGWFrameSizeCalculator.h"

#include <vector>

namespace qmk::model {

class IGWFrameSettingAccessor;

class GWFrameSizeCalculator : public IGWFrameSizeCalculator {
public:
    explicit GWFrameSizeCalculator(const IGWFrameSettingAccessor& setting)
        : setting_(setting) {}

    // (0, 0) for 0 x 0, else the front grown by t + f on every side.
    Size calcFrameOuterSize(const Size& front) const override;
    Size calcFramesCircumscribedSize(const GWFrameInfoList& frames) const override;
    // The widest row and the highest column, with a side between and beside
    // the frames and the fold once on each outer edge.
    Size calcFrameSetOuterSize(const GWFrameInfoList& frames) const override;
    // The image covers the sides for the image and blur effects, else only
    // the front faces.
    Rect calcFrameSetImageArea(const Size& outer, const Size& circumscribed) const override;
    std::vector<Rect> calcFrameInfoRectsOnUnionFrames(const GWFrameInfoList& frames) const override;
    Size calcFrameActualSize() const override;
    // The front grown by f + t + a on every side.
    Size calcFrameActualSize(const Size100mm& front) const override;

private:
    int32_t sideAndFold() const;
    const IGWFrameSettingAccessor& setting_;
};

// The summed widths of the frames of one row, heights of one column.
int32_t totalFrameWidthOfRow(const GWFrameInfoList& frames, int32_t row);
int32_t totalFrameHeightOfColumn(const GWFrameInfoList& frames, int32_t column);

} // namespace qmk::model
