/*
 * Builds the widget trees of the dialogs and registers them with the UiFactory by name. Most
 * builders turn a table from DialogRows into a window through InterfaceRows::buildDialog and add
 * nothing; the others then find widgets by their object names and add behaviour the rows cannot
 * express, such as the address rule, the greying of buttons or a starting size. That makes the
 * order fixed: rows first, then lookups and connections. State that several handlers share is held
 * in shared pointers captured by them, while the widgets are captured as plain pointers, because
 * the window owns them.
 */
#include "DialogInterfaces.h"

#include "DialogRows.h"
#include "DialogWidgets.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCustomPrintQualityWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKGWImageEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKIndexLayoutSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutRegisterWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeEditWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterIPInputWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterRemoveWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterSearchWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrinterStatusWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRegistrationMarksWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRollPaperOptionWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/views/MQTIPv6Formatter.h"
#include "qmk/ui/views/MQTTextFormatter.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QDialog>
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

// The address rule shown under the fields while what is typed breaks it:
// an IPv4 part that is no number from 0 to 255 (also while it is typed, and
// after a text that is no number was put back to the part's value), an IPv6
// text that is no address.
void followAddressRule(QLabel* message, const std::vector<QLineEdit*>& parts) {
    // One instance is shared by the handlers below and lives as long as one of them does. The
    // starting values show no message: neither address kind is chosen and the address counts as
    // suitable until the view model says otherwise. refused remembers that a typed text was put
    // back, which can no longer be seen in the field itself.
    struct Rule {
        bool v4 = false;
        bool v6 = false;
        bool suitable = true;
        bool refused = false;
    };
    const auto rule = std::make_shared<Rule>();
    message->setStyleSheet(QStringLiteral("color: #b00020;"));
    const auto partBreaksRule = [](const QLineEdit* part) {
        // Spaces around the number are forgiven. An empty part gives no whole number and so breaks
        // the rule.
        const QString text = part->text().trimmed();
        bool whole = false;
        const int number = text.toInt(&whole);
        // toInt accepts a sign, so signs are refused separately: "+5" would pass as 5 and "-0" as
        // 0, both within the range. "255" passes, "256" fails on the range and "1a" on not being a
        // whole number.
        return !whole || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ||
               number < 0 || number > 255;
    };
    // Works the message out afresh from the flags and the fields, so the handlers may call it in
    // any order and as often as they like.
    const auto show = [rule, message, parts, partBreaksRule] {
        bool broken = false;
        const char* key = nullptr;
        // If both kinds were flagged at once, IPv4 would win. With neither flagged, broken stays
        // false, so the null key is not used.
        if (rule->v4) {
            broken = rule->refused || !rule->suitable;
            // The parts are read directly, so a bad part shows the rule while it is being typed,
            // without waiting for the view model's verdict in suitable.
            for (const QLineEdit* part : parts) {
                broken = broken || partBreaksRule(part);
            }
            key = "IDS_DLG_PRINTERIPINPUT_V4RULE";
        } else if (rule->v6) {
            // For IPv6 the verdict is the view model's alone; neither the four parts nor refused
            // play a role.
            broken = !rule->suitable;
            key = "IDS_DLG_PRINTERIPINPUT_V6RULE";
        }
        // An empty text clears the message once the address is in order again. The text is set
        // first so that the window is fitted to the new one.
        message->setText(broken ? W::text(key) : QString());
        W::growWindowToShow(message);
    };
    // Makes a handler that stores a bound value in one of the rule's flags and then refreshes the
    // message, which saves writing the same handler three times.
    const auto flag = [](bool Rule::*member, const std::shared_ptr<Rule>& held,
                         std::function<void()> after) {
        return [member, held, after](QWidget*, const std::any& value) {
            // A value that is not a bool counts as false. For the two address kinds this means not
            // chosen, but for isSuitableIP it means that the address breaks the rule.
            const bool* on = std::any_cast<bool>(&value);
            // The plain pointer is needed because shared_ptr has no ->* operator.
            held.get()->*member = on && *on;
            after();
        };
    };
    WidgetBinding::bindWith(message, "isIpV4Address", flag(&Rule::v4, rule, show));
    WidgetBinding::bindWith(message, "isIpV6Address", flag(&Rule::v6, rule, show));
    WidgetBinding::bindWith(message, "isSuitableIP", flag(&Rule::suitable, rule, show));
    for (QLineEdit* part : parts) {
        // The label is the context object, so the connection ends with it and the handler cannot
        // reach a deleted label. An edit in one part clears refused for all four, since the flag
        // is shared.
        QObject::connect(part, &QLineEdit::textEdited, message, [rule, show] {
            rule->refused = false;
            show();
        });
        // The field's own handler has put the value back by now when the
        // text was no number; the rule stays in sight until the next edit.
        QObject::connect(part, &QLineEdit::editingFinished, message, [rule, show, part] {
            // The property holds what the user last typed, and is unset when nothing was typed
            // since the last check. If "1a" was typed and the field now shows "1", the texts
            // differ and refused becomes true. Clearing the property afterwards keeps a second
            // editingFinished without a new edit from comparing again. Qt calls slots in the order
            // they were connected, so this relies on the field's own handler being connected
            // earlier, while the rows were built.
            const QVariant typed = part->property("mqtTyped");
            if (typed.isValid()) {
                rule->refused = rule->refused || part->text().trimmed() != typed.toString();
                part->setProperty("mqtTyped", QVariant());
            }
            show();
        });
        // textEdited reports the user's typing but not a setText from code, so a value put back by
        // the program does not overwrite what was typed. The text is trimmed because it is
        // compared with a trimmed one.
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
    // The parts have to come in reading order, since the filter finds the next part by its place
    // in this list.
    AddressPartKeys(std::vector<QLineEdit*> parts, QObject* parent)
        : QObject(parent)
        , parts_(std::move(parts)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event may be cast to a key event only after this test. Returning false lets the
        // event go on to the field as usual.
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text != QLatin1String(".") && text != QLatin1String(",")) {
            return false;
        }
        // In the last part there is nowhere to go, so the focus stays, but the key is still
        // swallowed by the return below.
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
    auto window = InterfaceRows::buildDialog("IDS_DLG_PRINTERSEARCH_TITLE",
                                             DialogRows::printerSearchWindow());
    // After a search that found nothing the list says so itself.
    auto* printers = window->findChild<QListWidget*>(QStringLiteral("printerInfoTable"));
    // Remembers that a search has run at least once, so that the list does not claim to have found
    // nothing before the user has searched.
    const auto searched = std::make_shared<bool>(false);
    WidgetBinding::bindWith(
        printers, "isSearching", [searched](QWidget* widget, const std::any& value) {
            // With the values false, true, false, the text is empty at first, empty during the
            // search and the "none" text after it. A value that is not a bool counts as not
            // searching.
            const bool* searching = std::any_cast<bool>(&value);
            const bool now = searching && *searching;
            auto* list = static_cast<QListWidget*>(widget);
            W::setEmptyText(list,
                            !now && *searched ? W::text("IDS_DLG_PRINTERSEARCH_NONE") : QString());
            *searched = *searched || now;
        });
    window->resize(480, 320);
    return window;
}

DialogTree buildPrinterIPInputWindow() {
    auto window = InterfaceRows::buildDialog("IDS_DLG_PRINTERIPINPUT_TITLE",
                                             DialogRows::printerIPInputWindow());
    // Each part as wide as its three digits, which it holds at most.
    std::vector<QLineEdit*> parts;
    // These names must match the rows of the dialog, because the pointer findChild returns is used
    // without a test. The order is the one the key filter and the rule receive.
    for (const char* name :
         {"ipV4AddressFirst", "ipV4AddressSecond", "ipV4AddressThird", "ipV4AddressFourth"}) {
        auto* part = window->findChild<QLineEdit*>(QLatin1String(name));
        part->setMaxLength(3);
        // Measured in the field's own font, so the width follows the font; a fourth digit's room
        // and 12 pixels are left to spare.
        part->setMinimumWidth(part->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        parts.push_back(part);
    }
    // One filter serves all four parts. The window is its parent and deletes it, so it is not kept
    // here.
    auto* keys = new AddressPartKeys(parts, window.get());
    for (QLineEdit* part : parts) {
        part->installEventFilter(keys);
    }
    // The IPv6 text takes hexadecimal digits and colons as its formatter
    // allows them (a key or a paste it refuses leaves the text as it was);
    // whether the text is a whole address is the rule's to tell.
    auto* v6 = window->findChild<QLineEdit*>(QStringLiteral("ipV6AddressField"));
    // The field is the validator's parent and so deletes it; setValidator itself does not take
    // ownership.
    v6->setValidator(new MQTIPv6Formatter(v6));
    // The sample is a full address of eight groups with four digits, so an address written out in
    // full can be seen without scrolling.
    v6->setMinimumWidth(v6->fontMetrics().horizontalAdvance(
                            QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")) +
                        12);
    // Comes after the dialog is built, because the handlers added here must run after those of the
    // fields.
    followAddressRule(window->findChild<QLabel*>(QStringLiteral("addressRuleLabel")), parts);
    return window;
}

DialogTree buildPrinterRemoveWindow() {
    auto window = InterfaceRows::buildDialog("IDS_DLG_PRINTERREMOVE_TITLE",
                                             DialogRows::printerRemoveWindow());
    auto* printers = window->findChild<QListWidget*>(QStringLiteral("printerInfoTable"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("removeButton"));
    // Why Remove is grey while every printer is marked: one stays.
    auto* lastStays = window->findChild<QLabel*>(QStringLiteral("lastPrinterLabel"));
    lastStays->setWordWrap(true);
    // Counts afresh on each call instead of keeping a tally, so it stays right when the list is
    // refilled. It changes the label and the tooltip; the button's enabled state is not set here.
    const auto tell = [printers, lastStays, remove] {
        int marked = 0;
        for (int row = 0; row < printers->count(); ++row) {
            marked += printers->item(row)->checkState() == Qt::Checked ? 1 : 0;
        }
        // With three printers, three marks show the explanation and two hide it. The first test
        // keeps an empty list from counting as fully marked, since zero would equal zero.
        const bool allMarked = printers->count() > 0 && marked == printers->count();
        lastStays->setVisible(allMarked);
        if (allMarked) {
            W::growWindowToShow(lastStays);
        }
        // The tooltip repeats the explanation on the button itself and is cleared again as soon as
        // one printer is unmarked.
        remove->setToolTip(allMarked ? lastStays->text() : QString());
    };
    // itemChanged also reports a changed check mark, which is what matters here.
    QObject::connect(printers, &QListWidget::itemChanged, lastStays, tell);
    // And as the dialog recounts (the list filled anew, a removal).
    WidgetBinding::bindWith(lastStays, "canDelete", [tell](QWidget*, const std::any&) { tell(); });
    // Sets the starting state, since the handlers run only on later changes or when the binding
    // delivers a value.
    tell();
    return window;
}

DialogTree buildPrinterStatusWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PRINTERSTATUS_TITLE",
                                      DialogRows::printerStatusWindow());
}

// Edit and Remove only while the selected index names a row (a removal
// leaves the index where it was).
DialogTree buildSizeListWindow(const char* titleKey, InterfaceTable rows, const char* table) {
    auto window = InterfaceRows::buildDialog(titleKey, rows);
    auto* sizes = window->findChild<QTableWidget*>(QLatin1String(table));
    auto* edit = window->findChild<QPushButton*>(QStringLiteral("editButton"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("removeButton"));
    // Starts at -1, which names no row. It is shared because the binding writes it while the
    // table's signals read it through offer.
    const auto selected = std::make_shared<int>(-1);
    const auto offer = [selected, sizes, edit, remove] {
        // Both ends are tested because the index can outlive its row: with three rows and index 2
        // selected, removing that row leaves two rows and index 2, which now names nothing, so
        // both buttons turn grey.
        const bool named = *selected >= 0 && *selected < sizes->rowCount();
        edit->setEnabled(named);
        remove->setEnabled(named);
    };
    WidgetBinding::bindWith(edit, "selectedIndex",
                            [selected, offer](QWidget*, const std::any& value) {
                                // A value that is not a number counts as no selection.
                                const auto index = W::numberOf(value);
                                *selected = index ? static_cast<int>(*index) : -1;
                                offer();
                            });
    // The view model's index need not change when rows come or go, so the table's own model is
    // watched as well. Its signals come after the change, when rowCount already gives the new
    // number.
    QAbstractItemModel* shown = sizes->model();
    QObject::connect(shown, &QAbstractItemModel::rowsInserted, edit, offer);
    QObject::connect(shown, &QAbstractItemModel::rowsRemoved, edit, offer);
    // Greys both buttons at the start if no valid index has arrived yet.
    offer();
    return window;
}

DialogTree buildPaperSizeSettingWindow() {
    return buildSizeListWindow("IDS_DLG_PAPERSIZESETTING_TITLE",
                               DialogRows::paperSizeSettingWindow(), "paperSizeListTable");
}

DialogTree buildGWFrameSizeSettingWindow() {
    return buildSizeListWindow("IDS_DLG_FRAMESIZESETTING_TITLE",
                               DialogRows::gwFrameSizeSettingWindow(), "frameSizeListTable");
}

DialogTree buildPaperSizeEditWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_PAPERSIZEEDIT_TITLE",
                                      DialogRows::paperSizeEditWindow());
}

DialogTree buildGWFrameSizeEditWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_FRAMESIZEEDIT_TITLE",
                                      DialogRows::gwFrameSizeEditWindow());
}

DialogTree buildRollPaperOptionWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_ROLLPAPEROPTION_TITLE",
                                      DialogRows::rollPaperOptionWindow());
}

DialogTree buildCustomPrintQualityWindow() {
    return InterfaceRows::buildDialog("IDS_DLG_CUSTOMQUALITY_TITLE",
                                      DialogRows::customPrintQualityWindow());
}

DialogTree buildCRPSettingWindow() {
    auto window =
        InterfaceRows::buildDialog("IDS_DLG_CRPSETTING_TITLE", DialogRows::crpSettingWindow());
    // The explanation above the images wraps.
    auto* images = window->findChild<QWidget*>(QStringLiteral("crpTable"));
    // The explanation is found as the label whose buddy is the image table, not by a name of its
    // own. The table itself must have been found first: labels without a buddy return null and
    // would match a null table.
    for (auto* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == images) {
            label->setWordWrap(true);
        }
    }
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

// The image edit dialogs open at a size that shows the photograph large.
DialogTree buildImageEditWindow(const char* titleKey, InterfaceTable rows) {
    auto window = InterfaceRows::buildDialog(titleKey, rows);
    window->resize(560, 480);
    return window;
}

DialogTree buildTrimSettingWindow() {
    return buildImageEditWindow("IDS_DLG_TRIM_TITLE", DialogRows::trimSettingWindow());
}

DialogTree buildGWImageEditWindow() {
    return buildImageEditWindow("IDS_DLG_GWIMAGEEDIT_TITLE", DialogRows::gwImageEditWindow());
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
    return InterfaceRows::buildDialog("IDS_DLG_REGISTRATIONMARKS_TITLE",
                                      DialogRows::registrationMarksWindow());
}

// Gives the factory the view model's published keys by pointer, so the table has to outlive the
// registration.
template <class VM> const ViewModelKeyTable* keysOfDialog() {
    return &VM::qmkKeyTable().published;
}

} // namespace

// Nothing is built here: the factory receives function pointers and can call them when a dialog is
// needed. An entry carries the dialog's name, its builder, the names of its outlets, the view
// model's keys and its rows. The rows are the same DialogRows table the builder uses, so if a
// builder is given another table, its entry must follow. A control renamed in the rows needs the
// same change in the outlet list and in any findChild call.
void DialogInterfaces::registerInterfaces(UiFactory& factory) {
    // The outlets shared by the three dialogs that add just one more of their own.
    const std::vector<std::string> buttons2 = {"window", "okButton", "cancelButton"};
    factory.add({"PrinterSearchWindow",
                 &buildPrinterSearchWindow,
                 {"window", "searchTypePopUp", "searchButton", "ipInputButton", "processingImage",
                  "printerInfoTable", "registerButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterSearchWindowViewModelBase>(),
                 DialogRows::printerSearchWindow()});
    factory.add({"PrinterIPInputWindow",
                 &buildPrinterIPInputWindow,
                 {"window", "ipV4Radio", "ipV6Radio", "ipV4AddressFirst", "ipV6AddressField",
                  "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterIPInputWindowViewModelBase>(),
                 DialogRows::printerIPInputWindow()});
    factory.add({"PrinterRemoveWindow",
                 &buildPrinterRemoveWindow,
                 {"window", "printerInfoTable", "removeButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPrinterRemoveWindowViewModelBase>(),
                 DialogRows::printerRemoveWindow()});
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
                 keysOfDialog<QMKPaperSizeSettingWindowViewModelBase>(),
                 DialogRows::paperSizeSettingWindow()});
    factory.add({"PaperSizeEditWindow",
                 &buildPaperSizeEditWindow,
                 {"window", "nameTextField", "widthTextField", "heightTextField", "widthStepper",
                  "heightStepper", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKPaperSizeEditWindowViewModelBase>(),
                 DialogRows::paperSizeEditWindow()});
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
                     // The lambda runs on the spot and extends a copy, so the shared list stays as
                     // it is for the next dialog.
                     auto outlets = buttons2;
                     outlets.push_back("qualityTable");
                     return outlets;
                 }(),
                 {},
                 keysOfDialog<QMKCustomPrintQualityWindowViewModelBase>(),
                 DialogRows::customPrintQualityWindow()});
    factory.add({"CRPSettingWindow",
                 &buildCRPSettingWindow,
                 [&] {
                     auto outlets = buttons2;
                     outlets.push_back("crpTable");
                     return outlets;
                 }(),
                 {},
                 keysOfDialog<QMKCRPSettingWindowViewModel>(),
                 DialogRows::crpSettingWindow()});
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
                 keysOfDialog<QMKTrimSettingWindowViewModel>(),
                 DialogRows::trimSettingWindow()});
    factory.add({"GWImageEditWindow",
                 &buildGWImageEditWindow,
                 {"window", "previewView", "clearButton", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWImageEditWindowViewModel>(),
                 DialogRows::gwImageEditWindow()});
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
                 keysOfDialog<QMKRegistrationMarksWindowViewModelBase>(),
                 DialogRows::registrationMarksWindow()});
    factory.add({"GWFrameSizeSettingWindow",
                 &buildGWFrameSizeSettingWindow,
                 {"window", "frameSizeListTable", "addButton", "editButton", "removeButton",
                  "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWFrameSizeSettingWindowViewModelBase>(),
                 DialogRows::gwFrameSizeSettingWindow()});
    factory.add({"GWFrameSizeEditWindow",
                 &buildGWFrameSizeEditWindow,
                 {"window", "nameTextField", "widthTextField", "heightTextField", "widthStepper",
                  "heightStepper", "millimetreRadio", "inchRadio", "okButton", "cancelButton"},
                 {},
                 keysOfDialog<QMKGWFrameSizeEditWindowViewModelBase>(),
                 DialogRows::gwFrameSizeEditWindow()});
}

} // namespace qmk::ui
