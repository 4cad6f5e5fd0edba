// The JPEG reader on libjpeg-turbo. libjpeg reports fatal errors through a
// handler that must not return; ours jumps back to the guarded call that was
// running. Every libjpeg call is made inside one of the small guarded
// functions below, which hold no C++ objects, so the jump skips no
// destructor. A file that ends before its scans do, which libjpeg only
// warns about (and pads with grey), is fatal here: the end of the file
// counts only where the scans' data is whole (a file that lacks no more
// than its end marker, as some cameras and short transfers leave it);
// other warnings are counted and ignored. Nothing is printed. Files beyond the limits of
// ImageFileReader.h (pixels, memory) are refused as too large, those of too many scans as
// unreadable.
#include "ImageFileReader.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
// jerror.h after jpeglib.h: it needs its types.
#include <jerror.h>
#include <thread>
#include <vector>

namespace qmk::model::imagefile {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool endOfFile = false; // libjpeg met the file's end and read on with an end marker
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        // At the end of the file libjpeg goes on as if an end marker stood
        // there: harmless while no data was missing. Any complaint after it
        // (a scan that needed more data, a restart marker not found) means
        // the file was cut.
        if (err->endOfFile) {
            errorExit(cinfo);
        }
        if (cinfo->err->msg_code == JWRN_JPEG_EOF) {
            err->endOfFile = true;
        }
        ++cinfo->err->num_warnings;
    }
}

void outputMessage(j_common_ptr) {}

// Called by libjpeg as it goes; a file of more scans than we take is fatal.
void countScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
        errorExit(cinfo);
    }
}

// The decompressor with its file and error manager; destroyed whole.
struct Jpeg {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    std::FILE* file = nullptr;
    bool created = false;
};

bool guardedCreate(Jpeg* j) {
    j->cinfo.err = jpeg_std_error(&j->err.base);
    j->err.base.error_exit = errorExit;
    j->err.base.emit_message = emitMessage;
    j->err.base.output_message = outputMessage;
    if (setjmp(j->err.jump)) {
        return false;
    }
    jpeg_create_decompress(&j->cinfo);
    j->created = true;
    j->cinfo.mem->max_memory_to_use = static_cast<long>(kMaxDecoderMemory);
    j->progress.progress_monitor = countScans;
    j->cinfo.progress = &j->progress;
    jpeg_stdio_src(&j->cinfo, j->file);
    return true;
}

// The memory of the whole-image coefficient buffer a progressive or
// multi-scan file needs (libjpeg's rows of blocks, rounded up to the
// sampling factors); 0 for a single-scan file, which is decoded row by row.
uint64_t coefficientBytes(const jpeg_decompress_struct& c) {
    if (!c.progressive_mode && c.comps_in_scan >= c.num_components) {
        return 0;
    }
    uint64_t bytes = 0;
    for (int i = 0; i < c.num_components; ++i) {
        const jpeg_component_info& component = c.comp_info[i];
        const auto roundUp = [](uint64_t value, int factor) {
            const auto f = static_cast<uint64_t>(std::max(factor, 1));
            return (value + f - 1) / f * f;
        };
        bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
                 roundUp(component.height_in_blocks, component.v_samp_factor) * sizeof(JBLOCK);
    }
    return bytes;
}

bool guardedReadHeader(Jpeg* j) {
    if (setjmp(j->err.jump)) {
        return false;
    }
    jpeg_save_markers(&j->cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&j->cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&j->cinfo, TRUE);
    return true;
}

// Decodes the whole file at an eighth of its size, which reads every scan's
// data to its end: false where a scan ends early or a progressive file
// stops before its last refinement of every coefficient.
bool guardedWholeScans(Jpeg* j) {
    if (setjmp(j->err.jump)) {
        return false;
    }
    jpeg_decompress_struct* c = &j->cinfo;
    c->scale_num = 1;
    c->scale_denom = 8;
    c->out_color_space = c->jpeg_color_space == JCS_CMYK || c->jpeg_color_space == JCS_YCCK
                             ? JCS_CMYK
                         : c->num_components == 1 ? JCS_GRAYSCALE
                                                  : JCS_RGB;
    jpeg_start_decompress(c);
    // libjpeg's own row, freed with the decode.
    JSAMPARRAY rows = (*c->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(c), JPOOL_IMAGE,
                                              c->output_width * c->output_components, 1);
    JSAMPROW line = rows[0];
    while (c->output_scanline < c->output_height) {
        if (jpeg_read_scanlines(c, &line, 1) != 1) {
            return false;
        }
    }
    if (c->progressive_mode && j->err.endOfFile) {
        for (int component = 0; component < c->num_components; ++component) {
            for (int k = 0; k < DCTSIZE2; ++k) {
                if (c->coef_bits[component][k] != 0) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Whether the file's last two bytes are an end marker.
bool endsWithEndMarker(std::FILE* file) {
    unsigned char last[2] = {};
    return std::fseek(file, -2, SEEK_END) == 0 && std::fread(last, 1, 2, file) == 2 &&
           last[0] == 0xFF && last[1] == 0xD9;
}

// The profile in libjpeg's allocation (freed by the caller), or none.
bool guardedReadProfile(Jpeg* j, JOCTET** profile, unsigned int* length) {
    if (setjmp(j->err.jump)) {
        return false;
    }
    return jpeg_read_icc_profile(&j->cinfo, profile, length) != FALSE;
}

// Rows libjpeg has decoded (read or skipped) in this process.
std::atomic<uint64_t> rowsDecoded{0};

struct DecodeRequest {
    unsigned int scale = 8; // eighths
    J_COLOR_SPACE colorSpace = JCS_RGB;
    JDIMENSION left = 0, top = 0, width = 0, height = 0; // in scaled pixels
    uint8_t* out = nullptr;
    size_t rowBytes = 0;
    JSAMPLE* rowBuffer = nullptr; // one row of the scaled image
};

// A decode that stays running between reads: its scale and columns, and
// where libjpeg's crop put the requested columns.
struct RunningDecode {
    bool on = false;
    unsigned int scale = 8;
    JDIMENSION left = 0, width = 0;
    size_t skipColumns = 0;
    bool direct = false; // the crop is exactly the requested columns
};

// Starts the decode at the request's scale and columns.
bool guardedStart(Jpeg* j, const DecodeRequest* r, RunningDecode* running) {
    if (setjmp(j->err.jump)) {
        return false;
    }
    jpeg_decompress_struct* c = &j->cinfo;
    c->scale_num = r->scale;
    c->scale_denom = 8;
    c->out_color_space = r->colorSpace;
    jpeg_start_decompress(c);
    // Only the columns we need: libjpeg widens the crop to whole blocks.
    // The crop starts a block or more before them and ends after them, so
    // that the colour upsampling at the crop's edges, which has no
    // neighbours there, touches none of them: the columns are those of the
    // whole row.
    constexpr JDIMENSION kEdge = 16;
    JDIMENSION cropLeft = r->left > kEdge ? r->left - kEdge : 0;
    JDIMENSION cropWidth =
        std::min<JDIMENSION>(c->output_width - cropLeft, r->left + r->width + kEdge - cropLeft);
    if (cropWidth < c->output_width) {
        jpeg_crop_scanline(c, &cropLeft, &cropWidth);
    } else {
        cropLeft = 0;
        cropWidth = c->output_width;
    }
    running->on = true;
    running->scale = r->scale;
    running->left = r->left;
    running->width = r->width;
    running->skipColumns = r->left - cropLeft;
    running->direct = running->skipColumns == 0 && cropWidth == r->width;
    return true;
}

// Reads the running decode's rows from its next row (skipping down to
// `from` first) to the request's end, into the request's rows from `from`.
bool guardedRead(Jpeg* j, const DecodeRequest* r, const RunningDecode* running, JDIMENSION from) {
    if (setjmp(j->err.jump)) {
        return false;
    }
    jpeg_decompress_struct* c = &j->cinfo;
    const size_t components = static_cast<size_t>(c->output_components);
    // Only the rows we need.
    if (from > c->output_scanline) {
        const JDIMENSION skip = from - c->output_scanline;
        jpeg_skip_scanlines(c, skip);
        rowsDecoded += skip;
    }
    for (JDIMENSION row = from - r->top; row < r->height;) {
        uint8_t* target = r->out + row * r->rowBytes;
        JSAMPROW line = running->direct ? target : r->rowBuffer;
        if (jpeg_read_scanlines(c, &line, 1) != 1) {
            ERREXIT(c, JERR_INPUT_EOF);
        }
        ++rowsDecoded;
        if (!running->direct) {
            std::memcpy(target, r->rowBuffer + running->skipColumns * components,
                        r->width * components);
        }
        ++row;
    }
    return true;
}

void guardedAbort(Jpeg* j) {
    if (setjmp(j->err.jump)) {
        return;
    }
    jpeg_abort_decompress(&j->cinfo);
}

class JpegFileReader final : public ImageFileReader {
public:
    ~JpegFileReader() override {
        settleAhead();
        if (jpeg_.created) {
            jpeg_destroy_decompress(&jpeg_.cinfo);
        }
        if (jpeg_.file) {
            std::fclose(jpeg_.file);
        }
    }

    ReadStatus open(const std::string& path);
    ReadStatus readPixels(const PixelRegion& region, uint32_t minWidth, uint32_t minHeight,
                          DecodedPixels* out) override;
    bool readsOn(const PixelRegion& region, uint32_t minWidth, uint32_t minHeight) const override;
    bool decodeRunning() const override { return running_.on; }
    void readAhead() override;
    void wholeSize(uint32_t* width, uint32_t* height) const override {
        PixelRegion scaled;
        const unsigned int m =
            chooseScale({0, 0, info_.width, info_.height}, info_.width, info_.height, &scaled);
        *width = static_cast<uint32_t>((uint64_t{info_.width} * m + 7) / 8);
        *height = static_cast<uint32_t>((uint64_t{info_.height} * m + 7) / 8);
    }

private:
    void readResolution();
    // The scaled region: the smallest scale at which it keeps minWidth ×
    // minHeight (or the whole image the size wanted, when one is), or full
    // size.
    unsigned int chooseScale(const PixelRegion& region, uint32_t minWidth, uint32_t minHeight,
                             PixelRegion* scaled) const;
    // Ends the running decode and goes back to the file's start.
    bool rewind();
    // Waits for the rows read ahead and adds them to the last read's rows.
    void settleAhead();

    Jpeg jpeg_;
    J_COLOR_SPACE outColorSpace_ = JCS_UNKNOWN;
    RunningDecode running_;
    // The rows of the last read, top first, for a next read that overlaps it.
    std::vector<uint8_t> kept_;
    uint32_t keptTop_ = 0;
    uint32_t keptRows_ = 0;
    // The rows of the last read, which a read ahead reads as many of.
    uint32_t lastTop_ = 0;
    uint32_t lastRows_ = 0;
    // The rows decoded ahead, below the last read's; the thread alone
    // touches the decode while it runs.
    struct Ahead {
        std::thread thread;
        DecodeRequest request;
        std::unique_ptr<uint8_t[]> rows;
        std::vector<JSAMPLE> rowBuffer;
        bool read = false;
    };
    Ahead ahead_;
};

// The resolution of the EXIF block's first directory (XResolution 282,
// YResolution 283, ResolutionUnit 296), each axis only when present and
// meaningful. Every read stays inside the segment.
void exifResolution(const uint8_t* data, size_t size, std::optional<double>* dpiX,
                    std::optional<double>* dpiY) {
    static const uint8_t header[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (size < 14 || std::memcmp(data, header, 6) != 0) {
        return;
    }
    const uint8_t* tiff = data + 6;
    const size_t length = size - 6;
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!big && !(tiff[0] == 'I' && tiff[1] == 'I')) {
        return;
    }
    auto u16 = [&](size_t at) -> uint32_t {
        return big ? uint32_t(tiff[at]) << 8 | tiff[at + 1]
                   : uint32_t(tiff[at + 1]) << 8 | tiff[at];
    };
    auto u32 = [&](size_t at) -> uint32_t {
        return big ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at);
    };
    const uint64_t ifd = u32(4);
    if (ifd + 2 > length) {
        return;
    }
    const uint32_t entries = u16(size_t(ifd));
    std::optional<double> x, y;
    uint32_t unit = 2; // inch when not said
    for (uint32_t i = 0; i < entries; ++i) {
        const uint64_t at = ifd + 2 + uint64_t{i} * 12;
        if (at + 12 > length) {
            break;
        }
        const uint32_t tag = u16(size_t(at));
        const uint32_t type = u16(size_t(at + 2));
        const uint32_t count = u32(size_t(at + 4));
        if ((tag == 282 || tag == 283) && type == 5 && count >= 1) {
            const uint64_t value = u32(size_t(at + 8));
            if (value + 8 <= length) {
                const uint32_t numerator = u32(size_t(value));
                const uint32_t denominator = u32(size_t(value + 4));
                if (denominator != 0 && numerator != 0) {
                    (tag == 282 ? x : y) = double(numerator) / denominator;
                }
            }
        } else if (tag == 296 && type == 3 && count >= 1) {
            unit = u16(size_t(at + 8));
        }
    }
    if (unit == 3) {
        x = x ? std::optional<double>(*x * 2.54) : x;
        y = y ? std::optional<double>(*y * 2.54) : y;
    } else if (unit != 2) {
        return;
    }
    *dpiX = x;
    *dpiY = y;
}

ReadStatus JpegFileReader::open(const std::string& path) {
    jpeg_.file = std::fopen(path.c_str(), "rb");
    if (!jpeg_.file) {
        return ReadStatus::Unreadable;
    }
    if (!guardedCreate(&jpeg_)) {
        return ReadStatus::OutOfMemory;
    }
    if (!guardedReadHeader(&jpeg_)) {
        return ReadStatus::Unreadable;
    }
    const jpeg_decompress_struct& c = jpeg_.cinfo;
    // Refused before anything is allocated for the pixels.
    if (uint64_t{c.image_width} * c.image_height > kMaxImagePixels ||
        coefficientBytes(c) > kMaxDecoderMemory) {
        return ReadStatus::TooLarge;
    }
    info_.width = c.image_width;
    info_.height = c.image_height;
    info_.bitsPerComponent = static_cast<uint32_t>(c.data_precision);
    if (c.num_components == 1) {
        info_.colorModel = ColorModel::Gray;
        outColorSpace_ = JCS_GRAYSCALE;
    } else if (c.num_components == 3 &&
               (c.jpeg_color_space == JCS_YCbCr || c.jpeg_color_space == JCS_RGB)) {
        info_.colorModel = ColorModel::RGB;
        outColorSpace_ = JCS_RGB;
    } else if (c.num_components == 4 &&
               (c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK)) {
        info_.colorModel = ColorModel::CMYK;
        outColorSpace_ = JCS_CMYK;
    }
    JOCTET* profile = nullptr;
    unsigned int length = 0;
    if (guardedReadProfile(&jpeg_, &profile, &length) && profile) {
        info_.iccProfile.assign(profile, profile + length);
    }
    std::free(profile);
    readResolution();
    // A file without its end marker is taken only where its scans are
    // whole, which only a decode tells.
    const long headerEnd = std::ftell(jpeg_.file);
    const bool ended = endsWithEndMarker(jpeg_.file);
    if (headerEnd < 0 || std::fseek(jpeg_.file, headerEnd, SEEK_SET) != 0) {
        return ReadStatus::Unreadable;
    }
    if (!ended && (outColorSpace_ == JCS_UNKNOWN || info_.bitsPerComponent != 8 ||
                   !guardedWholeScans(&jpeg_) || !rewind())) {
        return ReadStatus::Unreadable;
    }
    return ReadStatus::Ok;
}

void JpegFileReader::readResolution() {
    const jpeg_decompress_struct& c = jpeg_.cinfo;
    // The JFIF density when it has a unit (1 dots per inch, 2 per cm).
    if (c.saw_JFIF_marker && (c.density_unit == 1 || c.density_unit == 2)) {
        const double perInch = c.density_unit == 2 ? 2.54 : 1.0;
        if (c.X_density) {
            info_.dpiX = c.X_density * perInch;
        }
        if (c.Y_density) {
            info_.dpiY = c.Y_density * perInch;
        }
        if (info_.dpiX || info_.dpiY) {
            return;
        }
    }
    for (jpeg_saved_marker_ptr m = c.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1) {
            exifResolution(m->data, m->data_length, &info_.dpiX, &info_.dpiY);
            if (info_.dpiX || info_.dpiY) {
                return;
            }
        }
    }
}

unsigned int JpegFileReader::chooseScale(const PixelRegion& region, uint32_t minWidth,
                                         uint32_t minHeight, PixelRegion* scaled) const {
    for (unsigned int m = 1; m <= 8; ++m) {
        auto scaleDown = [m](uint64_t v) { return uint32_t(v * m / 8); };
        auto scaleUp = [m](uint64_t v) { return uint32_t((v * m + 7) / 8); };
        if (wantsWhole()) {
            // The region is in the pixels of the whole image at the scale.
            if (m == 8 ||
                (scaleUp(info_.width) >= wantWidth_ && scaleUp(info_.height) >= wantHeight_)) {
                *scaled = PixelRegion{region.left, region.top,
                                      std::min(region.right, scaleUp(info_.width)),
                                      std::min(region.bottom, scaleUp(info_.height))};
                return m;
            }
            continue;
        }
        const PixelRegion s{scaleDown(region.left), scaleDown(region.top),
                            std::min(scaleUp(region.right), scaleUp(info_.width)),
                            std::min(scaleUp(region.bottom), scaleUp(info_.height))};
        if (m == 8 || (s.width() >= minWidth && s.height() >= minHeight)) {
            *scaled = s;
            return m;
        }
    }
    return 8;
}

bool JpegFileReader::readsOn(const PixelRegion& region, uint32_t minWidth,
                             uint32_t minHeight) const {
    if (!running_.on) {
        return false;
    }
    PixelRegion scaled;
    const unsigned int scale = chooseScale(region, minWidth, minHeight, &scaled);
    if (scale != running_.scale || scaled.left != running_.left ||
        scaled.width() != running_.width) {
        return false;
    }
    // At or below the decode's next row, or inside the rows of the last read
    // that end there.
    const JDIMENSION next = jpeg_.cinfo.output_scanline;
    return scaled.top >= next ||
           (keptRows_ > 0 && keptTop_ + keptRows_ == next && scaled.top >= keptTop_);
}

void JpegFileReader::readAhead() {
    settleAhead();
    const JDIMENSION next = jpeg_.cinfo.output_scanline;
    // CMYK files, which prints refuse, keep their inversion to the reads.
    if (!running_.on || outColorSpace_ == JCS_CMYK || keptRows_ == 0 || lastRows_ == 0 ||
        keptTop_ + keptRows_ != next || next >= jpeg_.cinfo.output_height) {
        return;
    }
    DecodeRequest& r = ahead_.request;
    r.scale = running_.scale;
    r.colorSpace = outColorSpace_;
    r.left = running_.left;
    r.top = next;
    r.width = running_.width;
    r.height = std::min<JDIMENSION>(lastRows_, jpeg_.cinfo.output_height - next);
    r.rowBytes = kept_.size() / keptRows_;
    ahead_.rows = allocatePixels(uint64_t{r.rowBytes} * r.height);
    if (!ahead_.rows) {
        return;
    }
    try {
        ahead_.rowBuffer.resize(
            size_t{jpeg_.cinfo.output_width} * size_t(jpeg_.cinfo.output_components) + 64);
        r.out = ahead_.rows.get();
        r.rowBuffer = ahead_.rowBuffer.data();
        ahead_.read = false;
        ahead_.thread = std::thread([this] {
            ahead_.read = guardedRead(&jpeg_, &ahead_.request, &running_, ahead_.request.top);
        });
    } catch (...) {
        ahead_.rows.reset();
    }
}

void JpegFileReader::settleAhead() {
    if (!ahead_.thread.joinable()) {
        return;
    }
    ahead_.thread.join();
    const DecodeRequest& r = ahead_.request;
    bool added = false;
    if (ahead_.read) {
        try {
            // Rows above the last read are not read again: the bands of a
            // print go down.
            const uint32_t above = std::min(keptRows_, lastTop_ - std::min(lastTop_, keptTop_));
            kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(size_t{above} * r.rowBytes));
            keptTop_ += above;
            keptRows_ -= above;
            kept_.insert(kept_.end(), ahead_.rows.get(),
                         ahead_.rows.get() + size_t{r.rowBytes} * r.height);
            keptRows_ += r.height;
            added = true;
        } catch (const std::bad_alloc&) {
        }
    }
    ahead_.rows.reset();
    if (!added) {
        // A decode that failed ahead, or rows that could not be kept: the
        // next read starts again from the file's start, and meets the fault
        // itself.
        guardedAbort(&jpeg_);
        running_ = RunningDecode{};
        keptRows_ = 0;
    }
}

bool JpegFileReader::rewind() {
    settleAhead();
    guardedAbort(&jpeg_);
    running_ = RunningDecode{};
    keptRows_ = 0;
    if (std::fseek(jpeg_.file, 0, SEEK_SET) != 0) {
        return false;
    }
    // The source's buffer holds bytes of the old position.
    jpeg_.cinfo.src->bytes_in_buffer = 0;
    jpeg_.cinfo.src->next_input_byte = nullptr;
    jpeg_.err.endOfFile = false;
    return guardedReadHeader(&jpeg_);
}

ReadStatus JpegFileReader::readPixels(const PixelRegion& region, uint32_t minWidth,
                                      uint32_t minHeight, DecodedPixels* out) {
    if (outColorSpace_ == JCS_UNKNOWN || info_.bitsPerComponent != 8) {
        return ReadStatus::Unsupported;
    }
    settleAhead();
    PixelRegion scaled;
    DecodeRequest request;
    request.scale = chooseScale(region, minWidth, minHeight, &scaled);
    request.colorSpace = outColorSpace_;
    request.left = scaled.left;
    request.top = scaled.top;
    request.width = scaled.width();
    request.height = scaled.height();
    const uint32_t components = info_.colorModel == ColorModel::Gray   ? 1
                                : info_.colorModel == ColorModel::CMYK ? 4
                                                                       : 3;
    request.rowBytes = size_t{request.width} * components;
    const uint64_t byteCount = uint64_t{request.rowBytes} * request.height;
    auto bytes = allocatePixels(byteCount);
    // A whole scaled row, for crops that libjpeg widens to whole blocks.
    std::vector<JSAMPLE> rowBuffer;
    try {
        rowBuffer.resize((size_t{info_.width} * request.scale + 7) / 8 * components + 64);
    } catch (const std::bad_alloc&) {
        return ReadStatus::OutOfMemory;
    }
    if (!bytes) {
        return ReadStatus::OutOfMemory;
    }
    request.out = bytes.get();
    request.rowBuffer = rowBuffer.data();
    // A region further down at the same scale and columns goes on with the
    // running decode (libjpeg gives the same rows read on as read after a
    // skip from the top); any other starts again from the file's start.
    if (running_.on && !readsOn(region, minWidth, minHeight) && !rewind()) {
        return ReadStatus::Unreadable;
    }
    if (!running_.on && !guardedStart(&jpeg_, &request, &running_)) {
        running_ = RunningDecode{};
        return ReadStatus::Unreadable;
    }
    // Rows above the decode's next row are the last read's.
    const JDIMENSION next = jpeg_.cinfo.output_scanline;
    const uint32_t bottom = request.top + request.height;
    uint32_t from = request.top;
    if (from < next) {
        const uint32_t end = std::min<uint32_t>(next, bottom);
        std::memcpy(bytes.get(), kept_.data() + size_t{from - keptTop_} * request.rowBytes,
                    size_t{end - from} * request.rowBytes);
        from = end;
    }
    if (from < bottom && !guardedRead(&jpeg_, &request, &running_, from)) {
        guardedAbort(&jpeg_);
        running_ = RunningDecode{};
        keptRows_ = 0;
        return ReadStatus::Unreadable;
    }
    // Adobe's CMYK JPEGs store inverted samples (the rows of the last read
    // are turned back already).
    if (outColorSpace_ == JCS_CMYK && jpeg_.cinfo.saw_Adobe_marker) {
        for (uint64_t i = uint64_t{from - request.top} * request.rowBytes; i < byteCount; ++i) {
            bytes[i] = uint8_t(255 - bytes[i]);
        }
    }
    if (jpeg_.cinfo.output_scanline >= jpeg_.cinfo.output_height) {
        // Nothing left to go on with.
        guardedAbort(&jpeg_);
        running_ = RunningDecode{};
        keptRows_ = 0;
    } else if (from < bottom) {
        // The rows of this read, which ends at the decode's next row, stay
        // for a next read that overlaps it.
        try {
            kept_.assign(bytes.get(), bytes.get() + byteCount);
            keptTop_ = request.top;
            keptRows_ = request.height;
        } catch (const std::bad_alloc&) {
            keptRows_ = 0;
        }
    }
    lastTop_ = request.top;
    lastRows_ = request.height;
    out->bytes = std::move(bytes);
    out->byteCount = byteCount;
    out->width = request.width;
    out->height = request.height;
    out->rowBytes = static_cast<uint32_t>(request.rowBytes);
    return ReadStatus::Ok;
}

} // namespace

uint64_t jpegRowsDecoded() {
    return rowsDecoded.load();
}

ReadStatus openJpegFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader) {
    auto jpeg = std::make_unique<JpegFileReader>();
    const ReadStatus status = jpeg->open(path);
    if (status == ReadStatus::Ok) {
        *reader = std::move(jpeg);
    }
    return status;
}

} // namespace qmk::model::imagefile
