// The property identifiers of the main model's settings. Numbers from the
// design are written out; properties without one take the next free number
// of the reserve block 10000-10499. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Lists the mediator area's property identifiers once, as pairs of name and number that are handed
// to whatever macro is passed in as X. The settings models name these entries in their property
// and child declarations, so renaming one here means renaming it there:
// Configuration_IsPrintOneWay, for example, is what ConfigurationBase gives for IsPrintOneWay.
// Each number is written out and does not follow from the position: 372 stands between 10001 and
// 10002, and a line inserted anywhere shifts no other identifier. Every line but the last must end
// in a backslash, and a // comment inside the list would swallow the entries after it.
#define QMK_MEDIATOR_PROPERTY_IDS(X)                                                               \
    X(LanguageInfo_Id, 10000)                                                                      \
    X(LanguageInfo_Name, 10001)                                                                    \
    X(MainMediator_CrpMediator, 372)                                                               \
    X(MainModel_Mediator, 10002)                                                                   \
    X(MainModel_Environment, 10003)                                                                \
    X(MainModel_Printer, 10004)                                                                    \
    X(MainModel_LayoutCategoryType, 10005)                                                         \
    X(MainModel_PrinterMarks, 10006)                                                               \
    X(MainModel_Layout, 10007)                                                                     \
    X(MainModel_Favorite, 10008)                                                                   \
    X(MainModel_PrintHistory, 10009)                                                               \
    X(MainModel_ColorManagement, 10010)                                                            \
    X(MainModel_CorrectionSettings, 10011)                                                         \
    X(MainModel_ImageRoot, 10012)                                                                  \
    X(MainModel_Thumbnail, 10013)                                                                  \
    X(MainModel_Render, 10014)                                                                     \
    X(MainModel_OtherSettingData, 10015)                                                           \
    X(MainModel_PatternPrintSettings, 10016)                                                       \
    X(MainModel_GalleryWrap, 10017)                                                                \
    X(MainModel_OperationHistory, 10018)                                                           \
    X(MainModel_PrintMode, 10019)                                                                  \
    X(OtherSettingData_Configuration, 505)                                                         \
    X(OtherSettingData_OtherSettings, 506)                                                         \
    X(OtherSettings_CurrentLanguageIndex, 516)                                                     \
    X(OtherSettings_CurrentMatchingTypeIndexRWL, 517)                                              \
    X(OtherSettings_CurrentMatchingTypeIndexMQT, 518)                                              \
    X(OtherSettings_CurrentMatchingTypeIndexPS, 519)                                               \
    X(OtherSettings_CurrentMatchingTypeIndexPSE, 520)                                              \
    X(OtherSettings_CurrentMatchingTypeIndexPSLR, 521)                                             \
    X(OtherSettings_RWLcolorMatchings, 522)                                                        \
    X(OtherSettings_IsReflectColorAdjustInPreview, 523)                                            \
    X(OtherSettings_IsShowPrintableArea, 524)                                                      \
    X(OtherSettings_IsShowUsingHightDefinition, 525)                                               \
    X(OtherSettings_IsTargetOfCurrentImage, 526)                                                   \
    X(OtherSettings_Languages, 527)                                                                \
    X(OtherSettings_MQTColorMatchings, 528)                                                        \
    X(OtherSettings_ProfileDirectoryPath, 529)                                                     \
    X(OtherSettings_PSColorMatchings, 530)                                                         \
    X(OtherSettings_PSEColorMatchings, 531)                                                        \
    X(OtherSettings_PSLRColorMatchings, 532)                                                       \
    X(OtherSettings_SelectedRWLMonitorProfilePath, 533)                                            \
    X(OtherSettings_SelectedMQTMonitorProfilePath, 534)                                            \
    X(OtherSettings_SelectedPSEMonitorProfilePath, 535)                                            \
    X(OtherSettings_SelectedPSLRMonitorProfilePath, 536)                                           \
    X(OtherSettings_SelectedPSMonitorProfilePath, 537)                                             \
    X(OtherSettings_UseOnlyApplyPreview, 538)                                                      \
    X(OtherSettings_UseSlotSizeSettingsLaunchOtherApp, 539)                                        \
    X(OtherSettingWindowManager_CanOutputMethod, 540)                                              \
    X(Configuration_BoxNumberRange, 10300)                                                         \
    X(Configuration_CanPrintAfterCompleteReception, 10301)                                         \
    X(Configuration_CurrentBoxNumber, 10302)                                                       \
    X(Configuration_CurrentMarginBorderlessIndex, 10303)                                           \
    X(Configuration_CurrentMarginBorderlessLevel, 10304)                                           \
    X(Configuration_CurrentUnitType, 10305)                                                        \
    X(Configuration_IsPrintOneWay, 10306)                                                          \
    X(Configuration_IsPrintPageByPage, 10307)                                                      \
    X(Configuration_IsPrintTopQuality, 10308)                                                      \
    X(Configuration_IsPrintUnits, 10309)                                                           \
    X(Configuration_IsUseEasyPrintSettings, 10310)                                                 \
    X(Configuration_MarginBorderlessLevels, 10311)                                                 \
    X(Configuration_PrintAfterCompleteReception, 10312)                                            \
    X(Configuration_SaveInJobBox, 10313)                                                           \
    X(Configuration_SavedDataName, 10314)

// Hands the list over by its bare name: without parentheses after it, a function-like macro is not
// expanded, so the area macro can apply it to an X of its own. The list must therefore be defined
// by this point. The two bounds are those of the reserve block, not of the whole list, as entries
// such as 372 and 505 to 540 lie below 10000. Of the block's 500 numbers the list uses 35: 10000
// to 10019, and 10300 to 10314 for the Configuration properties. A new reserve entry must avoid
// both runs and stay at or below 10499.
QMK_PROPERTY_ID_AREA(mediator, 10000, 10499, QMK_MEDIATOR_PROPERTY_IDS)
