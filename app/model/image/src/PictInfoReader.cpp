/*
 * Parses the bytes of an APP1 EXIF segment into raw records and turns those into display texts.
 * GetPictureInfoStringFromAPP1 runs Dp_GetExifInfo, which resets the records, finds the TIFF
 * header and walks IFD0, then the EXIF directory and the maker note met inside it. The order
 * counts: IFD0 supplies both the offset of the EXIF directory and the flag that lets the maker
 * note be read. Segment's u16 and u32 do no bounds check, so the range must be checked before they
 * are called. A value that passes the segment ends a walk, but what was gathered so far is kept.
 */
#include "PictInfoReader.h"

#include "PictInfoString.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qmk::model {

namespace {

// Rational entries are read up to this many pairs.
constexpr std::uint32_t kMaxRationals = 14;

// The tags from TagMake to TagExifPointer are looked for in IFD0, the rest in the EXIF directory.
// The numbers are fixed by the TIFF and EXIF standards.
enum Tag : std::uint16_t {
    TagMake = 271,
    TagModel = 272,
    TagOrientation = 274,
    TagWhitePoint = 318,
    TagPrimaryChromaticities = 319,
    TagExifPointer = 34665,
    TagExposureTime = 0x829A,
    TagFNumber = 0x829D,
    TagExposureProgram = 0x8822,
    TagIsoSpeedRatings = 0x8827,
    TagSensitivityType = 0x8830,
    TagStandardOutputSensitivity = 0x8831,
    TagRecommendedExposureIndex = 0x8832,
    TagIsoSpeed = 0x8833,
    TagDateTimeOriginal = 36867,
    TagDateTimeDigitized = 36868,
    TagShutterSpeedValue = 0x9201,
    TagApertureValue = 0x9202,
    TagExposureBiasValue = 0x9204,
    TagFocalLength = 0x920A,
    TagMakerNote = 37500,
    TagColorSpace = 40961,
    TagPixelXDimension = 40962,
    TagPixelYDimension = 40963,
    TagExposureMode = 0xA402,
    TagWhiteBalance = 0xA403,
    TagLensInfo = 0xA432,
    TagLensModel = 0xA434,
};

// These numbers have this meaning only inside the maker note, so they are matched only in
// walkMakerNote, which runs once the make has been recognised.
enum MakerTag : std::uint16_t {
    MakerUserSetting = 1,
    MakerShootingInfo = 4,
    MakerLensName = 0x95,
    MakerDevelopParam = 0xA0,
};

// The segment and the bounds of every read: positions are absolute in the
// segment, offsets in entries are relative to the TIFF header.
struct Segment {
    const std::uint8_t* bytes;
    std::uint64_t tiff;
    std::uint64_t limit;
    bool bigEndian;

    // Written as a subtraction so that a huge position or length cannot overflow: with a limit of
    // 100, position 96 passes with length 4 and fails with length 5.
    bool holds(std::uint64_t position, std::uint64_t length) const {
        return position <= limit && length <= limit - position;
    }
    std::uint16_t u16(std::uint64_t position) const {
        const std::uint8_t* p = bytes + position;
        return bigEndian ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
    }
    std::uint32_t u32(std::uint64_t position) const {
        const std::uint8_t* p = bytes + position;
        return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                               std::uint32_t(p[2]) << 8 | p[3]
                         : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 |
                               std::uint32_t(p[1]) << 8 | p[0];
    }
};

// One directory entry (its 12 bytes lie within the segment).
struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::uint64_t field; // position of the value field
};

// Callers check first that all 12 bytes lie in the segment, since the reads here do not.
Entry entryAt(const Segment& s, std::uint64_t position) {
    return Entry{s.u16(position), s.u16(position + 2), s.u32(position + 4), position + 8};
}

enum class ValueKind { None, Byte, Text, Short, Long, Rational, SRational };

// The integer serves byte, short and long values. Rationals keep numerator and denominator as raw
// unsigned bits, which asSRational casts back to signed.
struct ExifValue {
    ValueKind kind = ValueKind::None;
    std::uint32_t integer = 0;
    std::uint32_t rationalCount = 0;
    std::uint32_t rationals[kMaxRationals][2] = {};
    char text[64] = {};
};

// Up to 63 characters into a zeroed text; up to 4 from the value field.
bool readText(const Segment& s, const Entry& e, char (&text)[64]) {
    std::memset(text, 0, sizeof text);
    // The cap of 63 leaves the last zero of the cleared buffer as terminator.
    const std::uint32_t n = std::min<std::uint32_t>(e.count, sizeof text - 1);
    std::uint64_t from = e.field;
    // Up to 4 characters lie in the value field itself; for a longer text the field holds its
    // offset from the TIFF header. The test needs the full count, as n is already capped.
    if (e.count > 4) {
        from = s.tiff + s.u32(e.field);
        if (!s.holds(from, n)) {
            return false;
        }
    }
    std::memcpy(text, s.bytes + from, n);
    return true;
}

// One pair takes 8 bytes and cannot fit the 4-byte field, so the field holds an offset. The whole
// range is checked before the first read; with 0 pairs nothing is read and rationalCount stays 0.
bool readRationals(const Segment& s, const Entry& e, std::uint32_t pairs, ExifValue* out) {
    const std::uint64_t from = s.tiff + s.u32(e.field);
    if (!s.holds(from, std::uint64_t(pairs) * 8)) {
        return false;
    }
    for (std::uint32_t i = 0; i < pairs; ++i) {
        out->rationals[i][0] = s.u32(from + 8 * i);
        out->rationals[i][1] = s.u32(from + 8 * i + 4);
    }
    out->rationalCount = pairs;
    return true;
}

// Takes the entry's value by its type; false when it would pass the segment.
// Types without a reading give nothing and count as read.
bool Dp_GetDataFromMemory(const Segment& s, const Entry& e, ExifValue* out) {
    *out = ExifValue{};
    // The integer types give their first element only, whatever the count. The clearing above
    // keeps a value of the previous entry from being taken for this one.
    switch (e.type) {
    case 1: // BYTE
    case 7: // UNDEFINED
        out->kind = ValueKind::Byte;
        out->integer = s.bytes[e.field];
        return true;
    case 2: // ASCII
        out->kind = ValueKind::Text;
        return readText(s, e, out->text);
    case 3: // SHORT
        out->kind = ValueKind::Short;
        // A SHORT fills the first two bytes of the field in either byte order; read as 32 bits, a
        // big-endian 5 would become 327680.
        out->integer = s.u16(e.field);
        return true;
    case 4: // LONG
    case 9: // SLONG
        out->kind = ValueKind::Long;
        out->integer = s.u32(e.field);
        return true;
    case 5: // RATIONAL
        out->kind = ValueKind::Rational;
        return readRationals(s, e, std::min(e.count, kMaxRationals), out);
    case 10: // SRATIONAL
        out->kind = ValueKind::SRational;
        return readRationals(s, e, 1, out);
    default:
        return true;
    }
}

// The value in the form a field needs; a value of another form is missing.
bool asU16(const ExifValue& v, FlagU16* field) {
    // A LONG is accepted if it fits: 65535 is taken, 65536 is refused rather than cut to 0.
    if (v.kind != ValueKind::Short && v.kind != ValueKind::Byte &&
        !(v.kind == ValueKind::Long && v.integer <= 0xFFFF)) {
        return false;
    }
    *field = FlagU16{1, std::uint16_t(v.integer)};
    return true;
}

void asU32(const ExifValue& v, FlagU32* field) {
    if (v.kind == ValueKind::Short || v.kind == ValueKind::Long) {
        *field = FlagU32{1, v.integer};
    }
}

void asURational(const ExifValue& v, FlagURational* field) {
    // An entry with count 0 has the right kind but no pair, so the count is tested too.
    if ((v.kind == ValueKind::Rational || v.kind == ValueKind::SRational) && v.rationalCount) {
        *field = FlagURational{1, v.rationals[0][0], v.rationals[0][1]};
    }
}

void asSRational(const ExifValue& v, FlagSRational* field) {
    if ((v.kind == ValueKind::Rational || v.kind == ValueKind::SRational) && v.rationalCount) {
        *field = FlagSRational{1, std::int32_t(v.rationals[0][0]), std::int32_t(v.rationals[0][1])};
    }
}

// Compares only the start of make, and folds only make, so letters in DpExifMakerName must be
// upper case to match. A shorter make fails at its terminator, which equals no character of the
// name.
bool isMaker(const char* make) {
    for (std::size_t i = 0; DpExifMakerName[i]; ++i) {
        if (std::toupper(static_cast<unsigned char>(make[i])) != DpExifMakerName[i]) {
            return false;
        }
    }
    return true;
}

// Points to the caller's records so that the walks share one set of targets. It owns nothing, and
// the walks write through it although it is passed as const.
struct Records {
    int* makerFlag;
    STANDARD_0IFD* exif;
    STANDARD_PARAM* param;
    USER_SETTING* user;
    SHOOTING_INFO* shooting;
    DEVELOP_PARAM* develop;
    LENS_PARAM* lens;
    char* date;
};

// Walks IFD0; returns the EXIF directory's offset, or 0 without one.
std::uint32_t walkIfd0(const Segment& s, std::uint64_t ifd, const Records& r) {
    const std::uint16_t count = s.u16(ifd);
    std::uint32_t exifOffset = 0;
    ExifValue v;
    // A count larger than the segment allows just ends the walk early. The entry with index 3, for
    // example, starts at ifd + 38.
    for (std::uint32_t i = 0; i < count && s.holds(ifd + 2 + 12 * i, 12); ++i) {
        const Entry e = entryAt(s, ifd + 2 + 12 * i);
        switch (e.tag) {
        case TagMake:
            if (!Dp_GetDataFromMemory(s, e, &v)) {
                // A failure before the pointer entry has been seen returns 0, and then the EXIF
                // directory is not read at all.
                return exifOffset;
            }
            if (v.kind == ValueKind::Text && isMaker(v.text)) {
                *r.makerFlag = 1;
            }
            break;
        case TagModel:
            if (!Dp_GetDataFromMemory(s, e, &v)) {
                return exifOffset;
            }
            if (v.kind == ValueKind::Text) {
                r.param->modelFlag = 1;
                std::memcpy(r.param->modelName, v.text, sizeof r.param->modelName);
                r.param->modelNameCheck = std::uint16_t(Get_ModelNameCheck(v.text));
            }
            break;
        case TagOrientation:
        case TagWhitePoint:
        case TagPrimaryChromaticities:
            // Checked, but shown nowhere.
            if (!Dp_GetDataFromMemory(s, e, &v)) {
                return exifOffset;
            }
            break;
        case TagExifPointer:
            if (!Dp_GetDataFromMemory(s, e, &v)) {
                return exifOffset;
            }
            if (v.kind == ValueKind::Long || v.kind == ValueKind::Short) {
                exifOffset = v.integer;
            }
            break;
        default:
            break;
        }
    }
    return exifOffset;
}

// The 16-bit values of a maker-note array entry; false when the array would
// pass the segment.
struct MakerArray {
    const Segment* s;
    std::uint64_t from;
    std::uint32_t count;
    // An index past the count leaves the field with its initial value and flag. Index 20 lies 40
    // bytes into the array.
    void take(std::uint32_t index, FlagU16* field) const {
        if (count > index) {
            *field = FlagU16{1, s->u16(from + 2 * std::uint64_t(index))};
        }
    }
};

// Up to two values sit in the field itself; a longer array lies at an offset from the TIFF header,
// not from the start of the note. The 64-bit length keeps a huge count from wrapping.
bool makerArray(const Segment& s, const Entry& e, MakerArray* out) {
    const std::uint64_t length = 2 * std::uint64_t(e.count);
    const std::uint64_t from = length <= 4 ? e.field : s.tiff + s.u32(e.field);
    if (!s.holds(from, length)) {
        return false;
    }
    *out = MakerArray{&s, from, e.count};
    return true;
}

enum class Walk { Continue, Stop };

// Reads the maker note at the entry's offset; Stop ends the EXIF walk.
Walk walkMakerNote(const Segment& s, const Entry& note, const Records& r) {
    const std::uint64_t start = s.tiff + s.u32(note.field);
    if (!s.holds(start, 2)) {
        return Walk::Stop;
    }
    const std::uint16_t count = s.u16(start);
    // The 14 bytes are the count and one entry; a note with less is skipped and the EXIF walk goes
    // on.
    if (count == 0 || !s.holds(start, 14)) {
        return Walk::Continue;
    }
    for (std::uint32_t i = 0; i < count && s.holds(start + 2 + 12 * i, 12); ++i) {
        const Entry e = entryAt(s, start + 2 + 12 * i);
        MakerArray values{&s, 0, 0};
        switch (e.tag) {
        case MakerUserSetting:
            if (!makerArray(s, e, &values)) {
                // An array that passes the segment ends the note only: values taken so far stay
                // and the EXIF walk continues.
                return Walk::Continue;
            }
            values.take(20, &r.user->exposureMode);
            values.take(11, &r.user->sceneMode);
            values.take(23, &r.user->longFocalLength);
            values.take(24, &r.user->shortFocalLength);
            values.take(25, &r.user->focalUnits);
            values.take(35, &r.user->openApertureFNumber);
            values.take(26, &r.user->openApertureValue);
            break;
        case MakerShootingInfo:
            if (!makerArray(s, e, &values)) {
                return Walk::Continue;
            }
            values.take(4, &r.shooting->apertureValue);
            values.take(5, &r.shooting->shutterValue);
            values.take(7, &r.shooting->whiteBalance);
            values.take(24, &r.shooting->bulbTime);
            break;
        case MakerLensName:
            if (e.count != 0) {
                // An unreadable name ends the whole parse with what was gathered.
                if (!readText(s, e, r.lens->makerLensName)) {
                    return Walk::Stop;
                }
                r.lens->makerLensNameFlag = 1;
            }
            break;
        case MakerDevelopParam:
            if (!makerArray(s, e, &values)) {
                return Walk::Continue;
            }
            values.take(9, &r.develop->colorTemperature);
            values.take(10, &r.develop->pictureStyle);
            break;
        default:
            break;
        }
    }
    return Walk::Continue;
}

// A malformed date neither fills nor clears date, which must have room for the 64 bytes copied.
void takeDate(const ExifValue& v, char* date, bool onlyWhenEmpty) {
    if (v.kind != ValueKind::Text || (onlyWhenEmpty && date[0]) || !CheckDateTime(v.text)) {
        return;
    }
    std::memcpy(date, v.text, sizeof v.text);
}

void walkExif(const Segment& s, std::uint64_t ifd, const Records& r) {
    const std::uint16_t count = s.u16(ifd);
    STANDARD_0IFD& x = *r.exif;
    ExifValue v;
    for (std::uint32_t i = 0; i < count && s.holds(ifd + 2 + 12 * i, 12); ++i) {
        const Entry e = entryAt(s, ifd + 2 + 12 * i);
        // Handled apart because the field is an offset to a nested directory, not a value to
        // convert.
        if (e.tag == TagMakerNote) {
            if (*r.makerFlag && walkMakerNote(s, e, r) == Walk::Stop) {
                return;
            }
            continue;
        }
        // This switch picks the tags worth reading, so a broken entry with some other tag is
        // passed over and cannot end the walk. The second switch stores the value.
        switch (e.tag) {
        case TagExposureProgram:
        case TagExposureMode:
        case TagExposureTime:
        case TagShutterSpeedValue:
        case TagFNumber:
        case TagApertureValue:
        case TagExposureBiasValue:
        case TagIsoSpeedRatings:
        case TagSensitivityType:
        case TagStandardOutputSensitivity:
        case TagRecommendedExposureIndex:
        case TagIsoSpeed:
        case TagWhiteBalance:
        case TagFocalLength:
        case TagPixelXDimension:
        case TagPixelYDimension:
        case TagColorSpace:
        case TagLensModel:
        case TagLensInfo:
        case TagDateTimeOriginal:
        case TagDateTimeDigitized:
            if (!Dp_GetDataFromMemory(s, e, &v)) {
                return;
            }
            break;
        default:
            continue;
        }
        switch (e.tag) {
        case TagExposureProgram:
            asU16(v, &x.exposureProgram);
            break;
        case TagExposureMode:
            asU16(v, &x.exposureMode);
            break;
        case TagExposureTime:
            asURational(v, &x.exposureTime);
            break;
        case TagShutterSpeedValue:
            asSRational(v, &x.shutterSpeedValue);
            break;
        case TagFNumber:
            asURational(v, &x.fNumber);
            break;
        case TagApertureValue:
            asURational(v, &x.apertureValue);
            break;
        case TagExposureBiasValue:
            asSRational(v, &x.exposureBiasValue);
            break;
        case TagIsoSpeedRatings:
            asU16(v, &x.isoSpeedRatings);
            break;
        case TagSensitivityType:
            asU16(v, &x.sensitivityType);
            break;
        case TagStandardOutputSensitivity:
            asU32(v, &x.standardOutputSensitivity);
            break;
        case TagRecommendedExposureIndex:
            asU32(v, &x.recommendedExposureIndex);
            break;
        case TagIsoSpeed:
            asU32(v, &x.isoSpeed);
            break;
        case TagWhiteBalance:
            asU16(v, &x.whiteBalance);
            break;
        case TagFocalLength:
            asURational(v, &x.focalLength);
            break;
        case TagLensModel:
            if (v.kind == ValueKind::Text) {
                r.lens->lensModelFlag = 1;
                std::memcpy(r.lens->lensModel, v.text, sizeof v.text);
            }
            break;
        case TagLensInfo:
            // All four pairs are required; with fewer, the copy would take zeros for the rest.
            if (v.kind == ValueKind::Rational && v.rationalCount >= 4) {
                r.lens->lensInfoFlag = 1;
                std::memcpy(r.lens->lensInfo, v.rationals, sizeof r.lens->lensInfo);
            }
            break;
        case TagDateTimeOriginal:
            // The original date replaces one already taken, the digitized date only fills a gap,
            // so the original wins whichever entry comes first.
            takeDate(v, r.date, false);
            break;
        case TagDateTimeDigitized:
            takeDate(v, r.date, true);
            break;
        default:
            // Pixel dimensions and colour space are checked, but shown nowhere.
            break;
        }
    }
}

bool twoDigits(const char* p, int* value) {
    // The casts are needed because isdigit is undefined for negative char values. "07" gives 7; on
    // failure value is left unchanged.
    if (!std::isdigit(static_cast<unsigned char>(p[0])) ||
        !std::isdigit(static_cast<unsigned char>(p[1]))) {
        return false;
    }
    *value = (p[0] - '0') * 10 + (p[1] - '0');
    return true;
}

} // namespace

void DataInitialize(STANDARD_0IFD* exif, STANDARD_PARAM* param, USER_SETTING* user,
                    SHOOTING_INFO* shooting, DEVELOP_PARAM* develop, LENS_PARAM* lens) {
    *exif = STANDARD_0IFD{};
    // These codes start at 99 instead of 0, because 0 is a real setting (auto) in EXIF's
    // ExposureMode and WhiteBalance. They have to be set after the clearing, which would wipe
    // them.
    exif->exposureProgram.value = 99;
    exif->exposureMode.value = 99;
    exif->whiteBalance.value = 99;
    *param = STANDARD_PARAM{};
    *user = USER_SETTING{};
    user->exposureMode.value = 99;
    user->sceneMode.value = 99;
    *shooting = SHOOTING_INFO{};
    shooting->whiteBalance.value = 99;
    *develop = DEVELOP_PARAM{};
    *lens = LENS_PARAM{};
}

// Returns 1 for a valid date and time, else 0. "2024:02:29 12:30:00" gives century 20 and yy 24;
// 2024 is a leap year, so day 29 passes, while in 2023 it would fail. The separators are not
// looked at.
int CheckDateTime(const char* text) {
    // The length is tested first because twoDigits reads up to index 18.
    if (std::strlen(text) < 19) {
        return 0;
    }
    int century = 0, yy = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!twoDigits(text, &century) || !twoDigits(text + 2, &yy) || !twoDigits(text + 5, &month) ||
        !twoDigits(text + 8, &day) || !twoDigits(text + 11, &hour) ||
        !twoDigits(text + 14, &minute) || !twoDigits(text + 17, &second)) {
        return 0;
    }
    const int year = century * 100 + yy;
    if (year == 0 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int last = month == 2 && leap ? 29 : days[month - 1];
    return day >= 1 && day <= last ? 1 : 0;
}

// Returns 0 once IFD0 has been located, even if the EXIF directory is absent or empty; the records
// then hold what IFD0 gave. A null or too short segment leaves the outputs untouched. date must
// have room for 64 bytes.
std::uint32_t Dp_GetExifInfo(std::uint32_t* appLength, int* makerFlag, STANDARD_0IFD* exif,
                             STANDARD_PARAM* param, USER_SETTING* user, SHOOTING_INFO* shooting,
                             DEVELOP_PARAM* develop, LENS_PARAM* lens, char* date,
                             const std::uint8_t* segment, std::uint32_t size) {
    if (!segment || size < 8) {
        return kExifNotAnExifSegment;
    }
    DataInitialize(exif, param, user, shooting, develop, lens);
    std::memset(date, 0, 64);
    *makerFlag = 0;
    for (int i = 0; i < 4; ++i) {
        if (std::toupper(segment[4 + i]) != DpExif[i]) {
            return kExifNotAnExifSegment;
        }
    }
    *appLength = std::uint32_t(segment[2] << 8 | segment[3]);
    // The length field counts itself but not the two marker bytes before it, so 2 is added: 0x1234
    // is 4660 and gives a limit of 4662, or size if that is smaller.
    const std::uint64_t limit = std::min<std::uint64_t>(*appLength + 2, size);

    // The TIFF header: "MM", 0, '*' or "II", '*', 0.
    std::uint64_t tiff = 0;
    bool bigEndian = false;
    for (std::uint64_t i = 0; i <= 65535 && i + 3 <= limit; ++i) {
        if (segment[i] == 'I' && segment[i + 1] == 'I' && segment[i + 2] == '*') {
            tiff = i;
            break;
        }
        if (i + 4 <= limit && segment[i] == 'M' && segment[i + 1] == 'M' && segment[i + 3] == '*') {
            tiff = i;
            bigEndian = true;
            break;
        }
    }
    // A tiff of 0 means the search found nothing. The header takes 8 bytes, the last four being
    // the offset of IFD0 that is read next.
    if (tiff == 0 || limit - tiff < 8) {
        return kExifNoTiffHeader;
    }
    const Segment s{segment, tiff, limit, bigEndian};
    const std::uint64_t ifd0 = tiff + s.u32(tiff + 4);
    if (!s.holds(ifd0, 2)) {
        return kExifNoTiffHeader;
    }
    if (s.u16(ifd0) == 0) {
        return 0;
    }
    const Records r{makerFlag, exif, param, user, shooting, develop, lens, date};
    const std::uint32_t exifOffset = walkIfd0(s, ifd0, r);
    if (exifOffset == 0) {
        return 0;
    }
    const std::uint64_t exifIfd = tiff + exifOffset;
    if (!s.holds(exifIfd, 2) || s.u16(exifIfd) == 0) {
        return 0;
    }
    walkExif(s, exifIfd, r);
    return 0;
}

// Returns 1 with record[0] filled, or 0 with out untouched when the segment is rejected.
int GetPictureInfoStringFromAPP1(const std::uint8_t* segment, AR_PICTINFOSTRING* out,
                                 std::uint32_t size) {
    std::uint32_t appLength = 0;
    int maker = 0;
    STANDARD_0IFD exif;
    STANDARD_PARAM param;
    USER_SETTING user;
    SHOOTING_INFO shooting;
    DEVELOP_PARAM develop;
    LENS_PARAM lens;
    char date[64];
    if (Dp_GetExifInfo(&appLength, &maker, &exif, &param, &user, &shooting, &develop, &lens, date,
                       segment, size) != 0) {
        return 0;
    }
    PICTINFOSTRING& texts = out->record[0];
    std::memset(&texts, 0, sizeof texts);
    std::memcpy(texts.date, date, sizeof date);
    // Only the date's colons become slashes, 2024:02:29 to 2024/02/29; the time keeps its own. An
    // empty date is all zeros, so nothing matches.
    for (const int i : {4, 7}) {
        if (texts.date[i] == ':') {
            texts.date[i] = '/';
        }
    }
    Get_ModelName(texts.model, kPictTextSize - 1, param.modelName);
    Get_FocalLengthWideTeleAv(texts.lens, lens, user);
    // The mode feeds Get_Ev below, so this call has to come first.
    const int mode = Get_ExposureMode(texts.mode, maker, exif, user);
    Get_Tv(texts.timeValue, maker, exif, shooting);
    Get_Av(texts.apertureValue, maker, exif, user, shooting);
    Get_Ev(texts.exposureValue, mode, exif);
    Get_Iso(texts.iso, maker, param, exif);
    Get_Wb(texts.whiteBalance, maker, exif, shooting, develop);
    Get_PictureStyle(texts.pictureStyle, develop);
    return 1;
}

} // namespace qmk::model
