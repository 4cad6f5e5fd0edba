// Turns the stored settings of a favourite or a print history entry into the
// label/value rows of the history window's detail lists: the basic settings
// (printer, gallery-wrap frame, print settings, layout with its registration
// marks, colour management, header, footer and photo information) and the
// colour corrections. It only formats: a record that is not valid leaves out
// the rows that depend on it, an unknown value gives an empty value text.
#pragma once

#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class DisplayPrintHistoryDataConverterPresentationModel {
public:
    using Items = std::vector<std::shared_ptr<ItemContentPresentationModel>>;

    DisplayPrintHistoryDataConverterPresentationModel() = delete;

    static Items createBasicSettingItems(const model::favorite::PrinterInfoData& printer,
                                         const model::favorite::GalleryWrapData& galleryWrap,
                                         const model::favorite::TypeInfoData& type,
                                         const model::favorite::PrintSettingData& printSetting,
                                         const model::favorite::LayoutData& layout,
                                         const model::favorite::ColorManagementData& color,
                                         const model::favorite::TextData& text,
                                         const std::string& version);
    // The basic rows of a whole snapshot (its layout's text record).
    static Items createBasicSettingItems(const model::favorite::FavoriteInfoData& data);

    static Items convertToPrinterInfoSettingItems(const model::favorite::PrinterInfoData& printer);
    static Items
    convertToPrintSettingSettingItems(const model::favorite::TypeInfoData& type,
                                      const model::favorite::PrintSettingData& printSetting,
                                      bool canBorderless, bool isBorderless);
    static Items convertToLayoutSettingItems(const model::favorite::TypeInfoData& type,
                                             const model::favorite::LayoutData& layout,
                                             const model::favorite::PrintSettingData& printSetting);
    static Items
    convertToColorManagementSettingItems(const model::favorite::ColorManagementData& color);
    static Items convertToTextSettingItems(const model::favorite::TypeInfoData& type,
                                           const model::favorite::TextData& text,
                                           const model::favorite::PrintSettingData& printSetting,
                                           const model::favorite::LayoutData& layout,
                                           const std::string& version);
    static Items
    convertToGalleryWrapInfoSettingItems(const model::favorite::TypeInfoData& type,
                                         const model::favorite::GalleryWrapData& galleryWrap);

    // The colour corrections; those of grayscale for colour mode 3.
    static Items
    createColorSettingItems(const model::favorite::ColorManagementData& color,
                            const model::favorite::CorrectionSettingsData& corrections);
    static Items
    convertToColorSettingItems(bool monochrome,
                               const model::favorite::CorrectionSettingsData& corrections);

    // The position records older than 1.6.0 did not store: portrait gives
    // the long edge (0) on paper wider than high and not turned, else the
    // short edge (1); landscape the other way round; anything else 0.
    static model::HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation(
        const model::favorite::PrintSettingData& printSetting,
        const model::favorite::LayoutData& layout);
};

} // namespace qmk::view_model
