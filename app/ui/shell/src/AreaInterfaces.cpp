#include "qmk/ui/shell/AreaInterfaces.h"

#include "DialogWidgets.h"

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/GWPreviewTabBarController.h"
#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"
#include "qmk/ui/shell/MQTStepperController.h"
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
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTimerScheduler.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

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

// A length field with its formatter, its action when the edit ends and a
// stepper of count buttons, whose identifier names the continuous change;
// the label, when there is one, at the row's left.
struct AreaLength {
    const char* field;
    const char* key;
    const char* action;
    const char* formatter;
    const char* stepper;
    const char* stepperFormatter;
    const char* identifier;
};

QLineEdit* areaLengthRow(QWidget* root, QGridLayout* grid, int row, const AreaLength& length,
                         QWidget* label = nullptr) {
    auto* field = DialogWidgets::textField(root, length.field, length.key);
    if (length.action) {
        field->setProperty(DialogWidgets::kActionProperty, QLatin1String(length.action));
    }
    auto* formatter = new MQTNumberFormatter(field);
    formatter->setObjectName(QLatin1String(length.formatter));
    field->setValidator(formatter);
    grid->addWidget(field, row, 1);
    auto* down = areaWidget<MQTCountButton>(root, (std::string(length.stepper) + "Down").c_str());
    down->setText(QStringLiteral("-"));
    down->setAutoRepeat(true);
    down->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(length.identifier));
    auto* up = areaWidget<MQTCountButton>(root, (std::string(length.stepper) + "Up").c_str());
    up->setText(QStringLiteral("+"));
    up->setAutoRepeat(true);
    up->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(length.identifier));
    grid->addWidget(down, row, 2);
    grid->addWidget(up, row, 3);
    auto* limits = new MQTNumberFormatter(root);
    limits->setObjectName(QLatin1String(length.stepperFormatter));
    auto* stepper = new MQTStepperController(root);
    stepper->setObjectName(QLatin1String(length.stepper));
    stepper->setTextField(field);
    stepper->setCountUpButton(up);
    stepper->setCountDownButton(down);
    stepper->setFormatter(limits);
    stepper->setValueKeyPath(length.key);
    stepper->setIncrementKeyName("incrementConstant");
    if (label) {
        grid->addWidget(label, row, 0);
    }
    return field;
}

// A slider over a length key in hundredths of its unit.
MQTSlider* areaLengthSlider(QWidget* root, const char* name, const char* key,
                            const char* identifier, const char* action) {
    auto* slider = new MQTSlider(Qt::Horizontal, root);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(0, 100000);
    slider->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(identifier));
    WidgetBinding* binding =
        WidgetBinding::bindWith(slider, key, [](QWidget* widget, const std::any& value) {
            const double number = DialogWidgets::textOf(value).toDouble();
            static_cast<MQTSlider*>(widget)->setValue(static_cast<int>(number * 100.0));
        });
    QObject::connect(slider, &QSlider::sliderMoved, binding, [binding](int value) {
        binding->keyPathBinding().setValue(
            std::optional<std::string>(QString::number(value / 100.0).toStdString()));
    });
    slider->setProperty(DialogWidgets::kActionProperty, QLatin1String(action));
    return slider;
}

// A check box of a selection state (0 off, 1 on, 2 mixed): the mixed state
// shows partly checked, and a click always leads to on or off, never back
// to mixed.
class AreaStateCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

QCheckBox* areaStateCheckBox(QWidget* root, const char* name, const char* titleKey,
                             const char* key) {
    auto* box = new AreaStateCheckBox(root);
    box->setObjectName(QLatin1String(name));
    if (titleKey) {
        box->setText(DialogWidgets::text(titleKey));
    }
    WidgetBinding* binding =
        WidgetBinding::bindWith(box, key, [](QWidget* widget, const std::any& value) {
            const auto* state = std::any_cast<int32_t>(&value);
            auto* shown = static_cast<QCheckBox*>(widget);
            shown->setCheckState(!state        ? Qt::Unchecked
                                 : *state == 2 ? Qt::PartiallyChecked
                                 : *state == 1 ? Qt::Checked
                                               : Qt::Unchecked);
        });
    QObject::connect(box, &QAbstractButton::clicked, binding, [box, binding] {
        binding->keyPathBinding().setValue(
            static_cast<int32_t>(box->checkState() == Qt::Checked ? 1 : 0));
    });
    return box;
}

} // namespace

void AreaInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"ThumbnailArea",
                 &AreaInterfaces::buildThumbnailArea,
                 {"view", "collectionView", "closeBarButton", "scrollView"},
                 {},
                 &QMKThumbnailAreaViewModel::qmkKeyTable().published});
    factory.add({"LayoutSettingsArea",
                 &AreaInterfaces::buildLayoutSettingsArea,
                 {"view", "layoutPopUpButton", "imageRectLeftTextField", "imageRectTopTextField",
                  "imageRectLeftSlider", "imageRectTopSlider", "openLayoutRegisterWindowButton",
                  "openIndexLayoutSettingsWindowButton", "openRegistrationMarksWindowButton"},
                 {},
                 &QMKLayoutSettingsAreaViewModel::qmkKeyTable().published});
    factory.add({"PrintSettingsArea",
                 &AreaInterfaces::buildPrintSettingsArea,
                 {"view", "mediaTypePopUpButton", "paperSizePopUpButton", "crpCheckBox",
                  "drpCheckBox", "openPaperSizeSettingWindowButton", "openCrpSettingWindowButton",
                  "openRollPaperOptionWindowButton", "openCustomPrintQualityWindowButton",
                  "openSelectMediaTypeWindowButton"},
                 {},
                 &QMKPrintSettingsAreaViewModel::qmkKeyTable().published});
    // The preview area and its information strip.
    factory.add({"PreviewArea",
                 &AreaInterfaces::buildPreviewArea,
                 {"view", "previewDisplayAreaView", "informationAreaView",
                  "gwPreviewTypeSwitchView", "wholeTabButton", "printTabButton"},
                 {},
                 &QMKPreviewAreaViewModel::qmkKeyTable().published});
    factory.add({"PreviewInformationArea",
                 &AreaInterfaces::buildPreviewInformationArea,
                 {"view", "leftContentLabel", "rightContentLabel"},
                 {},
                 &QMKPreviewInformationAreaViewModel::qmkKeyTable().published});
    // The basic settings panel and its colour management, gallery-wrap frame
    // and text settings areas.
    factory.add({"BasicSettingsPanelUserControl",
                 &AreaInterfaces::buildBasicSettingsPanelUserControl,
                 {"view", "printSettingsAreaViewModelView", "layoutSettingsAreaViewModelView",
                  "colorManagementSettingsAreaViewModelView", "gwFrameSettingsAreaViewModelView",
                  "textSettingsAreaView"},
                 {},
                 nullptr});
    factory.add(
        {"ColorManagementSettingsArea",
         &AreaInterfaces::buildColorManagementSettingsArea,
         {"view", "colorModePopUpButton", "matchingMethodPopUpButton", "bpcCheckBox", "hrpCheckBox",
          "showHighlightCorrectionDialogButton", "openCorrectionSettingWindowButton"},
         {},
         &QMKColorManagementSettingsAreaViewModel::qmkKeyTable().published});
    factory.add({"GWFrameSettingsArea",
                 &AreaInterfaces::buildGWFrameSettingsArea,
                 {"view", "imageSplitListPopupButton", "frameSizePopUpButton",
                  "openFrameSizeSettingWindowButton", "frameThicknessPopUpButton",
                  "frameThicknessTextField", "foldingTextField", "setDefaultSettingsButton"},
                 {},
                 &QMKGWFrameSettingsAreaViewModel::qmkKeyTable().published});
    factory.add({"TextSettingsArea",
                 &AreaInterfaces::buildTextSettingsArea,
                 {"view", "headerTextField", "footerTextField", "headerFooterPositionPopUpButton"},
                 {},
                 &QMKTextSettingsAreaViewModel::qmkKeyTable().published});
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
    box->addWidget(bar);
    auto* scroll = areaWidget<QScrollArea>(view.get(), "scrollView");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* strip = new MQTMyCollectionView;
    strip->setObjectName(QStringLiteral("collectionView"));
    scroll->setWidget(strip);
    box->addWidget(scroll, 1);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildLayoutSettingsArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* layouts = DialogWidgets::viewModelPopUp(
        root, "layoutPopUpButton", "registeredLayoutTypeItems", "name", "currentLayoutTypeInfo");
    layouts->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectLayout"));
    column->addWidget(layouts);
    auto* grid = new QGridLayout;
    static constexpr AreaLength kLengths[] = {
        {"imageRectLeftTextField", "currentImageRectLeft_100mm",
         "correctCurrentImageRectLeft_100mm", "imageRectLeftFormatter", "spinImageLeftStepper",
         "spinImageRectLeftFormatter", "ImageSlotSizeLeftStepper"},
        {"imageRectTopTextField", "currentImageRectTop_100mm", "correctCurrentImageRectTop_100mm",
         "imageRectTopFormatter", "spinImageTopStepper", "spinImageRectTopFormatter",
         "ImageSlotSizeTopStepper"},
        {"imageRectWidthTextField", "currentImageRectWidth_100mm",
         "correctCurrentImageRectWidth_100mm", "imageRectWidthFormatter", "spinImageWidthStepper",
         "spinImageRectWidthFormatter", "ImageSlotSizeWidthStepper"},
        {"imageRectHeightTextField", "currentImageRectHeight_100mm",
         "correctCurrentImageRectHeight_100mm", "imageRectHeightFormatter",
         "spinImageHeightStepper", "spinImageRectHeightFormatter", "ImageSlotSizeHeightStepper"},
        {"imageMarginLeftTextField", "currentImageMarginLeft_100mm",
         "correctCurrentImageMarginLeft_100mm", "imageMarginLeftFormatter",
         "spinImageMarginLeftStepper", "spinImageMarginLeftFormatter",
         "ImageSlotMarginLeftStepper"},
        {"imageMarginTopTextField", "currentImageMarginTop_100mm",
         "correctCurrentImageMarginTop_100mm", "imageMarginTopFormatter",
         "spinImageMarginTopStepper", "spinImageMarginTopFormatter", "ImageSlotMarginTopStepper"},
        {"imageMarginRightTextField", "currentImageMarginRight_100mm",
         "correctCurrentImageMarginRight_100mm", "imageMarginRightFormatter",
         "spinImageMarginRightStepper", "spinImageMarginRightFormatter",
         "ImageSlotMarginRightStepper"},
        {"imageMarginBottomTextField", "currentImageMarginBottom_100mm",
         "correctCurrentImageMarginBottom_100mm", "imageMarginBottomFormatter",
         "spinImageMarginBottomStepper", "spinImageMarginBottomFormatter",
         "ImageSlotMarginBottomStepper"},
    };
    int row = 0;
    for (const AreaLength& length : kLengths) {
        if (row == 0) {
            auto* title = new QLabel(root);
            WidgetBinding::bind(title, AreaBound::Text, "imageSizeSettingText");
            grid->addWidget(title, row, 0, 1, 4);
            ++row;
        } else if (row == 5) {
            grid->addWidget(
                DialogWidgets::fixedLabel(root, "IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT"), row,
                0, 1, 4);
            ++row;
        }
        areaLengthRow(root, grid, row, length);
        ++row;
    }
    grid->addWidget(areaLengthSlider(root, "imageRectLeftSlider", "currentImageRectLeft_100mm",
                                     "ImageSlotSizeLeftSlider",
                                     "correctCurrentImageRectLeft_100mm"),
                    row++, 1, 1, 3);
    grid->addWidget(areaLengthSlider(root, "imageRectTopSlider", "currentImageRectTop_100mm",
                                     "ImageSlotSizeTopSlider", "correctCurrentImageRectTop_100mm"),
                    row++, 1, 1, 3);
    column->addLayout(grid);
    column->addLayout(DialogWidgets::addButtons(
        root, new QHBoxLayout,
        {{"openLayoutRegisterWindowButton", "IDS_DLG_LAYOUTREGISTER_TITLE",
          "openLayoutRegisterWindow"},
         {"openIndexLayoutSettingsWindowButton", "IDS_DLG_INDEXLAYOUT_TITLE",
          "openIndexLayoutSettingsWindow"},
         {"openRegistrationMarksWindowButton", "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS",
          "openRegistrationMarksWindow"}}));
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildPrintSettingsArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* objectController = new MQTPrintSettingsAreaObjectController(root);
    objectController->setObjectName(QStringLiteral("printSettingsAreaObjectController"));
    const auto popUp = [&](QComboBox* shown, const char* action, const char* hiddenKey,
                           const char* enabledKey) {
        shown->setProperty(DialogWidgets::kActionProperty, QLatin1String(action));
        if (hiddenKey) {
            WidgetBinding::bind(shown, AreaBound::Hidden, hiddenKey);
        }
        if (enabledKey) {
            WidgetBinding::bind(shown, AreaBound::Enabled, enabledKey);
        }
        column->addWidget(shown);
    };
    popUp(DialogWidgets::viewModelPopUp(root, "mediaTypePopUpButton", "mediaTypeItems", "name",
                                        "currentMediaType"),
          "selectedMediaType", nullptr, nullptr);
    auto* paperRow = new QHBoxLayout;
    auto* paperSizes = DialogWidgets::viewModelPopUp(root, "paperSizePopUpButton", "paperSizeItems",
                                                     "displayName", "currentPaperSize");
    paperSizes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectedPaperSize"));
    WidgetBinding::bind(paperSizes, AreaBound::Enabled, "isPaperSizeEnabled");
    paperRow->addWidget(paperSizes, 1);
    // The paper size list and the roll paper options open through the
    // area's show commands; their open commands do nothing by design.
    paperRow->addWidget(DialogWidgets::actionButton(root, "openPaperSizeSettingWindowButton",
                                                    "IDS_DLG_PAPERSIZESETTING_TITLE",
                                                    "showPaperSizeSettingWindow"));
    column->addLayout(paperRow);
    column->addLayout(DialogWidgets::addButtons(
        root, new QHBoxLayout,
        {{"openRollPaperOptionWindowButton", "IDS_DLG_ROLLPAPEROPTION_TITLE",
          "showRollPaperOption"},
         {"openCustomPrintQualityWindowButton", "IDS_DLG_CUSTOMQUALITY_TITLE",
          "openCustomPrintQualityWindow"},
         {"openSelectMediaTypeWindowButton", "IDS_DLG_SELECTMEDIATYPE_TITLE",
          "openSelectMediaTypeWindow"}}));
    auto* crpRow = new QHBoxLayout;
    auto* crp = areaStateCheckBox(root, "crpCheckBox", "IDS_DLG_CRPSETTING_TITLE", "usingCRPState");
    WidgetBinding::bind(crp, AreaBound::Enabled, "isCRPEnabled");
    WidgetBinding::bind(crp, AreaBound::Hidden, "isCrpHidden");
    crpRow->addWidget(crp, 1);
    auto* crpSetting = DialogWidgets::actionButton(
        root, "openCrpSettingWindowButton", "IDS_DLG_CRPSETTING_TITLE", "openCrpSettingWindow");
    WidgetBinding::bind(crpSetting, AreaBound::Hidden, "isCrpSettingHidden");
    crpRow->addWidget(crpSetting);
    column->addLayout(crpRow);
    auto* drp = areaStateCheckBox(root, "drpCheckBox", nullptr, "usingDRPState");
    WidgetBinding::bind(drp, AreaBound::Enabled, "isDRPEnabled");
    WidgetBinding::bind(drp, AreaBound::Hidden, "isDrpHidden");
    column->addWidget(drp);
    column->addStretch();
    return view;
}

// ---- the preview area ----

std::unique_ptr<QWidget> AreaInterfaces::buildPreviewArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    // The view takes the focus when a drop lands on the preview.
    root->setFocusPolicy(Qt::ClickFocus);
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
        button->setFocusPolicy(Qt::NoFocus);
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
    column->addWidget(display, 1);
    auto* information = areaWidget<QWidget>(root, "informationAreaView");
    information->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(information);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildPreviewInformationArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(6, 2, 6, 2);
    auto* left = DialogWidgets::label(root, "leftContentLabel", "leftContentItem.content");
    WidgetBinding::bind(left, AreaBound::Hidden, "leftContentItem.isHidden");
    row->addWidget(left);
    row->addStretch();
    auto* right = DialogWidgets::label(root, "rightContentLabel", "rightContentItem.content");
    WidgetBinding::bind(right, AreaBound::Hidden, "rightContentItem.isHidden");
    row->addWidget(right);
    return view;
}

// ---- the basic settings panel and its colour management, gallery-wrap
// frame and text settings areas ----

std::unique_ptr<QWidget> AreaInterfaces::buildBasicSettingsPanelUserControl() {
    std::unique_ptr<QWidget> view(areaView());
    auto* outer = new QVBoxLayout(view.get());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = areaWidget<QScrollArea>(view.get(), "scrollView");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (const char* container :
         {"printSettingsAreaViewModelView", "layoutSettingsAreaViewModelView",
          "colorManagementSettingsAreaViewModelView", "gwFrameSettingsAreaViewModelView",
          "textSettingsAreaView"}) {
        column->addWidget(areaWidget<QWidget>(content, container));
    }
    column->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildColorManagementSettingsArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* objectController = new MQTColorManagementSettingsAreaObjectController(root);
    objectController->setObjectName(QStringLiteral("colorManagementSettingsAreaObjectController"));
    auto* modes = DialogWidgets::viewModelPopUp(root, "colorModePopUpButton", "colorModes", "name",
                                                "currentColorMode");
    modes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("colorModeSelectionChanged"));
    column->addWidget(modes);
    auto* profile = DialogWidgets::label(root, "currentProfileNameLabel", "currentProfileName");
    WidgetBinding::bind(profile, AreaBound::Enabled, "isProfileEnable");
    column->addWidget(profile);
    auto* matching = DialogWidgets::textListPopUp(
        root, "matchingMethodPopUpButton", "matchingMethodItems", "currentMatchingMethodIndex");
    WidgetBinding::bind(matching, AreaBound::Enabled, "isMatchingMethodEnable");
    column->addWidget(matching);
    auto* bpc = DialogWidgets::checkBox(root, "bpcCheckBox", "IDS_MAIN_COLORMANAGEMENT_BPC",
                                        "isUsingBlackPointCompensation");
    WidgetBinding::bind(bpc, AreaBound::Enabled, "isUsingBlackPointCompensationEnable");
    column->addWidget(bpc);
    auto* hrpRow = new QHBoxLayout;
    auto* hrp = areaStateCheckBox(root, "hrpCheckBox", "IDS_DLG_HRPPREVIEW_HRP", "usingHRPStateID");
    WidgetBinding::bind(hrp, AreaBound::Enabled, "isHRPEnable");
    WidgetBinding::bind(hrp, AreaBound::Hidden, "isHRPHidden");
    // After the box has written its state.
    QObject::connect(hrp, &QAbstractButton::clicked, objectController,
                     [objectController] { objectController->updateHRPSetting(); });
    hrpRow->addWidget(hrp, 1);
    auto* hrpSetting =
        DialogWidgets::actionButton(root, "showHighlightCorrectionDialogButton",
                                    "IDS_DLG_HRPPREVIEW_TITLE", "showHighlightCorrectionDialog");
    WidgetBinding::bind(hrpSetting, AreaBound::Enabled, "isHRPSettingEnable");
    WidgetBinding::bind(hrpSetting, AreaBound::Hidden, "isHRPSettingHidden");
    hrpRow->addWidget(hrpSetting);
    column->addLayout(hrpRow);
    column->addWidget(DialogWidgets::actionButton(root, "openCorrectionSettingWindowButton",
                                                  "IDS_DLG_CORRECTION_TITLE",
                                                  "openCorrectionSettingWindow"));
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildGWFrameSettingsArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    WidgetBinding::bind(root, AreaBound::Hidden, "isGwFrameSettingsAreaHidden");
    auto* column = new QVBoxLayout(root);
    auto* splits = areaWidget<MQTItemChangedActionPopUpButton>(root, "imageSplitListPopupButton");
    DialogWidgets::bindViewModelPopUp(splits, "imageSplits", "name", "currentImageSplit");
    column->addWidget(splits);
    auto* sizeRow = new QHBoxLayout;
    auto* sizes = DialogWidgets::viewModelPopUp(root, "frameSizePopUpButton", "displayFrameSizes",
                                                "displayName", "currentFrameSize");
    sizes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectedFrameSize"));
    sizeRow->addWidget(sizes, 1);
    sizeRow->addWidget(DialogWidgets::actionButton(root, "openFrameSizeSettingWindowButton",
                                                   "IDS_DLG_FRAMESIZESETTING_TITLE",
                                                   "openFrameSizeSettingWindow"));
    column->addLayout(sizeRow);
    column->addWidget(DialogWidgets::checkBox(root, "imageRotate90CheckBox",
                                              "IDS_MAIN_GWFRAME_ROTATE_IMAGE", "isImageRotate90"));
    column->addWidget(DialogWidgets::viewModelPopUp(root, "frameThicknessPopUpButton",
                                                    "frameThicknesses", "displayName",
                                                    "currentFrameThickness"));
    auto* grid = new QGridLayout;
    auto* custom =
        DialogWidgets::label(root, "customFrameThicknessLabel", "customFrameThicknessLabel");
    WidgetBinding::bind(custom, AreaBound::Hidden, "isCustomFrameThicknessLabelHidden");
    areaLengthRow(root, grid, 0,
                  {"frameThicknessTextField", "frameThickness_100mm", nullptr,
                   "frameThicknessFormatter", "frameThicknessPickerMediator",
                   "spinFrameThicknessFormatter", "FrameThicknessStepper"},
                  custom);
    grid->addWidget(DialogWidgets::checkBox(root, "usingFoldingAmountCheckBox",
                                            "IDS_MAIN_GWFRAME_FOLDING_AMOUNT",
                                            "isUsingFoldingAmount"),
                    1, 0, 1, 4);
    areaLengthRow(root, grid, 2,
                  {"foldingTextField", "foldingAmount_100mm", nullptr, "foldingFormatter",
                   "foldingPickerMediator", "spinFoldingFormatter", "FoldingStepper"},
                  DialogWidgets::label(root, "foldingAmountLabel", "foldingAmountLabel"));
    column->addLayout(grid);
    column->addWidget(DialogWidgets::viewModelPopUp(
        root, "frameSideEffectPopUpButton", "frameSideEffects", "name", "currentFrameSideEffect"));
    column->addWidget(DialogWidgets::checkBox(root, "foldLineCheckBox",
                                              "IDS_MAIN_GWFRAME_FOLD_LINE", "hasFoldLine"));
    column->addWidget(DialogWidgets::actionButton(root, "setDefaultSettingsButton",
                                                  "IDS_DLG_ANY_DEFAULT", "setDefaultSettings"));
    column->addStretch();
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildTextSettingsArea() {
    std::unique_ptr<QWidget> view(areaView());
    QWidget* root = view.get();
    WidgetBinding::bind(root, AreaBound::Hidden, "isTextSettingsAreaHidden");
    auto* column = new QVBoxLayout(root);
    const auto check = [&](const char* name, const char* titleKey, const char* key,
                           const char* enabledKey) {
        auto* box = DialogWidgets::checkBox(root, name, titleKey, key);
        WidgetBinding::bind(box, AreaBound::Enabled, enabledKey);
        column->addWidget(box);
        return box;
    };
    check("printPrintSettingsCheckBox", "IDS_MAIN_TEXTSETTING_PRINT_SETTINGS",
          "isPrintPrintSettings", "isEnabledPrintPrintSettings");
    check("printPhotoInfoCheckBox", "IDS_MAIN_TEXTSETTING_PHOTO_INFO", "isPrintPhotoInfo",
          "isEnabledPrintPhotoInfo");
    // A header or footer: its check box and its field, limited by the
    // formatter the controller gives its length.
    const auto headerOrFooter = [&](const char* checkName, const char* titleKey,
                                    const char* flagKey, const char* enabledKey,
                                    const char* hiddenKey, const char* fieldName,
                                    const char* textKey, const char* formatterName) {
        auto* box = check(checkName, titleKey, flagKey, enabledKey);
        WidgetBinding::bind(box, AreaBound::Hidden, hiddenKey);
        auto* field = DialogWidgets::textField(root, fieldName, textKey);
        WidgetBinding::bind(field, AreaBound::Hidden, hiddenKey);
        auto* formatter = new MQTTextFormatter(field);
        formatter->setObjectName(QLatin1String(formatterName));
        column->addWidget(field);
    };
    headerOrFooter("printHeaderCheckBox", "IDS_MAIN_TEXTSETTING_HEADER", "isPrintHeaderSettings",
                   "isEnabledPrintHeaderSettings", "isHeaderPrintSettingsHidden", "headerTextField",
                   "headerText", "headerTextFormatter");
    headerOrFooter("printFooterCheckBox", "IDS_MAIN_TEXTSETTING_FOOTER", "isPrintFooterSettings",
                   "isEnabledPrintFooterSettings", "isFooterSettingsHidden", "footerTextField",
                   "footerText", "footerTextFormatter");
    auto* position = DialogWidgets::textListPopUp(root, "headerFooterPositionPopUpButton",
                                                  "headerFooterPositionItems",
                                                  "currentHeaderFooterPositionIndex");
    WidgetBinding::bind(position, AreaBound::Enabled, "isEnabledHeaderFooterPositionSettings");
    WidgetBinding::bind(position, AreaBound::Hidden, "isHeaderFooterPositionSettingsHidden");
    column->addWidget(position);
    auto* align = check("alignPhotoInfoCheckBox", "IDS_MAIN_TEXTSETTING_ALIGN_PHOTO_INFO",
                        "isAlignPhotoInfoWithHFPosition", "isEnabledAlignPhotoInfoWithHFPosition");
    WidgetBinding::bind(align, AreaBound::Hidden, "isAlignPhotoInfoWithHFPositionSettingsHidden");
    column->addStretch();
    return view;
}

} // namespace qmk::ui
