/*
 * Prepares the text of the print confirmation dialog and records the user's answer in isSuccess_.
 * The factory collects label and value lines in display order: paper size, media type, colour
 * settings, then the optional CRP line. Each group depends on the accessors it needs, so a null
 * pointer drops that group rather than failing. Warnings go into separate properties, not into the
 * item list.
 */
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"

#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionSettingsAccessor.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ProfileData.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

namespace qmk::view_model {

namespace {

using model::ResourceManager;

// Picks the paper text by priority: nesting uses a rectangle calculated for the roll width,
// fit-to-roll on roll paper uses the layout's current rectangle, and everything else uses the
// selected paper size. A missing rectangle or paper gives an empty string.
std::string confirmPaperText(const model::IPrintSettingAccessor& printSetting,
                             const model::ILayoutAccessor& layout, bool nesting) {
    if (nesting) {
        const auto width = printSetting.getRollPaperWidth();
        // A negative width would turn into a huge unsigned value, so anything not above zero is
        // passed as 0.
        const auto rect = layout.calcPaperRect(false, width > 0 ? static_cast<unsigned>(width) : 0);
        return rect ? common::PrinterInfoUtility::makePaperRectText(*rect) : std::string();
    }
    const auto inputBin = printSetting.getCurrentInputBin();
    if (inputBin && inputBin->getIsRollPaper() && printSetting.isFitRoll()) {
        const auto rect = layout.getPaperRect();
        return rect ? common::PrinterInfoUtility::makePaperRectText(*rect) : std::string();
    }
    const auto paper = printSetting.currentPaperSizeData();
    // Paper without fixed dimensions is shown by name alone; the optional size may be dereferenced
    // below only because this branch has returned.
    if (!paper || !paper->getFixedFormPaperSize_100mm()) {
        return paper ? paper->getName() : std::string();
    }
    return common::PrinterInfoUtility::makePaperSizeText(paper->getName(),
                                                         *paper->getFixedFormPaperSize_100mm());
}

std::string confirmMatchingMethodItem(const model::IColorManagementAccessor& colorManagement) {
    return PrintConfirmWindowPresentationModel::makePrintInfoItemContent(
        "IDS_MAIN_COLORMANAGEMENT_RENDERINGINTENT",
        enum_localize::convertRenderingIntentToString(colorManagement.currentMatchingMethod()));
}

} // namespace

std::shared_ptr<PrintConfirmWindowPresentationModel>
PrintConfirmWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintConfirmWindowPresentationModel,
                               PrintConfirmWindowPresentationModelBase>(parent);
}

std::shared_ptr<PrintConfirmWindowPresentationModel> PrintConfirmWindowPresentationModel::create(
    VisualPresentationModel* parent, const model::IColorManagementAccessor* colorManagement,
    const model::IPrintSettingAccessor* printSetting, const model::ILayoutAccessor* layout,
    const model::ICorrectionSettingsAccessor* corrections, bool nesting, bool crp) {
    auto window = create(parent);
    std::vector<std::string> items;
    // The paper line needs both accessors because its text may come from the layout or the print
    // settings.
    if (printSetting != nullptr && layout != nullptr) {
        items.push_back(makePrintInfoItemContent(
            "IDS_MAIN_PRINTSETTINGS_PAPERSIZE", confirmPaperText(*printSetting, *layout, nesting)));
    }
    if (printSetting != nullptr) {
        const auto media = printSetting->currentMediaTypeData();
        // With no current media the line is still added, showing its label and an empty value.
        items.push_back(makePrintInfoItemContent("IDS_MAIN_PRINTSETTINGS_MEDIATYPE",
                                                 media ? media->getName() : std::string()));
    }
    if (colorManagement != nullptr && corrections != nullptr) {
        // The loop keeps the returned vector alive until it ends, so its strings can be moved out
        // instead of copied.
        for (auto& line : createItemsFromColorManagement(*colorManagement, *corrections)) {
            items.push_back(std::move(line));
        }
    }
    // The flag has two effects: an extra item in the list and a separate warning message.
    if (crp) {
        items.push_back(
            makePrintInfoItemContent("IDS_PRINT_HLF", ResourceManager::getString("IDS_USE_VALUE")));
        window->setCrpWarningMessage(ResourceManager::getString("IDS_PRINT_MSG_HLF"));
    }
    if (printSetting != nullptr && layout != nullptr) {
        window->setRollPaperWarningMessageIfNecessary(*printSetting, *layout);
    }
    window->setPrintInfoItems(std::move(items));
    return window;
}

std::string
PrintConfirmWindowPresentationModel::makePrintInfoItemContent(const std::string& labelKey,
                                                              const std::string& value) {
    return ResourceManager::getString(labelKey) + " " + value;
}

// Returns nothing without a current colour mode. A monochrome mode gives just the tone line; other
// modes give the mode name, followed by extra lines for driver matching and ICC profiles.
std::vector<std::string> PrintConfirmWindowPresentationModel::createItemsFromColorManagement(
    const model::IColorManagementAccessor& colorManagement,
    const model::ICorrectionSettingsAccessor& corrections) {
    std::vector<std::string> items;
    const auto mode = colorManagement.currentColorMode();
    if (!mode) {
        return items;
    }
    if (mode->getIsMonochrome()) {
        const auto tone = corrections.currentMonochroTone();
        items.push_back(
            makePrintInfoItemContent("IDS_MAIN_CORRECTION_TONE", tone ? tone->getName() : ""));
        return items;
    }
    items.push_back(
        makePrintInfoItemContent("IDS_MAIN_COLORMANAGEMENT_COLORMODE", mode->getName()));
    switch (mode->getId()) {
    case model::ColorModeID::DriverMatching:
        // The rendering intent appears here only while the matching method is enabled; the ICC
        // branch adds it unconditionally.
        if (colorManagement.isMatchingMethodEnable()) {
            items.push_back(confirmMatchingMethodItem(colorManagement));
        }
        break;
    case model::ColorModeID::ICCProfile: {
        const auto profile = colorManagement.currentProfileData();
        std::string shown = profile ? profile->getDescription() : std::string();
        // The file name replaces an empty description, and this must happen before the automatic
        // wrapping below. An automatic profile with no description and the file name a.icc is thus
        // wrapped as a.icc, not as an empty name.
        if (profile && shown.empty()) {
            shown = profile->getFileName();
        }
        // The automatic choice is named with the profile it stands for, the
        // one the job converts with: "Auto (<profile>)".
        if (profile && profile->getIsAuto()) {
            shown = ResourceManager::getString("IDS_MYSETTINGS_AUTO", {shown});
        }
        items.push_back(makePrintInfoItemContent("IDS_MAIN_COLORMANAGEMENT_PRINTERPROFILE", shown));
        items.push_back(confirmMatchingMethodItem(colorManagement));
        break;
    }
    default:
        break;
    }
    return items;
}

// Sets the warning only if the fit-to-roll setting is not hidden, the layout is the
// PresetLayoutOne preset and fit-to-roll is on. Otherwise the property is left as it was.
void PrintConfirmWindowPresentationModel::setRollPaperWarningMessageIfNecessary(
    const model::IPrintSettingAccessor& printSetting, const model::ILayoutAccessor& layout) {
    if (printSetting.fitRollStatus() == model::StateID::Hidden) {
        return;
    }
    const auto type = layout.currentLayoutTypeInfo();
    if (!type || type->getPresetLayoutType() != model::PresetLayoutOne ||
        !printSetting.isFitRoll()) {
        return;
    }
    const auto setting = layout.layoutSetting();
    // Borderless must be both possible and selected; a missing layout setting counts as bordered.
    const bool borderless =
        setting && setting->getCanBorderlessLayout() && setting->getIsBorderlessLayout();
    const char* warning = borderless ? "IDS_MESSAGE_WARNING_IMAGESIZE_LAYOUT_BORDERLESS_FULL"
                                     : "IDS_MESSAGE_WARNING_IMAGESIZE_LAYOUT_FITROLLPAPERWIDTH";
    // The chosen warning is resolved first, then inserted as the argument of the outer message.
    setRollPaperWarningMessage(ResourceManager::getString("IDS_PRINT_MSG_PRINT_ONLY_CURRENTIMAGE",
                                                          {ResourceManager::getString(warning)}));
}

bool PrintConfirmWindowPresentationModel::onWindowClose() {
    isSuccess_ = false;
    return false;
}

// The answer is stored before close(), so it is already set when closing begins.
void PrintConfirmWindowPresentationModel::onOk() {
    isSuccess_ = true;
    close();
}

void PrintConfirmWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

} // namespace qmk::view_model
