#include "qmk/presentation/framework/EnumLocalize.h"

#include "qmk/common/ResourceManager.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace qmk::view_model::enum_localize {

namespace {

using KeyTable = std::initializer_list<std::pair<int32_t, const char*>>;

std::string localizedValueName(int32_t value, KeyTable table) {
    for (const auto& [listed, key] : table) {
        if (listed == value) {
            return model::ResourceManager::getString(key);
        }
    }
    return {};
}

} // namespace

std::string convertRenderingIntentToString(model::RenderingIntent value) {
    return localizedValueName(static_cast<int32_t>(value),
                              {{0, "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL"},
                               {1, "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC"},
                               {2, "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH"},
                               {3, "IDS_MAIN_COLORMANAGEMENT_SATURATION"}});
}

std::string convertPaperSaveToString(dp::PaperSave value) {
    return localizedValueName(static_cast<int32_t>(value),
                              {{0, "IDS_USE_VALUE"}, {1, "IDS_DISREGARD_VALUE"}});
}

std::string convertPrintQualityToString(dp::PrintQuality value) {
    return localizedValueName(static_cast<int32_t>(value), {{1, "IDS_PRINT_STRING_QUALITY1"},
                                                            {2, "IDS_PRINT_STRING_QUALITY2"},
                                                            {3, "IDS_PRINT_STRING_QUALITY3"},
                                                            {4, "IDS_PRINT_STRING_QUALITY4"},
                                                            {5, "IDS_PRINT_STRING_QUALITY5"}});
}

std::string convertMarginAlignmentIDToString(model::MarginAlignmentID value) {
    return localizedValueName(value, {{0, "IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING"},
                                      {1, "IDS_MAIN_LAYOUT_CENTERED"},
                                      {2, "IDS_MAIN_LAYOUT_MOVE_VERTICALLY"},
                                      {3, "IDS_MAIN_LAYOUT_MOVE_HORIZONTALLY"}});
}

std::string convertLRPSettingIDToString(model::LRPSettingID value) {
    return localizedValueName(static_cast<int32_t>(value), {{0, "IDS_DISREGARD_VALUE"},
                                                            {1, "IDS_LRP_COMPARISON_NORMAL"},
                                                            {2, "IDS_LRP_COMPARISON_MIDDLE"},
                                                            {3, "IDS_LRP_COMPARISON_HIGH"}});
}

std::string convertClearCoatToString(dp::ClearCoat value) {
    return localizedValueName(static_cast<int32_t>(value),
                              {{0, "IDS_VURIRA_ZOVOV_LIBRARY_CLEARCOATING_AUTO"},
                               {1, "IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_ALL"},
                               {2, "IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_NOT"},
                               {3, "IDS_VURIRA_ZOVOV_LIBRARY_CLEARCOATING_EXCEPTION_WHITE"}});
}

std::string convertPrintPurposeToString(dp::PrintPurpose value) {
    return localizedValueName(static_cast<int32_t>(value),
                              {{0, "IDS_MAIN_PRINTSETTINGS_POSTER_PHOTO"},
                               {3, "IDS_MAIN_PRINTSETTINGS_POSTER_PHOTO_FLUORESCENT"}});
}

std::string convertHeaderFooterPositionToString(model::HeaderFooterPositionID value) {
    return localizedValueName(value,
                              {{0, "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_LONGEDGE"},
                               {1, "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_SHORTEDGE"}});
}

std::string convertBitDepthToString(model::BitDepth value) {
    const auto depth = static_cast<int32_t>(value);
    if (depth == 0) {
        return convertMarginAlignmentIDToString(0);
    }
    const std::string unit = model::ResourceManager::getString("IDS_MAIN_SETTINGINFO_BIT_UNIT");
    if (depth == 16 || depth == 8) {
        return std::to_string(depth) + unit;
    }
    return unit;
}

} // namespace qmk::view_model::enum_localize
