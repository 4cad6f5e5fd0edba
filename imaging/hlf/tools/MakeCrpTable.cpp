// Writes the contrast filter table "QZMQTCRP.crp" that the engine is shipped with.
//
// Layout (little-endian): a count byte, three reserved bytes (written 0, never
// read), then one record per filter: the id (i32, filter id + mode x 65536),
// the kernel side s (u32) and s x s doubles row by row.
//
// Every kernel is 15 x 15: (1 + a) at the centre minus a times a normalised
// Gaussian of sigma, so that the filtered luminance is y + a (y - blur) and
// the weights sum to 1 (the engine keeps such a kernel as it is). The engine
// blends that in fully in the mid-tones and with the level L of bits 20..23
// of the filter id in the shadows and highlights.
//
//   filter id  | L   | strength | a    | sigma (pixels)
//   0x000000   | 0.0 | medium   | 0.50 | 2.5   (printers without a usable id)
//   0x000001   | 0.0 | weak     | 0.25 | 2.0
//   0x000002   | 0.0 | medium   | 0.50 | 2.5
//   0x000003   | 0.0 | strong   | 0.80 | 3.0
//   0x300001-3 | 0.3 | weak, medium, strong as above
//   0x500001-3 | 0.5 | weak, medium, strong as above
//
// All records are for mode 0, the mode the framework uses.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSide = 15;

struct Strength {
    double amount;
    double sigma;
};

constexpr Strength kWeak{0.25, 2.0};
constexpr Strength kMedium{0.50, 2.5};
constexpr Strength kStrong{0.80, 3.0};

struct Record {
    int32_t id;
    Strength strength;
};

const Record kRecords[] = {
    {0x000000, kMedium}, {0x000001, kWeak},   {0x000002, kMedium}, {0x000003, kStrong},
    {0x300001, kWeak},   {0x300002, kMedium}, {0x300003, kStrong}, {0x500001, kWeak},
    {0x500002, kMedium}, {0x500003, kStrong},
};

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

void PutDouble(std::vector<unsigned char>& out, double v) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, sizeof v);
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }
}

std::vector<double> Kernel(const Strength& s) {
    const int c = kSide / 2;
    std::vector<double> g(kSide * kSide);
    double sum = 0.0;
    for (int r = 0; r < kSide; ++r) {
        for (int k = 0; k < kSide; ++k) {
            const double d2 = double(r - c) * (r - c) + double(k - c) * (k - c);
            g[r * kSide + k] = std::exp(-d2 / (2.0 * s.sigma * s.sigma));
            sum += g[r * kSide + k];
        }
    }
    std::vector<double> kernel(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        kernel[i] = -s.amount * g[i] / sum;
    }
    kernel[c * kSide + c] += 1.0 + s.amount;
    return kernel;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::vector<unsigned char> table;
    table.push_back(static_cast<unsigned char>(sizeof kRecords / sizeof kRecords[0]));
    table.insert(table.end(), 3, 0);
    for (const Record& record : kRecords) {
        PutU32(table, static_cast<uint32_t>(record.id));
        PutU32(table, kSide);
        for (double w : Kernel(record.strength)) {
            PutDouble(table, w);
        }
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    if (f == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(table.data(), 1, table.size(), f) == table.size();
    if (std::fclose(f) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
