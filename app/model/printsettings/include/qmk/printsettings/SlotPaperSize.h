// The catalogue of slot paper sizes: 75 paper and photo sizes, each as a
// portrait record and a landscape one ("_R"), with localized names, sorted by
// name; and the sizes that remain when the printer has no roll paper.
#pragma once

#include "qmk/printsettings/PaperSizeData.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class PrintSettingBase;

// The identifiers of the slot sizes.
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A0 = "slot_papersize_iso_a0";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A1 = "slot_papersize_iso_a1";
inline constexpr const char* IDS_SLOT_PAPERSIZE_A2_PLUS = "slot_papersize_a2_plus";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A2 = "slot_papersize_iso_a2";
inline constexpr const char* IDS_SLOT_PAPERSIZE_A3_PLUS = "slot_papersize_a3_plus";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A3 = "slot_papersize_iso_a3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A4 = "slot_papersize_iso_a4";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_A5 = "slot_papersize_iso_a5";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_B0 = "slot_papersize_iso_b0";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_B1 = "slot_papersize_iso_b1";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_B2 = "slot_papersize_iso_b2";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_B3 = "slot_papersize_iso_b3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ISO_B4 = "slot_papersize_iso_b4";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B0 = "slot_papersize_jis_b0";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B1 = "slot_papersize_jis_b1";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B2 = "slot_papersize_jis_b2";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B3 = "slot_papersize_jis_b3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B4 = "slot_papersize_jis_b4";
inline constexpr const char* IDS_SLOT_PAPERSIZE_JIS_B5 = "slot_papersize_jis_b5";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ANCI_E = "slot_papersize_anci_e";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ANCI_F = "slot_papersize_anci_f";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ANCI_D = "slot_papersize_anci_d";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ANCI_C = "slot_papersize_anci_c";
inline constexpr const char* IDS_SLOT_PAPERSIZE_SUPER_B = "slot_papersize_super_b";
inline constexpr const char* IDS_SLOT_PAPERSIZE_LEDGER = "slot_papersize_ledger";
inline constexpr const char* IDS_SLOT_PAPERSIZE_LETTER = "slot_papersize_letter";
inline constexpr const char* IDS_SLOT_PAPERSIZE_LEGAL = "slot_papersize_legal";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_E = "slot_papersize_arch_e";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_E1 = "slot_papersize_arch_e1";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_E2 = "slot_papersize_arch_e2";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_E3 = "slot_papersize_arch_e3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_D = "slot_papersize_arch_d";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_C = "slot_papersize_arch_c";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_B = "slot_papersize_arch_b";
inline constexpr const char* IDS_SLOT_PAPERSIZE_ARCH_A = "slot_papersize_arch_a";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DIN_C0 = "slot_papersize_din_c0";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DIN_C1 = "slot_papersize_din_c1";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DIN_C2 = "slot_papersize_din_c2";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DIN_C3 = "slot_papersize_din_c3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DIN_C4 = "slot_papersize_din_c4";
inline constexpr const char* IDS_SLOT_PAPERSIZE_20X24 = "slot_papersize_20x24";
inline constexpr const char* IDS_SLOT_PAPERSIZE_18X22 = "slot_papersize_18x22";
inline constexpr const char* IDS_SLOT_PAPERSIZE_14X17 = "slot_papersize_14x17";
inline constexpr const char* IDS_SLOT_PAPERSIZE_12X16 = "slot_papersize_12x16";
inline constexpr const char* IDS_SLOT_PAPERSIZE_10X12 = "slot_papersize_10x12";
inline constexpr const char* IDS_SLOT_PAPERSIZE_10X15 = "slot_papersize_10x15";
inline constexpr const char* IDS_SLOT_PAPERSIZE_8X10 = "slot_papersize_8x10";
inline constexpr const char* IDS_SLOT_PAPERSIZE_US_PHOTO = "slot_papersize_us_photo";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_20X30 = "slot_papersize_poster_20x30";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_30X40 = "slot_papersize_poster_30x40";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_42X60 = "slot_papersize_poster_42x60";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_44X62 = "slot_papersize_poster_44x62";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_50X70 = "slot_papersize_poster_50x70";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_54X76 = "slot_papersize_poster_54x76";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_60X84 = "slot_papersize_poster_60x84";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTER_300X900 = "slot_papersize_poster_300x900";
inline constexpr const char* IDS_SLOT_PAPERSIZE_13X22 = "slot_papersize_13x22";
inline constexpr const char* IDS_SLOT_PAPERSIZE_4X6 = "slot_papersize_4x6";
inline constexpr const char* IDS_SLOT_PAPERSIZE_5X7 = "slot_papersize_5x7";
inline constexpr const char* IDS_SLOT_PAPERSIZE_L = "slot_papersize_l";
inline constexpr const char* IDS_SLOT_PAPERSIZE_2L = "slot_papersize_2l";
inline constexpr const char* IDS_SLOT_PAPERSIZE_POSTCARD = "slot_papersize_postcard";
inline constexpr const char* IDS_SLOT_PAPERSIZE_DOUBLE_POSTCARD = "slot_papersize_double_postcard";
inline constexpr const char* IDS_SLOT_PAPERSIZE_210X594 = "slot_papersize_210x594";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_17X25 = "slot_papersize_custom_17x25";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_16X24 = "slot_papersize_custom_16x24";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_11X14 = "slot_papersize_custom_11x14";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_8X12 = "slot_papersize_custom_8x12";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_4X5 = "slot_papersize_custom_4x5";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_3X5 = "slot_papersize_custom_3x5";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_2X3 = "slot_papersize_custom_2x3";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_7X10 = "slot_papersize_custom_7x10";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_127X127 = "slot_papersize_custom_127x127";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_12X12 = "slot_papersize_custom_12x12";
inline constexpr const char* IDS_SLOT_PAPERSIZE_CUSTOM_9X13 = "slot_papersize_custom_9x13";

class SlotPaperSize {
public:
    // The id suffix of a landscape record.
    static constexpr const char* PAPER_LANDSCAPE = "_R";

    // Sets the print settings' AllSlotPaperSizes to the 150 records, named
    // with the roll printer's keys while the printer has roll paper.
    static void fetch(PrintSettingBase& printSetting);
    // One of the sizes offered without roll paper (portrait ids only).
    static bool isFilterTarget(std::string id);
    // By name, as byte strings.
    static void sortPaperSizes(std::vector<std::shared_ptr<PaperSizeData>>& sizes);
};

} // namespace qmk::model
