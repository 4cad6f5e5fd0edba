// Job-parameter values to RAVO values.
#include "dp/rasterprint/ComDumpParamToRAVOParam.h"

#include <gtest/gtest.h>

namespace {

using namespace dp::print;

template <class Out, class In> std::pair<bool, std::uint32_t> convert(In in) {
    Out out = static_cast<Out>(777);
    const bool found = ComDumpParamToRAVOParam(in, &out);
    return {found, static_cast<std::uint32_t>(out)};
}

using Converted = std::pair<bool, std::uint32_t>;

TEST(ComDumpParamToRAVOParam, ReorderedAndMissingValues) {
    EXPECT_EQ(convert<tagRavoRollMargin>(COMDUMP_ROLL_MARGIN_AUTO), Converted(true, 0));
    EXPECT_EQ(convert<tagRavoRollMargin>(COMDUMP_ROLL_MARGIN_3MM), Converted(true, 1));
    const char* keyword = nullptr;
    ASSERT_TRUE(RAVOParamToRAVOStr_RollPaperTopMargin(0, &keyword));
    EXPECT_STREQ(keyword, "auto");

    EXPECT_EQ(convert<tagRavoPrintquality>(static_cast<COMDUMP_PRINTQUALITY>(5)),
              Converted(false, 777));
    EXPECT_EQ(convert<tagRavoPrintquality>(COMDUMP_PRINTQUALITY_LEVEL5), Converted(true, 4));
    EXPECT_EQ(convert<tagSglCompress>(static_cast<COMDUMP_COMPRESS>(2)), Converted(false, 777));
    EXPECT_EQ(convert<tagSglCompress>(COMDUMP_COMPRESS_SLICV), Converted(true, SGL_COMPRESS_MODE3));
    EXPECT_EQ(convert<tagSglCompress>(COMDUMP_COMPRESS_NONE), Converted(true, SGL_COMPRESS_MODE0));
    EXPECT_EQ(convert<tagRavoPapersize>(COMDUMP_PAPERSIZE_USERDEFINITIONSIZE),
              Converted(true, RAVO_PAPERSIZE_USERDEFINITIONSIZE));
    EXPECT_EQ(convert<tagRavoPapersize>(static_cast<COMDUMP_PAPERSIZE>(89)), Converted(false, 777));
    EXPECT_EQ(convert<tagRavoPapersize>(static_cast<COMDUMP_PAPERSIZE>(-1)), Converted(false, 777));

    EXPECT_EQ(convert<tagRavoCuttingType>(COMDUMP_CUTTING_TYPE_CUTLINE), Converted(true, 2));
    EXPECT_EQ(convert<tagRavoCuttingType>(COMDUMP_CUTTING_TYPE_CUT), Converted(true, 1));
    EXPECT_EQ(convert<tagRavoCutspeed>(COMDUMP_CUTSPEED_STANDARD), Converted(true, 2));
    EXPECT_EQ(convert<tagRavoCutspeed>(COMDUMP_CUTSPEED_AUTO), Converted(true, 0));
    EXPECT_EQ(convert<tagRavoDryingtimePages>(COMDUMP_DRYINGTIME_PAGES_60MIN), Converted(true, 8));
    EXPECT_EQ(convert<tagRavoDryingtimePages>(COMDUMP_DRYINGTIME_PAGES_AUTO), Converted(true, 0));
    EXPECT_EQ(convert<tagRavoDryingtimeScans>(COMDUMP_DRYINGTIME_SCANS_NONE), Converted(true, 1));
    EXPECT_EQ(convert<tagRavoDryingtimeScans>(COMDUMP_DRYINGTIME_SCANS_AUTO), Converted(true, 0));
    EXPECT_EQ(convert<tagRavoSendFormat>(COMDUMP_SEND_FORMAT_SGRASTER), Converted(true, 6));
    EXPECT_EQ(convert<tagRavoSendFormat>(static_cast<COMDUMP_SEND_FORMAT>(13)),
              Converted(false, 777));
    EXPECT_EQ(convert<tagRavoHostEnvironment>(COMDUMP_HOST_ENVIRONMENT_OTHER), Converted(true, 6));
    EXPECT_EQ(convert<tagRavoColorIntent>(static_cast<COMDUMP_COLOR_INTENT>(3)),
              Converted(false, 777));
    EXPECT_EQ(convert<tagRavoPapergap>(COMDUMP_PAPERGAP_WIDE), Converted(true, 1));
}

} // namespace
