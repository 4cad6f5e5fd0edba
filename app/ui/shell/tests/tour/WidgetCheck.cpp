#include "WidgetCheck.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTTabButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>

namespace qmk::tour {

namespace {

// How the check names a control: its object name, else its class and text.
std::string controlName(const QWidget* widget) {
    QString name = widget->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(widget->metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            name += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
        }
    }
    return name.toStdString();
}

bool isShown(const QWidget* widget, const QWidget* window) {
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// A part of another control (a pop-up's or spin box's own field, a list's
// editor or scroll bar) is checked as that control.
bool isPartOfAnother(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up)) {
            return true;
        }
    }
    return qobject_cast<const QScrollBar*>(widget) != nullptr;
}

bool isInputControl(const QWidget* widget) {
    // A read-only field shows a value; it takes none.
    if (const auto* field = qobject_cast<const QLineEdit*>(widget); field && field->isReadOnly()) {
        return false;
    }
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// A control assistive technology reads as one: an input control or a
// button of any kind (a push, tool, tab or icon button).
bool isNamedControl(const QWidget* widget) {
    return isInputControl(widget) || qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// What names a pop-up to a screen reader: on Linux its name is its current
// choice (its accessible name only while it shows none), its title the
// label it is labelled by.
QString labelOf(QAccessibleInterface* control) {
    if (!control) {
        return {};
    }
    for (const auto& [label, relation] : control->relations(QAccessible::Label)) {
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty()) {
            return label->text(QAccessible::Name).trimmed();
        }
    }
    return {};
}

// The name a screen reader reads for the widget (its accessible name, a
// button's text, the label whose buddy it is); a pop-up's title.
QString accessibleNameOf(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (!control) {
        return {};
    }
    if (control->role() == QAccessible::ComboBox) {
        return labelOf(control);
    }
    return control->text(QAccessible::Name).trimmed();
}

bool hasLabel(const QWidget* control, const QList<QLabel*>& labels) {
    if (!control->accessibleName().trimmed().isEmpty()) {
        return true;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (!button->text().trimmed().isEmpty()) {
            return true;
        }
    }
    return std::any_of(labels.begin(), labels.end(), [control](const QLabel* label) {
        return label->buddy() == control && !label->text().trimmed().isEmpty();
    });
}

// The room a pop-up's current text lacks in the pop-up's text field at its
// present size (the style's field beside the arrow); 0 when it fits.
int popUpShortfall(const QComboBox* popUp) {
    QStyleOptionComboBox option;
    option.initFrom(popUp);
    option.editable = popUp->isEditable();
    option.frame = popUp->hasFrame();
    option.currentText = popUp->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field = popUp->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, popUp);
    const int icon =
        popUp->itemIcon(popUp->currentIndex()).isNull() ? 0 : popUp->iconSize().width() + 4;
    const int text = QFontMetrics(popUp->font()).horizontalAdvance(popUp->currentText()) + icon;
    return std::max(0, text - field.width());
}

// The width a field needs to show its text whole.
int fieldNeed(const QLineEdit* field) {
    const QFontMetrics metrics(field->font());
    const QMargins margins = field->textMargins();
    // The frame and the text's inner margins of the style.
    constexpr int kFrame = 8;
    return metrics.horizontalAdvance(field->text()) + margins.left() + margins.right() + kFrame;
}

// The width a button needs to show its text (and its icon) whole.
int buttonNeed(const QAbstractButton* button) {
    const QFontMetrics metrics(button->font());
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The frame and the text's inner margins of the style.
    constexpr int kFrame = 6;
    return metrics.horizontalAdvance(text) + icon + kFrame;
}

// A tab's two side slices (8 pixels each) and the inset of its title in the
// middle slice (5 on each side), beyond a button's frame.
constexpr int kTabSides = 8 + 8 + 5 + 5 - 6;

std::string clipped(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull() &&
            label->width() < label->sizeHint().width()) {
            return "text cut: " + std::to_string(label->width()) + " px of " +
                   std::to_string(label->sizeHint().width());
        }
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        if (!box->text().isEmpty() && box->width() < box->sizeHint().width()) {
            return "text cut: " + std::to_string(box->width()) + " px of " +
                   std::to_string(box->sizeHint().width());
        }
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        if (!radio->text().isEmpty() && radio->width() < radio->sizeHint().width()) {
            return "text cut: " + std::to_string(radio->width()) + " px of " +
                   std::to_string(radio->sizeHint().width());
        }
    } else if (const auto* tab = dynamic_cast<const ui::MQTTabButton*>(widget)) {
        // A tab draws its title inside its middle slice, less an inset.
        const int need = buttonNeed(tab) + kTabSides;
        if (!tab->text().isEmpty() && tab->width() < need) {
            return "text cut: " + std::to_string(tab->width()) + " px of " + std::to_string(need);
        }
    } else if (const auto* tab = dynamic_cast<const ui::MQTTabButton*>(widget)) {
        // A tab draws its title inside its middle slice, less an inset.
        const int need = buttonNeed(tab) + kTabSides;
        if (!tab->text().isEmpty() && tab->width() < need) {
            return "text cut: " + std::to_string(tab->width()) + " px of " + std::to_string(need);
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // A push button's size hint holds a least width of the style's: its
        // text is what must fit.
        const int need = buttonNeed(button);
        if (!button->text().isEmpty() && button->width() < need) {
            return "text cut: " + std::to_string(button->width()) + " px of " +
                   std::to_string(need);
        }
    } else if (const auto* popUp = qobject_cast<const QComboBox*>(widget)) {
        // Whatever its size policy: a pop-up's minimum size hint stays at
        // its first, often empty, list's.
        const int need = popUp->width() + popUpShortfall(popUp);
        if (!popUp->currentText().isEmpty() && popUp->width() < need) {
            return "choice cut: " + std::to_string(popUp->width()) + " px of " +
                   std::to_string(need);
        }
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        const int need = fieldNeed(field);
        if (!field->text().isEmpty() && field->width() < need) {
            return "value cut: " + std::to_string(field->width()) + " px of " +
                   std::to_string(need);
        }
    }
    return {};
}

// The entries the view model holds for a pop-up or list the builders bound
// ("mqtEntryCount"); none for another.
std::optional<int> modelEntries(const QWidget* widget) {
    const QVariant count = widget->property("mqtEntryCount");
    return count.isValid() ? std::optional<int>(count.toInt()) : std::nullopt;
}

std::string emptiness(const QWidget* widget) {
    const auto entries = modelEntries(widget);
    if (entries && *entries < 0) {
        return "empty: its view model's entries are of a class it cannot show";
    }
    if (!entries || *entries == 0) {
        return {};
    }
    if (const auto* popUp = qobject_cast<const QComboBox*>(widget)) {
        if (popUp->count() == 0) {
            return "empty while its view model holds " + std::to_string(*entries) + " entries";
        }
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        if (list->count() == 0) {
            return "empty while its view model holds " + std::to_string(*entries) + " entries";
        }
    }
    return {};
}

} // namespace

std::vector<std::string> widgetNotes(QWidget* window, const std::string& windowName) {
    std::vector<std::string> out;
    for (const QComboBox* popUp : window->findChildren<QComboBox*>()) {
        const auto entries = modelEntries(popUp);
        if (isShown(popUp, window) && entries && *entries > 0 && popUp->count() > 0 &&
            popUp->currentIndex() < 0) {
            out.push_back(windowName + ": " + controlName(popUp) + ": shows no choice of its " +
                          std::to_string(popUp->count()) + " entries");
        }
    }
    return out;
}

namespace {

// A number field that shows a value other than its model's (one not being
// edited): what the photographer sees is not what the program holds.
std::string numberMismatch(const QWidget* widget) {
    const auto* field = qobject_cast<const QLineEdit*>(widget);
    const ui::MQTNumberFieldRule* rule = ui::MQTNumberFieldRule::find(field);
    if (!rule || field->hasFocus() || rule->showsModelValue()) {
        return {};
    }
    const auto model = rule->modelValue();
    return "shows \"" + field->text().toStdString() + "\" while its model holds " +
           (model ? QString::number(*model).toStdString() : std::string("no number"));
}

// The windows that watch work under way and whose one button stops it:
// Return must not stop a print.
bool watchesWork(const std::string& windowName) {
    return windowName.rfind("PrintProgressWindow", 0) == 0 ||
           windowName.rfind("PrinterStatusWindow", 0) == 0;
}

// A dialog with buttons of which none is pressed by Return.
std::string defaultButtonLack(QWidget* window, const std::string& windowName) {
    const auto* dialog = qobject_cast<const QDialog*>(window);
    if (!dialog || watchesWork(windowName)) {
        return {};
    }
    bool anyButton = false;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!isShown(button, window)) {
            continue;
        }
        anyButton = true;
        if (button->isDefault()) {
            return {};
        }
    }
    return anyButton ? "no default button (Return presses nothing)" : std::string();
}

// A window not wholly on its screen's available area.
std::string beyondScreen(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen || !window->isWindow()) {
        return {};
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame)) {
        return {};
    }
    const auto rect = [](const QRect& r) {
        return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " +
               std::to_string(r.x()) + ", " + std::to_string(r.y());
    };
    return "opens beyond the screen: " + rect(frame) + " on " + rect(area);
}

} // namespace

// Two controls laid out over each other (a label over another row's slider,
// say) hide a part of each: the controls a photographer reads or acts on
// must each have their own place. A control and what it holds (a group's
// title and its rows) do not count, nor do two controls a pixel or two
// apart at their edges. Controls are compared within what scrolls them
// together: a settings pane scrolled under a window's buttons covers none.
const QWidget* scrolledBy(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up)) {
            return up;
        }
    }
    return nullptr;
}

std::vector<std::string> overlaps(QWidget* window) {
    std::vector<std::pair<QWidget*, QRect>> placed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isShown(widget, window) || isPartOfAnother(widget)) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!isNamedControl(widget) && !(label && !label->text().isEmpty())) {
            continue;
        }
        placed.emplace_back(widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& [a, ra] = placed[i];
            const auto& [b, rb] = placed[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || scrolledBy(a) != scrolledBy(b)) {
                continue;
            }
            const QRect both = ra.intersected(rb);
            if (both.width() > 2 && both.height() > 2) {
                out.push_back(controlName(a) + ": lies over " + controlName(b));
            }
        }
    }
    return out;
}

namespace {

// The least contrast of text a photographer reads at ease (WCAG's for body
// text).
constexpr double kLeastTextContrast = 4.5;

// Where a control draws its text, in its own coordinates: a check box's or
// radio button's beside its mark, a label's inside its frame, a group's
// title; empty for another control or one without text.
QRect textArea(const QWidget* widget) {
    if (const auto* group = qobject_cast<const QGroupBox*>(widget);
        group && !group->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, group);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(widget); box && !box->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget);
        radio && !radio->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && !label->text().trimmed().isEmpty() && label->pixmap().isNull()) {
        return label->contentsRect();
    }
    return {};
}

// The enabled texts that stand out from the background under them by less
// than the least contrast, read off the window's own picture: of the text's
// pixels, the one furthest from the commonest one (the background). Black
// text on a dark panel reads as nothing there, whatever the palette says.
std::vector<std::string> faintTexts(QWidget* window) {
    std::vector<std::string> out;
    QImage picture;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isShown(widget, window) || !widget->isEnabled()) {
            continue;
        }
        const QRect area = textArea(widget);
        if (area.isEmpty()) {
            continue;
        }
        // Only what shows of it: a scrolled panel hides part of its rows.
        const QRect shown = widget->visibleRegion().boundingRect() & area;
        if (shown.width() < 4 || shown.height() < 4) {
            continue;
        }
        if (picture.isNull()) {
            picture = window->grab().toImage();
        }
        const QRect inPicture(widget->mapTo(window, shown.topLeft()), shown.size());
        std::map<QRgb, int> counts;
        for (int y = inPicture.top(); y <= inPicture.bottom(); ++y) {
            for (int x = inPicture.left(); x <= inPicture.right(); ++x) {
                if (picture.valid(x, y)) {
                    ++counts[picture.pixel(x, y) | 0xFF000000u];
                }
            }
        }
        if (counts.size() < 2) {
            continue;
        }
        const QColor background(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                    return a.second < b.second;
                                })->first);
        double strongest = 1.0;
        for (const auto& [rgb, count] : counts) {
            strongest = std::max(strongest, qmk::ui::MQTContrastRatio(QColor(rgb), background));
        }
        if (strongest < kLeastTextContrast) {
            out.push_back(controlName(widget) + ": its text stands out from its background by " +
                          QString::number(strongest, 'f', 2).toStdString() + " to 1");
        }
    }
    return out;
}

} // namespace

std::vector<std::string> widgetViolations(QWidget* window, const std::string& windowName) {
    std::vector<std::string> out;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const auto add = [&](const QWidget* widget, const std::string& what) {
        out.push_back(windowName + ": " + controlName(widget) + ": " + what);
    };
    if (const std::string lack = defaultButtonLack(window, windowName); !lack.empty()) {
        add(window, lack);
    }
    if (const std::string beyond = beyondScreen(window); !beyond.empty()) {
        add(window, beyond);
    }
    for (const std::string& over : overlaps(window)) {
        out.push_back(windowName + ": " + over);
    }
    for (const std::string& faint : faintTexts(window)) {
        out.push_back(windowName + ": " + faint);
    }
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isShown(widget, window) || isPartOfAnother(widget)) {
            continue;
        }
        if (isInputControl(widget) && !hasLabel(widget, labels)) {
            add(widget, "no label");
        }
        if (isNamedControl(widget) && accessibleNameOf(widget).isEmpty()) {
            add(widget, "no accessible name");
        }
        if (const std::string cut = clipped(widget); !cut.empty()) {
            add(widget, cut);
        }
        if (const std::string empty = emptiness(widget); !empty.empty()) {
            add(widget, empty);
        }
        if (const std::string mismatch = numberMismatch(widget); !mismatch.empty()) {
            add(widget, mismatch);
        }
    }
    return out;
}

namespace {

// The roles a photographer acts on: a screen reader must name each.
bool isActedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// Qt's word for the role, as the accessibility tree names it ("PushButton").
std::string roleWord(QAccessible::Role role) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* word = roles.valueToKey(role);
    return word ? std::string(word) : std::to_string(static_cast<int>(role));
}

// The most objects a walk reads below one: a long list is read as far as
// a screen shows.
constexpr int kMostChildren = 400;

void walk(QAccessibleInterface* object, const std::string& windowName, int depth,
          AccessibilityWalk& out) {
    if (!object || !object->isValid() || depth > 40) {
        return;
    }
    const QAccessible::State state = object->state();
    if (state.invisible || state.offscreen) {
        return;
    }
    const QAccessible::Role role = object->role();
    const std::string name =
        (role == QAccessible::ComboBox ? labelOf(object)
                                       : object->text(QAccessible::Name).trimmed())
            .toStdString();
    // A field that takes text; a read-only one shows a value.
    const bool actedOn = isActedOn(role) || (role == QAccessible::EditableText && !state.readOnly);
    if (actedOn) {
        out.controls.push_back(roleWord(role) + "\t" + name);
        if (name.empty()) {
            std::string what = roleWord(role);
            if (QObject* owner = object->object(); owner && !owner->objectName().isEmpty()) {
                what += " " + owner->objectName().toStdString();
            } else if (QAccessibleInterface* up = object->parent();
                       up && up->object() && !up->object()->objectName().isEmpty()) {
                what += " in " + up->object()->objectName().toStdString();
            }
            out.unnamed.push_back(windowName + ": " + what + ": no accessible name");
        }
    }
    // A list's or table's rows are its entries' texts: the list is named,
    // its rows read as they are. A pop-up's or spin box's field is read as
    // the pop-up or spin box.
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
        role == QAccessible::ComboBox || role == QAccessible::SpinBox) {
        return;
    }
    const int children = std::min(object->childCount(), kMostChildren);
    for (int i = 0; i < children; ++i) {
        walk(object->child(i), windowName, depth + 1, out);
    }
}

} // namespace

AccessibilityWalk accessibilityWalk(QWidget* window, const std::string& windowName) {
    AccessibilityWalk out;
    walk(QAccessible::queryAccessibleInterface(window), windowName, 0, out);
    return out;
}

} // namespace qmk::tour
