// The main window's print: the checks, the confirmation, the nesting roll
// length and the progress window, and the easy print settings applied after
// a printer change and the first start's questions. One per window.
#pragma once

#include <string>

namespace qmk::view_model {

class MainWindowPresentationModel;

class MainWindowPrintStart {
public:
    explicit MainWindowPrintStart(MainWindowPresentationModel& window)
        : window_(window) {}

    // The checks, then (with "ShowConfirmPrintingWindow" on) the print
    // confirmation, the nesting roll length and the print progress window.
    void startPrint();
    // The confirmation over the main model's accessors; OK keeps the
    // do-not-show box in "ShowConfirmPrintingWindow".
    void openPrintConfirmWindow();
    void closePrintConfirmWindow();
    // The progress window runs one print of a new print mediator; its
    // result is shown once it has closed. A nesting sheet gets its preview
    // length back afterwards.
    void openPrintProgressWindow();
    void closePrintProgressWindow();

    // With easy print settings in use, an automatic ICC profile and a roll
    // bin as the paper source, the media type follows the bin (not for a
    // registered or relation favourite, nor while the area applies them
    // itself).
    void runEasyPrintSettings();
    bool isSelectedUsingProfileAuto() const;
    bool isSelectedRollPaperExceptAuto() const;

private:
    // The colour-reproduction note: the printable uses such an image and the
    // print settings area has it switched on.
    bool isCrpPrint() const;
    // The colour mode converts with a printer profile and none is chosen:
    // the media type and print quality give no automatic one.
    bool isPrinterProfileMissing() const;
    // The file of the printer profile a favourite named that was gone; empty
    // when none was.
    std::string goneFavoriteProfile() const;
    // The nesting sheet's roll length: for the print or for the preview.
    void applyNestingRollPaperSize(bool preview);

    MainWindowPresentationModel& window_;
    // Whether the last print confirmation ended with OK; true while none is
    // asked.
    bool isPrintConfirmed_ = false;
};

} // namespace qmk::view_model
