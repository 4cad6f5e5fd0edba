// The job-parameter to RAVO-parameter tables. Most keep the number; the roll
// margin, cutting type, cut speed and drying times reorder it, and the
// compression becomes the SGRaster data mode.
#include "dp/rasterprint/ComDumpParamToRAVOParam.h"

#include <cstdint>
#include <utility>

namespace dp::print {

namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

template <std::size_t N> struct Table { Pair rows[N]; };

// The rows 0..N-1 mapped onto themselves.
template <std::size_t N> constexpr Table<N> identity() {
    Table<N> t{};
    for (std::uint32_t i = 0; i < N; ++i)
        t.rows[i] = {i, i};
    return t;
}

template <class Out, std::size_t N> bool lookUp(const Table<N>& table, std::uint32_t in, Out* out) {
    for (const Pair& row : table.rows) {
        if (row.first == in) {
            if (out != nullptr)
                *out = static_cast<Out>(row.second);
            return true;
        }
    }
    return false;
}

constexpr auto kJobExecutionMode = identity<3>();
constexpr auto kJobTiming = identity<2>();
constexpr auto kHostEnvironment = identity<7>();
constexpr auto kPaperSizeDetection = identity<2>();
constexpr auto kPaperSize = identity<89>();
constexpr auto kInputBin = identity<12>();
constexpr auto kPrintPurpose = identity<4>();
constexpr auto kPrintQuality = identity<5>();
constexpr auto kColorIntent = identity<3>();
constexpr Table<4> kRollMargin{{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};
constexpr Table<3> kCuttingType{{{0, 0}, {1, 2}, {2, 1}}};
constexpr Table<4> kCutSpeed{{{0, 2}, {1, 1}, {2, 3}, {3, 0}}};
constexpr auto kClearCoat = identity<4>();
constexpr auto kPrintHead = identity<2>();
constexpr Table<9> kDryingTimePages{
    {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 0}}};
constexpr Table<7> kDryingTimeScans{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}}};
constexpr auto kCalibration = identity<3>();
constexpr auto kPaperGap = identity<2>();
constexpr auto kSendFormat = identity<13>();
constexpr Table<2> kCompress{{{0, SGL_COMPRESS_MODE0}, {1, SGL_COMPRESS_MODE3}}};

template <class In> std::uint32_t key(In in) {
    return static_cast<std::uint32_t>(in);
}

} // namespace

bool ComDumpParamToRAVOParam(COMDUMP_JOB_EXE_MODE in, tagRavoJobExecutionMode* out) {
    return lookUp(kJobExecutionMode, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_JOB_EXE_TIMING in, tagRavoJobTiming* out) {
    return lookUp(kJobTiming, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_HOST_ENVIRONMENT in, tagRavoHostEnvironment* out) {
    return lookUp(kHostEnvironment, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PAPER_SIZE_DETECTION in, tagRavoPaperSizeDetection* out) {
    return lookUp(kPaperSizeDetection, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PAPERSIZE in, tagRavoPapersize* out) {
    return lookUp(kPaperSize, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_INPUTBIN in, tagRavoInputbin* out) {
    return lookUp(kInputBin, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PRINT_PURPOSE in, tagRavoPrintPurpose* out) {
    return lookUp(kPrintPurpose, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PRINTQUALITY in, tagRavoPrintquality* out) {
    return lookUp(kPrintQuality, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_COLOR_INTENT in, tagRavoColorIntent* out) {
    return lookUp(kColorIntent, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_ROLL_MARGIN in, tagRavoRollMargin* out) {
    return lookUp(kRollMargin, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_CUTTING_TYPE in, tagRavoCuttingType* out) {
    return lookUp(kCuttingType, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_CUTSPEED in, tagRavoCutspeed* out) {
    return lookUp(kCutSpeed, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_CLEARCOAT in, tagRavoClearcoat* out) {
    return lookUp(kClearCoat, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PRINTHEAD in, tagRavoPrinthead* out) {
    return lookUp(kPrintHead, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_DRYINGTIME_PAGES in, tagRavoDryingtimePages* out) {
    return lookUp(kDryingTimePages, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_DRYINGTIME_SCANS in, tagRavoDryingtimeScans* out) {
    return lookUp(kDryingTimeScans, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_CALIBRATION in, tagRavoCalibration* out) {
    return lookUp(kCalibration, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_PAPERGAP in, tagRavoPapergap* out) {
    return lookUp(kPaperGap, key(in), out);
}
bool ComDumpParamToRAVOParam(COMDUMP_SEND_FORMAT in, tagRavoSendFormat* out) {
    return lookUp(kSendFormat, std::uint32_t{static_cast<std::uint16_t>(in)}, out);
}
bool ComDumpParamToRAVOParam(COMDUMP_COMPRESS in, tagSglCompress* out) {
    return lookUp(kCompress, std::uint32_t{static_cast<std::uint16_t>(in)}, out);
}

} // namespace dp::print
