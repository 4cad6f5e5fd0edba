/*
 * Builds the main window with its menu bar and the floating menu, and registers both with a
 * factory. One static table describes the menus: addMenus makes actions from it and menuActions
 * lists its action names, so an item added there reaches both. The widgets come from the rows of
 * MainWindowRows, which go to the factory as well, beside object names, image names and the
 * published keys of a view model. Once the rows are built, parts of them are looked up by object
 * name to be adjusted, so those names must agree with the rows.
 */
#include "qmk/ui/shell/MainWindowInterfaces.h"

#include "qmk/ui/shell/MQTReadingOrderFocus.h"

#include "DialogWidgets.h"
#include "MainWindowRowFunctions.h"
#include "MainWindowRows.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/views/MQTToolButton.h"
#include "qmk/ui/views/MQTWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include <any>
#include <string_view>

namespace qmk::ui {
namespace {

// One row of a menu. When action is null, addMenus reads neither titleKey nor shortcut. The
// pointers are not owned; the table below fills them with string literals, which live as long as
// the program.
struct MainWindowMenuItem {
    const char* action; // null for a separator
    const char* titleKey;
    QKeySequence::StandardKey shortcut;
};

// A menu and its rows from top to bottom. titleKey serves twice: as the key of the text shown and,
// unchanged, as the menu's objectName, which therefore does not depend on the language.
struct MainWindowMenu {
    const char* titleKey;
    std::vector<MainWindowMenuItem> items;
};

// The menus and their items; each item's objectName is its action.
const std::vector<MainWindowMenu>& mainWindowMenus() {
    // Built at the first call and then kept, so the returned reference stays valid. The order of
    // the entries is the order on the menu bar and also that of menuActions.
    static const std::vector<MainWindowMenu> menus = {
        {"IDS_MAINMENU_FILE",
         {
             {"openImageFile", "IDS_MAINMENU_OPEN_IMAGE_FILE", QKeySequence::Open},
             {"showPrintSettings", "IDS_MAINMENU_SHOW_PRINT_SETTINGS", QKeySequence::UnknownKey},
             {"startPrint", "IDS_MAINMENU_START_PRINT", QKeySequence::Print},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"updatePaperInfo", "IDS_MAINMENU_UPDATE_PAPER_INFO", QKeySequence::UnknownKey},
             {"openOtherSettingsWindow", "IDS_MAINMENU_OPEN_OTHER_SETTINGS_WINDOW",
              QKeySequence::Preferences},
         }},
        {"IDS_MAINMENU_EDIT",
         {
             {"undoAction", "IDS_MAINMENU_UNDO_ACTION", QKeySequence::Undo},
             {"redoAction", "IDS_MAINMENU_REDO_ACTION", QKeySequence::Redo},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"copyImageSlot", "IDS_MAINMENU_COPY_IMAGE_SLOT", QKeySequence::Copy},
             {"pasteImageSlot", "IDS_MAINMENU_PASTE_IMAGE_SLOT", QKeySequence::Paste},
             {"deleteImageSlot", "IDS_MAINMENU_DELETE_IMAGE_SLOT", QKeySequence::UnknownKey},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"selectAllSlot", "IDS_MAINMENU_SELECT_ALL_SLOT", QKeySequence::SelectAll},
             {"deselectAllSlot", "IDS_MAINMENU_DESELECT_ALL_SLOT", QKeySequence::UnknownKey},
         }},
        {"IDS_MAINMENU_LAYOUT",
         {
             {"createImageSlot", "IDS_MAINMENU_CREATE_IMAGE_SLOT", QKeySequence::UnknownKey},
             {"rotateSlotRight", "IDS_MAINMENU_ROTATE_SLOT_RIGHT", QKeySequence::UnknownKey},
             {"rotateSlotLeft", "IDS_MAINMENU_ROTATE_SLOT_LEFT", QKeySequence::UnknownKey},
             {"bingToFront", "IDS_MAINMENU_BING_TO_FRONT", QKeySequence::UnknownKey},
             {"sendToBack", "IDS_MAINMENU_SEND_TO_BACK", QKeySequence::UnknownKey},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"autoArrangeSlots", "IDS_MAINMENU_AUTO_ARRANGE_SLOTS", QKeySequence::UnknownKey},
             {"alignSlotCenter", "IDS_MAINMENU_ALIGN_SLOT_CENTER", QKeySequence::UnknownKey},
             {"alignSlotVerticalCenter", "IDS_MAINMENU_ALIGN_SLOT_VERTICAL_CENTER",
              QKeySequence::UnknownKey},
             {"alignSlotHorizontalCenter", "IDS_MAINMENU_ALIGN_SLOT_HORIZONTAL_CENTER",
              QKeySequence::UnknownKey},
         }},
        {"IDS_MAINMENU_PAGE",
         {
             {"pageAdd", "IDS_MAINMENU_PAGE_ADD", QKeySequence::UnknownKey},
             {"pageDelete", "IDS_MAINMENU_PAGE_DELETE", QKeySequence::UnknownKey},
             {"gotoPreviousPage", "IDS_MAINMENU_GOTO_PREVIOUS_PAGE", QKeySequence::UnknownKey},
             {"gotoNextPage", "IDS_MAINMENU_GOTO_NEXT_PAGE", QKeySequence::UnknownKey},
         }},
        {"IDS_MAINMENU_VIEW",
         {
             {"zoomIn", "IDS_MAINMENU_ZOOM_IN", QKeySequence::ZoomIn},
             {"zoomOut", "IDS_MAINMENU_ZOOM_OUT", QKeySequence::ZoomOut},
             {"setZoomPresetWidthFit", "IDS_MAINMENU_SET_ZOOM_PRESET_WIDTH_FIT",
              QKeySequence::UnknownKey},
             {"setZoomPresetAllDisplay", "IDS_MAINMENU_SET_ZOOM_PRESET_ALL_DISPLAY",
              QKeySequence::UnknownKey},
             {"setZoomPreset400", "IDS_MAINMENU_SET_ZOOM_PRESET_400", QKeySequence::UnknownKey},
             {"setZoomPreset200", "IDS_MAINMENU_SET_ZOOM_PRESET_200", QKeySequence::UnknownKey},
             {"setZoomPreset100", "IDS_MAINMENU_SET_ZOOM_PRESET_100", QKeySequence::UnknownKey},
             {"setZoomPreset75", "IDS_MAINMENU_SET_ZOOM_PRESET_75", QKeySequence::UnknownKey},
             {"setZoomPreset50", "IDS_MAINMENU_SET_ZOOM_PRESET_50", QKeySequence::UnknownKey},
             {"setZoomPreset25", "IDS_MAINMENU_SET_ZOOM_PRESET_25", QKeySequence::UnknownKey},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"switchThumbnailAreaDeployed", "IDS_MAINMENU_SWITCH_THUMBNAIL_AREA_DEPLOYED",
              QKeySequence::UnknownKey},
             {"switchSettingsAreaDeployed", "IDS_MAINMENU_SWITCH_SETTINGS_AREA_DEPLOYED",
              QKeySequence::UnknownKey},
         }},
        {"IDS_MAINMENU_IMAGE",
         {
             {"sortByDefaults", "IDS_MAINMENU_SORT_BY_DEFAULTS", QKeySequence::UnknownKey},
             {"sortByDate", "IDS_MAINMENU_SORT_BY_DATE", QKeySequence::UnknownKey},
             {"sortByName", "IDS_MAINMENU_SORT_BY_NAME", QKeySequence::UnknownKey},
             {"sortByOrientation", "IDS_MAINMENU_SORT_BY_ORIENTATION", QKeySequence::UnknownKey},
             {"sortByReversing", "IDS_MAINMENU_SORT_BY_REVERSING", QKeySequence::UnknownKey},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"deleteThumbnail", "IDS_MAINMENU_DELETE_THUMBNAIL", QKeySequence::UnknownKey},
         }},
        {"IDS_MAINMENU_PRINTER",
         {
             {"openPrinterSearchWindow", "IDS_MAINMENU_OPEN_PRINTER_SEARCH_WINDOW",
              QKeySequence::UnknownKey},
             {"openPrinterRemoveWindow", "IDS_MAINMENU_OPEN_PRINTER_REMOVE_WINDOW",
              QKeySequence::UnknownKey},
             {nullptr, nullptr, QKeySequence::UnknownKey},
             {"openFavoriteRegisterWindow", "IDS_MAINMENU_OPEN_FAVORITE_REGISTER_WINDOW",
              QKeySequence::UnknownKey},
             {"openPrintHistoryWindow", "IDS_MAINMENU_OPEN_PRINT_HISTORY_WINDOW",
              QKeySequence::UnknownKey},
         }},
        {"IDS_MAIN_MENU_HELP",
         {
             {"showInstructions", "IDS_MAINMENU_SHOW_INSTRUCTIONS", QKeySequence::UnknownKey},
             {"showPrivacyPolicy", "IDS_MAIN_MENU_PRIVACYPOLICY", QKeySequence::UnknownKey},
         }},
    };
    return menus;
}

// The menu bar's menus, each item an action named after its action.
void addMenus(QMenuBar* bar) {
    for (const MainWindowMenu& entry : mainWindowMenus()) {
        // The menu bar creates the menu and owns it, as the menu owns the actions added to it
        // below; nothing here has to be deleted.
        QMenu* menu = bar->addMenu(DialogWidgets::text(entry.titleKey));
        menu->setObjectName(QLatin1String(entry.titleKey));
        for (const MainWindowMenuItem& item : entry.items) {
            // Must come before any use of the item's name: a QLatin1String or string_view made
            // from a separator's null pointer would not be valid to compare.
            if (!item.action) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(DialogWidgets::text(item.titleKey));
            // The name from the table, not the translated title, identifies the action, so a
            // lookup works in every language. The same name also goes into a property, for code
            // that reads it from there.
            action->setObjectName(QLatin1String(item.action));
            action->setProperty(DialogWidgets::kActionProperty, QLatin1String(item.action));
            if (item.shortcut != QKeySequence::UnknownKey) {
                // setShortcuts with a standard key installs all the bindings the platform has for
                // it, where setShortcut would take one sequence. Items marked UnknownKey are left
                // without a shortcut here.
                action->setShortcuts(item.shortcut);
            }
            // The Delete key (and Backspace, the Delete key of some
            // keyboards) removes the selected slot wherever the focus is but
            // in a field, the strip or the tone curve, which keep it.
            if (std::string_view(item.action) == "deleteImageSlot") {
                // Set by hand because the table holds one standard key for each item and this one
                // needs two plain keys. Its entry is UnknownKey, so no shortcut set above is
                // replaced.
                action->setShortcuts(
                    {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
            }
            // The two "Show" items carry a check mark: whether the area shows.
            const std::string_view name = item.action;
            // The comparison goes through string_view so that characters are compared; == between
            // two const char* would compare addresses. An item made checkable starts unchecked, so
            // the state of its area has to be set on the action later.
            action->setCheckable(name == "switchThumbnailAreaDeployed" ||
                                 name == "switchSettingsAreaDeployed");
        }
    }
}

} // namespace

// Collected from the table once, at the first call, in menu order and without the separators: the
// Edit menu has nine rows, two of them separators, and adds seven names. Since the names come from
// the table, the list cannot drift from the items that addMenus creates.
const std::vector<const char*>& MainWindowInterfaces::menuActions() {
    static const std::vector<const char*> actions = [] {
        std::vector<const char*> names;
        for (const MainWindowMenu& menu : mainWindowMenus()) {
            for (const MainWindowMenuItem& item : menu.items) {
                if (item.action) {
                    names.push_back(item.action);
                }
            }
        }
        return names;
    }();
    return actions;
}

// The caller owns the returned window; the widgets made with new below belong to their Qt parents
// and go with it. The rows have to be built before the lookups further down, which find nothing in
// an empty window.
std::unique_ptr<QWidget> MainWindowInterfaces::buildMainWindow() {
    auto window = std::make_unique<MQTWindow>();
    window->setObjectName(QStringLiteral("window"));
    window->setWindowTitle(DialogWidgets::text("IDS_MAIN_APPNAME"));
    // The window belongs to a unique_ptr. If closing it deleted it as well, the owner would later
    // delete it a second time; this way a closed window can also be shown again.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1200, 800);
    addMenus(window->menuBar());
    // Given its parent at once, so the window frees it even if a later step throws before
    // setCentralWidget.
    auto* central = new QWidget(window.get());
    auto* column = new QVBoxLayout(central);
    // Without this the style's default margins would leave a border between the rows and the
    // window's edge.
    column->setContentsMargins(0, 0, 0, 0);
    {
        // The favourite area's pop-ups take their widths at the window's
        // first showing.
        const DialogWidgets::EntryWidthsAtShowing atShowing;
        // Has to stay inside these braces: atShowing exists until the closing one, and its effect
        // is wanted while the rows are being built, not for the steps after them.
        InterfaceRows::buildInto(central, column, MainWindowRows::frame());
    }
    window->setCentralWidget(central);
    // Tab reads the window by its areas, column by column from the left
    // (wherever the strip lies): the line above the preview, the preview,
    // its tool bar and the strip, then the settings beside the close bar.
    window->setProperty(MQTReadingOrderFocus::kReadingOrder, true);
    window->setProperty(MQTReadingOrderFocus::kReadsByColumns, true);
    // findChild searches all levels below the window, so an area may lie anywhere in the rows. A
    // name that is not found is passed over without a message: an area renamed in the rows would
    // lose its mark, and the Tab order would change with no error to show for it.
    for (const char* area : {"previewInfoAreaView", "previewAreaView", "toolBarAreaView",
                             "thumbnailAreaView", "rightArea", "rightAreaScrollView"}) {
        if (auto* block = window->findChild<QWidget*>(QLatin1String(area))) {
            block->setProperty(MQTReadingOrderFocus::kReadingBlock, true);
        }
    }
    // The settings' scroll area is no stop: Tab goes to its controls.
    if (auto* settings = window->findChild<QWidget*>(QStringLiteral("rightAreaScrollView"))) {
        // Concerns the scroll area alone; the controls inside it keep their own focus policies and
        // can still be reached.
        settings->setFocusPolicy(Qt::NoFocus);
    }
    return window;
}

// Text keys of the floating menu, of the three layout entries and of the menu bar's menus and
// items. Unlike menuActions this list is written out by hand, so a title key added to the menu
// table does not turn up here by itself.
const std::vector<const char*>& MainWindowInterfaces::textKeys() {
    static const std::vector<const char*> keys = {
        "IDS_FLOATMENU_PAPERSIZE_SETTING",
        "IDS_FLOATMENU_INSCRIBE",
        "IDS_FLOATMENU_TRIM",
        "IDS_FLOATMENU_TRIM_SETTING",
        "IDS_FLOATMENU_ROTATE",
        "IDS_FLOATMENU_GW_IMAGE_EDIT",
        "IDS_FLOATMENU_ADD_IMAGE_SLOT",
        "IDS_MAINWINDOW_LAYOUT_LEFT",
        "IDS_MAINWINDOW_LAYOUT_BOTTOM",
        "IDS_MAINWINDOW_LAYOUT_RIGHT",
        "IDS_MAINMENU_FILE",
        "IDS_MAINMENU_OPEN_IMAGE_FILE",
        "IDS_MAINMENU_SHOW_PRINT_SETTINGS",
        "IDS_MAINMENU_START_PRINT",
        "IDS_MAINMENU_UPDATE_PAPER_INFO",
        "IDS_MAINMENU_OPEN_OTHER_SETTINGS_WINDOW",
        "IDS_MAINMENU_EDIT",
        "IDS_MAINMENU_UNDO_ACTION",
        "IDS_MAINMENU_REDO_ACTION",
        "IDS_MAINMENU_COPY_IMAGE_SLOT",
        "IDS_MAINMENU_PASTE_IMAGE_SLOT",
        "IDS_MAINMENU_DELETE_IMAGE_SLOT",
        "IDS_MAINMENU_SELECT_ALL_SLOT",
        "IDS_MAINMENU_DESELECT_ALL_SLOT",
        "IDS_MAINMENU_LAYOUT",
        "IDS_MAINMENU_CREATE_IMAGE_SLOT",
        "IDS_MAINMENU_ROTATE_SLOT_RIGHT",
        "IDS_MAINMENU_ROTATE_SLOT_LEFT",
        "IDS_MAINMENU_BING_TO_FRONT",
        "IDS_MAINMENU_SEND_TO_BACK",
        "IDS_MAINMENU_AUTO_ARRANGE_SLOTS",
        "IDS_MAINMENU_ALIGN_SLOT_CENTER",
        "IDS_MAINMENU_ALIGN_SLOT_VERTICAL_CENTER",
        "IDS_MAINMENU_ALIGN_SLOT_HORIZONTAL_CENTER",
        "IDS_MAINMENU_PAGE",
        "IDS_MAINMENU_PAGE_ADD",
        "IDS_MAINMENU_PAGE_DELETE",
        "IDS_MAINMENU_GOTO_PREVIOUS_PAGE",
        "IDS_MAINMENU_GOTO_NEXT_PAGE",
        "IDS_MAINMENU_VIEW",
        "IDS_MAINMENU_ZOOM_IN",
        "IDS_MAINMENU_ZOOM_OUT",
        "IDS_MAINMENU_SET_ZOOM_PRESET_WIDTH_FIT",
        "IDS_MAINMENU_SET_ZOOM_PRESET_ALL_DISPLAY",
        "IDS_MAINMENU_SET_ZOOM_PRESET_400",
        "IDS_MAINMENU_SET_ZOOM_PRESET_200",
        "IDS_MAINMENU_SET_ZOOM_PRESET_100",
        "IDS_MAINMENU_SET_ZOOM_PRESET_75",
        "IDS_MAINMENU_SET_ZOOM_PRESET_50",
        "IDS_MAINMENU_SET_ZOOM_PRESET_25",
        "IDS_MAINMENU_SWITCH_THUMBNAIL_AREA_DEPLOYED",
        "IDS_MAINMENU_SWITCH_SETTINGS_AREA_DEPLOYED",
        "IDS_MAINMENU_IMAGE",
        "IDS_MAINMENU_SORT_BY_DEFAULTS",
        "IDS_MAINMENU_SORT_BY_DATE",
        "IDS_MAINMENU_SORT_BY_NAME",
        "IDS_MAINMENU_SORT_BY_ORIENTATION",
        "IDS_MAINMENU_SORT_BY_REVERSING",
        "IDS_MAINMENU_DELETE_THUMBNAIL",
        "IDS_MAINMENU_PRINTER",
        "IDS_MAINMENU_OPEN_PRINTER_SEARCH_WINDOW",
        "IDS_MAINMENU_OPEN_PRINTER_REMOVE_WINDOW",
        "IDS_MAINMENU_OPEN_FAVORITE_REGISTER_WINDOW",
        "IDS_MAINMENU_OPEN_PRINT_HISTORY_WINDOW",
        "IDS_MAINMENU_SHOW_INSTRUCTIONS",
    };
    return keys;
}

// Adds one entry for each of the two interfaces. The builders are passed as pointers, so no widget
// is created here. The rows come from the same functions the builders call, which keeps the
// registered description and the built widgets in step. The published keys go in by address, so
// the key table must live as long as the entry is used.
void MainWindowInterfaces::registerInterfaces(UiFactory& factory) {
    // Some of these names are used in buildMainWindow too and must change together with it:
    // "window" is the objectName it sets, and previewInfoAreaView, previewAreaView,
    // toolBarAreaView and thumbnailAreaView are areas it marks for Tab.
    factory.add({"MainWindow",
                 &MainWindowInterfaces::buildMainWindow,
                 {"window", "splitView", "rightAreaViewCloser", "bottomThumbnailAreaContainer",
                  "sideThumbnailAreaContainer", "bottomButton", "leftButton", "rightButton",
                  "previewInfoAreaView", "basicSettingsPanelUserControlViewModelView",
                  "colorSettingsPanelUserControlViewModelView", "toolBarAreaView",
                  "thumbnailAreaView", "previewAreaView"},
                 {"f_grp_default_N", "f_grp_default_R", "f_grp_default_C", "f_grp_default_H",
                  "f_grp_l_N", "f_grp_l_R", "f_grp_l_C", "f_grp_l_H", "f_grp_r_N", "f_grp_r_R",
                  "f_grp_r_C", "f_grp_r_H", "p_close_land_open_N", "p_close_land_close_N",
                  "p_close_port_open_N", "p_close_port_close_N"},
                 &QMKMainWindowViewModel::qmkKeyTable().published,
                 MainWindowRows::frame()});
    // addImageSlotButton is looked up by this name in buildFloatingMenu, and the image names
    // listed here begin with the prefix p_btn_c that the button is given there.
    factory.add({"ImageSlotLeftClickMenu",
                 &MainWindowInterfaces::buildFloatingMenu,
                 {"view", "paperSizePopUp", "paperSizeSettingButton", "inscribeButton",
                  "trimButton", "trimSettingButton", "rotateButton", "gwImageEditButton",
                  "addImageSlotButton", "addImageSlotButtonDummy"},
                 {"p_btn_c_N", "p_btn_c_R", "p_btn_c_C", "p_btn_c_D"},
                 &QMKPreviewFloatingMenuViewModel::qmkKeyTable().published,
                 MainWindowRows::floatingMenu()});
}

// Builds the rows, then adjusts colours, button images and visibility on the finished view, and
// takes its size last. The caller owns the result.
std::unique_ptr<QWidget> MainWindowInterfaces::buildFloatingMenu() {
    auto view = InterfaceRows::build(nullptr, MainWindowRows::floatingMenu(), nullptr, true);
    // Filled with the application's window colour and written in its text
    // colour, not the dark panel's of the views it floats over.
    QPalette colours = view->palette();
    // This overload gives the application's palette for the widget's class, not the palette the
    // view itself holds, so the colours copied below are independent of those the view already
    // has.
    const QPalette application = QApplication::palette(view.get());
    // Two roles in three groups make six colours; all other roles keep what the view had. Each
    // group is stored separately, so one left out would show the old colours in that state, for
    // instance while the view is disabled.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
            colours.setColor(group, role, application.color(group, role));
        }
    }
    // colours is a copy, so the changes of the loop reach the view here and not before.
    view->setPalette(colours);
    // A child widget does not fill its background by default; without this the views beneath would
    // show through and the Window colour set above would not be seen.
    view->setAutoFillBackground(true);
    // The add-slot button is a tool button of the main window's own look:
    // its light title shows on the dark face of the main window's buttons,
    // not on the menu's light one.
    if (auto* add = view->findChild<MQTToolButton*>(QStringLiteral("addImageSlotButton"))) {
        // Reached when both the name and the type match; if no MQTToolButton has this name, the
        // menu is built with its images as they are.
        add->setImageNamePrefix(QStringLiteral("p_btn_c"));
    }
    // Shown only while the menu is.
    WidgetBinding::bindWith(view.get(), "isVisible", &MainWindowRowFunctions::shownWhileSet);
    // Sizes the view to what its contents ask for, since a floating view gets no size from a
    // layout around it. It comes after the image change, which can alter the size the button asks
    // for.
    view->adjustSize();
    return view;
}

} // namespace qmk::ui
