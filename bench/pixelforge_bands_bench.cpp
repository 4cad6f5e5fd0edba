// The band operations of a print through Pixelforge: a 24-megapixel 16-bit
// RGB image (6000 x 4000) processed in full-width bands, each band one
// scenario run, the way the print road drives the framework:
//
//   HRP   the pre-print analysis of a 1200 x 800 copy (iplExecuteHdrPrePrint),
//         then every band of 256 rows with 80 rows of real context corrected
//         with the analysed handle;
//   DRP   the depth mask made by analysis of the 1200 x 800 copy, then every
//         band of 256 rows sharpened under it (the mask brought to the band);
//         and the bands alone, under a mask made before the timing;
//   CRP   every band of 256 rows through the contrast engine;
//   all   the three in a row over the whole image: HRP bands, then DRP bands
//         over the HRP result, then CRP bands over that; also over a
//         camera's photo of 48 (8000 x 6000) and 61 megapixels (9504 x
//         6336), whose analyses take a copy of the size the pipeline
//         chooses (a long side of 1200: 1200 x 900 and 1200 x 800).
//
// The program's own work, the 1200 x 800 copy and the bands' rows copied
// into the assembled image, runs on the pool at the same thread count as
// the framework, as a caller on every core does. Each runs at one thread (MQT_THREADS=1) and on all
// of the machine's threads (the engines alone also on eight, so that a machine of more cores still
// shows the eight-core figure), and reports megapixels per second of the 24-megapixel image and the
// peak resident memory of the process during that benchmark beyond the images the program itself
// holds (the high-water mark is reset before each one where the system allows it), and the same
// beyond the process's own memory once its engines are loaded (engines/image). Beside them, as
// the anchor, one libjpeg-turbo decode of the same photo stored as an 8-bit JPEG.
//
// The colour module and the engine resources are taken from MQT_CMM_DIR and
// MQT_RESOURCE_DIR, else from the build tree beside this program.
#include "ipl/PixelforgeApi.h"

#include "mqt_test/PrinterProfile.h"

#include "vrl/core/ParallelFor.h"

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ipl;

// The photo of the benchmark running: 24 megapixels (6000 x 4000), or a
// camera's 48 (8000 x 6000) or 61 (9504 x 6336).
uint32_t gWidth = 6000;
uint32_t gHeight = 4000;
constexpr uint32_t kBandRows = 256;
// The handle requests' values (filter 0 in the seventh), and the band
// set-up of the band records (output resolutions 300 dpi).
constexpr uint32_t kFilter0[7] = {0, 0, 0, 0, 0, 0, 0};
constexpr uint32_t kBandValues[7] = {0, 0, 256, 256, 0, 300, 300};

namespace fs = std::filesystem;

void PointAtBuildTree() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("MQT_CMM_DIR", (build / "lib" / "marquetta").c_str(), 0);
    setenv("MQT_RESOURCE_DIR", (build / "share" / "marquetta").c_str(), 0);
}

void* Library() {
    static void* handle = [] {
        PointAtBuildTree();
        void* h = nullptr;
        return iplInitialize(&h) == 0 ? h : nullptr;
    }();
    return handle;
}

// An RGB printer profile whose black prints at about 1 % of white, written
// into the user's cache folder (the HDR record reads it from a file).
std::string PrinterProfilePath() {
    static const std::string path = [] {
        const std::vector<uint8_t> bytes = mqt_test::printerProfile();
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        const fs::path base = cache != nullptr && *cache != '\0'
                                  ? fs::path(cache)
                                  : fs::path(home != nullptr ? home : ".") / ".cache";
        const fs::path dir = base / "marquetta" / "bench";
        fs::create_directories(dir);
        fs::permissions(base / "marquetta", fs::perms::owner_all, fs::perm_options::replace);
        const fs::path file = dir / "printer.icc";
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file.string();
    }();
    return path;
}

// Photo-like HDR content: smooth shading, a bright window, texture, noise;
// made for the photo's size, the last one kept.
const std::vector<uint16_t>& Scene() {
    static std::vector<uint16_t> v;
    static uint64_t made = 0;
    const uint64_t size = uint64_t(gWidth) << 32 | gHeight;
    if (made == size)
        return v;
    v.assign(size_t(gWidth) * gHeight * 3, 0);
    made = size;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> noise(-600, 600);
    for (uint32_t y = 0; y < gHeight; ++y)
        for (uint32_t x = 0; x < gWidth; ++x) {
            const double u = double(x) / gWidth, w = double(y) / gHeight;
            const bool window = u > 0.55 && u < 0.9 && w > 0.1 && w < 0.6;
            const double s = std::sin(u * 9 + w * 4);
            const double level = window ? 0.6 + 0.4 * w : 0.05 + 0.2 * s * s;
            const double tex = ((x / 3 + y / 3) % 2) ? 1.0 : 0.93;
            for (int k = 0; k < 3; ++k)
                v[(size_t(y) * gWidth + x) * 3 + k] = uint16_t(
                    std::clamp(level * tex * (1.0 - 0.1 * k) * 65535 + noise(rng), 0.0, 65535.0));
        }
    return v;
}

// The size of the copy the analyses are made on, as the pipeline chooses
// it (ImageManager::reductionImageSize): a long side of exactly 1200
// pixels, the largest the HDR analysis takes and the only one the depth
// analysis takes, the other side in proportion, truncated. For 24
// megapixels that is every fifth pixel; for a camera's 48 or 61 a fifth
// would be 1600 or 1900 pixels long, which both analyses refuse.
IplSize AnalysisSize() {
    const uint64_t longSide = std::max(gWidth, gHeight);
    return IplSize{uint32_t(uint64_t(gWidth) * 1200 / longSide),
                   uint32_t(uint64_t(gHeight) * 1200 / longSide)};
}

// The photo's pixels nearest the analysis copy's, its rows on the pool.
std::vector<uint16_t> Reduced(const std::vector<uint16_t>& px) {
    const IplSize size = AnalysisSize();
    const uint32_t w = size.width, h = size.height;
    std::vector<uint16_t> out(size_t(w) * h * 3);
    vrl::ParallelRange(0, h, w, [&](int64_t first, int64_t last) {
        for (uint32_t y = uint32_t(first); y < uint32_t(last); ++y) {
            const size_t sy = size_t(y) * gHeight / h;
            for (uint32_t x = 0; x < w; ++x)
                std::memcpy(&out[(size_t(y) * w + x) * 3],
                            &px[(sy * gWidth + size_t(x) * gWidth / w) * 3], 6);
        }
    });
    return out;
}

// The analysis copy as an engine image.
struct AnalysisCopy {
    std::vector<uint16_t> pixels;
    IplImage image() const {
        const IplSize size = AnalysisSize();
        return IplImage(pixels.data(), pixels.size() * 2, size, kIplRGB16, 0, nullptr, 0);
    }
};

// What failed in the run, for its error.
const char* gFailure = "a band failed";

IplImage Rgb16(const uint16_t* px, uint32_t width, uint32_t height) {
    return IplImage(px, size_t(width) * height * 6, IplSize{width, height}, kIplRGB16, 0, nullptr,
                    0);
}

IplHRPParam HdrRecord(IplHRPProcessType type) {
    return IplHRPParam(type, PrinterProfilePath(), nullptr, 0, IplBandHdrInfo{1, 0.05f, 1000.0f},
                       kIplLuminance100, 508.0, 338.7, IplPrintColorMode{}, kIplPerceptual, false,
                       true, true);
}

// One band of the whole image: rows y0 .. y1 - 1, cut with up to `context`
// rows of real context above and below.
struct Band {
    uint32_t y0, y1, cy0, cy1;
    uint32_t rows() const { return y1 - y0; }
    uint32_t cutRows() const { return cy1 - cy0; }
};

Band BandAt(uint32_t y0, uint32_t context) {
    const uint32_t y1 = std::min(gHeight, y0 + kBandRows);
    return Band{y0, y1, y0 >= context ? y0 - context : 0, std::min(gHeight, y1 + context)};
}

// Copies rows of the whole width into the assembled image, in pieces of
// rows on the pool (MQT_THREADS), as a caller on every core does.
void CopyRows(uint16_t* to, const uint8_t* from, uint32_t rows) {
    const size_t rowBytes = size_t(gWidth) * 6;
    vrl::ParallelRange(0, rows, int64_t(rowBytes), [&](int64_t first, int64_t last) {
        std::memcpy(reinterpret_cast<uint8_t*>(to) + size_t(first) * rowBytes,
                    from + size_t(first) * rowBytes, size_t(last - first) * rowBytes);
    });
}

// Runs one operation over every band of `in` and assembles the bands'
// rows into `out`; false when a band fails.
template <class MakeOperation>
bool RunBands(void* lib, const std::vector<uint16_t>& in, std::vector<uint16_t>& out,
              uint32_t context, MakeOperation make) {
    void* scenario = nullptr;
    if (iplScenarioInitialize(lib, &scenario) != 0)
        return false;
    bool ok = true;
    for (uint32_t y0 = 0; y0 < gHeight && ok; y0 += kBandRows) {
        const Band b = BandAt(y0, context);
        const IplImage piece = Rgb16(&in[size_t(b.cy0) * gWidth * 3], gWidth, b.cutRows());
        IplImage result;
        ok = iplScenarioInitialize(lib, &scenario) == 0 &&
             iplScenarioAppend(lib, scenario, make(b)) == 0 &&
             iplScenarioExecute(lib, scenario, piece, &result, {}) == 0 &&
             result.imageSize().height == b.cutRows();
        if (ok)
            CopyRows(&out[size_t(b.y0) * gWidth * 3],
                     result.data() + size_t(b.y0 - b.cy0) * gWidth * 6, b.rows());
    }
    iplScenarioTerminate(lib, scenario);
    return ok;
}

// The band cut of a full-width band for the 256 x 256 unit engines.
FilterImageCreateParam UnitCut(const Band& b) {
    return FilterImageCreateParam{
        0, b.y0 - b.cy0, (gWidth + 255) / 256, (b.rows() + 255) / 256, 1, 1, 1, 1};
}

// Places a depth or contrast record on a full-width band: the engine's
// handle and band layout, the band's rows of the whole image, the band
// values and the unit cut.
template <class Record>
void PlaceOnBand(Record& p, int32_t id, const IplFilterBandParam& band, const Band& b) {
    p.handleId = id;
    p.bandParam = band;
    p.sourceSize = p.scaledSize = IplSize{gWidth, gHeight};
    p.bandScaledSize = IplSize{gWidth, b.cutRows()};
    p.sourceRect = p.scaledRect = IplRect{0, b.cy0, gWidth, b.cutRows()};
    std::copy(kBandValues, kBandValues + 7, p.bandValues);
    p.filterImageCreateParam = UnitCut(b);
}

bool HrpBands(void* lib, const std::vector<uint16_t>& in, std::vector<uint16_t>& out) {
    // The reduced copy is let go once analysed, as the print road does.
    int32_t id = -1;
    if (iplExecuteHdrPrePrint(lib, HdrRecord(kIplHRPPrePrint), AnalysisCopy{Reduced(in)}.image(),
                              &id) != 0) {
        gFailure = "the HDR analysis failed";
        return false;
    }
    IplFilterBandParam band;
    void* handle = iplGetHrpHandle(lib, id);
    bool ok = iplGetBandParameterHRP(lib, id, &band) == 0;
    ok = ok && RunBands(lib, in, out, band.marginTop, [&](const Band& b) {
             IplHRPParam p = HdrRecord(kIplHRPBand);
             p.setAnalizedHrpHandle(handle);
             p.setBandParam(band);
             p.setFullImageSize_px_(IplSize{gWidth, gHeight});
             p.setBandRect_px(IplRect{0, b.cy0, gWidth, b.cutRows()});
             p.setFilterImageCreateParam(
                 FilterImageCreateParam{0, b.y0 - b.cy0, gWidth, b.rows(), 0, 1, 0, 1});
             return IplOperation(std::move(p));
         });
    iplReleaseHandleId(lib, id);
    return ok;
}

// The depth mask by analysis of the reduced copy, in a scenario of its own;
// the copy is let go once analysed.
bool DrpMask(void* lib, const std::vector<uint16_t>& in, IplImage& mask) {
    IplDRPParam create;
    create.processType = kIplDRPMaskCreate;
    void* scenario = nullptr;
    const bool ok =
        iplScenarioInitialize(lib, &scenario) == 0 &&
        iplScenarioAppend(lib, scenario, IplOperation(create)) == 0 &&
        iplScenarioExecute(lib, scenario, AnalysisCopy{Reduced(in)}.image(), &mask, {}) == 0;
    iplScenarioTerminate(lib, scenario);
    if (!ok)
        gFailure = "the depth analysis failed";
    return ok;
}

// Every band of 256 rows sharpened under the mask.
bool DrpBandsUnder(void* lib, IplImage& mask, const std::vector<uint16_t>& in,
                   std::vector<uint16_t>& out) {
    int32_t id = -1;
    IplFilterBandParam band;
    bool ok = iplGetBandParameterDRP(lib, kFilter0, &id, nullptr, &band) == 0;
    ok = ok && RunBands(lib, in, out, band.marginTop, [&](const Band& b) {
             IplDRPParam p;
             p.processType = kIplDRPMainAnalysis;
             PlaceOnBand(p, id, band, b);
             p.maskImage = &mask;
             return IplOperation(p);
         });
    iplReleaseHandleId(lib, id);
    return ok;
}

bool DrpBands(void* lib, const std::vector<uint16_t>& in, std::vector<uint16_t>& out) {
    IplImage mask;
    return DrpMask(lib, in, mask) && DrpBandsUnder(lib, mask, in, out);
}

bool CrpBands(void* lib, const std::vector<uint16_t>& in, std::vector<uint16_t>& out) {
    int32_t id = -1;
    IplFilterBandParam band;
    bool ok = iplGetBandParameterCRP(lib, &band) == 0 && iplGetHandleIdCRP(lib, kFilter0, &id) == 0;
    ok = ok && RunBands(lib, in, out, band.marginTop, [&](const Band& b) {
             IplCRPParam p;
             PlaceOnBand(p, id, band, b);
             return IplOperation(p);
         });
    iplReleaseHandleId(lib, id);
    return ok;
}

// The process's resident high-water mark, reset where the system allows.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's resident memory now, in MiB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The process's own resident memory once the engines are loaded and warmed
// up, before any image is made: its code, libraries and the engines' tables.
double gProcessMB = 0;

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The photo of `megapixels` (24, 48 or 61).
void SetPhoto(int64_t megapixels) {
    gWidth = megapixels == 61 ? 9504 : megapixels == 48 ? 8000 : 6000;
    gHeight = megapixels == 61 ? 6336 : megapixels == 48 ? 6000 : 4000;
}

// Runs on state.range(0) threads (0: all of the machine's), on the photo of
// `megapixels`; images is the
// number of whole 16-bit images the run itself holds besides the scene.
// Those images are made and written once before the timing starts, as the
// anchor's output buffer is: the first touch of fresh memory is the
// system's cost, not the framework's, and it is large on some machines.
template <class Run>
void Measure(benchmark::State& state, int images, Run run, int64_t megapixels = 24) {
    SetPhoto(megapixels);
    void* lib = Library();
    if (lib == nullptr) {
        state.SkipWithError("colour-matching module not found");
        return;
    }
    if (state.range(0) > 0) {
        setenv("MQT_THREADS", std::to_string(state.range(0)).c_str(), 1);
    } else {
        unsetenv("MQT_THREADS");
    }
    const std::vector<uint16_t>& scene = Scene();
    std::vector<std::vector<uint16_t>> held;
    for (int i = 0; i < images; ++i)
        held.emplace_back(scene.size());
    ResetPeak();
    for (auto _ : state) {
        gFailure = "a band failed";
        if (!run(lib, scene, held)) {
            state.SkipWithError(gFailure);
            break;
        }
        benchmark::DoNotOptimize(held.back().data());
    }
    unsetenv("MQT_THREADS");
    const double imageMB = double(scene.size()) * 2 / (1024.0 * 1024.0);
    state.counters["MP/s"] = benchmark::Counter(double(gWidth) * gHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = PeakMegabytes();
    // Beyond the scene and the output images the run holds, in source images.
    state.counters["extra/image"] = (PeakMegabytes() - imageMB * (1 + images)) / imageMB;
    // The same beyond the process's own memory as well: what the engines
    // hold at their peak.
    state.counters["engines/image"] =
        (PeakMegabytes() - gProcessMB - imageMB * (1 + images)) / imageMB;
}

// The scene as an 8-bit JPEG (quality 90). The anchor encodes it for
// itself and lets it go: held for the whole run, its bytes would count in
// the later benchmarks' peak memory as the chain's.
std::vector<unsigned char> Jpeg() {
    const std::vector<uint16_t>& px = Scene();
    std::vector<unsigned char> rgb(px.size());
    for (size_t i = 0; i < px.size(); ++i)
        rgb[i] = static_cast<unsigned char>(px[i] >> 8);
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&c, &out, &length);
    c.image_width = gWidth;
    c.image_height = gHeight;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = &rgb[size_t(c.next_scanline) * gWidth * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<unsigned char> v(out, out + length);
    jpeg_destroy_compress(&c);
    std::free(out);
    return v;
}

// The anchor: one libjpeg-turbo decode of the photo as an 8-bit JPEG.
void BM_JpegDecode24MP(benchmark::State& state) {
    SetPhoto(24);
    const std::vector<unsigned char> jpeg = Jpeg();
    std::vector<unsigned char> rgb(size_t(gWidth) * gHeight * 3);
    for (auto _ : state) {
        jpeg_decompress_struct d{};
        jpeg_error_mgr err{};
        d.err = jpeg_std_error(&err);
        jpeg_create_decompress(&d);
        jpeg_mem_src(&d, jpeg.data(), jpeg.size());
        jpeg_read_header(&d, TRUE);
        d.out_color_space = JCS_RGB;
        jpeg_start_decompress(&d);
        while (d.output_scanline < d.output_height) {
            JSAMPROW row = &rgb[size_t(d.output_scanline) * gWidth * 3];
            jpeg_read_scanlines(&d, &row, 1);
        }
        jpeg_finish_decompress(&d);
        jpeg_destroy_decompress(&d);
        benchmark::DoNotOptimize(rgb.data());
    }
    state.counters["MP/s"] = benchmark::Counter(double(gWidth) * gHeight / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

using Images = std::vector<std::vector<uint16_t>>;

void BM_PixelforgeHrpBands24MP(benchmark::State& state) {
    Measure(state, 1, [](void* lib, const std::vector<uint16_t>& in, Images& out) {
        return HrpBands(lib, in, out[0]);
    });
}
void BM_PixelforgeDrpBands24MP(benchmark::State& state) {
    Measure(state, 1, [](void* lib, const std::vector<uint16_t>& in, Images& out) {
        return DrpBands(lib, in, out[0]);
    });
}
// The depth bands alone: the mask is made once, before the timing.
void BM_PixelforgeDrpBandsAlone24MP(benchmark::State& state) {
    SetPhoto(24);
    static IplImage mask = [] {
        IplImage m;
        if (void* lib = Library())
            DrpMask(lib, Scene(), m);
        return m;
    }();
    Measure(state, 1, [](void* lib, const std::vector<uint16_t>& in, Images& out) {
        return mask.data() != nullptr && DrpBandsUnder(lib, mask, in, out[0]);
    });
}
void BM_PixelforgeCrpBands24MP(benchmark::State& state) {
    Measure(state, 1, [](void* lib, const std::vector<uint16_t>& in, Images& out) {
        return CrpBands(lib, in, out[0]);
    });
}
void BM_PixelforgeHrpDrpCrpBands24MP(benchmark::State& state) {
    // The HDR result, the depth result and the contrast result.
    Measure(state, 3, [](void* lib, const std::vector<uint16_t>& in, Images& out) {
        return HrpBands(lib, in, out[0]) && DrpBands(lib, out[0], out[1]) &&
               CrpBands(lib, out[1], out[2]);
    });
}

// The three in a row over a camera's photo of 48 or 61 megapixels, the
// analyses on the copy of the pipeline's size.
void BM_PixelforgeHrpDrpCrpBandsCamera(benchmark::State& state) {
    Measure(
        state, 3,
        [](void* lib, const std::vector<uint16_t>& in, Images& out) {
            return HrpBands(lib, in, out[0]) && DrpBands(lib, out[0], out[1]) &&
                   CrpBands(lib, out[1], out[2]);
        },
        state.range(1));
}

// Argument: threads (1, 8, and 0 for all of the machine's).
BENCHMARK(BM_JpegDecode24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
// One run each of the whole image, in seconds of real time; the CPU time is
// the process's, every thread's, which beside the real time shows how many
// cores the run had.
void OnceEach(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
}
// On one thread, on eight and on all of the machine's.
void AtOneEightAndAll(benchmark::internal::Benchmark* b) {
    OnceEach(b->Arg(1)->Arg(8)->Arg(0));
}

BENCHMARK(BM_PixelforgeHrpBands24MP)->Apply(AtOneEightAndAll);
BENCHMARK(BM_PixelforgeDrpBands24MP)->Apply(AtOneEightAndAll);
BENCHMARK(BM_PixelforgeDrpBandsAlone24MP)->Apply(AtOneEightAndAll);
BENCHMARK(BM_PixelforgeCrpBands24MP)->Apply(AtOneEightAndAll);
BENCHMARK(BM_PixelforgeHrpDrpCrpBands24MP)->Arg(1)->Arg(0)->Apply(OnceEach);
// Arguments: threads (all of the machine's), megapixels.
BENCHMARK(BM_PixelforgeHrpDrpCrpBandsCamera)->Args({0, 48})->Args({0, 61})->Apply(OnceEach);

} // namespace

// The engines silence the standard output stream when they start; the
// report is written to it, so it is given back once they have started.
int main(int argc, char** argv) {
    std::streambuf* console = std::cout.rdbuf();
    void* lib = Library();
    if (lib != nullptr) {
        int32_t drp = -1, crp = -1, hrp = -1;
        IplFilterBandParam band;
        iplGetBandParameterDRP(lib, kFilter0, &drp, nullptr, &band);
        iplGetHandleIdCRP(lib, kFilter0, &crp);
        const std::vector<uint16_t> tiny(48 * 32 * 3, 20000);
        iplExecuteHdrPrePrint(lib, HdrRecord(kIplHRPPrePrint), Rgb16(tiny.data(), 48, 32), &hrp);
        for (int32_t id : {drp, crp, hrp})
            iplReleaseHandleId(lib, id);
    }
    gProcessMB = ResidentMegabytes();
    std::cout.rdbuf(console);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
