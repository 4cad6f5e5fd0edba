// The pieces the dialogs' interface files are built of: buttons that name
// the controller's action they send, fields, check boxes, radio buttons,
// lists and pop-ups bound to view-model keys (WidgetBinding, rooted by the
// controller), and the number conversions the number keys need. Builders
// only; main thread only.
#pragma once

#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/InterfaceRows.h"

#include <QString>

#include <any>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

class QAbstractSpinBox;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace qmk::ui {

// A pop-up, list or table of view models shows entries of the class its
// caller names (ListEntries, as an interface row gives it); a list of
// another class shows as unknown (kEntryCountProperty).
class DialogWidgets {
public:
    // The name of the dynamic property that tells a button's action.
    static constexpr const char* kActionProperty = "mqtAction";
    // The name of the dynamic property that tells the action a pop-up sends
    // as its list opens, before the list shows.
    static constexpr const char* kOpeningActionProperty = "mqtOpeningAction";
    // The text of a dynamic property the interfaces mark their controls
    // with, empty on a control without it (WidgetBinding::markOf).
    static QString markOf(const QObject* control, const char* name);
    // A pop-up that tells, just before its list shows, that it opens: the
    // list then shows what the action has read again.
    class OpeningPopUp {
    public:
        virtual ~OpeningPopUp() = default;
        void setOpening(std::function<void()> opening) { opening_ = std::move(opening); }

    protected:
        void opening() const {
            if (opening_) {
                opening_();
            }
        }

    private:
        std::function<void()> opening_;
    };
    // The name of the dynamic property holding how many entries a pop-up's or
    // list's view model held when it was last filled.
    static constexpr const char* kEntryCountProperty = "mqtEntryCount";
    // The count a list of view models of a class the widgets cannot show
    // leaves there.
    static constexpr int kUnknownEntries = -1;

    // A dialog named "window" with its title.
    static std::unique_ptr<QDialog> dialog(const char* titleKey);
    // The text of an "IDS_" key in the application's table.
    static QString text(const char* key);

    // A push button that sends the controller's action of that name.
    static QPushButton* actionButton(QWidget* parent, const char* name, const char* titleKey,
                                     const char* action);
    // A row of buttons at the right of a layout.
    static QBoxLayout* buttonRow(QBoxLayout* column);
    // One button of a row: its name, title and action, the flag key that
    // enables it (none: always enabled) and whether Return presses it.
    struct RowButton {
        const char* name;
        const char* titleKey;
        const char* action;
        const char* enabledPath = nullptr;
        bool isDefault = false;
    };
    // The buttons made and added to the row in their order; the row.
    static QBoxLayout* addButtons(QWidget* parent, QBoxLayout* row,
                                  std::initializer_list<RowButton> buttons);
    // The row of "cancelButton" and "okButton" (the default, enabled by the
    // flag key when one is named) at the right of a layout, sending those
    // actions.
    static QBoxLayout* okCancelRow(QWidget* parent, QBoxLayout* column, const char* ok,
                                   const char* cancel, const char* okEnabledPath = nullptr);
    // A widget enabled while the flag key holds.
    static void bindEnabled(QWidget* widget, const char* keyPath);
    // A widget hidden while the flag key holds.
    static void bindHidden(QWidget* widget, const char* keyPath);

    // A stepper beside a field that holds its text: as wide as the style's
    // arrows and their frame, its own text never drawn.
    static void arrowsOnly(QAbstractSpinBox* stepper);

    static QLabel* label(QWidget* parent, const char* name, const char* keyPath);
    static QLabel* fixedLabel(QWidget* parent, const char* titleKey);
    // The window of a word-wrapped text that has just changed made as high
    // as its column needs at its width, so that a text taking more lines
    // than the window was laid out for shows whole (the toolkit sizes a
    // window by its contents' widths, not by the lines a width gives). Never
    // made lower: what the user sized stays.
    static void growWindowToShow(QWidget* changed);
    // The label naming a control (its buddy, which a click on it or its
    // mnemonic focuses), beside the control's parent.
    static QLabel* titleOf(QWidget* control, const char* titleKey);
    // Names a pop-up that shows no title beside it for assistive
    // technology: a screen reader on Linux reads a pop-up's choice as its
    // name and its title from the label it is labelled by, so an unshown
    // label goes with it (the same one renamed on a later call).
    static void nameUntitledPopUp(QComboBox* popUp, const QString& name);
    // A pop-up as wide as its longest entry whatever its entries become (the
    // toolkit's AdjustToContents, which makes the pop-up's list window as
    // soon as it is set: some 0.2 ms a pop-up at the start).
    static void fitEveryEntry(QComboBox* popUp);
    // While one is held, fitEveryEntry sets a pop-up not yet shown so at its
    // first change of entries after its first showing: until that showing
    // the pop-up takes its width from its entries when it shows, as the
    // setting would. Only for interfaces whose sizes nothing asks for before
    // they show (the main window's settings column): a width asked for
    // earlier is kept until the showing.
    class EntryWidthsAtShowing {
    public:
        EntryWidthsAtShowing();
        ~EntryWidthsAtShowing();
        EntryWidthsAtShowing(const EntryWidthsAtShowing&) = delete;
        EntryWidthsAtShowing& operator=(const EntryWidthsAtShowing&) = delete;
    };
    // A field whose text key is written as it is typed.
    static QLineEdit* textField(QWidget* parent, const char* name, const char* keyPath);
    // A field showing a number key, written when the edit ends (a text that
    // is no number leaves the key alone and shows it again).
    static QLineEdit* numberField(QWidget* parent, const char* name, const char* keyPath);
    // The same, a number beyond the range (lowest, highest) held at the limit;
    // either way the field shows the key's value once the edit ends.
    static QLineEdit* numberField(QWidget* parent, const char* name, const char* keyPath,
                                  std::optional<std::pair<double, double>> range);
    static QCheckBox* checkBox(QWidget* parent, const char* name, const char* titleKey,
                               const char* keyPath);
    // A radio button that sets the flag key when clicked.
    static QRadioButton* radioButton(QWidget* parent, const char* name, const char* titleKey,
                                     const char* keyPath);
    // Makes the radio buttons one choice, in their reading order: Up or
    // Left moves the focus to the one before, Down or Right to the one
    // after (no further than the first or the last), passing over those
    // hidden or disabled, and chooses the one moved to when the one left was
    // chosen, as the toolkit's own radio buttons do. The buttons stay in
    // groups of their own, so that choosing one unchecks none of them: the
    // view model keeps the choice. Fewer than two buttons make no choice.
    static void joinChoice(std::span<QRadioButton* const> buttons);
    // A pop-up of a value list of texts, its current index bound to the
    // index key.
    static QComboBox* textListPopUp(QWidget* parent, const char* name, const char* listPath,
                                    const char* indexPath);
    // A pop-up of a value list of enumeration values, each shown by its
    // text, its current index bound to the index key.
    using ValueText = QString (*)(int value);
    static QComboBox* valueListPopUp(QWidget* parent, const char* name, const char* listPath,
                                     const char* indexPath, ValueText textOf);
    // The text of a pop-up's row whose view model holds none (an entry
    // that opens a dialog), from its view model.
    using UntitledRowText = QString (*)(const std::shared_ptr<QMKObjectViewModel>& row);
    // A pop-up of a list of view models shown by their text key, the chosen
    // one bound to the view-model key; a row whose "isSeparator" flag is set
    // is a line that cannot be chosen, a row without text is named by
    // `untitled` where one is given.
    static QComboBox* viewModelPopUp(QWidget* parent, const char* name, const ListEntries* entries,
                                     const char* listPath, const char* textKey,
                                     const char* currentPath, UntitledRowText untitled = nullptr);
    // A pop-up of a list of view models shown by their text key, its current
    // index bound to the index key (a list whose rows the presentation
    // picks by position, such as the print quality menu's).
    static QComboBox* viewModelIndexPopUp(QWidget* parent, const char* name,
                                          const ListEntries* entries, const char* listPath,
                                          const char* textKey, const char* indexPath);
    static QComboBox* bindViewModelIndexPopUp(QComboBox* popUp, const ListEntries* entries,
                                              const char* listPath, const char* textKey,
                                              const char* indexPath);
    // The same bindings on a pop-up made elsewhere (a class of the views).
    static QComboBox* bindViewModelPopUp(QComboBox* popUp, const ListEntries* entries,
                                         const char* listPath, const char* textKey,
                                         const char* currentPath);
    // A pop-up of groups of view models: each group's text a row of its own
    // that cannot be chosen, then its entries (the view models under the
    // children key); a group without entries is an entry itself.
    static QComboBox* groupedViewModelPopUp(QWidget* parent, const char* name,
                                            const ListEntries* entries, const char* listPath,
                                            const char* textKey, const char* childrenKey,
                                            const char* currentPath);
    // A list of view models (or texts) shown by their text key, its current
    // row bound to the index key (none for an empty path).
    // A list of texts for null entries.
    static QListWidget* viewModelList(QWidget* parent, const char* name, const ListEntries* entries,
                                      const char* listPath, const char* textKey,
                                      const char* indexPath);
    static QListWidget* textList(QWidget* parent, const char* name, const char* listPath,
                                 const char* indexPath);
    // A list of view models shown by their text key, each row with a check
    // box bound both ways to the row's flag key (checkKey); a row can be
    // marked only while its flag enabledKey holds (none: always). The rows
    // follow the list key; Space or a click on the box marks the current row.
    static QListWidget* checkList(QWidget* parent, const char* name, const ListEntries* entries,
                                  const char* listPath, const char* textKey, const char* checkKey,
                                  const char* enabledKey);
    // The text shown in a list's own area while it has no rows (none: none).
    static void setEmptyText(QListWidget* list, const QString& text);

    // One column of a table over a list of view models.
    using TableColumn = InterfaceColumn;
    // A table with a row per view model of the list key, each cell bound to
    // its row (a row's own changes show at once), its selected row bound to
    // the index key (none for a null path: the table only shows).
    static QTableWidget* viewModelTable(QWidget* parent, const char* name,
                                        const ListEntries* entries, const char* listPath,
                                        std::span<const TableColumn> columns,
                                        const char* indexPath);

    // The number a number key holds; none for another value.
    static std::optional<double> numberOf(const std::any& value);
    // The number as a value of the type the key takes; empty for a type
    // that is no number.
    static std::any numberAs(const std::type_info& type, double value);
    // The text a text key holds ("" for nil or another value).
    static QString textOf(const std::any& value);
    // Writes a number to the key at the end of the binding's path, in the
    // key's own type.
    static bool writeNumber(KeyPathBinding& binding, double value);
};

} // namespace qmk::ui
