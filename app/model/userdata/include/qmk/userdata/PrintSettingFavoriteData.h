// The printer's part of the favourite records: the printer itself and the
// print settings chosen for it, as the favourite file stores them.
#pragma once

#include "qmk/common/SizeValue.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qmk::model::favorite {

// "Printer" (and "CurrentPrinter" of the favourite list).
struct PrinterInfoData {
    PrinterInfoData() = default;
    PrinterInfoData(std::string printerName, std::string serial, std::string port, int32_t kind,
                    uint32_t location, int32_t nic)
        : name(std::move(printerName))
        , serialNo(std::move(serial))
        , portName(std::move(port))
        , portType(kind)
        , locationId(location)
        , nicIndex(nic) {}

    std::string name;        // "Name"
    std::string serialNo;    // "SerialNo"
    std::string portName;    // "PortName": the network address or the USB identifier
    int32_t portType = -1;   // "PortType": 0 dotted address, 1 address with colons, 2 USB
    uint32_t locationId = 0; // "LocationId"
    int32_t nicIndex = 0;    // "NicIndex": the network interface index

    // A name, a serial number and a port type.
    bool isValid() const { return !name.empty() && !serialNo.empty() && portType >= 0; }
};

// An identifier and a display name, both texts ("ID", "Name").
struct TextIDNameData {
    std::string id;
    std::string name;
    bool isValid() const { return !id.empty() && !name.empty(); }
};

// "CurrentMediaType".
struct MediaTypeDataData : TextIDNameData {};

// "CurrentPaperSize": "ID", "Name", "IsCustom", "FixedFormPaperSize".
struct PaperSizeDataData : TextIDNameData {
    bool isCustom = false;
    common::SizeValue<int32_t> fixedFormPaperSize; // in 1/100 mm
    // A custom size must have a size.
    bool isValid() const {
        return TextIDNameData::isValid() &&
               (!isCustom || fixedFormPaperSize.width != 0 || fixedFormPaperSize.height != 0);
    }
};

// "CurrentInputBin": "ID", "Name", "IsRollPaper", "InputBinType".
struct InputBinData : TextIDNameData {
    bool isRollPaper = false;
    int32_t inputBinType = -1;
    bool isValid() const { return TextIDNameData::isValid() && inputBinType >= 0; }
    // Fed from a roll: so marked, or of the roll kind (1).
    bool isRoll() const { return isRollPaper || inputBinType == 1; }
};

// "CurrentRollPaperInfo": "ID", "Name", "Width" (1/100 mm, optional).
struct RollPaperInfoData {
    int32_t id = -1;
    std::string name;
    int32_t width = 0;
    bool isValid() const { return id >= 0 && !name.empty() && width >= 0; }
};

// "CurrentRollPaperCuttingTypeInfo".
struct RollPaperCuttingTypeInfoData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
};

// "RollPaperOption".
struct RollPaperOptionData {
    RollPaperInfoData currentRollPaperInfo; // "CurrentRollPaperInfo"
    RollPaperCuttingTypeInfoData
        currentRollPaperCuttingTypeInfo; // "CurrentRollPaperCuttingTypeInfo"
    int32_t currentPaperSave = -1;       // "CurrentPaperSave"
    bool isValid() const {
        return currentRollPaperInfo.isValid() && currentRollPaperCuttingTypeInfo.isValid() &&
               currentPaperSave >= 0;
    }
};

// "CurrentPrintQuality": "ID", "Name", "IsEnabled", "IsExisting". A quality
// the printer does not list needs no name.
struct PrintQualityInfoData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
    bool isEnabled = false;
    bool isExisting = false;
    bool isValid() const override { return isExisting ? IDNameData::isValid() : id >= 0; }
};

// "PrintSetting".
struct PrintSettingData {
    MediaTypeDataData currentMediaType;       // "CurrentMediaType"
    PaperSizeDataData currentPaperSize;       // "CurrentPaperSize"
    bool canBorderlessPrint = false;          // "CanBorderlessPrint"
    bool isBorderlessPrint = false;           // "IsBorderlessPrint"
    InputBinData currentInputBin;             // "CurrentInputBin"
    bool isSupportedRollPaper = false;        // "IsSupportedRollPaper"
    RollPaperOptionData rollPaperOption;      // "RollPaperOption"
    bool isSupportedPrintQuality = false;     // "IsSupportedPrintQuality"
    bool isFinestQuality = false;             // "IsFinestQuality"
    bool useCustomPrintQuality = false;       // "UseCustomPrintQuality"
    PrintQualityInfoData currentPrintQuality; // "CurrentPrintQuality"
    bool canClearCoat = false;                // "CanClearCoat"
    int32_t currentClearCoat = -1;            // "CurrentClearCoat": the printer library's value
    bool canCRP = false;                      // "CanCRP"
    bool isCRP = false;                       // "IsCRP"
    bool canDRP = false;                      // "CanDRP"
    bool isDRP = false;                       // "IsDRP"
    bool canRotate90Angle = false;            // "CanRotate90Angle"
    bool isRotate90Angle = false;             // "IsRotate90Angle"
    bool canFitRoll = false;                  // "CanFitRoll"
    bool isFitRoll = false;                   // "IsFitRoll"
    bool canPrintPurpose = false;             // "CanPrintPurpose" (optional)
    int32_t currentPrintPurpose = -1;         // "CurrentPrintPurpose" (optional)

    // Media type, paper, input bin and quality valid, and the roll paper
    // option when roll paper is offered and the paper came from a roll. A
    // print from the cut sheet or another bin of a roll printer has no roll
    // option when no roll was chosen since the start, and is whole without.
    bool isValid() const {
        return currentMediaType.isValid() && currentPaperSize.isValid() &&
               currentInputBin.isValid() && currentPrintQuality.isValid() &&
               (!isSupportedRollPaper || !currentInputBin.isRoll() || rollPaperOption.isValid());
    }
    bool isAvailableNesting() const { return isValid() && isSupportedRollPaper; }
};

} // namespace qmk::model::favorite
