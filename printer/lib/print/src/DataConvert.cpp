// Scan lines, white-line detection and the data converters.
#include "dp/rasterprint/DataConvert.h"

#include "dp/rasterprint/ClassFactor.h"

#include <cstring>
#include <new>

namespace dp::print {

// ------------------------------------------------------------- scan lines

ScanLine::ScanLine(std::int32_t bytesPerPixel, SCANLINE_ORDER order)
    : bytesPerPixel_(bytesPerPixel) {
    // channel_[i] is the stored position from which output sample i is read. In reversed order the
    // table is {2, 1, 0}, so a pixel stored as 10, 20, 30 comes out as 30, 20, 10; any other order
    // value keeps the stored order.
    const bool reversed = order == SCANLINE_ORDER_REVERSED;
    channel_[0] = reversed ? 2 : 0;
    channel_[1] = 1;
    channel_[2] = reversed ? 0 : 2;
}

Result ScanLine::Initialize(const std::uint8_t* image, const DumpSize& size,
                            std::int32_t bytesPerLine) {
    // Checked before a member changes, so a refused call leaves the previous image in place. The
    // pixels are not copied: the image must stay valid for as long as lines are taken from it.
    if (image == nullptr || size.width < 1 || size.height < 1 || bytesPerLine < 1)
        return ResultInvalidArgument;
    image_ = image;
    size_ = size;
    bytesPerLine_ = bytesPerLine;
    InitParam();
    return ResultSuccess;
}

// Selects the whole image from its first line, which is what gets enumerated if EnumStart is not
// called afterwards.
void ScanLine::InitParam() {
    pixelStride_ = bytesPerPixel_;
    lineStride_ = bytesPerLine_;
    cursor_ = image_;
    enumWidth_ = size_.width;
    linesLeft_ = size_.height;
}

Result ScanLine::EnumStart(const DumpRect* rect) {
    // Both edges of a rectangle are inclusive, so right may be at most width - 1 and bottom at
    // most height - 1, and left == right is a rectangle one pixel wide.
    if (rect == nullptr || rect->top < 0 || rect->bottom < 0 || rect->left < 0 || rect->right < 0 ||
        rect->bottom < rect->top || rect->right < rect->left || rect->right >= size_.width ||
        rect->bottom >= size_.height)
        return ResultInvalidArgument;
    // The multiplications are widened first, so a large band does not overflow 32 bits. With left
    // 2, top 3, 3 bytes per pixel and a pitch of 100 bytes the offset is 6 + 300 = 306.
    cursor_ = image_ + std::ptrdiff_t{rect->left} * bytesPerPixel_ +
              std::ptrdiff_t{rect->top} * bytesPerLine_;
    // The + 1 follows from the inclusive edges: left 2 and right 5 give 4 pixels.
    enumWidth_ = rect->right - rect->left + 1;
    linesLeft_ = rect->bottom - rect->top + 1;
    return ResultSuccess;
}

void ScanLine::advance() {
    --linesLeft_;
    // The cursor stays on the last line once it has been delivered, so it does not move past the
    // rectangle; linesLeft_ reaching 0 is what marks the end.
    if (linesLeft_ > 0)
        cursor_ += lineStride_;
}

// Delivers the current line as three samples per pixel in output order, then steps to the next
// one. A call that fails returns before advance(), so it does not use up a line.
template <int SampleBytes>
Result ScanLine::enumRGB(std::uint8_t* destination, std::uint32_t destinationSize,
                         std::uint32_t* written) {
    // Taken in 64 bits, so that a product beyond 32 bits cannot wrap and slip under
    // destinationSize. Ten pixels of 6 bytes need 60.
    const auto need = static_cast<std::uint64_t>(bytesPerPixel_) * std::uint64_t(enumWidth_);
    if (destination == nullptr || need > destinationSize)
        return ResultInvalidArgument;
    if (linesLeft_ <= 0)
        return ResultOperationFailed;
    const std::uint8_t* in = cursor_;
    const std::int32_t c0 = channel_[0], c1 = channel_[1], c2 = channel_[2];
    // With the stored order kept and no gap between pixels, the line can be copied in one piece.
    if (c0 == 0 && c2 == 2 && pixelStride_ == 3 * SampleBytes) {
        std::memcpy(destination, in, static_cast<std::size_t>(need));
    } else {
        std::uint8_t* out = destination;
        for (std::int32_t i = 0; i < enumWidth_; ++i, in += pixelStride_, out += 3 * SampleBytes) {
            // Copying by memcpy puts no alignment demand on 16-bit samples, whose address depends
            // on the image pointer and the line pitch.
            std::memcpy(out, in + SampleBytes * c0, SampleBytes);
            std::memcpy(out + SampleBytes, in + SampleBytes * c1, SampleBytes);
            std::memcpy(out + 2 * SampleBytes, in + SampleBytes * c2, SampleBytes);
        }
    }
    if (written != nullptr)
        *written = static_cast<std::uint32_t>(need);
    advance();
    return ResultSuccess;
}

// Hands out a pointer to the line instead of a copy where the stored bytes are already in output
// order. The caller must therefore treat the result as read-only, and it is good only while the
// image is.
Result ScanLine::EnumLineView(std::uint8_t* destination, std::uint32_t destinationSize,
                              std::uint32_t* written, const std::uint8_t** line) {
    const auto need = static_cast<std::uint64_t>(bytesPerPixel_) * std::uint64_t(enumWidth_);
    const bool stored = channel_[0] == 0 && channel_[2] == 2 && pixelStride_ == bytesPerPixel_;
    // These cases go through EnumLine, which either reorders the samples into destination or
    // returns the matching error. A destination that is missing or too small is refused even where
    // a view would not have written to it, so both ways fail alike.
    if (!stored || destination == nullptr || need > destinationSize || linesLeft_ <= 0) {
        const Result r = EnumLine(destination, destinationSize, written);
        *line = destination;
        // The line pointer has been set to destination even if r is an error, so the result has to
        // be tested before the pointer is used.
        return r;
    }
    *line = cursor_;
    if (written != nullptr)
        *written = static_cast<std::uint32_t>(need);
    advance();
    return ResultSuccess;
}

Result ScanLineRGB8bit::EnumLine(std::uint8_t* destination, std::uint32_t destinationSize,
                                 std::uint32_t* written) {
    return enumRGB<1>(destination, destinationSize, written);
}

Result ScanLineRGB16bit::EnumLine(std::uint8_t* destination, std::uint32_t destinationSize,
                                  std::uint32_t* written) {
    return enumRGB<2>(destination, destinationSize, written);
}

// ------------------------------------------------------------- white lines

template <class T>
WhiteLineImpl<T>::WhiteLineImpl()
    : bytesPerPixel_(3 * static_cast<std::int32_t>(sizeof(T))) {
    // White is the largest sample value, 0xFF or 0xFFFF. The cast is needed because ~ works on the
    // promoted int and yields -1.
    for (auto& w : white_)
        w = static_cast<T>(~T{0});
}

template <class T> Result WhiteLineImpl<T>::Initialize(std::int32_t unit, bool all) {
    // The unit is the grid to which detect() rounds the left edge; 0 is accepted and switches the
    // rounding off.
    if (unit < 0)
        return ResultInvalidArgument;
    unit_ = unit;
    operation_ = all ? Operation::All : Operation::Detect;
    return ResultSuccess;
}

template <class T>
Result WhiteLineImpl<T>::SetImage(const std::uint8_t* image, std::int32_t width,
                                  std::int32_t height, std::int32_t bytesPerLine) {
    if (bytesPerLine < width || image == nullptr || width < 1 || height < 1 || bytesPerLine < 1)
        return ResultInvalidArgument;
    if (bytesPerPixel_ == 0)
        return ResultOperationFailed;
    // A line pitch shorter than a line's pixels would read past the band.
    if (std::int64_t{bytesPerLine} < std::int64_t{width} * bytesPerPixel_)
        return ResultInvalidArgument;
    image_ = image;
    width_ = width;
    height_ = height;
    bytesPerLine_ = bytesPerLine;
    lineStride_ = bytesPerLine;
    pixelStride_ = bytesPerPixel_;
    lineCount_ = height;
    line_ = 0;
    cursor_ = image;
    // Measures made ahead describe the previous band's pixels, so a new image drops them and lines
    // are measured on demand until PrepareMeasure is called again.
    useMeasures_ = false;
    return ResultSuccess;
}

// Opens the measuring of lines ahead of GetValidRect and returns how many lines there are to
// measure. After a result above 0 each of them must go through MeasureLines before the first
// GetValidRect, because measured() then reads the table without looking at the pixels.
template <class T> std::int32_t WhiteLineImpl<T>::PrepareMeasure() {
    useMeasures_ = false;
    // Returning 0 is no error: whole() needs no measures, and a band whose lines have begun to be
    // consumed goes on measuring on demand.
    if (operation_ != Operation::Detect || image_ == nullptr || line_ != 0)
        return 0;
    try {
        measures_.resize(std::size_t(lineCount_));
    } catch (const std::bad_alloc&) {
        // Lack of memory costs only the measuring ahead, since useMeasures_ is still false and
        // detect() gets its values from measure().
        return 0;
    }
    useMeasures_ = true;
    return lineCount_;
}

// Writes just the table entries of its own range and otherwise reads shared data, so several
// threads may run it at once on ranges that do not overlap.
template <class T> void WhiteLineImpl<T>::MeasureLines(std::int32_t first, std::int32_t count) {
    if (!useMeasures_ || first < 0 || count <= 0 || first >= lineCount_)
        return;
    // The count is compared with the lines that remain, so first + count is formed only when it
    // fits. With 100 lines, first 64 and count 64 the end is 100.
    const std::int32_t end = count < lineCount_ - first ? first + count : lineCount_;
    for (std::int32_t y = first; y < end; ++y)
        measures_[std::size_t(y)] = measure(image_ + std::ptrdiff_t{y} * lineStride_);
}

template <class T>
typename WhiteLineImpl<T>::Measure WhiteLineImpl<T>::measure(const std::uint8_t* line) const {
    // A leading value of -1 marks a blank line, and detect() tests for it. Blank lines have to be
    // sorted out here, as both margin functions would return the full width for them.
    if (blank(line))
        return Measure{-1, 0};
    return Measure{leadingWhite(line), trailingWhite(line)};
}

template <class T>
typename WhiteLineImpl<T>::Measure WhiteLineImpl<T>::measured(std::int32_t line,
                                                              const std::uint8_t* bytes) const {
    return useMeasures_ ? measures_[std::size_t(line)] : measure(bytes);
}

template <class T> Result WhiteLineImpl<T>::GetValidRect(DumpRect* rect) {
    switch (operation_) {
    case Operation::Detect:
        return detect(rect);
    case Operation::All:
        return whole(rect);
    default:
        return ResultOperationFailed;
    }
}

// White is an exact match of all three samples: 0xFE in one of them already makes the pixel count
// as content. The bytes are copied to s since a 16-bit pixel need not be aligned.
template <class T> bool WhiteLineImpl<T>::whitePixel(const std::uint8_t* pixel) const {
    T s[3];
    std::memcpy(s, pixel, sizeof s);
    return s[0] == white_[0] && s[1] == white_[1] && s[2] == white_[2];
}

template <class T> bool WhiteLineImpl<T>::blank(const std::uint8_t* line) const {
    // All samples are all ones, so a line is blank when every byte is 0xFF;
    // compared a word at a time, stopping at the first other word.
    const std::size_t bytes = std::size_t(width_) * std::size_t(pixelStride_);
    std::size_t i = 0;
    if (allOnes()) {
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, line + i, sizeof w);
            if (w != ~std::uint64_t{0})
                return false;
        }
        // The last 0 to 7 bytes, which do not fill a word. Padding after the line's pixels is not
        // looked at.
        for (; i < bytes; ++i)
            if (line[i] != 0xFF)
                return false;
        return true;
    }
    for (std::int32_t x = 0; x < width_; ++x)
        if (!whitePixel(line + std::size_t(x) * std::size_t(pixelStride_)))
            return false;
    return true;
}

template <class T> bool WhiteLineImpl<T>::allOnes() const {
    return white_[0] == static_cast<T>(~T{0}) && white_[1] == white_[0] && white_[2] == white_[0];
}

template <class T> std::int32_t WhiteLineImpl<T>::leadingWhite(const std::uint8_t* line) const {
    if (allOnes()) {
        // White is all ones: the whole pixels before the first other byte,
        // found a word at a time.
        const std::size_t bytes = std::size_t(width_) * std::size_t(pixelStride_);
        std::size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, line + i, sizeof w);
            if (w != ~std::uint64_t{0})
                break;
        }
        // Finishes inside the word that stopped the loop above, or in the tail shorter than a
        // word.
        while (i < bytes && line[i] == 0xFF)
            ++i;
        // The division rounds down, so a pixel that is only partly 0xFF is not counted as white: 7
        // such bytes at 3 bytes per pixel make 2 pixels.
        return static_cast<std::int32_t>(i / std::size_t(pixelStride_));
    }
    std::int32_t x = 0;
    while (x < width_ && whitePixel(line + std::size_t(x) * std::size_t(pixelStride_)))
        ++x;
    return x;
}

template <class T> std::int32_t WhiteLineImpl<T>::trailingWhite(const std::uint8_t* line) const {
    if (allOnes()) {
        // The whole pixels after the last byte that is not all ones.
        const std::size_t bytes = std::size_t(width_) * std::size_t(pixelStride_);
        std::size_t end = bytes; // bytes [end, bytes) are all ones
        // Words are read backwards from the end of the line, and end >= 8 keeps the read from
        // starting before the line.
        for (; end >= 8; end -= 8) {
            std::uint64_t w;
            std::memcpy(&w, line + end - 8, sizeof w);
            if (w != ~std::uint64_t{0})
                break;
        }
        while (end > 0 && line[end - 1] == 0xFF)
            --end;
        // In a line of 30 bytes whose last other byte is at index 22, end stops at 23 and the 7
        // bytes after it make 2 white pixels.
        return static_cast<std::int32_t>((bytes - end) / std::size_t(pixelStride_));
    }
    std::int32_t count = 0;
    for (std::int32_t x = width_ - 1;
         x >= 0 && whitePixel(line + std::size_t(x) * std::size_t(pixelStride_)); --x)
        ++count;
    return count;
}

// Finds the next run of lines that are not blank and the box around its content. line_ and cursor_
// keep the place between calls, so repeated calls walk down the band; ResultOperationFailed says
// that no content is left.
template <class T> Result WhiteLineImpl<T>::detect(DumpRect* rect) {
    if (rect == nullptr)
        return ResultInvalidArgument;
    if (line_ >= lineCount_)
        return ResultOperationFailed;
    Measure m{-1, 0};
    while (line_ < lineCount_ && (m = measured(line_, cursor_)).leading < 0) {
        ++line_;
        cursor_ += lineStride_;
    }
    if (line_ >= lineCount_)
        return ResultOperationFailed;
    const std::int32_t top = line_;
    std::int32_t leftMin = m.leading;
    std::int32_t rightMin = m.trailing;
    ++line_;
    cursor_ += lineStride_;
    // Holds for a run that reaches the end of the band; a blank line below the run replaces it.
    std::int32_t bottom = lineCount_ - 1;
    while (line_ < lineCount_) {
        m = measured(line_, cursor_);
        if (m.leading < 0) {
            bottom = line_ - 1;
            // The blank line is consumed together with the run it ends, so the next call starts
            // below it.
            ++line_;
            cursor_ += lineStride_;
            break;
        }
        // The box must take in the widest content of the run, hence the smallest margin on either
        // side.
        if (m.leading < leftMin)
            leftMin = m.leading;
        if (m.trailing < rightMin)
            rightMin = m.trailing;
        ++line_;
        cursor_ += lineStride_;
    }
    std::int32_t left = leftMin;
    if (unit_ >= 1)
        left -= left % unit_;
    *rect = DumpRect{left, top, width_ - 1 - rightMin, bottom};
    return ResultSuccess;
}

// Gives the full band once, blank or not. Moving line_ to the end makes the next call fail just as
// detect() does when it runs out, so a caller can loop over either mode in the same way.
template <class T> Result WhiteLineImpl<T>::whole(DumpRect* rect) {
    if (rect == nullptr)
        return ResultInvalidArgument;
    if (line_ >= lineCount_)
        return ResultOperationFailed;
    *rect = DumpRect{0, 0, width_ - 1, height_ - 1};
    line_ = lineCount_;
    return ResultSuccess;
}

// The member bodies live in this source file, so the sample types that other sources may link
// against have to be instantiated here.
template class WhiteLineImpl<std::uint8_t>;
template class WhiteLineImpl<std::uint16_t>;

// -------------------------------------------------------- data converters

DataConvert::DataConvert(std::uint16_t outputPlanes, bool slicv)
    : outputPlanes_(outputPlanes)
    , slicv_(slicv) {}

DataConvert::~DataConvert() {
    whiteLine_.reset();
    scanLine_.reset();
    converter_.reset();
    distributor_.reset();
}

Result DataConvert::Initialize(std::uint32_t sourceBits, std::int16_t dstColorFormat) {
    distributor_ = ClassFactor::createDistributePlaneInstance(inputPlanes_, sourceBits, slicv_);
    converter_ = ClassFactor::createConvertBitInstance(sourceBits, dstColorFormat, slicv_);
    if (!distributor_ || !converter_)
        return ResultOperationFailed;
    // Settled once here, so that convertPlanes needs no type test for each line.
    slicvBits_ = dynamic_cast<ConvertBitSlicv*>(converter_.get()) != nullptr;
    return ResultSuccess;
}

Result DataConvert::Setup(PrintTbl* table) {
    return setupCommon(table);
}

// Runs for each band. The scan line and white line objects are created the first time and kept,
// but they get the new band's buffer each time, which also restarts the search for white lines.
Result DataConvert::setupCommon(PrintTbl* table) {
    if (table == nullptr)
        return ResultOperationFailed;
    const PrintParam& p = table->param;
    availableArea_ = DumpRect{0, 0, p.bandWidth - 1, p.bandHeight - 1};
    table->planeCount = outputPlanes_;
    if (!scanLine_) {
        scanLine_ = ClassFactor::createScanLineInstance(p.srcColorFormat);
        if (!scanLine_)
            return ResultOutOfMemory;
    }
    // The scan line sees the band through its own size: the band is the
    // image its rectangles are taken from.
    if (Result r =
            scanLine_->Initialize(p.buffer, DumpSize{p.pageWidth, p.pageHeight}, p.bytesPerLine);
        r != ResultSuccess)
        return r;
    if (!whiteLine_) {
        whiteLine_ = ClassFactor::createWhiteLineInstance(p.srcColorFormat);
        if (!whiteLine_)
            return ResultOutOfMemory;
        // The unit and the mode are taken when the object is created and stay the same for later
        // bands. A whiteLine of 0 selects the full band as a single rectangle, any other value the
        // search for content.
        if (Result r = whiteLine_->Initialize(static_cast<std::int32_t>(table->whiteLineUnit),
                                              p.whiteLine == 0);
            r != ResultSuccess)
            return r;
    }
    return whiteLine_->SetImage(p.buffer, p.bandWidth, p.bandHeight, p.bytesPerLine);
}

Result DataConvert::GetWhiteLine(PrintTbl* table) {
    if (table == nullptr || !whiteLine_)
        return ResultInvalidArgument;
    return whiteLine_->GetValidRect(&table->validRect);
}

// Needs the rectangle of a preceding GetWhiteLine. It moves the corner from band to page
// coordinates: bandY 512, offsetY 0 and top 30 give 542.
Result DataConvert::GetCapPosition(PrintTbl* table) {
    if (table == nullptr)
        return ResultInvalidArgument;
    const PrintParam& p = table->param;
    table->capPosition = DumpPoint{p.bandX - p.offsetX + table->validRect.left,
                                   p.bandY - p.offsetY + table->validRect.top};
    return ResultSuccess;
}

Result DataConvert::PrepareGetRaster(PrintTbl* table) {
    if (table == nullptr || !scanLine_)
        return ResultInvalidArgument;
    return scanLine_->EnumStart(&table->validRect);
}

Result DataConvert::MakeScanLine(PrintTbl* table) {
    if (table == nullptr || !scanLine_)
        return ResultInvalidArgument;
    PrintBuffer& line = table->scanLineBuffer;
    std::uint32_t written = 0;
    const std::uint8_t* view = nullptr;
    const Result r = scanLine_->EnumLineView(line.data, line.size, &written, &view);
    // Cleared until this call has succeeded, so a failed line cannot leave convertPlanes reading
    // the view of an earlier one.
    viewTable_ = nullptr;
    if (r == ResultSuccess) {
        line.used = written;
        viewTable_ = table;
        view_ = view;
    }
    return r;
}

Result DataConvert::convertPlanes(PrintTbl* table, std::uint32_t width) {
    if (table == nullptr || !distributor_)
        return ResultInvalidArgument;
    // The SLICV bit conversion reads the split planes from a line of its own
    // and writes the plane buffers, so that neither loop works in place;
    // every other conversion runs in place in the plane buffers.
    const bool apart = slicvBits_;
    if (apart) {
        try {
            // Grows only when a wider line comes and is then reused, so most lines cause no
            // allocation.
            if (split_.size() < std::size_t{outputPlanes_} * width)
                split_.resize(std::size_t{outputPlanes_} * width);
        } catch (const std::bad_alloc&) {
            return ResultOutOfMemory;
        }
    }
    DistributePlaneOutBufs out{};
    for (std::uint32_t i = 0; i < outputPlanes_ && i < 6; ++i)
        out.planes[i] =
            apart ? split_.data() + std::size_t{i} * width : table->planeBuffers[i].data;
    // The size of plane 0 stands for all planes, here and in the Convert calls below, so the other
    // plane buffers must be at least as large.
    out.capacity = table->planeBuffers[0].size;
    // The view counts only for the table it was made with; another table is read from its own scan
    // line buffer.
    const std::uint8_t* line = viewTable_ == table ? view_ : table->scanLineBuffer.data;
    if (distributor_->ConvertPlane(out, line, width) == 0)
        return ResultOperationFailed;
    if (!converter_)
        return ResultOperationFailed;
    // Planes are converted in ascending order, and the index is passed along because a converter
    // may carry state from one plane of the line to the next.
    for (std::uint32_t i = 0; i < outputPlanes_; ++i) {
        PrintBuffer& plane = table->planeBuffers[i];
        const std::uint8_t* source = apart ? out.planes[i] : plane.data;
        const std::uint32_t n =
            converter_->Convert(plane.data, table->planeBuffers[0].size, source, width, i);
        // A count of 0 is a failure and stops the line; the planes before it have then already
        // been rewritten.
        if (n == 0)
            return ResultOperationFailed;
        plane.used = n;
    }
    return ResultSuccess;
}

Result DataConvert::bufferSizes(std::uint32_t width, std::uint32_t* planeCount,
                                std::uint32_t* sizes) {
    if (planeCount == nullptr)
        return ResultOperationFailed;
    // Lets a caller ask for the plane count: with no sizes array, or one that is too short, the
    // needed count is stored and the call still returns ResultOperationFailed.
    if (sizes == nullptr || *planeCount < outputPlanes_) {
        *planeCount = outputPlanes_;
        return ResultOperationFailed;
    }
    if (!converter_ || !distributor_ || width == 0)
        return ResultInvalidArgument;
    const std::uint32_t a = converter_->GetOutputBufferNeedByteSize(width);
    const std::uint32_t b = distributor_->GetOutputBufferNeedByteSize(width);
    // A plane buffer holds the split samples first and the converted ones after that, so it needs
    // the larger of both sizes: 100 and 800 give 800.
    for (std::uint32_t i = 0; i < outputPlanes_; ++i)
        sizes[i] = a > b ? a : b;
    return ResultSuccess;
}

Result DataConvert::InitPrevPlaneBuffer(std::uint32_t size) {
    if (!converter_)
        return ResultInvalidArgument;
    return converter_->AllocPrevPlaneBuffer(size);
}

// Frees the converter's previous-plane buffer but keeps the converter. After that
// InitPrevPlaneBuffer has to be called again before lines that need the buffer are converted.
Result DataConvert::Terminate() {
    if (converter_)
        converter_->FreePrevPlaneBuffer();
    return ResultSuccess;
}

bool DataConvert::GetAvailableArea(DumpRect* area) const {
    if (area == nullptr)
        return false;
    *area = availableArea_;
    return true;
}

} // namespace dp::print
