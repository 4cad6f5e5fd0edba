// The nine display texts after the date, made from the records of the
// photo-information reader: each prefers the standard EXIF value and falls
// back to the maker note for the maker's own cameras. A missing value gives
// an empty text; every text fits a PictText.
#pragma once

#include "PictInfoRecords.h"

#include <cstdint>

namespace qmk::model {

// Mode indexes (the order of the full mode-name table).
enum ExposureModeIndex : int {
    ModeNone = 0,
    ModeProgram = 1,
    ModeShutterPriority = 2,
    ModeAperturePriority = 3,
    ModeManual = 4,
    ModeBulb = 5,
    ModeFullAuto = 8,
};

extern const char Fslush[2][3];
extern const char mmString[];
extern const char IsoString[];
extern const char VendorTenzo[];
extern const char DpExif[];
extern const char DpExifMakerName[];
extern const char ExposureModeShort[6][8];
extern const std::int16_t TvApexTable1[70];
extern const char TvApexTable0[70][10];
extern const std::int16_t AvApexTable1[47];
extern const char AvApexTable0[47][6];
extern const char WhiteBaranceList[38][30];
extern const char PictureStyleList[17][16];

// Mode mappings to the mode index.
int CvtUserSetting_ExposureMode(int code);
int CvtUserSetting_ImageMode(int code);
int CvtStd0IFD_ExposureProgram(int program);
int CvtStd0IFD_ExposureMode(int mode);
// Maker white-balance code to the index in WhiteBaranceList.
int CvtShootingInfo_WbSetting(int code);
// Maker picture-style code to the index in PictureStyleList.
int GetPictStyle_ListIdAndType(std::int16_t code);

// 1 when the model name begins with the maker's name, whatever the case.
int Get_ModelNameCheck(const char* model);
// The model without the maker's name in front, at most limit characters,
// without trailing spaces.
void Get_ModelName(PictText& out, int limit, const char* model);
void Get_FocalLengthWideTeleAv(PictText& out, const LENS_PARAM& lens, const USER_SETTING& user);
// Returns the mode index, which also decides the exposure compensation.
int Get_ExposureMode(PictText& out, int maker, const STANDARD_0IFD& exif, const USER_SETTING& user);
void Get_Tv(PictText& out, int maker, const STANDARD_0IFD& exif, const SHOOTING_INFO& shooting);
void Get_Av(PictText& out, int maker, const STANDARD_0IFD& exif, const USER_SETTING& user,
            const SHOOTING_INFO& shooting);
void Get_Ev(PictText& out, int modeIndex, const STANDARD_0IFD& exif);
void Get_Iso(PictText& out, int maker, const STANDARD_PARAM& param, const STANDARD_0IFD& exif);
void Get_Wb(PictText& out, int maker, const STANDARD_0IFD& exif, const SHOOTING_INFO& shooting,
            const DEVELOP_PARAM& develop);
void Get_PictureStyle(PictText& out, const DEVELOP_PARAM& develop);

std::uint32_t Get_GCD(std::uint32_t a, std::uint32_t b);

} // namespace qmk::model
