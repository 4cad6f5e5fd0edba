// The printer library's results and setting states as the application's.
#include "qmk/printsettings/DpPrintSettingConverter.h"
#include "qmk/printsettings/DpResult.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

TEST(DpResult, MapsEachLibraryResultToItsApplicationResult) {
    const struct {
        dp::Result library;
        int32_t application;
    } cases[] = {
        {0, 0},    {36, 0},     {6, 5},      {100008, 5}, {26, 16},         {37, 16}, {2, 17},
        {5, 17},   {8, 17},     {23, 17},    {28, 17},    {29, 17},         {32, 17}, {3009, 17},
        {1, 1},    {7, 1},      {24, 1},     {30, 1},     {33, 1},          {38, 1},  {3008, 1},
        {3010, 1}, {100005, 1}, {100001, 1}, {100009, 1}, {0xFFFFFFFFu, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(DpResult::toMQTResult(c.library)), c.application)
            << c.library;
    }
}

TEST(DpPrintSettingConverter, AvailableIsEnabledUnavailableDisabledTheRestHidden) {
    EXPECT_EQ(
        DpPrintSettingConverter::convertDPStatusToSettingStatus(dp::PrintSettingStatus::Available),
        StateID::Enabled);
    EXPECT_EQ(DpPrintSettingConverter::convertDPStatusToSettingStatus(
                  dp::PrintSettingStatus::Unavailable),
              StateID::Disabled);
    for (const uint32_t status : {2u, 3u, 0xFFFFFFFFu}) {
        EXPECT_EQ(DpPrintSettingConverter::convertDPStatusToSettingStatus(
                      static_cast<dp::PrintSettingStatus>(status)),
                  StateID::Hidden)
            << status;
    }
}

} // namespace
} // namespace qmk::model
