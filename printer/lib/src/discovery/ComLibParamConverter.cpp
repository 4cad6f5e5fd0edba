// The conversion tables between plug-in values and library values.
#include "dp/discovery/ComLibParamConverter.h"

#include <utility>
#include <vector>

namespace dp::discovery {

namespace {

// A fixed list of (plug-in value, library value) rows, searched from the
// front; the first row whose key equals the input wins.
template <class Key, class Value> class ComLibParam_DPParam_Converter {
public:
    ComLibParam_DPParam_Converter(std::initializer_list<std::pair<Key, Value>> rows)
        : rows_(rows) {}

    bool convert(const Key& in, Value* out) const {
        for (const auto& [key, value] : rows_) {
            if (key == in) {
                if (out != nullptr) {
                    *out = value;
                }
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::pair<Key, Value>> rows_;
};

const ComLibParam_DPParam_Converter<PDPortType, PrinterPortType> convertTable_PrinterPortType{
    {PD_PORT_TYPE_IPV4, PrinterPortType::IPv4},
    {PD_PORT_TYPE_IPV6, PrinterPortType::IPv6},
    {PD_PORT_TYPE_USB, PrinterPortType::Usb},
    {static_cast<PDPortType>(-1), PrinterPortType::Unknown},
};

// Plug-in search type from the library's; SearchType::Bonjour has no row.
const ComLibParam_DPParam_Converter<SearchType, int> convertTable_SearchType{
    {SearchType::Auto, 0},
    {SearchType::IPv4Address, 1},
    {SearchType::IPv6Address, 2},
    {SearchType::Usb, 3},
};

const ComLibParam_DPParam_Converter<PDSearchResult, dp::Result> convertTable_SearchResult{
    {PD_SEARCH_FOUND, 36},
    {PD_SEARCH_NOT_FOUND, 38},
    {PD_SEARCH_CANCELLED, 37},
    {PD_SEARCH_FAILED, 39},
};

const ComLibParam_DPParam_Converter<unsigned short, dp::PrintColorMode> convertTable_ColorMode{
    {1, dp::PrintColorMode::Color},
    {2, dp::PrintColorMode::Monochrome},
};

const ComLibParam_DPParam_Converter<unsigned short, dp::BorderlessPrint>
    convertTable_BorderlessPrint{
        {1, dp::BorderlessPrint::Off},
        {2, dp::BorderlessPrint::On},
    };

const ComLibParam_DPParam_Converter<unsigned short, dp::PrintPurpose> convertTable_PrintPurpose{
    {1, dp::PrintPurpose::Photo},
    {2, dp::PrintPurpose::Proof},
    {4, dp::PrintPurpose::Cad},
    {8, dp::PrintPurpose::Fluorescence},
};

const ComLibParam_DPParam_Converter<unsigned short, dp::PrintQuality> convertTable_PrintQuality{
    {1, dp::PrintQuality::Level1}, {2, dp::PrintQuality::Level2},  {4, dp::PrintQuality::Level3},
    {8, dp::PrintQuality::Level4}, {16, dp::PrintQuality::Level5},
};

const ComLibParam_DPParam_Converter<unsigned short, dp::ClearCoat> convertTable_ClearCoat{
    {2, dp::ClearCoat::Auto},
    {4, dp::ClearCoat::All},
    {8, dp::ClearCoat::Off},
    {16, dp::ClearCoat::ExceptionWhite},
};

const ComLibParam_DPParam_Converter<unsigned short, unsigned int> convertTable_Resolution{
    {1, 300},
    {2, 600},
    {4, 1200},
};

const ComLibParam_DPParam_Converter<CALIBRATION_TYPE, CalibrationInfo::CalibrationType>
    convertTable_CalibrationType{
        {CALIBRATION_TYPE_COMMON, CalibrationInfo::CalibrationType::Common},
        {CALIBRATION_TYPE_CUSTOM, CalibrationInfo::CalibrationType::CustomPaper},
    };

} // namespace

bool ComLibParamToDPParam(const PDPortType& in, PrinterPortType* out) {
    return convertTable_PrinterPortType.convert(in, out);
}

bool ComLibParamToDPParam(const PDSearchResult& in, dp::Result* out) {
    return convertTable_SearchResult.convert(in, out);
}

bool ComLibParamToDPParam(const unsigned short& in, dp::PrintColorMode* out) {
    return convertTable_ColorMode.convert(in, out);
}

bool ComLibParamToDPParam(const unsigned short& in, dp::BorderlessPrint* out) {
    return convertTable_BorderlessPrint.convert(in, out);
}

bool ComLibParamToDPParam(const unsigned short& in, dp::PrintPurpose* out) {
    return convertTable_PrintPurpose.convert(in, out);
}

bool ComLibParamToDPParam(const unsigned short& in, dp::PrintQuality* out) {
    return convertTable_PrintQuality.convert(in, out);
}

bool ComLibParamToDPParam(const unsigned short& in, dp::ClearCoat* out) {
    return convertTable_ClearCoat.convert(in, out);
}

bool ComLibParamToDPParam(const CALIBRATION_TYPE& in, CalibrationInfo::CalibrationType* out) {
    return convertTable_CalibrationType.convert(in, out);
}

bool ComLibParamToDPParam_Resolution(const unsigned short& in, unsigned int* out) {
    return convertTable_Resolution.convert(in, out);
}

bool DPParamToComLibParam(const SearchType& in, int* out) {
    return convertTable_SearchType.convert(in, out);
}

} // namespace dp::discovery
