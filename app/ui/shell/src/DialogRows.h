// The dialogs made of rows, which one builder (InterfaceRows) makes into
// widgets: the printer's status, the layout register, the index layout
// and the roll paper options, the progress of a long task, the privacy
// policy, the preferences' window of three pages, the choice of a paper
// type for each input bin, the registration marks, the two image edit
// dialogs, the search and removal of printers, the custom print
// qualities, the CRP settings, the lists of paper and frame sizes and their
// edit dialogs, the print's confirmation and progress, the favourites' names, the
// confirmations and the preferences' pages.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"

namespace qmk::ui {

struct DialogRows {
    static InterfaceTable printerStatusWindow();
    static InterfaceTable layoutRegisterWindow();
    static InterfaceTable indexLayoutSettingsWindow();
    static InterfaceTable rollPaperOptionWindow();
    static InterfaceTable progressWindow();
    static InterfaceTable privacyPolicyWindow();
    static InterfaceTable otherSettingsWindow();
    static InterfaceTable paperSizeEditWindow();
    static InterfaceTable gwFrameSizeEditWindow();
    static InterfaceTable printCheckWindow();
    static InterfaceTable printProgressWindow();
    static InterfaceTable addFavoriteSettingWindow();
    static InterfaceTable favoriteRegisterWindow();
    static InterfaceTable confirmWindow();
    static InterfaceTable configurationInfo();
    static InterfaceTable otherSettingsInfo();
    static InterfaceTable layoutSettingsInfo();
    static InterfaceTable selectMediaTypeWindow();
    static InterfaceTable registrationMarksWindow();
    static InterfaceTable trimSettingWindow();
    static InterfaceTable gwImageEditWindow();
    static InterfaceTable printerSearchWindow();
    static InterfaceTable printerRemoveWindow();
    static InterfaceTable customPrintQualityWindow();
    static InterfaceTable crpSettingWindow();
    static InterfaceTable paperSizeSettingWindow();
    static InterfaceTable gwFrameSizeSettingWindow();
};

} // namespace qmk::ui
