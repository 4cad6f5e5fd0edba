// Print detail compensation: detail reconstruction, the soft floor near
// black, the gamma tables and the checks.
#include "hdr_Support.h"

#include "vrl/hdr/Dpg.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/Lut3D.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using hdr_test::ExpectThrow;

// A print that shows every colour as the same mid grey (XYZ 0..1).
class FlatPrint : public vrl::ImageConverterInterface {
public:
    void operator()(const double*, double* out, uint64_t) const override {
        out[0] = 0.19;
        out[1] = 0.2;
        out[2] = 0.17;
    }
};

vrl::Dpg MakeDpg() {
    vrl::HDR_INFO info;
    info.input = {65535.0, 100.0, 0.0, 0.0, vrl::CS_BT2020};
    info.output = info.input;
    vrl::Dpg::PARAMS p;
    p.workColorSpace = 7;
    p.printModel = std::make_shared<FlatPrint>();
    p.smoothingSigma = 0.03f;
    p.smoothingLambda = 200.0f;
    return vrl::Dpg(info, p);
}

// One channel with texture around a level.
vrl::Matrix Textured(int rows, int cols, int level, int amplitude) {
    vrl::Matrix m(rows, cols, vrl::D16UC1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            m.at<uint16_t>(r, c) =
                static_cast<uint16_t>(level + ((r + c) % 2 == 0 ? amplitude : -amplitude));
        }
    }
    return m;
}

vrl::Matrix Base(const vrl::Matrix& l, const vrl::Matrix& of) {
    vrl::Matrix guide(l.rows(), l.cols(), l.type());
    for (int r = 0; r < l.rows(); ++r) {
        for (int c = 0; c < l.cols(); ++c) {
            guide.at<uint16_t>(r, c) =
                static_cast<uint16_t>(l.at<uint16_t>(r, c) * (255.0 / 65535.0));
        }
    }
    vrl::Matrix base;
    vrl::FastWlsFilter(0.03f, 200.0f, 1, false)(of, guide, base);
    return base;
}

TEST(DetailCompensation, PrintThatKeepsTheDetailLeavesLuminanceAlone) {
    const vrl::Dpg dpg = MakeDpg();
    const vrl::Matrix l = Textured(16, 16, 30000, 800);
    vrl::Matrix out;
    dpg.ReconstructDetail(l, l, out);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            EXPECT_NEAR(out.at<uint16_t>(r, c), l.at<uint16_t>(r, c), 1);
        }
    }
}

TEST(DetailCompensation, PrintThatFlattensTheDetailGetsItTwice) {
    const vrl::Dpg dpg = MakeDpg();
    const vrl::Matrix l = Textured(16, 16, 30000, 800);
    vrl::Matrix flat(16, 16, vrl::D16UC1);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            flat.at<uint16_t>(r, c) = 20000;
        }
    }
    vrl::Matrix out;
    dpg.ReconstructDetail(l, flat, out);
    const vrl::Matrix base = Base(l, l);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            const double b = base.at<uint16_t>(r, c);
            const double expected = b + 2.0 * (l.at<uint16_t>(r, c) - b);
            EXPECT_NEAR(out.at<uint16_t>(r, c), expected, 2);
        }
    }
}

TEST(DetailCompensation, DarkPixelsAreLiftedOntoTheSoftFloor) {
    const vrl::Dpg dpg = MakeDpg();
    // Around 200 with detail of 150: doubling would go below 0.5 % (327.675).
    const vrl::Matrix l = Textured(16, 16, 200, 150);
    vrl::Matrix flat(16, 16, vrl::D16UC1);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            flat.at<uint16_t>(r, c) = 0;
        }
    }
    vrl::Matrix out;
    dpg.ReconstructDetail(l, flat, out);
    const vrl::Matrix base = Base(l, l);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            const double dL = double(l.at<uint16_t>(r, c)) - base.at<uint16_t>(r, c);
            const double doubled = base.at<uint16_t>(r, c) + 2 * dL;
            if (doubled < 327.675) {
                const double lifted = 327.675 * std::exp(dL / 655.35);
                EXPECT_NEAR(out.at<uint16_t>(r, c), lifted, 1.0);
            }
        }
    }
    // A base at the work minimum is left alone.
    vrl::Matrix black(4, 4, vrl::D16UC1);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            black.at<uint16_t>(r, c) = 0;
        }
    }
    dpg.ReconstructDetail(black, black, out);
    EXPECT_EQ(out.at<uint16_t>(2, 2), 0);
}

TEST(DetailCompensation, GammaTablesGiveZeroOutsideTheirInputRange) {
    const vrl::Dpg dpg = MakeDpg();
    vrl::Matrix m(1, 3, vrl::D16UC1);
    m.at<uint16_t>(0, 0) = 0;
    m.at<uint16_t>(0, 1) = 32768;
    m.at<uint16_t>(0, 2) = 60000;
    vrl::Matrix out;
    dpg.Degamma(m, out, 50000, 0, 65535, 0);
    EXPECT_EQ(out.at<uint16_t>(0, 0), 0);
    EXPECT_NEAR(out.at<uint16_t>(0, 1), 65535 * std::pow(32768.0 / 50000, 2.2), 2);
    EXPECT_EQ(out.at<uint16_t>(0, 2), 0);
}

TEST(DetailCompensation, WholeImageWithAFlatPrintRaisesLocalContrast) {
    const vrl::Dpg dpg = MakeDpg();
    const vrl::Matrix image = hdr_test::Scene(24, 32);
    vrl::Matrix out;
    dpg(image, out);
    ASSERT_EQ(out.type(), vrl::D16UC3);
    const int a = out.at<uint16_t>(22, 25, 1) - out.at<uint16_t>(22, 24, 1);
    const int b = image.at<uint16_t>(22, 25, 1) - image.at<uint16_t>(22, 24, 1);
    EXPECT_GE(std::abs(a), std::abs(b));
}

// The result is the same whether the destination is empty, already of the
// result's size (written in place, its pixels replaced whatever they held),
// the source itself, or the source handed over (which then goes).
TEST(DetailCompensation, EveryDestinationFormGivesTheSameResult) {
    const vrl::Dpg dpg = MakeDpg();
    const vrl::Matrix image = hdr_test::Scene(24, 32);
    vrl::Matrix fresh;
    dpg(image, fresh);
    vrl::Matrix sized(image.rows(), image.cols(), vrl::D16UC3);
    for (int r = 0; r < sized.rows(); ++r) {
        for (int c = 0; c < sized.cols(); ++c) {
            for (int k = 0; k < 3; ++k) {
                sized.at<uint16_t>(r, c, k) = static_cast<uint16_t>(977 * (r + c + k));
            }
        }
    }
    const void* buffer = sized.data();
    dpg(image, sized);
    EXPECT_EQ(sized.data(), buffer);
    vrl::Matrix inPlace;
    image.CloneTo(inPlace);
    dpg(inPlace, inPlace);
    vrl::Matrix handed;
    image.CloneTo(handed);
    vrl::Matrix handedOut;
    dpg(std::move(handed), handedOut);
    EXPECT_TRUE(handed.empty());
    for (const vrl::Matrix* m : {&sized, &inPlace, &handedOut}) {
        ASSERT_EQ(m->type(), vrl::D16UC3);
        for (int r = 0; r < image.rows(); ++r) {
            for (int c = 0; c < image.cols(); ++c) {
                for (int k = 0; k < 3; ++k) {
                    ASSERT_EQ(m->at<uint16_t>(r, c, k), fresh.at<uint16_t>(r, c, k));
                }
            }
        }
    }
}

// A print model on a 3-D table, seen by the compensation either as the
// table itself or only through the converter interface.
class TableBehindInterface : public vrl::ImageConverterInterface {
public:
    explicit TableBehindInterface(std::shared_ptr<const vrl::Lut3D> table)
        : table_(std::move(table)) {}
    void operator()(const double* in, double* out, uint64_t n) const override {
        (*table_)(in, out, n);
    }

private:
    std::shared_ptr<const vrl::Lut3D> table_;
};

vrl::Dpg DpgOnModel(std::shared_ptr<const vrl::ImageConverterInterface> model) {
    vrl::HDR_INFO info;
    info.input = {65535.0, 100.0, 0.0, 0.0, vrl::CS_BT2020};
    info.output = info.input;
    vrl::Dpg::PARAMS p;
    p.printModel = std::move(model);
    p.smoothingSigma = 0.03f;
    p.smoothingLambda = 200.0f;
    return vrl::Dpg(info, p);
}

// A print that compresses towards a dim paper white, as a 3-D table.
std::shared_ptr<const vrl::Lut3D> CompressingPrint() {
    constexpr int kGrid = 9;
    vrl::Vector<double> nodes;
    nodes.Create(3 * kGrid * kGrid * kGrid);
    std::size_t n = 0;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            for (int k = 0; k < kGrid; ++k) {
                // A print that compresses towards a dim paper white.
                const double r = i / 8.0, g = j / 8.0, b = k / 8.0;
                nodes[n++] = 0.02 + 0.7 * std::pow(0.4 * r + 0.4 * g + 0.2 * b, 2.0);
                nodes[n++] = 0.02 + 0.75 * std::pow(0.3 * r + 0.6 * g + 0.1 * b, 2.1);
                nodes[n++] = 0.02 + 0.6 * std::pow(0.1 * r + 0.2 * g + 0.7 * b, 1.9);
            }
        }
    }
    return std::make_shared<vrl::Lut3D>(nodes, kGrid, 65535.0);
}

// The table's code path and the interface give the same pixels, and the
// compensation in place (destination = source) the same as into a new image.
TEST(DetailCompensation, TablePrintModelAndInPlaceRunGiveTheSamePixels) {
    const auto table = CompressingPrint();
    ASSERT_TRUE(table->interpolation().hasCodeTables());
    const vrl::Matrix image = hdr_test::Scene(40, 56);
    vrl::Matrix direct;
    DpgOnModel(table)(image, direct);
    vrl::Matrix through;
    DpgOnModel(std::make_shared<TableBehindInterface>(table))(image, through);
    vrl::Matrix inPlace;
    image.CloneTo(inPlace);
    DpgOnModel(table)(inPlace, inPlace);
    ASSERT_EQ(direct.type(), vrl::D16UC3);
    ASSERT_EQ(through.type(), vrl::D16UC3);
    ASSERT_EQ(inPlace.type(), vrl::D16UC3);
    int differing = 0;
    for (int r = 0; r < image.rows(); ++r) {
        for (int c = 0; c < image.cols(); ++c) {
            for (int ch = 0; ch < 3; ++ch) {
                const uint16_t v = direct.at<uint16_t>(r, c, ch);
                differing += v != through.at<uint16_t>(r, c, ch);
                differing += v != inPlace.at<uint16_t>(r, c, ch);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// The per-pixel passes share out rows and the smoothing of the two
// luminances tiles of columns and blocks of rows: one, two, eight and every
// thread give the same bytes, into a new image and in place (in its own
// buffer, in caller memory it wraps, and in a buffer another matrix shares,
// which keeps its pixels).
TEST(DetailCompensation, GivesTheSameBytesAtAnyThreadCount) {
    const vrl::Dpg dpg = DpgOnModel(CompressingPrint());
    const vrl::Matrix image = hdr_test::Scene(90, 700);
    std::vector<uint16_t> input;
    for (int r = 0; r < image.rows(); ++r) {
        const uint16_t* row = image.ptr<uint16_t>(r);
        input.insert(input.end(), row, row + 3 * image.cols());
    }
    std::vector<uint16_t> expected;
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const char* threads : {"1", "2", "8", all.c_str()}) {
        const mqt_test::ThreadCount scope(threads);
        vrl::Matrix fresh;
        dpg(image, fresh);
        vrl::Matrix inPlace;
        image.CloneTo(inPlace);
        dpg(inPlace, inPlace);
        std::vector<uint16_t> memory = input;
        vrl::Matrix wrapped(90, 700, 700 * 3, vrl::D16UC3, memory.data());
        dpg(wrapped, wrapped);
        EXPECT_EQ(wrapped.data(), memory.data()) << threads << " threads";
        vrl::Matrix shared;
        image.CloneTo(shared);
        const vrl::Matrix holder = shared;
        dpg(shared, shared);
        for (int r = 0; r < holder.rows(); ++r) {
            const uint16_t* row = holder.ptr<uint16_t>(r);
            ASSERT_TRUE(std::equal(row, row + 3 * holder.cols(), input.begin() + r * 3 * 700))
                << threads << " threads";
        }
        for (const vrl::Matrix* m : {&fresh, &inPlace, &wrapped, &shared}) {
            ASSERT_EQ(m->type(), vrl::D16UC3);
            std::vector<uint16_t> bytes;
            for (int r = 0; r < m->rows(); ++r) {
                const uint16_t* row = m->ptr<uint16_t>(r);
                bytes.insert(bytes.end(), row, row + 3 * m->cols());
            }
            if (expected.empty()) {
                expected = bytes;
            }
            EXPECT_EQ(bytes, expected) << threads << " threads";
        }
    }
}

// Four pixels at a time give the bytes of one at a time: noise over the
// whole code range through a table print model, in widths that leave every
// remainder of four, into a new image, in place and into a destination of
// its own.
TEST(DetailCompensation, FourPixelsAtATimeGiveTheBytesOfOneAtATime) {
    if (!vrl::detail::FourAtATime().load()) {
        GTEST_SKIP() << "this processor compensates one pixel at a time";
    }
    const vrl::Dpg dpg = DpgOnModel(CompressingPrint());
    const auto bytes = [](const vrl::Matrix& m) {
        std::vector<uint16_t> out;
        for (int r = 0; r < m.rows(); ++r) {
            const uint16_t* row = m.ptr<uint16_t>(r);
            out.insert(out.end(), row, row + 3 * m.cols());
        }
        return out;
    };
    for (const int cols : {1, 2, 3, 4, 5, 7, 8, 9, 37, 64}) {
        const vrl::Matrix image = hdr_test::Noise(11, cols, 100u + unsigned(cols));
        const auto compensate = [&] {
            vrl::Matrix fresh;
            dpg(image, fresh);
            vrl::Matrix inPlace;
            image.CloneTo(inPlace);
            dpg(inPlace, inPlace);
            vrl::Matrix own(image.rows(), cols, vrl::D16UC3);
            dpg(image, own);
            return std::vector<std::vector<uint16_t>>{bytes(fresh), bytes(inPlace), bytes(own)};
        };
        std::vector<std::vector<uint16_t>> single;
        {
            const hdr_test::OnePixelAtATime scope;
            single = compensate();
        }
        EXPECT_EQ(compensate(), single) << cols << " columns";
    }
}

TEST(DetailCompensation, RefusesOtherImagesAndWorkSpaces) {
    const vrl::Dpg dpg = MakeDpg();
    vrl::Matrix out;
    ExpectThrow([&] { dpg(vrl::Matrix(4, 4, vrl::D16UC1), out); }, vrl::Exception::ARGUMENT_ERROR,
                "Error in Dpg(), input channel must be3");
    ExpectThrow([&] { dpg(vrl::Matrix(4, 4, vrl::D8UC3), out); }, vrl::Exception::ARGUMENT_ERROR,
                "Error in Dpg::operator(), input depth must be 16U/32F");
    vrl::HDR_INFO info;
    info.input = {65535.0, 100.0, 0.0, 0.0, vrl::CS_BT2020};
    info.output = info.input;
    vrl::Dpg::PARAMS p;
    p.workColorSpace = 8;
    p.printModel = std::make_shared<FlatPrint>();
    const vrl::Dpg wrong(info, p);
    ExpectThrow([&] { wrong(hdr_test::Scene(4, 4), out); }, vrl::Exception::PARAMETER_ERROR,
                "Error in Dpg::Convert2WorkColorSpace, work color space must be ICtCp");
}

} // namespace
