/*
 * Turns the numbers gathered from EXIF and the maker note into the short texts shown for a photo.
 * The public functions that fill a text clear it first, then take the first source that is present
 * and usable, so a value nobody recorded ends as an empty string. Helpers in the unnamed namespace
 * do the formatting, either by arithmetic on a rational or by looking up an APEX step in a
 * threshold table. Camera codes pass through small index maps into the name lists, so the maps and
 * lists must change together. Get_Ev depends on the mode index that Get_ExposureMode returns, so
 * the mode has to be worked out first. The tables are constant and no state is kept between calls.
 */
#include "PictInfoString.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qmk::model {

const char Fslush[2][3] = {"f/", "F"};
const char mmString[] = "mm";
const char IsoString[] = "ISO";
// The trailing space is part of the prefix: Get_ModelName cuts it off with the name, so the text
// starts at the model itself. Both maker strings must stay upper case, because startsWithUpper
// raises only the text it tests.
const char VendorTenzo[] = "TENZO ";
const char DpExif[] = "EXIF";
const char DpExifMakerName[] = "TENZO";

// Indexed by the mode numbers the Cvt mode functions return. Numbers above ModeBulb have no short
// name, so Get_ExposureMode must check the range before reading here.
const char ExposureModeShort[6][8] = {"", "P", "Tv", "Av", "M", "Bulb"};

// Shutter speeds in 1/32 EV steps and their names.
const std::int16_t TvApexTable1[70] = {
    -153, -144, -132, -122, -112, -101, -90, -79, -69, -59, -53, -47, -37, -27, -21, -16, -6,  5,
    13,   20,   28,   37,   49,   60,   69,  78,  89,  101, 112, 121, 131, 143, 153, 163, 173, 178,
    185,  195,  205,  210,  218,  228,  237, 242, 250, 260, 268, 273, 282, 292, 302, 307, 314, 324,
    333,  339,  346,  356,  365,  371,  378, 388, 397, 403, 410, 420, 429, 435, 442, 1000};
// Entry i names the steps up to threshold i, so both arrays must keep the same length and order.
// 1/125 s is APEX 7, or 7 x 32 = 224 steps; the first threshold not below it is 228, at index 41,
// which is "1/125". The closing 1000 catches everything past the last real speed.
const char TvApexTable0[70][10] = {
    "30sec",  "25sec",  "20sec",  "15sec",   "13sec",   "10sec",   "8sec",   "6sec",   "5sec",
    "4sec",   "3.2sec", "3sec",   "2.5sec",  "2sec",    "1.6sec",  "1.5sec", "1.3sec", "1.0sec",
    "0.8sec", "0.7sec", "0.6sec", "0.5sec",  "0.4sec",  "0.3sec",  "1/4",    "1/5",    "1/6",
    "1/8",    "1/10",   "1/13",   "1/15",    "1/20",    "1/25",    "1/30",   "1/40",   "1/45",
    "1/50",   "1/60",   "1/80",   "1/90",    "1/100",   "1/125",   "1/160",  "1/180",  "1/200",
    "1/250",  "1/320",  "1/350",  "1/400",   "1/500",   "1/640",   "1/750",  "1/800",  "1/1000",
    "1/1250", "1/1500", "1/1600", "1/2000",  "1/2500",  "1/3000",  "1/3200", "1/4000", "1/5000",
    "1/6000", "1/6400", "1/8000", "1/10000", "1/12000", "1/12800", "1/16000"};

// Apertures in 1/32 EV steps and their f-numbers.
const std::int16_t AvApexTable1[47] = {4,   13,  24,  37,  48,  59,  68,  79,  90,  101, 111, 122,
                                       133, 144, 154, 164, 173, 178, 186, 197, 205, 210, 217, 229,
                                       240, 250, 261, 269, 274, 281, 291, 300, 307, 315, 325, 333,
                                       338, 346, 357, 365, 370, 378, 389, 397, 403, 411, 1000};
// Paired by index with AvApexTable1. f/2.8 is APEX 3, or 96 steps; the first threshold above it is
// 101, at index 9, which is "2.8".
const char AvApexTable0[47][6] = {
    "1.0", "1.1", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.5", "2.8", "3.2", "3.5",
    "4.0", "4.5", "5.0", "5.6", "6.3", "6.7", "7.1", "8.0", "9.0", "9.5", "10",  "11",
    "13",  "14",  "16",  "18",  "19",  "20",  "22",  "25",  "27",  "29",  "32",  "36",
    "38",  "40",  "45",  "51",  "54",  "57",  "64",  "72",  "76",  "81",  "91"};

// The EXIF light sources, then the camera's own white-balance settings.
const char WhiteBaranceList[38][30] = {"",
                                       "Daylight",
                                       "Fluorescent",
                                       "Tungsten",
                                       "Flash",
                                       "Fine weather",
                                       "Cloudy weather",
                                       "Shade",
                                       "Daylight fluorescent",
                                       "Day white fluorescent",
                                       "Cool white fluorescent",
                                       "White fluorescent",
                                       "Standard light A",
                                       "Standard light B",
                                       "Standard light C",
                                       "D55",
                                       "D65",
                                       "D75",
                                       "D50",
                                       "ISO studio tungsten",
                                       "AWB",
                                       "MWB",
                                       "Cloudy",
                                       "Preset",
                                       "Monochrome",
                                       "PC-1",
                                       "PC-2",
                                       "PC-3",
                                       "Kelvin",
                                       "FluorescentH",
                                       "Underwater",
                                       "Preset1",
                                       "Preset2",
                                       "Preset3",
                                       "Preset4",
                                       "PC-4",
                                       "PC-5",
                                       "AWB White"};

// The camera's built-in styles, the user-defined and computer-defined groups
// with their three styles each, and two later built-in styles.
const char PictureStyleList[17][16] = {
    "",           "Standard",   "Portrait",   "Landscape",   "Neutral", "True",
    "Mono",       "User",       "User 1",     "User 2",      "User 3",  "Computer",
    "Computer 1", "Computer 2", "Computer 3", "Fine Detail", "Auto"};

namespace {

// Zeroing the whole array, not just the first byte, lets later memcpy calls leave out the
// terminator.
void clear(PictText& out) {
    std::memset(out, 0, sizeof out);
}

// The format attribute makes the compiler check the arguments against the format. vsnprintf cuts
// text that is too long and still terminates it.
__attribute__((format(printf, 2, 3))) void print(PictText& out, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(out, sizeof out, format, args);
    va_end(args);
}

// Appends a text, cutting it at the end of out.
void append(PictText& out, const char* text) {
    // out must already hold a terminated string, since the free space is measured from its current
    // length.
    const std::size_t used = std::strlen(out);
    std::snprintf(out + used, sizeof out - used, "%s", text);
}

// A text shorter than the prefix fails at its terminator, so nothing behind it is read.
bool startsWithUpper(const char* text, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        // toupper is defined only for unsigned char values and EOF, so a negative char has to be
        // converted first.
        if (!text[i] || std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The name of the first threshold the value reaches (orEqual) or stays under.
template <std::size_t N, std::size_t W>
const char* apexName(const std::int16_t (&thresholds)[N], const char (&names)[N][W], int value,
                     bool orEqual) {
    // The scan relies on ascending thresholds. With orEqual a value equal to a threshold belongs
    // to that entry, otherwise to the next one: 228 gives "1/125" with it and "1/160" without it.
    for (std::size_t i = 0; i < N; ++i) {
        if (orEqual ? thresholds[i] >= value : thresholds[i] > value) {
            return names[i];
        }
    }
    // Reached when the value lies beyond the last threshold; callers must test for null before
    // printing.
    return nullptr;
}

// Replaces what is not printable ASCII by spaces.
void CheckCharCode(char* text) {
    for (; *text; ++text) {
        // Without the unsigned conversion, bytes from 128 up could be negative where char is
        // signed.
        const auto c = static_cast<unsigned char>(*text);
        if (c < 32 || c > 126) {
            *text = ' ';
        }
    }
}

void Create_LensNameString(PictText& out, const char* text, std::size_t capacity) {
    clear(out);
    std::size_t n = 0;
    // The capacity test comes before text[n] is read, because a name that fills its field may have
    // no terminator. The second bound keeps the last byte of out zero.
    while (n < capacity && n < sizeof out - 1 && text[n]) {
        ++n;
    }
    std::memcpy(out, text, n);
    CheckCharCode(out);
}

// d must not be zero. Below 10 one decimal is shown, cut and not rounded: 28/10 gives "f/2.8".
// From 10 on the decimals are dropped, so 16/1 gives "f/16".
void CvtStd0IFD_Fnumber(PictText& out, std::uint32_t n, std::uint32_t d) {
    const std::uint32_t q = n / d;
    // The remainder is multiplied in 64 bits because ten times a 32-bit remainder can overflow.
    if (q < 10) {
        print(out, "%s%u.%1u", Fslush[0], q, unsigned(std::uint64_t(n % d) * 10 / d));
    } else {
        print(out, "%s%u", Fslush[0], q);
    }
}

// The caller must have checked that the first two denominators are not zero. 24/1 and 70/1 give
// "24-70mm"; 50/1 twice with an f-number of 18/10 gives "50mm f/1.8".
void Get_LensInfo(PictText& out, const LENS_PARAM& lens) {
    const auto& s = lens.lensInfo;
    if (s[0][0] != s[1][0] || s[0][1] != s[1][1]) {
        print(out, "%u-%u%s", s[0][0] / s[0][1], s[1][0] / s[1][1], mmString);
        return;
    }
    print(out, "%u%s", s[0][0] / s[0][1], mmString);
    // The f-number is optional here: a zero denominator leaves just the focal length.
    if (s[2][1] != 0) {
        PictText fnumber;
        CvtStd0IFD_Fnumber(fnumber, s[2][0], s[2][1]);
        append(out, " ");
        append(out, fnumber);
    }
}

// False for a zero exposure time, which has no text.
bool CvtStd0IFD_ExposureTime(PictText& out, std::uint32_t n, std::uint32_t d) {
    if (n == 0) {
        return false;
    }
    // The time in 1/120 s, in which 1/10, 1/8, 1/6, 1/5 and 1/4 s are the whole numbers 12, 15,
    // 20, 24 and 30. One second or more is 120 and up. d must not be zero.
    const std::uint64_t t = std::uint64_t(n) * 120 / d;
    const unsigned whole = n / d;
    const unsigned tenths = unsigned(std::uint64_t(n % d) * 10 / d);
    if (t >= 120) {
        // 2/1 prints "2sec" and 5/2 prints "2.5sec".
        if (n % d == 0) {
            print(out, "%usec", whole);
        } else {
            print(out, "%u.%usec", whole, tenths);
        }
    } else if (t == 12 || t == 15 || t == 20 || t == 24 || t == 30) {
        // The familiar fractions stay fractions, in lowest terms: 10/80 gives t = 15 and prints
        // "1/8".
        const std::uint32_t g = Get_GCD(n, d);
        print(out, "%u/%u", n / g, d / g);
    } else if (t >= 12) {
        // Other times from 1/10 s up to one second become decimals: 3/10 gives t = 36 and prints
        // "0.3sec".
        print(out, "%u.%usec", whole, tenths);
    } else {
        const std::uint32_t g = Get_GCD(n, d);
        // Shorter times take the form 1/x. 10/1250 reduces to "1/125"; 3/1000 does not reduce to a
        // numerator of 1, so x is the whole part of 1000/3 and the text is "1/333".
        print(out, "%d/%u", 1, n / g == 1 ? d / g : d / n);
    }
    return true;
}

void CvtStd0IFD_ShutterSpeed(PictText& out, std::int32_t n, std::int32_t d) {
    // Dividing in 64 bits matters for the smallest 32-bit number over -1, whose quotient does not
    // fit in 32 bits. The zero test comes first so that d is never a zero divisor.
    const std::int64_t q = n && d ? std::int64_t(n) / d : 0;
    if (n == 0 || d == 0 || q < -2048 || q > 2048) {
        print(out, "0.0sec");
        return;
    }
    // Scales the APEX value to the table's unit: 7/1 becomes 224 and is named "1/125".
    const auto v = static_cast<std::int16_t>(std::int64_t(n) * 32 / d);
    if (const char* name = apexName(TvApexTable1, TvApexTable0, v, true)) {
        print(out, "%s", name);
    }
}

// t counts tenths of a second: 300 prints "30sec" and 305 prints "30.5sec".
void CvtShootingInfo_BulbTime(PictText& out, unsigned t) {
    if (t % 10 == 0) {
        print(out, "%usec", t / 10);
    } else {
        print(out, "%u.%usec", t / 10, t % 10);
    }
}

void CvtShootingInfo_TV(PictText& out, std::uint16_t value) {
    if (const char* name =
            apexName(TvApexTable1, TvApexTable0, static_cast<std::int16_t>(value), false)) {
        print(out, "%s", name);
    }
}

// The prefix and the name of the first aperture above the value.
void avName(PictText& out, int value) {
    print(out, "%s", Fslush[0]);
    if (const char* name = apexName(AvApexTable1, AvApexTable0, value, false)) {
        append(out, name);
    }
}

void CvtStd0IFD_ApertureValue(PictText& out, std::uint32_t n, std::uint32_t d) {
    if (n == 0 || d == 0 || n / d >= 2049) {
        print(out, "%s0.0", Fslush[0]);
        return;
    }
    // The product is formed in 64 bits before dividing, which keeps the fraction: 5/2 becomes 80
    // steps, not 64.
    avName(out, static_cast<std::int16_t>(std::uint64_t(n) * 32 / d));
}

// v is the f-number times ten: 28 prints "f/2.8" and 110 prints "f/11".
void CvtUserSetting_DispAvOpen(PictText& out, unsigned v) {
    if (v < 100) {
        print(out, "%s%u.%u", Fslush[0], v / 10, v % 10);
    } else {
        print(out, "%s%u", Fslush[0], v / 10);
    }
}

void CvtShootingInfo_AV(PictText& out, unsigned v) {
    if (v > 2048 || v == 0) {
        print(out, "%s0.0", Fslush[0]);
        return;
    }
    avName(out, int(v));
}

// d must not be zero; Get_Ev checks this. Whole stops print as "+1", and a mixed value joins both
// parts with a dot, so 4/3 prints "+1.1/3", meaning one and a third.
void CvtStd0IFD_ExposureBiasValue(PictText& out, std::int32_t n, std::int32_t d) {
    // The value is negative only when exactly one of the two parts is, so -1/-3 counts as
    // positive.
    const char* sign = (n < 0) != (d < 0) ? "-" : "+";
    // Widened to 64 bits because the absolute value of the smallest 32-bit number does not fit in
    // 32 bits.
    std::int64_t a = std::llabs(n);
    std::int64_t b = std::llabs(d);
    const std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r == 0) {
        if (a == 0) {
            print(out, "0");
        } else {
            print(out, "%s%lld", sign, static_cast<long long>(q));
        }
    } else if (q > 0) {
        const std::int64_t g = Get_GCD(std::uint32_t(r), std::uint32_t(b));
        r /= g;
        b /= g;
        // A reduced denominator up to 9 is printed as it is. Larger ones are taken as decimal
        // notations of thirds: 13/10 leaves 3/10, 10 / 3 is 3 and 3 / 3 is 1, so the text is
        // "+1.1/3".
        if (b <= 9) {
            print(out, "%s%lld.%lld/%lld", sign, static_cast<long long>(q),
                  static_cast<long long>(r), static_cast<long long>(b));
        } else {
            print(out, "%s%lld.%lld/%d", sign, static_cast<long long>(q),
                  static_cast<long long>(r / (b / 3)), 3);
        }
    } else {
        const std::int64_t g = Get_GCD(std::uint32_t(a), std::uint32_t(b));
        a /= g;
        b /= g;
        if (b <= 9) {
            print(out, "%s%lld/%lld", sign, static_cast<long long>(a), static_cast<long long>(b));
        } else {
            // The same step to thirds without a whole part: 7/10 gives 7 / 3 = 2 and prints
            // "+2/3".
            print(out, "%s%lld/%d", sign, static_cast<long long>(a / (b / 3)), 3);
        }
    }
}

// The sensitivity the sensitivity type names, when it has one.
bool CvtSensitivityType(const STANDARD_0IFD& exif, std::uint32_t* value) {
    const FlagU32& sos = exif.standardOutputSensitivity;
    const FlagU32& rei = exif.recommendedExposureIndex;
    const FlagU32& iso = exif.isoSpeed;
    const FlagU32* chosen = nullptr;
    // Types 1 to 3 name one sensitivity, while 4 to 7 name several that share a value. For those,
    // each one must be present and all must agree; otherwise there is no result and value is left
    // untouched.
    switch (exif.sensitivityType.value) {
    case 1:
        chosen = sos.flag ? &sos : nullptr;
        break;
    case 2:
        chosen = rei.flag ? &rei : nullptr;
        break;
    case 3:
        chosen = iso.flag ? &iso : nullptr;
        break;
    case 4:
        chosen = sos.flag && rei.flag && sos.value == rei.value ? &sos : nullptr;
        break;
    case 5:
        chosen = sos.flag && iso.flag && sos.value == iso.value ? &sos : nullptr;
        break;
    case 6:
        chosen = rei.flag && iso.flag && rei.value == iso.value ? &rei : nullptr;
        break;
    case 7:
        chosen =
            sos.flag && rei.flag && iso.flag && sos.value == rei.value && sos.value == iso.value
                ? &sos
                : nullptr;
        break;
    default:
        break;
    }
    if (!chosen) {
        return false;
    }
    *value = chosen->value;
    return true;
}

void CvtStd0IFD_WhiteBalance(PictText& out, const STANDARD_0IFD& exif) {
    if (!exif.whiteBalance.flag) {
        return;
    }
    // Only automatic (0) and manual (1) have a text; other values, such as the default 99, leave
    // out empty.
    if (exif.whiteBalance.value == 0) {
        print(out, "%s", WhiteBaranceList[20]);
    } else if (exif.whiteBalance.value == 1) {
        print(out, "%s", WhiteBaranceList[21]);
    }
}

} // namespace

// Euclid's algorithm. The order of the arguments does not matter, as a smaller first one is
// swapped in the first round. With one argument zero the other is returned, so the result is zero
// only when both are.
std::uint32_t Get_GCD(std::uint32_t a, std::uint32_t b) {
    while (b != 0) {
        const std::uint32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The results index ExposureModeShort: code 1 gives 1, "P", and code 7 gives 5, "Bulb". Results
// above 5 have no short name there.
int CvtUserSetting_ExposureMode(int code) {
    static const int map[] = {8, 1, 2, 3, 4, 6, 7, 5};
    return code >= 0 && code < 8 ? map[code] : ModeNone;
}

int CvtUserSetting_ImageMode(int code) {
    static const int map[] = {8, 4, 12, 10, 9, 13, 14, 15, 11, 16, 17, 18, 19, 20, 21, 22};
    // This code lies outside the consecutive range of the table and so is handled on its own.
    if (code == 59) {
        return 25;
    }
    return code >= 0 && code < 16 ? map[code] : ModeNone;
}

// EXIF counts the programs differently from the short-name list: 1 is manual and maps to 4, "M"; 3
// is aperture priority and maps to 3, "Av". Program 0 means undefined and is rejected by the range
// check, so map[0] just fills the slot.
int CvtStd0IFD_ExposureProgram(int program) {
    static const int map[] = {0, 4, 1, 3, 2, 24, 10, 11, 12};
    return program >= 1 && program <= 8 ? map[program] : ModeNone;
}

int CvtStd0IFD_ExposureMode(int mode) {
    static const int map[] = {8, 4, 23};
    return mode >= 0 && mode <= 2 ? map[mode] : ModeNone;
}

int CvtShootingInfo_WbSetting(int code) {
    // Positions are camera codes, values are indexes into WhiteBaranceList: 0 gives 20, "AWB", and
    // 17 gives 30, "Underwater". Codes 13 and 22, like those out of range, give 0, which Get_Wb
    // takes as no setting.
    static const int map[] = {20, 1, 22, 3,  2,  4,  23, 24, 7,  28, 25, 26,
                              27, 0, 29, 31, 32, 30, 33, 34, 35, 36, 0,  37};
    return code >= 0 && code <= 23 ? map[code] : 0;
}

// The result is always from 0 to 16, so it can index PictureStyleList directly; 0 is the empty
// name.
int GetPictStyle_ListIdAndType(std::int16_t code) {
    // The low byte picks the group, with the highest bit tested first, but the ranges below test
    // the whole code. 130 gives builtIn[1] = 2, "Portrait"; 385 has the same group bit but is out
    // of range and gives 0.
    const int low = code & 0xFF;
    if (low & 0x80) {
        static const int builtIn[] = {1, 2, 3, 4, 5, 6, 15, 16};
        return code >= 129 && code <= 136 ? builtIn[code - 129] : 0;
    }
    if (low & 0x40) {
        // An unlisted code in this group still gets the group's name, "Computer"; 66 gives 13,
        // "Computer 2". The next group works the same way with "User".
        return code >= 65 && code <= 67 ? 12 + (code - 65) : 11;
    }
    if (low & 0x20) {
        return code >= 33 && code <= 35 ? 8 + (code - 33) : 7;
    }
    return 0;
}

int Get_ModelNameCheck(const char* model) {
    return std::strlen(model) >= 5 && startsWithUpper(model, DpExifMakerName) ? 1 : 0;
}

void Get_ModelName(PictText& out, int limit, const char* model) {
    clear(out);
    const std::size_t vendor = std::strlen(VendorTenzo);
    const char* name = std::strlen(model) >= vendor && startsWithUpper(model, VendorTenzo)
                           ? model + vendor
                           : model;
    std::size_t n = std::strlen(name);
    // A negative limit counts as zero; converted directly to an unsigned size it would become a
    // huge one.
    const std::size_t cap = limit < 0 ? 0 : std::size_t(limit);
    if (n > cap) {
        n = cap;
    }
    if (n > sizeof out - 1) {
        n = sizeof out - 1;
    }
    std::memcpy(out, name, n);
    // Trailing spaces are trimmed after the cut, so spaces exposed by the limit go too. The first
    // character is kept even when it is a space.
    while (n > 1 && out[n - 1] == ' ') {
        out[--n] = '\0';
    }
}

void Get_FocalLengthWideTeleAv(PictText& out, const LENS_PARAM& lens, const USER_SETTING& user) {
    clear(out);
    // The sources run from most to least descriptive: the EXIF lens name, the maker-note name, the
    // EXIF lens ranges, then the camera's focal lengths. A name that is flagged but empty does not
    // end the search.
    if (lens.lensModelFlag && lens.lensModel[0]) {
        Create_LensNameString(out, lens.lensModel, sizeof lens.lensModel);
        return;
    }
    if (lens.makerLensNameFlag && lens.makerLensName[0]) {
        Create_LensNameString(out, lens.makerLensName, sizeof lens.makerLensName);
        return;
    }
    // These two denominators are divisors in Get_LensInfo, which does not check them itself.
    if (lens.lensInfoFlag && lens.lensInfo[0][1] != 0 && lens.lensInfo[1][1] != 0) {
        Get_LensInfo(out, lens);
        return;
    }
    const unsigned shortLength = user.shortFocalLength.value;
    const unsigned longLength = user.longFocalLength.value;
    const unsigned units = user.focalUnits.value;
    // units divides both lengths below, so zero has to leave here. Lengths of 240 and 700 with 10
    // units per millimetre give "24-70mm".
    if (shortLength == 0 || longLength == 0 || units == 0) {
        return;
    }
    if (shortLength != longLength) {
        print(out, "%u-%u%s", shortLength / units, longLength / units, mmString);
        return;
    }
    print(out, "%u%s ", shortLength / units, mmString);
    const auto open = static_cast<std::int16_t>(user.openApertureValue.value);
    if (open >= 0) {
        append(out, Fslush[0]);
        if (const char* name = apexName(AvApexTable1, AvApexTable0, open, false)) {
            append(out, name);
        }
    }
}

int Get_ExposureMode(PictText& out, int maker, const STANDARD_0IFD& exif,
                     const USER_SETTING& user) {
    clear(out);
    int index = ModeNone;
    if (maker && user.exposureMode.flag) {
        index = CvtUserSetting_ExposureMode(user.exposureMode.value);
        // Full auto says nothing about the scene chosen, so the scene mode decides instead;
        // without one the mode is unknown.
        if (index == ModeFullAuto) {
            index = user.sceneMode.flag ? CvtUserSetting_ImageMode(user.sceneMode.value) : ModeNone;
        }
    } else if (maker && user.sceneMode.flag) {
        index = CvtUserSetting_ImageMode(user.sceneMode.value);
    } else if (exif.exposureProgram.flag) {
        index = CvtStd0IFD_ExposureProgram(exif.exposureProgram.value);
    } else if (exif.exposureMode.flag) {
        index = CvtStd0IFD_ExposureMode(exif.exposureMode.value);
    }
    if (index >= 0 && index <= ModeBulb) {
        print(out, "%s", ExposureModeShort[index]);
    }
    // The index is returned even when it has no short text, so the caller can still tell the mode
    // apart.
    return index;
}

void Get_Tv(PictText& out, int maker, const STANDARD_0IFD& exif, const SHOOTING_INFO& shooting) {
    clear(out);
    const FlagURational& time = exif.exposureTime;
    // A zero exposure time makes the converter return false, and the search goes on with the APEX
    // value.
    if (time.flag && time.denominator != 0 &&
        CvtStd0IFD_ExposureTime(out, time.numerator, time.denominator)) {
        return;
    }
    if (exif.shutterSpeedValue.flag) {
        CvtStd0IFD_ShutterSpeed(out, exif.shutterSpeedValue.numerator,
                                exif.shutterSpeedValue.denominator);
        return;
    }
    if (maker && shooting.shutterValue.flag) {
        // Bulb must be caught before the table lookup: read as a signed number 65535 is -1, which
        // would be named "1.0sec".
        if (shooting.shutterValue.value == 65535) {
            CvtShootingInfo_BulbTime(out, shooting.bulbTime.value);
        } else {
            CvtShootingInfo_TV(out, shooting.shutterValue.value);
        }
    }
}

void Get_Av(PictText& out, int maker, const STANDARD_0IFD& exif, const USER_SETTING& user,
            const SHOOTING_INFO& shooting) {
    clear(out);
    // A zero or out-of-range aperture is one the camera did not record (a
    // lens without contacts writes 0): it is left out, never shown as
    // "f/0.0", and the next source is asked.
    const FlagURational& fNumber = exif.fNumber;
    const FlagURational& apex = exif.apertureValue;
    if (fNumber.flag && fNumber.numerator != 0 && fNumber.denominator != 0) {
        CvtStd0IFD_Fnumber(out, fNumber.numerator, fNumber.denominator);
    } else if (apex.flag && apex.numerator != 0 && apex.denominator != 0 &&
               apex.numerator / apex.denominator < 2049) {
        CvtStd0IFD_ApertureValue(out, apex.numerator, apex.denominator);
    } else if (maker && user.openApertureFNumber.flag && user.openApertureFNumber.value != 0) {
        CvtUserSetting_DispAvOpen(out, user.openApertureFNumber.value);
    } else if (maker && shooting.apertureValue.flag && shooting.apertureValue.value != 0 &&
               shooting.apertureValue.value <= 2048) {
        CvtShootingInfo_AV(out, shooting.apertureValue.value);
    }
}

void Get_Ev(PictText& out, int modeIndex, const STANDARD_0IFD& exif) {
    clear(out);
    const FlagSRational& bias = exif.exposureBiasValue;
    // In manual mode no compensation is shown, even if one was recorded. The denominator test also
    // protects the division in the converter.
    if (modeIndex == ModeManual || !bias.flag || bias.numerator == 0 || bias.denominator == 0) {
        return;
    }
    CvtStd0IFD_ExposureBiasValue(out, bias.numerator, bias.denominator);
    if (out[0] == '0') {
        clear(out);
    }
}

void Get_Iso(PictText& out, int maker, const STANDARD_PARAM& param, const STANDARD_0IFD& exif) {
    clear(out);
    if (!exif.isoSpeedRatings.flag) {
        return;
    }
    const unsigned ratings = exif.isoSpeedRatings.value;
    std::uint32_t sensitivity = 0;
    // 65535 is the largest number the 16-bit field can hold, so the real sensitivity has to come
    // from the 32-bit fields.
    if (ratings == 65535 && exif.sensitivityType.flag && CvtSensitivityType(exif, &sensitivity)) {
        if (sensitivity <= 999999) {
            print(out, "%s%u", IsoString, sensitivity);
        }
        // Returns even when the number has more than six digits: the text stays empty and does not
        // fall through to the fixed value below.
        return;
    }
    if (ratings < 65535) {
        print(out, "%s%u", IsoString, ratings);
    } else if (maker || param.modelNameCheck) {
        print(out, "%s102400", IsoString);
    }
}

void Get_Wb(PictText& out, int maker, const STANDARD_0IFD& exif, const SHOOTING_INFO& shooting,
            const DEVELOP_PARAM& develop) {
    clear(out);
    if (maker && shooting.whiteBalance.flag) {
        const int index = CvtShootingInfo_WbSetting(shooting.whiteBalance.value);
        // Index 28 is "Kelvin", a setting whose useful part is the number: with a recorded
        // temperature of 5200 the text is "5200K", and the plain name appears only without one.
        if (index == 28) {
            if (develop.colorTemperature.flag) {
                print(out, "%uK", unsigned(develop.colorTemperature.value));
            } else {
                print(out, "%s", WhiteBaranceList[28]);
            }
            return;
        }
        // Index 0 means the camera code has no name, so control falls through to the plain EXIF
        // white balance.
        if (index != 0) {
            print(out, "%s", WhiteBaranceList[index]);
            return;
        }
    }
    CvtStd0IFD_WhiteBalance(out, exif);
}

void Get_PictureStyle(PictText& out, const DEVELOP_PARAM& develop) {
    clear(out);
    if (develop.pictureStyle.flag) {
        // The index needs no check of its own, since unknown codes come back as 0, the empty name.
        print(out, "%s",
              PictureStyleList[GetPictStyle_ListIdAndType(
                  static_cast<std::int16_t>(develop.pictureStyle.value))]);
    }
}

} // namespace qmk::model
