// HDR print: an HDR image reproduced on the luminance range of a print
// through the HDR-print engine, as a whole image, or band by band with an
// engine handle that analysed the image beforehand.
#pragma once

#include "ImageProcessing.h"

#include "hrp/HRP.h"

#include <string>

namespace ipl {

class HRPProcessor : public ImageProcessing {
public:
    explicit HRPProcessor(const IplHRPParam& param)
        : param_(param) {}

    // The input's size and format, a buffer that execute fills (or clears
    // when it fails), and the HDR output profile (left empty when it cannot be read); 5 when memory
    // runs out.
    int32_t dstImageFormat(const IplImage& input, IplImage* output) override;

    // The pre-print analysis of the image (reduced to a long side of at most
    // 1,200 pixels) into a new engine handle, handed out in *handle: 0, 12
    // when the processor cannot be prepared, 14 when the engine fails.
    int32_t analizeImage(const IplImage& image, void** handle);

    // The engine's band layout; 0 without filling anything for a null
    // handle, 4 for a null record, 16 when the engine fails.
    static int32_t getBandParameter(void* handle, IplFilterBandParam* band);
    // Ends an analysed engine handle; nothing for null.
    static void releaseHandle(void* handle);

protected:
    int32_t initializeProcess() override { return kIplSuccess; }
    int32_t executeProcess(const IplImage& input, IplImage* output) override;
    int32_t validateParam(const IplImage& input) override;

private:
    int32_t processWholeImage(const IplImage& input, IplImage* output);
    int32_t processBand(const IplImage& input, IplImage* output);

    IplHRPParam param_;
};

// The engine's print luminance for a luminance type: 100, 200, 400 for 0, 1,
// 2 and 100 for any other; false for the others.
bool convertToHRPLuminance(uint32_t luminanceType, uint32_t* luminance);
// True for the luminance types 0..2.
bool validateBrightnessType(uint32_t luminanceType);
// The engine's colour mode: 0 for intent 0, 2 for intent 1; other intents
// leave *mode unchanged.
void convertToHRPColorMode(uint32_t renderingIntent, uint32_t* mode);
// 0 (with black-point compensation) for true, 1 for false.
void convertToHRPBkCompensationMode(bool useBlackCompensation, uint32_t* mode);
// The engine's description of an RGB image of the framework (the engine
// writes only into destinations).
XIP_IMAGEINFO makeImageInfoWithImage(const IplImage& image);
// The engine's print parameters of a record; the printer profile points
// into the record.
HRP_PRINT_PARAM makeHRPParam(const IplHRPParam& param);
// The HDR output profile "QZMQTHRP.icc" in the framework's resource folder.
std::string profilePathForHRP();
bool isExistFile(const std::string& path);

} // namespace ipl
