#include "qmk/ui/shell/AreaInterfaces.h"

#include "DialogWidgets.h"

#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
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
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
// The preview area's.
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTMyCollectionView.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTScroller.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTabButton.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTimerScheduler.h"
#include "qmk/ui/views/MQTValueTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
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

// A settings area's root: a group titled by its key.
QGroupBox* areaGroup(const char* titleKey) {
    auto* group = new QGroupBox(DialogWidgets::text(titleKey));
    group->setObjectName(QStringLiteral("view"));
    return group;
}

// A grid of labelled rows: the label in column 0, the control across the
// columns 1 to 3 (a length row puts its steppers in 2 and 3).
QGridLayout* areaGrid() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(6);
    return grid;
}

// A label of a control, from the table; the control its buddy. It hides
// with the control when the control's hidden key is given.
QLabel* areaLabel(QWidget* root, const char* titleKey, QWidget* buddy,
                  const char* hiddenKey = nullptr) {
    auto* label = DialogWidgets::fixedLabel(root, titleKey);
    label->setBuddy(buddy);
    if (hiddenKey) {
        WidgetBinding::bind(label, AreaBound::Hidden, hiddenKey);
    }
    return label;
}

// A labelled row of the grid: the label, then the control (or a row of
// controls) across the rest.
void areaRow(QGridLayout* grid, QLabel* label, QWidget* control, QLayout* controls = nullptr) {
    const int row = grid->rowCount();
    // A pop-up as wide as its longest entry, so that every choice shows whole.
    if (auto* popUp = qobject_cast<QComboBox*>(label->buddy())) {
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    grid->addWidget(label, row, 0);
    if (controls) {
        grid->addLayout(controls, row, 1, 1, 3);
    } else {
        grid->addWidget(control, row, 1, 1, 3);
    }
}

// Every widget of the grid's rows from the first up to the end hidden while
// the flag key holds, those of the rows' nested layouts too, so that a
// hidden group leaves no gap.
void areaRowsHidden(QGridLayout* grid, int first, int end, const char* hiddenKey) {
    const auto hide = [hiddenKey](auto& self, QLayoutItem* item) -> void {
        if (QWidget* widget = item->widget()) {
            DialogWidgets::bindHidden(widget, hiddenKey);
        } else if (QLayout* nested = item->layout()) {
            for (int index = 0; index < nested->count(); ++index) {
                self(self, nested->itemAt(index));
            }
        }
    };
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (row >= first && row < end) {
            hide(hide, grid->itemAt(index));
        }
    }
}

// The title of a length row from a key whose text names the range in
// parentheses ("Left (%1$@)"): the text before them.
QString areaLengthTitle(const char* titleKey) {
    QString title = DialogWidgets::text(titleKey);
    const qsizetype open = title.indexOf(QLatin1String(" ("));
    return open > 0 ? title.left(open) : title;
}

// A length row's label: the view model's text naming the range and unit
// ("Left (0.00 to 297.00 mm)") when it has one, the plain title otherwise.
QLabel* areaLimitLabel(QWidget* root, const char* name, const char* titleKey,
                       const char* limitKey) {
    auto* label = areaWidget<QLabel>(root, name);
    const QString title = areaLengthTitle(titleKey);
    // A long range wraps rather than being cut when the panel is narrow.
    label->setWordWrap(true);
    label->setText(title);
    WidgetBinding::bindWith(label, limitKey, [title](QWidget* widget, const std::any& value) {
        const QString limit = DialogWidgets::textOf(value);
        static_cast<QLabel*>(widget)->setText(limit.isEmpty() ? title : limit);
    });
    return label;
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

// The length a length key's text holds; none for another value.
std::optional<double> areaLengthOf(const std::any& value) {
    return MQTNumberFieldRule::numberOf(DialogWidgets::textOf(value));
}

// The length field follows the number fields' rule: it writes its key once
// the edit ends (never a text being typed), a length beyond the limits its
// formatters hold is held at the limit, a text that is no length brings the
// key's value back, and after the edit's action the field shows the key's
// value and says where it differs from what was typed.
void followLengthRule(QLineEdit* field, WidgetBinding* binding,
                      const std::vector<const MQTNumberFormatter*>& formatters) {
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    rule->setModelValue([binding] { return areaLengthOf(binding->keyPathBinding().value()); });
    rule->setLimits([formatters] {
        std::optional<double> lowest;
        std::optional<double> highest;
        for (const MQTNumberFormatter* formatter : formatters) {
            if (const auto minimum = formatter->minimum()) {
                lowest = lowest ? std::max(*lowest, *minimum) : *minimum;
            }
            if (const auto maximum = formatter->maximum()) {
                highest = highest ? std::min(*highest, *maximum) : *maximum;
            }
        }
        return std::pair(lowest, highest);
    });
    const QPointer<QLineEdit> alive(field);
    QObject::connect(field, &QLineEdit::editingFinished, binding, [field, binding, rule, alive] {
        const QString typed = field->text();
        const auto settled = rule->settleTyped();
        // The key's own value ends the edit without a write (the focus
        // leaving a field that shows it changes nothing, and undoes no redo).
        const auto held = rule->modelValue();
        const bool same =
            held && settled.value && std::abs(*held - *settled.value) < rule->resolution() / 2;
        if (settled.outcome != MQTNumberFieldRule::Outcome::PutBack && settled.value && !same) {
            const auto transformer = MQTValueTransformerRegistry::shared().valueTransformer(
                "100mmStringValueTransformer");
            const QVariant text = transformer ? transformer->reverseTransformedValue(*settled.value)
                                              : QVariant(QString::number(*settled.value, 'f', 3));
            if (text.isValid()) {
                binding->keyPathBinding().setValue(
                    std::optional<std::string>(text.toString().toStdString()));
            }
        }
        // The edit's own action (connected after this) corrects the key
        // first; then the field shows what the key holds and tells.
        QTimer::singleShot(0, field, [field, binding, rule, typed, alive] {
            if (!alive) {
                return;
            }
            const QString held = DialogWidgets::textOf(binding->keyPathBinding().value());
            if (field->text() != held) {
                const QSignalBlocker blocker(field);
                field->setText(held);
            }
            rule->tell(typed);
        });
    });
}

QLineEdit* areaLengthRow(QWidget* root, QGridLayout* grid, int row, const AreaLength& length,
                         QWidget* label = nullptr) {
    auto* field = areaWidget<QLineEdit>(root, length.field);
    // Shown as the key holds it; written by the rule when the edit ends.
    WidgetBinding* binding =
        WidgetBinding::bindWith(field, length.key, [](QWidget* widget, const std::any& value) {
            auto* edit = static_cast<QLineEdit*>(widget);
            const QString text = DialogWidgets::textOf(value);
            if (edit->text() != text) {
                edit->setText(text);
            }
        });
    if (length.action) {
        field->setProperty(DialogWidgets::kActionProperty, QLatin1String(length.action));
    }
    auto* formatter = new MQTNumberFormatter(field);
    formatter->setObjectName(QLatin1String(length.formatter));
    field->setValidator(formatter);
    // Room for a length with its decimals.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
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
    followLengthRule(field, binding, {formatter, limits});
    if (label) {
        grid->addWidget(label, row, 0);
    }
    return field;
}

// A slider over a length key in hundredths of its unit, from the lowest to
// the highest value the keys of its limits give (texts in the unit). Its
// track stands out from the panel, so that the photographer sees where the
// knob lies between the limits.
MQTSlider* areaLengthSlider(QWidget* root, const char* name, const char* key,
                            const char* identifier, const char* action, const char* minimumKey,
                            const char* maximumKey) {
    auto* slider = new MQTSlider(Qt::Horizontal, root);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(0, 100000);
    slider->setBackColor(gray128Color());
    const auto limit = [slider](const char* limitKey, bool lowest) {
        WidgetBinding::bindWith(slider, limitKey, [lowest](QWidget* widget, const std::any& value) {
            bool number = false;
            const double length = DialogWidgets::textOf(value).toDouble(&number);
            if (!number) {
                return;
            }
            auto* shown = static_cast<MQTSlider*>(widget);
            const int hundredths = static_cast<int>(std::lround(length * 100.0));
            if (lowest) {
                shown->setMinimum(hundredths);
            } else {
                shown->setMaximum(hundredths);
            }
        });
    };
    limit(minimumKey, true);
    limit(maximumKey, false);
    slider->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(identifier));
    WidgetBinding* binding =
        WidgetBinding::bindWith(slider, key, [](QWidget* widget, const std::any& value) {
            const double number = DialogWidgets::textOf(value).toDouble();
            static_cast<MQTSlider*>(widget)->setValue(static_cast<int>(number * 100.0));
        });
    // Every move of the photographer's (a drag, a click on the track, a key)
    // writes the position it reaches; the slider's action then commits it.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, binding, [binding, slider](int) {
        binding->keyPathBinding().setValue(std::optional<std::string>(
            QString::number(slider->sliderPosition() / 100.0).toStdString()));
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
    // It shows or hides the strip, as the View menu's item does.
    bar->setAccessibleName(DialogWidgets::text("IDS_MAINMENU_SWITCH_THUMBNAIL_AREA_DEPLOYED"));
    box->addWidget(bar);
    auto* scroll = areaWidget<QScrollArea>(view.get(), "scrollView");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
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
    scroll->setWidget(strip);
    box->addWidget(scroll, 1);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildLayoutSettingsArea() {
    std::unique_ptr<QWidget> view(areaGroup("IDS_PREFERENCES_TAB_LAYOUTSETTINGS"));
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* grid = areaGrid();
    // Its two entries that open a dialog are named as the dialogs are.
    auto* layouts = DialogWidgets::viewModelPopUp(
        root, "layoutPopUpButton", "registeredLayoutTypeItems", "name", "currentLayoutTypeInfo",
        [](const std::shared_ptr<QMKObjectViewModel>& row) {
            using Rows = view_model::LayoutSettingsAreaPresentationModel;
            const auto type = DialogWidgets::numberOf(row->valueForKey("type"));
            return type == double(Rows::kIndexLayoutRow)
                       ? DialogWidgets::text("IDS_DLG_INDEXLAYOUT_TITLE")
                   : type == double(Rows::kRegisterLayoutRow)
                       ? DialogWidgets::text("IDS_DLG_LAYOUTREGISTER_TITLE")
                       : QString();
        });
    layouts->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectLayout"));
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_LAYOUT_TEMPLATE", layouts), layouts);
    // The paper's orientation: the box of the current one checked; the
    // presentation model keeps at most one checked, and a box cleared leaves
    // the layout without an orientation of its own.
    auto* orientations = new QHBoxLayout;
    auto* portrait = DialogWidgets::checkBox(root, "portraitCheckBox", "IDS_TOOLTIP_TOOLS_PORTRAIT",
                                             "isPortrate");
    orientations->addWidget(portrait);
    orientations->addWidget(DialogWidgets::checkBox(root, "landscapeCheckBox",
                                                    "IDS_TOOLTIP_TOOLS_LANDSCAPE", "isLandscape"));
    orientations->addStretch();
    areaRow(grid, areaLabel(root, "IDS_MAIN_TOOLBAR_PAGE_DIRECTION", portrait), nullptr,
            orientations);
    // A choice of the area's rows, the row hidden while its flag key holds.
    const auto choice = [&](const char* name, const char* titleKey, const char* listKey,
                            const char* currentKey, const char* hiddenKey) {
        auto* popUp = DialogWidgets::viewModelPopUp(root, name, listKey, "name", currentKey);
        const int row = grid->rowCount();
        areaRow(grid, areaLabel(root, titleKey, popUp), popUp);
        areaRowsHidden(grid, row, row + 1, hiddenKey);
        return popUp;
    };
    // The slot centred on the page, or placed where its position says.
    DialogWidgets::bindEnabled(choice("centerAlignmentPopUpButton", "IDS_MAIN_LAYOUT_ALIGNMENT",
                                      "centerAlignments", "currentCenterAlignment",
                                      "visibilities.isCenterAlignmentsHidden"),
                               "visibilities.isCenterAlignmentsEnabled");
    // The slot placed by its position and size, or by its margins.
    choice("imagePositionTypePopUpButton", "IDS_MAIN_LAYOUT_SET_SLOT_POSITION",
           "imagePositionTypes", "currentImagePositionType",
           "visibilities.isImagePositionAndMarginHidden");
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
    // Each field's label: the title its range text starts with, the view
    // model's key of that text (with the unit) and the label's name.
    struct LengthLabel {
        const char* titleKey;
        const char* limitKey;
        const char* name;
    };
    static constexpr LengthLabel kLabels[] = {
        {"IDS_MAIN_LAYOUT_POSITION_LEFT", "rectLimitLeftText", "imageRectLeftLabel"},
        {"IDS_MAIN_LAYOUT_POSITION_TOP", "rectLimitTopText", "imageRectTopLabel"},
        {"IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH", "rectLimitWidthText", "imageRectWidthLabel"},
        {"IDS_MAIN_LAYOUT_IMAGESIZE_HEIGHT", "rectLimitHeightText", "imageRectHeightLabel"},
        {"IDS_MAIN_LAYOUT_MARGIN_LEFT", "marginLimitLeftText", "imageMarginLeftLabel"},
        {"IDS_MAIN_LAYOUT_MARGIN_TOP", "marginLimitTopText", "imageMarginTopLabel"},
        {"IDS_MAIN_LAYOUT_MARGIN_RIGHT", "marginLimitRightText", "imageMarginRightLabel"},
        {"IDS_MAIN_LAYOUT_MARGIN_BOTTOM", "marginLimitBottomText", "imageMarginBottomLabel"},
    };
    const auto heading = [&](QLabel* title) { grid->addWidget(title, grid->rowCount(), 0, 1, 4); };
    auto* slotTitle = areaWidget<QLabel>(root, "imageSizeSettingLabel");
    slotTitle->setText(DialogWidgets::text("IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_SIZE"));
    WidgetBinding::bindWith(slotTitle, "imageSizeSettingText",
                            [](QWidget* widget, const std::any& value) {
                                const QString text = DialogWidgets::textOf(value);
                                if (!text.isEmpty()) {
                                    static_cast<QLabel*>(widget)->setText(text);
                                }
                            });
    // The slot's position and size, then its margins, each group shown as
    // the area's visibility rules say.
    const int slotRows = grid->rowCount();
    int marginRows = 0;
    heading(slotTitle);
    for (size_t index = 0; index < std::size(kLengths); ++index) {
        if (index == 4) {
            marginRows = grid->rowCount();
            heading(DialogWidgets::fixedLabel(root, "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN"));
        }
        const LengthLabel& title = kLabels[index];
        QLabel* label = areaLimitLabel(root, title.name, title.titleKey, title.limitKey);
        QLineEdit* field = areaLengthRow(root, grid, grid->rowCount(), kLengths[index], label);
        label->setBuddy(field);
        // The count buttons say which field they step.
        const QString name = areaLengthTitle(title.titleKey);
        for (auto* button : {root->findChild<MQTCountButton*>(
                                 QLatin1String(kLengths[index].stepper) + QLatin1String("Down")),
                             root->findChild<MQTCountButton*>(
                                 QLatin1String(kLengths[index].stepper) + QLatin1String("Up"))}) {
            if (button) {
                button->setAccessibleName(name + QLatin1Char(' ') + button->text());
            }
        }
    }
    const int sliderRows = grid->rowCount();
    areaRowsHidden(grid, slotRows, marginRows, "visibilities.isPositionAndSizePanelHidden");
    areaRowsHidden(grid, marginRows, sliderRows, "visibilities.isMarginPanelHidden");
    // Which of the slot's edges its position moves (the chosen entry enables
    // the left and top controls, as the area's controller follows it).
    {
        auto* popUp =
            DialogWidgets::viewModelPopUp(root, "marginAlignmentPopUpButton", "marginAlignments",
                                          "name", "currentMarginAlignment");
        areaRow(grid, areaLabel(root, "IDS_MAIN_LAYOUT_MOVE_SLOT", popUp), popUp);
    }
    // The slot's position moved by sliders between its limits, each labelled
    // by its direction, the position it gives beside it.
    const auto slider = [&](const char* name, const char* key, const char* identifier,
                            const char* action, const char* titleKey, const char* minimumKey,
                            const char* maximumKey, const char* valueName) {
        MQTSlider* shown =
            areaLengthSlider(root, name, key, identifier, action, minimumKey, maximumKey);
        auto* value = DialogWidgets::label(root, valueName, key);
        value->setMinimumWidth(
            value->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) + 4);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* row = new QHBoxLayout;
        row->addWidget(shown, 1);
        row->addWidget(value);
        areaRow(grid, areaLabel(root, titleKey, shown), nullptr, row);
    };
    slider("imageRectLeftSlider", "currentImageRectLeft_100mm", "ImageSlotSizeLeftSlider",
           "correctCurrentImageRectLeft_100mm", "IDS_MAIN_LAYOUT_MOVE_HORIZONTALLY",
           "minImageRect_Length100mm.left.text", "maxImageRect_Length100mm.left.text",
           "imageRectLeftSliderValueLabel");
    slider("imageRectTopSlider", "currentImageRectTop_100mm", "ImageSlotSizeTopSlider",
           "correctCurrentImageRectTop_100mm", "IDS_MAIN_LAYOUT_MOVE_VERTICALLY",
           "minImageRect_Length100mm.top.text", "maxImageRect_Length100mm.top.text",
           "imageRectTopSliderValueLabel");
    areaRowsHidden(grid, sliderRows, grid->rowCount(), "visibilities.isMoveImageSlotHidden");
    column->addLayout(grid);
    // The page's options, two a row so that the area stays short, each
    // shown as the area's visibility rules say (of the two "apply to all",
    // the category shows one at most).
    auto* options = new QGridLayout;
    const auto option = [&](int row, int column, const char* name, const char* titleKey,
                            const char* key, const char* hiddenKey) {
        auto* box = DialogWidgets::checkBox(root, name, titleKey, key);
        DialogWidgets::bindHidden(box, hiddenKey);
        options->addWidget(box, row, column);
    };
    option(0, 0, "aspectRatioFixedCheckBox", "IDS_DLG_SIZEEDIT_FIXEDRATIO",
           "currentIsAspectRatioFixed", "visibilities.isAspectRatioFixedHidden");
    option(0, 1, "applyingAllPagesCheckBox", "IDS_MAIN_LAYOUT_APPLY_TO_ALL_PAGES",
           "isApplyingAllPages", "visibilities.isApplyingAllPagesHidden");
    option(0, 1, "applyingAllImagesCheckBox", "IDS_MAIN_LAYOUT_APPLY_TO_ALL_IMAGES",
           "isApplyingAllImages", "visibilities.isApplyingAllImageSlotsHidden");
    option(1, 0, "blackBlankAreaCheckBox", "IDS_MAIN_LAYOUT_BACKGROUNDBLACK", "isBlackBlankArea",
           "visibilities.isBlackBlankAreaHidden");
    column->addLayout(options);
    // The layout dialogs' buttons, two a row so that the panel stays narrow.
    auto* buttons = new QGridLayout;
    auto* registerLayout =
        DialogWidgets::actionButton(root, "openLayoutRegisterWindowButton",
                                    "IDS_DLG_LAYOUTREGISTER_TITLE", "openLayoutRegisterWindow");
    DialogWidgets::bindHidden(registerLayout, "visibilities.isRegisterLayoutHidden");
    buttons->addWidget(registerLayout, 0, 0);
    auto* indexLayout =
        DialogWidgets::actionButton(root, "openIndexLayoutSettingsWindowButton",
                                    "IDS_DLG_INDEXLAYOUT_TITLE", "openIndexLayoutSettingsWindow");
    // Shown while the layout list offers the index layout (the page layout
    // category without borderless printing): elsewhere it would do nothing.
    WidgetBinding::bindWith(
        indexLayout, "registeredLayoutTypeItems", [](QWidget* widget, const std::any& value) {
            using Rows = view_model::LayoutSettingsAreaPresentationModel;
            using List = std::optional<std::vector<std::shared_ptr<QMKLayoutTypeInfoViewModel>>>;
            bool offered = false;
            if (const auto* list = std::any_cast<List>(&value); list && *list) {
                for (const auto& row : **list) {
                    offered =
                        offered || (row && DialogWidgets::numberOf(row->valueForKey("type")) ==
                                               double(Rows::kIndexLayoutRow));
                }
            }
            widget->setVisible(offered);
        });
    buttons->addWidget(indexLayout, 0, 1);
    column->addLayout(buttons);
    // The registration marks printed or not, their own settings beside.
    auto* marksRow = new QHBoxLayout;
    auto* usingMarks = DialogWidgets::checkBox(root, "usingRegistrationMarksCheckBox",
                                               "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS",
                                               "isUsingRegistrationMarks");
    DialogWidgets::bindHidden(usingMarks, "visibilities.isRegistrationMarksHidden");
    marksRow->addWidget(usingMarks, 1);
    auto* registrationMarks = DialogWidgets::actionButton(root, "openRegistrationMarksWindowButton",
                                                          "IDS_MAIN_PRINTSETTINGS_SETTING",
                                                          "openRegistrationMarksWindow");
    registrationMarks->setAccessibleName(DialogWidgets::text("IDS_DLG_REGISTRATIONMARKS_TITLE"));
    DialogWidgets::bindHidden(registrationMarks, "visibilities.isRegistrationMarksHidden");
    marksRow->addWidget(registrationMarks);
    column->addLayout(marksRow);
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildPrintSettingsArea() {
    std::unique_ptr<QWidget> view(areaGroup("IDS_MAIN_TEXTSETTING_PRINT_SETTINGS"));
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* objectController = new MQTPrintSettingsAreaObjectController(root);
    objectController->setObjectName(QStringLiteral("printSettingsAreaObjectController"));
    auto* grid = areaGrid();
    // The media types under their categories' titles.
    auto* mediaTypes = DialogWidgets::groupedViewModelPopUp(
        root, "mediaTypePopUpButton", "mediaTypeItems", "name", "items", "currentMediaType");
    mediaTypes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectedMediaType"));
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_MEDIATYPE", mediaTypes), mediaTypes);
    // The paper size across the row, so that a size's whole name shows.
    auto* paperSizes = DialogWidgets::viewModelPopUp(root, "paperSizePopUpButton", "paperSizeItems",
                                                     "displayName", "currentPaperSize");
    paperSizes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectedPaperSize"));
    WidgetBinding::bind(paperSizes, AreaBound::Enabled, "isPaperSizeEnabled");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_PAPERSIZE", paperSizes), paperSizes);
    column->addLayout(grid);
    // The paper size list and the roll paper options open through the
    // area's show commands; their open commands do nothing by design.
    auto* buttons = new QGridLayout;
    buttons->addWidget(DialogWidgets::actionButton(root, "openRollPaperOptionWindowButton",
                                                   "IDS_DLG_ROLLPAPEROPTION_TITLE",
                                                   "showRollPaperOption"),
                       0, 0);
    buttons->addWidget(DialogWidgets::actionButton(root, "openCustomPrintQualityWindowButton",
                                                   "IDS_DLG_CUSTOMQUALITY_TITLE",
                                                   "openCustomPrintQualityWindow"),
                       0, 1);
    buttons->addWidget(DialogWidgets::actionButton(root, "openSelectMediaTypeWindowButton",
                                                   "IDS_DLG_SELECTMEDIATYPE_TITLE",
                                                   "openSelectMediaTypeWindow"),
                       1, 0);
    buttons->addWidget(DialogWidgets::actionButton(root, "openPaperSizeSettingWindowButton",
                                                   "IDS_DLG_PAPERSIZESETTING_TITLE",
                                                   "showPaperSizeSettingWindow"),
                       1, 1);
    column->addLayout(buttons);
    auto* crpRow = new QHBoxLayout;
    auto* crp = areaStateCheckBox(root, "crpCheckBox", "IDS_DLG_CRPSETTING_TITLE", "usingCRPState");
    WidgetBinding::bind(crp, AreaBound::Enabled, "isCRPEnabled");
    WidgetBinding::bind(crp, AreaBound::Hidden, "isCrpHidden");
    crpRow->addWidget(crp, 1);
    // The colour rendering's own settings beside its check box.
    auto* crpSetting =
        DialogWidgets::actionButton(root, "openCrpSettingWindowButton",
                                    "IDS_MAIN_PRINTSETTINGS_SETTING", "openCrpSettingWindow");
    crpSetting->setAccessibleName(DialogWidgets::text("IDS_DLG_CRPSETTING_TITLE"));
    WidgetBinding::bind(crpSetting, AreaBound::Hidden, "isCrpSettingHidden");
    crpRow->addWidget(crpSetting);
    column->addLayout(crpRow);
    auto* drp =
        areaStateCheckBox(root, "drpCheckBox", "IDS_MAIN_CRP_DEPTH_INFORMATION", "usingDRPState");
    WidgetBinding::bind(drp, AreaBound::Enabled, "isDRPEnabled");
    WidgetBinding::bind(drp, AreaBound::Hidden, "isDrpHidden");
    column->addWidget(drp);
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
        // Room beside the title for the tab's rounded sides and the inset
        // its title is drawn in, so that the title shows whole.
        button->setTextMargin(kTabTitleMargin);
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
    // A screen reader names the line, whose labels read the paper.
    root->setAccessibleName(DialogWidgets::text("IDS_MAIN_PREVIEW_PAPER_INFORMATION"));
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(6, 2, 6, 2);
    // The roll paper's width, named as the print settings name it.
    auto* left = areaWidget<QLabel>(root, "leftContentLabel");
    WidgetBinding::bindWith(
        left, "leftContentItem.content", [](QWidget* widget, const std::any& value) {
            const QString content = DialogWidgets::textOf(value);
            static_cast<QLabel*>(widget)->setText(
                content.isEmpty()
                    ? QString()
                    : DialogWidgets::text("IDS_MAIN_PRINTSETTINGS_ROLLPAPERWIDTH") + content);
        });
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
    // The five areas one under the other; the main window's settings panel
    // scrolls them with the rest of its content.
    std::unique_ptr<QWidget> view(areaView());
    auto* column = new QVBoxLayout(view.get());
    column->setContentsMargins(0, 0, 0, 0);
    for (const char* container :
         {"printSettingsAreaViewModelView", "layoutSettingsAreaViewModelView",
          "colorManagementSettingsAreaViewModelView", "gwFrameSettingsAreaViewModelView",
          "textSettingsAreaView"}) {
        column->addWidget(areaWidget<QWidget>(view.get(), container));
    }
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildColorManagementSettingsArea() {
    std::unique_ptr<QWidget> view(areaGroup("IDS_MAIN_COLORMANAGEMENT_TITLE"));
    QWidget* root = view.get();
    auto* column = new QVBoxLayout(root);
    auto* objectController = new MQTColorManagementSettingsAreaObjectController(root);
    objectController->setObjectName(QStringLiteral("colorManagementSettingsAreaObjectController"));
    auto* grid = areaGrid();
    auto* modes = DialogWidgets::viewModelPopUp(root, "colorModePopUpButton", "colorModes", "name",
                                                "currentColorMode");
    modes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("colorModeSelectionChanged"));
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_COLORMODE", modes), modes);
    auto* profile = DialogWidgets::label(root, "currentProfileNameLabel", "currentProfileName");
    WidgetBinding::bind(profile, AreaBound::Enabled, "isProfileEnable");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_PRINTER_PROFILE", profile), profile);
    // The rendering intents, each by its name.
    auto* matching = DialogWidgets::valueListPopUp(
        root, "matchingMethodPopUpButton", "matchingMethods", "currentMatchingMethodIndex",
        [](int intent) {
            return QString::fromStdString(view_model::enum_localize::convertRenderingIntentToString(
                static_cast<model::RenderingIntent>(intent)));
        });
    WidgetBinding::bind(matching, AreaBound::Enabled, "isMatchingMethodEnable");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_COLOR_MATCHING", matching), matching);
    column->addLayout(grid);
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
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildGWFrameSettingsArea() {
    std::unique_ptr<QWidget> view(areaGroup("IDS_MAIN_MYSETTINGS_GALLERYWRAP"));
    QWidget* root = view.get();
    WidgetBinding::bind(root, AreaBound::Hidden, "isGwFrameSettingsAreaHidden");
    auto* column = new QVBoxLayout(root);
    auto* grid = areaGrid();
    auto* splits = areaWidget<MQTItemChangedActionPopUpButton>(root, "imageSplitListPopupButton");
    DialogWidgets::bindViewModelPopUp(splits, "imageSplits", "name", "currentImageSplit");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_GW_FRAME_IMAGE_SPLIT_SETTING", splits), splits);
    auto* sizeRow = new QHBoxLayout;
    auto* sizes = DialogWidgets::viewModelPopUp(root, "frameSizePopUpButton", "displayFrameSizes",
                                                "displayName", "currentFrameSize");
    sizes->setProperty(DialogWidgets::kActionProperty, QStringLiteral("selectedFrameSize"));
    sizeRow->addWidget(sizes, 1);
    sizeRow->addWidget(DialogWidgets::actionButton(root, "openFrameSizeSettingWindowButton",
                                                   "IDS_DLG_FRAMESIZESETTING_TITLE",
                                                   "openFrameSizeSettingWindow"));
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_GW_FRAME_FRAME_SIZE_SETTING", sizes), nullptr,
            sizeRow);
    grid->addWidget(DialogWidgets::checkBox(root, "imageRotate90CheckBox",
                                            "IDS_MAIN_GWFRAME_ROTATE_IMAGE", "isImageRotate90"),
                    grid->rowCount(), 0, 1, 4);
    auto* thicknesses =
        DialogWidgets::viewModelPopUp(root, "frameThicknessPopUpButton", "frameThicknesses",
                                      "displayName", "currentFrameThickness");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING", thicknesses),
            thicknesses);
    auto* custom =
        DialogWidgets::label(root, "customFrameThicknessLabel", "customFrameThicknessLabel");
    WidgetBinding::bind(custom, AreaBound::Hidden, "isCustomFrameThicknessLabelHidden");
    QLineEdit* thickness = areaLengthRow(
        root, grid, grid->rowCount(),
        {"frameThicknessTextField", "frameThickness_100mm", nullptr, "frameThicknessFormatter",
         "frameThicknessPickerMediator", "spinFrameThicknessFormatter", "FrameThicknessStepper"},
        custom);
    custom->setBuddy(thickness);
    // Named by the thickness's title while its own label is hidden.
    thickness->setAccessibleName(
        DialogWidgets::text("IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING"));
    grid->addWidget(DialogWidgets::checkBox(root, "usingFoldingAmountCheckBox",
                                            "IDS_MAIN_GWFRAME_FOLDING_AMOUNT",
                                            "isUsingFoldingAmount"),
                    grid->rowCount(), 0, 1, 4);
    auto* foldingLabel = DialogWidgets::label(root, "foldingAmountLabel", "foldingAmountLabel");
    QLineEdit* folding =
        areaLengthRow(root, grid, grid->rowCount(),
                      {"foldingTextField", "foldingAmount_100mm", nullptr, "foldingFormatter",
                       "foldingPickerMediator", "spinFoldingFormatter", "FoldingStepper"},
                      foldingLabel);
    foldingLabel->setBuddy(folding);
    folding->setAccessibleName(
        DialogWidgets::text("IDS_MYSETTINGS_GW_FRAME_FOLDING_AMOUNT_SETTING"));
    auto* sides = DialogWidgets::viewModelPopUp(
        root, "frameSideEffectPopUpButton", "frameSideEffects", "name", "currentFrameSideEffect");
    areaRow(grid, areaLabel(root, "IDS_MYSETTINGS_GW_FRAME_FRAME_SIDE_EFFECT_SETTING", sides),
            sides);
    column->addLayout(grid);
    column->addWidget(DialogWidgets::checkBox(root, "foldLineCheckBox",
                                              "IDS_MAIN_GWFRAME_FOLD_LINE", "hasFoldLine"));
    column->addWidget(DialogWidgets::actionButton(root, "setDefaultSettingsButton",
                                                  "IDS_DLG_ANY_DEFAULT", "setDefaultSettings"));
    return view;
}

std::unique_ptr<QWidget> AreaInterfaces::buildTextSettingsArea() {
    std::unique_ptr<QWidget> view(areaGroup("IDS_MAIN_TEXTSETTING_TITLE"));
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
        field->setAccessibleName(box->text());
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
    position->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    WidgetBinding::bind(position, AreaBound::Hidden, "isHeaderFooterPositionSettingsHidden");
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(areaLabel(root, "IDS_MYSETTINGS_LAYOUT_FONT_HEADER_FOOTER_POSITION",
                                     position, "isHeaderFooterPositionSettingsHidden"));
    positionRow->addWidget(position, 1);
    column->addLayout(positionRow);
    auto* align = check("alignPhotoInfoCheckBox", "IDS_MAIN_TEXTSETTING_ALIGN_PHOTO_INFO",
                        "isAlignPhotoInfoWithHFPosition", "isEnabledAlignPhotoInfoWithHFPosition");
    WidgetBinding::bind(align, AreaBound::Hidden, "isAlignPhotoInfoWithHFPositionSettingsHidden");
    return view;
}

} // namespace qmk::ui
