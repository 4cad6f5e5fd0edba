/*
 * Turns print settings and photo data into one line of text for a slot. The public create methods
 * collect a list of strings, and createTextSlotContent joins them with a blank and attaches the
 * decoration. Values come from the two readers at the time of the call, so a content keeps the
 * state of that moment and has to be created again after a settings change. Labels and number
 * formats come from layoutGenString, keyed by string identifiers.
 */
#include "qmk/layoutgen/TextSlotContentCreator.h"

#include "LayoutGenStrings.h"

namespace qmk::model {

namespace {

const char* const kDelimiter = " ";

// The second list is taken by value, so its strings can be moved out without touching a list the
// caller still holds.
void append(std::vector<std::string>& items, std::vector<std::string> more) {
    for (auto& item : more) {
        items.push_back(std::move(item));
    }
}

} // namespace

TextSlotContentCreator::TextSlotContentCreator(const IPrintSettingInfoReader& settings,
                                               const IPhotoInfoReader& images)
    : settings_(settings)
    , images_(images) {}

// The delimiter goes in front of an item once some text exists, so empty items at the start leave
// no leading blank. An empty list gives a content with an empty text, not null. For example "A"
// and "B" become "A B".
std::shared_ptr<TextSlotContent>
TextSlotContentCreator::createTextSlotContent(const std::vector<std::string>& items,
                                              const std::string& delimiter,
                                              const std::shared_ptr<TextDecoration>& decoration) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) {
            text += delimiter;
        }
        text += item;
    }
    return TextSlotContent::create(text, decoration);
}

std::string TextSlotContentCreator::appendDelemiter(const std::string& s) {
    return layoutGenString("IDS_ANY_DELIMITER", {s});
}

// The order of the pushes is the order in print: the user's text, printer, media, quality,
// brightness and contrast, then the colour or the monochrome details. Colour balance is listed for
// colour printing alone.
std::shared_ptr<TextSlotContent> TextSlotContentCreator::createTextInputInfoContent(
    const std::string& text, bool withPrintSettings,
    const std::shared_ptr<TextDecoration>& decoration) const {
    std::vector<std::string> items;
    if (!text.empty()) {
        items.push_back(text);
    }
    if (withPrintSettings) {
        items.push_back(getPrinterName());
        items.push_back(getMediaName());
        items.push_back(getPrintQuality());
        append(items, getBrightnessAndContrast());
        if (settings_.isColor()) {
            append(items, getColorBalance());
            append(items, getColorInfo());
        } else {
            append(items, getMonochromeInfo());
        }
    }
    return createTextSlotContent(items, kDelimiter, decoration);
}

std::shared_ptr<TextSlotContent>
TextSlotContentCreator::createPhotoInfoContent(const std::shared_ptr<TextDecoration>& decoration,
                                               const ImageID& id,
                                               const std::vector<PrintPhotoInfo>& infos) const {
    std::vector<std::string> items;
    // An invalid id or an image unknown to the reader leaves the list empty, and the caller still
    // receives a content with its decoration.
    if (id.isValid()) {
        if (const auto image = images_.photoInfo(id)) {
            items = getPhotoInfos(*image, infos);
        }
    }
    return createTextSlotContent(items, kDelimiter, decoration);
}

std::vector<std::string>
TextSlotContentCreator::getPhotoInfos(const ImagePhotoInfo& image,
                                      const std::vector<PrintPhotoInfo>& infos) {
    std::vector<std::string> values;
    for (const PrintPhotoInfo& info : infos) {
        std::string value = info.getTargetExifValueIfNeed(image);
        // Infos without a value for this image are dropped here, so they leave no extra delimiters
        // in the joined line.
        if (!value.empty()) {
            values.push_back(std::move(value));
        }
    }
    return values;
}

std::string TextSlotContentCreator::getPrinterName() const {
    return settings_.printerUniqueName();
}

std::string TextSlotContentCreator::getMediaName() const {
    return settings_.mediaName();
}

// Without a print quality the result is empty. The standard case uses the name from the settings;
// custom or finest quality goes by the numeric id instead.
std::string TextSlotContentCreator::getPrintQuality() const {
    if (!settings_.hasPrintQuality()) {
        return {};
    }
    if (!settings_.useCustomPrintQuality() && !settings_.useFinestQuality()) {
        return settings_.printQualityName();
    }
    const int id = settings_.printQualityId();
    // Ids 1 to 5 are appended to the key, so id 2 looks up IDS_PRINT_STRING_QUALITY2. The range
    // check keeps other ids from forming a numbered key.
    const std::string key =
        (id >= 1 && id <= 5) ? "IDS_PRINT_STRING_QUALITY" + std::to_string(id) : std::string();
    return layoutGenString(key);
}

std::vector<std::string> TextSlotContentCreator::getBrightnessAndContrast() const {
    // A list with one element, so that the caller can hand it to append. Brightness 5 and contrast
    // -3 arrive in the pattern as "5" and "-3".
    return {appendDelemiter(layoutGenString(
        "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST",
        {std::to_string(settings_.brightness()), std::to_string(settings_.contrast())}))};
}

std::vector<std::string> TextSlotContentCreator::getColorBalance() const {
    return {appendDelemiter(layoutGenString("IDS_PRINTSETTINGINFO_COLORBALANCE",
                                            {std::to_string(settings_.colorBalanceC()),
                                             std::to_string(settings_.colorBalanceM()),
                                             std::to_string(settings_.colorBalanceY())}))};
}

std::vector<std::string> TextSlotContentCreator::getColorInfo() const {
    std::vector<std::string> items;
    // One entry for the profile or the colour mode, followed by the matching method when that is
    // enabled.
    items.push_back(settings_.colorModeUsesProfile() ? getPrinterProfileName() : getColorMode());
    if (settings_.isMatchingMethodEnable()) {
        items.push_back(getMatchingMethodName());
    }
    return items;
}

std::vector<std::string> TextSlotContentCreator::getMonochromeInfo() const {
    std::vector<std::string> items;
    items.push_back(layoutGenString("IDS_PRINT_STRING_GRAYSCALE"));
    items.push_back(getMonochromeCantrastyName());
    // Tone id 4 is shown by its x and y coordinates; other ids are shown by name.
    items.push_back(settings_.monochroToneId() == 4 ? getMonochroTonePoint()
                                                    : getMonochroToneName());
    items.push_back(getHighlightAndShadow());
    return items;
}

std::string TextSlotContentCreator::getPrinterProfileName() const {
    // The description is read when a profile exists and is not automatic; both other cases share
    // the automatic label.
    if (!settings_.hasProfile() || settings_.profileIsAuto()) {
        return layoutGenString("IDS_MAIN_COLORMANAGEMENT_AUTO");
    }
    return settings_.profileDescription();
}

std::string TextSlotContentCreator::getColorMode() const {
    return settings_.colorModeName();
}

std::string TextSlotContentCreator::getMatchingMethodName() const {
    // The position in this table is the matching method number, so the entries must keep their
    // order.
    static const char* const keys[] = {
        "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL", "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC",
        "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH", "IDS_MAIN_COLORMANAGEMENT_SATURATION"};
    const int method = settings_.currentMatchingMethod();
    // The range check keeps the index within the four keys; a number outside 0 to 3 does not touch
    // the table.
    return layoutGenString(method >= 0 && method <= 3 ? keys[method] : "");
}

std::string TextSlotContentCreator::getMonochroToneName() const {
    return settings_.monochroToneName();
}

std::string TextSlotContentCreator::getMonochromeCantrastyName() const {
    return settings_.monochromeContrastyName();
}

std::string TextSlotContentCreator::getMonochroTonePoint() const {
    return appendDelemiter(layoutGenString("IDS_PRINTSETTINGINFO_TONE_POINT",
                                           {std::to_string(settings_.monochroTonePointX()),
                                            std::to_string(settings_.monochroTonePointY())}));
}

std::string TextSlotContentCreator::getHighlightAndShadow() const {
    return layoutGenString(
        "IDS_PRINTSETTINGINFO_HIGHLIGHT_SHADOW",
        {std::to_string(settings_.highlight()), std::to_string(settings_.shadow())});
}

} // namespace qmk::model
