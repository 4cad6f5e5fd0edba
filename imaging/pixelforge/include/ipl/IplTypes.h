// The value records, enumerations and result codes that cross between the
// application and the image-processing framework. Their layout is relied on
// by the callers that fill them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#define IPL_API __attribute__((visibility("default")))

namespace ipl {

// Result codes of every exported function and processor.
enum IplResult : int32_t {
    kIplSuccess = 0,
    kIplStopped = 1,              // stopped by the progress callback
    kIplNullLibrary = 2,          // the library handle is null
    kIplNullScenario = 3,         // the scenario handle is null
    kIplInvalid = 4,              // an argument, record or input image is invalid
    kIplNoMemory = 5,             // memory could not be obtained
    kIplProfileHeader = 7,        // a profile's header could not be read
    kIplEmptyPath = 8,            // a profile path is empty
    kIplPathTooLong = 9,          // a profile path is 256 characters or longer
    kIplProfileOpen = 10,         // a profile could not be opened
    kIplColorTransform = 11,      // a colour transform could not be created or applied
    kIplHrpPrepare = 12,          // an HRP processor could not be prepared
    kIplEngine = 14,              // an engine call failed, or no handle under an id
    kIplSetup = 15,               // resize, colour module set-up or profile listing failed
    kIplHrpBand = 16,             // the HRP engine's band geometry could not be obtained
    kIplColorAdjustmentSetup = 17 // colour-adjustment set-up failed, or an intent outside 0..3
};

struct IplSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

struct IplRect {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

enum IplColorSpace : uint32_t {
    kIplRGB8 = 0,
    kIplRGB16 = 1,
    kIplGray8 = 2,
    kIplGray16 = 3,
    kIplCMYK8 = 4,
    kIplCMYK16 = 5,
};

enum IplOperationType : uint32_t {
    kIplTrim = 0,
    kIplResize = 1,
    kIplBitConvert = 2,
    kIplProfileConvert = 3,
    kIplColorAdjustment = 4,
    kIplCRP = 5,
    kIplHRP = 6,
    kIplDRP = 7,
    kIplHRPLowRange = 8,
};

enum IplDepth : uint8_t {
    kIplDepth8 = 8,
    kIplDepth16 = 16,
};

enum IplRenderingIntent : uint32_t {
    kIplPerceptual = 0,
    kIplRelativeColorimetric = 1,
    kIplPerceptualPhoto = 2,
    kIplSaturation = 3,
};

enum IplResizeMethod : uint32_t {
    kIplNearestNeighbor = 0,
    kIplBilinear = 1,
};

enum IplDRPProcessType : uint32_t {
    kIplDRPMaskPreprocess = 0,
    kIplDRPMaskCreate = 1,
    kIplDRPMainLumeq = 2,
    kIplDRPMainAnalysis = 3,
};

enum IplHRPProcessType : uint32_t {
    kIplHRPWholeImage = 0,
    kIplHRPPrePrint = 1,
    kIplHRPBand = 2,
};

// Luminance of the HDR print: 0, 1, 2 stand for 100, 200, 400.
enum IplLRPEffect : uint32_t {
    kIplLuminance100 = 0,
    kIplLuminance200 = 1,
    kIplLuminance400 = 2,
};

// The application's print colour mode; carried, not read by the framework.
enum IplPrintColorMode : uint32_t {};

// Parameter blocks of trim and resize: stored, never read.
struct IplTrimParam {
    uint8_t data[16] = {};
};
struct IplResizeParam {
    uint8_t data[16] = {};
};

struct IplBitConvertParam {
    uint8_t depth = kIplDepth8; // IplDepth
};

// One anchor of a tone curve, both coordinates 0..255.
struct IplToneCurvePoint {
    uint8_t x;
    uint8_t y;
};

// pointCount 0 is the identity curve and needs no anchors; otherwise points
// holds pointCount anchors in ascending x, kept alive by the caller until
// the scenario has run.
struct IplToneCurvePoints {
    uint8_t pointCount = 0;
    const IplToneCurvePoint* points = nullptr;
};

struct IplColorCurves {
    IplToneCurvePoints toneCurveRgb;
    IplToneCurvePoints toneCurveRed;
    IplToneCurvePoints toneCurveGreen;
    IplToneCurvePoints toneCurveBlue;
};

struct IplMonochromeParams {
    int16_t monochromeX; // kIplMonochromeXMin..kIplMonochromeXMax (IplLimits.h)
    int16_t monochromeY; // the correction range (IplLimits.h)
    IplToneCurvePoints toneCurveGray;
    uint16_t darkerTone;        // 0..kIplDarkerToneMax
    int16_t monochromeContrast; // the application's monochrome-contrast identifier
    int16_t highlight;          // the correction range (IplLimits.h)
    int16_t shadow;             // the correction range (IplLimits.h)
};

// Adjustment modes.
enum IplAdjustmentMode : uint32_t {
    kIplColorPrint = 0,
    kIplColorPreview = 1,
    kIplMonochromePrint = 2,
    kIplMonochromePreview = 3,
};

struct IplColorAdjustmentParam {
    // Chosen by adjustmentMode: color for 0 and 1, monochrome for 2 and 3.
    union {
        IplColorCurves color;
        IplMonochromeParams monochrome;
    };
    int16_t colorBalanceC = 0; // the correction range (IplLimits.h), colour modes
    int16_t colorBalanceM = 0;
    int16_t colorBalanceY = 0;
    uint16_t darkerTone = 0; // 0..kIplDarkerToneMax, colour modes
    uint32_t adjustmentMode = kIplColorPrint;
    int16_t contrast = 0;   // the correction range (IplLimits.h)
    int16_t brightness = 0; // the correction range (IplLimits.h)
    uint32_t imageColorSpace = kIplRGB8;
    uint16_t colorModeId = 0; // the application's colour mode; 3 is monochrome
    uint8_t softProof = 0;

    // Every byte of the union is zero, whichever member the mode picks: the
    // members alone would leave the curves' padding, where the monochrome
    // values lie, as it was.
    IplColorAdjustmentParam() {
        static_assert(sizeof(IplColorCurves) >= sizeof(IplMonochromeParams));
        std::memset(static_cast<void*>(&color), 0, sizeof color);
    }
};

// An engine's band requirement: whole multiples of the unit, with context
// margins on each side.
struct IplFilterBandParam {
    uint32_t engineFlag = 0;
    uint32_t unitWidth = 0;
    uint32_t unitHeight = 0;
    uint32_t marginTop = 0;
    uint32_t marginBottom = 0;
    uint32_t marginLeft = 0;
    uint32_t marginRight = 0;
};

struct FilterImageCreateParam {
    uint32_t startX = 0; // real context columns already on the left
    uint32_t startY = 0; // real context rows already on top
    uint32_t widthBandCount = 0;
    uint32_t heightBandCount = 0;
    uint8_t overlapLeft = 0;
    uint8_t overlapTop = 0;
    uint8_t overlapRight = 0;
    uint8_t overlapBottom = 0;
};

struct IplBandHdrInfo {
    uint32_t gammaType = 0; // 0 linear, 1 gamma 2.2, 2 PQ
    float minLuminance = 0; // cd/m2 of code 0
    float maxLuminance = 0; // cd/m2 of code 65535
};
static_assert(sizeof(IplBandHdrInfo) == 12);

struct IplCRPParam {
    IplFilterBandParam bandParam;
    int32_t handleId = 0;
    IplSize sourceSize;
    IplSize scaledSize;
    IplSize bandScaledSize;
    uint32_t bandValues[7] = {};
    FilterImageCreateParam filterImageCreateParam;
    IplRect sourceRect;
    IplRect scaledRect;
};

class IplImage;

struct IplDRPParam {
    uint32_t processType = kIplDRPMaskPreprocess; // IplDRPProcessType
    const void* preprocessInfo = nullptr;
    IplSize maskSourceSize;
    IplSize maskTargetSize;
    int32_t handleId = 0;
    IplFilterBandParam bandParam;
    IplSize sourceSize;
    IplSize scaledSize;
    IplSize bandScaledSize;
    uint32_t bandValues[7] = {};
    FilterImageCreateParam filterImageCreateParam;
    IplRect sourceRect;
    IplRect scaledRect;
    IplImage* maskImage = nullptr; // owned by the caller
    const void* focusInfo = nullptr;
    IplBandHdrInfo hdrInfo;
    // Bytes at preprocessInfo: the mask pre-process refuses a block shorter
    // than the engine's record rather than reading past it.
    size_t preprocessInfoLength = 0;
};

// An ICC profile header in host byte order, then the texts the caller asks
// for: a non-null pointer receives that text (empty when the tag is missing).
struct IplProfileInfo {
    uint32_t profileSize = 0;
    uint32_t cmmType = 0;
    uint32_t version = 0;
    uint32_t deviceClass = 0;
    uint32_t dataColorSpace = 0;
    uint32_t pcs = 0;
    uint16_t dateTime[6] = {}; // year, month, day, hours, minutes, seconds
    uint32_t signature = 0;
    uint32_t platform = 0;
    uint32_t flags = 0;
    uint32_t manufacturer = 0;
    uint32_t model = 0;
    uint64_t attributes = 0;
    uint32_t renderingIntent = 0;
    int32_t illuminant[3] = {}; // s15Fixed16
    uint32_t creator = 0;
    uint8_t profileID[16] = {};
    std::string* copyright = nullptr;
    std::string* manufacturerDescription = nullptr;
    std::string* modelDescription = nullptr;
    std::string* profileDescription = nullptr;
    std::string* screeningDescription = nullptr;
    std::string* viewingConditionsDescription = nullptr;
};

} // namespace ipl
