// An interface file as data: a settings area or panel is a table of rows
// (what the row shows, its object name, its label's key, the view-model key
// path it shows and writes, the flag keys that hide and enable it, the keys
// of its range, the class of the entries its list shows), read by one
// builder that makes the widgets, their bindings and their accessible
// names. A row that starts a section says how the rows after it are laid
// out. The tables are constant arrays beside the interfaces that register
// them; the manifest test reads them against the view models' key tables.
// Builders only; main thread only.
#pragma once

#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

#include <QString>

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

class QBoxLayout;
class QWidget;

namespace qmk::ui {

class QMKObjectViewModel;

// The class of the view models a list or pop-up shows: how a list key's
// value and a view-model key's value read as view models of the root class,
// and how a chosen entry is written back in the key's own type.
struct ListEntries {
    using Objects = std::vector<std::shared_ptr<QMKObjectViewModel>>;
    // The entries' class, for a message.
    std::string_view className;
    // The type a list key of these entries holds.
    const std::type_info* listType;
    // The keys the entries publish; null for the root class.
    const ViewModelKeyTable* (*keys)();
    // The view models of such a list; false for a value of another type.
    bool (*listOf)(const std::any& value, Objects& out);
    // The view model a key of the class (or of the root class) holds; null
    // for none or another type.
    std::shared_ptr<QMKObjectViewModel> (*objectOf)(const std::any& value);
    // An entry as the value a key of that type takes (the class or the
    // root class); empty for another type.
    std::any (*valueOf)(const std::type_info& type,
                        const std::shared_ptr<QMKObjectViewModel>& entry);
};

template <class V> struct ListEntriesOf {
    using List = std::optional<std::vector<std::shared_ptr<V>>>;
    static constexpr std::string_view className() {
        if constexpr (requires { V::qmkClassName; }) {
            return V::qmkClassName;
        } else {
            return "QMKObjectViewModel";
        }
    }
    static const ViewModelKeyTable* keys() {
        if constexpr (requires { V::qmkKeyTable(); }) {
            return &V::qmkKeyTable().published;
        } else {
            return nullptr;
        }
    }
    static bool listOf(const std::any& value, ListEntries::Objects& out) {
        const auto* list = std::any_cast<List>(&value);
        if (!list) {
            return false;
        }
        out.clear();
        if (*list) {
            out.assign((*list)->begin(), (*list)->end());
        }
        return true;
    }
    static std::shared_ptr<QMKObjectViewModel> objectOf(const std::any& value) {
        if (const auto* held = std::any_cast<std::shared_ptr<V>>(&value)) {
            return *held;
        }
        const auto* root = std::any_cast<std::shared_ptr<QMKObjectViewModel>>(&value);
        return root ? *root : nullptr;
    }
    static std::any valueOf(const std::type_info& type,
                            const std::shared_ptr<QMKObjectViewModel>& entry) {
        if (type == typeid(std::shared_ptr<V>)) {
            if (auto held = std::dynamic_pointer_cast<V>(entry)) {
                return held;
            }
            return {};
        }
        if (type == typeid(std::shared_ptr<QMKObjectViewModel>)) {
            return entry;
        }
        return {};
    }
    static constexpr ListEntries kEntries{className(), &typeid(List), &keys,
                                          &listOf,     &objectOf,     &valueOf};
};

// The entries of class V, for a row's `entries` or a dialog widget's.
template <class V> constexpr const ListEntries* entriesOf() {
    return &ListEntriesOf<V>::kEntries;
}

// One column of a table over a list of view models: its header's key and
// the entry's key it shows. A text column shows the key's text, a check
// column a check box whose click writes the key (its title the entry's text
// key, hidden while the entry's hidden key holds), an image column the key's
// picture, a position column the entry's number from 1 (its key unused). A
// cell is enabled while the entry's enabled key holds (none: always).
struct InterfaceColumn {
    enum class Kind { Text, Check, Image, Position };
    const char* titleKey = nullptr;
    const char* key = nullptr;
    Kind kind = Kind::Text;
    const char* checkTitleKey = nullptr;
    const char* hiddenKey = nullptr;
    const char* enabledKey = nullptr;
    // The key of an image cell's name, which a screen reader reads for the
    // picture (the photo's name for its thumbnail).
    const char* nameKey = nullptr;
    // The text of a text cell whose entry holds none, from the entry's
    // position (counted from 1); none leaves such a cell empty.
    QString (*unnamed)(int position) = nullptr;
};

struct InterfaceRow {
    enum class Kind {
        // Sections: how the rows after it are laid out in the area's column.
        Column,  // one under the other, a label above its control (where a table starts)
        Grid,    // labelled rows: the label, then the control across the rest
        Cells,   // a grid of controls, each at its `cell` (see placeInCells)
        Line,    // side by side, each with its label before it
        Form,    // labelled rows of a dialog's form
        Buttons, // a dialog's buttons at the right (a leading one at the left)
        Tabs,    // the pages of a tab widget, each control a page titled by its `titleKey`
        Side,    // a column at the right of the control before it (in a column), the
                 // room left under its rows
        // Nesting: the rows after it, to its `End`, in a column of their own (a splitter's
        // and a scroll area's rows: the containers it holds).
        Group,    // a group box named `name`, titled by `titleKey`, hidden while `hidden` holds
                  // (without a title, a plain widget whose column has no margins)
                  // (in cells, at its `cell`)
        Indent,   // a column set in from the left
        Stack,    // a plain widget named `name` whose rows lie one under the other (or,
                  // horizontal, side by side), without margins or room between them unless
                  // given; its `make` gives a widget of a class of its own, laid in its box
        Splitter, // panes side by side (horizontal) or one under the other, their divider
                  // dragged by the pointer, none of them collapsing; its rows are the panes,
                  // each a container, sharing the room left by their `stretch`
        Scroll,   // a scroll area (its `make`'s, of a class of its own) whose one container
                  // row scrolls up and down, never sideways, as wide as the area
        End,      // the end of the group, indented column, stack, splitter or scroll area
        // Controls.
        Heading,        // a title across the grid (its text, or the key's while it holds one;
                        // or its fixed text)
        PopUp,          // a pop-up of the list key's view models shown by `textKey`
        GroupedPopUp,   // the same in groups, their entries under `childrenKey`
        TextListPopUp,  // a pop-up of the list key's texts, its index `currentKey`
        ValueListPopUp, // a pop-up of the list key's numbers shown by `valueText`
        NumberPopUp,    // a pop-up of the list key's numbers, the number chosen `currentKey`
        CheckBox,       // a check box of a flag key
        RadioButton,    // a radio button that sets its flag key when clicked
        StateCheckBox,  // a check box of a selection state (0 off, 1 on, 2 mixed)
        Button,         // a push button sending `action`
        Label,          // a label showing the key's text (none: the controller's)
        Note,           // a text that wraps: its `titleKey`'s, or the key's
        Warning,        // the same in the warning colour, hidden until its controller shows it
        TextList,       // a list of the key's texts, its current row `currentKey`
        CheckList,      // a list of the key's view models shown by `textKey`, each marked by
                        // its `markKey` (and markable while its `markableKey` holds)
        Table,          // a table of the key's view models, a column each of `columns`, its
                        // selected row `currentKey` (none: the table only shows)
        TextField,      // a field of a text key written as it is typed (none: the controller's)
        NumberField,    // a field of a number key written when the edit ends
        DecimalField,   // a field of a number key shown with its formatter's decimals, its
                        // controller's to write and to limit (no key: also to show)
        Length,         // a length field with its formatters and its two count buttons
        LengthSlider,   // a slider over a length key, its value beside it
        Stepper,        // the arrows of a spin box alone, its controller's to bind
        Container,      // an empty widget a controller fills
        View,           // a custom view that `make` makes
        BusyBar,        // a progress bar that only shows work going on
        ProgressBar,    // a bar of the work done, from 0 to 255, its controller's to fill
        TextView,       // a text the controller fills, read and scrolled
        TextLines,      // the key's texts read and scrolled, a line each
        Picture,        // the key's image scaled into the control's least size
        WindowTitle,    // no control: the window's title follows the key's text
        Stretch,        // the room left, in a column or a line
        ToolButton,     // a tool button sending `action`: its `glyph`, `image` or title
        ToolPopUp,      // a tool pop-up of texts (the key's or its own), its index `currentKey`
        Placeholder,    // hidden, the size of the control before it (it keeps its room)
        Parameter,      // a slider over a number key, its number field `valueName` beside it
        SelectButton,   // an image button of the main window's, its `tag` and tool tip
    };
    // Where a control goes in a section of cells.
    struct Cell {
        int row = 0;
        int column = 0;
    };
    // A line's or a grid's margins (none given: the layout's own).
    struct Margins {
        int left = -1;
        int top = -1;
        int right = -1;
        int bottom = -1;
    };

    Kind kind;
    const char* name = nullptr;
    // The text of a check box, a button or a heading ("IDS_..." key).
    const char* titleKey = nullptr;
    // A heading's text as it is, in every language (the dots between the
    // parts of an address), instead of a title.
    const char* fixedText = nullptr;
    // The key of the label before the control, its buddy; a length's label
    // shows the text before the parentheses.
    const char* labelKey = nullptr;
    // The key path the control shows (and writes); a list's for a pop-up.
    const char* key = nullptr;
    // The key whose text a check box or radio button shows instead of its title.
    const char* textFrom = nullptr;
    // The flag keys that hide everything the row shows, and enable its control.
    const char* hidden = nullptr;
    const char* enabled = nullptr;
    // The controller's action it sends (a button's click, a field's end of
    // edit, a pop-up's choice).
    const char* action = nullptr;
    // The controller's action a pop-up fitting its shown entry sends as its
    // list opens, before the list shows: entries read again when the list
    // is opened (the profiles in the profile folders).
    const char* opening = nullptr;
    // A text field's button (its object name) that Return in the field
    // presses while it is enabled, before the dialog's default button: the
    // field's own action, such as registering the name typed.
    const char* returnPresses = nullptr;
    // A pop-up's entries: their class, the key of their text, the key of a
    // group's entries, and the key of the chosen entry (or its index).
    const ListEntries* entries = nullptr;
    const char* textKey = nullptr;
    const char* childrenKey = nullptr;
    const char* currentKey = nullptr;
    // A check list's entries' flags: the one marking an entry, the one
    // that lets it be marked (none: always).
    const char* markKey = nullptr;
    const char* markableKey = nullptr;
    // A table's columns.
    std::span<const InterfaceColumn> columns = {};
    // The pop-up sends its action at every choice, also of the entry it held.
    bool sendsEveryChoice = false;
    // The pop-up's current key holds the chosen entry's index, not the entry.
    bool indexed = false;
    // A number entry's text.
    QString (*valueText)(int value) = nullptr;
    // A text for an entry that holds none (one that opens a dialog).
    QString (*untitled)(const std::shared_ptr<QMKObjectViewModel>& entry) = nullptr;
    // The accessible name's key where the shown text does not name the
    // control (a "Settings..." button, a field whose label is hidden); a
    // pop-up without a label gets an unshown one of that text too.
    const char* accessibleKey = nullptr;
    // A button that acts for another control's row (each "Choose..." beside
    // its pop-up, each "Delete" under its list): the key of that row's
    // title. A screen reader reads the title, then the button's own text,
    // so that buttons of one text in one window tell apart.
    const char* forKey = nullptr;
    // A label of the row's own (a length's, a form row's): its name, the
    // key of its text (a length's names the range when `labelKey` is
    // given) and the flag key that hides it alone.
    const char* labelName = nullptr;
    const char* limitKey = nullptr;
    const char* labelHidden = nullptr;
    // A slider's lowest and highest values (texts in the unit) and the name
    // of the label showing its value.
    const char* minimumKey = nullptr;
    const char* maximumKey = nullptr;
    const char* valueName = nullptr;
    // A length's formatter, its count buttons' stepper (they are named
    // after it with "Down" and "Up") and its formatter, and the identifier
    // of a press-and-hold control's continuous change; a text field's
    // formatter.
    const char* formatter = nullptr;
    const char* stepper = nullptr;
    const char* stepperFormatter = nullptr;
    const char* identifier = nullptr;
    // In a grid (or a form): beside the previous row's control rather than
    // a row of its own, or across the label's column too.
    bool beside = false;
    bool across = false;
    // Beside others (or in a column): the share of the room the control takes.
    int stretch = 0;
    // A dialog's button: the one Return presses; one at the row's left.
    bool isDefault = false;
    bool leading = false;
    // In a column: at the left rather than across.
    bool atLeft = false;
    // A stack or a splitter: side by side rather than one under the other.
    bool horizontal = false;
    // The control (or container) takes the room left, across and down.
    bool expanding = false;
    // The least width and height the control takes (none: its own).
    int minimumWidth = 0;
    int minimumHeight = 0;
    // In cells: the control's cell (its label, if any, in the cell before
    // it, a heading centred in it); a stretch there is its column's.
    Cell cell{};
    // In cells: the label in the cell above the control's rather than before it.
    bool above = false;
    // A line's or a grid's margins, the room between a line's controls
    // (none: the layout's own).
    Margins margins{};
    int spacing = -1;
    // A tool button's glyph (UTF-8), and the key of a control's tool tip
    // (a glyph's button and a tool pop-up are named by it too).
    const char* glyph = nullptr;
    const char* toolTipKey = nullptr;
    // A tool button's picture in place of a glyph, an application image
    // drawn in its middle: for a sign the widgets' faces often lack, which
    // as text would take a fallback face (looked up and loaded as the
    // window is first laid out).
    const char* image = nullptr;
    // A tool pop-up's own entries, their text keys split by commas (an empty
    // one: an entry the controller gives an image).
    const char* entryKeys = nullptr;
    // A pop-up as wide as each of its entries (or, fitsShownEntry, as wide
    // as the entry it shows, the rest of a longer one cut with an ellipsis;
    // with elidesMiddle its middle is cut instead, so that both its ends
    // show, and the whole entry is its tool tip and accessible description).
    bool wholeEntries = false;
    bool fitsShownEntry = false;
    bool elidesMiddle = false;
    // A pop-up never narrower than the entry it shows, which shows whole
    // whatever room its row has (the row grows instead).
    bool showsEntryWhole = false;
    // A label's text centred (a control in a column: centred across it); a
    // label's text wrapped; a control that Tab reaches but a click does not
    // take the focus to (the preview keeps the keys that edit its slot).
    bool centered = false;
    bool wordWrap = false;
    bool tabFocusOnly = false;
    // A text or number field's text (a name the window proposes, the
    // number it opens in) selected whenever its window shows, so that what
    // is typed replaces it.
    bool selectsWhenShown = false;
    // A control's fixed width and height (none: its own); a select button's tag.
    int fixedWidth = 0;
    int fixedHeight = 0;
    int tag = 0;
    // A parameter's lowest and highest values.
    int minimumValue = 0;
    int maximumValue = 0;
    // A binding of its own: the control follows the key as the function says.
    const char* followKey = nullptr;
    void (*follow)(QWidget* control, const std::any& value) = nullptr;
    // A custom view, made with its parent (a stack's or a scroll area's
    // widget of a class of its own).
    QWidget* (*make)(QWidget* parent) = nullptr;
};

using InterfaceTable = std::span<const InterfaceRow>;

class InterfaceRows {
public:
    // The area's root (a group titled by the key, or a plain widget for
    // none), named "view", its rows built into its column; hidden while
    // the flag key holds when one is named.
    // A flush root has no margins of its own.
    static std::unique_ptr<QWidget> build(const char* titleKey, InterfaceTable rows,
                                          const char* hiddenKey = nullptr, bool flush = false);
    // A dialog named "window" with its title, its rows built into its column.
    static std::unique_ptr<QWidget> buildDialog(const char* titleKey, InterfaceTable rows);
    // The same as a plain window of the dialog kind (a title key or none),
    // for the windows their controllers run themselves.
    static std::unique_ptr<QWidget> buildWindow(const char* titleKey, InterfaceTable rows);
    // The rows built into the widget's own layout, after what it holds (a
    // custom view's, such as a coloured stack's).
    static void buildInto(QWidget* root, QBoxLayout* layout, InterfaceTable rows);
    // Every key path the rows name, as bindings start from the view model.
    static std::vector<std::string_view> keyPaths(InterfaceTable rows);
};

} // namespace qmk::ui
