/*
 * Checks a whole job stream and turns its raster data into page images, in two passes.
 * readJobStream walks the documents, joins the packets' payloads into one buffer and notes in a
 * Segment where each came from; SgReader then walks that buffer as a state machine, so a sequence
 * may run across the end of a packet. Planes gather in transfer, become a Row in rowDone, and
 * endPage paints the rows onto a white page. The first failure ends the work, with an offset in
 * the job stream and not in the buffer.
 */
#include "JobStreamReader.h"

#include "Xml.h"

#include "qzwssgrc/Sgrc.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace printeremu {

namespace {

constexpr std::string_view kJobDeclaration = "<?xml";
constexpr std::string_view kJobDocumentEnd = "</cmd>";
constexpr uint8_t kEsc = 0x1B;

// A fault in the raster data; fail() has already turned the offset into one in the job stream.
struct Failure {
    uint64_t offset;
    std::string what;
};

// Where each packet's bytes begin in the packets' concatenation and in the job.
struct Segment {
    // Never falls from one segment to the next, which the binary search in jobOffset relies on; an
    // empty packet repeats the value.
    uint64_t dataStart;
    uint64_t jobOffset;
};

// The digit limit lets the caller convert without overflow: ten digits reach at most
// 9,999,999,999, which fits 64 bits.
bool digitsOnly(const std::string& text, size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// One decoded row at its absolute position on the page. Rows wait in this form because the page's
// size is known only once its last row has come.
struct Row {
    uint32_t x;
    uint32_t y;
    std::vector<uint16_t> samples; // 3 per pixel
};

// Reads the joined packet bytes once from front to back. It keeps references to both vectors, so
// they must outlive it and stay unchanged while it reads.
class SgReader {
public:
    SgReader(const std::vector<uint8_t>& data, const std::vector<Segment>& segments)
        : data_(data)
        , segments_(segments) {}

    std::optional<Failure> read(std::vector<PageImage>* pages);

private:
    // The document's start leads from Outside to Document, the image format to Page, a raster
    // start to Block and its end back to Page, the end of page to PageEnded and the document's end
    // to Outside. A document therefore holds exactly one page.
    enum class State { Outside, Document, Page, Block, PageEnded };

    // Finds the last segment that starts at or before the position and adds the distance into it.
    // With segments {0, 300} and {100, 700}, position 120 lies 20 bytes into the second packet and
    // gives 720. Of several segments with the same start the last is taken, which passes over
    // empty packets before it.
    uint64_t jobOffset(uint64_t at) const {
        auto it = std::upper_bound(segments_.begin(), segments_.end(), at,
                                   [](uint64_t v, const Segment& s) { return v < s.dataStart; });
        if (it == segments_.begin())
            return at;
        --it;
        return it->jobOffset + (at - it->dataStart);
    }
    Failure fail(uint64_t at, std::string what) const { return {jobOffset(at), std::move(what)}; }

    // The number at pos_ (none when no digit stands there).
    std::optional<uint64_t> number() {
        uint64_t value = 0;
        size_t digits = 0;
        // Stops after ten digits, which keeps the value far below the 64-bit limit. An eleventh
        // digit stays at pos_, where read() takes it for the letter and fails.
        while (pos_ < data_.size() && data_[pos_] >= '0' && data_[pos_] <= '9' && digits < 10) {
            value = value * 10 + (data_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }
    bool at(std::string_view text) const {
        return data_.size() - pos_ >= text.size() &&
               std::memcmp(data_.data() + pos_, text.data(), text.size()) == 0;
    }

    std::optional<Failure> imageFormat(uint64_t start, uint64_t length);
    std::optional<Failure> transfer(uint64_t start, uint64_t size, bool last);
    std::optional<Failure> rowDone(uint64_t start);
    void endPage(std::vector<PageImage>* pages);

    const std::vector<uint8_t>& data_;
    const std::vector<Segment>& segments_;
    // The next unread byte. Steps that take bytes first check that they are there, so this stays
    // at or below data_.size() and the subtractions from the size cannot wrap.
    size_t pos_ = 0;
    State state_ = State::Outside;

    // The page.
    uint32_t bits_ = 0;
    uint32_t resolution_ = 0;
    std::vector<Row> rows_;
    uint32_t blocks_ = 0;
    // The block.
    std::optional<uint32_t> x_, y_;
    uint32_t method_ = 0;
    // Cleared at each raster start, so a block must choose its method before its first transfer.
    bool methodSet_ = false;
    // Rows finished in this block: added to y_ for the row's place, and 0 tells transfer that
    // there is no line to build on.
    uint32_t rowInBlock_ = 0;
    // The row: the bytes of each transfer, and each plane's line before it.
    std::vector<std::vector<uint8_t>> planes_;
    std::vector<std::vector<uint8_t>> previous_;
};

// Takes the payload of an image format sequence and keeps its plane depth for the page. The bytes
// at 2, 4 and 6 must read 2, 3, 4 or 4, 3, 2, and those at 3, 5 and 7 must agree: 2 3 2 8 3 8 4 8
// gives 8 bits.
std::optional<Failure> SgReader::imageFormat(uint64_t start, uint64_t length) {
    if (data_.size() - pos_ < length)
        return fail(start, "the image format is cut short");
    const uint8_t* f = data_.data() + pos_;
    pos_ += length;
    if (length != 8 || f[0] != 2 || f[1] != 3 || f[3] != f[5] || f[3] != f[7] ||
        !((f[2] == 2 && f[4] == 3 && f[6] == 4) || (f[2] == 4 && f[4] == 3 && f[6] == 2)))
        return fail(start, "an image format other than three RGB planes of one depth");
    if (f[3] != 8 && f[3] != 10 && f[3] != 12 && f[3] != 16)
        return fail(start, "a plane depth of " + std::to_string(f[3]) + " bits");
    bits_ = f[3];
    return std::nullopt;
}

// Takes one plane of the current row, raw or decompressed, and hands over to rowDone with the last
// one. Faults of the sequence are reported at its escape byte, faults in compressed bytes at the
// first byte of the payload.
std::optional<Failure> SgReader::transfer(uint64_t start, uint64_t size, bool last) {
    if (state_ != State::Block || !methodSet_)
        return fail(start, "raster data outside a raster block");
    // Method 4 above 8 bits splits each channel into a high-byte and a low-byte plane, hence six;
    // otherwise a channel is one plane.
    const size_t perRow = method_ == 4 && bits_ > 8 ? 6 : 3;
    // The closing transfer must be exactly the row's last plane: with six planes, five come with V
    // and the sixth with W, and a W on the fourth fails.
    if (planes_.size() >= perRow || (last != (planes_.size() + 1 == perRow)))
        return fail(start, "a row of other than " + std::to_string(perRow) + " planes");
    if (data_.size() - pos_ < size)
        return fail(start, "raster data cut short");
    const uint8_t* bytes = data_.data() + pos_;
    const uint64_t dataAt = pos_;
    pos_ += size;
    const size_t plane = planes_.size();
    std::vector<uint8_t> line;
    if (method_ == 0) {
        line.assign(bytes, bytes + size);
    } else {
        // The line a raw line or the runs make (qzwssgrc's README).
        const int32_t made = SGRC_LineSize(bytes, static_cast<uint32_t>(size));
        if (made <= 0)
            return fail(dataAt, "compressed data that makes no line");
        const auto length = static_cast<uint32_t>(made);
        // The first row of a block has no line above it, so the decoder gets a null pointer. For
        // later rows the line above must be as long as this one, since the decoder is told only
        // one line length.
        const bool first = rowInBlock_ == 0;
        if (!first && previous_[plane].size() != length)
            return fail(dataAt, "a line of another length than the one before it");
        line.resize(length);
        const int32_t n =
            SGRC_Decompress(line.data(), length, first ? nullptr : previous_[plane].data(), bytes,
                            static_cast<uint32_t>(size));
        if (n != static_cast<int32_t>(length))
            return fail(dataAt, "compressed data that does not decode");
    }
    planes_.push_back(std::move(line));
    if (last)
        return rowDone(start);
    return std::nullopt;
}

// Joins the row's planes into interleaved 16-bit samples, from six split planes or three packed
// ones, then keeps the planes as the reference for the next row. x_ and y_ hold values here,
// because Block is entered only with both and they are cleared only on leaving it.
std::optional<Failure> SgReader::rowDone(uint64_t start) {
    Row row{*x_, *y_ + rowInBlock_, {}};
    // The bits above the depth within 16: 0xFC00 for 10 bits, 0xF000 for 12. At 16 bits there are
    // none, and the check of them is skipped below.
    const uint32_t top = bits_ == 16 ? 0xFFFFu : ~((1u << bits_) - 1) & 0xFFFFu;
    auto put = [&](size_t pixels, auto sampleOf) -> bool {
        row.samples.resize(pixels * 3);
        for (size_t c = 0; c < 3; ++c)
            for (size_t i = 0; i < pixels; ++i) {
                const auto s = sampleOf(c, i);
                if (!s)
                    return false;
                row.samples[i * 3 + c] = *s;
            }
        return true;
    };
    bool ok = true;
    if (planes_.size() == 6) {
        // High and low bytes of each channel; the bits above the depth are ones.
        const size_t n = planes_[0].size();
        for (const auto& p : planes_)
            if (p.size() != n)
                return fail(start, "planes of different lengths in one row");
        // A pixel at a time through each channel's two planes: a page of
        // a wide roll has some hundred million samples.
        row.samples.resize(n * 3);
        const uint32_t keep = bits_ == 16 ? 0xFFFFu : ~top & 0xFFFFu;
        // Each channel sends its high plane, then its low one. For 10 bits, high 0xFD and low 0x80
        // make 0xFD80; the top six bits are all set, and masking with 0x03FF leaves 384.
        for (size_t c = 0; c < 3 && ok; ++c) {
            const uint8_t* high = planes_[2 * c].data();
            const uint8_t* low = planes_[2 * c + 1].data();
            uint16_t* out = row.samples.data() + c;
            uint32_t seen = top;
            for (size_t i = 0; i < n; ++i) {
                const uint32_t v = (uint32_t{high[i]} << 8) | low[i];
                // A top bit survives the AND only if each sample had it set, so one test after the
                // loop covers the whole channel.
                seen &= v;
                out[i * 3] = static_cast<uint16_t>(v & keep);
            }
            ok = bits_ == 16 || (seen & top) == top;
        }
        if (!ok)
            return fail(start, "a split sample whose bits above the depth are not set");
    } else {
        const size_t n = planes_[0].size();
        for (const auto& p : planes_)
            if (p.size() != n)
                return fail(start, "planes of different lengths in one row");
        size_t pixels = 0;
        // Packed samples fill whole bytes only in groups: 2 samples of 12 bits in 3 bytes, 4 of 10
        // bits in 5. At 10 bits a line of 10 bytes holds 8 samples, and one of 11 bytes fails.
        switch (bits_) {
        case 8:
            pixels = n;
            break;
        case 16:
            ok = n % 2 == 0;
            pixels = n / 2;
            break;
        case 12:
            ok = n % 3 == 0;
            pixels = n / 3 * 2;
            break;
        case 10:
            ok = n % 5 == 0;
            pixels = n / 5 * 4;
            break;
        }
        if (!ok)
            return fail(start, "a plane line that holds no whole samples");
        put(pixels, [&](size_t c, size_t i) -> std::optional<uint16_t> {
            const std::vector<uint8_t>& p = planes_[c];
            switch (bits_) {
            case 8:
                return p[i];
            case 16:
                return static_cast<uint16_t>((p[2 * i] << 8) | p[2 * i + 1]);
            default: {
                // The samples as one bit string, most significant bit first.
                const size_t bit = i * bits_;
                // For 10 bits and i = 1 this takes the bits 10 to 19: the low six of byte 1, then
                // the high four of byte 2.
                uint32_t v = 0;
                for (size_t b = 0; b < bits_; ++b) {
                    const size_t k = bit + b;
                    v = (v << 1) | ((p[k / 8] >> (7 - k % 8)) & 1u);
                }
                return static_cast<uint16_t>(v);
            }
            }
        });
    }
    rows_.push_back(std::move(row));
    // The clear() after the move is needed: a moved-from vector's content is unspecified, and
    // transfer counts planes_ to find the next plane.
    previous_ = std::move(planes_);
    planes_.clear();
    ++rowInBlock_;
    return std::nullopt;
}

// Sizes the page by the rows it received: a row at x 100 with 50 pixels asks for a width of 150,
// and a row at y 9 for a height of 10. A page without rows is still added.
void SgReader::endPage(std::vector<PageImage>* pages) {
    PageImage page;
    page.bits = bits_;
    page.resolution = resolution_;
    page.blocks = blocks_;
    for (const Row& r : rows_) {
        page.width =
            std::max<uint32_t>(page.width, r.x + static_cast<uint32_t>(r.samples.size() / 3));
        page.height = std::max<uint32_t>(page.height, r.y + 1);
    }
    page.samples.assign(static_cast<size_t>(page.width) * page.height * 3, page.white());
    // Pixels that no row covers stay white, and where rows overlap the later one wins.
    for (const Row& r : rows_)
        std::copy(r.samples.begin(), r.samples.end(),
                  page.samples.begin() + (static_cast<size_t>(r.y) * page.width + r.x) * 3);
    pages->push_back(std::move(page));
    rows_.clear();
    blocks_ = 0;
    bits_ = 0;
    resolution_ = 0;
}

// Takes one escape sequence per turn and checks it against the state. Pages are appended as they
// end, so the list may already hold some when a failure is returned.
std::optional<Failure> SgReader::read(std::vector<PageImage>* pages) {
    while (pos_ < data_.size()) {
        const uint64_t start = pos_;
        if (data_[pos_] != kEsc)
            return fail(start, "a stray byte in the print data");
        ++pos_;
        if (pos_ >= data_.size())
            return fail(start, "a sequence cut short");
        const uint8_t c1 = data_[pos_++];
        if (c1 == 'E') {
            if (state_ == State::Document)
                continue; // reset
            if (state_ == State::Page) {
                state_ = State::PageEnded;
                endPage(pages);
                continue;
            }
            return fail(start, "a reset or end of page out of place");
        }
        if (c1 == '%') {
            // The same sequence opens and closes a document, and the state tells which. Opening
            // also needs the second sequence right behind it.
            if (at("-12345X")) {
                pos_ += 7;
                if (state_ == State::Outside && at("\x1B%0A")) {
                    pos_ += 4;
                    state_ = State::Document;
                    continue;
                }
                if (state_ == State::PageEnded) {
                    state_ = State::Outside;
                    continue;
                }
                return fail(start, "a start or end of document out of place");
            }
            return fail(start, "an unknown sequence");
        }
        if (c1 != '$' && c1 != '*')
            return fail(start, "an unknown sequence");
        if (pos_ >= data_.size())
            return fail(start, "a sequence cut short");
        const uint8_t group = data_[pos_++];
        if (c1 == '$' && group == 'E') {
            if (state_ != State::Page)
                return fail(start, "an end of page out of place");
            state_ = State::PageEnded;
            endPage(pages);
            continue;
        }
        if (group < 'a' || group > 'z')
            return fail(start, "an unknown sequence");
        // Parameters of the group: a lower-case letter goes on, an upper-case
        // one ends the sequence.
        for (;;) {
            // ESC*p100x200Y runs this loop twice: 100 with x sets the column and goes on, 200 with
            // Y sets the row and ends.
            const auto value = number();
            if (pos_ >= data_.size())
                return fail(start, "a sequence cut short");
            const uint8_t letter = data_[pos_++];
            const bool ends = letter >= 'A' && letter <= 'Z';
            if (!ends && (letter < 'a' || letter > 'z'))
                return fail(start, "an unknown sequence");
            const char key = static_cast<char>(ends ? letter : letter - 'a' + 'A');
            std::optional<Failure> failure;
            // A sequence with a payload must end with its letter, because the payload starts at
            // the very next byte and leaves no place for another parameter.
            if (c1 == '$' && group == 'v' && key == 'W' && ends && value) {
                if (state_ != State::Document)
                    return fail(start, "a page start out of place");
                failure = imageFormat(start, *value);
                state_ = State::Page;
            } else if (c1 == '$' && group == 'b' && key == 'W' && ends && value) {
                if (data_.size() - pos_ < *value)
                    return fail(start, "table data cut short");
                // The table is not looked at, but its bytes must be stepped over, or the loop
                // would read them as sequences.
                pos_ += *value;
            } else if (c1 == '*' && group == 't' && key == 'R' && value && state_ == State::Page) {
                resolution_ = static_cast<uint32_t>(*value);
            } else if (c1 == '*' && group == 'p' && key == 'X' && value && state_ == State::Page) {
                x_ = static_cast<uint32_t>(*value);
            } else if (c1 == '*' && group == 'p' && key == 'Y' && value && state_ == State::Page) {
                y_ = static_cast<uint32_t>(*value);
            } else if (c1 == '*' && group == 'r' && key == 'A' && value && *value <= 1 &&
                       state_ == State::Page) {
                if (!x_ || !y_)
                    return fail(start, "a raster start without a position");
                // A block starts without a method, an open row or a reference line, whatever the
                // block before it left.
                state_ = State::Block;
                methodSet_ = false;
                rowInBlock_ = 0;
                planes_.clear();
                previous_.clear();
                ++blocks_;
            } else if (c1 == '*' && group == 'b' && key == 'M' && value && state_ == State::Block &&
                       planes_.empty()) {
                if (*value != 0 && *value != 4)
                    return fail(start, "compression method " + std::to_string(*value));
                method_ = static_cast<uint32_t>(*value);
                methodSet_ = true;
            } else if (c1 == '*' && group == 'b' && (key == 'V' || key == 'W') && ends && value) {
                failure = transfer(start, *value, key == 'W');
            } else if (c1 == '*' && group == 'r' && key == 'C' && !value && ends &&
                       state_ == State::Block) {
                if (!planes_.empty())
                    return fail(start, "a raster end inside a row");
                state_ = State::Page;
                x_.reset();
                y_.reset();
            } else {
                return fail(start, "an unknown or misplaced sequence");
            }
            if (failure)
                return failure;
            if (ends)
                break;
        }
    }
    // A job without any packet passes, as the state is then still Outside.
    if (state_ != State::Outside)
        return fail(data_.size(), "the print data ends inside a document");
    return std::nullopt;
}

bool printOperation(const std::string& op) {
    return op == "StartJob" || op == "SetJobConfiguration" || op == "SetConfiguration" ||
           op == "VendorCmd" || op == "SendData" || op == "EndJob";
}

} // namespace

// Checks the framing of all documents before it reads any raster byte, so a fault in a late
// document is reported even when an earlier packet holds bad raster data. A job without SendData
// passes with no pages.
StreamCheck readJobStream(const std::vector<uint8_t>& bytes) {
    StreamCheck check;
    // Set before any test, so that a failed check can be told from one that was not made.
    check.checked = true;
    auto failAt = [&check](uint64_t offset, std::string what) {
        check.ok = false;
        check.failOffset = offset;
        check.failure = std::move(what);
        return check;
    };
    std::vector<uint8_t> data;
    std::vector<Segment> segments;
    size_t pos = 0;
    bool ended = false;
    while (pos < bytes.size()) {
        if (ended)
            return failAt(pos, "bytes after the EndJob document");
        if (bytes.size() - pos < kJobDeclaration.size() ||
            std::memcmp(bytes.data() + pos, kJobDeclaration.data(), kJobDeclaration.size()) != 0)
            return failAt(pos, "a stray byte between documents");
        const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end(),
                                    kJobDocumentEnd.begin(), kJobDocumentEnd.end());
        if (it == bytes.end())
            return failAt(pos, "a document without its end");
        const size_t end = static_cast<size_t>(it - bytes.begin()) + kJobDocumentEnd.size();
        Command command;
        if (!parseCommand(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                          &command))
            return failAt(pos, "a document that cannot be read");
        if (!printOperation(command.operation))
            return failAt(pos, "an unknown operation \"" + command.operation + "\"");
        const size_t documentAt = pos;
        pos = end;
        if (command.operation == "EndJob")
            ended = true;
        if (command.operation != "SendData")
            continue;
        if (command.value("ravo:format") != "SGRaster")
            return failAt(documentAt, "print data in another format than SGRaster");
        const std::string size = command.value("ravo:datasize");
        if (!digitsOnly(size, 10))
            return failAt(documentAt, "a SendData without its data size");
        const uint64_t announced = std::stoull(size);
        // With 500 bytes announced and 380 left, the packet is 120 bytes short, and the offset
        // given is the end of the stream.
        if (bytes.size() - pos < announced)
            return failAt(bytes.size(), "a packet " +
                                            std::to_string(announced - (bytes.size() - pos)) +
                                            " bytes short of its data size");
        // Must come before the insert: data.size() is at this point where the packet's bytes will
        // begin.
        segments.push_back({data.size(), pos});
        data.insert(data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                    bytes.begin() + static_cast<std::ptrdiff_t>(pos + announced));
        pos += static_cast<size_t>(announced);
    }
    if (!ended)
        return failAt(bytes.size(), "the stream ends without its EndJob document");
    SgReader reader(data, segments);
    if (auto failure = reader.read(&check.pages)) {
        // Pages that ended before the fault are dropped, so a failed stream carries none.
        check.pages.clear();
        return failAt(failure->offset, failure->what);
    }
    check.ok = true;
    return check;
}

} // namespace printeremu
