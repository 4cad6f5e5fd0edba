// One print history entry's record: the favourite record of the printed
// state, of the print-history kind, with its print record.
#pragma once

#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/FavoritesData.h"

#include <string>

namespace qmk::model::print_history {

class PrintHistoryInfoData : public favorite::FavoriteInfoData {
public:
    PrintHistoryInfoData()
        : FavoriteInfoData(std::string(), std::string(), TypePrintHistory) {}
    PrintHistoryInfoData(const std::string& entryName, const std::string& entryFileName)
        : FavoriteInfoData(entryName, entryFileName, TypePrintHistory) {}
    explicit PrintHistoryInfoData(const favorite::FavoriteFileInfo& info)
        : FavoriteInfoData(info, TypePrintHistory) {}

    bool isValid() const override { return FavoriteInfoData::isValid() && printHistory.isValid(); }

    // Copies the seven setting blocks (printer, category, print settings,
    // gallery wrap, layout, colour management, corrections) of another
    // record; name, file name, kind, version and print record stay.
    void setSettingDatas(const favorite::FavoriteInfoData& other) {
        printerInfo = other.printerInfo;
        layoutCategoryType = other.layoutCategoryType;
        printSetting = other.printSetting;
        galleryWrap = other.galleryWrap;
        layout = other.layout;
        colorManagement = other.colorManagement;
        correctionSettings = other.correctionSettings;
    }
};

} // namespace qmk::model::print_history
