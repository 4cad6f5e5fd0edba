// The property identifiers of the main model's settings. Numbers from the
// design are written out; properties without one take the next free number
// of the reserve block 10000-10499. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_MEDIATOR_PROPERTY_IDS(X)                                                               \
    X(LanguageInfo_Id, 10000)                                                                      \
    X(LanguageInfo_Name, 10001)                                                                    \
    X(OtherSettingData_OtherSettings, 506)                                                         \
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
    X(OtherSettings_UseSlotSizeSettingsLaunchOtherApp, 539)

QMK_PROPERTY_ID_AREA(mediator, 10000, 10499, QMK_MEDIATOR_PROPERTY_IDS)
