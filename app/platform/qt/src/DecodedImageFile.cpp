/*
 * Stores a decoded image as a fixed header, a colour table and the raw pixel rows, and rebuilds a
 * QImage from them. write() decodes the PNG, refuses what the header has no field for, and puts
 * the finished file in place by a rename. read() checks the header against the PNG's length, the
 * limits and the file's own size before it fills an image, and image() falls back to decoding when
 * read() gives nothing. Both sides share the Header struct, so a change to its layout or to the
 * order of the parts must be made in both.
 */
#include "qmk/platform/qt/DecodedImageFile.h"

#include <QColorSpace>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace qmk::platform {

namespace {

constexpr char kMagic[8] = {'M', 'Q', 'T', 'P', 'I', 'X', '1', '\0'};
// Larger than any of the application's images; a larger one is not taken.
constexpr std::int32_t kLargestSide = 8192;
constexpr std::int32_t kLargestColorCount = 256;

// Written and read as raw memory, 56 bytes in all. A 100 × 50 image of 32-bit pixels without a
// colour table has 400 bytes a line and 20000 pixel bytes, which makes a file of 20056 bytes.
struct Header {
    char magic[8];
    std::uint64_t pngLength;
    std::int32_t width;
    std::int32_t height;
    // The number of the QImage::Format value, so a form is tied to Qt's numbering of the formats.
    std::int32_t format;
    std::int32_t bytesPerLine;
    std::int32_t colorCount;
    std::int32_t dotsPerMeterX;
    std::int32_t dotsPerMeterY;
    // Fills the place before the 64-bit field, which would otherwise be padding.
    std::int32_t unused;
    std::uint64_t pixelBytes;
};

// Owns a file descriptor and closes it at the end of the scope; a negative one from a failed open
// is held but not closed. Not copyable, since two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

bool readFully(int fd, void* into, std::size_t length, off_t at) {
    auto* bytes = static_cast<char*>(into);
    while (length > 0) {
        const ssize_t got = ::pread(fd, bytes, length, at);
        // pread may give fewer bytes than asked, hence the loop; the end of the file before the
        // full length counts as failure.
        if (got <= 0) {
            return false;
        }
        bytes += got;
        length -= static_cast<std::size_t>(got);
        at += got;
    }
    return true;
}

// A length of 0 succeeds without a write, which is how an image without a colour table passes.
bool writeFully(int fd, const void* from, std::size_t length) {
    const auto* bytes = static_cast<const char*>(from);
    while (length > 0) {
        const ssize_t put = ::write(fd, bytes, length);
        if (put <= 0) {
            return false;
        }
        bytes += put;
        length -= static_cast<std::size_t>(put);
    }
    return true;
}

std::optional<std::uint64_t> lengthOf(const QByteArray& file) {
    struct stat status {};
    if (::stat(file.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

} // namespace

QString DecodedImageFile::pathFor(const QString& png) {
    QString base = png;
    // The match is case-sensitive: "a.png" gives "a.pixels", but "a.PNG" gives "a.PNG.pixels".
    if (base.endsWith(QLatin1String(".png"))) {
        base.chop(4);
    }
    return base + QStringLiteral(".pixels");
}

bool DecodedImageFile::write(const QString& png) {
    const std::optional<std::uint64_t> pngLength = lengthOf(QFile::encodeName(png));
    const QImage image(png);
    // Texts, a colour space, a pixel ratio or an offset would be lost without notice, as the
    // header has no place for them. The size and colour limits are those read() applies.
    if (!pngLength || image.isNull() || !image.textKeys().isEmpty() ||
        image.colorSpace().isValid() || image.devicePixelRatio() != 1.0 ||
        !image.offset().isNull() || image.width() > kLargestSide || image.height() > kLargestSide ||
        image.colorCount() > kLargestColorCount) {
        return false;
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.pngLength = *pngLength;
    header.width = image.width();
    header.height = image.height();
    header.format = static_cast<std::int32_t>(image.format());
    header.bytesPerLine = static_cast<std::int32_t>(image.bytesPerLine());
    header.colorCount = image.colorCount();
    header.dotsPerMeterX = image.dotsPerMeterX();
    header.dotsPerMeterY = image.dotsPerMeterY();
    header.pixelBytes = static_cast<std::uint64_t>(image.sizeInBytes());
    const QList<QRgb> colors = image.colorTable();
    const std::vector<std::uint32_t> table(colors.begin(), colors.end());

    const QByteArray target = QFile::encodeName(pathFor(png));
    // Written under another name first, so that a reader finds either the earlier form or the
    // whole new one, not a half-written file.
    const QByteArray partial = target + ".partial";
    bool written = false;
    {
        // The inner scope closes the file before it is renamed.
        const Descriptor out(
            ::open(partial.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        written = out.get() >= 0 && writeFully(out.get(), &header, sizeof header) &&
                  writeFully(out.get(), table.data(), table.size() * sizeof(std::uint32_t)) &&
                  writeFully(out.get(), image.constBits(), header.pixelBytes);
    }
    // On failure the partial file is removed and an earlier form stays as it was.
    if (!written || ::rename(partial.constData(), target.constData()) != 0) {
        ::unlink(partial.constData());
        return false;
    }
    return true;
}

std::optional<QImage> DecodedImageFile::read(const QString& png) {
    if (!png.endsWith(QLatin1String(".png"))) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> pngLength = lengthOf(QFile::encodeName(png));
    if (!pngLength) {
        return std::nullopt;
    }
    const Descriptor in(::open(QFile::encodeName(pathFor(png)).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    Header header{};
    // The order matters: the header is compared only once it has been read in full, and its sizes
    // are bounded before they are used to allocate an image.
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 ||
        !readFully(in.get(), &header, sizeof header, 0) ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.pngLength != *pngLength ||
        header.width < 1 || header.width > kLargestSide || header.height < 1 ||
        header.height > kLargestSide || header.format <= QImage::Format_Invalid ||
        header.format >= QImage::NImageFormats || header.colorCount < 0 ||
        header.colorCount > kLargestColorCount) {
        return std::nullopt;
    }
    const std::uint64_t tableBytes = static_cast<std::uint64_t>(header.colorCount) * 4;
    // The size must match exactly, so a file cut short or with extra bytes is refused before an
    // image is allocated.
    if (static_cast<std::uint64_t>(status.st_size) !=
        sizeof header + tableBytes + header.pixelBytes) {
        return std::nullopt;
    }
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    // Qt chooses the line length and buffer size itself. Both must equal the stored ones, or the
    // read into bits() below would overrun the buffer or shift the rows.
    if (image.isNull() || image.bytesPerLine() != header.bytesPerLine ||
        static_cast<std::uint64_t>(image.sizeInBytes()) != header.pixelBytes) {
        return std::nullopt;
    }
    if (header.colorCount > 0) {
        std::vector<std::uint32_t> table(static_cast<std::size_t>(header.colorCount));
        if (!readFully(in.get(), table.data(), tableBytes, sizeof header)) {
            return std::nullopt;
        }
        image.setColorTable(QList<QRgb>(table.begin(), table.end()));
    }
    // The pixels follow the table: with 256 colours they start at byte 56 + 1024 = 1080.
    if (!readFully(in.get(), image.bits(), header.pixelBytes,
                   static_cast<off_t>(sizeof header + tableBytes))) {
        return std::nullopt;
    }
    image.setDotsPerMeterX(header.dotsPerMeterX);
    image.setDotsPerMeterY(header.dotsPerMeterY);
    return image;
}

// Null when neither the decoded form nor the PNG reads; a missing form is not written here.
QImage DecodedImageFile::image(const QString& png) {
    if (std::optional<QImage> decoded = read(png)) {
        return *std::move(decoded);
    }
    return QImage(png);
}

} // namespace qmk::platform
