// The interface files of the main window's own controllers: "MainWindow"
// (the menus, each item named after its action; the split view with the
// preview, its information strip with the three layout buttons, the tool
// bar's and the strip's containers at the left, and the close bar with the
// settings panels' containers at the right; the preview keeps at least
// kPreviewMinimumWidth) and
// "ImageSlotLeftClickMenu", the preview's floating menu (outlets "view",
// "paperSizePopUp", "paperSizeSettingButton", "inscribeButton",
// "trimButton", "trimSettingButton", "rotateButton", "gwImageEditButton",
// "addImageSlotButton", "addImageSlotButtonDummy"; bound to
// QMKPreviewFloatingMenuViewModel's keys, hidden while "isVisible" is false).
#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace qmk::ui {

class UiFactory;

class MainWindowInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);
    static constexpr int kPreviewMinimumWidth = 320;
    static constexpr int kRightAreaBarWidth = 12;

    static std::unique_ptr<QWidget> buildMainWindow();
    static std::unique_ptr<QWidget> buildFloatingMenu();
    // The actions of the main window's menu items, in menu order.
    static const std::vector<const char*>& menuActions();
    // The "IDS_" keys of these interfaces' texts.
    static const std::vector<const char*>& textKeys();
};

} // namespace qmk::ui
