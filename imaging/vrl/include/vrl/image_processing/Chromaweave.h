// An ICC colour transform between profiles held in memory, run through the
// HCS context functions and so through the colour-matching module. As a
// per-pixel operator it converts one colour of three channels per call.
#pragma once

#include "vrl/cms/HCS.h"
#include "vrl/image_processing/ICCDescriptor2.h"
#include "vrl/image_processing/ImageConverterInterface.h"

#include <cstdint>

namespace vrl {

class Chromaweave : public ImageConverterInterface {
public:
    // Intent codes, handed to the module unchanged.
    enum RENDERING_INTENT : uint16_t {
        PERCEPTUAL = kHcsIntentPerceptual,
        RELATIVE_COLORIMETRIC = kHcsIntentRelativeColorimetric,
        SATURATION = kHcsIntentSaturation,
        PERCEPTUAL_PHOTO = kHcsIntentPerceptualPhoto,
    };

    // Opens a module context and creates the transform from source to
    // destination through third (each a complete ICC profile in memory that
    // the caller keeps alive for the object's lifetime). high and low are
    // the output values of the codes 65535 and 0. Throws PARAMETER_ERROR
    // "Error in Chromaweave::Chromaweave, failed to create chromaweave" when
    // the module cannot be started or the transform cannot be made; nothing
    // is left open then.
    Chromaweave(const void* source, const void* destination, const void* third,
                RENDERING_INTENT intent, double high, double low, bool blackPointCompensation);
    // Calls Release; an exception from it is dropped.
    ~Chromaweave() override;
    Chromaweave(const Chromaweave&) = delete;
    Chromaweave& operator=(const Chromaweave&) = delete;

    // One colour of three values taken as 16-bit codes (clamped to
    // 0..65535, truncated; NaN gives 0); each output is code x scale +
    // offset. count is not used. A failed match is not reported.
    void operator()(const double* in, double* out, uint64_t count) const override;
    // One colour of three 16-bit codes, without scaling.
    void operator()(const uint16_t* in, uint16_t* out, uint64_t count) const;

    // Frees the transform and ends the context; returns the module's status
    // of ending it. Throws PARAMETER_ERROR "Error in Chromaweave::Release,
    // chromaweave termination failed" when the transform cannot be freed
    // (it is kept then). Once the context has ended, a further call returns
    // 0 and does not reach the module.
    int32_t Release();

    uint32_t options() const { return options_; }

private:
    ICCDescriptor2 source_;
    ICCDescriptor2 destination_;
    ICCDescriptor2 third_;
    uint32_t options_;
    RENDERING_INTENT intent_;
    hcsInitInfo initInfo_{};
    hcsContext context_ = nullptr;
    hcsXform xform_ = nullptr;
    double scale_;
    double offset_;
};

} // namespace vrl
