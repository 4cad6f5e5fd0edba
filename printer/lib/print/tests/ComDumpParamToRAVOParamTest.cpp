// Job-parameter values to RAVO values.
#include "dp/print/ComDumpParamToRAVOParam.h"

#include <gtest/gtest.h>

namespace {

using namespace dp::print;

template <class Out, class In> std::pair<bool, std::uint32_t> convert(In in) {
    Out out = static_cast<Out>(777);
    const bool found = ComDumpParamToRAVOParam(in, &out);
    return {found, static_cast<std::uint32_t>(out)};
}

using Result = std::pair<bool, std::uint32_t>;

TEST(ComDumpParamToRAVOParam, ReorderedAndMissingValues) {
    EXPECT_EQ(convert<tagRavoRollMargin>(COMDUMP_ROLL_MARGIN_AUTO), Result(true, 0));
    EXPECT_EQ(convert<tagRavoRollMargin>(COMDUMP_ROLL_MARGIN_3MM), Result(true, 1));
    const char* keyword = nullptr;
    ASSERT_TRUE(RAVOParamToRAVOStr_RollPaperTopMargin(0, &keyword));
    EXPECT_STREQ(keyword, "auto");

    EXPECT_EQ(convert<tagRavoPrintquality>(static_cast<COMDUMP_PRINTQUALITY>(5)),
              Result(false, 777));
    EXPECT_EQ(convert<tagRavoPrintquality>(COMDUMP_PRINTQUALITY_LEVEL5), Result(true, 4));
    EXPECT_EQ(convert<tagSglCompress>(static_cast<COMDUMP_COMPRESS>(2)), Result(false, 777));
    EXPECT_EQ(convert<tagSglCompress>(COMDUMP_COMPRESS_SLICV), Result(true, SGL_COMPRESS_MODE3));
    EXPECT_EQ(convert<tagSglCompress>(COMDUMP_COMPRESS_NONE), Result(true, SGL_COMPRESS_MODE0));
    EXPECT_EQ(convert<tagRavoPapersize>(COMDUMP_PAPERSIZE_USERDEFINITIONSIZE),
              Result(true, RAVO_PAPERSIZE_USERDEFINITIONSIZE));
    EXPECT_EQ(convert<tagRavoPapersize>(static_cast<COMDUMP_PAPERSIZE>(89)), Result(false, 777));
    EXPECT_EQ(convert<tagRavoPapersize>(static_cast<COMDUMP_PAPERSIZE>(-1)), Result(false, 777));

    EXPECT_EQ(convert<tagRavoCuttingType>(COMDUMP_CUTTING_TYPE_CUTLINE), Result(true, 2));
    EXPECT_EQ(convert<tagRavoCuttingType>(COMDUMP_CUTTING_TYPE_CUT), Result(true, 1));
    EXPECT_EQ(convert<tagRavoCutspeed>(COMDUMP_CUTSPEED_STANDARD), Result(true, 2));
    EXPECT_EQ(convert<tagRavoCutspeed>(COMDUMP_CUTSPEED_AUTO), Result(true, 0));
    EXPECT_EQ(convert<tagRavoDryingtimePages>(COMDUMP_DRYINGTIME_PAGES_60MIN), Result(true, 8));
    EXPECT_EQ(convert<tagRavoDryingtimePages>(COMDUMP_DRYINGTIME_PAGES_AUTO), Result(true, 0));
    EXPECT_EQ(convert<tagRavoDryingtimeScans>(COMDUMP_DRYINGTIME_SCANS_NONE), Result(true, 1));
    EXPECT_EQ(convert<tagRavoDryingtimeScans>(COMDUMP_DRYINGTIME_SCANS_AUTO), Result(true, 0));
    EXPECT_EQ(convert<tagRavoSendFormat>(COMDUMP_SEND_FORMAT_SGRASTER), Result(true, 6));
    EXPECT_EQ(convert<tagRavoSendFormat>(static_cast<COMDUMP_SEND_FORMAT>(13)), Result(false, 777));
    EXPECT_EQ(convert<tagRavoHostEnvironment>(COMDUMP_HOST_ENVIRONMENT_OTHER), Result(true, 6));
    EXPECT_EQ(convert<tagRavoColorIntent>(static_cast<COMDUMP_COLOR_INTENT>(3)),
              Result(false, 777));
    EXPECT_EQ(convert<tagRavoPapergap>(COMDUMP_PAPERGAP_WIDE), Result(true, 1));
}

} // namespace
