// Colour adjustment.
#include "ColorAdjustmentProcessor.h"

#include "FilterImageCreator.h"
#include "IplImageUtility.h"
#include "ToneCurve.h"
#include "ipl/IplLimits.h"

#include <vector>

namespace ipl {

namespace {

bool inRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool inCorrectionRange(int v) {
    return inRange(v, kIplCorrectionMin, kIplCorrectionMax);
}

// A mode that is neither of the two colour constants counts as monochrome, so a value outside the
// known four takes the monochrome branch in libraryParam, validateParam and executeProcess alike.
bool isMonochrome(uint32_t mode) {
    return mode != kIplColorPrint && mode != kIplColorPreview;
}
bool isPrint(uint32_t mode) {
    return mode == kIplColorPrint || mode == kIplMonochromePrint;
}

XIP_IMAGEINFO describe(const IplImage& image, void* pixels) {
    XIP_IMAGEINFO info = FilterImageCreator::describeImage(
        image, 3, IplImageUtility::getBitDepth(image.colorSpace()), 1, 3);
    info.pixels = pixels;
    return info;
}

} // namespace

// Three modes have a fixed word; the default branch serves colour preview, where colorModeId 1 is
// settled before softProof is looked at. So colorModeId 1 with softProof 1 gives 0xC1, 0 with 1
// gives 0xC0, and 0 with 0 gives 0xC2.
int16_t ColorAdjustmentProcessor::modeWord(const IplColorAdjustmentParam& p) {
    switch (p.adjustmentMode) {
    case kIplColorPrint:
        return 0x40;
    case kIplMonochromePrint:
        return 0x10;
    case kIplMonochromePreview:
        return 0x90;
    default:
        if (p.colorModeId == 1)
            return 0xC1;
        if (p.colorModeId != 0 || p.softProof != 0)
            return 0xC0;
        return 0xC2;
    }
}

// The record starts zeroed, so the fields of the branch not taken stay 0 and the curve pointers
// stay null until executeProcess fills them in.
CCPARAM ColorAdjustmentProcessor::libraryParam(const IplColorAdjustmentParam& p) {
    CCPARAM cc{};
    cc.header = 48;
    cc.mode = modeWord(p);
    cc.contrast = p.contrast;
    cc.brightness = p.brightness;
    if (!isMonochrome(p.adjustmentMode)) {
        cc.colorBalanceC = p.colorBalanceC;
        cc.colorBalanceM = p.colorBalanceM;
        cc.colorBalanceY = p.colorBalanceY;
        // In colour only the setting 4 reaches the library, as 1; the settings 1 to 3 go as 0.
        cc.darkerTone = p.darkerTone == 4 ? 1 : 0;
    } else {
        // Indexed by the monochrome setting: 2 becomes 10, 4 becomes 1. The bound before the
        // lookup keeps a larger setting from reading past the five entries, since this public
        // function can be called without validateParam.
        static constexpr int16_t kDarker[] = {0, 5, 10, 15, 1};
        const auto& m = p.monochrome;
        cc.darkerTone = m.darkerTone <= 4 ? kDarker[m.darkerTone] : 0;
        cc.monochromeX = m.monochromeX;
        cc.monochromeY = m.monochromeY;
        cc.monochromeContrast = m.monochromeContrast;
        cc.highlight = m.highlight;
        cc.shadow = m.shadow;
    }
    return cc;
}

int32_t ColorAdjustmentProcessor::validateParam(const IplImage& input) {
    const uint32_t cs = input.colorSpace();
    const uint32_t mode = param_.adjustmentMode;
    if (cs != kIplRGB8 && cs != kIplRGB16)
        return kIplInvalid;
    if ((mode == kIplColorPreview || mode == kIplMonochromePreview) && cs != kIplRGB8)
        return kIplInvalid;
    // Just the fields the chosen branch passes on are checked: a colour balance out of range does
    // not refuse a monochrome job, nor a bad highlight a colour one.
    if (!isMonochrome(mode)) {
        if (!inCorrectionRange(param_.colorBalanceC) || !inCorrectionRange(param_.colorBalanceM) ||
            !inCorrectionRange(param_.colorBalanceY) || param_.darkerTone > kIplDarkerToneMax)
            return kIplInvalid;
    } else {
        const auto& m = param_.monochrome;
        if (!inCorrectionRange(m.highlight) || !inCorrectionRange(m.shadow) ||
            m.darkerTone > kIplDarkerToneMax ||
            !inRange(m.monochromeX, kIplMonochromeXMin, kIplMonochromeXMax) ||
            !inCorrectionRange(m.monochromeY))
            return kIplInvalid;
    }
    if (!inCorrectionRange(param_.brightness) || !inCorrectionRange(param_.contrast))
        return kIplInvalid;
    // The library reads every row of the buffer.
    if (!IplImageUtility::holdsAllRows(input))
        return kIplInvalid;
    return kIplSuccess;
}

int32_t ColorAdjustmentProcessor::dstImageFormat(const IplImage& input, IplImage* output) {
    // The translation writes every pixel, so a buffer of packed rows alone
    // needs no clearing; padding and bytes after the rows stay zero.
    return holdsPackedRowsOnly(input) ? sameFormatForOverwrite(input, output)
                                      : sameFormat(input, output);
}

bool ColorAdjustmentProcessor::worksInPlace(const IplImage& input) const {
    // Each pixel's samples go through the tables and back to where they
    // were; the result's padding would be cleared, so only packed rows.
    return holdsPackedRowsOnly(input);
}

// The library is driven in a fixed order: CCAlloc, CCSetParam, one translation, CCFree. Once
// CCAlloc has succeeded, each return path frees the work area.
int32_t ColorAdjustmentProcessor::executeProcess(const IplImage& input, IplImage* output) {
    void* work = nullptr;
    const int allocated = CCAlloc(&work);
    if (allocated == -2)
        return kIplNoMemory;
    if (allocated != 0)
        return kIplColorAdjustmentSetup;

    // One depth serves both ends, because dstImageFormat gives the output the input's format.
    const int32_t bits = static_cast<int32_t>(IplImageUtility::getBitDepth(input.colorSpace()));
    const CCIMAGETRANSINFO formats{bits, 1, bits, 1};
    CCPARAM cc = libraryParam(param_);

    // The tables live until the library has read them in CCSetParam. A
    // curve without anchors is the identity and goes as no curve at all, so
    // that neutral settings give every pixel back unchanged (a tabulated
    // straight line is off by rounding at 16 bits).
    std::vector<uint16_t> tables[4];
    // The index decides the library field: 0 is the curve for all channels, 1 to 3 are red, green
    // and blue. The gray curve takes slot 0, so in monochrome the other three stay null.
    const IplToneCurvePoints* curves[4] = {};
    if (!isMonochrome(param_.adjustmentMode)) {
        curves[0] = &param_.color.toneCurveRgb;
        curves[1] = &param_.color.toneCurveRed;
        curves[2] = &param_.color.toneCurveGreen;
        curves[3] = &param_.color.toneCurveBlue;
    } else {
        curves[0] = &param_.monochrome.toneCurveGray;
    }
    const uint16_t* made[4] = {};
    bool ok = true;
    for (int i = 0; i < 4 && ok; ++i) {
        if (curves[i] == nullptr)
            continue;
        // A curve without anchors is still run through the converter, so its failure would count,
        // but its table is not handed on. The first failure ends the loop.
        ok = ToneCurve::makeToneCurveLut(*curves[i], &tables[i]) == kIplSuccess;
        if (ok && curves[i]->pointCount != 0)
            made[i] = tables[i].data();
    }
    // These pointers borrow from the tables, so no table may be resized or destroyed between here
    // and CCSetParam.
    cc.toneCurveRgb = made[0];
    cc.toneCurveRed = made[1];
    cc.toneCurveGreen = made[2];
    cc.toneCurveBlue = made[3];
    if (!ok) {
        CCFree(&work);
        return kIplInvalid;
    }
    if (CCSetParam(&work, &formats, &cc) != 0) {
        CCFree(&work);
        return kIplEngine;
    }
    // The image record holds a writable pointer, hence the cast; this one is passed as the source
    // only.
    const XIP_IMAGEINFO src = describe(input, const_cast<uint8_t*>(input.data()));
    const XIP_IMAGEINFO dst = describe(*output, output->writableData());
    const int translated = isPrint(param_.adjustmentMode)
                               ? CCTranslateImageProcess(&work, &src, &dst)
                               : CCTranslateImagePreview(&work, &src, &dst);
    if (translated == -1) {
        CCFree(&work);
        return kIplEngine;
    }
    // Freeing counts towards the result: -1 here turns a finished translation into kIplEngine.
    return CCFree(&work) == -1 ? kIplEngine : kIplSuccess;
}

} // namespace ipl
