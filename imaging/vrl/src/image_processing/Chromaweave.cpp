// Creating, running and releasing a colour transform in a module context.
#include "vrl/image_processing/Chromaweave.h"

#include "vrl/core/Exception.h"

namespace vrl {

namespace {

// Runs single colours through a 16-bit colour matching transform that the object owns together
// with its module context. The constructor opens the context and then creates the transform in it;
// the call operators convert one three-channel colour each, and Release or the destructor gives
// both handles back in reverse order. Release nulls the handles, so conversions have to come
// before it.
uint16_t toCode(double v) {
    if (!(v > 0.0)) // below 0, and NaN
        return 0;
    if (v > 65535.0)
        return 65535;
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    return static_cast<uint16_t>(v);
}

} // namespace

Chromaweave::Chromaweave(const void* source, const void* destination, const void* third,
                         RENDERING_INTENT intent, double high, double low,
                         bool blackPointCompensation)
    : source_(source)
    , destination_(destination)
    , third_(third)
    , options_(kHcsMatchOptions | (blackPointCompensation ? kHcsBlackPointCompensation : 0))
    , intent_(intent)
    , scale_((high - low) / 65535.0)
    , offset_(low) {
    initInfo_.version = kHcsInterfaceVersion;
    if (HCS_Initialize(&initInfo_, nullptr, &context_) != kHcsNoError) {
        context_ = nullptr;
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Chromaweave::Chromaweave, failed to create chromaweave");
    }
    // Throwing from a constructor skips the destructor, so the context opened above has to be
    // ended by hand on this path.
    if (HCS_CreateColorMatchingXform(context_, source_.descriptor(), destination_.descriptor(),
                                     third_.descriptor(), &xform_, nullptr, 0, options_,
                                     static_cast<uint16_t>(intent_)) != kHcsNoError) {
        xform_ = nullptr;
        HCS_Terminate(context_);
        context_ = nullptr;
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Chromaweave::Chromaweave, failed to create chromaweave");
    }
}

Chromaweave::~Chromaweave() {
    // An exception leaving a destructor would end the program, so a failed release is swallowed
    // here; call Release directly to see the error.
    try {
        Release();
    } catch (...) {
    }
}

// The count is ignored: three values are read and three written. Input is clamped to 16-bit codes,
// and output codes are mapped linearly so that 0 gives low and 65535 gives high. All input is read
// before out is written, so both may be the same array.
void Chromaweave::operator()(const double* in, double* out, uint64_t) const {
    hcsColor16 src{};
    hcsColor16 dst{};
    for (int k = 0; k < 3; ++k)
        src.channel[k] = toCode(in[k]);
    HCS_MatchColors(context_, xform_, &src, &dst, 1);
    for (int k = 0; k < 3; ++k)
        out[k] = dst.channel[k] * scale_ + offset_;
}

// Codes go in and come out unscaled here; scale_ and offset_ play no part.
void Chromaweave::operator()(const uint16_t* in, uint16_t* out, uint64_t) const {
    hcsColor16 src{};
    hcsColor16 dst{};
    for (int k = 0; k < 3; ++k)
        src.channel[k] = in[k];
    HCS_MatchColors(context_, xform_, &src, &dst, 1);
    for (int k = 0; k < 3; ++k)
        out[k] = dst.channel[k];
}

int32_t Chromaweave::Release() {
    // The transform goes first because disposing of it needs the live context. If that fails,
    // xform_ and context_ stay set, so a later call tries again.
    if (xform_ != nullptr) {
        if (HCS_DisposeXform(context_, xform_) != kHcsNoError)
            throw Exception(Exception::PARAMETER_ERROR,
                            "Error in Chromaweave::Release, chromaweave termination failed");
        xform_ = nullptr;
    }
    // Ending a context twice would hand the module a context it has already
    // let go of.
    if (context_ == nullptr)
        return kHcsNoError;
    const int32_t status = HCS_Terminate(context_);
    context_ = nullptr;
    return status;
}

} // namespace vrl
