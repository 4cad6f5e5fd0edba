#include "FavoriteInfoSchema.h"
#include "SchemaFields.h"

#include "LayoutDataSchema.h"

#include <new>
#include <stdexcept>

namespace qmk::model::favorite {

using common::XmlFormatter;
using common::XmlOptionCData;

namespace {

// "Height" then "Width"; both are read before either is set.
void performSize(XmlFormatter& f, common::SizeValue<int32_t>& size, const std::string& name) {
    f.beginNest(name);
    int32_t height = size.height;
    int32_t width = size.width;
    f.perform(height, "Height");
    f.perform(width, "Width");
    // Reached only when both numbers were read. If "Width" throws, the size keeps both old values
    // instead of a new height beside an old width.
    size.width = width;
    size.height = height;
    f.endNest();
}

// "X" then "Y".
void performPoint(XmlFormatter& f, PointData& point, const std::string& name) {
    f.beginNest(name);
    int32_t x = point.x;
    int32_t y = point.y;
    f.perform(x, "X");
    f.perform(y, "Y");
    point.x = x;
    point.y = y;
    f.endNest();
}

// Opens no element of its own, so the caller must have opened one. That lets a caller add fields
// to the same element after the pair, as the paper size does with "IsCustom" and the input bin
// with "IsRollPaper".
void performTextPair(XmlFormatter& f, TextIDNameData& data) {
    performText(f, data.id, "ID");
    performText(f, data.name, "Name");
}

// Names such as "ID" and "Name" recur for media, paper, roll, input bin and quality. Only the nest
// around them tells them apart, so a field moved past an endNest would be looked up in, or written
// to, a different element.
void performPrintSetting(XmlFormatter& f, PrintSettingData& data) {
    f.beginNest("PrintSetting");
    f.beginNest("CurrentMediaType");
    performTextPair(f, data.currentMediaType);
    f.endNest();

    f.beginNest("CurrentPaperSize");
    performTextPair(f, data.currentPaperSize);
    f.perform(data.currentPaperSize.isCustom, "IsCustom");
    performSize(f, data.currentPaperSize.fixedFormPaperSize, "FixedFormPaperSize");
    f.endNest();

    f.perform(data.canBorderlessPrint, "CanBorderlessPrint");
    f.perform(data.isBorderlessPrint, "IsBorderlessPrint");
    f.perform(data.isSupportedRollPaper, "IsSupportedRollPaper");

    auto& roll = data.rollPaperOption;
    f.beginNest("RollPaperOption");
    f.beginNest("CurrentRollPaperInfo");
    f.perform(roll.currentRollPaperInfo.id, "ID");
    performText(f, roll.currentRollPaperInfo.name, "Name");
    performOptional(f, roll.currentRollPaperInfo.width, "Width");
    f.endNest();
    LayoutDataSchema::perform(f, roll.currentRollPaperCuttingTypeInfo,
                              "CurrentRollPaperCuttingTypeInfo");
    f.perform(roll.currentPaperSave, "CurrentPaperSave");
    f.endNest();

    f.beginNest("CurrentInputBin");
    performTextPair(f, data.currentInputBin);
    f.perform(data.currentInputBin.isRollPaper, "IsRollPaper");
    f.perform(data.currentInputBin.inputBinType, "InputBinType");
    f.endNest();

    performOptional(f, data.canPrintPurpose, "CanPrintPurpose");
    performOptional(f, data.currentPrintPurpose, "CurrentPrintPurpose");
    f.perform(data.isSupportedPrintQuality, "IsSupportedPrintQuality");
    f.perform(data.isFinestQuality, "IsFinestQuality");
    f.perform(data.useCustomPrintQuality, "UseCustomPrintQuality");

    auto& quality = data.currentPrintQuality;
    f.beginNest("CurrentPrintQuality");
    f.perform(quality.id, "ID");
    performText(f, quality.name, "Name");
    f.perform(quality.isEnabled, "IsEnabled");
    f.perform(quality.isExisting, "IsExisting");
    f.endNest();

    f.perform(data.canClearCoat, "CanClearCoat");
    // Older files hold a flag instead of the printer library's value.
    if (f.isReader() && f.hasElement("IsClearCoat")) {
        // The old flag becomes a number: true gives 1 and false gives 0. It wins if a document
        // holds both elements, as "CurrentClearCoat" is then not read. A write takes the other
        // branch whatever file the record came from, so an old file saved again has the newer
        // element.
        bool clearCoat = false;
        f.perform(clearCoat, "IsClearCoat");
        data.currentClearCoat = clearCoat ? 1 : 0;
    } else {
        f.perform(data.currentClearCoat, "CurrentClearCoat");
    }
    f.perform(data.canCRP, "CanCRP");
    f.perform(data.isCRP, "IsCRP");
    f.perform(data.canDRP, "CanDRP");
    f.perform(data.isDRP, "IsDRP");
    f.perform(data.canRotate90Angle, "CanRotate90Angle");
    f.perform(data.isRotate90Angle, "IsRotate90Angle");
    f.perform(data.canFitRoll, "CanFitRoll");
    f.perform(data.isFitRoll, "IsFitRoll");
    f.endNest();
}

// Works for any record with a type and a name, such as the image split and the frame side effect.
// Unlike performTextPair it opens and closes the element itself, so nothing can be added to that
// element by the caller.
template <typename Record> void performTypeName(XmlFormatter& f, Record& data, const char* name) {
    f.beginNest(name);
    f.perform(data.type, "Type");
    performText(f, data.name, "Name");
    f.endNest();
}

void performGalleryWrap(XmlFormatter& f, GalleryWrapData& data) {
    // Files of older versions have no gallery wrap.
    if (f.isReader() && !f.hasElement("GalleryWrap")) {
        // The record keeps the gallery wrap it came with, which under fromDocument is that of a
        // new record. The return stands before beginNest, so no element is left open for the parts
        // that follow.
        return;
    }
    auto& s = data.frameSetting;
    f.beginNest("GalleryWrap");
    f.beginNest("FrameSetting");
    performTypeName(f, s.currentImageSplit, "CurrentImageSplit");

    f.beginNest("CurrentFrameSize");
    f.perform(s.currentFrameSize.type, "Type");
    performText(f, s.currentFrameSize.id, "ID");
    performText(f, s.currentFrameSize.name, "Name");
    performSize(f, s.currentFrameSize.size, "Size");
    f.perform(s.currentFrameSize.isCustom, "IsCustom");
    f.endNest();

    performOptional(f, s.isImageRotate90, "IsImageRotate90");

    f.beginNest("CurrentFrameThickness");
    f.perform(s.currentFrameThickness.id, "ID");
    performText(f, s.currentFrameThickness.name, "Name");
    f.perform(s.currentFrameThickness.thickness, "Thickness");
    f.perform(s.currentFrameThickness.isCustom, "IsCustom");
    f.endNest();

    f.beginNest("FoldingAmount");
    f.perform(s.foldingAmount.isUsing, "IsUsing");
    f.perform(s.foldingAmount.length, "Length");
    f.endNest();

    performTypeName(f, s.currentFrameSideEffect, "CurrentFrameSideEffect");
    f.perform(s.hasFoldLine, "HasFoldLine");
    f.perform(s.isUsingRegistrationMarks, "IsUsingRegistrationMarks");
    f.endNest();
    f.endNest();
}

void performColorManagement(XmlFormatter& f, ColorManagementData& data) {
    f.beginNest("ColorManagement");
    LayoutDataSchema::perform(f, data.currentColorMode, "CurrentColorMode");
    f.beginNest("CurrentProfile");
    f.perform(data.currentProfile.isAuto, "IsAuto");
    performText(f, data.currentProfile.fileName, "FileName");
    performText(f, data.currentProfile.filePath, "FilePath");
    f.endNest();
    LayoutDataSchema::perform(f, data.currentMatchingMethod, "CurrentMatchingMethod");
    f.perform(data.canUsingBlackPointCompensation, "CanUsingBlackPointCompensation");
    f.perform(data.isUsingBlackPointCompensation, "IsUsingBlackPointCompensation");
    f.perform(data.canSoftProofing, "CanSoftProofing");
    f.perform(data.isSoftProofing, "IsSoftProofing");
    f.perform(data.canHRP, "CanHRP");
    f.perform(data.isHRP, "IsHRP");
    f.perform(data.isLRP, "IsLRP");
    f.perform(data.lrpSettingID, "LRPSettingID");
    f.endNest();
}

// A curve has three levels: its own element with the channel as "ID", then "Anchors", then one
// "Point" per anchor with "X" and "Y". A curve with two anchors thus gives two "Point" elements
// inside one "Anchors".
void performCurve(XmlFormatter& f, ToneCurveData& curve, const char* name) {
    f.beginNest(name);
    f.perform(curve.channel, "ID");
    f.beginNest("Anchors");
    // The formatter runs the loop and calls the lambda with each anchor and the item name, so
    // performPoint opens the "Point" element itself.
    f.performArray(curve.anchors, "Point",
                   [](XmlFormatter& g, PointData& point, const std::string& item) {
                       performPoint(g, point, item);
                   });
    f.endNest();
    f.endNest();
}

void performCorrections(XmlFormatter& f, CorrectionSettingsData& data) {
    f.beginNest("CorrectionSettings");
    f.perform(data.colorBalanceC, "ColorBalanceC");
    f.perform(data.colorBalanceY, "ColorBalanceY");
    f.perform(data.colorBalanceM, "ColorBalanceM");
    f.perform(data.brightness, "Brightness");
    f.perform(data.contrast, "Contrast");
    f.perform(data.highlight, "Highlight");
    f.perform(data.shadow, "Shadow");
    f.perform(data.applyDarkerTone, "ApplyDarkerTone");
    f.perform(data.darkerToneValue, "DarkerToneValue");
    LayoutDataSchema::perform(f, data.currentMonochroContrasty, "CurrentMonochroContrasty");
    f.beginNest("CurrentMonochroTone");
    f.perform(data.currentMonochroTone.id, "ID");
    performText(f, data.currentMonochroTone.name, "Name");
    performPoint(f, data.currentMonochroTone.point, "Point");
    f.endNest();
    performPoint(f, data.monochromePoint, "MonochromePoint");
    LayoutDataSchema::perform(f, data.currentToneCurveChannel, "CurrentToneCurveChannel");
    // The five curves have the same form and are found by their element names. The channel number
    // stored inside a curve is plain data and does not decide which curve is filled.
    f.beginNest("ToneCurves");
    performCurve(f, data.toneCurves.rgb, "RGB");
    performCurve(f, data.toneCurves.red, "Red");
    performCurve(f, data.toneCurves.green, "Green");
    performCurve(f, data.toneCurves.blue, "Blue");
    performCurve(f, data.toneCurves.gray, "Gray");
    f.endNest();
    f.endNest();
}

void performPrintHistory(XmlFormatter& f, PrintHistoryData& data) {
    f.beginNest("PrintHistory");
    f.perform(data.result, "Result");
    performText(f, data.imageFileName, "ImageFileName");
    f.beginNest("PrintTime");
    // The text is for people and is dropped when read; the attribute holds
    // the time in full 64 bits (files of older versions hold its low 32
    // bits, which read the same up to 2038).
    std::string text = data.printTimeText();
    f.perform(text, "");
    // The time passes through a fixed 64-bit number because the width of time_t depends on the
    // platform. Assigning it back replaces the record's time on a read and changes nothing on a
    // write.
    int64_t time = static_cast<int64_t>(data.printTime);
    // The leading "&" makes this an attribute of the open "PrintTime" element instead of a child
    // element, so the call has to stay before the endNest.
    f.perform(time, "&Time");
    data.printTime = static_cast<std::time_t>(time);
    f.endNest();
    f.perform(data.uniqueID, "UniqueID");
    performText(f, data.comment, "Comment");
    f.endNest();
}

} // namespace

void FavoriteInfoSchema::perform(XmlFormatter& f, PrinterInfoData& data, const std::string& name) {
    f.beginNest(name);
    performText(f, data.name, "Name");
    performText(f, data.serialNo, "SerialNo");
    performText(f, data.portName, "PortName");
    f.perform(data.portType, "PortType");
    f.perform(data.locationId, "LocationId");
    f.perform(data.nicIndex, "NicIndex");
    f.endNest();
}

void FavoriteInfoSchema::perform(XmlFormatter& f, FavoriteInfoData& data,
                                 const std::string& rootName) {
    f.beginNest(rootName);
    if (f.isReader()) {
        // Without the element the record keeps the version it already has, and the read goes on.
        if (f.hasElement("Version")) {
            f.perform(data.version, "Version");
        }
    } else {
        // The formatter takes a variable by reference, so the constant is copied first. The
        // record's own version field is neither written out nor changed here.
        std::string version = FavoriteInfoData::kCurrentVersion;
        f.perform(version, "Version");
    }
    performText(f, data.name, "Name");
    performText(f, data.fileName, "FileName");
    perform(f, data.printerInfo, "Printer");

    f.beginNest("CurrentType");
    // Held wider than the file's signed 32 bits; a larger number is refused.
    auto categoryID = static_cast<int32_t>(data.layoutCategoryType.typeID);
    f.perform(categoryID, "ID");
    // The nesting test further down asks this category, so its ID has to be in place before that
    // step.
    data.layoutCategoryType.typeID = categoryID;
    performText(f, data.layoutCategoryType.name, "Name");
    f.endNest();

    performPrintSetting(f, data.printSetting);
    performGalleryWrap(f, data.galleryWrap);
    LayoutDataSchema::perform(f, data.layout, "Layout");
    // A nesting layout runs on the roll: its paper is always the longest.
    if (data.layoutCategoryType.isNesting()) {
        // Has to follow performPrintSetting, since a read there would put the file's height back:
        // a nesting record stored with height 50000 ends with 1800000. As 1800000 stands for 18 m,
        // the unit is a hundredth of a millimetre. On a write the print setting has already been
        // passed to the formatter at this point, so the change affects only the record object.
        data.printSetting.currentPaperSize.fixedFormPaperSize.height = kNestingPaperHeight;
    }
    performColorManagement(f, data.colorManagement);
    performCorrections(f, data.correctionSettings);
    performPrintHistory(f, data.printHistory);
    f.endNest();
}

// Exceptions from the walk are not caught here and reach the caller, unlike in fromDocument.
std::shared_ptr<common::XmlDocument> FavoriteInfoSchema::toDocument(const FavoriteInfoData& data,
                                                                    const std::string& rootName) {
    // The writer only reads the record; the schema takes it by reference for
    // both directions, and sets a nesting record's height on the copy.
    FavoriteInfoData copy = data;
    auto f = XmlFormatter::getWriteFormatter();
    perform(f, copy, rootName);
    return f.getDocument();
}

bool FavoriteInfoSchema::fromDocument(const std::shared_ptr<common::XmlDocument>& document,
                                      FavoriteInfoData& data, const std::string& rootName) {
    if (!document) {
        return false;
    }
    // Fields the file does not hold take the values of a new record.
    FavoriteInfoData read;
    // The kind is not part of the XML, so it is carried over by hand. Without this line the final
    // move would replace the caller's kind with that of a new record.
    read.kind = data.kind;
    // The four types have no common base below std::exception, so each has its own handler. The
    // range error is also what LayoutDataSchema throws for an image slot that cannot be placed. An
    // exception of another type passes through to the caller.
    try {
        auto f = XmlFormatter::getReadFormatter(document);
        perform(f, read, rootName);
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    } catch (const std::range_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Reached only after the whole document was read. Filling a separate record and moving it here
    // in one step is what keeps the caller's record unchanged on failure.
    data = std::move(read);
    return true;
}

} // namespace qmk::model::favorite
