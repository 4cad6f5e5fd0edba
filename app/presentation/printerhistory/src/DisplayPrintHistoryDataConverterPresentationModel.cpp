/*
 * Turns the stored settings of a print into the label and value rows that describe it. Two entry
 * points build the lists: one joins the printer, gallery wrap, print, layout, color management and
 * text sections, the other lists the color corrections and tone curves. Each section makes its own
 * list from its arguments and may leave it empty, so the order of the calls is the order of the
 * rows. The layout type's id decides in many places which rows apply, and labels come from the
 * string resources.
 */
#include "qmk/presentation/printerhistory/DisplayPrintHistoryDataConverterPresentationModel.h"

#include "qmk/common/ApplicationVersion.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/printjob/RegistrationMarksLength100mm.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

namespace qmk::view_model {

namespace {

using model::ResourceManager;
using Converter = DisplayPrintHistoryDataConverterPresentationModel;
using Items = Converter::Items;
namespace fav = model::favorite;

// These ids are compared with TypeInfoData::typeID; the layout section treats id 0 as the standard
// layout.
constexpr int64_t kHistoryNesting = 2;
constexpr int64_t kHistoryGalleryWrap = 3;

// A null key gives an empty label, which marks a row that continues the one above it.
void addHistoryRow(Items& items, const char* labelKey, const std::string& value) {
    items.push_back(ItemContentPresentationModel::create(
        labelKey != nullptr ? ResourceManager::getString(labelKey) : std::string(), value));
}

std::string historyUseText(bool flag) {
    return ResourceManager::getString(flag ? "IDS_USE_VALUE" : "IDS_DISREGARD_VALUE");
}

// The length's display text directly followed by the unit's.
std::string historyLengthText(int32_t value100mm, bool allowSign) {
    const auto length = model::Length100mm::create(value100mm, allowSign);
    return length->getText() + ResourceManager::getUnitString();
}

// A value outside the valid range gives an empty text; the callers still add the row, with its
// label and no value.
std::string historyNumberText(int32_t value) {
    return fav::CorrectionSettingsData::isValidValue(value) ? std::to_string(value) : std::string();
}

// The on/off row is added in every case. The detail rows follow only when the marks are in use and
// their data is valid, so switched-off marks give exactly one row.
void convertToRegistrationMarksItems(Items& items, bool inUse,
                                     const fav::RegistrationMarksData& marks) {
    addHistoryRow(items, "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS", historyUseText(inUse));
    if (!inUse || !marks.isValid()) {
        return;
    }
    // Stays empty for a corner type other than 0, 1 or 2; the row then appears with a blank value.
    std::string corner;
    if (!marks.isUsingCornerMarks) {
        corner = ResourceManager::getString("IDS_DISREGARD_VALUE");
    } else if (marks.currentCornerMarksType == 0) {
        corner = ResourceManager::getString("IDS_REGISTRATIONMARKS_WESTERNSTYLE1");
    } else if (marks.currentCornerMarksType == 1) {
        corner = ResourceManager::getString("IDS_REGISTRATIONMARKS_WESTERNSTYLE2");
    } else if (marks.currentCornerMarksType == 2) {
        corner = ResourceManager::getString("IDS_REGISTRATIONMARKS_JAPANESESTYLE");
    }
    addHistoryRow(items, "IDS_REGISTRATIONMARKS_CORNER", corner);
    std::string inside;
    // Inner marks have a text for types 0 and 1 only. With inner marks on and type 2 the value
    // stays blank, whereas marks that are off or not possible show the "disregard" text.
    if (marks.canUsingInnerCornerMarks && marks.isUsingInnerCornerMarks) {
        if (marks.currentCornerMarksType == 0) {
            inside = ResourceManager::getString("IDS_REGISTRATIONMARKS_WESTERNSTYLE1");
        } else if (marks.currentCornerMarksType == 1) {
            inside = ResourceManager::getString("IDS_REGISTRATIONMARKS_WESTERNSTYLE2");
        }
    } else {
        inside = ResourceManager::getString("IDS_DISREGARD_VALUE");
    }
    addHistoryRow(items, "IDS_REGISTRATIONMARKS_INSIDE_CORNER", inside);
    addHistoryRow(items, "IDS_REGISTRATIONMARKS_CENTER", historyUseText(marks.isUsingCenterMarks));
    const auto offset = model::RegistrationMarksLength100mm::create(marks.offsetPosition, true);
    addHistoryRow(items, "IDS_REGISTRATIONMARKS_POSITIONING",
                  offset->getText() + ResourceManager::getUnitString());
}

// One row per point: the channel's label on the first, empty labels after.
void createPointsToStringValue(Items& items, const char* channelKey,
                               const fav::ToneCurveData& curve) {
    // Anchors (0, 0), (128, 140) and (255, 255) give three rows, and only the first carries the
    // channel's label. A curve without anchors gives no row, so its label is missing too.
    bool first = true;
    for (const auto& point : curve.anchors) {
        addHistoryRow(
            items, first ? channelKey : nullptr,
            ResourceManager::getString("IDS_MYSETTINGS_TONECURVE_POINT",
                                       {std::to_string(point.x), std::to_string(point.y)}));
        first = false;
    }
}

} // namespace

// Builds the full basic list. The caller passes the parts separately, so they need not come from
// one favorite record; the overload below takes them from such a record.
Items Converter::createBasicSettingItems(const fav::PrinterInfoData& printer,
                                         const fav::GalleryWrapData& galleryWrap,
                                         const fav::TypeInfoData& type,
                                         const fav::PrintSettingData& printSetting,
                                         const fav::LayoutData& layout,
                                         const fav::ColorManagementData& color,
                                         const fav::TextData& text, const std::string& version) {
    Items items;
    // Takes its list by value and moves the entries over, so a section's result must not be used
    // after it was appended.
    const auto append = [&items](Items more) {
        for (auto& item : more) {
            items.push_back(std::move(item));
        }
    };
    append(convertToPrinterInfoSettingItems(printer));
    append(convertToGalleryWrapInfoSettingItems(type, galleryWrap));
    // Whether borderless printing is possible and chosen is stored with the layout, but its row
    // belongs to the print settings, so both flags are passed along.
    append(convertToPrintSettingSettingItems(type, printSetting, layout.setting.canBorderlessLayout,
                                             layout.setting.isBorderlessLayout));
    append(convertToLayoutSettingItems(type, layout, printSetting));
    // For a gallery wrap the marks of the frame setting are listed here, directly after the layout
    // rows.
    if (type.typeID == kHistoryGalleryWrap) {
        convertToRegistrationMarksItems(items, galleryWrap.frameSetting.isUsingRegistrationMarks,
                                        galleryWrap.frameSetting.registrationMarks);
    }
    append(convertToColorManagementSettingItems(color));
    append(convertToTextSettingItems(type, text, printSetting, layout, version));
    return items;
}

// The text settings are nested in the layout setting, and the layout category serves as the type
// that selects the rows.
Items Converter::createBasicSettingItems(const fav::FavoriteInfoData& data) {
    return createBasicSettingItems(data.printerInfo, data.galleryWrap, data.layoutCategoryType,
                                   data.printSetting, data.layout, data.colorManagement,
                                   data.layout.setting.text, data.version);
}

Items Converter::convertToPrinterInfoSettingItems(const fav::PrinterInfoData& printer) {
    Items items;
    // The port type is stored as a number and is cast back for the display name, which is composed
    // from name, port type, port name and serial number.
    addHistoryRow(items, "IDS_MYSETTINGS_PRINTER",
                  common::PrinterInfoUtility::makePrinterDisplayName(
                      printer.name, static_cast<model::PortType>(printer.portType),
                      printer.portName, printer.serialNo));
    return items;
}

// Builds the paper, quality and finishing rows. The can... flags decide whether a row exists, the
// matching is... flags only what it says; an option that is possible but off is therefore listed
// as not used.
Items Converter::convertToPrintSettingSettingItems(const fav::TypeInfoData& type,
                                                   const fav::PrintSettingData& printSetting,
                                                   bool canBorderless, bool isBorderless) {
    Items items;
    const auto& roll = printSetting.rollPaperOption;
    // Both conditions are needed: the roll data may be filled in although the setting does not
    // support roll paper, and then no roll row may appear.
    const bool showRoll = printSetting.isSupportedRollPaper && roll.isValid();
    addHistoryRow(items, "IDS_MYSETTINGS_MEDIATYPE", printSetting.currentMediaType.name);
    addHistoryRow(items, "IDS_MYSETTINGS_PAPERSIZE", printSetting.currentPaperSize.name);
    if (type.typeID != kHistoryGalleryWrap && canBorderless) {
        addHistoryRow(items, "IDS_MAIN_PRINTSETTINGS_BORDERLESS_PRINTING",
                      historyUseText(isBorderless));
    }
    addHistoryRow(items, "IDS_MYSETTINGS_PAPERSOURCE", printSetting.currentInputBin.name);
    if (showRoll) {
        // Only the width depends on a valid roll. The cutting and bottom space rows below are
        // added whenever roll options are shown.
        if (roll.currentRollPaperInfo.isValid()) {
            addHistoryRow(items, "IDS_MYSETTINGS_ROLLPAPERWIDTH", roll.currentRollPaperInfo.name);
        }
        addHistoryRow(items, "IDS_MYSETTINGS_ROLLPAPERAUTOMATICCUTTING",
                      roll.currentRollPaperCuttingTypeInfo.name);
        // The test is for zero: a stored 0 shows as in use, any other value as not used.
        addHistoryRow(items, "IDS_MYSETTINGS_ROLLPAPERNOSPACESTOPBOTTOM",
                      historyUseText(roll.currentPaperSave == 0));
        // Fitting to the roll width is listed for neither nesting nor gallery wrap. For other
        // types, either active borderless printing or canFitRoll is enough: with canBorderless
        // true, isBorderless false and canFitRoll false there is no row, with canFitRoll true
        // there is one.
        if (type.typeID != kHistoryNesting && type.typeID != kHistoryGalleryWrap &&
            ((canBorderless && isBorderless) || printSetting.canFitRoll)) {
            addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_FITROLLPAPERWIDTH",
                          historyUseText(printSetting.isFitRoll));
        }
    }
    if (printSetting.canPrintPurpose) {
        addHistoryRow(items, "IDS_MYSETTINGS_PRINT_PRIORIT",
                      enum_localize::convertPrintPurposeToString(
                          static_cast<dp::PrintPurpose>(printSetting.currentPrintPurpose)));
    }
    // Nesting gets no rotation row, even if the setting allows rotating.
    if (type.typeID != kHistoryNesting && printSetting.canRotate90Angle) {
        addHistoryRow(items, "IDS_MAIN_PRINTSETTING_ROTATE90",
                      historyUseText(printSetting.isRotate90Angle));
    }
    // The finest quality wins over everything else. Next comes the stored name of an existing
    // quality, but only if no custom quality is used. In the remaining cases the text is derived
    // from the quality's id, so a custom quality never shows the stored name.
    std::string quality;
    if (printSetting.isFinestQuality) {
        quality = ResourceManager::getString("IDS_PRINT_STRING_FINESTQUALITY");
    } else if (printSetting.currentPrintQuality.isExisting && !printSetting.useCustomPrintQuality) {
        quality = printSetting.currentPrintQuality.name;
    } else {
        quality = enum_localize::convertPrintQualityToString(
            static_cast<dp::PrintQuality>(printSetting.currentPrintQuality.id));
    }
    addHistoryRow(items, "IDS_MYSETTINGS_PRINT_QUALITY", quality);
    if (printSetting.canClearCoat) {
        addHistoryRow(items, "IDS_MYSETTINGS_PRINTHISTORY_CLEARCOATING",
                      enum_localize::convertClearCoatToString(
                          static_cast<dp::ClearCoat>(printSetting.currentClearCoat)));
    }
    if (printSetting.canCRP) {
        addHistoryRow(items, "IDS_MYSETTINGS_USE_CONTRAST_REPRODUCTION",
                      historyUseText(printSetting.isCRP));
    }
    if (printSetting.canDRP) {
        addHistoryRow(items, "IDS_MAIN_PRINTSETTINGS_USE_DEPTH_INFORMATION",
                      historyUseText(printSetting.isDRP));
    }
    return items;
}

// Builds the layout rows, which depend on the type, on borderless printing and, for a gallery
// wrap, on the paper source.
Items Converter::convertToLayoutSettingItems(const fav::TypeInfoData& type,
                                             const fav::LayoutData& layout,
                                             const fav::PrintSettingData& printSetting) {
    Items items;
    const auto& setting = layout.setting;
    addHistoryRow(items, "IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE", type.name);
    // A gallery wrap on roll paper ends here with two rows, the layout mode and the alignment. On
    // other paper it goes on through the general rows below.
    if (type.typeID == kHistoryGalleryWrap && printSetting.currentInputBin.isRollPaper) {
        addHistoryRow(items, "IDS_MAIN_LAYOUT_ALIGNMENT", setting.currentCenterAlignment.name);
        return items;
    }
    // The stored choice counts only while borderless is possible. If isBorderlessLayout is true
    // but canBorderlessLayout is false, the rows for a layout with borders are shown.
    const bool borderless = setting.canBorderlessLayout && setting.isBorderlessLayout;
    const bool standard = type.typeID == 0;
    if (!borderless && standard) {
        addHistoryRow(items, "IDS_MAIN_LAYOUT_ALIGNMENT", setting.currentCenterAlignment.name);
    }
    if (!borderless) {
        addHistoryRow(items, "IDS_MAIN_LAYOUT_MOVE_SLOT", setting.currentMarginAlignment.name);
    }
    // Type 0 shows the fixed "custom" text, types 1 and 2 show the stored template name. Any other
    // type leaves the text empty, yet the row is still added.
    if (type.typeID != kHistoryNesting) {
        std::string shown;
        switch (layout.currentLayoutTypeInfo.type) {
        case 0:
            shown = ResourceManager::getString("IDS_PRINTSETTING_LAYOUT_CUSTOM");
            break;
        case 1:
        case 2:
            shown = layout.currentLayoutTypeInfo.name;
            break;
        default:
            break;
        }
        addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_TEMPLATE", shown);
    }
    if (!borderless) {
        // The same place in the list speaks of pages for the standard layout and of images for the
        // other types, each read from its own flag.
        if (standard) {
            addHistoryRow(items, "IDS_MAIN_LAYOUT_APPLY_TO_ALL_PAGES",
                          historyUseText(setting.isApplyingAllPages));
        } else {
            addHistoryRow(items, "IDS_MAIN_LAYOUT_APPLY_TO_ALL_IMAGES",
                          historyUseText(setting.isApplyingAllImages));
        }
    }
    addHistoryRow(items, "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN",
                  setting.currentImagePositionType.name);
    // Registration marks and the black background are left out for a borderless layout, while the
    // image position row above is shown in both cases.
    if (!borderless) {
        convertToRegistrationMarksItems(items, setting.isUsingRegistrationMarks,
                                        setting.registrationMarks);
        addHistoryRow(items, "IDS_MAIN_LAYOUT_BACKGROUNDBLACK",
                      historyUseText(setting.isBlackBlankArea));
    }
    return items;
}

Items Converter::convertToColorManagementSettingItems(const fav::ColorManagementData& color) {
    Items items;
    // The mode's id selects the rows: 0 lists the printer profile and the matching method, 1 only
    // the matching method, other ids neither. The later rows depend on their can... flags alone.
    const int32_t mode = color.currentColorMode.id;
    addHistoryRow(items, "IDS_MYSETTINGS_COLORMODE", color.currentColorMode.name);
    if (mode == 0) {
        const auto& profile = color.currentProfile;
        // An automatically chosen profile has its file name inserted into the localized "auto"
        // text; one chosen by hand shows the bare file name.
        addHistoryRow(items, "IDS_MYSETTINGS_PRINTER_PROFILE",
                      profile.isAuto
                          ? ResourceManager::getString("IDS_MYSETTINGS_AUTO", {profile.fileName})
                          : profile.fileName);
    }
    if (mode == 0 || mode == 1) {
        addHistoryRow(items, "IDS_MYSETTINGS_COLOR_MATCHING", color.currentMatchingMethod.name);
    }
    if (color.canUsingBlackPointCompensation) {
        addHistoryRow(items, "IDS_MAIN_COLORMANAGEMENT_BLACKPOINT",
                      historyUseText(color.isUsingBlackPointCompensation));
    }
    if (color.canSoftProofing) {
        addHistoryRow(items, "IDS_MYSETTINGS_SOFTPROOF", historyUseText(color.isSoftProofing));
    }
    // This option adds two rows together. The second shows the chosen LRP setting, or the
    // "disregard" text if isLRP is off, even when a setting id is stored.
    if (color.canHRP) {
        addHistoryRow(items, "IDS_MAIN_HRP", historyUseText(color.isHRP));
        addHistoryRow(items, "IDS_HRP_LRP",
                      color.isLRP ? enum_localize::convertLRPSettingIDToString(
                                        static_cast<model::LRPSettingID>(color.lrpSettingID))
                                  : ResourceManager::getString("IDS_DISREGARD_VALUE"));
    }
    return items;
}

// Builds the header, footer and photo information rows. A header or footer that is switched off
// shows the "disregard" text instead of its stored text, so text typed earlier does not look as if
// it was printed.
Items Converter::convertToTextSettingItems(const fav::TypeInfoData& type, const fav::TextData& text,
                                           const fav::PrintSettingData& printSetting,
                                           const fav::LayoutData& layout,
                                           const std::string& version) {
    Items items;
    if (text.CanPrintHeaderSettings) {
        addHistoryRow(items, "IDS_MAIN_LAYOUT_FONT_HEADER",
                      text.IsPrintHeaderSettings
                          ? text.HeaderText
                          : ResourceManager::getString("IDS_DISREGARD_VALUE"));
    }
    if (text.CanPrintFooterSettings) {
        addHistoryRow(items, "IDS_MAIN_LAYOUT_FONT_FOOTER",
                      text.IsPrintFooterSettings
                          ? text.FooterText
                          : ResourceManager::getString("IDS_DISREGARD_VALUE"));
    }
    if (text.CanPrintPrintSettings) {
        addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_FONT_FOOTER_COLORCORRECTIONSETTINGS",
                      historyUseText(text.IsPrintPrintSettings));
    }
    // One position applies to header and footer together, so either of them being printed is
    // enough for the row.
    if (type.typeID != kHistoryNesting &&
        (text.IsPrintHeaderSettings || text.IsPrintFooterSettings)) {
        auto position =
            static_cast<model::HeaderFooterPositionID>(text.CurrentHeaderFooterPositionIndex);
        // An empty version counts as current; an unreadable one is never older.
        if (!version.empty() && common::ApplicationVersion(version).isOlderVersion("1.6.0")) {
            // For a record older than 1.6.0 the stored index is not used; the position is worked
            // out from the paper and the orientation instead. A record of version 1.5.0 takes this
            // way, one of 1.6.0 keeps its index.
            position = headerFooterPositionBasedOnPaperSizeAndOrientation(printSetting, layout);
        }
        addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_FONT_HEADER_FOOTER_POSITION",
                      enum_localize::convertHeaderFooterPositionToString(position));
    }
    if (text.CanPrintPhotoInfo) {
        addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_FONT_PHOTOINFO",
                      historyUseText(text.IsPrintPhotoInfo));
    }
    // The alignment is relative to the header and footer position, so it is listed only while
    // photo information is printed, and not for nesting, which has no position row either.
    if (type.typeID != kHistoryNesting && text.IsPrintPhotoInfo) {
        addHistoryRow(items, "IDS_MYSETTINGS_LAYOUT_FONT_PHOTOINFO_ALIGNMENT",
                      historyUseText(text.IsAlignPhotoInfoWithHFPosition));
    }
    return items;
}

Items Converter::convertToGalleryWrapInfoSettingItems(const fav::TypeInfoData& type,
                                                      const fav::GalleryWrapData& galleryWrap) {
    Items items;
    const auto& frame = galleryWrap.frameSetting;
    // Every other type, and invalid wrap data, gives an empty list, so the caller can append the
    // result without testing the type first.
    if (type.typeID != kHistoryGalleryWrap || !galleryWrap.isValid()) {
        return items;
    }
    // The image split, size, thickness, folding and side effect are each checked on their own, so
    // one invalid part drops only its own rows.
    if (frame.currentImageSplit.isValid()) {
        addHistoryRow(items, "IDS_MYSETTINGS_GW_FRAME_IMAGE_SPLIT_SETTING",
                      frame.currentImageSplit.name);
    }
    const auto& size = frame.currentFrameSize;
    if (size.isValid()) {
        addHistoryRow(items, "IDS_MYSETTINGS_GW_FRAME_FRAME_SIZE_SETTING", size.name);
        // A custom size, or one of type 1, gets a second row without a label that spells out the
        // measurements. Height comes before width, and the unit stands once at the end.
        if (size.isCustom || size.type == 1) {
            const auto height = model::Length100mm::create(size.size.height, false);
            const auto width = model::Length100mm::create(size.size.width, false);
            addHistoryRow(items, nullptr,
                          height->getText() + "x" + width->getText() +
                              ResourceManager::getUnitString());
        }
    }
    addHistoryRow(items, "IDS_FRAME_IMAGE_ROTATE90", historyUseText(frame.isImageRotate90));
    const auto& thickness = frame.currentFrameThickness;
    if (thickness.isValid()) {
        addHistoryRow(items, "IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING", thickness.name);
        // Only a custom thickness has its measurement written out; otherwise the name row stands
        // alone.
        if (thickness.isCustom) {
            addHistoryRow(items, nullptr, historyLengthText(thickness.thickness, false));
        }
    }
    // Valid folding data gives the on/off row. The amount follows in an unlabelled row only when
    // it is in use, so a stored length that has no effect is not shown.
    if (frame.foldingAmount.isValid()) {
        addHistoryRow(items, "IDS_MYSETTINGS_GW_FRAME_FOLDING_AMOUNT_SETTING",
                      historyUseText(frame.foldingAmount.isUsing));
        if (frame.foldingAmount.isUsing) {
            addHistoryRow(items, nullptr, historyLengthText(frame.foldingAmount.length, false));
        }
    }
    if (frame.currentFrameSideEffect.isValid()) {
        addHistoryRow(items, "IDS_MYSETTINGS_GW_FRAME_FRAME_SIDE_EFFECT_SETTING",
                      frame.currentFrameSideEffect.name);
    }
    addHistoryRow(items, "IDS_FRAME_HAS_FOLD_LINE", historyUseText(frame.hasFoldLine));
    return items;
}

// Color mode 3 selects the monochrome rows; every other mode gets the color rows.
Items Converter::createColorSettingItems(const fav::ColorManagementData& color,
                                         const fav::CorrectionSettingsData& corrections) {
    return convertToColorSettingItems(color.currentColorMode.id == 3, corrections);
}

// Brightness and contrast are common to both kinds. After them come either the three color balance
// rows or the monochrome tone rows, and finally the curves, chosen by the same flag.
Items Converter::convertToColorSettingItems(bool monochrome,
                                            const fav::CorrectionSettingsData& corrections) {
    Items items;
    addHistoryRow(items, "IDS_MYSETTINGS_BRIGHTNESS", historyNumberText(corrections.brightness));
    addHistoryRow(items, "IDS_MYSETTINGS_CONTRAST", historyNumberText(corrections.contrast));
    if (!monochrome) {
        addHistoryRow(items, "IDS_MYSETTINGS_CYAN", historyNumberText(corrections.colorBalanceC));
        addHistoryRow(items, "IDS_MYSETTINGS_MAGENTA",
                      historyNumberText(corrections.colorBalanceM));
        addHistoryRow(items, "IDS_MYSETTINGS_YELLOW", historyNumberText(corrections.colorBalanceY));
    } else {
        const auto& tone = corrections.currentMonochroTone;
        // Tone id 4 is the custom tone: its label comes from the resources and its point from the
        // corrections. Other tones bring their own name and point, and a custom point still stored
        // is ignored for them.
        const bool custom = tone.id == 4;
        addHistoryRow(items, "IDS_MYSETTINGS_HALFTONE", corrections.currentMonochroContrasty.name);
        addHistoryRow(items, "IDS_MYSETTINGS_MONOCHROME_TONE",
                      custom ? ResourceManager::getString("IDS_MAIN_MYSETTINGS_CUSTOM")
                             : tone.name);
        const auto& point = custom ? corrections.monochromePoint : tone.point;
        // The coordinates are written out as stored, without the range check that blanks the other
        // numbers.
        addHistoryRow(items, "IDS_MYSETTINGS_MONOCHROME_TONE_X", std::to_string(point.x));
        addHistoryRow(items, "IDS_MYSETTINGS_MONOCHROME_TONE_Y", std::to_string(point.y));
        addHistoryRow(items, "IDS_MYSETTINGS_HIGHLIGHT", historyNumberText(corrections.highlight));
        addHistoryRow(items, "IDS_MYSETTINGS_SHADOW", historyNumberText(corrections.shadow));
        addHistoryRow(items, "IDS_MYSETTINGS_CORRECTION_TONE_DARKERCOLORTONE",
                      historyUseText(corrections.applyDarkerTone));
    }
    // A heading row without a value; it is added even if none of the curves below has an anchor.
    addHistoryRow(items, "IDS_MYSETTINGS_TONECURVE", std::string());
    const auto& curves = corrections.toneCurves;
    // A monochrome print lists the gray curve alone, a color print the combined RGB curve followed
    // by the three single channels.
    if (monochrome) {
        createPointsToStringValue(items, "IDS_MYSETTINGS_TONECURVE_CHANNEL_GRAY", curves.gray);
    } else {
        createPointsToStringValue(items, "IDS_MYSETTINGS_TONECURVE_CHANNEL_RGB", curves.rgb);
        createPointsToStringValue(items, "IDS_MYSETTINGS_TONECURVE_CHANNEL_RED", curves.red);
        createPointsToStringValue(items, "IDS_MYSETTINGS_TONECURVE_CHANNEL_GREEN", curves.green);
        createPointsToStringValue(items, "IDS_MYSETTINGS_TONECURVE_CHANNEL_BLUE", curves.blue);
    }
    return items;
}

// Derives the position from the shape of the paper and the layout's orientation. Unrotated paper
// of 29700 by 21000 is wide, so orientation 0 gives position 0 and orientation 1 gives position 1.
// With the 90 degree rotation on it no longer counts as wide, and the two results swap.
model::HeaderFooterPositionID Converter::headerFooterPositionBasedOnPaperSizeAndOrientation(
    const fav::PrintSettingData& printSetting, const fav::LayoutData& layout) {
    const auto& paper = printSetting.currentPaperSize.fixedFormPaperSize;
    // The comparison is strict, so square paper is not wide. Rotation only takes the wide state
    // away; tall paper stays not wide when rotated.
    const bool wide = paper.width > paper.height && !printSetting.isRotate90Angle;
    switch (layout.currentLayoutInfo.orientation) {
    case 0:
        return static_cast<model::HeaderFooterPositionID>(wide ? 0 : 1);
    case 1:
        return static_cast<model::HeaderFooterPositionID>(wide ? 1 : 0);
    // An orientation other than 0 or 1 falls back to position 0, whatever the paper's shape.
    default:
        return static_cast<model::HeaderFooterPositionID>(0);
    }
}

} // namespace qmk::view_model
