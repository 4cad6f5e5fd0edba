// Settings snapshots of favourites and history entries for the tests: a
// complete standard-category print on an IPv4 printer that the history and
// favourite models accept as valid, which a test then changes.
#pragma once

#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include <memory>
#include <string>

namespace qmk::view_model::testing {

// The name also gives the file name, the image name and the comment, so a test can tell from any
// of them which snapshot a value came from. Each call returns a new value that a test may change
// without touching others.
inline model::print_history::PrintHistoryInfoData historySnapshot(const std::string& name) {
    model::print_history::PrintHistoryInfoData data(name, name + ".xml");
    // From this version on the stored header and footer position is used as it is. A test of the
    // derived one has to pass an older version.
    data.version = "1.6.0";
    data.printerInfo = {"LX-Q4 Series", "SN0001", "192.0.2.7", 0, 0, 0};
    data.layoutCategoryType.typeID = 0;
    data.layoutCategoryType.name = "Standard";
    auto& print = data.printSetting;
    print.currentMediaType.id = "m1";
    print.currentMediaType.name = "Glossy";
    print.currentPaperSize.id = "a4";
    print.currentPaperSize.name = "A4";
    // Width before height, in hundredths of a millimetre: 210 by 297 mm, so the paper is upright.
    print.currentPaperSize.fixedFormPaperSize = {21000, 29700};
    print.currentInputBin.id = "bin";
    print.currentInputBin.name = "Sheet feeder";
    print.currentInputBin.inputBinType = 0;
    print.currentPrintQuality.id = 2;
    print.currentPrintQuality.name = "Standard";
    print.currentPrintQuality.isExisting = true;
    auto& color = data.colorManagement;
    color.currentColorMode.id = 2;
    color.currentColorMode.name = "Off";
    auto& corrections = data.correctionSettings;
    // The correction values differ from each other, so a converter that mixed up two fields would
    // show the wrong number.
    corrections.colorBalanceC = 1;
    corrections.colorBalanceY = 2;
    corrections.colorBalanceM = 3;
    corrections.brightness = 4;
    corrections.contrast = -5;
    corrections.highlight = 6;
    corrections.shadow = 7;
    corrections.darkerToneValue = 0;
    auto& layout = data.layout;
    layout.currentLayoutTypeInfo.type = 1;
    layout.currentLayoutTypeInfo.name = "One image";
    layout.setting.currentMarginAlignment = {0, "Top left"};
    layout.setting.currentCenterAlignment = {0, "Centre"};
    layout.setting.currentImagePositionType = {0, "Margins"};
    layout.currentLayoutInfo.pages.resize(1);
    data.printHistory = {0, name + ".jpg", 1700000000, 1, "comment of " + name};
    return data;
}

inline std::shared_ptr<model::PrintHistoryInfo> historyEntry(const std::string& name) {
    return model::PrintHistoryInfo::create(historySnapshot(name));
}

// Registered type plus settings data is what sets this apart from the printer default, which tests
// make with FavoriteInfo::create() and no arguments.
inline std::shared_ptr<model::FavoriteInfo> userFavorite(const std::string& name) {
    const model::favorite::FavoriteInfoData data = historySnapshot(name);
    return model::FavoriteInfo::create(model::FavoriteTypeRegistered, name, name + ".xml", &data);
}

} // namespace qmk::view_model::testing
