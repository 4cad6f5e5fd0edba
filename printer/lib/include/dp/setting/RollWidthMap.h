// The standard roll widths in hundredths of a millimetre, one row per roll
// width value except RollMediaWidth::Custom, and the decimal separators the
// custom roll width text uses.
#pragma once

#include "dp/PrintSettingEnums.h"

#include <unordered_map>

namespace dp::print {

inline constexpr const char* PERIOD_STR = ".";
inline constexpr const char* COMMA_STR = ",";

inline const std::unordered_map<RollMediaWidth, unsigned int> rollWidthMap{
    {RollMediaWidth::Roll8in, 20320},       {RollMediaWidth::Roll10in, 25400},
    {RollMediaWidth::Roll14in, 35560},      {RollMediaWidth::Roll16in, 40640},
    {RollMediaWidth::Roll17in, 43180},      {RollMediaWidth::Roll24in, 60960},
    {RollMediaWidth::Roll30in, 76200},      {RollMediaWidth::Roll36in, 91440},
    {RollMediaWidth::Roll42in, 106680},     {RollMediaWidth::Roll44in, 111760},
    {RollMediaWidth::Roll50in, 127000},     {RollMediaWidth::Roll54in, 137160},
    {RollMediaWidth::Roll60in, 152400},     {RollMediaWidth::RollIsoA0A1, 84100},
    {RollMediaWidth::RollIsoA1A2, 59400},   {RollMediaWidth::RollIsoA2A3, 42000},
    {RollMediaWidth::RollIsoA3A4, 29700},   {RollMediaWidth::RollJisB0B1, 103000},
    {RollMediaWidth::RollJisB1B2, 72800},   {RollMediaWidth::RollJisB2B3, 51500},
    {RollMediaWidth::RollJisB4, 25700},     {RollMediaWidth::Roll300mm, 30000},
    {RollMediaWidth::RollIsoA3Plus, 32900}, {RollMediaWidth::Roll6in, 15240},
    {RollMediaWidth::Roll12in, 30480},      {RollMediaWidth::Roll18in, 45720},
    {RollMediaWidth::Roll20in, 50800},      {RollMediaWidth::Roll22in, 55880},
    {RollMediaWidth::Roll500mm, 50000},     {RollMediaWidth::Roll600mm, 60000},
    {RollMediaWidth::Roll800mm, 80000},     {RollMediaWidth::Roll1000mm, 100000},
    {RollMediaWidth::Roll15in, 38100},      {RollMediaWidth::Roll34in, 86360},
    {RollMediaWidth::RollJisB3B4, 36400},
};

} // namespace dp::print
