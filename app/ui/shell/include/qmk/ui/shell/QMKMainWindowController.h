// The main window's controller: the preview with the tool bar and the
// thumbnail strip on the left of a split view, the settings panels on its
// right behind a close bar. It arranges the strip at the left (layout 0), at
// the bottom (any value but 0 and 2) or at the right (2) of the preview as
// the view model's "currentLayout" says, selecting exactly one of the three
// layout buttons, and keeps a collapsed strip collapsed. The right-hand
// area's width is remembered before each collapse and at closing
// ("MainWindowRightAreaWidth"); the divider is placed from it once, at the
// first showing with the area expanded (or at the first expansion after),
// never so far left that the preview loses its minimum width. The window's
// frame is read when it loads and stored at closing ("MainWindowFrame",
// saveGeometry in Base64; what is no saved frame, and a frame that lies off
// every screen, leave the interface file's frame).
//
// Menus: every menu item names its action; its enabled state follows the
// view model's keys on every change and is off for all while the window is
// minimised; the two area switches show their deployed state as checks.
// The Delete key of the strip or the tone curve ("MQTPushDeleteKeyEvent")
// deletes the slot; "MQTMainWindowWillClose" is posted as the window closes.
// Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKMainWindowControllerBase.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QMouseEvent;
class QSplitter;
class QWidget;

namespace qmk::ui {

class MQTCloseBarButton;
class MQTSelectButton;
class ThumbnailAreaControllerInterface;

class QMKMainWindowController : public QMKMainWindowControllerBase, public ViewModelObserver {
public:
    QMKMainWindowController();
    ~QMKMainWindowController() override;

    // ---- actions of its own ----
    void copyImageSlot();
    void pasteImageSlot();
    void deleteImageSlot();
    // The layout button's tag: 0 left, 1 bottom, 2 right.
    void changeWindowLayout(int tag);
    // The thumbnail menu's item: tag 0 deletes the thumbnail.
    void thumbnailMenuDidSelect(int tag);
    void deleteKeyPush(const QString& notificationName);
    void windowDidChangeScreenProfile();
    bool performAction(std::string_view name) override;
    // Every action off while minimised; then the window's own rules, then the base's.
    bool validateAction(std::string_view name) const override;
    // The deployed state of the two area switches; none for other actions.
    std::optional<bool> menuItemState(std::string_view action) const;
    // The enabled and checked states of every menu item read again.
    void updateMenuItems();

    // The thumbnail strip's context menu: only for a right-button press and
    // while the view model does not hide it.
    std::unique_ptr<QMenu> menuForThumbnailIndex(int index, const QMouseEvent& event);
    // The preview area's view takes the focus.
    void viewControllerChangeFristResponder();

    // ---- the layout and the split view ----
    void currentLayoutChanged();
    int currentLayout() const;
    void saveRightViewDeployedWidthIfNeeds();
    void setUpSplitViewIfNeeds();
    double rightViewDeployedWidth() const { return rightViewDeployedWidth_; }
    bool isRightViewDeployedOnce() const { return isRightViewDeployedOnce_; }
    // Where divider 0 was asked to go last (none before).
    std::optional<int> requestedDividerPosition() const { return requestedDivider_; }
    bool isRightAreaDeployed() const;
    void setRightAreaDeployed(bool deployed);
    // Divider 0 hides and cannot be dragged while the right area is collapsed.
    bool shouldHideDivider() const { return !isRightAreaDeployed(); }
    // File > Print Settings: the settings area expanded, its print settings
    // scrolled into sight and the media type pop-up given the keys.
    void revealPrintSettings();

    // Posts "MQTMainWindowWillClose", saves the frame and the width, then
    // closes the window.
    void close();
    // Stores the frame and the right-hand area's width and saves the stores
    // (what quitting keeps without closing the window).
    void saveWindowState();

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void windowDidLoad() override;
    void windowDidShowFirstTime() override;
    void modelObjectDidChange() override;
    void actionDidRun() override { updateMenuItems(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ThumbnailAreaControllerInterface* thumbnailArea() const;
    void updateWindowLayout();
    void rightAreaDeployedChanged(bool deployed);
    void observeModel(const std::shared_ptr<QMKObjectViewModel>& viewModel);
    void paintPreviewInfoArea(const std::any& color);
    int rightAreaWidth() const;
    QWidget* outletWidget(const char* name) const;

    std::weak_ptr<QMKObjectViewModel> observed_;
    const QMKObjectViewModel* observedAddress_ = nullptr;
    std::vector<std::string> observedKeys_;
    KeyPathBinding previewBackground_;
    QPointer<QSplitter> splitView_;
    QPointer<MQTCloseBarButton> rightAreaViewCloser_;
    QPointer<MQTSelectButton> bottomButton_;
    QPointer<MQTSelectButton> leftButton_;
    QPointer<MQTSelectButton> rightButton_;
    double rightViewDeployedWidth_ = 0.0;
    bool isRightViewDeployedOnce_ = false;
    std::optional<int> requestedDivider_;
    int deleteKeyToken_ = 0;
    bool closing_ = false;
};

} // namespace qmk::ui
