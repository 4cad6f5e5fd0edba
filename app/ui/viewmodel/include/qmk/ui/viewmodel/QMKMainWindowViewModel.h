// The main window with the states only the screen has: the copies text the
// copies field writes (read as a number into numberOfCopy; made from the
// number once, when the view model is made), whether the paper information
// under the preview is hidden (NO for the whole-page zoom preset 1, YES for
// any other, NO until the tool bar's preset first changes or the tool bar is
// replaced) and the step of the window's numeric controls (1.0). These are
// not in the key table: observe "numberOfCopyString" and
// "isPreviewPaperInfoHidden" by name. A printer list that lacks the current
// printer is announced once more right after the next currentPrinter.
#pragma once

#include "qmk/ui/viewmodel/QMKMainWindowViewModelBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qmk::ui {

class QMKMainWindowViewModel : public QMKMainWindowViewModelBase {
public:
    QMKMainWindowViewModel();
    ~QMKMainWindowViewModel() override;

    // The generated initialiser, then the tool bar's preset watched (nothing
    // delivered now) and the copies text made from numberOfCopy.
    void initWithPresentationModel(const std::shared_ptr<PresentationModelType>& pm);

    const std::optional<std::string>& numberOfCopyString() const { return numberOfCopyString_; }
    // Announced around storing, changed or not; its number then goes to
    // setNumberOfCopy.
    void setNumberOfCopyString(std::optional<std::string> text);

    bool isPreviewPaperInfoHidden() const { return isPreviewPaperInfoHidden_; }
    // Announced and stored when it differs.
    void setIsPreviewPaperInfoHidden(bool hidden);

    double incrementConstant() const { return 1.0; }

    // The number a copies text gives: white space skipped, an optional sign,
    // the decimal digits up to the first other character, held to the range
    // of an int; 0 without digits. The same in every locale.
    static int32_t intValueOfText(const std::optional<std::string>& text);

    void didChangeValueForKey(std::string_view key) override;

private:
    // Tells the window of every change of the watched tool bar's preset.
    class ZoomPresetWatch : public ViewModelObserver {
    public:
        explicit ZoomPresetWatch(QMKMainWindowViewModel& window)
            : window_(window) {}
        void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

    private:
        QMKMainWindowViewModel& window_;
    };

    // Moves the watch to the tool bar held now.
    void watchToolBar();
    void unwatchToolBar();
    void updatePaperInfoHidden();

    std::optional<std::string> numberOfCopyString_;
    bool isPreviewPaperInfoHidden_ = false;
    // A printer list arrived without the current printer: told again after
    // the next current printer.
    bool needsToResetRegisteredPrinterItems_ = false;
    ZoomPresetWatch zoomPresetWatch_;
    std::weak_ptr<QMKToolBarAreaViewModel> watchedToolBar_;
};

} // namespace qmk::ui
