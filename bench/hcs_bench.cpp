// The cost of the HCS glue: a profile transform of a 24-megapixel image
// through HCSMatchPixmap (name lookup, module, lcms2) beside the same lcms2
// transform called directly. The ratio of the two is the glue's overhead.
//
// The module is taken from MQT_CMM_DIR, else from the build tree beside this
// program (<build>/lib/marquetta/).
#include "vrl/cms/HCS.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kSource = "/usr/share/color/icc/colord/sRGB.icc";
constexpr const char* kTarget = "/usr/share/color/icc/colord/WideGamutRGB.icc";
constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000; // 24 megapixels

template <class T> const std::vector<T>& image() {
    static const std::vector<T> pixels = [] {
        std::vector<T> v(size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(42);
        for (T& s : v)
            s = T(rng());
        return v;
    }();
    return pixels;
}

bool selectModule() {
    static const bool ok = [] {
        if (std::getenv("MQT_CMM_DIR") == nullptr) {
            const auto program = std::filesystem::read_symlink("/proc/self/exe");
            const auto module = program.parent_path().parent_path() / "lib" / "marquetta" /
                                "ChromaweaveCMMC.bundle";
            if (HCSGSetHCCMSModule(module.c_str()) != kHcsNoError)
                return false;
        }
        hcsInitInfo info{};
        info.version = kHcsInterfaceVersion;
        return HCSInitialize(&info) == kHcsNoError;
    }();
    return ok;
}

hcsProfileDescriptor fileDescriptor(const char* path) {
    hcsProfileDescriptor d{};
    d.descriptorVersion = kHcsDescriptorVersion;
    d.locationKind = kHcsLocationFile;
    d.profileCount = 1;
    std::snprintf(d.location.path, sizeof d.location.path, "%s", path);
    d.interfaceVersion = kHcsInterfaceVersion;
    return d;
}

hcsPixmap pixmap(const void* data, uint16_t bits) {
    hcsPixmap m{};
    m.version = 1;
    m.channelCount = 3;
    auto* base = static_cast<uint8_t*>(const_cast<void*>(data));
    for (int c = 0; c < 3; ++c) {
        m.channel[c] = base + c * (bits / 8);
        m.channelBits[c] = bits;
    }
    m.pixelCount = kWidth * kHeight;
    m.bytesPerPixel = uint16_t(3 * bits / 8);
    m.rowBytes = kWidth * m.bytesPerPixel;
    return m;
}

template <class T> void BM_HcsMatchPixmap(benchmark::State& state) {
    if (!selectModule()) {
        state.SkipWithError("colour-matching module not found");
        return;
    }
    const auto& in = image<T>();
    std::vector<T> out(in.size());
    const hcsProfileDescriptor src = fileDescriptor(kSource);
    const hcsProfileDescriptor dst = fileDescriptor(kTarget);
    hcsXform xform = nullptr;
    if (HCSCreateColorMatchingXform(&src, &dst, nullptr, &xform, nullptr, 0, kHcsMatchOptions,
                                    kHcsIntentPerceptual) != kHcsNoError) {
        state.SkipWithError("transform not created");
        return;
    }
    hcsPixmap from = pixmap(in.data(), sizeof(T) * 8);
    hcsPixmap to = pixmap(out.data(), sizeof(T) * 8);
    for (auto _ : state) {
        if (HCSMatchPixmap(xform, &from, &to, nullptr, 0) != kHcsNoError)
            state.SkipWithError("match failed");
        benchmark::DoNotOptimize(out.data());
    }
    HCSDisposeXform(xform);
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

template <class T> void BM_LcmsDirect(benchmark::State& state) {
    const auto& in = image<T>();
    std::vector<T> out(in.size());
    cmsHPROFILE src = cmsOpenProfileFromFile(kSource, "r");
    cmsHPROFILE dst = cmsOpenProfileFromFile(kTarget, "r");
    const cmsUInt32Number format = sizeof(T) == 1 ? TYPE_RGB_8 : TYPE_RGB_16;
    cmsHTRANSFORM t = cmsCreateTransform(src, format, dst, format, INTENT_PERCEPTUAL, 0);
    for (auto _ : state) {
        cmsDoTransform(t, in.data(), out.data(), kWidth * kHeight);
        benchmark::DoNotOptimize(out.data());
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HcsMatchPixmap<uint8_t>)
    ->Name("HcsMatchPixmap/rgb8")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LcmsDirect<uint8_t>)
    ->Name("LcmsDirect/rgb8")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HcsMatchPixmap<uint16_t>)
    ->Name("HcsMatchPixmap/rgb16")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LcmsDirect<uint16_t>)
    ->Name("LcmsDirect/rgb16")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
