#include "DialogInterfaces.h"

#include "DialogRows.h"
#include "DialogWidgets.h"
#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSearchTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/GWImageEditPreviewView.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTProgressAnimationImageView.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTrimSettingPreviewView.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::ui {
namespace {

using W = DialogWidgets;
using DialogTree = std::unique_ptr<QWidget>;

QVBoxLayout* dialogColumn(QWidget* window) {
    return new QVBoxLayout(window);
}

// A length field with its number formatter and its stepper beside it.
void lengthRow(QWidget* window, QFormLayout* form, const char* titleKey, const char* field,
               const char* stepper, const char* rangeLabel, const char* rangeKey) {
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QLatin1String(field));
    edit->setValidator(new MQTNumFormatter(edit));
    row->addWidget(edit);
    auto* arrows = new QDoubleSpinBox(window);
    arrows->setObjectName(QLatin1String(stepper));
    W::arrowsOnly(arrows);
    arrows->setKeyboardTracking(false);
    row->addWidget(arrows);
    row->addWidget(W::label(window, "unitLabel", "unit"));
    row->addWidget(W::label(window, rangeLabel, rangeKey));
    arrows->setAccessibleName(W::text(titleKey));
    form->addRow(W::titleOf(edit, titleKey), row);
}

// The decimal number a text starts with, read without the locale.
std::optional<double> dialogLeadingNumber(const QString& text) {
    const std::string held = text.trimmed().toStdString();
    double value = 0.0;
    const char* first = held.data();
    if (!held.empty() && held.front() == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, held.data() + held.size(), value);
    return error == std::errc() && end != first ? std::optional(value) : std::nullopt;
}

// The address rule shown under the fields while what is typed breaks it:
// an IPv4 part that is no number from 0 to 255 (also while it is typed, and
// after a text that is no number was put back to the part's value), an IPv6
// text that is no address.
void followAddressRule(QWidget* window, QVBoxLayout* column, const std::vector<QLineEdit*>& parts) {
    struct Rule {
        bool v4 = false;
        bool v6 = false;
        bool suitable = true;
        bool refused = false;
    };
    const auto rule = std::make_shared<Rule>();
    auto* message = new QLabel(window);
    message->setObjectName(QStringLiteral("addressRuleLabel"));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00020;"));
    column->addWidget(message);
    const auto partBreaksRule = [](const QLineEdit* part) {
        const QString text = part->text().trimmed();
        bool whole = false;
        const int number = text.toInt(&whole);
        return !whole || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ||
               number < 0 || number > 255;
    };
    const auto show = [rule, message, parts, partBreaksRule] {
        bool broken = false;
        const char* key = nullptr;
        if (rule->v4) {
            broken = rule->refused || !rule->suitable;
            for (const QLineEdit* part : parts) {
                broken = broken || partBreaksRule(part);
            }
            key = "IDS_DLG_PRINTERIPINPUT_V4RULE";
        } else if (rule->v6) {
            broken = !rule->suitable;
            key = "IDS_DLG_PRINTERIPINPUT_V6RULE";
        }
        message->setText(broken ? W::text(key) : QString());
    };
    const auto flag = [](bool Rule::*member, const std::shared_ptr<Rule>& held,
                         std::function<void()> after) {
        return [member, held, after](QWidget*, const std::any& value) {
            const bool* on = std::any_cast<bool>(&value);
            held.get()->*member = on && *on;
            after();
        };
    };
    WidgetBinding::bindWith(message, "isIpV4Address", flag(&Rule::v4, rule, show));
    WidgetBinding::bindWith(message, "isIpV6Address", flag(&Rule::v6, rule, show));
    WidgetBinding::bindWith(message, "isSuitableIP", flag(&Rule::suitable, rule, show));
    for (QLineEdit* part : parts) {
        QObject::connect(part, &QLineEdit::textEdited, message, [rule, show] {
            rule->refused = false;
            show();
        });
        // The field's own handler has put the value back by now when the
        // text was no number; the rule stays in sight until the next edit.
        QObject::connect(part, &QLineEdit::editingFinished, message, [rule, show, part] {
            const QVariant typed = part->property("mqtTyped");
            if (typed.isValid()) {
                rule->refused = rule->refused || part->text().trimmed() != typed.toString();
                part->setProperty("mqtTyped", QVariant());
            }
            show();
        });
        QObject::connect(part, &QLineEdit::textEdited, part, [part](const QString& text) {
            part->setProperty("mqtTyped", text.trimmed());
        });
    }
}

// The four parts of an IPv4 address are typed as one address: a dot (or a
// comma, the decimal key of some keyboards) moves to the next part with its
// text selected, so that "127.0.0.1" typed lands in the four parts.
class AddressPartKeys : public QObject {
public:
    AddressPartKeys(std::vector<QLineEdit*> parts, QObject* parent)
        : QObject(parent)
        , parts_(std::move(parts)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text != QLatin1String(".") && text != QLatin1String(",")) {
            return false;
        }
        const auto at = std::find(parts_.begin(), parts_.end(), watched);
        if (at != parts_.end() && std::next(at) != parts_.end()) {
            QLineEdit* next = *std::next(at);
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
        // A dot is never a part's own character.
        return true;
    }

private:
    std::vector<QLineEdit*> parts_;
};

DialogTree buildPrinterSearchWindow() {
    auto window = W::dialog("IDS_DLG_PRINTERSEARCH_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    auto* top = new QHBoxLayout;
    QComboBox* types =
        W::viewModelPopUp(window.get(), "searchTypePopUp", entriesOf<QMKSearchTypeInfoViewModel>(),
                          "searchTypes", "name", "currentSearchType");
    types->setProperty(W::kActionProperty, QStringLiteral("checkSearchType"));
    types->setAccessibleName(W::text("IDS_DLG_PRINTERSEARCH_TYPE"));
    top->addWidget(W::titleOf(types, "IDS_DLG_PRINTERSEARCH_TYPE"));
    top->addWidget(types);
    QPushButton* search = W::actionButton(window.get(), "searchButton",
                                          "IDS_DLG_PRINTERSEARCH_SEARCH", "searchPrinter");
    W::bindEnabled(search, "isSearchPrinterEnable");
    top->addWidget(search);
    top->addWidget(W::actionButton(window.get(), "ipInputButton", "IDS_DLG_PRINTERSEARCH_IP",
                                   "openPrinterIPInputWindow"));
    auto* busy = new MQTProgressAnimationImageView(window.get());
    busy->setObjectName(QStringLiteral("processingImage"));
    busy->setFixedSize(24, 24);
    // The animation stops when the search ends; the search button starts it.
    WidgetBinding::bindWith(busy, "isSearching", [](QWidget* widget, const std::any& value) {
        const bool* searching = std::any_cast<bool>(&value);
        auto* view = static_cast<MQTProgressAnimationImageView*>(widget);
        if (searching && *searching) {
            view->start();
        } else {
            view->stop();
        }
    });
    top->addWidget(busy);
    column->addLayout(top);
    // Registered printers are listed marked, their marks fixed.
    QListWidget* printers =
        W::checkList(window.get(), "printerInfoTable", entriesOf<QMKObjectViewModel>(),
                     "searchedPrinterItems", "displayName", "isTarget", "notRegistered");
    // After a search that found nothing the list says so itself.
    const auto searched = std::make_shared<bool>(false);
    WidgetBinding::bindWith(
        printers, "isSearching", [searched](QWidget* widget, const std::any& value) {
            const bool* searching = std::any_cast<bool>(&value);
            const bool now = searching && *searching;
            auto* list = static_cast<QListWidget*>(widget);
            W::setEmptyText(list,
                            !now && *searched ? W::text("IDS_DLG_PRINTERSEARCH_NONE") : QString());
            *searched = *searched || now;
        });
    printers->setAccessibleName(W::text("IDS_DLG_PRINTERSEARCH_LIST"));
    column->addWidget(printers);
    QBoxLayout* row = W::buttonRow(column);
    row->addWidget(
        W::actionButton(window.get(), "cancelButton", "IDS_ANY_CANCEL", "cancelRegister"));
    // Return registers the printers marked.
    W::addButtons(window.get(), row,
                  {{"registerButton", "IDS_DLG_PRINTERSEARCH_REGISTER", "registerPrinter",
                    "isRegisterPrinterEnable", true}});
    window->resize(480, 320);
    return window;
}

DialogTree buildPrinterIPInputWindow() {
    auto window = W::dialog("IDS_DLG_PRINTERIPINPUT_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    column->addWidget(
        W::radioButton(window.get(), "ipV4Radio", "IDS_DLG_PRINTERIPINPUT_IPV4", "isIpV4Address"));
    auto* v4 = new QHBoxLayout;
    std::vector<QLineEdit*> parts;
    for (const char* key :
         {"ipV4AddressFirst", "ipV4AddressSecond", "ipV4AddressThird", "ipV4AddressFourth"}) {
        QLineEdit* part = W::numberField(window.get(), key, key);
        part->setMaxLength(3);
        part->setMinimumWidth(part->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        W::bindEnabled(part, "isIpV4Address");
        part->setAccessibleName(W::text("IDS_DLG_PRINTERIPINPUT_IPV4"));
        if (!parts.empty()) {
            v4->addWidget(new QLabel(QStringLiteral("."), window.get()));
        }
        v4->addWidget(part);
        parts.push_back(part);
    }
    auto* keys = new AddressPartKeys(parts, window.get());
    for (QLineEdit* part : parts) {
        part->installEventFilter(keys);
    }
    column->addLayout(v4);
    column->addWidget(
        W::radioButton(window.get(), "ipV6Radio", "IDS_DLG_PRINTERIPINPUT_IPV6", "isIpV6Address"));
    QLineEdit* v6 = W::textField(window.get(), "ipV6AddressField", "ipV6Address");
    v6->setMinimumWidth(v6->fontMetrics().horizontalAdvance(
                            QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")) +
                        12);
    W::bindEnabled(v6, "isIpV6Address");
    v6->setAccessibleName(W::text("IDS_DLG_PRINTERIPINPUT_IPV6"));
    column->addWidget(v6);
    followAddressRule(window.get(), column, parts);
    QBoxLayout* row = W::buttonRow(column);
    W::addButtons(window.get(), row,
                  {{"cancelButton", "IDS_ANY_CANCEL", "cancelIP"},
                   {"okButton", "IDS_ANY_OK", "registerIP", "isSuitableIP", true}});
    return window;
}

DialogTree buildPrinterRemoveWindow() {
    auto window = W::dialog("IDS_DLG_PRINTERREMOVE_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    QListWidget* printers =
        W::checkList(window.get(), "printerInfoTable", entriesOf<QMKObjectViewModel>(), "printers",
                     "displayName", "isTarget", nullptr);
    // Each mark recounts whether Remove is offered.
    printers->setProperty(W::kActionProperty, QStringLiteral("updateCanDelete"));
    column->addWidget(W::titleOf(printers, "IDS_DLG_PRINTERREMOVE_LIST"));
    column->addWidget(printers);
    QPushButton* remove = W::actionButton(window.get(), "removeButton",
                                          "IDS_DLG_PRINTERREMOVE_REMOVE", "removeItems");
    W::bindEnabled(remove, "canDelete");
    column->addWidget(remove, 0, Qt::AlignLeft);
    // Why Remove is grey while every printer is marked: one stays.
    auto* lastStays = new QLabel(W::text("IDS_DLG_PRINTERREMOVE_LASTSTAYS"), window.get());
    lastStays->setObjectName(QStringLiteral("lastPrinterLabel"));
    lastStays->setWordWrap(true);
    column->addWidget(lastStays);
    const auto tell = [printers, lastStays, remove] {
        int marked = 0;
        for (int row = 0; row < printers->count(); ++row) {
            marked += printers->item(row)->checkState() == Qt::Checked ? 1 : 0;
        }
        const bool allMarked = printers->count() > 0 && marked == printers->count();
        lastStays->setVisible(allMarked);
        remove->setToolTip(allMarked ? lastStays->text() : QString());
    };
    QObject::connect(printers, &QListWidget::itemChanged, lastStays, tell);
    // And as the dialog recounts (the list filled anew, a removal).
    WidgetBinding::bindWith(lastStays, "canDelete", [tell](QWidget*, const std::any&) { tell(); });
    tell();
    W::okCancelRow(window.get(), column, "ok", "cancel");
    return window;
}

DialogTree buildPrinterStatusWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTERSTATUS_TITLE",
                                      DialogRows::printerStatusWindow());
}

// The list of sizes with add, edit and remove beside it, commit and cancel
// below (the paper size and the gallery-wrap frame size setting dialogs).
DialogTree buildSizeListWindow(const char* titleKey, const char* listTitleKey, const char* table,
                               const ListEntries* entries, const char* listKey) {
    auto window = W::dialog(titleKey);
    QVBoxLayout* column = dialogColumn(window.get());
    auto* middle = new QHBoxLayout;
    QTableWidget* sizes = W::viewModelTable(
        window.get(), table, entries, listKey,
        {{"IDS_DLG_SIZEEDIT_NAME", "name"}, {"IDS_DLG_SIZELIST_SIZE", "displayName"}},
        "selectedIndex");
    column->addWidget(W::titleOf(sizes, listTitleKey));
    sizes->setMinimumSize(360, 220);
    middle->addWidget(sizes);
    auto* side = new QVBoxLayout;
    side->addWidget(W::actionButton(window.get(), "addButton", "IDS_DLG_SIZELIST_ADD", "add"));
    QPushButton* edit =
        W::actionButton(window.get(), "editButton", "IDS_DLG_SIZELIST_EDIT", "edit");
    side->addWidget(edit);
    QPushButton* remove =
        W::actionButton(window.get(), "removeButton", "IDS_DLG_SIZELIST_REMOVE", "remove");
    side->addWidget(remove);
    side->addStretch();
    // Edit and Remove only while the selected index names a row (a removal
    // leaves the index where it was).
    const auto selected = std::make_shared<int>(-1);
    const auto offer = [selected, sizes, edit, remove] {
        const bool named = *selected >= 0 && *selected < sizes->rowCount();
        edit->setEnabled(named);
        remove->setEnabled(named);
    };
    WidgetBinding::bindWith(edit, "selectedIndex",
                            [selected, offer](QWidget*, const std::any& value) {
                                const auto index = W::numberOf(value);
                                *selected = index ? static_cast<int>(*index) : -1;
                                offer();
                            });
    QAbstractItemModel* rows = sizes->model();
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, edit, offer);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, edit, offer);
    offer();
    middle->addLayout(side);
    column->addLayout(middle);
    W::okCancelRow(window.get(), column, "commit", "cancel");
    return window;
}

DialogTree buildPaperSizeSettingWindow() {
    return buildSizeListWindow("IDS_DLG_PAPERSIZESETTING_TITLE", "IDS_DLG_PAPERSIZESETTING_LIST",
                               "paperSizeListTable", entriesOf<QMKPaperSizeDataViewModel>(),
                               "paperSizes");
}

DialogTree buildGWFrameSizeSettingWindow() {
    return buildSizeListWindow("IDS_DLG_FRAMESIZESETTING_TITLE", "IDS_DLG_FRAMESIZESETTING_LIST",
                               "frameSizeListTable", entriesOf<QMKObjectViewModel>(), "frameSizes");
}

// The name and the two lengths (the paper size and the frame size edit
// dialogs); the controllers bind the lengths.
DialogTree buildLengthEditWindow(const char* titleKey, bool frameSize) {
    auto window = W::dialog(titleKey);
    QVBoxLayout* column = dialogColumn(window.get());
    auto* form = new QFormLayout;
    form->addRow(W::text("IDS_DLG_SIZEEDIT_NAME"),
                 W::textField(window.get(), "nameTextField", "name"));
    lengthRow(window.get(), form, "IDS_DLG_SIZEEDIT_WIDTH", "widthTextField", "widthStepper",
              "widthRangeLabel", "widthRange");
    lengthRow(window.get(), form, "IDS_DLG_SIZEEDIT_HEIGHT", "heightTextField", "heightStepper",
              "heightRangeLabel", "heightRange");
    column->addLayout(form);
    if (frameSize) {
        auto* units = new QHBoxLayout;
        units->addWidget(
            W::radioButton(window.get(), "millimetreRadio", "IDS_ANY_MM", "useMilimeter"));
        units->addWidget(W::radioButton(window.get(), "inchRadio", "IDS_ANY_INCHES", "useInch"));
        column->addLayout(units);
        QCheckBox* fixed = W::checkBox(window.get(), "aspectRatioCheckBox",
                                       "IDS_DLG_SIZEEDIT_FIXEDRATIO", "isAspectRatioFixed");
        W::bindEnabled(fixed, "canBeAspectRatioFixed");
        column->addWidget(fixed);
    }
    W::okCancelRow(window.get(), column, "ok", "cancel");
    return window;
}

DialogTree buildPaperSizeEditWindow() {
    return buildLengthEditWindow("IDS_DLG_PAPERSIZEEDIT_TITLE", false);
}

DialogTree buildGWFrameSizeEditWindow() {
    return buildLengthEditWindow("IDS_DLG_FRAMESIZEEDIT_TITLE", true);
}

DialogTree buildRollPaperOptionWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_ROLLPAPEROPTION_TITLE",
                                      DialogRows::rollPaperOptionWindow());
}

DialogTree buildCustomPrintQualityWindow() {
    auto window = W::dialog("IDS_DLG_CUSTOMQUALITY_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    using Kind = W::TableColumn::Kind;
    // A row per level, greyed where the printer does not offer it; the
    // printer names the levels it has names for, the program's own texts
    // ("Quality Level 2") the others, as the main window's summary does.
    QTableWidget* qualities = W::viewModelTable(
        window.get(), "qualityTable", entriesOf<QMKPrintQualityInfoViewModel>(),
        "customPrintQualities",
        {{"IDS_DLG_CUSTOMQUALITY_LEVEL", "", Kind::Position, nullptr, nullptr, "isEnabled"},
         {"IDS_DLG_CUSTOMQUALITY_QUALITY", "name", Kind::Text, nullptr, nullptr, "isEnabled",
          [](int level) {
              return QString::fromStdString(view_model::enum_localize::convertPrintQualityToString(
                  static_cast<dp::PrintQuality>(level)));
          }}},
        "currentCustomPrintQualityIndex");
    qualities->setMinimumSize(320, 200);
    column->addWidget(W::titleOf(qualities, "IDS_DLG_CUSTOMQUALITY_LABEL"));
    column->addWidget(qualities);
    W::okCancelRow(window.get(), column, "oK", "cancel");
    return window;
}

DialogTree buildCRPSettingWindow() {
    using Kind = W::TableColumn::Kind;
    auto window = W::dialog("IDS_DLG_CRPSETTING_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    // A row per image: its thumbnail, the CRP switch and the DRP switch
    // titled by the row (hidden where the image allows no DRP).
    QTableWidget* images = W::viewModelTable(
        window.get(), "crpTable", entriesOf<QMKCRPSettingDataViewModel>(), "crpSrttingDatas",
        {{"IDS_DLG_CRPSETTING_IMAGE", "thumbnail", Kind::Image},
         {"IDS_DLG_CRPSETTING_CRP", "isCRP", Kind::Check},
         {"IDS_DLG_CRPSETTING_DRP", "isDRP", Kind::Check, "drpTitle", "isDRPHidden"}},
        nullptr);
    images->setMinimumSize(480, 260);
    QLabel* explained = W::titleOf(images, "IDS_DLG_CRPSETTING_LABEL");
    explained->setWordWrap(true);
    column->addWidget(explained);
    column->addWidget(images);
    W::okCancelRow(window.get(), column, "setDRPSetting", "cancelDRPSetting");
    return window;
}

DialogTree buildSelectMediaTypeWindow() {
    auto window = InterfaceRows::buildDialog("IDS_DLG_SELECTMEDIATYPE_TITLE",
                                             DialogRows::selectMediaTypeWindow());
    // The bins' rows lie close together.
    auto* stack = window->findChild<QWidget*>(QStringLiteral("inputBinsStackView"));
    (new QVBoxLayout(stack))->setSpacing(2);
    return window;
}

// The image with its edit area, clear beside OK and Cancel (the trim and
// the gallery-wrap image edit dialogs).
DialogTree buildImageEditWindow(const char* titleKey, bool trim) {
    auto window = W::dialog(titleKey);
    QVBoxLayout* column = dialogColumn(window.get());
    // The window's controller gives the preview its view model when the
    // window loads.
    QWidget* preview = trim ? static_cast<QWidget*>(new MQTTrimSettingPreviewView(window.get()))
                            : new GWImageEditPreviewView(window.get());
    preview->setObjectName(QStringLiteral("previewView"));
    // The photograph a photographer draws on, named as its window is.
    preview->setAccessibleName(W::text(titleKey));
    preview->setMinimumSize(400, 300);
    column->addWidget(preview, 1);
    if (trim) {
        auto* options = new QHBoxLayout;
        QCheckBox* guide =
            W::checkBox(window.get(), "guideCheckBox", "IDS_DLG_TRIM_GUIDE", "isGuide");
        W::bindEnabled(guide, "isEnableGuide");
        options->addWidget(guide);
        QCheckBox* ratio = W::checkBox(window.get(), "fixedAspectRatioCheckBox",
                                       "IDS_DLG_SIZEEDIT_FIXEDRATIO", "isFixedAspectRatio");
        W::bindEnabled(ratio, "isEnableFixedAspectRatio");
        options->addWidget(ratio);
        options->addStretch();
        column->addLayout(options);
    }
    QBoxLayout* row = W::buttonRow(column);
    QPushButton* clear =
        W::actionButton(window.get(), "clearButton", "IDS_DLG_IMAGEEDIT_CLEAR", "clear");
    W::bindEnabled(clear, "isEnableClear");
    row->insertWidget(0, clear);
    row->addWidget(W::actionButton(window.get(), "cancelButton", "IDS_ANY_CANCEL", "cancel"));
    QPushButton* ok = W::actionButton(window.get(), "okButton", "IDS_ANY_OK", "ok");
    ok->setDefault(true);
    row->addWidget(ok);
    window->resize(560, 480);
    return window;
}

DialogTree buildTrimSettingWindow() {
    return buildImageEditWindow("IDS_DLG_TRIM_TITLE", true);
}

DialogTree buildGWImageEditWindow() {
    return buildImageEditWindow("IDS_DLG_GWIMAGEEDIT_TITLE", false);
}

DialogTree buildLayoutRegisterWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_LAYOUTREGISTER_TITLE",
                                      DialogRows::layoutRegisterWindow());
}

DialogTree buildIndexLayoutSettingsWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_INDEXLAYOUT_TITLE",
                                      DialogRows::indexLayoutSettingsWindow());
}

DialogTree buildRegistrationMarksWindow() {
    auto window = W::dialog("IDS_DLG_REGISTRATIONMARKS_TITLE");
    QVBoxLayout* column = dialogColumn(window.get());
    auto* corner = new QHBoxLayout;
    corner->addWidget(W::checkBox(window.get(), "cornerMarksCheckBox",
                                  "IDS_DLG_REGISTRATIONMARKS_CORNER", "isUsingCornerMarks"));
    QComboBox* types = W::textListPopUp(window.get(), "cornerMarksPopUp", "cornerMarksItems",
                                        "currentCornerMarksTypeIndex");
    W::bindEnabled(types, "isUsingCornerMarks");
    W::nameUntitledPopUp(types, W::text("IDS_DLG_REGISTRATIONMARKS_CORNER"));
    types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    corner->addWidget(types);
    column->addLayout(corner);
    QCheckBox* inner = W::checkBox(window.get(), "innerCornerMarksCheckBox",
                                   "IDS_DLG_REGISTRATIONMARKS_INNER", "isUsingInnerCornerMarks");
    W::bindEnabled(inner, "usingInnerCornerMarksEnable");
    column->addWidget(inner);
    column->addWidget(W::checkBox(window.get(), "centerMarksCheckBox",
                                  "IDS_DLG_REGISTRATIONMARKS_CENTER", "isUsingCenterMarks"));
    auto* offset = new QHBoxLayout;
    auto* field = new QLineEdit(window.get());
    field->setObjectName(QStringLiteral("offsetTextField"));
    offset->addWidget(W::titleOf(field, "IDS_DLG_REGISTRATIONMARKS_OFFSET"));
    auto* formatter = new MQTNumFormatter(field);
    field->setValidator(formatter);
    // Later changes (a unit switched) show with the formatter's decimals;
    // the controller writes the field.
    WidgetBinding::bindWith(field, "offsetPositionStr",
                            [formatter](QWidget* widget, const std::any& value) {
                                const auto number = dialogLeadingNumber(W::textOf(value));
                                static_cast<QLineEdit*>(widget)->setText(
                                    number ? formatter->numberToString(*number) : QString());
                            });
    offset->addWidget(field);
    offset->addWidget(W::label(window.get(), "offsetUnitLabel", "offsetPositionUnitStr"));
    column->addLayout(offset);
    column->addWidget(W::label(window.get(), "offsetRangeLabel", "offsetPositionRangeLabel"));
    W::okCancelRow(window.get(), column, "ok", "cancel");
    return window;
}

template <class VM> const ViewModelKeyTable* keysOfDialog() {
    return &VM::qmkKeyTable().published;
}

} // namespace

void DialogInterfaces::registerInterfaces(UiFactory& factory) {
    const std::vector<std::string> buttons2 = {"window", "okButton", "cancelButton"};
    factory.add({"PrinterSearchWindow",
                 &buildPrinterSearchWindow,
                 {"window", "searchTypePopUp", "searchButton", "ipInputButton", "processingImage",
                  "printerInfoTable", "registerButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterSearchWindowViewModelBase>()});
    factory.add({"PrinterIPInputWindow",
                 &buildPrinterIPInputWindow,
                 {"window", "ipV4Radio", "ipV6Radio", "ipV4AddressFirst", "ipV6AddressField",
                  "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterIPInputWindowViewModelBase>()});
    factory.add({"PrinterRemoveWindow",
                 &buildPrinterRemoveWindow,
                 {"window", "printerInfoTable", "removeButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterRemoveWindowViewModelBase>()});
    factory.add({"PrinterStatusWindow",
                 &buildPrinterStatusWindow,
                 {"window", "progressTextField", "stopButton", "detailsButton"},
                 {},
                 keysOfDialog<QMKPrinterStatusWindowViewModelBase>(),
                 DialogRows::printerStatusWindow()});
    factory.add({"PaperSizeSettingWindow",
                 &buildPaperSizeSettingWindow,
                 {"window", "paperSizeListTable", "addButton", "editButton", "removeButton",
                  "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPaperSizeSettingWindowViewModelBase>()});
    factory.add({"PaperSizeEditWindow",
                 &buildPaperSizeEditWindow,
                 {"window", "nameTextField", "widthTextField", "heightTextField", "widthStepper",
                  "heightStepper", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPaperSizeEditWindowViewModelBase>()});
    factory.add({"RollPaperOptionWindow",
                 &buildRollPaperOptionWindow,
                 {"window", "rollPaperPopUp", "autoCuttingPopUp", "noSpacesTopCheckBox",
                  "defaultButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKRollPaperOptionWindowViewModelBase>(),
                 DialogRows::rollPaperOptionWindow()});
    factory.add({"CustomPrintQualityWindow",
                 &buildCustomPrintQualityWindow,
                 [&] {
                     auto outlets = buttons2;
                     outlets.push_back("qualityTable");
                     return outlets;
                 }(),
                 {},
                 keysOfDialog<QMKCustomPrintQualityWindowViewModelBase>()});
    factory.add({"CRPSettingWindow",
                 &buildCRPSettingWindow,
                 [&] {
                     auto outlets = buttons2;
                     outlets.push_back("crpTable");
                     return outlets;
                 }(),
                 {},
                 keysOfDialog<QMKCRPSettingWindowViewModel>()});
    factory.add({"SelectMediaTypeWindow",
                 &buildSelectMediaTypeWindow,
                 [&] {
                     auto outlets = buttons2;
                     outlets.push_back("inputBinsStackView");
                     return outlets;
                 }(),
                 {},
                 keysOfDialog<QMKSelectMediaTypeWindowViewModel>(),
                 DialogRows::selectMediaTypeWindow()});
    factory.add({"TrimSettingWindow",
                 &buildTrimSettingWindow,
                 {"window", "previewView", "guideCheckBox", "fixedAspectRatioCheckBox",
                  "clearButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKTrimSettingWindowViewModel>()});
    factory.add({"GWImageEditWindow",
                 &buildGWImageEditWindow,
                 {"window", "previewView", "clearButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWImageEditWindowViewModel>()});
    factory.add({"LayoutRegisterWindow",
                 &buildLayoutRegisterWindow,
                 {"window", "nameTextField", "registerButton", "registerLayoutTable",
                  "deleteButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKLayoutRegisterWindowViewModelBase>(),
                 DialogRows::layoutRegisterWindow()});
    factory.add({"IndexLayoutSettingsWindow",
                 &buildIndexLayoutSettingsWindow,
                 {"window", "rowsTextField", "columnsTextField", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKIndexLayoutSettingsWindowViewModel>(),
                 DialogRows::indexLayoutSettingsWindow()});
    factory.add({"RegistrationMarksWindow",
                 &buildRegistrationMarksWindow,
                 {"window", "cornerMarksCheckBox", "cornerMarksPopUp", "centerMarksCheckBox",
                  "offsetTextField", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKRegistrationMarksWindowViewModelBase>()});
    factory.add({"GWFrameSizeSettingWindow",
                 &buildGWFrameSizeSettingWindow,
                 {"window", "frameSizeListTable", "addButton", "editButton", "removeButton",
                  "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWFrameSizeSettingWindowViewModelBase>()});
    factory.add({"GWFrameSizeEditWindow",
                 &buildGWFrameSizeEditWindow,
                 {"window", "nameTextField", "widthTextField", "heightTextField", "widthStepper",
                  "heightStepper", "millimetreRadio", "inchRadio", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWFrameSizeEditWindowViewModelBase>()});
}

} // namespace qmk::ui
