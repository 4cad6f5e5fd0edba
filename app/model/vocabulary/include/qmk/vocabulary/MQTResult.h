// Result codes of the layout operations.
#pragma once

#include <cstdint>

namespace qmk {

enum MQTResult : int32_t {
    MQTResultSuccess = 0,
    // Nothing was possible.
    MQTResultNothing = 1,
    // The current page is full and no page can be added.
    MQTResultPageFull = 2,
    // An import would take the image root beyond 100 images.
    MQTResultTooManyImages = 2,
    // The image already has its 100 items.
    MQTResultImageCountLimit = 3,
    // The copies to paste do not fit on the current page.
    MQTResultPasteNotFit = 4,
    // No files, an unknown image, or more items than an image may have.
    MQTResultInvalidParameter = 5,
    // A user file is missing, unreadable or not of its schema.
    MQTResultFileUnreadable = 8,
    // Writing a user file or its folder failed.
    MQTResultDiskWrite = 9,
    MQTResultFavoriteNotApplied = 10,
    MQTResultFavoriteSubstituted = 11,
    // The operation was cancelled (also by the printer).
    MQTResultCancel = 16,
    // The printer could not be reached or did not answer as it should.
    MQTResultPrinterCommunication = 17,
    MQTResultNoPageAdded = 19,
    // The current printer offers no paper a pattern print can use.
    MQTResultNoPatternPrintPaper = 25,
    // The frame-size file is missing, unreadable, off its schema or (the
    // preset file) without entries.
    MQTResultFrameSizeFileUnusable = 26,
    // The image-split file is missing, unreadable, off its schema or without
    // a usable entry.
    MQTResultImageSplitFileUnusable = 27,
    // The frame size that follows the image may not be chosen now.
    MQTResultImageSizeFrameNotAllowed = 28,
    // Not all pages of a layout type could be added.
    MQTResultPagesPartlyAdded = 29,
    // Something drawn lies outside the printable area.
    MQTResultPrintPortions = 46,
    // The gallery wrap's whole preview is larger than the paper can print.
    MQTResultPrintLargerPaper = 59,
    // The import added what it could but left files out (the request names
    // them).
    MQTResultFilesLeftOut = 64,
    // The printer reports that it has stopped and cannot take a print.
    MQTResultPrinterStopped = 65,
    // Nothing on the computer opened the on-line manual's address (the
    // request names the address).
    MQTResultManualNotOpened = 66,
};

} // namespace qmk
