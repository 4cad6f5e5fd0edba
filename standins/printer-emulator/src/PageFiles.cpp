/*
 * Turns a received job into files, a PNG for each page and a text of its settings, and measures
 * the printed dots of a page. writeJobFiles gets the settings from the commands of the job's
 * connection through settingsOf, lays each page on its sheet with sheetOf and placementOf, and has
 * writePagePng shrink and write it. Lengths stay in hundredths of a millimetre until the page's
 * resolution turns them into pixels. dotsInBoxes and readRgbPng stand apart from this path and
 * work on a single page or picture.
 */
#include "printeremu/PageFiles.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace printeremu {
namespace {

// The text of the first element of that name anywhere below the list.
const Element* findPageSetting(const std::vector<Element>& elements, const std::string& name) {
    // Depth first: an element is tested before its children, and these before its next sibling.
    // The result points into the given list and is valid only as long as that list is.
    for (const Element& element : elements) {
        if (element.name == name) {
            return &element;
        }
        if (const Element* inner = findPageSetting(element.children, name)) {
            return inner;
        }
    }
    return nullptr;
}

// A whole number of at most nine digits; nullopt for any other text.
std::optional<uint32_t> wholeNumber(const std::string& text) {
    // Nine digits reach at most 999,999,999, so neither the sum here nor the negation in
    // signedNumber can overflow.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

// A length of the size's name ("210", "8.5") in hundredths of its unit.
std::optional<uint32_t> hundredths(const std::string& text) {
    // Without a point the whole text is the number and the fraction becomes 00: 210 gives 21000.
    // For 8.5 the fraction is filled up to 50, which gives 850.
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // A third decimal is refused, not rounded, and so is a point with nothing after it.
    if (fraction.size() > 2 || (point != std::string::npos && fraction.empty())) {
        return std::nullopt;
    }
    fraction.resize(2, '0');
    const auto units = wholeNumber(whole);
    const auto parts = wholeNumber(fraction);
    // Keeps the result within 32 bits, also after inches are scaled by 25.4.
    if (!units || !parts || *units > 100000) {
        return std::nullopt;
    }
    return *units * 100 + *parts;
}

// A whole number with an optional leading minus sign.
std::optional<int32_t> signedNumber(const std::string& text) {
    // A lone minus sign leaves an empty text, which wholeNumber refuses.
    const bool negative = !text.empty() && text.front() == '-';
    const auto magnitude = wholeNumber(negative ? text.substr(1) : text);
    if (!magnitude) {
        return std::nullopt;
    }
    return negative ? -static_cast<int32_t>(*magnitude) : static_cast<int32_t>(*magnitude);
}

// An inch has 2540 hundredths of a millimetre, so 21000 at 600 dots per inch gives 4960.6, rounded
// to 4961. The product is taken in 64 bits because it can exceed 32.
uint32_t pixelsOf(uint32_t hundredthsOfMm, uint32_t resolution) {
    return static_cast<uint32_t>(static_cast<uint64_t>(hundredthsOfMm) * resolution / 2540.0 + 0.5);
}

// Rounds the magnitude and puts the sign back, so 500 and -500 give 118 and -118 at 600 dots per
// inch. Adding 0.5 to a negative value would round the two sides differently.
int32_t signedPixelsOf(int32_t hundredthsOfMm, uint32_t resolution) {
    const auto pixels = static_cast<int32_t>(pixelsOf(
        static_cast<uint32_t>(hundredthsOfMm < 0 ? -hundredthsOfMm : hundredthsOfMm), resolution));
    return hundredthsOfMm < 0 ? -pixels : pixels;
}

// Lets unique_ptr close the file when it goes out of scope; it is not called for a null pointer.
struct PngFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// Goes through the commands in their recorded order and writes each setting it finds into the
// field its table row points to. Commands of another connection and those that could not be parsed
// are passed over; a setting that was not sent keeps its initial value.
JobSettings settingsOf(const Record& record, const JobRecord& job) {
    JobSettings settings;
    settings.copies = job.copies;
    const struct {
        const char* name;
        std::string JobSettings::*field;
    } named[] = {
        {"ravo:papersize", &JobSettings::paper},
        {"ravo:papertype", &JobSettings::media},
        {"ravo:printquality", &JobSettings::quality},
        {"ravo:inputbin", &JobSettings::inputBin},
    };
    // The job's own link carries its configuration; a later document
    // overrides an earlier one.
    const struct {
        const char* name;
        uint32_t JobSettings::*field;
    } numbers[] = {
        {"ravo:papersize_custom_width", &JobSettings::paperWidth},
        {"ravo:papersize_custom_height", &JobSettings::paperHeight},
        {"ravo:printarea_width", &JobSettings::printAreaWidth},
        {"ravo:printarea_height", &JobSettings::printAreaHeight},
    };
    const struct {
        const char* name;
        int32_t JobSettings::*field;
    } offsets[] = {
        {"ravo:printarea_left", &JobSettings::printAreaLeft},
        {"ravo:printarea_top", &JobSettings::printAreaTop},
    };
    for (const CommandRecord& sent : record.commands) {
        if (sent.connection != job.connection || !sent.command.parsed) {
            continue;
        }
        for (const auto& one : named) {
            if (const Element* found = findPageSetting(sent.command.params, one.name)) {
                settings.*one.field = found->text;
            }
        }
        for (const auto& one : numbers) {
            if (const Element* found = findPageSetting(sent.command.params, one.name)) {
                // A text that is no number counts as 0 and still replaces an earlier value.
                settings.*one.field = wholeNumber(found->text).value_or(0);
            }
        }
        for (const auto& one : offsets) {
            if (const Element* found = findPageSetting(sent.command.params, one.name)) {
                settings.*one.field = signedNumber(found->text).value_or(0);
            }
        }
    }
    // A named size gives its own sides; the custom ones belong to a size of
    // the user's.
    if (const auto sides = paperSidesOf(settings.paper)) {
        settings.paperWidth = sides->width;
        settings.paperHeight = sides->height;
    } else if (settings.paperWidth == 0 || settings.paperHeight == 0) {
        // One side alone is of no use, so both are cleared; sheetOf then takes the page itself as
        // the sheet.
        settings.paperWidth = 0;
        settings.paperHeight = 0;
    }
    return settings;
}

// Reads the sides from the last part of the name: iso_a4_210x297mm gives 21000 and 29700;
// na_letter_8.5x11in gives 850 and 1100 hundredths of an inch, which become 21590 and 27940. A
// name without sides, with another unit or with a zero side gives nullopt.
std::optional<PaperSides> paperSidesOf(const std::string& name) {
    const size_t last = name.rfind('_');
    if (last == std::string::npos) {
        return std::nullopt;
    }
    std::string sides = name.substr(last + 1);
    // Millimetres per unit of the name.
    double scale = 0;
    if (sides.size() > 2 && sides.compare(sides.size() - 2, 2, "mm") == 0) {
        scale = 1;
    } else if (sides.size() > 2 && sides.compare(sides.size() - 2, 2, "in") == 0) {
        scale = 25.4;
    }
    const size_t by = sides.find('x');
    if (scale == 0 || by == std::string::npos) {
        return std::nullopt;
    }
    // The unit stands behind the x, so cutting it off leaves the position in by valid.
    sides.resize(sides.size() - 2);
    const auto width = hundredths(sides.substr(0, by));
    const auto height = hundredths(sides.substr(by + 1));
    if (!width || !height || *width == 0 || *height == 0) {
        return std::nullopt;
    }
    return PaperSides{static_cast<uint32_t>(*width * scale + 0.5),
                      static_cast<uint32_t>(*height * scale + 0.5)};
}

// Without a resolution a length cannot become pixels, so the placement stays at its default.
PagePlacement placementOf(const PageImage& page, const JobSettings& settings) {
    if (page.resolution == 0) {
        return {};
    }
    return {signedPixelsOf(settings.printAreaLeft, page.resolution),
            signedPixelsOf(settings.printAreaTop, page.resolution)};
}

// Works out the sheet in pixels, turned the way the page was printed and at least as large as the
// page reaches from the sheet's origin. Without a resolution or a paper size the page itself is
// the sheet.
PaperSides sheetOf(const PageImage& page, const JobSettings& settings) {
    PaperSides sheet{page.width, page.height};
    if (page.resolution == 0 || settings.paperWidth == 0 || settings.paperHeight == 0) {
        return sheet;
    }
    // The printed area as far as it reaches on the sheet.
    const PagePlacement at = placementOf(page, settings);
    // A negative offset shortens the reach: 5000 pixels placed at -100 reach to 4900, and a page
    // wholly off the sheet reaches 0.
    const auto reach = [](uint32_t side, int32_t from) {
        const int64_t end = static_cast<int64_t>(side) + from;
        return static_cast<uint32_t>(std::max<int64_t>(end, 0));
    };
    const uint32_t across = reach(page.width, at.left);
    const uint32_t down = reach(page.height, at.top);
    uint32_t width = pixelsOf(settings.paperWidth, page.resolution);
    uint32_t height = pixelsOf(settings.paperHeight, page.resolution);
    const bool areaAcross = settings.printAreaWidth > settings.printAreaHeight;
    const bool areaGiven = settings.printAreaWidth > 0 && settings.printAreaHeight > 0;
    // Used when no print area was sent: a page of 7016 by 4961 is too wide for a sheet of 4961 by
    // 7016 but fits the turned one.
    const bool fitsOnlyTurned =
        (across > width || down > height) && across <= height && down <= width;
    // A given area decides alone: the sheet is turned when just one of the two is wider than high.
    // A square sheet is left, as turning it changes nothing.
    if ((areaGiven && areaAcross != (width > height) && width != height) ||
        (!areaGiven && fitsOnlyTurned)) {
        std::swap(width, height);
    }
    // A page that reaches beyond the named paper enlarges the sheet instead of being cut there.
    sheet.width = std::max(width, across);
    sheet.height = std::max(height, down);
    return sheet;
}

// Writes the page on its sheet as an 8-bit RGB file, shrunk by a whole factor so that neither side
// exceeds kPageFileSide. On failure it returns false and puts the reason into error, which must
// not be null.
bool writePagePng(const PageImage& page, const std::filesystem::path& file, std::string* error,
                  PaperSides sheet, PagePlacement at) {
    // The loops below index the samples by width and height without further tests, and the shift
    // by bits - 8 needs at least 8 bits.
    if (page.width == 0 || page.height == 0 || page.bits < 8 || page.bits > 16 ||
        page.samples.size() < static_cast<size_t>(page.width) * page.height * 3) {
        *error = "the page has no pixels to write";
        return false;
    }
    // The sheet's pixels beyond the printed area read white; the printed
    // area starts at its placement, what lies beyond the sheet's edges is
    // left out.
    const auto reach = [](uint32_t side, int32_t from) {
        // At least 1, so that neither the factor nor a side of the file can become 0.
        return static_cast<uint32_t>(std::max<int64_t>(static_cast<int64_t>(side) + from, 1));
    };
    const uint32_t sheetWidth = std::max(sheet.width, reach(page.width, at.left));
    const uint32_t sheetHeight = std::max(sheet.height, reach(page.height, at.top));
    const uint32_t longer = std::max(sheetWidth, sheetHeight);
    // Rounded up: a longer side equal to kPageFileSide gives factor 1, one pixel more gives 2. The
    // file's sides are rounded up too, so its last column and row may cover fewer than factor
    // pixels.
    const uint32_t factor = (longer + kPageFileSide - 1) / kPageFileSide;
    const uint32_t width = (sheetWidth + factor - 1) / factor;
    const uint32_t height = (sheetHeight + factor - 1) / factor;
    const std::unique_ptr<std::FILE, PngFileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        *error = "cannot write " + file.string();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        *error = "libpng did not start";
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    // libpng reports an error by jumping back to this point with a value other than 0, so the
    // calls below are not tested one by one.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = "libpng failed writing " + file.string();
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The density shrinks with the pixels, so the picture keeps its printed size: 600 dots per
    // inch at factor 2 leave 300, which is 11811 per metre.
    if (page.resolution > 0) {
        // Dots per metre of the reduced page.
        const auto perMetre =
            static_cast<png_uint_32>(page.resolution / static_cast<double>(factor) / 0.0254 + 0.5);
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    const uint32_t shift = page.bits - 8;
    // Shifted like the samples, so that bare sheet and white inside the page come out the same.
    const uint64_t white = page.white() >> shift;
    // Each output pixel is the mean of the factor × factor pixels of the
    // sheet it covers, summed a sheet row at a time.
    std::vector<uint64_t> sums(static_cast<size_t>(width) * 3);
    for (uint32_t y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        // The last output row may cover less: with a sheet height of 10 and factor 4, y = 2 covers
        // only 2 rows.
        const uint32_t rows = std::min(factor, sheetHeight - y * factor);
        for (uint32_t dy = 0; dy < rows; ++dy) {
            // Goes from the sheet's row to the page's. The type is signed because rows above the
            // printed area come out negative.
            const int64_t py = static_cast<int64_t>(y) * factor + dy - at.top;
            const uint16_t* line =
                py >= 0 && py < page.height
                    ? page.samples.data() + static_cast<size_t>(py) * page.width * 3
                    : nullptr;
            for (uint32_t x = 0; x < width; ++x) {
                uint64_t* sum = &sums[static_cast<size_t>(x) * 3];
                const uint32_t columns = std::min(factor, sheetWidth - x * factor);
                for (uint32_t dx = 0; dx < columns; ++dx) {
                    const int64_t px = static_cast<int64_t>(x) * factor + dx - at.left;
                    if (line && px >= 0 && px < page.width) {
                        const uint16_t* rgb = line + static_cast<size_t>(px) * 3;
                        sum[0] += rgb[0] >> shift;
                        sum[1] += rgb[1] >> shift;
                        sum[2] += rgb[2] >> shift;
                    } else {
                        sum[0] += white;
                        sum[1] += white;
                        sum[2] += white;
                    }
                }
            }
        }
        for (uint32_t x = 0; x < width; ++x) {
            const uint64_t count =
                static_cast<uint64_t>(std::min(factor, sheetWidth - x * factor)) * rows;
            for (unsigned c = 0; c < 3; ++c) {
                // Adding half the count rounds to the nearest value. The count is that of the
                // pixels really summed, so the partly covered edge does not turn dark.
                row[static_cast<size_t>(x) * 3 + c] = static_cast<png_byte>(
                    (sums[static_cast<size_t>(x) * 3 + c] + count / 2) / count);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::ostream& operator<<(std::ostream& out, const DotBox& b) {
    return out << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

// Gives each printed dot to the first box it lies in or near, and returns for each box the number
// of its dots and the span they cover; a dot near no box counts as stray. A page with fewer
// samples than its size needs gets no dots at all.
DotsInBoxes dotsInBoxes(const PageImage& page, PagePlacement at, const std::vector<DotBox>& boxes) {
    DotsInBoxes found;
    const double none = std::numeric_limits<double>::max();
    // The span starts inside out so that min and max can widen it. A box without dots keeps these
    // values and is to be told by its count of 0.
    found.boxes.assign(boxes.size(), DotsInBoxes::Found{DotBox{none, none, -1, -1}, 0});
    const size_t rowSamples = static_cast<size_t>(page.width) * 3;
    if (page.samples.size() < rowSamples * page.height) {
        return found;
    }
    const uint32_t white = page.white();
    // A fiftieth of white as tolerance: with a white of 255 it is 5, so a pixel whose three
    // samples are all 250 or more counts as paper.
    const uint32_t near = white / 50;
    // A dot at (sx, sy) on the sheet is box i's when it lies within two dots
    // of it across and down. The dots of a row share sy: the boxes the row
    // meets, and for each dot of it the first of those it lies in, are
    // worked out again only where a row meets other boxes than the row
    // before.
    const auto meetsRow = [&](size_t i, double sy) {
        // The dot covers sy to sy + 1, so its lower edge is held against the box's top and its
        // upper edge against the bottom.
        return sy + 1 >= boxes[i].top - 2 && sy <= boxes[i].bottom + 2;
    };
    const auto meetsColumn = [&](size_t i, double sx) {
        return sx + 1 >= boxes[i].left - 2 && sx <= boxes[i].right + 2;
    };
    std::vector<char> met(boxes.size(), 0);
    // Empty at first, so the first row works out the owners. With no boxes the two vectors are
    // equal from the start, and the owners rightly stay -1.
    std::vector<char> metAbove;
    std::vector<int32_t> owner(page.width, -1); // -1: a stray
    // The row's first and last dot in each box, and its count of them.
    std::vector<uint32_t> first(boxes.size(), 0);
    std::vector<uint32_t> last(boxes.size(), 0);
    std::vector<uint64_t> count(boxes.size(), 0);
    for (uint32_t y = 0; y < page.height; ++y) {
        const double sy = static_cast<double>(y) + at.top;
        for (size_t i = 0; i < boxes.size(); ++i) {
            met[i] = meetsRow(i, sy) ? 1 : 0;
        }
        if (met != metAbove) {
            for (uint32_t x = 0; x < page.width; ++x) {
                const double sx = static_cast<double>(x) + at.left;
                int32_t box = -1;
                for (size_t i = 0; i < boxes.size() && box < 0; ++i) {
                    if (met[i] != 0 && meetsColumn(i, sx)) {
                        box = static_cast<int32_t>(i);
                    }
                }
                owner[x] = box;
            }
            metAbove = met;
        }
        std::fill(count.begin(), count.end(), 0);
        const uint16_t* rgb = page.samples.data() + rowSamples * y;
        const int32_t* ownerOf = owner.data();
        for (uint32_t x = 0; x < page.width; ++x, rgb += 3) {
            if (rgb[0] + near >= white && rgb[1] + near >= white && rgb[2] + near >= white) {
                continue;
            }
            const int32_t i = ownerOf[x];
            if (i < 0) {
                ++found.stray;
                continue;
            }
            // Only the ends of the row are noted here; the span is then widened once per row and
            // box, not once per dot.
            if (count[i]++ == 0) {
                first[i] = x;
            }
            last[i] = x;
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (count[i] == 0) {
                continue;
            }
            DotsInBoxes::Found& f = found.boxes[i];
            f.span.left = std::min(f.span.left, static_cast<double>(first[i]) + at.left);
            f.span.top = std::min(f.span.top, sy);
            // The right and bottom sides are the far edges of the last dot, hence the added 1.
            f.span.right = std::max(f.span.right, static_cast<double>(last[i]) + at.left + 1);
            f.span.bottom = std::max(f.span.bottom, sy + 1);
            f.dots += count[i];
        }
    }
    return found;
}

// Reads a picture as packed 8-bit RGB rows. On failure rgb is empty and the sides are not set.
RgbPicture readRgbPng(const std::filesystem::path& file) {
    RgbPicture read;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return read;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from the format: here three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr)) {
        read.width = image.width;
        read.height = image.height;
    } else {
        read.rgb.clear();
    }
    return read;
}

namespace {

// Whether the folder holds a file of the job named by the stem: its text
// or one of its pages.
bool stemInUse(const std::filesystem::path& folder, const std::string& stem) {
    // Errors land in this variable and are not thrown; a folder that cannot be listed counts as
    // not using the stem.
    std::error_code failure;
    if (std::filesystem::exists(folder / (stem + ".txt"), failure)) {
        return true;
    }
    const std::string pages = stem + "-page-";
    for (std::filesystem::directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // The prefix holds the whole stem and "-page-", so job-12-page-1.png does not make job-1
        // count as used.
        if (entry->path().filename().string().rfind(pages, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The stem, or the first of "<stem>-2", "<stem>-3" ... that no file uses.
std::string freeStem(const std::filesystem::path& folder, const std::string& stem) {
    // With files of job-7 and job-7-2 present, job-7 becomes job-7-3. Text and pages are tested
    // together so that the files of one job share one stem.
    std::string free = stem;
    for (unsigned n = 2; stemInUse(folder, free); ++n) {
        free = stem + "-" + std::to_string(n);
    }
    return free;
}

} // namespace

// Writes the pages in order and the text last, so a text is begun only once its pages are written.
// On failure the result lists the files finished until then, and error holds the reason.
std::vector<std::filesystem::path> writeJobFiles(const Record& record, const JobRecord& job,
                                                 const std::filesystem::path& folder,
                                                 std::string* error) {
    std::vector<std::filesystem::path> written;
    // Files of an earlier job of the same id (a printer started afresh
    // counts from its first id again) are kept: this job's go beside them.
    const std::string stem = freeStem(folder, "job-" + job.jobId);
    const JobSettings settings = settingsOf(record, job);
    for (size_t at = 0; at < job.stream.pages.size(); ++at) {
        const PageImage& page = job.stream.pages[at];
        const auto file = folder / (stem + "-page-" + std::to_string(at + 1) + ".png");
        if (!writePagePng(page, file, error, sheetOf(page, settings),
                          placementOf(page, settings))) {
            return written;
        }
        written.push_back(file);
    }
    const auto text = folder / (stem + ".txt");
    std::ofstream out(text);
    out << "job=" << job.jobId << "\n"
        << "name=" << job.name << "\n"
        << "paper=" << settings.paper << "\n"
        << "media=" << settings.media << "\n"
        << "quality=" << settings.quality << "\n"
        << "inputbin=" << settings.inputBin << "\n"
        << "copies=" << settings.copies << "\n"
        << "pages=" << job.stream.pages.size() << "\n";
    if (!job.stream.pages.empty()) {
        out << "resolution=" << job.stream.pages.front().resolution << "\n";
    }
    // A stream that was not checked is not reported as failed.
    if (job.stream.checked && !job.stream.ok) {
        out << "failure=" << job.stream.failure << "\n";
    }
    // Closed before the test, because buffered text may fail to reach the disk only when it is
    // flushed.
    out.close();
    if (!out) {
        *error = "cannot write " + text.string();
        return written;
    }
    written.push_back(text);
    return written;
}

} // namespace printeremu
