// The property identifiers of the print settings: the paper, media, bin, roll
// paper, quality and margin records and the print settings model. Within a
// class the numbers follow the alphabetical order of the property names; they
// take the reserve block 14000-14499 (the print job keeps 14500-14999). How an
// area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// The list is a macro that applies its parameter X to one name and number pair after another, so a
// single table can be expanded in several ways. Names sort by character code, capitals before
// small letters: CustomPaperSizeWidthRange_100mm (14046) precedes CustomPaperSizes (14047). The
// numbers run without gaps from 14000 to 14102, so a name inserted in order moves those after it:
// a new MediaTypeData property between Id and Name would push Name to 14012, which
// PaperSizeData_FixedFormPaperSize_100mm holds. Every line but the last needs its trailing
// backslash, and notes inside must be block comments, since a line comment would swallow the
// entries spliced after it.
#define QMK_PRINTSETTINGS_PROPERTY_IDS(X)                                                          \
    X(ClearCoatInfo_Id, 14000)                                                                     \
    X(ClearCoatInfo_Name, 14001)                                                                   \
    X(InputBin_Id, 14002)                                                                          \
    X(InputBin_InputBinType, 14003)                                                                \
    X(InputBin_InstalledMediaType, 14004)                                                          \
    X(InputBin_InstalledRollPaperInfo, 14005)                                                      \
    X(InputBin_IsRollPaper, 14006)                                                                 \
    X(InputBin_Name, 14007)                                                                        \
    X(MarginBorderlessInfo_Id, 14008)                                                              \
    X(MarginBorderlessInfo_Name, 14009)                                                            \
    X(MediaTypeData_Id, 14010)                                                                     \
    X(MediaTypeData_Name, 14011)                                                                   \
    X(PaperSizeData_FixedFormPaperSize_100mm, 14012)                                               \
    X(PaperSizeData_Id, 14013)                                                                     \
    X(PaperSizeData_IsCustom, 14014)                                                               \
    X(PaperSizeData_Name, 14015)                                                                   \
    X(PaperSizeInfo_PaperRect, 14016)                                                              \
    X(PaperSizeInfo_PrintableRect, 14017)                                                          \
    X(PrintAbility_IsDrpSupported, 14018)                                                          \
    X(PrintPurposeSetting_Id, 14019)                                                               \
    X(PrintPurposeSetting_Name, 14020)                                                             \
    X(PrintQualityInfo_Id, 14021)                                                                  \
    X(PrintQualityInfo_IsEnabled, 14022)                                                           \
    X(PrintQualityInfo_IsExisting, 14023)                                                          \
    X(PrintQualityInfo_Name, 14024)                                                                \
    X(PrintSetting_AllCustomPaperSizes, 14025)                                                     \
    X(PrintSetting_AllPaperSizes, 14026)                                                           \
    X(PrintSetting_AllPrinterPaperSizes, 14027)                                                    \
    X(PrintSetting_AllSlotPaperSizes, 14028)                                                       \
    X(PrintSetting_BoxNumber, 14029)                                                               \
    X(PrintSetting_CanBorderlessPrint, 14030)                                                      \
    X(PrintSetting_CanMonochromeTone, 14031)                                                       \
    X(PrintSetting_CanPrintOneWay, 14032)                                                          \
    X(PrintSetting_CanRotate90Angle, 14033)                                                        \
    X(PrintSetting_ClearCoatStatus, 14034)                                                         \
    X(PrintSetting_ClearCoats, 14035)                                                              \
    X(PrintSetting_Collate, 14036)                                                                 \
    X(PrintSetting_CrpStatus, 14037)                                                               \
    X(PrintSetting_CurrentClearCoatIndex, 14038)                                                   \
    X(PrintSetting_CurrentInputBin, 14039)                                                         \
    X(PrintSetting_CurrentInputBinIndex, 14040)                                                    \
    X(PrintSetting_CurrentMediaType, 14041)                                                        \
    X(PrintSetting_CurrentPaperSize, 14042)                                                        \
    X(PrintSetting_CurrentPrintPurposeIndex, 14043)                                                \
    X(PrintSetting_CurrentPrintQualityIndex, 14044)                                                \
    X(PrintSetting_CustomPaperSizeHeightRange_100mm, 14045)                                        \
    X(PrintSetting_CustomPaperSizeWidthRange_100mm, 14046)                                         \
    X(PrintSetting_CustomPaperSizes, 14047)                                                        \
    X(PrintSetting_DefaultPaperSizeID, 14048)                                                      \
    X(PrintSetting_DrpStatus, 14049)                                                               \
    X(PrintSetting_FitRollStatus, 14050)                                                           \
    X(PrintSetting_FixedCurrentInputBin, 14051)                                                    \
    X(PrintSetting_HasPosterColorModeIntent, 14052)                                                \
    X(PrintSetting_HasProColorModeIntent, 14053)                                                   \
    X(PrintSetting_HasRollPaper, 14054)                                                            \
    X(PrintSetting_InputBins, 14055)                                                               \
    X(PrintSetting_IsBorderlessPrint, 14056)                                                       \
    X(PrintSetting_IsFinestQuality, 14057)                                                         \
    X(PrintSetting_IsFitRoll, 14058)                                                               \
    X(PrintSetting_IsPrintOneWay, 14059)                                                           \
    X(PrintSetting_IsRotate90Angle, 14060)                                                         \
    X(PrintSetting_IsSupportPrintQuality, 14061)                                                   \
    X(PrintSetting_IsUseEasyPrintSettings, 14062)                                                  \
    X(PrintSetting_LayoutPaperRectSize_100mm, 14063)                                               \
    X(PrintSetting_LayoutPrintableRect_100mm, 14064)                                               \
    X(PrintSetting_MarginBorderlessLevel, 14065)                                                   \
    X(PrintSetting_MarginBorderlessLevels, 14066)                                                  \
    X(PrintSetting_MediaTypes, 14067)                                                              \
    X(PrintSetting_PaperRectSize_100mm, 14068)                                                     \
    X(PrintSetting_PrintAbility, 14069)                                                            \
    X(PrintSetting_PrintAfterCompleteReception, 14070)                                             \
    X(PrintSetting_PrintAfterCreatingDataByPage, 14071)                                            \
    X(PrintSetting_PrintPurposeStatus, 14072)                                                      \
    X(PrintSetting_PrintPurposes, 14073)                                                           \
    X(PrintSetting_PrintQualities, 14074)                                                          \
    X(PrintSetting_PrintableRect_100mm, 14075)                                                     \
    X(PrintSetting_PrinterPaperSizes, 14076)                                                       \
    X(PrintSetting_RollPaperOption, 14077)                                                         \
    X(PrintSetting_Rotate90AngleStatus, 14078)                                                     \
    X(PrintSetting_SaveInJobBox, 14079)                                                            \
    X(PrintSetting_SavedDataName, 14080)                                                           \
    X(PrintSetting_SelectHistoryPaperSizeIds, 14081)                                               \
    X(PrintSetting_SelectHistorySlotSizeIds, 14082)                                                \
    X(PrintSetting_SelectHistorySlotSizes, 14083)                                                  \
    X(PrintSetting_SlotCustomPaperSizes, 14084)                                                    \
    X(PrintSetting_SlotPaperSizes, 14085)                                                          \
    X(PrintSetting_UseCustomPrintQuality, 14086)                                                   \
    X(PrintSetting_UsingCRPState, 14087)                                                           \
    X(PrintSetting_UsingDRPState, 14088)                                                           \
    X(RollPaperCuttingTypeInfo_Id, 14089)                                                          \
    X(RollPaperCuttingTypeInfo_Name, 14090)                                                        \
    X(RollPaperInfo_Id, 14091)                                                                     \
    X(RollPaperInfo_Name, 14092)                                                                   \
    X(RollPaperInfo_Width_100mm, 14093)                                                            \
    X(RollPaperOption_AutoCuttings, 14094)                                                         \
    X(RollPaperOption_CurrentAutoCuttingIndex, 14095)                                              \
    X(RollPaperOption_CurrentPaperSave, 14096)                                                     \
    X(RollPaperOption_CurrentPrinterRollPaperIndex, 14097)                                         \
    X(RollPaperOption_CurrentRollPaperIndex, 14098)                                                \
    X(RollPaperOption_DefaultAutoCuttingIndex, 14099)                                              \
    X(RollPaperOption_DefaultPaperSave, 14100)                                                     \
    X(RollPaperOption_DefaultRollPaperIndex, 14101)                                                \
    X(RollPaperOption_RollPaperOptions, 14102)                                                     \
    /* The printer records keep the design's numbers. */                                           \
    X(PrinterID_Id, 626)                                                                           \
    X(PrinterID_Index, 627)                                                                        \
    X(PrinterInfo_DeviceName, 630)                                                                 \
    X(PrinterInfo_DriverVersion, 631)                                                              \
    X(PrinterInfo_FriendlyName, 632)                                                               \
    X(PrinterInfo_IsV4Addr, 633)                                                                   \
    X(PrinterInfo_IsWlan, 634)                                                                     \
    X(PrinterInfo_LocationId, 635)                                                                 \
    X(PrinterInfo_Name, 636)                                                                       \
    X(PrinterInfo_NicIndex, 637)                                                                   \
    X(PrinterInfo_PortName, 638)                                                                   \
    X(PrinterInfo_PortType, 639)                                                                   \
    X(PrinterInfo_PrinterId, 640)                                                                  \
    X(PrinterInfo_SerialNo, 641)                                                                   \
    /* The printer search and registration, from 14400. */                                         \
    X(SearchSetting_IpAddressType, 14400)                                                          \
    X(SearchSetting_IpV4AddressFirst, 14401)                                                       \
    X(SearchSetting_IpV4AddressFourth, 14402)                                                      \
    X(SearchSetting_IpV4AddressSecond, 14403)                                                      \
    X(SearchSetting_IpV4AddressThird, 14404)                                                       \
    X(SearchSetting_IpV6Address, 14405)                                                            \
    X(SearchSetting_IsSuitableIP, 14406)                                                           \
    X(SearchSetting_SearchType, 14407)                                                             \
    X(SearchTypeInfo_Name, 14408)                                                                  \
    X(SearchTypeInfo_TypeID, 14409)                                                                \
    X(RegisterPrinterWindowManager_CurrentProgressValue, 14410)                                    \
    X(RegisterPrinterWindowManager_MaxProgressValue, 14411)                                        \
    X(RegisterPrinterWindowManager_MinProgressValue, 14412)                                        \
    X(RegisterPrinterWindowManager_TargetPrinterInfo, 14413)                                       \
    X(SearchPrinterWindowManager_IsSearching, 14414)                                               \
    X(SearchPrinterWindowManager_SearchTypes, 14415)                                               \
    X(SearchPrinterWindowManager_SearchedPrinters, 14416)

// Hands the table to the area macro by name, without parentheses, so that it is not expanded here
// but inside that macro, with whatever X is supplied there. The table must therefore be defined
// above this line. The two bounds are those of the reserved block and do not cover the whole
// table: the PrinterID and PrinterInfo entries, 626 to 641 without 628 and 629, lie below 14000.
// Inside the block, 14103 to 14399 and 14417 to 14499 are not taken by an entry. A new number must
// stay clear of both the block's entries and the low ones.
QMK_PROPERTY_ID_AREA(printsettings, 14000, 14499, QMK_PRINTSETTINGS_PROPERTY_IDS)
