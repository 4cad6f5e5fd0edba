// The cost of the HCS glue: a profile transform of a 24-megapixel image
// through HCSMatchPixmap (name lookup, module, lcms2) beside the same lcms2
// transform called directly. The ratio of the two is the glue's overhead.
//
// The listing of the system profiles (the folder's enumerator, then each
// profile's header and texts, as the printer profile list asks) is measured
// beside reading each of the profile files once.
//
// The module is taken from MQT_CMM_DIR, else from the build tree beside this
// program (<build>/lib/marquetta/).
#include "vrl/cms/HCS.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Both match benchmarks convert between this same pair, so the ratio of their rates compares two
// ways of doing one conversion.
constexpr const char* kSource = "/usr/share/color/icc/colord/sRGB.icc";
constexpr const char* kTarget = "/usr/share/color/icc/colord/WideGamutRGB.icc";
// At three samples a pixel this is 72,000,000 samples: 72 MB in 8 bits and 144 MB in 16 bits, and
// each match benchmark allocates an output of the same size again.
constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000; // 24 megapixels

// Makes the pixels at the first call for each sample type and keeps them until the program ends,
// so the glue and the direct transform read identical input. The fixed seed gives the same noise
// in every run.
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

// The work is done once and its result kept: later calls return the first answer, a failure
// included. With MQT_CMM_DIR set, no module path is given from here.
bool selectModule() {
    static const bool ok = [] {
        if (std::getenv("MQT_CMM_DIR") == nullptr) {
            // Two steps up from the program's own path: /b/bench/hcs_bench leads to
            // /b/lib/marquetta, whatever the working directory is.
            const auto program = std::filesystem::read_symlink("/proc/self/exe");
            const auto module = program.parent_path().parent_path() / "lib" / "marquetta" /
                                "ChromaweaveCMMC.bundle";
            if (HCSGSetHCCMSModule(module.c_str()) != kHcsNoError)
                return false;
        }
        // Initialisation comes after the module has been chosen, and its result decides the answer
        // when MQT_CMM_DIR is set.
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
    // A path longer than the field is cut to fit and stays terminated.
    std::snprintf(d.location.path, sizeof d.location.path, "%s", path);
    d.interfaceVersion = kHcsInterfaceVersion;
    return d;
}

// Describes interleaved RGB as three channels that start one sample apart in the same buffer. In
// 16 bits they start at bytes 0, 2 and 4, with 6 bytes a pixel and 36,000 a row; in 8 bits at 0, 1
// and 2, with 3 and 18,000. The pixels are not copied, so the buffer must outlive the pixmap.
hcsPixmap pixmap(const void* data, uint16_t bits) {
    hcsPixmap m{};
    m.version = 1;
    m.channelCount = 3;
    // One builder serves the input and the output, so the constness of the input is cast away
    // here.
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
    // The transform is made before the loop, so its cost stays out of the measured time.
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
    // Each iteration counts as 24 megapixels, and the total is divided by the elapsed time: 10
    // iterations in 2 seconds show 120 Mpx/s.
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

template <class T> void BM_LcmsDirect(benchmark::State& state) {
    const auto& in = image<T>();
    std::vector<T> out(in.size());
    cmsHPROFILE src = cmsOpenProfileFromFile(kSource, "r");
    cmsHPROFILE dst = cmsOpenProfileFromFile(kTarget, "r");
    // The format must follow the sample type, since lcms2 steps through the untyped buffers by it
    // alone.
    const cmsUInt32Number format = sizeof(T) == 1 ? TYPE_RGB_8 : TYPE_RGB_16;
    cmsHTRANSFORM t = cmsCreateTransform(src, format, dst, format, INTENT_PERCEPTUAL, 0);
    for (auto _ : state) {
        // The size is in pixels, not in samples or bytes.
        cmsDoTransform(t, in.data(), out.data(), kWidth * kHeight);
        benchmark::DoNotOptimize(out.data());
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
    state.counters["Mpx/s"] = benchmark::Counter(
        double(kWidth) * kHeight / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

constexpr const char* kSystemFolder = "/usr/share/color/icc/";

// The profile files of the system folder, in the enumerator's order.
std::vector<std::string> listedPaths() {
    std::vector<std::string> paths;
    hcsProfileEnumerator e = nullptr;
    // A failure gives an empty list, which the listing benchmark reports as profiles not found.
    if (HCSGetProfileEnumerator(&e, kSystemFolder) != kHcsNoError)
        return paths;
    uint32_t count = 0;
    hcsProfileDescriptor d{};
    // Index 0 asks for the number of profiles, which comes back through the same variable.
    if (HCSGetProfileDescriptor(e, &count, &d) == kHcsNoError) {
        for (uint32_t i = 1; i <= count; ++i) {
            // Profiles are numbered from 1. The call takes a pointer to the index, so it gets a
            // copy and the loop's own counter cannot be changed by it.
            uint32_t index = i;
            if (HCSGetProfileDescriptor(e, &index, &d) == kHcsNoError)
                paths.emplace_back(d.location.path);
        }
    }
    HCSDisposeProfileEnumerator(e);
    return paths;
}

void BM_HcsSystemProfileListing(benchmark::State& state) {
    // The module is selected first because the listing goes through the HCS calls.
    if (!selectModule() || listedPaths().empty()) {
        state.SkipWithError("colour-matching module or system profiles not found");
        return;
    }
    constexpr uint32_t kTexts[] = {0x646d6e64, 0x64657363}; // dmnd desc
    size_t profiles = 0;
    for (auto _ : state) {
        // The folder is enumerated anew in each iteration, as that is part of the cost measured.
        const std::vector<std::string> paths = listedPaths();
        for (const std::string& path : paths) {
            const hcsProfileDescriptor d = fileDescriptor(path.c_str());
            hcsProfileRef p = nullptr;
            if (HCSOpenProfile(&d, &p, kHcsOpenReadOnly) != kHcsNoError)
                continue;
            hcsProfileInfo info{};
            HCSGetProfileInfo(p, &info);
            for (uint32_t tag : kTexts) {
                uint32_t size = 0, length = 0;
                // The first call has no buffer and only asks for the size; the second fills a
                // string of that size. A profile without this text moves on to the next tag and is
                // still closed below.
                if (HCSGetTagText(p, tag, kHcsTextUTF8, &size, &length, nullptr) != kHcsNoError)
                    continue;
                std::string text(size, '\0');
                HCSGetTagText(p, tag, kHcsTextUTF8, &size, &length, text.data());
                benchmark::DoNotOptimize(text.data());
            }
            HCSCloseProfile(p);
        }
        // Counts the paths listed in the last pass, including those whose profile did not open.
        profiles = paths.size();
    }
    state.counters["profiles"] = double(profiles);
}

// The anchor: each of the listed files opened and read once.
void BM_ReadListedFilesOnce(benchmark::State& state) {
    if (!selectModule()) {
        state.SkipWithError("colour-matching module not found");
        return;
    }
    // Listed before the loop, so only the opening and reading of the files is timed.
    const std::vector<std::string> paths = listedPaths();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            // Reads up to 1 MiB at a time into the one buffer, until the end of the file or an
            // error.
            while (::read(fd, buffer.data(), buffer.size()) > 0) {
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

BENCHMARK(BM_HcsSystemProfileListing)
    ->Name("HcsSystemProfileListing")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_ReadListedFilesOnce)
    ->Name("ReadListedFilesOnce")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
// The measurements are registered in pairs, glue then direct, for each sample size. In a full run
// the 8-bit pixels are still held when the 16-bit ones are made, so the inputs alone then take 216
// MB.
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
