// Result codes of the model's operations and the questions the presentation
// asks through them. The values are stored and exchanged (favourite and
// history records, the print task, the message table): they never change.
// The message key beside a value is the text the presentation shows for it;
// a value without one shows nothing.
#pragma once

#include <cstdint>

namespace qmk {

enum class MQTResult : int32_t {
    Success = 0,
    // Nothing was possible (no target, no change).
    Nothing = 1,
    // The current page is full and no page can be added.
    // "IDS_MESSAGE_ERR_OVER_FILE_COUNT"
    PageFull = 2,
    // An import would take the image root beyond its image limit: the same
    // code and message as a full page, which the callers tell apart by the
    // operation they ran.
    TooManyImages = PageFull,
    // The image already has its full number of items.
    ImageCountLimit = 3,
    // The copies to paste do not fit on the current page.
    // "IDS_MESSAGE_ERR_OVER_IMAGESLOT_COUNT"
    PasteNotFit = 4,
    // No files, an unknown image, more items than an image may have, or
    // nothing to print.
    InvalidParameter = 5,
    // Too little free disk space for the print's spool data.
    // "IDS_MAIN_ERROR_DISC_CAPACITY"
    DiskFull = 7,
    // A user file is missing, unreadable or not of its schema.
    FileUnreadable = 8,
    // Writing a user file or its folder failed.
    // "IDS_MESSAGE_ERR_DISK_WRITE"
    DiskWrite = 9,
    // A favourite or history record cannot be applied.
    // "IDS_MESSAGE_WARNING_TEMPLATE_NOT_SETTING"
    FavoriteNotApplied = 10,
    // A favourite was applied with a replaced value.
    FavoriteSubstituted = 11,
    // The question whether to fetch the images again from the host
    // application. "IDS_MESSAGE_CHECK_RWL_DOWNLOAD_IMAGE"
    FetchImagesQuestion = 12,
    // The question whether to drop the developed JPEG and TIFF images.
    // "IDS_MESSAGE_CHECK_JPEG_TIFF_DELETE"
    DropDevelopedImagesQuestion = 13,
    // A tone-curve file cannot be read. "IDS_MESSAGE_ERR_CURVES_FILE"
    ToneCurveFileUnreadable = 14,
    // A tone-curve file is malformed (shown as an unreadable one).
    ToneCurveFileMalformed = 15,
    // The operation was cancelled (also by the printer).
    Cancel = 16,
    // The printer could not be reached or did not answer as it should.
    // "IDS_MESSAGE_WARNING_PRINTER_COMN"
    PrinterCommunication = 17,
    // A print failed for any other reason. "IDS_MESSAGE_ERR_PRINT_MEMORY"
    PrintFailed = 18,
    // No page can be added, or the page of a free-arrangement layout is full.
    // "IDS_MESSAGE_ERR_OVER_FILE_COUNT"
    NoPageAdded = 19,
    // The print checks' questions, each answered with OK or Cancel.
    // "IDS_MESSAGE_WARNING_PRINT_BORDERLESS"
    BorderlessPlainPaperQuestion = 20,
    // "IDS_MESSAGE_WARNING_PRINT_BACKGROUND_BLACK"
    BlackBackgroundPlainPaperQuestion = 21,
    // "IDS_MESSAGE_WARNING_PRINT_MARGIN_1"
    MarginFirstQuestion = 22,
    // "IDS_MESSAGE_WARNING_PRINT_MARGIN_2"
    MarginSecondQuestion = 23,
    // "IDS_MESSAGE_WARNING_PRINT_MONOCHROMEMEDIA"
    MonochromeMediaQuestion = 24,
    // The current printer offers no paper a pattern print can use.
    // "IDS_MESSAGE_ERR_CANNOT_PATTERNPRINT_MEDIATYPE"
    NoPatternPrintPaper = 25,
    // The frame-size file is missing, unreadable, off its schema or (the
    // preset file) without entries. Shown as ErrorOccurred.
    FrameSizeFileUnusable = 26,
    // The image-split file is missing, unreadable, off its schema or without
    // a usable entry. Shown as ErrorOccurred.
    ImageSplitFileUnusable = 27,
    // The frame size that follows the image may not be chosen now.
    // "IDS_MESSAGE_INFO_CANNOT_APPLY_BASED_ON_IMAGE_SIZE"
    ImageSizeFrameNotAllowed = 28,
    // Not all pages of a layout type could be added.
    PagesPartlyAdded = 29,
    // "IDS_MESSAGE_ERR_ERROR_OCCURRED"
    ErrorOccurred = 30,
    // "IDS_MESSAGE_QUESTION_UPDATE_PAPER_INFO"
    UpdatePaperInfoQuestion = 31,
    // "IDS_MESSAGE_WARNING_FAVORITES_COUNT"
    TooManyFavorites = 32,
    // "IDS_MESSAGE_WARNING_FAVORITES_NAME"
    FavoriteNameInvalid = 33,
    // "IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME" (the name argument filled in)
    FavoriteNameTaken = 34,
    // "IDS_MESSAGE_WARNING_TEMPLATE_COUNT"
    TooManyLayouts = 35,
    // Shown as FavoriteNameInvalid.
    LayoutNameInvalid = 36,
    // Shown as FavoriteNameTaken.
    LayoutNameTaken = 37,
    // "IDS_MESSAGE_ERR_CANNOT_LAYOUTCHANGE"
    LayoutChangeRefused = 38,
    // "IDS_MESSAGE_QUESTION_ADD_PRINTER"
    AddPrinterQuestion = 39,
    // "IDS_MESSAGE_ERR_PRINTER_NOT_REGISTERED"
    PrinterNotRegistered = 40,
    // "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_SAME"
    PaperNameTaken = 41,
    // "IDS_MESSAGE_WARNING_CUSTOMPAPERNAME_ILLEGALCHAR"
    PaperNameIllegalCharacter = 42,
    // "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR"
    ValueOutOfRange = 43,
    // "IDS_MESSAGE_WARNING_CONFIRM_DELETE_MODIFIED_SETTINGS"
    DropChangesQuestion = 44,
    // "IDS_MESSAGE_ERR_DISABLED_FUNCTION"
    FunctionDisabled = 45,
    // Something drawn lies outside the printable area.
    // "IDS_MESSAGE_WARNING_PRINT_PORTIONS"
    PrintPortions = 46,
    // "IDS_MESSAGE_WARNING_CUSTOMPAPERSETTING_LIMMIT"
    TooManyPaperSizes = 47,
    // "IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION"
    FirstStepsGuideQuestion = 48,
    // "IDS_MESSAGE_ERR_PRINT_COLORMODE"
    ColorModeChanged = 49,
    // "IDS_MESSAGE_ERR_EXIT_QMK"
    ExitApplication = 50,
    // Shown as FavoriteNameInvalid.
    SavedDataNameInvalid = 51,
    // "IDS_MESSAGE_WARNING_MODE_CHANGE"
    NestingStarted = 52,
    // "IDS_MESSAGE_WARNING_MODE_END"
    NestingEnded = 53,
    // "IDS_MESSAGE_WARNING_CUSTOMFRAMESETTING_LIMIT"
    TooManyFrameSizes = 54,
    // Shown as FavoriteNameInvalid.
    FrameSizeNameInvalid = 55,
    // "IDS_MESSAGE_WARNING_GALLERYWRAP_PREVIEW_PREVENT_HDR"
    HrpPreventedByPreview = 56,
    // "IDS_MESSAGE_WARNING_MODE_CHANGE_LOSE_EDITS"
    GalleryWrapChanged = 57,
    // "IDS_MESSAGE_WARNING_NOT_CHECK_IMAGE"
    ImagesNotChecked = 58,
    // The gallery wrap's whole preview is larger than the paper can print.
    // "IDS_MESSAGE_WARNING_PRINT_LARGER_PAPER"
    PrintLargerPaper = 59,
    // "IDS_MESSAGE_ERR_USE_LAYOUT_PLUGIN"
    LayoutPluginInUse = 60,
    // "IDS_MESSAGE_WARNING_GALLERYWRAP_CHANGE_PREVIEW_HDR"
    ModeNeedsPreviewChange = 61,
    // "IDS_MESSAGE_QUESTION_LAYOUT_APPLY_TYPE"
    ApplyLayoutQuestion = 62,
    // "IDS_MESSAGE_INFORMATION_ADD_PAGE_LIMITED"
    AddPageLimited = 63,
    // The import added what it could but left files out (the request names
    // them). "IDS_MESSAGE_ERR_FILES_LEFT_OUT"
    FilesLeftOut = 64,
    // The printer reports that it has stopped and cannot take a print.
    // "IDS_MESSAGE_WARNING_PRINTER_STOPPED"
    PrinterStopped = 65,
    // Nothing on the computer opened the on-line manual's address (the
    // request names the address). "IDS_MESSAGE_ERR_MANUAL_NOT_OPENED"
    ManualNotOpened = 66,
    // The colour mode converts with a printer profile and the media type and
    // print quality chosen give none (nor is another chosen).
    // "IDS_MESSAGE_ERR_PRINTER_PROFILE_MISSING"
    PrinterProfileMissing = 67,
    // The colour mode converts with the chosen printer profile and its file
    // cannot be read as one (gone, damaged, or of other colours): nothing
    // was sent to the printer. "IDS_MESSAGE_ERR_PRINT_PRINTER_PROFILE_UNREADABLE"
    PrinterProfileUnreadable = 68,
    // The paper sizes of the user's own were taken but their file could not
    // be written: they last until the program quits.
    // "IDS_MESSAGE_ERR_CUSTOM_PAPER_SIZES_NOT_SAVED"
    CustomPaperSizesNotSaved = 69,
    // A print ended and its entry in the print history could not be written.
    // "IDS_MESSAGE_ERR_PRINT_HISTORY_NOT_SAVED"
    PrintHistoryNotSaved = 70,
};

// The stored number of a result (the print history keeps it).
constexpr int32_t codeOf(MQTResult result) {
    return static_cast<int32_t>(result);
}

} // namespace qmk
