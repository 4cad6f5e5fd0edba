/*
 * Checks the arithmetic that maps trims and pixel rows between a document and a requested size,
 * and then the record through which a request and its answer pass. The geometry tests call free
 * functions with plain numbers, so they share no state. The record tests depend on call order:
 * what an earlier call stored must still be there, or be untouched, after a later one.
 */
#include "qmk/hostplugin/PSCommunicationParam.h"
#include "qmk/hostplugin/PSPluginService.h"
#include "qmk/hostplugin/PluginGeometry.h"

#include <gtest/gtest.h>

namespace qmk::hostplugin {
namespace {

TEST(PluginGeometry, TrimmingSizeIsTheTrimsExtentOrTheWholeSize) {
    // Trims are given as top, left, bottom, right, so the width is 220 - 20 = 200 and the height
    // 110 - 10 = 100.
    EXPECT_EQ(trimmingSize({500, 400}, {10, 20, 110, 220}).width, 200);
    EXPECT_EQ(trimmingSize({500, 400}, {10, 20, 110, 220}).height, 100);
    EXPECT_EQ(trimmingSize({500, 400}, {}).width, 500);
    EXPECT_EQ(trimmingSize({500, 400}, {}).height, 400);
}

TEST(PluginGeometry, CarriesTheTrimIntoDocumentPixelsTruncated) {
    // The document is four times the scaled size on both axes, so 1 becomes 4 and 3 becomes 12.
    const PLUGINTrimRect scaled = calcOriginalTrimRect({4000, 3000}, {1000, 750}, {1, 1, 3, 3});
    EXPECT_EQ(scaled.top, 4);
    EXPECT_EQ(scaled.left, 4);
    EXPECT_EQ(scaled.bottom, 12);
    EXPECT_EQ(scaled.right, 12);
    // 999 * 1001 / 1000 is 999.999; rounding to nearest would give 1000.
    EXPECT_EQ(calcOriginalTrimRect({1001, 1001}, {1000, 1000}, {0, 0, 10, 999}).right, 999);
    // An all-zero trim stands for the whole image and comes back as the document's full extent.
    const PLUGINTrimRect whole = calcOriginalTrimRect({640, 480}, {64, 48}, {});
    EXPECT_EQ(whole.bottom, 480);
    EXPECT_EQ(whole.right, 640);
}

TEST(PluginGeometry, RowBytesFollowModeAndDepth) {
    EXPECT_EQ(calcRowBytes(5, kPluginColorRGB, 8), 15);
    EXPECT_EQ(calcRowBytes(5, kPluginColorCMYK, 16), 40);
    EXPECT_EQ(calcRowBytes(5, kPluginColorGray, 16), 10);
    // A mode without a known channel count yields 0 instead of a guess.
    EXPECT_EQ(calcRowBytes(5, 7, 8), 0);
    // A row that does not fit an int is 0, its 64-bit count exact.
    EXPECT_EQ(calcRowBytes(400'000'000, kPluginColorCMYK, 16), 0);
    // 400,000,000 pixels * 4 channels * 2 bytes exceeds 2,147,483,647, the largest 32-bit int.
    EXPECT_EQ(calcRowBytes64(400'000'000, kPluginColorCMYK, 16), 3'200'000'000);
}

TEST(PluginGeometry, AcceptsOnlyPositiveSizesAndTrimsInside) {
    struct Case {
        PLUGINImageSize size;
        PLUGINTrimRect trim;
        bool valid;
    };
    // Edges may touch the image's border but not pass it, and an empty or inverted trim is refused
    // unless all four edges are zero. The last top is the smallest int, for which bottom - top
    // would overflow.
    const Case cases[] = {
        {{100, 50}, {}, true},
        {{100, 50}, {0, 0, 50, 100}, true},
        {{100, 50}, {10, 10, 11, 11}, true},
        {{0, 50}, {}, false},
        {{100, -1}, {}, false},
        {{100, 50}, {0, 0, 51, 100}, false},
        {{100, 50}, {0, -1, 50, 100}, false},
        {{100, 50}, {10, 10, 10, 20}, false},
        {{100, 50}, {10, 30, 20, 20}, false},
        {{100, 50}, {-2147483647 - 1, 0, 50, 100}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isValidRequest(c.size, c.trim), c.valid)
            << c.size.width << "x" << c.size.height << " trim " << c.trim.top << "," << c.trim.left
            << "," << c.trim.bottom << "," << c.trim.right;
    }
}

TEST(RequestRecord, StartsUnansweredAndKeepsTheFirstAnswerAcrossRequests) {
    PSPluginService service;
    PSCommunicationParam* param = service.createParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->getResult(), -1);
    EXPECT_EQ(service.getParam(), param);

    // The two resolutions differ, so swapping them would show in the check of v.
    param->setImageSize({30, 20}, kPluginColorCMYK, 16, 72 << 16, 300 << 16, 12, 34);
    std::uint8_t exif[22], profile[34];
    EXPECT_EQ(param->setRequestParam(kRequestImageInfo, exif, profile), 0);
    PLUGIN_RESULT result = 0;
    PLUGINImageSize size;
    int h = 0, v = 0, depth = 0, mode = 0;
    std::uint8_t *e = nullptr, *p = nullptr;
    param->getResponseParam(&result, &size, &h, &v, &depth, &mode, &e, &p);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(depth, 16);
    EXPECT_EQ(mode, kPluginColorCMYK);
    EXPECT_EQ(v, 300 << 16);
    // The caller's own buffers come back by address, not as copies.
    EXPECT_EQ(e, exif);
    EXPECT_EQ(p, profile);
}

TEST(RequestRecord, APixelRequestWithoutBufferChangesNothing) {
    PSCommunicationParam param;
    param.setRequestParam(kRequestImageSize, nullptr, nullptr);
    PLUGINImageDataRequestParam request;
    request.size = {10, 10};
    // The refusal must come before anything is stored: the earlier request's ID and the zero size
    // both survive it.
    EXPECT_EQ(param.setRequestParam(kRequestImageData, request, nullptr), 1);
    EXPECT_EQ(param.getRequestID(), kRequestImageSize);
    EXPECT_EQ(param.getRequestSize().width, 0);

    std::uint8_t buffer[4];
    request.imageMode = 3;
    EXPECT_EQ(param.setRequestParam(kRequestImageData, request, buffer), 0);
    // The copy refers to the same pixel buffer, so that buffer must outlive both records.
    const PSCommunicationParam copy(&param);
    EXPECT_EQ(copy.getRequestID(), kRequestImageData);
    EXPECT_EQ(copy.getImageMode(), 3);
    EXPECT_EQ(copy.getImageData(), buffer);
}

} // namespace
} // namespace qmk::hostplugin
