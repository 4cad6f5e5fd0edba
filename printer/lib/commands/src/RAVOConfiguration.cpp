// The parameter elements of the SetConfiguration document: the 49 elements
// of its mask, the colour adjustment block and the driver-information group.
#include "RAVOConfiguration.h"

#include "RAVOLibSub.h"

namespace ravolib {

namespace {

// Mask bits, kReserved entries and the cases of writeElement share one numbering, from 0 to 48. A
// new element needs all three: a missing table entry would silently be 0, and a missing case
// writes nothing yet still reports the writer's state.
constexpr unsigned kElementCount = 49;
// Sets bits 0 to 48. The one must be 64 bits wide, because shifting a 32-bit value by 49 is
// undefined.
constexpr std::uint64_t kAllElements = (std::uint64_t{1} << kElementCount) - 1;
// This bit stands for the enclosing group tag, not for a value. Its reserve of 35 is the 17
// characters of the opening driverinfo tag plus the 18 of the closing one.
constexpr unsigned kDriverInfoBit = 38;
// The members must stay contiguous, as the loops below walk from the first to the last.
constexpr unsigned kDriverInfoFirstMember = 39;
constexpr unsigned kDriverInfoLastMember = 44;

// Reserved length of each element; the paper types add their text below.
constexpr std::uint32_t kReserved[kElementCount] = {
    33, 40, 44, 44, 33, 47, 49, 53, 53, 63, 576, 97, 48, 69, 71, 54, 52,
    55, 57, 32, 48, 47, 68, 67, 61, 46, 39, 41,  39, 42, 43, 35, 48, 62,
    72, 37, 41, 35, 35, 46, 36, 42, 55, 75, 70,  52, 77, 53, 43};

// The bit must be below 64; callers pass numbers up to 48, beyond the reach of a 32-bit shift.
bool hasBit(std::uint64_t mask, unsigned bit) {
    return (mask & (std::uint64_t{1} << bit)) != 0;
}

// Taking the array by reference means a bare pointer does not compile. The view points into the
// caller's record without copying, so it must not outlive it.
template <std::size_t N> std::string_view text(const char (&field)[N]) {
    return std::string_view(field, fieldLength(field));
}

// Both ends are included: a limit of 50 accepts -50 and 50 and refuses 51. The comparison is done
// in int, so -128 is handled like any other value.
bool inRange(std::int8_t value, int limit) {
    return value >= -limit && value <= limit;
}

// Writes all seven items every time, with 0 for those that do not apply, and relies on configCheck
// for the ranges. With plain tags each item takes 65 characters plus its name and value, so the
// widest values, -50 six times and -100 once, give 571 with the outer tags, against 576 reserved.
// Another item or a wider limit calls for a new reserve.
void writeColorAdjustment(RavoWriter& w, const tagRavoConfigParam& p) {
    // Colour printing carries no tone; monochrome printing no colour shift.
    bool color = p.colorMode == 0;
    struct Item {
        const char* name;
        int value;
    };
    const std::int8_t* adj = p.colorAdjustment;
    // The array order is the order of the items in the document.
    const Item items[] = {
        {"cyan", color ? adj[RAVO_COLOR_ADJUSTMENT_CYAN] : 0},
        {"magenta", color ? adj[RAVO_COLOR_ADJUSTMENT_MAGENTA] : 0},
        {"yellow", color ? adj[RAVO_COLOR_ADJUSTMENT_YELLOW] : 0},
        {"brightness", adj[RAVO_COLOR_ADJUSTMENT_BRIGHTNESS]},
        {"contrast", adj[RAVO_COLOR_ADJUSTMENT_CONTRAST]},
        {"tone_x", color ? 0 : adj[RAVO_COLOR_ADJUSTMENT_TONE_X]},
        {"tone_y", color ? 0 : adj[RAVO_COLOR_ADJUSTMENT_TONE_Y]},
    };
    w.startTag("ravo:color_adjustment");
    for (const Item& item : items) {
        // The tag is put together by hand because it carries an attribute. The names are the
        // literals above and hold no markup characters, so they go out unescaped.
        w.put("<ravo:color_adjustment_item name=\"");
        w.put(item.name);
        w.put("\">");
        w.putSigned(item.value);
        w.endTag("ravo:color_adjustment_item");
    }
    w.endTag("ravo:color_adjustment");
}

// One element of the mask; the members of the driver-information group are
// written by the group, never in their own place.
bool writeElement(RavoWriter& w, const tagRavoConfigParam& p, unsigned bit) {
    // There is no default case: an unlisted bit writes nothing.
    switch (bit) {
    case 0:
        w.elementJobId("ravo:jobID", p.jobId);
        break;
    case 1:
        w.elementOnOff("ravo:duplexprint", p.duplexPrint);
        break;
    case 2:
        w.elementKeyword("ravo:stapleside", RAVOParamToRAVOStr_StapleSide, p.stapleSide,
                         "shortside");
        break;
    case 3:
        w.elementKeyword("ravo:inputbin", RAVOParamToRAVOStr_InputBin, p.inputBin, "auto");
        break;
    case 4:
        // The media names come from the printer's media list: written as
        // text, with their markup characters escaped.
        w.elementEscaped("ravo:papertype", text(p.paperType));
        break;
    case 5:
        w.elementEscaped("ravo:custom_papertype", text(p.customPaperType));
        break;
    case 6:
        // The literal "3" is the name of a quality level; the matching enum value is 2.
        w.elementKeyword("ravo:printquality", RAVOParamToRAVOStr_PrintQuality, p.printQuality, "3");
        break;
    case 7:
        w.elementKeyword("ravo:print_purpose", RAVOParamToRAVOStr_PrintPurpose, p.printPurpose,
                         "photo");
        break;
    case 8:
        w.elementKeyword("ravo:printcolormode", RAVOParamToRAVOStr_ColorMode, p.colorMode, "color");
        break;
    case 9:
        w.elementKeyword("ravo:printcolormode_intent", RAVOParamToRAVOStr_PrintColorModeIntent,
                         p.colorIntent, "pro");
        break;
    case 10:
        writeColorAdjustment(w, p);
        break;
    case 11: {
        // The check refuses a size without a keyword.
        const char* keyword = nullptr;
        // Looked up again here rather than passed on from configCheck; the keyword is used only
        // after the converter has returned true.
        if (!RAVOParamToRAVOStr_PaperSize(p.paperSize, &keyword))
            return false;
        w.element("ravo:papersize", keyword);
        break;
    }
    case 12:
        w.elementKeyword("ravo:paper_orient", RAVOParamToRAVOStr_PaperOrient, p.paperOrient,
                         "shortedge");
        break;
    case 13:
        w.elementUnsigned("ravo:papersize_custom_width", p.customPaperWidth);
        break;
    case 14:
        w.elementUnsigned("ravo:papersize_custom_height", p.customPaperHeight);
        break;
    case 15:
        // The left and top offsets are signed and may be negative, unlike the width and height of
        // the area.
        w.elementSigned("ravo:printarea_left", p.printAreaLeft);
        break;
    case 16:
        w.elementSigned("ravo:printarea_top", p.printAreaTop);
        break;
    case 17:
        w.elementUnsigned("ravo:printarea_width", p.printAreaWidth);
        break;
    case 18:
        w.elementUnsigned("ravo:printarea_height", p.printAreaHeight);
        break;
    case 19:
        w.elementOnOff("ravo:rollfit", p.rollFit);
        break;
    case 20:
        w.elementOnOff("ravo:borderlessprint", p.borderless);
        break;
    case 21:
        w.elementKeyword("ravo:printhead_way", RAVOParamToRAVOStr_PrintHeadWay, p.printHeadWay,
                         "auto");
        break;
    case 22:
        w.elementKeyword("ravo:dryingtime_between_pages", RAVOParamToRAVOStr_DryingtimeBetweenPages,
                         p.dryingTimePages, "auto");
        break;
    case 23:
        w.elementKeyword("ravo:dryingtime_between_scans", RAVOParamToRAVOStr_DryingtimeBetweenScans,
                         p.dryingTimeScans, "auto");
        break;
    case 24:
        w.elementKeyword("ravo:roll_paper_top_margin", RAVOParamToRAVOStr_RollPaperTopMargin,
                         p.rollPaperTopMargin, "auto");
        break;
    case 25:
        w.elementKeyword("ravo:cutting_type", RAVOParamToRAVOStr_CuttingType, p.cuttingType, "cut");
        break;
    case 26:
        w.elementKeyword("ravo:cutspeed", RAVOParamToRAVOStr_CutSpeed, p.cutSpeed, "auto");
        break;
    case 27:
        w.elementKeyword("ravo:calibration", RAVOParamToRAVOStr_Calibration, p.calibration, "auto");
        break;
    case 28:
        w.elementKeyword("ravo:paper_save", RAVOParamToRAVOStr_PaperSave, p.paperSave, "auto");
        break;
    case 29:
        w.elementOnOff("ravo:banner_print", p.bannerPrint);
        break;
    case 30:
        w.elementKeyword("ravo:media_center", RAVOParamToRAVOStr_MediaCenter, p.mediaCenter,
                         "auto");
        break;
    case 31:
        w.elementKeyword("ravo:papergap", RAVOParamToRAVOStr_PaperGap, p.paperGap, "auto");
        break;
    case 32:
        w.elementKeyword("ravo:clearcoat", RAVOParamToRAVOStr_ClearCoat, p.clearCoat, "auto");
        break;
    case 33:
        w.elementOnOff("ravo:grayscale_through_mode", p.grayscaleThrough);
        break;
    case 34:
        w.elementKeyword("ravo:duplexprint_printercontrol", RAVOParamToRAVOStr_DuplexControl,
                         p.duplexControl, "None");
        break;
    case 35:
        w.elementKeyword("ravo:over_size", RAVOParamToRAVOStr_OverSize, p.overSize, "auto");
        break;
    case 36:
        w.elementKeyword("ravo:auto_rotate", RAVOParamToRAVOStr_AutoRotate, p.autoRotate, "auto");
        break;
    case 37:
        w.elementKeyword("ravo:fit_page", RAVOParamToRAVOStr_FitPage, p.fitPage, "auto");
        break;
    // Nothing to write: configWriteElements handles the group itself and does not call this
    // function with the group's bit.
    case 38:
        break;
    case 39:
        // From here to case 44 are the group's members, reached only through its inner loop.
        w.elementKeyword("ravo:orientation", RAVOParamToRAVOStr_Orientation, p.orientation,
                         "portrait");
        break;
    case 40:
        w.elementOnOff("ravo:rotate180", p.rotate180);
        break;
    case 41:
        w.elementOnOff("ravo:rotate90left", p.rotate90Left);
        break;
    case 42:
        w.elementKeyword("ravo:papersizeaspect", RAVOParamToRAVOStr_PaperSizeAspect,
                         p.paperSizeAspect, "lengthwise");
        break;
    case 43:
        w.elementKeyword("ravo:manualduplex_rotationaxis", RAVOParamToRAVOStr_ManualDuplexRotation,
                         p.manualDuplexRotation, "norotation");
        break;
    case 44:
        w.elementOnOff("ravo:cancel_safety_paper_margin", p.cancelSafetyPaperMargin);
        break;
    case 45:
        w.elementOnOff("ravo:manualduplexprint", p.manualDuplexPrint);
        break;
    case 46:
        w.elementUnsigned("ravo:manualduplexprint_turnpage", p.manualDuplexTurnPage);
        break;
    case 47:
        w.elementUnsigned("ravo:impression_num", p.impressionCount);
        break;
    case 48:
        w.elementKeyword("ravo:paper_vacuum", RAVOParamToRAVOStr_PaperVacuum, p.paperVacuum,
                         "auto");
        break;
    }
    // The calls above return no status that is looked at, so a failed write shows up here, through
    // the writer's own state.
    return w.ok();
}

} // namespace

// Gives an amount to reserve, not the exact length. Bits 0 and 1 give 33 + 40 = 73. Group members
// are counted whenever their bits are set, even if bit 38 is clear and they are not written.
std::uint64_t configReservedLength(const tagRavoConfigParam& p) {
    std::uint64_t sum = 0;
    for (unsigned bit = 0; bit < kElementCount; ++bit) {
        if (hasBit(p.mask, bit))
            sum += kReserved[bit];
    }
    // The paper types reserve their text as written, character references
    // included.
    if (hasBit(p.mask, 4))
        sum += escapedLength(text(p.paperType), false);
    if (hasBit(p.mask, 5))
        sum += escapedLength(text(p.customPaperType), false);
    return sum;
}

// Returns 0 or -401 and must pass before anything is written, as the write functions do not repeat
// the range and length checks. Apart from the job ID and the mask, a field is looked at only if
// its bit is set, so unused fields may hold anything.
std::int32_t configCheck(const tagRavoConfigParam& p) {
    constexpr std::int32_t refused = -401;
    // Bits above 48 do not count: a mask of bit 49 alone is refused, while bits 0 and 49 together
    // pass and the upper one is ignored later.
    if (p.jobId > kJobIdMax || (p.mask & kAllElements) == 0)
        return refused;
    // The limits hold for the text itself, not for its escaped form.
    if (hasBit(p.mask, 4) && fieldLength(p.paperType) > RAVO_PAPERTYPE_MAX)
        return refused;
    if (hasBit(p.mask, 5) && fieldLength(p.customPaperType) > RAVO_PAPERTYPE_MAX)
        return refused;
    if (hasBit(p.mask, 10)) {
        const std::int8_t* adj = p.colorAdjustment;
        // The values are checked even where the colour mode makes the writer send 0 instead, so a
        // cyan of 60 is refused in monochrome too. TONE_X is left out because its limit is 100.
        for (unsigned i : {RAVO_COLOR_ADJUSTMENT_CYAN, RAVO_COLOR_ADJUSTMENT_MAGENTA,
                           RAVO_COLOR_ADJUSTMENT_YELLOW, RAVO_COLOR_ADJUSTMENT_BRIGHTNESS,
                           RAVO_COLOR_ADJUSTMENT_CONTRAST, RAVO_COLOR_ADJUSTMENT_TONE_Y}) {
            if (!inRange(adj[i], 50))
                return refused;
        }
        if (!inRange(adj[RAVO_COLOR_ADJUSTMENT_TONE_X], 100))
            return refused;
    }
    // A paper size without a keyword has no value the printer would read.
    const char* keyword = nullptr;
    // Only the return value matters here; the keyword itself is dropped.
    if (hasBit(p.mask, 11) && !RAVOParamToRAVOStr_PaperSize(p.paperSize, &keyword))
        return refused;
    return 0;
}

// Elements come out in ascending bit order, with the group at the place of bit 38. Bits 38, 39 and
// 45 give the driverinfo group holding the orientation, followed by manualduplexprint; without bit
// 38 the orientation is left out.
bool configWriteElements(RavoWriter& w, const tagRavoConfigParam& p) {
    for (unsigned bit = 0; bit < kElementCount; ++bit) {
        // Members are skipped here whether or not the group is requested, which keeps them from
        // being written twice.
        bool member = bit >= kDriverInfoFirstMember && bit <= kDriverInfoLastMember;
        if (member || !hasBit(p.mask, bit))
            continue;
        if (bit != kDriverInfoBit) {
            if (!writeElement(w, p, bit))
                return false;
            continue;
        }
        // The group is written only when it holds a member.
        bool anyMember = false;
        // All members are looked at before the start tag goes out, since an empty group could not
        // be taken back afterwards.
        for (unsigned m = kDriverInfoFirstMember; m <= kDriverInfoLastMember; ++m)
            anyMember = anyMember || hasBit(p.mask, m);
        if (!anyMember)
            continue;
        w.startTag("ravo:driverinfo");
        for (unsigned m = kDriverInfoFirstMember; m <= kDriverInfoLastMember; ++m) {
            // A failure returns with the group still open, so the text written so far is not a
            // complete document and the caller must not use it.
            if (hasBit(p.mask, m) && !writeElement(w, p, m))
                return false;
        }
        w.endTag("ravo:driverinfo");
    }
    return w.ok();
}

} // namespace ravolib
