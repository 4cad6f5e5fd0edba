/*
 * Turns enumerated values into report texts by a linear search through constant tables keyed on
 * the values' numbers. The converters cast their argument to the key type of their table and pass
 * it to one shared search, which writes the output string only on a match. Choices that hang on a
 * flag, such as a customized frame size, are settled without a table. Nothing here changes between
 * calls, so their order does not matter.
 */
#include "qmk/serviceanalytics/GALabelConverter.h"

#include <cstddef>
#include <cstdint>

namespace qmk::common {
namespace {

// The key type is a parameter because layout categories are looked up as 64-bit numbers and the
// other values as 32-bit ones.
template <typename Key> struct LabelPair {
    Key key;
    const char* text;
};

// The first pair whose key equals the value gives the text.
template <typename Key, std::size_t N>
bool findLabelText(const LabelPair<Key> (&table)[N], Key value, std::string& out) {
    // Key is deduced from both the table and the value, so the two must have exactly the same
    // type; callers therefore cast before they call.
    for (const auto& pair : table) {
        if (pair.key == value) {
            out = pair.text;
            return true;
        }
    }
    return false;
}

// The number is matched against the key and not used as an index, so the rows need not follow the
// order of the widths: 24 finds "6in", far behind 12 with "60in". A number outside 0 to 35 finds
// nothing.
const LabelPair<int32_t> kRollWidthTexts[] = {
    {0, "8in"},        {1, "10in"},       {2, "14in"},         {3, "16in"},       {4, "17in"},
    {5, "24in"},       {6, "30in"},       {7, "36in"},         {8, "42in"},       {9, "44in"},
    {10, "50in"},      {11, "54in"},      {12, "60in"},        {13, "iso_a0_a1"}, {14, "iso_a1_a2"},
    {15, "iso_a2_a3"}, {16, "iso_a3_a4"}, {17, "jis_b0_b1"},   {18, "jis_b1_b2"}, {19, "jis_b2_b3"},
    {20, "jis_b4"},    {21, "300mm"},     {22, "iso_a3_plus"}, {23, "custom"},    {24, "6in"},
    {25, "12in"},      {26, "18in"},      {27, "20in"},        {28, "22in"},      {29, "500mm"},
    {30, "600mm"},     {31, "800mm"},     {32, "1000mm"},      {33, "15in"},      {34, "34in"},
    {35, "jis_b3_b4"},
};
const LabelPair<int32_t> kColorModeTexts[] = {{0, "color"}, {1, "mono"}};
// Differs from the table above in the text for 1 alone: "mono_xy" in place of "mono".
const LabelPair<int32_t> kPatternColorModeTexts[] = {{0, "color"}, {1, "mono_xy"}};
const LabelPair<int32_t> kClearCoatTexts[] = {
    {0, "auto"}, {1, "all"}, {2, "off"}, {3, "exception_white"}};
// The numbers 1 and 2 have no row, so the converter answers false for them and sendPrintPurpose
// can leave its parameter out.
const LabelPair<int32_t> kPrintPurposeTexts[] = {{0, "photo"}, {3, "fluorescence"}};
const LabelPair<int64_t> kLayoutCategoryTexts[] = {
    {0, "SingleImage"}, {1, "PageLayout"}, {2, "FreeLayout"}, {3, "GalleryWrap"}};
// The key counts through the second figure first: three times the first figure less one, plus the
// second less one. "2x3" is 3 * 1 + 2 = 5.
const LabelPair<int32_t> kImageSplitTexts[] = {{0, "1x1"}, {1, "1x2"}, {2, "1x3"},
                                               {3, "2x1"}, {4, "2x2"}, {5, "2x3"},
                                               {6, "3x1"}, {7, "3x2"}, {8, "3x3"}};
const LabelPair<int32_t> kPreviewTypeTexts[] = {{0, "Print"}, {1, "RollPaper"}};
// The numbers mean something else than in the table above: 1 is "Print" here and "RollPaper"
// there. Using the wrong table would still give a plausible text.
const LabelPair<int32_t> kGWPreviewTypeTexts[] = {{0, "GWFinish"}, {1, "Print"}};
const LabelPair<int32_t> kFrameSizeTypeTexts[] = {{0, "p"}, {1, "i"}};
const LabelPair<int32_t> kSideEffectTexts[] = {{0, "Image"},      {1, "ImageBlur"}, {2, "Mirror"},
                                               {3, "MirrorBlur"}, {4, "White"},     {5, "Black"}};
const LabelPair<int32_t> kCenterAlignmentTexts[] = {
    {0, "None"}, {1, "Center"}, {2, "Vertically"}, {3, "Horizontally"}};
const LabelPair<int32_t> kHeaderFooterPositionTexts[] = {{0, "long"}, {1, "short"}};

// Accepts enumerations as well as plain integers. A wider value would be narrowed to 32 bits, so
// convertTypeID makes its own 64-bit cast.
template <typename E> int32_t labelKeyOf(E value) {
    return static_cast<int32_t>(value);
}

} // namespace

bool GALabelConverter::DPParamToGAParam(dp::RollMediaWidth value, std::string& out) {
    return findLabelText(kRollWidthTexts, labelKeyOf(value), out);
}

bool GALabelConverter::DPParamToGAParam(dp::PrintColorMode value, std::string& out) {
    return findLabelText(kColorModeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::DPParamToGAParam(dp::ClearCoat value, std::string& out) {
    return findLabelText(kClearCoatTexts, labelKeyOf(value), out);
}

// Needs a name of its own because it takes the same type as the plain colour mode, so overloading
// could not tell the two apart.
bool GALabelConverter::DPParamToGAParamPatternPrint(dp::PrintColorMode value, std::string& out) {
    return findLabelText(kPatternColorModeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::DPParamToGAParamPrintPurpose(dp::PrintPurpose value, std::string& out) {
    return findLabelText(kPrintPurposeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertTypeID(model::TypeID value, std::string& out) {
    return findLabelText(kLayoutCategoryTexts, static_cast<int64_t>(value), out);
}

bool GALabelConverter::convertGWImageSplitType(model::GWImageSplitType value, std::string& out) {
    return findLabelText(kImageSplitTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertPreviweTypeID(int value, std::string& out) {
    return findLabelText(kPreviewTypeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertGWPreviewType(model::GWPreviewType value, std::string& out) {
    return findLabelText(kGWPreviewTypeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertGWFrameSizeTypeIdentifierMark(model::GWFrameSizeType value,
                                                            bool customizing, std::string& out) {
    // Tested before the table, so a customized size gets its mark even when its type has no row.
    if (customizing) {
        out = "c";
        return true;
    }
    return findLabelText(kFrameSizeTypeTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertGWFrameThicknessToIdentifierMark(bool customizing, std::string& out) {
    out = customizing ? "c" : "p";
    // The constant result lets callers use this converter in a condition just like those that can
    // fail.
    return true;
}

bool GALabelConverter::convertGWFrameSideEffectType(model::GWFrameSideEffectType value,
                                                    std::string& out) {
    return findLabelText(kSideEffectTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertGWCenterAlignmentType(model::CenterAlignmentID value,
                                                    std::string& out) {
    return findLabelText(kCenterAlignmentTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertHeaderFooterPositionType(model::HeaderFooterPositionID value,
                                                       std::string& out) {
    return findLabelText(kHeaderFooterPositionTexts, labelKeyOf(value), out);
}

bool GALabelConverter::convertFoldLineToIdentifierMark(bool hasFoldLine, std::string& out) {
    out = hasFoldLine ? "1" : "0";
    return true;
}

} // namespace qmk::common
