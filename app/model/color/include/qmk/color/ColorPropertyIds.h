// The property identifiers of the colour management and correction models.
// Numbers from the design are written out; properties without one take the
// next free number of the reserve block 15000-15299. How an area declares
// its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// Ties the property names used by the colour management and correction models to fixed numbers,
// through one list macro that a single area declaration then consumes. The model classes pass
// these names as the third argument of QMK_PROPERTY, so a property and its number meet by name and
// not by position. CorrectionImageData, for example, declares ImageID first and Image third, while
// the list gives Image 72 and ImageID 73. The list generates nothing by itself; the area
// declaration at the end hands it on together with the bounds of the reserve block.
#define QMK_COLOR_PROPERTY_IDS(X)                                                                  \
    X(CRPSettingData_CanDRP, 99)                                                                   \
    X(CRPSettingData_IsCRP, 100)                                                                   \
    X(CRPSettingData_IsDRP, 101)                                                                   \
    X(CRPSettingData_Thumbnail, 102)                                                               \
    X(CRPSetting_CrpSrttingDatas, 103)                                                             \
    X(ColorManagement_ColorModes, 28)                                                              \
    X(ColorManagement_CurrentColorMode, 29)                                                        \
    X(ColorManagement_CurrentIsLRP, 30)                                                            \
    X(ColorManagement_CurrentLrpSettingID, 31)                                                     \
    X(ColorManagement_CurrentMatchingMethodIndex, 32)                                              \
    X(ColorManagement_CurrentProfileIndex, 33)                                                     \
    X(ColorManagement_HRPStateID, 34)                                                              \
    X(ColorManagement_IsEnableSoftProofing, 35)                                                    \
    X(ColorManagement_IsMatchingMethodEnable, 36)                                                  \
    X(ColorManagement_IsSoftProofing, 37)                                                          \
    X(ColorManagement_IsUsingBlackPointCompensation, 38)                                           \
    X(ColorManagement_IsUsingBlackPointCompensationEnable, 39)                                     \
    X(ColorManagement_MatchingMethods, 40)                                                         \
    X(ColorManagement_MediaProfileFileName, 41)                                                    \
    X(ColorManagement_Profiles, 42)                                                                \
    X(ColorManagement_UsingHRPStateID, 43)                                                         \
    X(ColorMode_Id, 49)                                                                            \
    X(ColorMode_IsColor, 50)                                                                       \
    X(ColorMode_IsMonochrome, 51)                                                                  \
    X(ColorMode_IsUsingProfile, 52)                                                                \
    X(ColorMode_Name, 53)                                                                          \
    X(CorrectionImageData_Image, 72)                                                               \
    X(CorrectionImageData_ImageID, 73)                                                             \
    X(CorrectionImageData_ImageName, 74)                                                           \
    X(CorrectionImageData_IsHRP, 75)                                                               \
    X(CorrectionImageSetting_CorrectionDataList, 76)                                               \
    X(CorrectionImageSetting_CurrentLRPSettingID, 77)                                              \
    X(CorrectionImageSetting_IsLRP, 78)                                                            \
    X(CorrectionSettings_ApplyDarkerTone, 79)                                                      \
    X(CorrectionSettings_Brightness, 80)                                                           \
    X(CorrectionSettings_CanMonochromeTone, 81)                                                    \
    X(CorrectionSettings_ColorBalanceC, 82)                                                        \
    X(CorrectionSettings_ColorBalanceM, 83)                                                        \
    X(CorrectionSettings_ColorBalanceY, 84)                                                        \
    X(CorrectionSettings_Contrast, 85)                                                             \
    X(CorrectionSettings_CurrentColorToneCurveChannelID, 86)                                       \
    X(CorrectionSettings_CurrentMonochroContrasty, 87)                                             \
    X(CorrectionSettings_CurrentMonochroTone, 88)                                                  \
    X(CorrectionSettings_CurrentMonoToneCurveChannelID, 89)                                        \
    X(CorrectionSettings_CurrentToneCurveChannelID, 90)                                            \
    X(CorrectionSettings_DarkerToneValue, 91)                                                      \
    X(CorrectionSettings_Highlight, 92)                                                            \
    X(CorrectionSettings_MonochroContrastyList, 93)                                                \
    X(CorrectionSettings_MonochromePoint, 94)                                                      \
    X(CorrectionSettings_MonochroToneList, 95)                                                     \
    X(CorrectionSettings_Shadow, 96)                                                               \
    X(CorrectionSettings_ToneCurveResetFlag, 97)                                                   \
    X(CorrectionSettings_ToneCurves, 98)                                                           \
    X(DisplayColorMatchingInfo_Id, 108)                                                            \
    X(DisplayColorMatchingInfo_Name, 109)                                                          \
    X(HRPImageSetting_HrpImage, 220)                                                               \
    X(HRPImageSetting_ImageID, 221)                                                                \
    X(HRPImageSetting_IsLoadedImage, 222)                                                          \
    X(HRPImageSetting_NormalImage, 223)                                                            \
    X(LRPImageSetting_HighImage, 367)                                                              \
    X(LRPImageSetting_ImageID, 368)                                                                \
    X(LRPImageSetting_IsLoadedImage, 369)                                                          \
    X(LRPImageSetting_MiddleImage, 370)                                                            \
    X(LRPImageSetting_NormalImage, 371)                                                            \
    X(MonochromeContrastyData_Id, 497)                                                             \
    X(MonochromeContrastyData_Name, 498)                                                           \
    X(MonochroToneData_Id, 499)                                                                    \
    X(MonochroToneData_Name, 500)                                                                  \
    X(MonochroToneData_Point, 501)                                                                 \
    X(ProfileData_Description, 737)                                                                \
    X(ProfileData_FileName, 738)                                                                   \
    X(ProfileData_FilePath, 739)                                                                   \
    X(ProfileData_IsAuto, 740)                                                                     \
    X(ToneCurveSet_Blue, 918)                                                                      \
    X(ToneCurveSet_Gray, 919)                                                                      \
    X(ToneCurveSet_Green, 920)                                                                     \
    X(ToneCurveSet_Red, 921)                                                                       \
    X(ToneCurveSet_Rgb, 922)                                                                       \
    X(ToneCurve_Anchors, 923)                                                                      \
    X(ToneCurve_Id, 924)                                                                           \
    X(ToneCurve_Name, 925)                                                                         \
    X(TrimSetting_CurrentTrimRect_px, 978)                                                         \
    X(TrimSetting_ImageDraw_px, 979)                                                               \
    X(TrimSetting_IsFixedAspectRatio, 980)

// The list goes in by its bare name, without parentheses, so it is not expanded here as an
// argument; the area macro can apply it to an X of its own. 15000 and 15299 are the ends of the
// reserve block, 300 numbers with both counted. Every entry now lies below it, the highest being
// 980, so the first property without a design number takes 15000 and the next one 15001. Such an
// entry belongs in the list above, under its class prefix, and this line stays as it is unless the
// block itself changes.
QMK_PROPERTY_ID_AREA(color, 15000, 15299, QMK_COLOR_PROPERTY_IDS)
