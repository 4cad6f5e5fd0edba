#include "printeremu/PageFiles.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace printeremu {
namespace {

// The text of the first element of that name anywhere below the list.
const Element* findPageSetting(const std::vector<Element>& elements, const std::string& name) {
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

struct PngFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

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
    for (const CommandRecord& sent : record.commands) {
        if (sent.connection != job.connection || !sent.command.parsed) {
            continue;
        }
        for (const auto& one : named) {
            if (const Element* found = findPageSetting(sent.command.params, one.name)) {
                settings.*one.field = found->text;
            }
        }
    }
    return settings;
}

bool writePagePng(const PageImage& page, const std::filesystem::path& file, std::string* error) {
    if (page.width == 0 || page.height == 0 || page.bits < 8 || page.bits > 16 ||
        page.samples.size() < static_cast<size_t>(page.width) * page.height * 3) {
        *error = "the page has no pixels to write";
        return false;
    }
    const uint32_t longer = std::max(page.width, page.height);
    const uint32_t factor = (longer + kPageFileSide - 1) / kPageFileSide;
    const uint32_t width = (page.width + factor - 1) / factor;
    const uint32_t height = (page.height + factor - 1) / factor;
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
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = "libpng failed writing " + file.string();
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (page.resolution > 0) {
        // Dots per metre of the reduced page.
        const auto perMetre =
            static_cast<png_uint_32>(page.resolution / static_cast<double>(factor) / 0.0254 + 0.5);
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    const uint32_t shift = page.bits - 8;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // The mean of the factor × factor pixels the output pixel covers.
            uint64_t sums[3] = {0, 0, 0};
            uint64_t count = 0;
            for (uint32_t dy = 0; dy < factor && y * factor + dy < page.height; ++dy) {
                for (uint32_t dx = 0; dx < factor && x * factor + dx < page.width; ++dx) {
                    for (unsigned c = 0; c < 3; ++c) {
                        sums[c] += page.sample(x * factor + dx, y * factor + dy, c) >> shift;
                    }
                    ++count;
                }
            }
            for (unsigned c = 0; c < 3; ++c) {
                row[static_cast<size_t>(x) * 3 + c] =
                    static_cast<png_byte>((sums[c] + count / 2) / count);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

RgbPicture readRgbPng(const std::filesystem::path& file) {
    RgbPicture read;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        return read;
    }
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

std::vector<std::filesystem::path> writeJobFiles(const Record& record, const JobRecord& job,
                                                 const std::filesystem::path& folder,
                                                 std::string* error) {
    std::vector<std::filesystem::path> written;
    const std::string stem = "job-" + job.jobId;
    for (size_t at = 0; at < job.stream.pages.size(); ++at) {
        const auto file = folder / (stem + "-page-" + std::to_string(at + 1) + ".png");
        if (!writePagePng(job.stream.pages[at], file, error)) {
            return written;
        }
        written.push_back(file);
    }
    const JobSettings settings = settingsOf(record, job);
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
    if (job.stream.checked && !job.stream.ok) {
        out << "failure=" << job.stream.failure << "\n";
    }
    out.close();
    if (!out) {
        *error = "cannot write " + text.string();
        return written;
    }
    written.push_back(text);
    return written;
}

} // namespace printeremu
