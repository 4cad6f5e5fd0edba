// The raster data converter, the per-page worker of the band dump: finds the
// rectangles of a band that hold non-white pixels (white-line detection),
// enumerates the lines of such a rectangle in a fixed channel order (scan
// lines) and turns each line into colour-plane lines of the destination bit
// depth through a plane distributor and a bit converter.
#pragma once

#include "dp/rasterprint/PrintDumpTypes.h"
#include "dp/rasterprint/RasterWorkers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dp::print {

// SCANLINE_ORDER 0 keeps the stored channel order, 1 reverses it.
enum SCANLINE_ORDER : std::int32_t {
    SCANLINE_ORDER_STORED = 0,
    SCANLINE_ORDER_REVERSED = 1,
};

class ScanLine {
public:
    virtual ~ScanLine() = default;
    ScanLine(const ScanLine&) = delete;
    ScanLine& operator=(const ScanLine&) = delete;

    Result Initialize(const std::uint8_t* image, const DumpSize& size, std::int32_t bytesPerLine);
    // Aims the enumeration at the rectangle (inclusive edges inside the image).
    Result EnumStart(const DumpRect* rect);
    // The next line of the rectangle as packed R, G, B samples.
    virtual Result EnumLine(std::uint8_t* destination, std::uint32_t destinationSize,
                            std::uint32_t* written) = 0;
    // The next line as EnumLine gives it, with the same checks; *line points
    // at its bytes: in the image itself when it is stored in that order (no
    // copy), else at destination.
    Result EnumLineView(std::uint8_t* destination, std::uint32_t destinationSize,
                        std::uint32_t* written, const std::uint8_t** line);
    void InitParam();

protected:
    ScanLine(std::int32_t bytesPerPixel, SCANLINE_ORDER order);
    // Bookkeeping after one line: lines left and the cursor.
    void advance();
    // One line of pixels whose samples are SampleBytes wide, as packed R, G, B.
    template <int SampleBytes>
    Result enumRGB(std::uint8_t* destination, std::uint32_t destinationSize,
                   std::uint32_t* written);

    std::int32_t bytesPerPixel_;
    std::int32_t channel_[3];
    std::int32_t pixelStride_ = 0;
    std::int32_t lineStride_ = 0;
    const std::uint8_t* image_ = nullptr;
    DumpSize size_{};
    std::int32_t bytesPerLine_ = 0;
    const std::uint8_t* cursor_ = nullptr;
    std::int32_t enumWidth_ = 0;
    std::int32_t linesLeft_ = 0;
};

class ScanLineRGB8bit final : public ScanLine {
public:
    explicit ScanLineRGB8bit(SCANLINE_ORDER order)
        : ScanLine(3, order) {}
    Result EnumLine(std::uint8_t* destination, std::uint32_t destinationSize,
                    std::uint32_t* written) override;
};

class ScanLineRGB16bit final : public ScanLine {
public:
    explicit ScanLineRGB16bit(SCANLINE_ORDER order)
        : ScanLine(6, order) {}
    Result EnumLine(std::uint8_t* destination, std::uint32_t destinationSize,
                    std::uint32_t* written) override;
};

class WhiteLineBase {
public:
    WhiteLineBase() = default;
    virtual ~WhiteLineBase() = default;
    WhiteLineBase(const WhiteLineBase&) = delete;
    WhiteLineBase& operator=(const WhiteLineBase&) = delete;

    // unit: alignment of a rectangle's left edge (pixels); all: the band is
    // one rectangle whatever it holds.
    virtual Result Initialize(std::int32_t unit, bool all) = 0;
    virtual Result SetImage(const std::uint8_t* image, std::int32_t width, std::int32_t height,
                            std::int32_t bytesPerLine) = 0;
    // The next rectangle holding non-white pixels; 100005 when none is left.
    virtual Result GetValidRect(DumpRect* rect) = 0;
    // Lines measured ahead of the search (whether a line is white, its white
    // pixels at either end), which GetValidRect then reads instead of the
    // lines: PrepareMeasure readies the measures of the image set and gives
    // the number of lines to measure (0 when the search reads no line), then
    // MeasureLines measures a range of them; ranges apart may be measured on
    // several threads at once. The rectangles are the same either way.
    virtual std::int32_t PrepareMeasure() = 0;
    virtual void MeasureLines(std::int32_t first, std::int32_t count) = 0;
};

// White-line detection over a band of 3-sample pixels of type T.
template <class T> class WhiteLineImpl final : public WhiteLineBase {
public:
    WhiteLineImpl();

    Result Initialize(std::int32_t unit, bool all) override;
    Result SetImage(const std::uint8_t* image, std::int32_t width, std::int32_t height,
                    std::int32_t bytesPerLine) override;
    Result GetValidRect(DumpRect* rect) override;
    std::int32_t PrepareMeasure() override;
    void MeasureLines(std::int32_t first, std::int32_t count) override;

private:
    enum class Operation { None, Detect, All };
    // A line's white pixels at its start and its end; start -1: all white.
    struct Measure {
        std::int32_t leading;
        std::int32_t trailing;
    };
    Measure measure(const std::uint8_t* line) const;
    Measure measured(std::int32_t line, const std::uint8_t* bytes) const;
    bool allOnes() const;
    bool blank(const std::uint8_t* line) const;
    std::int32_t leadingWhite(const std::uint8_t* line) const;
    std::int32_t trailingWhite(const std::uint8_t* line) const;
    bool whitePixel(const std::uint8_t* pixel) const;
    Result detect(DumpRect* rect);
    Result whole(DumpRect* rect);

    std::int32_t bytesPerPixel_;
    Operation operation_ = Operation::None;
    T white_[3];
    const std::uint8_t* image_ = nullptr;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t bytesPerLine_ = 0;
    std::int32_t unit_ = 0;
    const std::uint8_t* cursor_ = nullptr;
    std::int32_t line_ = 0;
    std::int32_t lineCount_ = 0;
    std::int32_t lineStride_ = 0;
    std::int32_t pixelStride_ = 0;
    std::vector<Measure> measures_;
    bool useMeasures_ = false;
};

using WhiteLineRGB8bit = WhiteLineImpl<std::uint8_t>;
using WhiteLineRGB16bit = WhiteLineImpl<std::uint16_t>;

class DataConvert {
public:
    virtual ~DataConvert();
    DataConvert(const DataConvert&) = delete;
    DataConvert& operator=(const DataConvert&) = delete;

    // Makes the plane distributor and the bit converter for the source bits
    // (8 or 16) and the destination colour format.
    Result Initialize(std::uint32_t sourceBits, std::int16_t dstColorFormat);
    // Aims the converter at the band of the table.
    virtual Result Setup(PrintTbl* table);
    virtual Result MakeScanLine(PrintTbl* table);
    virtual Result PrepareGetRaster(PrintTbl* table);
    // Distributes the scan line into the plane buffers and converts every
    // plane in place.
    virtual Result ConvertPlane(PrintTbl* table, std::uint32_t width) = 0;
    virtual Result GetBitConvertBufferSize(std::uint32_t width, std::uint32_t* planeCount,
                                           std::uint32_t* sizes) = 0;
    Result GetWhiteLine(PrintTbl* table);
    // The white-line search of the band Setup aimed at (none before).
    WhiteLineBase* whiteLine() { return whiteLine_.get(); }
    Result GetCapPosition(PrintTbl* table);
    Result InitPrevPlaneBuffer(std::uint32_t size);
    Result Terminate();
    bool GetAvailableArea(DumpRect* area) const;

    std::uint16_t outputPlaneCount() const { return outputPlanes_; }
    bool slicv() const { return slicv_; }

protected:
    DataConvert(std::uint16_t outputPlanes, bool slicv);
    Result setupCommon(PrintTbl* table);
    Result convertPlanes(PrintTbl* table, std::uint32_t width);
    Result bufferSizes(std::uint32_t width, std::uint32_t* planeCount, std::uint32_t* sizes);

    DumpRect availableArea_{};
    std::uint16_t inputPlanes_ = 3;
    std::uint16_t outputPlanes_;
    bool slicv_;
    std::unique_ptr<DistributePlane> distributor_;
    std::unique_ptr<ConvertBit> converter_;
    std::unique_ptr<ScanLine> scanLine_;
    std::unique_ptr<WhiteLineBase> whiteLine_;
    // A SLICV bit converter (10 or 12 bits): its planes are split apart
    // from the plane buffers, into split_.
    bool slicvBits_ = false;
    std::vector<std::uint8_t> split_;
    // The line MakeScanLine gave for viewTable_: in the band, or its scan
    // line buffer.
    const PrintTbl* viewTable_ = nullptr;
    const std::uint8_t* view_ = nullptr;
};

// Three output planes R, G, B.
class DataConvertRGB final : public DataConvert {
public:
    DataConvertRGB()
        : DataConvert(3, false) {}
    Result Setup(PrintTbl* table) override { return setupCommon(table); }
    Result ConvertPlane(PrintTbl* table, std::uint32_t width) override {
        return convertPlanes(table, width);
    }
    Result GetBitConvertBufferSize(std::uint32_t width, std::uint32_t* planeCount,
                                   std::uint32_t* sizes) override {
        return bufferSizes(width, planeCount, sizes);
    }
};

// Six output planes: the high and low bytes of every 16-bit channel.
class DataConvertSlicvRGB final : public DataConvert {
public:
    DataConvertSlicvRGB()
        : DataConvert(6, true) {}
    Result Setup(PrintTbl* table) override { return setupCommon(table); }
    Result ConvertPlane(PrintTbl* table, std::uint32_t width) override {
        return convertPlanes(table, width);
    }
    Result GetBitConvertBufferSize(std::uint32_t width, std::uint32_t* planeCount,
                                   std::uint32_t* sizes) override {
        return bufferSizes(width, planeCount, sizes);
    }
};

} // namespace dp::print
