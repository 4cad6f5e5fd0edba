// Writes the depth filter table "QZMQTDRP.drp" that the engine is shipped with.
//
// Layout (little-endian): u32 entry count N (at most 64); N entries of u32
// record id (filter id + mode x 65536) and u32 byte offset of the record from
// the start of the table; each record: u32 point count n (2..16), n defocus
// values, n LoG sigmas and n amounts, all doubles.
//
// Defocus is in permissible circles of confusion. Sharply focused parts get
// the most sharpening, which fades out until 3 circles of confusion; more
// defocused parts are left as they are, which deepens the impression of depth.
//
//   defocus      | 0.0  1.0  2.0  3.0  6.0
//   sigma        | 0.8  1.0  1.2  1.5  1.5   (kernel sides 5 to 9)
//   amount       | 1.0  0.7  0.4  0.0  0.0   times the strength below
//
//   filter id | strength
//   0         | 1.0   (medium; printers without a usable id)
//   1         | 0.5   (weak)
//   2         | 1.0   (medium)
//   3         | 1.5   (strong)
//
// All records are for mode 0, the mode the framework uses.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double kDefocus[] = {0.0, 1.0, 2.0, 3.0, 6.0};
constexpr double kSigma[] = {0.8, 1.0, 1.2, 1.5, 1.5};
constexpr double kAmount[] = {1.0, 0.7, 0.4, 0.0, 0.0};
constexpr uint32_t kPoints = 5;

struct Record {
    uint32_t id;
    double strength;
};

constexpr Record kRecords[] = {{0, 1.0}, {1, 0.5}, {2, 1.0}, {3, 1.5}};

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

void PutDouble(std::vector<unsigned char>& out, double v) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const uint32_t count = sizeof kRecords / sizeof kRecords[0];
    const uint32_t recordBytes = 4 + 24 * kPoints;
    std::vector<unsigned char> out;
    PutU32(out, count);
    for (uint32_t i = 0; i < count; ++i) {
        PutU32(out, kRecords[i].id);
        PutU32(out, 4 + 8 * count + i * recordBytes);
    }
    for (const Record& r : kRecords) {
        PutU32(out, kPoints);
        for (double x : kDefocus) {
            PutDouble(out, x);
        }
        for (double s : kSigma) {
            PutDouble(out, s);
        }
        for (double a : kAmount) {
            PutDouble(out, a * r.strength);
        }
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
