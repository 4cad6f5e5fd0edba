/*
 * Reads or writes the layout part of a favourite record, with the same functions serving both
 * directions. The walk goes from the layout to its type, settings and current layout, then through
 * pages and image slots down to each slot's rectangle. Each function opens the element named by
 * its caller and closes it again, so the order of calls is the order in the file. Some elements
 * are looked up before they are read, but are written without a condition. An image slot that
 * cannot be placed ends a read with an exception, which FavoriteInfoSchema::fromDocument turns
 * into false.
 */
#include "LayoutDataSchema.h"
#include "SchemaFields.h"

#include <stdexcept>
#include <vector>

namespace qmk::model::favorite {

using common::XmlFormatter;
using common::XmlOptionCData;

namespace {

// Enumerations and indexes held unsigned travel as signed numbers, so that
// an unset value is -1 in the file.
void performSigned(XmlFormatter& f, uint32_t& value, const std::string& name) {
    // An unset 4294967295 goes out as -1 and comes back as 4294967295, while a small number such
    // as 2 is the same in both forms.
    int32_t number = static_cast<int32_t>(value);
    f.perform(number, name);
    value = static_cast<uint32_t>(number);
}

// A list in an element of its own, one element per record.
template <typename Record>
void performList(XmlFormatter& f, std::vector<Record>& records, const std::string& listName,
                 const std::string& recordName) {
    f.beginNest(listName);
    // The record type selects the perform overload. A page leads to the page function, which calls
    // performList again for its image slots, so the nesting of the lists follows the types.
    f.performArray(records, recordName,
                   [](XmlFormatter& g, Record& record, const std::string& name) {
                       LayoutDataSchema::perform(g, record, name);
                   });
    f.endNest();
}

} // namespace

void LayoutDataSchema::perform(XmlFormatter& f, LayoutData& data, const std::string& name) {
    f.beginNest(name);
    perform(f, data.currentLayoutTypeInfo, "CurrentLayoutTypeInfo");
    perform(f, data.setting, "Setting");
    perform(f, data.currentLayoutInfo, "CurrentLayoutInfo");
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, LayoutTypeInfoData& data, const std::string& name) {
    f.beginNest(name);
    performSigned(f, data.type, "LayoutType");
    performText(f, data.layoutID, "ID");
    performText(f, data.name, "Name");
    performSigned(f, data.presetLayoutType, "PresetLayoutType");
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, LayoutSettingData& data, const std::string& name) {
    f.beginNest(name);
    f.perform(data.isApplyingAllPages, "IsApplyingAllPages");
    f.perform(data.isApplyingAllImages, "IsApplyingAllImages");
    perform(f, data.currentMarginAlignment, "CurrentMarginAlignment");
    // Records older than 1.2.0 have no centre alignment.
    if (!f.isReader() || f.hasElement("CurrentCenterAlignment")) {
        // When a document lacks the element, the field keeps the value the record came with, and
        // the read continues with the next one.
        perform(f, data.currentCenterAlignment, "CurrentCenterAlignment");
    }
    perform(f, data.currentImagePositionType, "CurrentImagePositionType");
    f.perform(data.isBlackBlankArea, "IsBlackBlankArea");
    f.perform(data.canBorderlessLayout, "CanBorderlessLayout");
    f.perform(data.isBorderlessLayout, "IsBorderlessLayout");
    f.perform(data.isUsingRegistrationMarks, "IsUsingRegistrationMarks");
    perform(f, data.registrationMarks, "RegistrationMarks");
    // Handled like the centre alignment: optional on a read, present on each write. The reader
    // test comes first, so hasElement is asked only while reading.
    if (!f.isReader() || f.hasElement("Text")) {
        perform(f, data.text, "Text");
    }
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, TextData& data, const std::string& name) {
    f.beginNest(name);
    f.perform(data.CanPrintPrintSettings, "CanPrintPrintSettings");
    f.perform(data.IsPrintPrintSettings, "IsPrintPrintSettings");
    f.perform(data.CanPrintPhotoInfo, "CanPrintPhotoInfo");
    f.perform(data.IsPrintPhotoInfo, "IsPrintPhotoInfo");
    // Without the header flag the file predates header and footer: nothing
    // after it is read, even when present.
    if (!f.isReader() || f.hasElement("IsPrintHeaderSettings")) {
        // What counts is that the flag is present, not its value: a stored false still leads to
        // the rest of the group being read. A file without it leaves the whole group as it was in
        // the record.
        f.perform(data.IsPrintHeaderSettings, "IsPrintHeaderSettings");
        f.perform(data.IsPrintFooterSettings, "IsPrintFooterSettings");
        f.perform(data.CanPrintHeaderSettings, "CanPrintHeaderSettings");
        f.perform(data.CanPrintFooterSettings, "CanPrintFooterSettings");
        performText(f, data.HeaderText, "HeaderText");
        performText(f, data.FooterText, "FooterText");
        performOptional(f, data.CurrentHeaderFooterPositionIndex,
                        "CurrentHeaderFooterPositionIndex");
        performOptional(f, data.CanHeaderFooterPositionSettings, "CanHeaderFooterPositionSettings");
        performOptional(f, data.IsAlignPhotoInfoWithHFPosition, "IsAlignPhotoInfoWithHFPosition");
        performOptional(f, data.CanAlignPhotoInfoWithHFPosition, "CanAlignPhotoInfoWithHFPosition");
    }
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, RegistrationMarksData& data,
                               const std::string& name) {
    f.beginNest(name);
    f.perform(data.isUsingCornerMarks, "IsUsingCornerMarks");
    f.perform(data.currentCornerMarksType, "CurrentCornerMarksType");
    performOptional(f, data.canUsingInnerCornerMarks, "CanUsingInnerCornerMarks");
    performOptional(f, data.isUsingInnerCornerMarks, "IsUsingInnerCornerMarks");
    f.perform(data.isUsingCenterMarks, "IsUsingCenterMarks");
    f.perform(data.offsetPosition, "OffsetPosition");
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, LayoutInfoData& data, const std::string& name) {
    f.beginNest(name);
    performSigned(f, data.orientation, "CurrentOrientation");
    performSigned(f, data.currentLayoutPageIndex, "CurrentLayoutPageIndex");
    performList(f, data.pages, "Pages", "Page");
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, LayoutPageInfoData& data, const std::string& name) {
    f.beginNest(name);
    performList(f, data.imageSlots, "ImageSlots", "ImageSlot");
    f.endNest();
}

void LayoutDataSchema::perform(XmlFormatter& f, ImageSlotInfoData& data, const std::string& name) {
    f.beginNest(name);
    f.perform(data.isAspectRatioFixed, "IsAspectRatioFixed");
    perform(f, data.rect, "Rect");
    // The rectangle has to be read before it can be tested. One slot that fails refuses the whole
    // document, since fromDocument catches this exception type and drops the partly filled record.
    // The test applies to reading only, so writing does not throw here.
    if (f.isReader() && !favorite::isPlaceableSlotRect(data.rect)) {
        throw std::range_error("Image slot outside any paper.");
    }
    f.perform(data.isInscribed, "IsInscribed");
    f.endNest();
}

// Stored as a corner and a size, not as two corners: "Left" 100 with "Width" 300 describes a slot
// whose right edge is at 400.
void LayoutDataSchema::perform(XmlFormatter& f, common::RectValue<int32_t>& rect,
                               const std::string& name) {
    f.beginNest(name);
    f.perform(rect.left, "Left");
    f.perform(rect.top, "Top");
    f.perform(rect.width, "Width");
    f.perform(rect.height, "Height");
    f.endNest();
}

} // namespace qmk::model::favorite
