// The colour transform between in-memory profiles: against the real module
// and lcms2, and against the probe module for what it hands over.
#include "vrl/image_processing/Chromaweave.h"

#include "ProbeState.h"
#include "cms_Support.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/ImageConverter.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <dlfcn.h>

using namespace cms_test;
using vrl::Chromaweave;

namespace {

// Checks Chromaweave from two sides. The conversion tests run real profiles and expect exactly the
// codes lcms2 gives for them. The probe tests work in a fresh process, where useProbe returns the
// module's state record: a test sets the answers or status codes in it, makes a Chromaweave, and
// then reads which codes, options, intent and profile pointers arrived or how often a transform or
// context was ended. The error tests compare the whole message, so these strings must match the
// thrown text exactly.
constexpr const char* kCreateFailed =
    "Error in Chromaweave::Chromaweave, failed to create chromaweave";
constexpr const char* kReleaseFailed =
    "Error in Chromaweave::Release, chromaweave termination failed";

// Loads the probe as the process's module (in a fresh process) and returns
// its state record.
CmmProbeState* useProbe() {
    if (HCSGSetHCCMSModule(probePath().c_str()) != kHcsNoError)
        return nullptr;
    // RTLD_NOLOAD gives a handle only to a library already in the process, so the record read is
    // that of the loaded module; if the probe is not loaded, the result is null.
    void* probe = dlopen(probePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (probe == nullptr)
        return nullptr;
    auto get = reinterpret_cast<CmmProbeStateFn>(dlsym(probe, "CmmProbeGetState"));
    // Drops just the reference taken by the dlopen above. The call to get that follows relies on
    // the module's own reference keeping the probe mapped.
    dlclose(probe);
    return get != nullptr ? get() : nullptr;
}

// True only for a vrl::Exception with both the parameter type and the exact creation text. A
// construction that succeeds gives false, and an exception of another class passes through to the
// caller.
bool throwsCreation(const void* a, const void* b, const void* c) {
    try {
        Chromaweave cw(a, b, c, Chromaweave::PERCEPTUAL, 1.0, 0.0, false);
    } catch (const vrl::Exception& e) {
        return e.type() == vrl::Exception::PARAMETER_ERROR &&
               std::strcmp(e.message(), kCreateFailed) == 0;
    }
    return false;
}

// Three separate addresses to hand over as profiles; the probe tests tell them apart by pointer.
const uint8_t kDummyProfile[3][4] = {};

} // namespace

TEST(Chromaweave, ConvertsColoursAsLcmsDoesOnTheSameProfiles) {
    const auto srgb = readFile(kSRGB);
    const auto wide = readFile(kWideGamut);
    // An output range of 0 to 65535 puts the double results on the 16-bit code scale, so they can
    // be compared with lcms2 for equality.
    Chromaweave cw(srgb.data(), wide.data(), nullptr, Chromaweave::RELATIVE_COLORIMETRIC, 65535.0,
                   0.0, false);

    cmsHPROFILE s = cmsOpenProfileFromMem(srgb.data(), cmsUInt32Number(srgb.size()));
    cmsHPROFILE d = cmsOpenProfileFromMem(wide.data(), cmsUInt32Number(wide.size()));
    cmsHTRANSFORM t =
        cmsCreateTransform(s, TYPE_RGB_16, d, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0);
    const uint16_t colours[][3] = {{0, 0, 0},
                                   {65535, 65535, 65535},
                                   {65535, 0, 0},
                                   {1234, 40000, 9000},
                                   {30000, 30000, 30000}};
    for (const auto& c : colours) {
        uint16_t expected[3];
        cmsDoTransform(t, c, expected, 1);
        const double in[3] = {double(c[0]), double(c[1]), double(c[2])};
        double out[3];
        cw(in, out, 3);
        uint16_t codes[3];
        // The 16-bit overload takes the same colour as the double one above, and both must land on
        // the same code.
        cw(c, codes, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(out[k], double(expected[k])) << "channel " << k;
            EXPECT_EQ(codes[k], expected[k]) << "channel " << k;
        }
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    EXPECT_EQ(cw.Release(), kHcsNoError);
    EXPECT_EQ(cw.Release(), kHcsNoError) << "a second release does not reach the module";
}

TEST(Chromaweave, ConvertsA16BitImageThroughThePerPixelFrame) {
    const auto srgb = readFile(kSRGB);
    const auto wide = readFile(kWideGamut);
    const Chromaweave cw(srgb.data(), wide.data(), nullptr, Chromaweave::PERCEPTUAL, 65535.0, 0.0,
                         true);
    std::vector<uint16_t> pixels;
    // The 72 samples run from 0 to 71 * 911 = 64681 without wrapping, so all differ and a mix-up
    // of pixels or channels is likely to show.
    for (int i = 0; i < 4 * 6 * 3; ++i)
        pixels.push_back(uint16_t(i * 911 % 65536));
    vrl::Matrix source(4, 6, 6 * 3, vrl::D16UC3, pixels.data()); // step in elements
    vrl::Matrix target;
    vrl::ImageConverter()(source, target, cw);

    cmsHPROFILE s = cmsOpenProfileFromMem(srgb.data(), cmsUInt32Number(srgb.size()));
    cmsHPROFILE d = cmsOpenProfileFromMem(wide.data(), cmsUInt32Number(wide.size()));
    // The Chromaweave above was made with its last argument true, so the reference transform needs
    // black point compensation as well; the previous test passes false and no flag.
    cmsHTRANSFORM t = cmsCreateTransform(s, TYPE_RGB_16, d, TYPE_RGB_16, INTENT_PERCEPTUAL,
                                         cmsFLAGS_BLACKPOINTCOMPENSATION);
    std::vector<uint16_t> expected(pixels.size());
    cmsDoTransform(t, pixels.data(), expected.data(), 4 * 6);
    cmsDeleteTransform(t);
    cmsCloseProfile(s);
    cmsCloseProfile(d);
    ASSERT_EQ(target.type(), vrl::D16UC3);
    // The target is read through its row pointers, so it may have padding, while expected is
    // packed: row 1, column 2, channel 0 lies at (1 * 6 + 2) * 3 = 24.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(target.ptr<uint16_t>(r)[c * 3 + k], expected[(r * 6 + c) * 3 + k]);
}

TEST(Chromaweave, ThrowsTheCreationErrorForAProfileTheModuleCannotUse) {
    const auto srgb = readFile(kSRGB);
    auto damaged = srgb;
    // The 128-byte ICC header stays whole, so the profile is damaged only in what comes after it.
    std::fill(damaged.begin() + 200, damaged.end(), 0);
    EXPECT_TRUE(throwsCreation(damaged.data(), srgb.data(), nullptr));
    EXPECT_TRUE(throwsCreation(srgb.data(), nullptr, nullptr));
}

TEST(Chromaweave, ThrowsTheCreationErrorWithoutAModule) {
    // The variable is set in a process of its own, so the other tests do not see it.
    CMS_IN_FRESH_PROCESS({
        setenv("MQT_CMM_DIR", scratchDir("no-module").c_str(), 1);
        CHILD_CHECK(throwsCreation(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2]));
    });
}

TEST(Chromaweave, ClampsAndTruncatesInputsToCodesAndScalesTheOutputCodes) {
    CMS_IN_FRESH_PROCESS({
        CmmProbeState* probe = useProbe();
        CHILD_CHECK(probe != nullptr);
        struct Case {
            // The output range: a code k comes back as low + k / 65535 * (high - low). With 2.0
            // and 0.0 code 1 gives 2 / 65535; with 300 and 100 code 0 gives 100 and code 65535
            // gives 300.
            double high, low;
            // Inputs are codes already and are not scaled by high and low: 65535 stays 65535 even
            // where high is 1.0. Values outside the code range are clamped, fractions are cut off
            // and NaN becomes 0.
            double in[3];
            uint16_t codes[3];   // what the module must receive
            uint16_t matched[3]; // what the module answers
            double out[3];
        } cases[] = {
            {2.0,
             0.0,
             {-10, 70000, 1234.9},
             {0, 65535, 1234},
             {65535, 0, 1},
             {2.0, 0.0, 2.0 / 65535}},
            {1.0,
             0.0,
             {NAN, 0.5, 65535},
             {0, 0, 65535},
             {32768, 65535, 0},
             {32768.0 / 65535, 1.0, 0.0}},
            {300.0, 100.0, {1, 2, 3}, {1, 2, 3}, {0, 65535, 0}, {100.0, 300.0, 100.0}},
        };
        for (const Case& c : cases) {
            // Set before the conversion below, because the probe answers with these codes whatever
            // it receives.
            std::memcpy(probe->matchOutput, c.matched, sizeof c.matched);
            Chromaweave cw(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2],
                           Chromaweave::SATURATION, c.high, c.low, false);
            double out[3];
            cw(c.in, out, 3);
            for (int k = 0; k < 3; ++k) {
                CHILD_CHECK(probe->lastInput[k] == c.codes[k]);
                // The scaling may round differently from the expected expression in its last bits,
                // hence a tolerance here but equality for the codes.
                CHILD_CHECK(std::abs(out[k] - c.out[k]) < 1e-12);
            }
        }
    });
}

TEST(Chromaweave, HandsTheModuleTheProfilesOptionsAndIntent) {
    CMS_IN_FRESH_PROCESS({
        CmmProbeState* probe = useProbe();
        CHILD_CHECK(probe != nullptr);
        for (bool bpc : {true, false}) {
            Chromaweave cw(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2],
                           Chromaweave::PERCEPTUAL_PHOTO, 1.0, 0.0, bpc);
            // The two words differ only in bit 0x00010000, which follows bpc; the other bits must
            // be the same in both rounds.
            CHILD_CHECK(probe->lastOptions == (bpc ? 0x00030032u : 0x00020032u));
            CHILD_CHECK(cw.options() == probe->lastOptions);
            CHILD_CHECK(probe->lastIntent == 4);
            // Compares addresses, not contents: the module must get the caller's own pointers, in
            // the order they were given.
            for (int k = 0; k < 3; ++k)
                CHILD_CHECK(probe->lastProfiles[k] == kDummyProfile[k]);
        }
    });
}

// Covers two stages of failure. With createStatus set the context is already open, so it has to be
// ended once. With initializeStatus set the opening itself fails, so nothing is left to end and
// the count stays at 1. createStatus goes back to 0 in between so that only the second failure is
// at work.
TEST(Chromaweave, EndsTheContextWhenTheTransformCannotBeMade) {
    CMS_IN_FRESH_PROCESS({
        CmmProbeState* probe = useProbe();
        CHILD_CHECK(probe != nullptr);
        probe->createStatus = 77;
        CHILD_CHECK(throwsCreation(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2]));
        CHILD_CHECK(probe->terminateCalls == 1);
        probe->createStatus = 0;
        probe->initializeStatus = 5;
        CHILD_CHECK(throwsCreation(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2]));
        CHILD_CHECK(probe->terminateCalls == 1); // no context was opened
    });
}

// A failed dispose must keep the transform and its context, so terminate is not reached and a
// later release tries again. The explicit call and the one from the destructor therefore bring
// disposeCalls to 2, which is read after the inner scope has destroyed the object.
TEST(Chromaweave, ReleaseThrowsWhenTheTransformCannotBeFreedAndTheDestructorDropsIt) {
    CMS_IN_FRESH_PROCESS({
        CmmProbeState* probe = useProbe();
        CHILD_CHECK(probe != nullptr);
        probe->disposeStatus = 3;
        {
            Chromaweave cw(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2],
                           Chromaweave::PERCEPTUAL, 1.0, 0.0, false);
            bool threw = false;
            try {
                cw.Release();
            } catch (const vrl::Exception& e) {
                threw = e.type() == vrl::Exception::PARAMETER_ERROR &&
                        std::strcmp(e.message(), kReleaseFailed) == 0;
            }
            CHILD_CHECK(threw);
            CHILD_CHECK(probe->terminateCalls == 0);
        } // the destructor's Release throws again and is dropped
        CHILD_CHECK(probe->disposeCalls == 2);
    });
}

// The counters are read after the inner scope ends, so they include whatever the destructor did; a
// destructor that released again would raise them to 2.
TEST(Chromaweave, EndsItsContextOnceWhenReleasedAndThenDestroyed) {
    CMS_IN_FRESH_PROCESS({
        CmmProbeState* probe = useProbe();
        CHILD_CHECK(probe != nullptr);
        {
            Chromaweave cw(kDummyProfile[0], kDummyProfile[1], kDummyProfile[2],
                           Chromaweave::PERCEPTUAL, 1.0, 0.0, false);
            CHILD_CHECK(cw.Release() == kHcsNoError);
        }
        CHILD_CHECK(probe->disposeCalls == 1);
        CHILD_CHECK(probe->terminateCalls == 1);
    });
}
