#include "qmk/ui/shell/AreaInterfaces.h"

#include "AreaRows.h"
#include "DialogWidgets.h"

#include "qmk/gallerywrap/GWImageSplitType.h"
#include "qmk/presentation/gallerywrap/GWImageSplitInfoPresentationModel.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/GWPreviewTabBarController.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTTabController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
// The preview area's.
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTScroller.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTTimerScheduler.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

#include <string>
#include <vector>

namespace qmk::ui {

namespace {

template <class T, class... Args> T* areaWidget(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

using AreaBound = WidgetBinding::Property;

QWidget* areaView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("view"));
    return view;
}

// The image splits' icons, one for each split its pop-up lists.
std::vector<std::string> imageSplitIcons() {
    std::vector<std::string> names;
    for (model::GWImageSplitType type = 0; type < model::kGWImageSplitTypeCount; ++type) {
        names.push_back(view_model::GWImageSplitInfoPresentationModel::makeIconName(type));
    }
    return names;
}

} // namespace

void AreaInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add(
        {"ThumbnailArea",
         &AreaInterfaces::buildThumbnailArea,
         {"view", "collectionView", "closeBarButton", "scrollView"},
         // The close bar's arrows; the scrollers' knobs, either way.
         {"p_close_land_open_N", "p_close_land_close_N", "p_close_port_open_N",
          "p_close_port_close_N", "p_scroll_tumami_land_l_N", "p_scroll_tumami_land_center_N",
          "p_scroll_tumami_land_r_N", "p_scroll_tumami_port_top_N", "p_scroll_tumami_port_center_N",
          "p_scroll_tumami_port_bottom_N"},
         &QMKThumbnailAreaViewModel::qmkKeyTable().published});
    factory.add({"LayoutSettingsArea",
                 &AreaInterfaces::buildLayoutSettingsArea,
                 {"view", "layoutPopUpButton", "imageRectLeftTextField", "imageRectTopTextField",
                  "imageRectLeftSlider", "imageRectTopSlider", "openLayoutRegisterWindowButton",
                  "openIndexLayoutSettingsWindowButton", "openRegistrationMarksWindowButton"},
                 {"p_sliderbar_land_N"},
                 &QMKLayoutSettingsAreaViewModel::qmkKeyTable().published,
                 AreaRows::layoutSettingsArea()});
    factory.add({"PrintSettingsArea",
                 &AreaInterfaces::buildPrintSettingsArea,
                 {"view", "mediaTypePopUpButton", "paperSizePopUpButton", "crpCheckBox",
                  "drpCheckBox", "openPaperSizeSettingWindowButton", "openCrpSettingWindowButton",
                  "openRollPaperOptionWindowButton", "openCustomPrintQualityWindowButton",
                  "openSelectMediaTypeWindowButton"},
                 {},
                 &QMKPrintSettingsAreaViewModel::qmkKeyTable().published,
                 AreaRows::printSettingsArea()});
    // The preview area and its information strip.
    factory.add({"PreviewArea",
                 &AreaInterfaces::buildPreviewArea,
                 {"view", "previewDisplayAreaView", "informationAreaView",
                  "gwPreviewTypeSwitchView", "wholeTabButton", "printTabButton"},
                 // The preview's pointers.
                 {"p_cursor_sizeAll_N", "p_cursor_sizeNESW_N", "p_cursor_sizeNS_N",
                  "p_cursor_sizeNWSE_N", "p_cursor_sizeWE_N", "p_cursor_hand_N"},
                 &QMKPreviewAreaViewModel::qmkKeyTable().published});
    factory.add({"PreviewInformationArea",
                 &AreaInterfaces::buildPreviewInformationArea,
                 {"view", "leftContentLabel", "rightContentLabel"},
                 {},
                 &QMKPreviewInformationAreaViewModel::qmkKeyTable().published,
                 AreaRows::previewInformationArea()});
    // The basic settings panel and its colour management, gallery-wrap frame
    // and text settings areas.
    factory.add({"BasicSettingsPanelUserControl",
                 &AreaInterfaces::buildBasicSettingsPanelUserControl,
                 {"view", "printSettingsAreaViewModelView", "layoutSettingsAreaViewModelView",
                  "colorManagementSettingsAreaViewModelView", "gwFrameSettingsAreaViewModelView",
                  "textSettingsAreaView"},
                 {},
                 nullptr,
                 AreaRows::basicSettingsPanel()});
    factory.add(
        {"ColorManagementSettingsArea",
         &AreaInterfaces::buildColorManagementSettingsArea,
         {"view", "colorModePopUpButton", "matchingMethodPopUpButton", "bpcCheckBox", "hrpCheckBox",
          "showHighlightCorrectionDialogButton", "openCorrectionSettingWindowButton"},
         {},
         &QMKColorManagementSettingsAreaViewModel::qmkKeyTable().published,
         AreaRows::colorManagementSettingsArea()});
    factory.add({"GWFrameSettingsArea",
                 &AreaInterfaces::buildGWFrameSettingsArea,
                 {"view", "imageSplitListPopupButton", "frameSizePopUpButton",
                  "openFrameSizeSettingWindowButton", "frameThicknessPopUpButton",
                  "frameThicknessTextField", "foldingTextField", "setDefaultSettingsButton"},
                 imageSplitIcons(),
                 &QMKGWFrameSettingsAreaViewModel::qmkKeyTable().published,
                 AreaRows::gwFrameSettingsArea()});
    factory.add({"TextSettingsArea",
                 &AreaInterfaces::buildTextSettingsArea,
                 {"view", "headerTextField", "footerTextField", "headerFooterPositionPopUpButton"},
                 {},
                 &QMKTextSettingsAreaViewModel::qmkKeyTable().published,
                 AreaRows::textSettingsArea()});
}

std::unique_ptr<QWidget> AreaInterfaces::buildThumbnailArea() {
    auto view = std::make_unique<QWidget>();
    view->setObjectName(QStringLiteral("view"));
    // The strip's width at a side and its height at the bottom.
    view->setProperty("widthConstraint", 168.0);
    view->setProperty("heightConstraint", 156.0);
    auto* box = new QBoxLayout(QBoxLayout::TopToBottom, view.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* bar = areaWidget<MQTCloseBarButton>(view.get(), "closeBarButton");
    // It shows or hides the strip, as the View menu's item does.
    bar->setAccessibleName(DialogWidgets::text("IDS_MAINMENU_SWITCH_THUMBNAIL_AREA_DEPLOYED"));
    box->addWidget(bar);
    auto* scroll = areaWidget<QScrollArea>(view.get(), "scrollView");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The strip inside takes the focus, not the area around it.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The skinned scrollers: a knob that stands out of the dark strip, so
    // that where it lies shows which part of the strip is in view.
    auto* across = new MQTScroller(Qt::Horizontal, scroll);
    across->setObjectName(QStringLiteral("horizontalScroller"));
    scroll->setHorizontalScrollBar(across);
    auto* down = new MQTScroller(Qt::Vertical, scroll);
    down->setObjectName(QStringLiteral("verticalScroller"));
    scroll->setVerticalScrollBar(down);
    auto* strip = new MQTMyCollectionView;
    strip->setObjectName(QStringLiteral("collectionView"));
    // Tab reaches the strip itself (its ringed photo): a screen reader
    // names it as the thumbnails.
    strip->setAccessibleName(DialogWidgets::text("IDS_MAIN_MENU_DISPLAY_THUMBNAIL"));
    scroll->setWidget(strip);
    box->addWidget(scroll, 1);
    return view;
}

// ---- the preview area ----

namespace {

// The gallery wrap's preview tabs: each side slice is 8 pixels wide and the
// title is drawn 5 pixels inside the middle slice.
constexpr double kTabTitleMargin = 12.0;

} // namespace

std::unique_ptr<QWidget> AreaInterfaces::buildPreviewArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    // The view takes the focus when a drop lands on the preview (its
    // controller gives it), never by a click: a click on a control inside
    // that takes no focus by click (the gallery wrap's tabs) would hand the
    // focus to the first ancestor that does, this view, and the next key
    // would go to the preview instead of where the focus was.
    root->setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The gallery wrap's two previews, the whole wrap (tag 0) and the wrap as
    // placed on the paper (tag 1), shown while the wrap offers the switch.
    auto* tabs = areaWidget<QWidget>(root, "gwPreviewTypeSwitchView");
    WidgetBinding::bind(tabs, AreaBound::Hidden, "isGWPreviewTypeSwitchHidden");
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(4, 2, 4, 0);
    tabRow->setSpacing(0);
    auto* tabBar = new GWPreviewTabBarController(root);
    tabBar->setObjectName(QStringLiteral("gwPreviewTabBarController"));
    const auto tab = [&](const char* name, const char* titleKey, int tag, bool isLeft) {
        auto* button = areaWidget<MQTTabButton>(tabs, name);
        button->setText(DialogWidgets::text(titleKey));
        button->setProperty(MQTTabController::kTagProperty, tag);
        button->setIsLeft(isLeft);
        // Room beside the title for the tab's rounded sides and the inset
        // its title is drawn in, so that the title shows whole.
        button->setTextMargin(kTabTitleMargin);
        // Reached by Tab; a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        tabRow->addWidget(button);
        return button;
    };
    tabBar->setWholeTabButton(tab("wholeTabButton", "IDS_MAIN_GW_WHOLE_PREVIEW", 0, true));
    tabBar->setPrintTabButton(tab("printTabButton", "IDS_MAIN_GW_PRINT_PREVIEW", 1, false));
    tabRow->addStretch();
    column->addWidget(tabs);
    auto* display = new MQTPreviewDisplayAreaView(root, &MQTTimerScheduler::qtScheduler());
    display->setObjectName(QStringLiteral("previewDisplayAreaView"));
    display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Tab reaches the page's scroll area (the arrow keys scroll a page
    // larger than the view): a screen reader names it as the page.
    display->scrollView()->setAccessibleName(DialogWidgets::text("IDS_DLG_CORRECTION_PREVIEW"));
    // A click on the page focuses the canvas itself: it reads as the same.
    display->setAccessibleName(display->scrollView()->accessibleName());
    column->addWidget(display, 1);
    auto* information = areaWidget<QWidget>(root, "informationAreaView");
    information->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(information);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildPreviewInformationArea() {
    auto view = InterfaceRows::build(nullptr, AreaRows::previewInformationArea(), nullptr, true);
    // A screen reader names the line, whose labels read the paper.
    view->setAccessibleName(DialogWidgets::text("IDS_MAIN_PREVIEW_PAPER_INFORMATION"));
    return view;
}

// ---- the basic settings panel and its colour management, gallery-wrap
// frame and text settings areas ----

// ---- the settings areas, made of their rows ----
// Their pop-ups take their widths at the window's first showing (nothing
// asks for the column's sizes before), see DialogWidgets::fitEveryEntry.

std::unique_ptr<QWidget> AreaInterfaces::buildLayoutSettingsArea() {
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    return InterfaceRows::build("IDS_PREFERENCES_TAB_LAYOUTSETTINGS",
                                AreaRows::layoutSettingsArea());
}

std::unique_ptr<QWidget> AreaInterfaces::buildPrintSettingsArea() {
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    auto view =
        InterfaceRows::build("IDS_MAIN_TEXTSETTING_PRINT_SETTINGS", AreaRows::printSettingsArea());
    auto* objectController = new MQTPrintSettingsAreaObjectController(view.get());
    objectController->setObjectName(QStringLiteral("printSettingsAreaObjectController"));
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildBasicSettingsPanelUserControl() {
    return InterfaceRows::build(nullptr, AreaRows::basicSettingsPanel(), nullptr, true);
}

std::unique_ptr<QWidget> AreaInterfaces::buildColorManagementSettingsArea() {
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    auto view = InterfaceRows::build("IDS_MAIN_COLORMANAGEMENT_TITLE",
                                     AreaRows::colorManagementSettingsArea());
    auto* objectController = new MQTColorManagementSettingsAreaObjectController(view.get());
    objectController->setObjectName(QStringLiteral("colorManagementSettingsAreaObjectController"));
    // After the box has written its state.
    if (auto* hrp = view->findChild<QCheckBox*>(QStringLiteral("hrpCheckBox"))) {
        QObject::connect(hrp, &QAbstractButton::clicked, objectController,
                         [objectController] { objectController->updateHRPSetting(); });
    }
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildGWFrameSettingsArea() {
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    return InterfaceRows::build("IDS_MAIN_MYSETTINGS_GALLERYWRAP", AreaRows::gwFrameSettingsArea(),
                                "isGwFrameSettingsAreaHidden");
}

std::unique_ptr<QWidget> AreaInterfaces::buildTextSettingsArea() {
    const DialogWidgets::EntryWidthsAtShowing atShowing;
    return InterfaceRows::build("IDS_MAIN_TEXTSETTING_TITLE", AreaRows::textSettingsArea(),
                                "isTextSettingsAreaHidden");
}
} // namespace qmk::ui
