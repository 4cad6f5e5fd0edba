// Colour adjustment through the colour-adjustment library: the operation's
// record becomes the library's parameter record and tone-curve tables, and
// the image runs through the print or preview translation.
#pragma once

#include "ImageProcessing.h"
#include "qzmqtcc/CCApi.h"

namespace ipl {

class ColorAdjustmentProcessor : public ImageProcessing {
public:
    explicit ColorAdjustmentProcessor(const IplColorAdjustmentParam& p)
        : param_(p) {}
    // The input's format and a buffer of its size, zeroed unless the
    // translation writes every byte of it.
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;
    // For an image of packed rows alone.
    bool worksInPlace(const IplImage& input) const override;
    void terminate() {}

    // The library's mode word for a record.
    static int16_t modeWord(const IplColorAdjustmentParam& p);
    // The library's record, without tone curves.
    static CCPARAM libraryParam(const IplColorAdjustmentParam& p);

protected:
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage& input) override;

private:
    IplColorAdjustmentParam param_;
};

} // namespace ipl
