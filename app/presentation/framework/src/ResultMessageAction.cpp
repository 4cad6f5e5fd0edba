#include "qmk/presentation/framework/ResultMessageAction.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/presentation/framework/ConfirmWindowHandlerPresentationModel.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace qmk::view_model {

namespace {

using Button = MessageBox::Button;
using Image = MessageBox::Image;
using Result = MessageBox::Result;

// Codes shown as another code's message; first match wins.
struct ResultSubstitute {
    MQTResult code;
    MQTResult shownAs;
};
constexpr ResultSubstitute resultTable[] = {
    {MQTResult::ToneCurveFileMalformed, MQTResult::ToneCurveFileUnreadable},
    {MQTResult::FrameSizeFileUnusable, MQTResult::ErrorOccurred},
    {MQTResult::ImageSplitFileUnusable, MQTResult::ErrorOccurred},
    {MQTResult::LayoutNameTaken, MQTResult::FavoriteNameTaken},
    {MQTResult::LayoutNameInvalid, MQTResult::FavoriteNameInvalid},
    {MQTResult::FrameSizeNameInvalid, MQTResult::FavoriteNameInvalid},
    {MQTResult::SavedDataNameInvalid, MQTResult::FavoriteNameInvalid},
};

struct MessageRow {
    MQTResult code;
    const char* messageKey;
    Button buttons;
    bool warning;
    const char* captionKey;
};
constexpr const char* kAppName = "IDS_MAIN_APPNAME";
constexpr const char* kModeTitle = "IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE";
constexpr MessageRow messageTable[] = {
    {MQTResult::TooManyImages, "IDS_MESSAGE_ERR_OVER_FILE_COUNT", Button::OK, false, kAppName},
    {MQTResult::PasteNotFit, "IDS_MESSAGE_ERR_OVER_IMAGESLOT_COUNT", Button::OK, false, kAppName},
    {MQTResult::DiskFull, "IDS_MAIN_ERROR_DISC_CAPACITY", Button::OK, false, kAppName},
    {MQTResult::DiskWrite, "IDS_MESSAGE_ERR_DISK_WRITE", Button::OK, false, kAppName},
    {MQTResult::FavoriteNotApplied, "IDS_MESSAGE_WARNING_TEMPLATE_NOT_SETTING", Button::YesNo, true,
     kAppName},
    {MQTResult::FetchImagesQuestion, "IDS_MESSAGE_CHECK_RWL_DOWNLOAD_IMAGE", Button::OKCancel,
     false, kAppName},
    {MQTResult::DropDevelopedImagesQuestion, "IDS_MESSAGE_CHECK_JPEG_TIFF_DELETE", Button::OKCancel,
     false, kAppName},
    {MQTResult::ToneCurveFileUnreadable, "IDS_MESSAGE_ERR_CURVES_FILE", Button::OK, false,
     kAppName},
    {MQTResult::PrinterCommunication, "IDS_MESSAGE_WARNING_PRINTER_COMN", Button::OK, false,
     kAppName},
    {MQTResult::PrintFailed, "IDS_MESSAGE_ERR_PRINT_MEMORY", Button::OK, false, kAppName},
    {MQTResult::NoPageAdded, "IDS_MESSAGE_ERR_OVER_FILE_COUNT", Button::OK, false, kAppName},
    {MQTResult::BorderlessPlainPaperQuestion, "IDS_MESSAGE_WARNING_PRINT_BORDERLESS",
     Button::OKCancel, false, kAppName},
    {MQTResult::BlackBackgroundPlainPaperQuestion, "IDS_MESSAGE_WARNING_PRINT_BACKGROUND_BLACK",
     Button::OKCancel, false, kAppName},
    {MQTResult::MarginFirstQuestion, "IDS_MESSAGE_WARNING_PRINT_MARGIN_1", Button::OKCancel, false,
     kAppName},
    {MQTResult::MarginSecondQuestion, "IDS_MESSAGE_WARNING_PRINT_MARGIN_2", Button::OKCancel, false,
     kAppName},
    {MQTResult::MonochromeMediaQuestion, "IDS_MESSAGE_WARNING_PRINT_MONOCHROMEMEDIA",
     Button::OKCancel, false, kAppName},
    {MQTResult::NoPatternPrintPaper, "IDS_MESSAGE_ERR_CANNOT_PATTERNPRINT_MEDIATYPE", Button::OK,
     false, kAppName},
    {MQTResult::ImageSizeFrameNotAllowed, "IDS_MESSAGE_INFO_CANNOT_APPLY_BASED_ON_IMAGE_SIZE",
     Button::OK, false, kAppName},
    {MQTResult::ErrorOccurred, "IDS_MESSAGE_ERR_ERROR_OCCURRED", Button::OK, false, kAppName},
    {MQTResult::UpdatePaperInfoQuestion, "IDS_MESSAGE_QUESTION_UPDATE_PAPER_INFO", Button::YesNo,
     false, kAppName},
    {MQTResult::TooManyFavorites, "IDS_MESSAGE_WARNING_FAVORITES_COUNT", Button::OK, false,
     kAppName},
    {MQTResult::FavoriteNameInvalid, "IDS_MESSAGE_WARNING_FAVORITES_NAME", Button::OK, false,
     kAppName},
    {MQTResult::FavoriteNameTaken, "IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", Button::OK, false,
     kAppName},
    {MQTResult::TooManyLayouts, "IDS_MESSAGE_WARNING_TEMPLATE_COUNT", Button::OK, false, kAppName},
    {MQTResult::LayoutChangeRefused, "IDS_MESSAGE_ERR_CANNOT_LAYOUTCHANGE", Button::OK, false,
     kAppName},
    {MQTResult::AddPrinterQuestion, "IDS_MESSAGE_QUESTION_ADD_PRINTER", Button::OKCancel, false,
     kAppName},
    {MQTResult::PrinterNotRegistered, "IDS_MESSAGE_ERR_PRINTER_NOT_REGISTERED", Button::OK, false,
     kAppName},
    {MQTResult::PaperNameTaken, "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_SAME", Button::OK, false,
     kAppName},
    {MQTResult::PaperNameIllegalCharacter, "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_ILLEGALCHAR",
     Button::OK, false, kAppName},
    {MQTResult::ValueOutOfRange, "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR", Button::OK, false,
     kAppName},
    {MQTResult::DropChangesQuestion, "IDS_MESSAGE_WARNING_CONFIRM_DELETE_MODIFIED_SETTINGS",
     Button::OKCancel, true, kAppName},
    {MQTResult::FunctionDisabled, "IDS_MESSAGE_ERR_DISABLED_FUNCTION", Button::OK, false, kAppName},
    {MQTResult::PrintPortions, "IDS_MESSAGE_WARNING_PRINT_PORTIONS", Button::OKCancel, false,
     kAppName},
    {MQTResult::TooManyPaperSizes, "IDS_MESSAGE_WARNING_CUSTOMPAPERSETTING_LIMMIT", Button::OK,
     false, kAppName},
    {MQTResult::FirstStepsGuideQuestion, "IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION",
     Button::YesNo, false, kAppName},
    {MQTResult::ColorModeChanged, "IDS_MESSAGE_ERR_PRINT_COLORMODE", Button::OK, false, kAppName},
    {MQTResult::ExitApplication, "IDS_MESSAGE_ERR_EXIT_QMK", Button::OK, false, kAppName},
    {MQTResult::NestingStarted, "IDS_MESSAGE_WARNING_MODE_CHANGE", Button::OK, false, kModeTitle},
    {MQTResult::NestingEnded, "IDS_MESSAGE_WARNING_MODE_END", Button::OK, false, kModeTitle},
    {MQTResult::TooManyFrameSizes, "IDS_MESSAGE_WARNING_CUSTOMFRAMESETTING_LIMIT", Button::OK,
     false, kAppName},
    {MQTResult::HrpPreventedByPreview, "IDS_MESSAGE_WARNING_GALLERYWRAP_PREVIEW_PREVENT_HDR",
     Button::OK, false, kAppName},
    {MQTResult::GalleryWrapChanged, "IDS_MESSAGE_WARNING_MODE_CHANGE_LOSE_EDITS", Button::OKCancel,
     false, kModeTitle},
    {MQTResult::ImagesNotChecked, "IDS_MESSAGE_WARNING_NOT_CHECK_IMAGE", Button::OK, false,
     "IDS_MAIN_MENU_DISPLAY_THUMBNAIL"},
    {MQTResult::PrintLargerPaper, "IDS_MESSAGE_WARNING_PRINT_LARGER_PAPER", Button::OKCheck, false,
     kAppName},
    {MQTResult::LayoutPluginInUse, "IDS_MESSAGE_ERR_USE_LAYOUT_PLUGIN", Button::OK, false,
     kAppName},
    {MQTResult::ModeNeedsPreviewChange, "IDS_MESSAGE_WARNING_GALLERYWRAP_CHANGE_PREVIEW_HDR",
     Button::OK, false, kAppName},
    {MQTResult::ApplyLayoutQuestion, "IDS_MESSAGE_QUESTION_LAYOUT_APPLY_TYPE", Button::OKCancel,
     false, kAppName},
    {MQTResult::AddPageLimited, "IDS_MESSAGE_INFORMATION_ADD_PAGE_LIMITED", Button::OK, false,
     kAppName},
    {MQTResult::FilesLeftOut, "IDS_MESSAGE_ERR_FILES_LEFT_OUT", Button::OK, false, kAppName},
    {MQTResult::PrinterStopped, "IDS_MESSAGE_WARNING_PRINTER_STOPPED", Button::OK, false, kAppName},
    {MQTResult::PrinterProfileMissing, "IDS_MESSAGE_ERR_PRINTER_PROFILE_MISSING", Button::OK, false,
     kAppName},
    {MQTResult::PrinterProfileUnreadable, "IDS_MESSAGE_ERR_PRINT_PRINTER_PROFILE_UNREADABLE",
     Button::OK, false, kAppName},
    {MQTResult::CustomPaperSizesNotSaved, "IDS_MESSAGE_ERR_CUSTOM_PAPER_SIZES_NOT_SAVED",
     Button::OK, false, kAppName},
    {MQTResult::PrintHistoryNotSaved, "IDS_MESSAGE_ERR_PRINT_HISTORY_NOT_SAVED", Button::OK, false,
     kAppName},
    {MQTResult::ManualNotOpened, "IDS_MESSAGE_ERR_MANUAL_NOT_OPENED", Button::OK, false, kAppName},
};

// The questions shown in the confirm window with a check box that turns
// them off: the preference (true shows the window; the tick stores false)
// and the answer given without showing anything.
struct OptionalRow {
    MQTResult code;
    const char* preferenceKey;
    Result resultWhenHidden;
};
// The caller of this question reads its switch itself: it is never
// suppressed here, but its tick is stored.
constexpr std::string_view kRegisteredLayoutApplyKey = "ShowConfirmRegisteredLayoutApply";
constexpr OptionalRow messageOptionalTable[] = {
    {MQTResult::FetchImagesQuestion, "ShowConfirmImportingFromRWLWindow", Result::OK},
    {MQTResult::FirstStepsGuideQuestion, "ShowConfirmFirststepWindow", Result::No},
    {MQTResult::NestingStarted, "ShowConfirmLayoutModeChangeWindow", Result::OK},
    {MQTResult::NestingEnded, "ShowConfirmLayoutModeChangeWindow", Result::OK},
    {MQTResult::GalleryWrapChanged, "ShowConfirmLayoutModeChangeGWWindow", Result::OK},
    {MQTResult::ImagesNotChecked, "ShowConfirmNotCheckPrintImageWindow", Result::OK},
    {MQTResult::ApplyLayoutQuestion, "ShowConfirmRegisteredLayoutApply", Result::None},
};

MQTResult substitute(MQTResult result) {
    for (const ResultSubstitute& entry : resultTable) {
        if (entry.code == result) {
            return entry.shownAs;
        }
    }
    return result;
}

const MessageRow* messageRow(MQTResult code) {
    for (const MessageRow& row : messageTable) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

std::string resourceText(const char* key) {
    return model::ResourceManager::getString(key);
}

std::string resourceText(const char* key, const std::vector<std::string>& arguments) {
    return model::ResourceManager::getString(key, arguments);
}

const OptionalRow* optionalRow(MQTResult code) {
    for (const OptionalRow& row : messageOptionalTable) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

// The standard store, or null while none is registered (a start-up that
// has not run yet): then every switch reads false and nothing is stored.
common::Preferences* standardPreferences() {
    try {
        return common::Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// The two buttons of a question and what each answers.
struct ConfirmButtons {
    const char* firstKey;
    const char* secondKey; // null: one button
    Result first;
    Result second;
    int cancelButton;
};

ConfirmButtons confirmButtonsFor(Button buttons) {
    switch (buttons) {
    case Button::OK:
        return {"IDS_ANY_OK", nullptr, Result::OK, Result::Cancel, 0};
    case Button::YesNo:
        // No is an answer of its own, not a cancel button; the close box
        // and Escape answer No, as any way out but Yes does.
        return {"IDS_ANY_YES", "IDS_ANY_NO", Result::Yes, Result::No, 0};
    case Button::OKCheck:
        return {"IDS_ANY_OK", "IDS_CHECK_BUTTON", Result::OK, Result::Check, 0};
    case Button::OKCancel:
    case Button::YesNoCancel:
        break;
    }
    return {"IDS_ANY_OK", "IDS_ANY_CANCEL", Result::OK, Result::Cancel, 2};
}

// Shows the code's question in the confirm window when it is one; the
// answer when it handled the code.
std::optional<Result> showConfirmWindowIfNeeds(VisualPresentationModel* parent, MQTResult code,
                                               const std::string& text, const std::string& caption,
                                               Button buttons,
                                               ConfirmToApplyRegisteredLayoutOption* option) {
    const OptionalRow* row = optionalRow(code);
    if (row && row->preferenceKey[0] != '\0') {
        common::Preferences* preferences = standardPreferences();
        const bool showWindow = preferences && preferences->getBoolValue(row->preferenceKey);
        if (!showWindow && row->preferenceKey != kRegisteredLayoutApplyKey) {
            return row->resultWhenHidden;
        }
        auto* handler = ConfirmWindowHandlerPresentationModel::getInstance();
        if (!handler) {
            return Result::None;
        }
        const ConfirmButtons chosen = confirmButtonsFor(buttons);
        bool checked = false;
        const int answer =
            handler->show(parent, text, caption, resourceText(chosen.firstKey),
                          chosen.secondKey ? resourceText(chosen.secondKey) : std::string(),
                          resourceText("IDS_GUIDEPAGENAVIGATION_MSG_HIDEDIALOG"), 1,
                          chosen.cancelButton, true, checked, option);
        const Result result = answer == 1 ? chosen.first : chosen.second;
        if (result != Result::Cancel && preferences) {
            // Ticking the box turns the window off for later.
            preferences->setValue(row->preferenceKey, !checked);
        }
        return result;
    }
    if (buttons == Button::OKCheck) {
        auto* handler = ConfirmWindowHandlerPresentationModel::getInstance();
        if (!handler) {
            return Result::None;
        }
        bool checked = false;
        const int answer = handler->show(parent, text, caption, resourceText("IDS_ANY_OK"),
                                         resourceText("IDS_CHECK_BUTTON"), std::string(), 2, 0,
                                         false, checked, option);
        return answer == 1 ? Result::OK : Result::Check;
    }
    return std::nullopt;
}

// The line naming a refused save's file and the system's reason.
std::string refusedSaveLine(const platform::AtomicFile::Failure& refused) {
    const std::string reason = refused.error != 0 ? std::strerror(refused.error) : "unknown error";
    return "\n\n" + resourceText("IDS_MESSAGE_ERR_DISK_WRITE_FILE", {refused.path, reason});
}

// A message of a save the disk refused (a file, the paper sizes of the
// user's own) names the file and the system's reason on a line of its own, when the refused save is
// known: the given one, else the last save's when it failed.
std::string withRefusedSave(MQTResult code, std::string text,
                            std::optional<platform::AtomicFile::Failure> refused = {}) {
    if (code != MQTResult::DiskWrite && code != MQTResult::CustomPaperSizesNotSaved) {
        return text;
    }
    if (!refused) {
        refused = platform::AtomicFile::takeLastFailure();
    }
    return refused ? text + refusedSaveLine(*refused) : text;
}

Result showMessage(VisualPresentationModel* parent, MQTResult code, const MessageRow& row,
                   const std::string& text, const std::string& caption,
                   ConfirmToApplyRegisteredLayoutOption* option) {
    if (auto handled = showConfirmWindowIfNeeds(parent, code, text, caption, row.buttons, option)) {
        return *handled;
    }
    return MessageBox::show(parent, text, std::string(), row.buttons,
                            row.warning ? Image::Warning : Image::None, Result::None);
}

} // namespace

Result ResultMessageAction::showErrorMessageIfNecessary(VisualPresentationModel* parent,
                                                        MQTResult result) {
    return showErrorMessageIfNecessary(parent, result, {}, nullptr);
}

Result
ResultMessageAction::showErrorMessageIfNecessary(VisualPresentationModel* parent, MQTResult result,
                                                 const std::vector<std::string>& arguments,
                                                 ConfirmToApplyRegisteredLayoutOption* option) {
    const MQTResult code = substitute(result);
    const MessageRow* row = messageRow(code);
    if (!row) {
        return Result::None;
    }
    return showMessage(parent, code, *row,
                       withRefusedSave(code, resourceText(row->messageKey, arguments)),
                       resourceText(row->captionKey), option);
}

Result ResultMessageAction::showErrorMessageIfNecessary(VisualPresentationModel* parent,
                                                        MQTResult first, MQTResult second) {
    return showErrorMessageIfNecessary(parent, first, second, {}, nullptr);
}

Result ResultMessageAction::showErrorMessageIfNecessary(
    VisualPresentationModel* parent, MQTResult first, MQTResult second,
    const std::vector<std::string>& arguments, ConfirmToApplyRegisteredLayoutOption* option) {
    const MQTResult firstCode = substitute(first);
    const MessageRow* firstRow = messageRow(firstCode);
    const MessageRow* secondRow = messageRow(substitute(second));
    if (!firstRow || !secondRow) {
        return Result::None;
    }
    const std::string text =
        withRefusedSave(firstCode, resourceText(firstRow->messageKey, arguments) + "\n" +
                                       resourceText(secondRow->messageKey, arguments));
    return showMessage(parent, firstCode, *firstRow, text, resourceText(firstRow->captionKey),
                       option);
}

unsigned long long ResultMessageAction::markSaves() {
    return platform::AtomicFile::saveCount();
}

Result ResultMessageAction::showRefusedSave(VisualPresentationModel* parent,
                                            unsigned long long mark) {
    const MessageRow* row = messageRow(MQTResult::DiskWrite);
    if (!row) {
        return Result::None;
    }
    return showMessage(parent, MQTResult::DiskWrite, *row,
                       withRefusedSave(MQTResult::DiskWrite, resourceText(row->messageKey),
                                       platform::AtomicFile::firstFailureSince(mark)),
                       resourceText(row->captionKey), nullptr);
}

Result ResultMessageAction::showRefusedSave(VisualPresentationModel* parent, MQTResult code,
                                            const std::string& file, int error) {
    const MessageRow* row = messageRow(code);
    if (!row) {
        return Result::None;
    }
    std::string text = resourceText(row->messageKey);
    if (!file.empty()) {
        text += refusedSaveLine({file, error});
    }
    return showMessage(parent, code, *row, text, resourceText(row->captionKey), nullptr);
}

Result ResultMessageAction::showConfirmToApplyRegisteredLayoutDialog(
    VisualPresentationModel* parent, MQTResult result, bool enableApplyToAllPages,
    bool enableAddNewPages, bool* applyToAllPages, bool* addNewPages) {
    ConfirmToApplyRegisteredLayoutOption option;
    option.firstRadioButtonTitle = resourceText("IDS_MESSAGE_QUESTION_LAYOUT_APPLY_ALL_PAGES");
    option.secondRadioButtonTitle = resourceText("IDS_MESSAGE_QUESTION_LAYOUT_ADD_NEW_PAGES");
    option.isSelectedFirstRadioButton = applyToAllPages && *applyToAllPages;
    option.isSelectedSecondRadioButton = addNewPages && *addNewPages;
    option.isEnableFirstRadioButton = enableApplyToAllPages;
    option.isEnableSecondRadioButton = enableAddNewPages;
    const Result answer = showErrorMessageIfNecessary(parent, result, {}, &option);
    if (answer == Result::OK) {
        if (applyToAllPages) {
            *applyToAllPages = option.isSelectedFirstRadioButton;
        }
        if (addNewPages) {
            *addNewPages = option.isSelectedSecondRadioButton;
        }
    }
    return answer;
}

} // namespace qmk::view_model
