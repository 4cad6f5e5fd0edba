#include "AnimatedGif.h"

#include <QFile>

#include <cstdint>

namespace qmk::iconmaker {
namespace {

// Index 0 is transparent, 1 to 15 are greys from black to white.
constexpr int kGreys = 15;
constexpr int kMinCodeSize = 4; // 16 colours
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kCodeBits = kMinCodeSize + 1;
// Every code is written as a literal at a fixed width: the table is cleared
// before the decoder's table would outgrow that width (it gains one entry
// per code after the first following a clear, and widens at 32).
constexpr int kLiteralsPerClear = 12;

class ByteWriter {
public:
    void byte(int value) { bytes_.push_back(static_cast<char>(value & 0xff)); }
    void word(int value) {
        byte(value);
        byte(value >> 8);
    }
    void text(const char* s) {
        while (*s != '\0') {
            byte(*s++);
        }
    }
    QByteArray& bytes() { return bytes_; }

private:
    QByteArray bytes_;
};

// LSB-first codes cut into data sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(ByteWriter& out)
        : out_(out) {}
    void code(int value) {
        buffer_ |= static_cast<uint32_t>(value) << bits_;
        bits_ += kCodeBits;
        while (bits_ >= 8) {
            push(static_cast<char>(buffer_ & 0xff));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    void finish() {
        if (bits_ > 0) {
            push(static_cast<char>(buffer_ & 0xff));
            bits_ = 0;
            buffer_ = 0;
        }
        flushBlock();
        out_.byte(0);
    }

private:
    void push(char value) {
        block_.push_back(value);
        if (block_.size() == 255) {
            flushBlock();
        }
    }
    void flushBlock() {
        if (block_.isEmpty()) {
            return;
        }
        out_.byte(static_cast<int>(block_.size()));
        out_.bytes().append(block_);
        block_.clear();
    }

    ByteWriter& out_;
    QByteArray block_;
    uint32_t buffer_ = 0;
    int bits_ = 0;
};

int paletteIndex(QRgb pixel) {
    if (qAlpha(pixel) < 128) {
        return 0;
    }
    // Premultiplied pixels are brought back to their own grey.
    const int alpha = qAlpha(pixel);
    const int grey = qGray(pixel) * 255 / alpha;
    return 1 + (grey > 255 ? 255 : grey) * (kGreys - 1) / 255;
}

} // namespace

bool writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delay) {
    if (frames.empty()) {
        return false;
    }
    const QSize size = frames.front().size();
    if (size.isEmpty() || size.width() > 0xffff || size.height() > 0xffff) {
        return false;
    }
    for (const auto& frame : frames) {
        if (frame.size() != size) {
            return false;
        }
    }
    ByteWriter out;
    out.text("GIF89a");
    out.word(size.width());
    out.word(size.height());
    // A global table of 16 entries, 8 bits per primary.
    out.byte(0x80 | 0x70 | (kMinCodeSize - 1));
    out.byte(0);
    out.byte(0);
    out.byte(0);
    out.byte(0);
    out.byte(0);
    for (int i = 0; i < kGreys; ++i) {
        const int grey = i * 255 / (kGreys - 1);
        out.byte(grey);
        out.byte(grey);
        out.byte(grey);
    }
    // Loops for ever.
    out.byte(0x21);
    out.byte(0xff);
    out.byte(11);
    out.text("NETSCAPE2.0");
    out.byte(3);
    out.byte(1);
    out.word(0);
    out.byte(0);

    for (const auto& source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Each frame replaces the last (disposal: back to the background),
        // index 0 transparent.
        out.byte(0x21);
        out.byte(0xf9);
        out.byte(4);
        out.byte((2 << 2) | 1);
        out.word(delay);
        out.byte(0);
        out.byte(0);
        out.byte(0x2c);
        out.word(0);
        out.word(0);
        out.word(size.width());
        out.word(size.height());
        out.byte(0);
        out.byte(kMinCodeSize);
        CodeWriter codes(out);
        int sinceClear = kLiteralsPerClear;
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (sinceClear == kLiteralsPerClear) {
                    codes.code(kClearCode);
                    sinceClear = 0;
                }
                codes.code(paletteIndex(line[x]));
                ++sinceClear;
            }
        }
        codes.code(kEndCode);
        codes.finish();
    }
    out.byte(0x3b);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(out.bytes()) == out.bytes().size();
    file.close();
    if (!written) {
        file.remove();
    }
    return written;
}

} // namespace qmk::iconmaker
