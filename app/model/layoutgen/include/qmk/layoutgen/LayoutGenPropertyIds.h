// The property identifiers of the layout generation and the pattern print.
// Numbers from the design are written out; properties without one take the
// next free number of the reserve block 12000-12999. How an area declares its
// identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Pairs each property name with its number in a list that yields nothing until it is expanded with
// a macro for X, so names and numbers are kept in one place. Classes refer to an entry by its
// name, as DecorationSettingsBase does in its QMK_PROPERTY lines, so renaming an entry means
// changing those uses too. Entries have no separator between them; the macro given as X has to
// supply any that is needed. The backslashes make the list one logical line: an entry added at the
// end needs one on the line before it, and a // comment inside would swallow all entries after it.
#define QMK_LAYOUTGEN_PROPERTY_IDS(X)                                                              \
    X(TextDecoration_Font, 12000)                                                                  \
    X(TextDecoration_CurrentAlignment, 12001)                                                      \
    X(TextDecoration_Color, 12002)                                                                 \
    X(DecorationSettings_PrintSettingInfoDecoration, 12003)                                        \
    X(DecorationSettings_PhotoInfoSettingDecoration, 12004)                                        \
    X(TextSlotContent_Text, 12005)                                                                 \
    X(TextSlotContent_Decoration, 12006)                                                           \
    X(PrintPhotoInfo_PrintPhotoInfoType, 12007)                                                    \
    X(PrintPhotoInfo_UsePrintPhotoInfo, 12008)                                                     \
    X(TextSetting_IsPrintPrintSettings, 12009)                                                     \
    X(TextSetting_CanPrintPrintSettings, 12010)                                                    \
    X(TextSetting_IsPrintPhotoInfo, 12011)                                                         \
    X(TextSetting_CanPrintPhotoInfo, 12012)                                                        \
    X(TextSetting_IsPrintHeaderSettings, 12013)                                                    \
    X(TextSetting_IsPrintFooterSettings, 12014)                                                    \
    X(TextSetting_CanPrintHeaderSettings, 12015)                                                   \
    X(TextSetting_CanPrintFooterSettings, 12016)                                                   \
    X(TextSetting_HeaderText, 12017)                                                               \
    X(TextSetting_FooterText, 12018)                                                               \
    X(TextSetting_HeaderTextMaxLength, 12019)                                                      \
    X(TextSetting_FooterTextMaxLength, 12020)                                                      \
    X(TextSetting_CurrentHeaderFooterPositionIndex, 12021)                                         \
    X(TextSetting_CanHeaderFooterPositionSettings, 12022)                                          \
    X(TextSetting_IsAlignPhotoInfoWithHFPosition, 12023)                                           \
    X(TextSetting_CanAlignPhotoInfoWithHFPosition, 12024)                                          \
    X(PatternPrintColorBalanceType_Id, 547)                                                        \
    X(PatternPrintColorBalanceType_Name, 548)                                                      \
    X(PatternPrintParameterSize_Id, 549)                                                           \
    X(PatternPrintParameterSize_Name, 550)                                                         \
    X(PatternPrintPatternSize_Id, 551)                                                             \
    X(PatternPrintPatternSize_Name, 552)                                                           \
    X(PatternPrintSettings_ColorBalanceType, 553)                                                  \
    X(PatternPrintSettings_ColorBalanceTypes, 554)                                                 \
    X(PatternPrintSettings_CorrectionType, 555)                                                    \
    X(PatternPrintSettings_ParameterSize, 556)                                                     \
    X(PatternPrintSettings_ParameterSizes, 557)                                                    \
    X(PatternPrintSettings_PatternSize, 558)                                                       \
    X(PatternPrintSettings_PatternSizes, 559)

// The list is handed over by its bare name: without parentheses after it a function-like macro is
// not expanded, so the area macro can apply it to an X of its own. The list must therefore be
// defined before this line. The two bounds are the ends of the reserve block, not limits that
// every entry meets: 547 to 559 lie outside them, while 12000 to 12024 lie inside. No number
// occurs twice. With 12024 the highest in use, the next property without a design number takes
// 12025, which leaves 974 free up to 12999.
QMK_PROPERTY_ID_AREA(layoutgen, 12000, 12999, QMK_LAYOUTGEN_PROPERTY_IDS)
