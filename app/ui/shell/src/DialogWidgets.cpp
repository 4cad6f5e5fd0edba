/*
 * Builds the controls of the dialogs and ties each to a key path of a view model through
 * WidgetBinding. A maker creates the named widget, binds its value and, for the pop-ups, lists and
 * number fields, connects the user's change back to writeNumber or to a write of the chosen view
 * model. List bindings refill their widget from scratch and then apply the index or current
 * binding again, since either value may arrive first. Rows in a widget stand for positions in the
 * model's list, so null or blank entries keep their place. Values travel as std::any and are
 * matched by exact type in numberOf, numberAs and textOf.
 */
#include "DialogWidgets.h"

#include "ValueLabelAccessible.h"
#include "ViewModelRowsAccessible.h"

#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"
#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTTextLabel.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::ui {
namespace {

using DialogBound = WidgetBinding::Property;
using ObjectList = std::vector<std::shared_ptr<QMKObjectViewModel>>;

// The parent owns the widget, so callers keep the bare pointer. The name becomes the object name
// that findChild and similar lookups use.
template <class W> W* namedDialogWidget(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The view models of the list a key holds, of the entries' class; `shown`,
// where given, tells whether the widgets can show that list: none, or one
// of that class (a list of another class would show as an empty pop-up).
ObjectList dialogObjectsOf(const ListEntries* entries, const std::any& value,
                           bool* shown = nullptr) {
    // Stays empty when there are no entries or the value is not a list they know, so callers can
    // loop over it without a check.
    ObjectList out;
    const bool known = entries && entries->listOf(value, out);
    // An empty value counts as shown, since no list is properly drawn as no rows. Only a value
    // that is held but that the entries do not recognise gives false.
    if (shown != nullptr) {
        *shown = known || !value.has_value();
    }
    return out;
}

// The view model a view-model key of the entries' class holds; null for none.
std::shared_ptr<QMKObjectViewModel> dialogObjectOf(const ListEntries* entries,
                                                   const std::any& value) {
    // Without entries there is no class to read the value as, so the answer is the same as for no
    // object.
    return entries ? entries->objectOf(value) : nullptr;
}

// The table entry of the last key in a path, looked up in the keys of the binding's target: for a
// path "a.b.c" the key sought is "c". Callers need it for the key's type and for whether it can be
// written. Null while the path has no target, as before a root is set.
const ViewModelKey* dialogLastKeyOf(KeyPathBinding& binding) {
    const auto target = binding.target();
    if (!target) {
        return nullptr;
    }
    const std::string& path = binding.keyPath();
    const auto dot = path.rfind('.');
    return target->keys().find(dot == std::string::npos ? path : path.substr(dot + 1));
}

// A null item gives an empty text instead of being skipped, so the rows after it keep the
// positions that an index key counts by.
QString dialogItemText(const std::shared_ptr<QMKObjectViewModel>& item, const char* textKey) {
    return item ? DialogWidgets::textOf(item->valueForKey(textKey)) : QString();
}

// Finds a widget's other binding by its path, which lets a list's binding re-apply the index once
// its rows exist. The path is compared by its characters, so it must be spelled exactly as it was
// when bound. Null while that second binding has not been made yet.
WidgetBinding* bindingOfWidget(QWidget* widget, const char* keyPath) {
    for (WidgetBinding* binding : WidgetBinding::bindingsIn(widget)) {
        if (binding->keyPathBinding().keyPath() == keyPath) {
            return binding;
        }
    }
    return nullptr;
}

// An empty value or one of another type counts as false, so a row whose key is missing reads as
// unmarked.
bool dialogFlagOf(const std::any& value) {
    const auto* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

// The bindings of a list's rows to their view models, remade with the rows.
// A new generation of rows tells a write in flight that its row has gone.
class DialogListRows : public QObject {
public:
    // A child of the list, so the rows' bindings go when the list does.
    explicit DialogListRows(QListWidget* list)
        : QObject(list) {}

    // The view model is declared first and so destroyed last: both bindings are gone before the
    // row lets go of the object they read.
    struct Row {
        std::shared_ptr<QMKObjectViewModel> viewModel;
        std::unique_ptr<KeyPathBinding> check;
        std::unique_ptr<KeyPathBinding> enabled;
    };
    std::vector<Row> rows;
    unsigned generation = 0;
};

// The role that marks the list's placeholder line.
constexpr int kDialogPlaceholderRole = Qt::UserRole + 71;
// The dynamic property that holds a list's placeholder text.
constexpr const char* kDialogEmptyTextProperty = "mqtEmptyText";

// The placeholder line while the list has no rows and a text is set; none
// otherwise.
void showDialogPlaceholder(QListWidget* list) {
    // Adding the line and setting its data would otherwise send itemChanged, which a check list
    // takes for a mark made by the user.
    const QSignalBlocker blocker(list);
    // Runs from the end because taking a line moves the later ones up. The takeItem call hands the
    // line over to the caller, hence the delete.
    for (int at = list->count() - 1; at >= 0; --at) {
        if (list->item(at)->data(kDialogPlaceholderRole).toBool()) {
            delete list->takeItem(at);
        }
    }
    // A list on which no text was set reads as an empty string here and gets no line.
    const QString text = list->property(kDialogEmptyTextProperty).toString();
    // The old placeholder is gone by now, so a count of zero means no real rows. A changed text
    // thus replaces the former line and two can't stand together.
    if (list->count() == 0 && !text.isEmpty()) {
        auto* line = new QListWidgetItem(text, list);
        line->setData(kDialogPlaceholderRole, true);
        // Shown, never chosen or marked.
        line->setFlags(Qt::NoItemFlags);
    }
}

// The side of a table's picture, used both for the label and for the scaling, so that picture and
// cell agree.
constexpr int kTableThumbnailSide = 48;

// Measures a table's columns again, each by its own mode: the cells' own
// widgets tell the header nothing when their text changes. One mode for all
// (resizeSections with ResizeToContents) would shrink the last column to its
// text as well, leaving the rest of the table's width empty.
void remeasureColumns(QHeaderView* header) {
    // The slot is protected in QHeaderView and can't be called directly from here, so it is called
    // by name.
    QMetaObject::invokeMethod(header, "resizeSections");
}

// What a screen reader reads of a table's cell: the text its own control
// shows (the table reads its items, not the controls over them). Only the
// item's spoken text is set, so nothing is drawn under the control.
// The item under a cell's control, made where the cell has none yet; none
// outside the table.
QTableWidgetItem* cellItem(QTableWidget* table, int row, int column) {
    // Callers hold the table in a QPointer that turns null once the table is gone, so a null table
    // is an ordinary case here and not an error.
    if (!table || row < 0 || row >= table->rowCount() || column < 0 ||
        column >= table->columnCount()) {
        return nullptr;
    }
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        // From setItem on the table owns the item, and drops it together with its row.
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

// Does nothing when the table is gone or the cell lies outside it. An unchanged text is left
// alone, so a binding that shows the same value again causes no further change of the item.
void tellCellText(QTableWidget* table, int row, int column, const QString& text) {
    QTableWidgetItem* item = cellItem(table, row, column);
    if (item && item->data(Qt::AccessibleTextRole).toString() != text) {
        item->setData(Qt::AccessibleTextRole, text);
    }
}

// A cell whose row refuses it (a level the printer does not offer): its
// control greyed, and its item neither chosen by a click or an arrow key
// nor read as enabled.
void offerCell(QTableWidget* table, int row, int column, QWidget* cell, bool offered) {
    // The control is greyed even where no item can be had, so the cell looks refused in that case
    // too.
    cell->setEnabled(offered);
    QTableWidgetItem* item = cellItem(table, row, column);
    if (!item) {
        return;
    }
    // Only these two flags are switched. The item's other flags pass through unchanged, so
    // offering a cell again brings back what it had.
    constexpr Qt::ItemFlags kChoosable = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Qt::ItemFlags flags = offered ? item->flags() | kChoosable : item->flags() & ~kChoosable;
    if (flags != item->flags()) {
        item->setFlags(flags);
    }
}

// One cell of a view-model table: its control bound to the row, the row
// its bindings' root (the window's rooting leaves the cell alone).
QWidget* tableCell(QWidget* parent, const DialogWidgets::TableColumn& column,
                   const std::shared_ptr<QMKObjectViewModel>& row, int position, int at) {
    using Kind = DialogWidgets::TableColumn::Kind;
    // The cell holds one control in a layout of its own. The parent is expected to be the table:
    // the casts below give null for another parent, and the steps that touch the table's items are
    // then left out.
    auto* cell = new QWidget(parent);
    // Without this mark the window's rooting would give the cell's bindings the window's root in
    // place of their row.
    cell->setProperty(WidgetBinding::kOwnRootProperty, true);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 1, 4, 1);
    switch (column.kind) {
    case Kind::Text: {
        auto* label = namedDialogWidget<QLabel>(cell, column.key);
        // A text changed in its row (a size renamed) measures the columns
        // again: the cells' own widgets tell the header nothing.
        const QPointer<QTableWidget> table = qobject_cast<QTableWidget*>(parent);
        // Copied out because the binding outlives this call, while the column is only a reference
        // to the caller's.
        const auto unnamed = column.unnamed;
        WidgetBinding::bindWith(
            label, column.key,
            [table, unnamed, position, at](QWidget* widget, const std::any& value) {
                const QString text = DialogWidgets::textOf(value);
                // The position counts from one and the table's rows from zero: the third row asks
                // for unnamed(3) and tells its text to row 2.
                const QString shown = text.isEmpty() && unnamed ? unnamed(position) : text;
                static_cast<QLabel*>(widget)->setText(shown);
                if (table) {
                    tellCellText(table, position - 1, at, shown);
                    remeasureColumns(table->horizontalHeader());
                }
            });
        layout->addWidget(label);
        break;
    }
    case Kind::Check: {
        auto* box = namedDialogWidget<QCheckBox>(cell, column.key);
        WidgetBinding::bind(box, DialogBound::Checked, column.key);
        // The table reads its cells' items, not the controls over them: the
        // cell tells the box's title, or for a box without a title of its
        // own its column's.
        const QPointer<QTableWidget> table = qobject_cast<QTableWidget*>(parent);
        // A title that comes from a key can change with its row, so it is bound. The column's own
        // title is a fixed resource and is told once.
        if (column.checkTitleKey) {
            WidgetBinding::bindWith(box, column.checkTitleKey,
                                    [table, position, at](QWidget* widget, const std::any& value) {
                                        const QString title = DialogWidgets::textOf(value);
                                        static_cast<QCheckBox*>(widget)->setText(title);
                                        tellCellText(table, position - 1, at, title);
                                    });
        } else if (column.titleKey) {
            const QString title = DialogWidgets::text(column.titleKey);
            box->setAccessibleName(title);
            tellCellText(table, position - 1, at, title);
        }
        // Hides the box but keeps the cell, so the row stays complete. CellCheckKeys looks at the
        // same visibility and ignores Space on a hidden box.
        if (column.hiddenKey) {
            WidgetBinding::bind(box, DialogBound::Hidden, column.hiddenKey);
        }
        layout->addWidget(box);
        break;
    }
    // The number needs no binding: a changed list remakes all the cells, which numbers the rows
    // afresh.
    case Kind::Position:
        layout->addWidget(new QLabel(QString::number(position), cell));
        tellCellText(qobject_cast<QTableWidget*>(parent), position - 1, at,
                     QString::number(position));
        break;
    case Kind::Image: {
        auto* picture = namedDialogWidget<QLabel>(cell, column.key);
        // The size is fixed so that a row without a picture is as high as one with it, and a
        // picture that arrives later moves nothing.
        picture->setFixedSize(kTableThumbnailSide, kTableThumbnailSide);
        picture->setAlignment(Qt::AlignCenter);
        WidgetBinding::bindWith(picture, column.key, [](QWidget* widget, const std::any& value) {
            const auto* image = std::any_cast<std::shared_ptr<view_model::OSImageData>>(&value);
            auto* label = static_cast<QLabel*>(widget);
            // Covers both a value of another type and a null image. Clearing matters because the
            // label may still show the row's former picture.
            if (!image || !*image) {
                label->clear();
                return;
            }
            const QImage shown = platform::QMKOSImageDataConverter::imageWithOSImageData(*image);
            // The proportions are kept: a picture of 4000 by 3000 becomes 48 by 36 and is centred
            // in the square label.
            label->setPixmap(
                QPixmap::fromImage(shown.scaled(kTableThumbnailSide, kTableThumbnailSide,
                                                Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        });
        if (column.nameKey) {
            // The table reads its cells' items: the cell tells the picture's
            // name, and so does the picture itself.
            const QPointer<QTableWidget> table = qobject_cast<QTableWidget*>(parent);
            WidgetBinding::bindWith(picture, column.nameKey,
                                    [table, position, at](QWidget* widget, const std::any& value) {
                                        const QString name = DialogWidgets::textOf(value);
                                        widget->setAccessibleName(name);
                                        tellCellText(table, position - 1, at, name);
                                    });
        }
        layout->addWidget(picture);
        break;
    }
    }
    // Takes up the spare width, so the control stays at the cell's leading edge when its column is
    // stretched.
    layout->addStretch();
    // Bound on the cell and not on its control, because disabling the cell disables what is in it.
    // A control's own state is then left to its own bindings.
    if (column.enabledKey) {
        const QPointer<QTableWidget> table = qobject_cast<QTableWidget*>(parent);
        WidgetBinding::bindWith(cell, column.enabledKey,
                                [table, position, at](QWidget* widget, const std::any& value) {
                                    // A value that is no bool, including an empty one, refuses the
                                    // cell.
                                    const bool* flag = std::any_cast<bool>(&value);
                                    offerCell(table, position - 1, at, widget, flag && *flag);
                                });
    }
    // Comes last because it roots the bindings that exist at this moment. A binding added to the
    // cell below this loop would be left without its row.
    for (WidgetBinding* binding : WidgetBinding::bindingsIn(cell)) {
        binding->setRoot(row);
    }
    return cell;
}

} // namespace

// The window has no parent widget, so the returned pointer is its only owner until the caller
// hands it on.
std::unique_ptr<QDialog> DialogWidgets::dialog(const char* titleKey) {
    auto window = std::make_unique<QDialog>();
    window->setObjectName(QStringLiteral("window"));
    window->setWindowTitle(text(titleKey));
    // Buttons never become the default by taking the focus (actionButton);
    // the interface names its default one, which Return presses.
    return window;
}

QString DialogWidgets::text(const char* key) {
    return QString::fromStdString(platform::resourceString(key));
}

// The click is not connected here. The action's name is only kept as a property on the button, for
// whoever dispatches the dialog's actions to read.
QPushButton* DialogWidgets::actionButton(QWidget* parent, const char* name, const char* titleKey,
                                         const char* action) {
    auto* button = namedDialogWidget<QPushButton>(parent, name);
    button->setText(text(titleKey));
    button->setAutoDefault(false);
    button->setProperty(kActionProperty, QString::fromLatin1(action));
    return button;
}

// The stretch comes before the buttons and pushes them to the row's far end. The column takes over
// the new layout.
QBoxLayout* DialogWidgets::buttonRow(QBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    column->addLayout(row);
    return row;
}

// The buttons stand in the order of the list. One without an enabled path gets no binding and
// stays enabled.
QBoxLayout* DialogWidgets::addButtons(QWidget* parent, QBoxLayout* row,
                                      std::initializer_list<RowButton> buttons) {
    for (const RowButton& each : buttons) {
        QPushButton* button = actionButton(parent, each.name, each.titleKey, each.action);
        if (each.enabledPath) {
            bindEnabled(button, each.enabledPath);
        }
        // Auto-default is off in actionButton, so this flag alone decides which button Return
        // presses. At most one button of a window should carry it.
        button->setDefault(each.isDefault);
        row->addWidget(button);
    }
    return row;
}

QBoxLayout* DialogWidgets::okCancelRow(QWidget* parent, QBoxLayout* column, const char* ok,
                                       const char* cancel, const char* okEnabledPath) {
    // Cancel stands before OK, and OK is the default. A null okEnabledPath leaves OK enabled
    // throughout.
    return addButtons(parent, buttonRow(column),
                      {{"cancelButton", "IDS_ANY_CANCEL", cancel},
                       {"okButton", "IDS_ANY_OK", ok, okEnabledPath, true}});
}

void DialogWidgets::bindEnabled(QWidget* widget, const char* keyPath) {
    WidgetBinding::bind(widget, DialogBound::Enabled, keyPath);
}

void DialogWidgets::bindHidden(QWidget* widget, const char* keyPath) {
    WidgetBinding::bind(widget, DialogBound::Hidden, keyPath);
}

// Narrows a spin box to its arrows. The style is asked where it would put the up arrow in a box
// 100 wide, and what lies to the left of it is cut off. With the arrow at 80 and a frame of 2 the
// width becomes 100 - 80 + 2 = 22.
void DialogWidgets::arrowsOnly(QAbstractSpinBox* stepper) {
    QStyleOptionSpinBox option;
    option.initFrom(stepper);
    // The width of 100 is only a measure to lay the arrows out in. It cancels out as long as the
    // arrows keep their distance from the right edge.
    option.rect = QRect(0, 0, 100, stepper->sizeHint().height());
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.frame = true;
    const QRect up = stepper->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, stepper);
    const int frame = stepper->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, stepper);
    stepper->setFixedWidth(option.rect.width() - up.left() + frame);
    QPalette palette = stepper->palette();
    // A sliver of the text may still fall inside the narrow box. Text and selection are painted
    // transparent, while the value itself stays in the stepper and goes on working.
    palette.setColor(QPalette::Text, Qt::transparent);
    palette.setColor(QPalette::HighlightedText, Qt::transparent);
    palette.setColor(QPalette::Highlight, Qt::transparent);
    stepper->setPalette(palette);
}

QLabel* DialogWidgets::label(QWidget* parent, const char* name, const char* keyPath) {
    QLabel* shown = namedDialogWidget<MQTTextLabel>(parent, name);
    // Must be set on the label itself: it is the mark that tells ValueLabelAccessible's labels,
    // whose text is a value, from fixed titles.
    shown->setProperty(ValueLabelAccessible::kProperty, true);
    WidgetBinding::bind(shown, DialogBound::Text, keyPath);
    return shown;
}

QLabel* DialogWidgets::fixedLabel(QWidget* parent, const char* titleKey) {
    return new MQTTextLabel(text(titleKey), parent);
}

// The title is made beside the control, under the same parent, and the caller places it in a
// layout. As its buddy, the control takes the focus when the title's mnemonic is pressed.
QLabel* DialogWidgets::titleOf(QWidget* control, const char* titleKey) {
    auto* title = fixedLabel(control->parentWidget(), titleKey);
    title->setBuddy(control);
    // A screen reader names a list or a table by its accessible name alone,
    // not by the label it is the buddy of.
    if (qobject_cast<QAbstractItemView*>(control)) {
        // The ampersand only marks the mnemonic and must not be read out: "&Sizes" becomes
        // "Sizes".
        control->setAccessibleName(title->text().remove(QLatin1Char('&')));
    }
    return title;
}

// Gives a pop-up with no visible title a name for screen readers, both as its accessible name and
// through a hidden label that is its buddy. It may be called again with another name: the label is
// found by its object name and gets the new text. The pop-up therefore needs an object name that
// is unique among its siblings.
void DialogWidgets::nameUntitledPopUp(QComboBox* popUp, const QString& name) {
    popUp->setAccessibleName(name);
    QWidget* parent = popUp->parentWidget();
    if (!parent) {
        return;
    }
    const QString titleName = popUp->objectName() + QStringLiteral("UnshownTitle");
    auto* title = parent->findChild<QLabel*>(titleName, Qt::FindDirectChildrenOnly);
    if (!title) {
        title = new QLabel(parent);
        title->setObjectName(titleName);
        title->setBuddy(popUp);
        // Hidden explicitly, so it does not appear when its parent is shown.
        title->hide();
    }
    title->setText(name);
}

namespace {

// Sets its pop-up to follow its entries' widths at the first change of its
// entries after the pop-up's first showing; before that showing the pop-up
// takes its width from its entries when it shows, as the setting would.
class EntryWidthFollower : public QObject {
public:
    // Owned by the pop-up it follows, so an unfinished wait ends with the pop-up.
    explicit EntryWidthFollower(QComboBox* popUp)
        : QObject(popUp)
        , popUp_(popUp) {
        popUp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == popUp_ && event->type() == QEvent::Show) {
            // Only the first showing counts. With the filter removed, hiding and showing the
            // pop-up again doesn't connect a second time.
            popUp_->removeEventFilter(this);
            // The changes are followed on the model the pop-up has at this moment, so a model set
            // after the first showing is not heard.
            QAbstractItemModel* entries = popUp_->model();
            const auto follow = [this] { followEntries(); };
            connect(entries, &QAbstractItemModel::rowsInserted, this, follow);
            connect(entries, &QAbstractItemModel::rowsRemoved, this, follow);
            connect(entries, &QAbstractItemModel::rowsMoved, this, follow);
            connect(entries, &QAbstractItemModel::dataChanged, this, follow);
            connect(entries, &QAbstractItemModel::modelReset, this, follow);
            connect(entries, &QAbstractItemModel::layoutChanged, this, follow);
        }
        // The event is only observed and goes on to the pop-up, which needs it to show itself.
        return false;
    }

private:
    void followEntries() {
        // One refill sends several signals, such as rows removed and then rows inserted.
        // Disconnecting first makes the first of them the only one acted on.
        disconnect(popUp_->model(), nullptr, this, nullptr);
        // Set now, the setting drops the width the pop-up took and sizes it
        // again, as the toolkit does at each change of entries once set.
        popUp_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The object is still inside a signal sent to it, so it can't be deleted on the spot.
        deleteLater();
    }

    QComboBox* popUp_;
};

// Marks a pop-up that already has a follower. The size policy can't tell this, as it stays
// unchanged until the follower has done its work.
constexpr const char* kFitsEveryEntryProperty = "mqtFitsEveryEntry";

// The EntryWidthsAtShowing held (main thread only).
int entryWidthsAtShowing = 0;

} // namespace

// Counted and not just switched, so these holders can be nested: fitEveryEntry goes back to
// setting the policy at once when the outermost one ends.
DialogWidgets::EntryWidthsAtShowing::EntryWidthsAtShowing() {
    ++entryWidthsAtShowing;
}

DialogWidgets::EntryWidthsAtShowing::~EntryWidthsAtShowing() {
    --entryWidthsAtShowing;
}

// Makes the window high enough for its changed content at its present width. It only grows: a
// window 400 high that needs 460 becomes 460, one that needs 380 stays at 400. A window without a
// layout is left alone.
void DialogWidgets::growWindowToShow(QWidget* changed) {
    QWidget* window = changed->window();
    QLayout* column = window->layout();
    if (column == nullptr) {
        return;
    }
    // The layout may not have taken in the change yet. Activating it first makes the sizes asked
    // for below the new ones.
    column->activate();
    // Wrapped text takes more height in a narrow window, so a layout whose height depends on its
    // width is asked for the present width.
    const int needed = column->hasHeightForWidth() ? column->totalHeightForWidth(window->width())
                                                   : column->totalSizeHint().height();
    if (needed > window->height()) {
        window->resize(window->width(), needed);
    }
}

QString DialogWidgets::markOf(const QObject* control, const char* name) {
    return WidgetBinding::markOf(control, name).toString();
}

// Makes a pop-up wide enough for its widest entry, at once or, while an EntryWidthsAtShowing is
// held, from the first change of entries after it has been shown. A second call for the same
// pop-up changes nothing.
void DialogWidgets::fitEveryEntry(QComboBox* popUp) {
    if (popUp->sizeAdjustPolicy() == QComboBox::AdjustToContents ||
        popUp->property(kFitsEveryEntryProperty).toBool()) {
        return;
    }
    // One shown already has taken its width.
    if (entryWidthsAtShowing == 0 || popUp->isVisible()) {
        popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return;
    }
    // Set before the follower is made, so every pop-up has at most one of them.
    popUp->setProperty(kFitsEveryEntryProperty, true);
    new EntryWidthFollower(popUp);
}

QLineEdit* DialogWidgets::textField(QWidget* parent, const char* name, const char* keyPath) {
    auto* field = namedDialogWidget<QLineEdit>(parent, name);
    WidgetBinding::bind(field, DialogBound::Text, keyPath);
    return field;
}

QLineEdit* DialogWidgets::numberField(QWidget* parent, const char* name, const char* keyPath) {
    return numberField(parent, name, keyPath, std::nullopt);
}

// A line edit whose typed number is settled by MQTNumberFieldRule and then written to the key. The
// way in is the binding, the way out is editingFinished, so half-typed text doesn't reach the
// model.
QLineEdit* DialogWidgets::numberField(QWidget* parent, const char* name, const char* keyPath,
                                      std::optional<std::pair<double, double>> range) {
    auto* field = namedDialogWidget<QLineEdit>(parent, name);
    // Shared by the binding and by the end of editing, so a number looks the same whether it came
    // from the model or was just typed. A value that is no number empties the field.
    const auto show = [](QLineEdit* shown, const std::any& value) {
        const auto number = numberOf(value);
        shown->setText(number ? MQTNumberExtension::stringWithDecimals(*number, 0, 3) : QString());
    };
    WidgetBinding* binding =
        WidgetBinding::bindWith(field, keyPath, [show](QWidget* widget, const std::any& value) {
            show(static_cast<QLineEdit*>(widget), value);
        });
    MQTNumberFieldRule* rule = MQTNumberFieldRule::of(field);
    // Reads the key each time the rule asks, so the rule works with the present value and not with
    // the one from when the field was made.
    rule->setModelValue([binding] { return numberOf(binding->keyPathBinding().value()); });
    if (range) {
        // The range is captured by value, as the caller's is gone by the time the rule asks.
        // Without a range no limits are set here at all.
        rule->setLimits([range] {
            return std::pair(std::optional(range->first), std::optional(range->second));
        });
    }
    // The binding is the connection's context: when it goes, the connection goes too, and the
    // pointer captured here is not used after that.
    QObject::connect(field, &QLineEdit::editingFinished, binding, [field, binding, rule, show] {
        KeyPathBinding& path = binding->keyPathBinding();
        // Kept before settling, because the field's text is replaced below and the rule is told at
        // the end what the user had really typed.
        const QString typed = field->text();
        // A number beyond the field's range is held at the limit; a text
        // that is no number leaves the key alone.
        const auto settled = rule->settleTyped();
        // For an unsigned key, -3 is refused by numberAs, so 0 is written in its place. A signed
        // key that accepts -3 keeps it. A number too large for the key, such as 300 for a uint8_t,
        // is not written, and the field returns to the value the key holds.
        if (settled.outcome != MQTNumberFieldRule::Outcome::PutBack && settled.value) {
            // A count the key cannot hold (below zero) is held at its least.
            if (!writeNumber(path, *settled.value) && *settled.value < 0) {
                writeNumber(path, 0.0);
            }
        }
        // The field shows what the model holds: the number taken, or the
        // value it kept for a text that is no number or a number it refused.
        {
            // Putting the settled text back is not an edit, so the field sends no textChanged for
            // it.
            const QSignalBlocker blocker(field);
            show(field, path.value());
        }
        // Comes after the field shows its final text, so that what is told agrees with what is
        // seen.
        rule->tell(typed);
    });
    return field;
}

QCheckBox* DialogWidgets::checkBox(QWidget* parent, const char* name, const char* titleKey,
                                   const char* keyPath) {
    auto* box = namedDialogWidget<QCheckBox>(parent, name);
    box->setText(text(titleKey));
    WidgetBinding::bind(box, DialogBound::Checked, keyPath);
    return box;
}

QRadioButton* DialogWidgets::radioButton(QWidget* parent, const char* name, const char* titleKey,
                                         const char* keyPath) {
    auto* radio = namedDialogWidget<QRadioButton>(parent, name);
    radio->setText(text(titleKey));
    // The presentation model keeps the choice exclusive: the button is in a
    // group of its own that is not, so the toolkit unchecks no neighbour of
    // it. Left auto-exclusive, it is told to a screen reader as the radio
    // button it is (without, the toolkit tells it as a check box).
    radio->setAutoExclusive(true);
    // The group is a child of the button it holds and goes with it.
    auto* own = new QButtonGroup(radio);
    own->setExclusive(false);
    own->addButton(radio);
    WidgetBinding::bind(radio, DialogBound::Checked, keyPath);
    return radio;
}

namespace {

// The arrow keys of one choice's radio buttons (joinChoice): the toolkit
// moves only among buttons that share an exclusive group or a parent, and
// each of ours is alone in its group.
class RadioChoice : public QObject {
public:
    // The order of the buttons is the order the arrows move in, so callers give them as they are
    // seen. They are held by QPointer, since any of them may be destroyed before this object.
    RadioChoice(QObject* owner, std::span<QRadioButton* const> buttons)
        : QObject(owner) {
        for (QRadioButton* button : buttons) {
            buttons_.emplace_back(button);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* press = static_cast<QKeyEvent*>(event);
        int step = 0;
        switch (press->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        // Other keys, Space among them, go on to the button and work as usual.
        default:
            return false;
        }
        // With a modifier the key is not the choice's.
        if (press->modifiers() & ~Qt::KeypadModifier) {
            // The keypad flag is let through because macOS sets it on the ordinary arrow keys as
            // well.
            return false;
        }
        const auto left = std::find(buttons_.begin(), buttons_.end(), watched);
        if (left == buttons_.end()) {
            return false;
        }
        QRadioButton* from = *left;
        // Signed, so that stepping back from the first button gives -1 and ends the loop. An
        // unsigned index would wrap to a huge number.
        const auto at = static_cast<long>(left - buttons_.begin());
        // Looks for the nearest button that can take the focus and doesn't wrap round. With four
        // buttons and the second disabled, Down on the first goes to the third, and Down on the
        // fourth finds none.
        for (long next = at + step; next >= 0 && next < static_cast<long>(buttons_.size());
             next += step) {
            QRadioButton* to = buttons_[static_cast<size_t>(next)];
            // Passes over buttons that are destroyed, disabled, hidden or out of the Tab order.
            // Visibility is asked relative to the window, so a window not yet on the screen
            // doesn't make them all count as hidden.
            if (!to || !to->isEnabled() || !to->isVisibleTo(from->window()) ||
                !(to->focusPolicy() & Qt::TabFocus)) {
                continue;
            }
            // The choice moves along only when it sits on the button being left. With the focus on
            // an unchecked button, the arrows move just the focus.
            if (from->isChecked() && !to->isChecked()) {
                // A click and not setChecked, so the change takes the same way as one made with
                // the mouse.
                to->click();
            }
            to->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
        // At the first or the last the key goes nowhere else.
        return true;
    }

private:
    std::vector<QPointer<QRadioButton>> buttons_;
};

} // namespace

void DialogWidgets::joinChoice(std::span<QRadioButton* const> buttons) {
    // One button has nowhere to move to, and an empty span has no front to own the object below.
    if (buttons.size() < 2) {
        return;
    }
    // The first button owns the helper, so the arrow keys of the whole choice last as long as that
    // button does.
    new RadioChoice(buttons.front(), buttons);
}

namespace {

// A pop-up of a value list, its rows made from the list's value by `fill`,
// its current index bound to the index key.
QComboBox* bindValueListPopUp(QComboBox* popUp, const char* listPath, const char* indexPath,
                              std::function<void(QComboBox*, const std::any&)> fill) {
    WidgetBinding::bindWith(
        popUp, listPath, [indexPath, fill](QWidget* widget, const std::any& value) {
            auto* box = static_cast<QComboBox*>(widget);
            // Clearing also loses the pop-up's current index, which is why the index is read and
            // set again after the fill.
            box->clear();
            fill(box, value);
            // Kept as a property so that the number of entries can be read without knowing what
            // the rows were made from.
            box->setProperty(DialogWidgets::kEntryCountProperty, box->count());
            // The index may have come before the list.
            if (WidgetBinding* index = bindingOfWidget(box, indexPath)) {
                const auto row = DialogWidgets::numberOf(index->keyPathBinding().value());
                // No number in the index key means no current entry, which the pop-up shows as -1.
                box->setCurrentIndex(row ? static_cast<int>(*row) : -1);
            }
        });
    WidgetBinding* index =
        WidgetBinding::bindWith(popUp, indexPath, [](QWidget* widget, const std::any& value) {
            const auto row = DialogWidgets::numberOf(value);
            static_cast<QComboBox*>(widget)->setCurrentIndex(row ? static_cast<int>(*row) : -1);
        });
    // The activated signal is sent for the user's choice alone, not for setCurrentIndex. Refilling
    // or showing an index therefore writes nothing back to the model.
    QObject::connect(popUp, &QComboBox::activated, index, [index](int row) {
        DialogWidgets::writeNumber(index->keyPathBinding(), row);
    });
    return popUp;
}

} // namespace

QComboBox* DialogWidgets::textListPopUp(QWidget* parent, const char* name, const char* listPath,
                                        const char* indexPath) {
    // Only an any holding exactly this optional vector of optional strings is read; anything else
    // leaves the pop-up empty. A missing text becomes a blank entry: from "A", none, "B" come
    // three rows, and index 2 still means "B".
    return bindValueListPopUp(
        namedDialogWidget<QComboBox>(parent, name), listPath, indexPath,
        [](QComboBox* box, const std::any& value) {
            const auto* texts =
                std::any_cast<std::optional<std::vector<std::optional<std::string>>>>(&value);
            if (texts && *texts) {
                for (const auto& entry : **texts) {
                    box->addItem(QString::fromStdString(entry.value_or(std::string())));
                }
            }
        });
}

QComboBox* DialogWidgets::valueListPopUp(QWidget* parent, const char* name, const char* listPath,
                                         const char* indexPath, ValueText textOf) {
    // Inside this method textOf is the caller's function, which hides DialogWidgets::textOf. It is
    // copied into the binding and called for each number at every refill, so what it refers to
    // must last as long as the pop-up.
    return bindValueListPopUp(namedDialogWidget<QComboBox>(parent, name), listPath, indexPath,
                              [textOf](QComboBox* box, const std::any& value) {
                                  const auto* values =
                                      std::any_cast<std::optional<std::vector<int>>>(&value);
                                  if (values && *values) {
                                      for (const int entry : **values) {
                                          box->addItem(textOf(entry));
                                      }
                                  }
                              });
}

QComboBox* DialogWidgets::viewModelIndexPopUp(QWidget* parent, const char* name,
                                              const ListEntries* entries, const char* listPath,
                                              const char* textKey, const char* indexPath) {
    return bindViewModelIndexPopUp(namedDialogWidget<QComboBox>(parent, name), entries, listPath,
                                   textKey, indexPath);
}

QComboBox* DialogWidgets::bindViewModelIndexPopUp(QComboBox* popUp, const ListEntries* entries,
                                                  const char* listPath, const char* textKey,
                                                  const char* indexPath) {
    // The entries pointer is kept by the binding for later refills and must outlive the pop-up.
    // Null items give blank rows, so the index still counts in the model's list.
    return bindValueListPopUp(popUp, listPath, indexPath,
                              [entries, textKey](QComboBox* box, const std::any& value) {
                                  for (const auto& item : dialogObjectsOf(entries, value)) {
                                      box->addItem(dialogItemText(item, textKey));
                                  }
                              });
}

namespace {

// The pop-up's bindings, its groups' entries under the children key (none
// for a flat list).
QComboBox* bindGroupedPopUp(QComboBox* popUp, const ListEntries* entries, const char* listPath,
                            const char* textKey, const char* childrenKey, const char* currentPath,
                            DialogWidgets::UntitledRowText untitled = nullptr);

} // namespace

QComboBox* DialogWidgets::viewModelPopUp(QWidget* parent, const char* name,
                                         const ListEntries* entries, const char* listPath,
                                         const char* textKey, const char* currentPath,
                                         UntitledRowText untitled) {
    // With no children key each item becomes an entry of its own, which makes the list flat.
    return bindGroupedPopUp(namedDialogWidget<QComboBox>(parent, name), entries, listPath, textKey,
                            nullptr, currentPath, untitled);
}

QComboBox* DialogWidgets::bindViewModelPopUp(QComboBox* popUp, const ListEntries* entries,
                                             const char* listPath, const char* textKey,
                                             const char* currentPath) {
    return bindGroupedPopUp(popUp, entries, listPath, textKey, nullptr, currentPath);
}

QComboBox* DialogWidgets::groupedViewModelPopUp(QWidget* parent, const char* name,
                                                const ListEntries* entries, const char* listPath,
                                                const char* textKey, const char* childrenKey,
                                                const char* currentPath) {
    return bindGroupedPopUp(namedDialogWidget<QComboBox>(parent, name), entries, listPath, textKey,
                            childrenKey, currentPath);
}

namespace {

// Binds a pop-up whose current entry is a view model and not an index. The shared items run
// parallel to the pop-up's rows, with null for separators and group titles. A group G with
// children a and b, followed by a plain item c, gives the rows G, a, b, c and the items null, a,
// b, c.
QComboBox* bindGroupedPopUp(QComboBox* popUp, const ListEntries* entries, const char* listPath,
                            const char* textKey, const char* childrenKey, const char* currentPath,
                            DialogWidgets::UntitledRowText untitled) {
    using DW = DialogWidgets;
    // The rows shown, shared by the pop-up's bindings.
    const auto items = std::make_shared<ObjectList>();
    // Compares by identity, so the current object must be the very one in the list and not an
    // equal copy. Where it occurs more than once the last row wins. With no current object the
    // loop doesn't run, so the null of a title is not taken for a match.
    const auto showCurrent = [items, entries](QComboBox* box, const std::any& value) {
        const auto current = dialogObjectOf(entries, value);
        int at = -1;
        for (size_t row = 0; current && row < items->size(); ++row) {
            if ((*items)[row] == current) {
                at = static_cast<int>(row);
            }
        }
        box->setCurrentIndex(at);
    };
    WidgetBinding::bindWith(
        popUp, listPath,
        [items, entries, textKey, childrenKey, currentPath, showCurrent,
         untitled](QWidget* widget, const std::any& value) {
            auto* box = static_cast<QComboBox*>(widget);
            box->clear();
            // Cleared together with the pop-up: a row and its item are found by the same number,
            // so the two may not get out of step.
            items->clear();
            int count = 0;
            bool shown = true;
            for (const auto& item : dialogObjectsOf(entries, value, &shown)) {
                const ObjectList children =
                    childrenKey && item ? dialogObjectsOf(entries, item->valueForKey(childrenKey))
                                        : ObjectList();
                // A group without children ends up here too and becomes an ordinary entry that can
                // be chosen.
                if (children.empty()) {
                    // A separator: a line, never chosen.
                    if (item && dialogFlagOf(item->valueForKey("isSeparator"))) {
                        // The separator takes up a row in the pop-up, so it needs its null here or
                        // all later items would be off by one.
                        items->push_back(nullptr);
                        box->insertSeparator(box->count());
                        continue;
                    }
                    QString text = dialogItemText(item, textKey);
                    if (text.isEmpty() && item && untitled) {
                        text = untitled(item);
                    }
                    items->push_back(item);
                    box->addItem(text);
                    // Counts only entries that can be chosen: a title with two children and one
                    // plain item give 3, although the pop-up has four rows.
                    ++count;
                    continue;
                }
                // The group's title: shown, never chosen.
                items->push_back(nullptr);
                box->addItem(dialogItemText(item, textKey));
                // Greying the title needs the combo box's standard model. With another model the
                // title would look like an entry, but its null item still keeps it from being
                // written.
                if (auto* rows = qobject_cast<QStandardItemModel*>(box->model())) {
                    QStandardItem* title = rows->item(box->count() - 1);
                    title->setFlags(title->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                    QFont bold = title->font();
                    bold.setBold(true);
                    title->setFont(bold);
                }
                for (const auto& child : children) {
                    items->push_back(child);
                    box->addItem(dialogItemText(child, textKey));
                    ++count;
                }
            }
            // A list of another class leaves no rows, just as an empty one does. The separate mark
            // keeps the two apart for readers of the count.
            box->setProperty(DW::kEntryCountProperty, shown ? count : DW::kUnknownEntries);
            if (WidgetBinding* current = bindingOfWidget(box, currentPath)) {
                showCurrent(box, current->keyPathBinding().value());
            }
        });
    WidgetBinding* current = WidgetBinding::bindWith(
        popUp, currentPath, [showCurrent](QWidget* widget, const std::any& value) {
            showCurrent(static_cast<QComboBox*>(widget), value);
        });
    QObject::connect(popUp, &QComboBox::activated, current, [items, entries, current](int row) {
        // Covers the null items of titles and separators as well as a row outside the list.
        if (!entries || row < 0 || static_cast<size_t>(row) >= items->size() ||
            !(*items)[static_cast<size_t>(row)]) {
            return;
        }
        KeyPathBinding& path = current->keyPathBinding();
        if (const ViewModelKey* key = dialogLastKeyOf(path)) {
            // The key decides the type its value must have, so the entries wrap the view model for
            // that type. An empty result means it does not fit, and nothing is written.
            const std::any chosen =
                entries->valueOf(*key->type, (*items)[static_cast<size_t>(row)]);
            if (chosen.has_value()) {
                path.setValue(chosen);
            }
        }
    });
    return popUp;
}

} // namespace

// Shows either a list of texts or a list of view models, told apart by the type of the value at
// each refill. With an index path the current row is tied to that key in both directions.
QListWidget* DialogWidgets::viewModelList(QWidget* parent, const char* name,
                                          const ListEntries* entries, const char* listPath,
                                          const char* textKey, const char* indexPath) {
    auto* list = namedDialogWidget<QListWidget>(parent, name);
    WidgetBinding::bindWith(
        list, listPath, [entries, textKey, indexPath](QWidget* widget, const std::any& value) {
            auto* shown = static_cast<QListWidget*>(widget);
            shown->clear();
            bool known = true;
            if (const auto* texts =
                    std::any_cast<std::optional<std::vector<std::optional<std::string>>>>(&value)) {
                // An any that holds the text type without a list runs over an empty vector. That
                // counts as a known list with no rows.
                for (const auto& entry :
                     texts->value_or(std::vector<std::optional<std::string>>{})) {
                    shown->addItem(QString::fromStdString(entry.value_or(std::string())));
                }
            } else {
                for (const auto& item : dialogObjectsOf(entries, value, &known)) {
                    shown->addItem(dialogItemText(item, textKey));
                }
            }
            shown->setProperty(kEntryCountProperty, known ? shown->count() : kUnknownEntries);
            if (WidgetBinding* index = indexPath ? bindingOfWidget(shown, indexPath) : nullptr) {
                const auto row = numberOf(index->keyPathBinding().value());
                shown->setCurrentRow(row ? static_cast<int>(*row) : -1);
            }
        });
    // Without an index key the rows are only shown, and moving among them writes nothing.
    if (!indexPath) {
        return list;
    }
    WidgetBinding* index =
        WidgetBinding::bindWith(list, indexPath, [](QWidget* widget, const std::any& value) {
            const auto row = numberOf(value);
            static_cast<QListWidget*>(widget)->setCurrentRow(row ? static_cast<int>(*row) : -1);
        });
    // Heard for any move of the current row, by arrow key as well as by click. A row that the
    // key's type can't hold, such as -1 for an unsigned one, is not written.
    QObject::connect(list, &QListWidget::currentRowChanged, index,
                     [index](int row) { writeNumber(index->keyPathBinding(), row); });
    return list;
}

// A list with a check box in each row, bound to a key of that row's own view model. Row n of the
// list belongs to entry n of the held rows, so the list must not be sorted or reordered on its
// own.
QListWidget* DialogWidgets::checkList(QWidget* parent, const char* name, const ListEntries* entries,
                                      const char* listPath, const char* textKey,
                                      const char* checkKey, const char* enabledKey) {
    auto* list = namedDialogWidget<QListWidget>(parent, name);
    auto* held = new DialogListRows(list);
    WidgetBinding::bindWith(
        list, listPath,
        [held, entries, textKey, checkKey, enabledKey](QWidget* widget, const std::any& value) {
            auto* shown = static_cast<QListWidget*>(widget);
            // Making the rows and setting their first state would send itemChanged, which the
            // handler below would take for marks by the user.
            const QSignalBlocker blocker(shown);
            ++held->generation;
            // The rows' bindings hold bare pointers to the list's items. They have to go before
            // clear deletes those items.
            held->rows.clear();
            shown->clear();
            for (const auto& viewModel : dialogObjectsOf(entries, value)) {
                auto* item = new QListWidgetItem(dialogItemText(viewModel, textKey), shown);
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
                DialogListRows::Row row{viewModel, nullptr, nullptr};
                row.check =
                    std::make_unique<KeyPathBinding>(checkKey, [shown, item](const std::any& flag) {
                        // A mark that comes from the model is only shown. Unblocked, it would run
                        // through the itemChanged handler as if the user had made it.
                        const QSignalBlocker quiet(shown);
                        item->setCheckState(dialogFlagOf(flag) ? Qt::Checked : Qt::Unchecked);
                    });
                if (enabledKey) {
                    row.enabled = std::make_unique<KeyPathBinding>(
                        enabledKey, [shown, item](const std::any& flag) {
                            const QSignalBlocker quiet(shown);
                            const Qt::ItemFlags markable =
                                Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
                            // A refused row loses its enabled and checkable flags but keeps its
                            // mark and its selectable flag, so it comes back as it was.
                            item->setFlags(dialogFlagOf(flag) ? item->flags() | markable
                                                              : item->flags() & ~markable);
                        });
                }
                held->rows.push_back(std::move(row));
                DialogListRows::Row& kept = held->rows.back();
                // Rooted only once the row is stored and its item is complete, because the binding
                // then has a value to show on that item. The reference is used before the next
                // push_back, which may move the rows.
                kept.check->setRoot(viewModel);
                if (kept.enabled) {
                    kept.enabled->setRoot(viewModel);
                }
            }
            // Comes after the rows, so that the line appears only when the list turned out to be
            // empty.
            showDialogPlaceholder(shown);
        });
    QObject::connect(list, &QListWidget::itemChanged, held, [held, list](QListWidgetItem* item) {
        const int at = list->row(item);
        // The placeholder line has a row in the list but none in the held rows, and is turned away
        // here.
        if (at < 0 || static_cast<size_t>(at) >= held->rows.size()) {
            return;
        }
        const bool checked = item->checkState() == Qt::Checked;
        const unsigned generation = held->generation;
        KeyPathBinding& check = *held->rows[static_cast<size_t>(at)].check;
        // The itemChanged signal also tells of changes other than the mark, so the key is written
        // only when it really differs from the box.
        if (dialogFlagOf(check.value()) != checked) {
            check.setValue(std::any(checked));
        }
        // The write may have remade the rows; a row still here shows what
        // its key holds (the key may have refused the mark).
        if (generation == held->generation) {
            const QSignalBlocker quiet(list);
            item->setCheckState(dialogFlagOf(check.value()) ? Qt::Checked : Qt::Unchecked);
        }
    });
    return list;
}

namespace {

// Space (or Select) on a table's current cell switches the check box the
// cell shows, as a click on it does: the cells' controls never take the
// focus from the table, which moves its current cell by the arrow keys.
class CellCheckKeys : public QObject {
public:
    // The filter sits on the table, as that is where the focus stays and the keys arrive.
    explicit CellCheckKeys(QTableWidget* table)
        : QObject(table)
        , table_(table) {
        table->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != table_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Space && key->key() != Qt::Key_Select) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        // With no current cell both numbers are -1, and no widget is found.
        QWidget* cell = table_->cellWidget(table_->currentRow(), table_->currentColumn());
        auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr;
        // A box hidden by its key or greyed with its cell can't be switched by a click either.
        // Returning false then leaves the key to the table.
        if (!box || !box->isVisibleTo(cell) || !box->isEnabled() || !cell->isEnabled()) {
            return false;
        }
        // A click sends the same signals as the mouse, so the box's binding writes the change.
        box->click();
        return true;
    }

private:
    QTableWidget* table_;
};

} // namespace

// The text is kept on the list, where the check list's binding finds it at each refill. It can be
// set before or after the rows arrive and shows at once if the list is empty.
void DialogWidgets::setEmptyText(QListWidget* list, const QString& text) {
    list->setProperty(kDialogEmptyTextProperty, text);
    showDialogPlaceholder(list);
}

QTableWidget* DialogWidgets::viewModelTable(QWidget* parent, const char* name,
                                            const ListEntries* entries, const char* listPath,
                                            std::span<const TableColumn> columns,
                                            const char* indexPath) {
    auto* table = namedDialogWidget<QTableWidget>(parent, name);
    // A copy, since the caller's span may be gone when the list is refilled. The keys inside are
    // still plain pointers and must last as long as the table, as string literals do.
    const std::vector<TableColumn> shownColumns(columns.begin(), columns.end());
    // Rows that can be refused read their states (a refused one disabled).
    if (std::any_of(shownColumns.begin(), shownColumns.end(),
                    [](const TableColumn& column) { return column.enabledKey != nullptr; })) {
        ViewModelRowsAccessible::markRowStates(table);
    }
    table->setColumnCount(static_cast<int>(shownColumns.size()));
    QStringList titles;
    for (const TableColumn& column : shownColumns) {
        titles << text(column.titleKey);
    }
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->hide();
    // Each column but the last as wide as its widest cell, the last one
    // taking the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without an index key there is nothing to hold a chosen row, so rows can't be selected at
    // all.
    table->setSelectionMode(indexPath ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    new CellCheckKeys(table);
    // Set while a binding shows a value, so the selection it makes is not
    // written back.
    const auto showing = std::make_shared<bool>(false);
    // The table holds the flag true while a value is being shown and false again afterwards, so
    // the currentCellChanged handler can tell the model's moves from the user's.
    const auto showIndex = [table, showing](const std::any& value) {
        const auto row = numberOf(value);
        *showing = true;
        // The upper bound is asked of the table as it is now. An index that comes before its rows
        // falls through to no selection and is applied again after the fill.
        if (row && *row >= 0 && *row < table->rowCount()) {
            table->setCurrentCell(static_cast<int>(*row), 0);
        } else {
            table->clearSelection();
            // The current cell is taken away as well as the selection. A later click on the same
            // row then counts as a change of row and is written.
            table->setCurrentCell(-1, -1);
        }
        *showing = false;
    };
    WidgetBinding::bindWith(
        table, listPath,
        [entries, shownColumns, indexPath, showIndex, showing](QWidget* widget,
                                                               const std::any& value) {
            auto* shown = static_cast<QTableWidget*>(widget);
            const ObjectList rows = dialogObjectsOf(entries, value);
            *showing = true;
            // Going through zero drops the old cells, their bindings and their items. Spoken texts
            // and refused flags of former rows can't carry over to new ones.
            shown->setRowCount(0);
            shown->setRowCount(static_cast<int>(rows.size()));
            for (size_t row = 0; row < rows.size(); ++row) {
                for (size_t column = 0; column < shownColumns.size(); ++column) {
                    // The rows exist already at this point, which the cells rely on when they tell
                    // their texts to the items. The table takes over each cell; the position given
                    // is one more than the row.
                    shown->setCellWidget(static_cast<int>(row), static_cast<int>(column),
                                         tableCell(shown, shownColumns[column], rows[row],
                                                   static_cast<int>(row) + 1,
                                                   static_cast<int>(column)));
                }
            }
            shown->resizeRowsToContents();
            // The columns measured again now that they hold their rows, each
            // by its own mode, so the last one still takes the rest.
            remeasureColumns(shown->horizontalHeader());
            *showing = false;
            // The index may have come before the list.
            if (WidgetBinding* index = indexPath ? bindingOfWidget(shown, indexPath) : nullptr) {
                showIndex(index->keyPathBinding().value());
            }
        });
    // The rows are shown without a selection, so the handler that writes the index isn't needed.
    if (!indexPath) {
        return table;
    }
    WidgetBinding* index = WidgetBinding::bindWith(
        table, indexPath, [showIndex](QWidget*, const std::any& value) { showIndex(value); });
    QObject::connect(table, &QTableWidget::currentCellChanged, index,
                     [index, showing](int row, int, int previous, int) {
                         // Moving sideways with the arrow keys changes the cell but not the row:
                         // from column 0 to 1 in row 2, row and previous are both 2 and nothing is
                         // written.
                         if (!*showing && row >= 0 && row != previous) {
                             writeNumber(index->keyPathBinding(), row);
                         }
                     });
    return table;
}

QListWidget* DialogWidgets::textList(QWidget* parent, const char* name, const char* listPath,
                                     const char* indexPath) {
    // A text list needs neither entries nor a text key. A held value of another type shows no rows
    // here and is marked as unknown.
    return viewModelList(parent, name, nullptr, listPath, "", indexPath);
}

// A cast from any matches the exact type only, so each number type has to be tried by itself. A
// type not tried here, such as bool or float, gives nullopt like an empty value. An int64_t beyond
// 2 to the 53rd may lose its last digits in the double.
std::optional<double> DialogWidgets::numberOf(const std::any& value) {
    if (const auto* number = std::any_cast<double>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<uint32_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<uint8_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int64_t>(&value)) {
        return static_cast<double>(*number);
    }
    if (const auto* number = std::any_cast<uint16_t>(&value)) {
        return *number;
    }
    if (const auto* number = std::any_cast<int16_t>(&value)) {
        return *number;
    }
    return std::nullopt;
}

// Turns a number into the very type a key holds, or into an empty any when it does not fit. A
// double passes as it is; for whole types the number is rounded first and its range checked after
// that.
std::any DialogWidgets::numberAs(const std::type_info& type, double value) {
    if (type == typeid(double)) {
        return value;
    }
    // Infinity and NaN have no whole number to become, so only a double key can take them.
    if (!std::isfinite(value)) {
        return {};
    }
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. For a uint8_t, 255.4 gives 255
    // and fits, while 255.5 gives 256 and is refused.
    const double whole = std::round(value);
    // Checked before each cast, because converting a double outside the integer's range is
    // undefined in C++.
    const auto within = [whole](double low, double high) { return whole >= low && whole <= high; };
    if (type == typeid(int32_t) && within(INT32_MIN, INT32_MAX)) {
        return static_cast<int32_t>(whole);
    }
    if (type == typeid(uint32_t) && within(0, UINT32_MAX)) {
        return static_cast<uint32_t>(whole);
    }
    if (type == typeid(uint8_t) && within(0, UINT8_MAX)) {
        return static_cast<uint8_t>(whole);
    }
    if (type == typeid(int16_t) && within(INT16_MIN, INT16_MAX)) {
        return static_cast<int16_t>(whole);
    }
    if (type == typeid(uint16_t) && within(0, UINT16_MAX)) {
        return static_cast<uint16_t>(whole);
    }
    return {};
}

// Reads only an optional string. A plain std::string in the any is another type and gives an empty
// text, as a missing one does. The bytes are taken as UTF-8.
QString DialogWidgets::textOf(const std::any& value) {
    const auto* held = std::any_cast<std::optional<std::string>>(&value);
    return held && *held ? QString::fromStdString(**held) : QString();
}

// False tells that the key did not take the number: the path has no target or no such key, the key
// can't be written, the number does not fit its type, or setValue refused it. The number field
// relies on this answer to hold a negative count at zero.
bool DialogWidgets::writeNumber(KeyPathBinding& binding, double value) {
    const ViewModelKey* key = dialogLastKeyOf(binding);
    if (!key || !key->write) {
        return false;
    }
    const std::any converted = numberAs(*key->type, value);
    return converted.has_value() && binding.setValue(converted);
}

} // namespace qmk::ui
