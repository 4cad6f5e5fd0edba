/*
 * Supplies the text decorations for print-setting and photo-info texts, with the tables that size
 * their fonts. A decoration is built from an alignment, an opaque black colour and an auto-sized
 * font that carries its tables. The font getter is read while a decoration is being built, so it
 * has to be set before initializeAtStartup runs. Later background changes replace the colour only
 * and leave the fonts as they are.
 */
#include "qmk/layoutgen/DecorationSettings.h"

namespace qmk::model {

namespace {

// Slot width in 1/100 mm -> font size in tenths of a point; a row covers the
// widths below its key, the last row every larger width.
const FontSizeTable PRINT_SETTING_INFO_FONT_TABLE = {
    {15509, 51},  {16284, 54},  {17098, 56},  {17952, 59},  {18849, 62},      {19791, 65},
    {20780, 69},  {21819, 72},  {22909, 76},  {24054, 80},  {25256, 84},      {26518, 88},
    {27843, 92},  {29235, 97},  {30696, 102}, {32230, 107}, {33841, 112},     {35533, 118},
    {37309, 124}, {39174, 130}, {41132, 137}, {43188, 143}, {45347, 151},     {47614, 158},
    {49994, 166}, {52493, 174}, {55117, 183}, {57872, 192}, {2147483647, 200}};

// Same units as the table above, but mostly larger sizes: width 20000 gives 83 here and 69 there.
const FontSizeTable PHOTO_INFO_FONT_TABLE = {
    {12761, 51},  {13399, 53},  {14068, 56},  {14771, 59},  {15509, 62},  {16284, 65},
    {17098, 68},  {17952, 71},  {18849, 75},  {19791, 79},  {20780, 83},  {21819, 87},
    {22909, 91},  {24054, 96},  {25256, 101}, {26518, 106}, {27843, 111}, {29235, 116},
    {30696, 122}, {32230, 128}, {33841, 135}, {35533, 142}, {37309, 149}, {39174, 156},
    {41132, 164}, {43188, 172}, {45347, 181}, {47614, 190}, {49994, 199}, {2147483647, 200}};

// Text length in characters -> scale in percent.
const FontSizeTable AUTO_SHRINK_TABLE = {
    {120, 100}, {150, 80}, {200, 60}, {300, 40}, {2147483647, 40}};

} // namespace

// The reference points to a constant of this file, so callers need not copy it.
const FontSizeTable& DecorationSettings::printSettingInfoFontTable() {
    return PRINT_SETTING_INFO_FONT_TABLE;
}
const FontSizeTable& DecorationSettings::photoInfoFontTable() {
    return PHOTO_INFO_FONT_TABLE;
}
const FontSizeTable& DecorationSettings::autoShrinkTable() {
    return AUTO_SHRINK_TABLE;
}

std::shared_ptr<DecorationSettings> DecorationSettings::create() {
    return qmk::createInstance<DecorationSettings, DecorationSettingsBase>();
}

// The getter is stored after the instance exists, so decorations made during creation do not use
// it. A null getter is accepted.
std::shared_ptr<DecorationSettings>
DecorationSettings::create(const std::shared_ptr<IFontGetter>& getter) {
    auto settings = create();
    settings->fontGetter_ = getter;
    return settings;
}

// Replaces both decorations, so a colour set earlier by updateOnModelRelation is lost and has to
// be applied again.
void DecorationSettings::initializeAtStartup() {
    setPrintSettingInfoDecoration(createDefaultPrintSettingInfoDecoration());
    setPhotoInfoSettingDecoration(
        createTextDecoration(TextAlignment::Center, PHOTO_INFO_FONT_TABLE, AUTO_SHRINK_TABLE));
}

// The empty length table makes AutoFontSize::multiplyCoefficientIfNeed return the base size
// unchanged.
std::shared_ptr<TextDecoration>
DecorationSettings::createDefaultPrintSettingInfoDecoration() const {
    // Print-settings texts are never shrunk for their length.
    return createTextDecoration(TextAlignment::Center, PRINT_SETTING_INFO_FONT_TABLE, {});
}

// Uses the same arguments as initializeAtStartup does for photo info; change the two together.
std::shared_ptr<TextDecoration> DecorationSettings::createDefaultPhotoInfoDecoration() const {
    return createTextDecoration(TextAlignment::Center, PHOTO_INFO_FONT_TABLE, AUTO_SHRINK_TABLE);
}

std::shared_ptr<TextDecoration>
DecorationSettings::createTextDecoration(TextAlignment alignment, const FontSizeTable& widthTable,
                                         const FontSizeTable& textLengthTable) const {
    // Without a getter a fixed literal stands in for the family name, so no null pointer is
    // followed.
    const std::string family = fontGetter_ ? fontGetter_->getHighPriorityFontFamilyName() : "";
    auto font = Font::createWithFontFamilyName(family, widthTable, textLengthTable, false, false);
    auto color = RgbaColor::create(0, 0, 0, 255);
    return TextDecoration::create(alignment, color, font);
}

// The text contrasts with the blank area: white (255) on black, black (0) otherwise, with full
// alpha in both cases.
std::shared_ptr<RgbaColor> DecorationSettings::createSetColor(bool isBlackBlankArea) const {
    const uint8_t v = isBlackBlankArea ? 255 : 0;
    return RgbaColor::create(v, v, v, 255);
}

void DecorationSettings::updateOnModelRelation(bool isBlackBlankArea) {
    auto color = createSetColor(isBlackBlankArea);
    // Either decoration may be absent and is then skipped.
    if (auto d = getPrintSettingInfoDecoration()) {
        d->setColor(color);
    }
    if (auto d = getPhotoInfoSettingDecoration()) {
        d->setColor(color);
    }
}

} // namespace qmk::model
