#include "qmk/ui/shell/InterfaceRows.h"

#include "DialogWidgets.h"

#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/shell/MQTStepperController.h"
#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"
#include "qmk/ui/views/MQTNumFormatter.h"
#include "qmk/ui/views/MQTNumberExtension.h"
#include "qmk/ui/views/MQTNumberFieldRule.h"
#include "qmk/ui/views/MQTNumberFormatter.h"
#include "qmk/ui/views/MQTSPlitView.h"
#include "qmk/ui/views/MQTSelectButton.h"
#include "qmk/ui/views/MQTSlider.h"
#include "qmk/ui/views/MQTTextFormatter.h"
#include "qmk/ui/views/MQTTextLabel.h"
#include "qmk/ui/views/MQTToolButton.h"
#include "qmk/ui/views/MQTToolPopUpButton.h"
#include "qmk/ui/views/MQTValueTransformer.h"
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {

namespace {

using Kind = InterfaceRow::Kind;
using Bound = WidgetBinding::Property;

template <class T, class... Args> T* named(QWidget* parent, const char* name, Args&&... args) {
    auto* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The title of a length row from a key whose text names the range in
// parentheses ("Left (%1$@)"): the text before them.
QString lengthTitle(const char* titleKey) {
    QString title = DialogWidgets::text(titleKey);
    const qsizetype open = title.indexOf(QLatin1String(" ("));
    return open > 0 ? title.left(open) : title;
}

// A length row's label: the view model's text naming the range and unit
// ("Left (0.00 to 297.00 mm)") when it has one, the plain title otherwise.
QLabel* limitLabel(QWidget* root, const char* name, const char* titleKey, const char* limitKey) {
    QLabel* label = named<MQTTextLabel>(root, name);
    const QString title = lengthTitle(titleKey);
    // A long range wraps rather than being cut when the panel is narrow.
    label->setWordWrap(true);
    label->setText(title);
    WidgetBinding::bindWith(label, limitKey, [title](QWidget* widget, const std::any& value) {
        const QString limit = DialogWidgets::textOf(value);
        static_cast<QLabel*>(widget)->setText(limit.isEmpty() ? title : limit);
    });
    return label;
}

// The length a length key's text holds; none for another value.
std::optional<double> lengthOf(const std::any& value) {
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
    rule->setModelValue([binding] { return lengthOf(binding->keyPathBinding().value()); });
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
        // A field that still shows the key's text had nothing typed into it
        // (the focus left it, or a step button ends its edit before the
        // model has moved the value): there is nothing to tell of, also when
        // the key holds a new value once the edit's end is told.
        const bool edited = typed != DialogWidgets::textOf(binding->keyPathBinding().value());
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
        QTimer::singleShot(0, field, [field, binding, rule, typed, edited, alive] {
            if (!alive) {
                return;
            }
            const QString held = DialogWidgets::textOf(binding->keyPathBinding().value());
            if (field->text() != held) {
                const QSignalBlocker blocker(field);
                field->setText(held);
            }
            if (edited) {
                rule->tell(typed);
            }
        });
    });
}

// The decimal number a text starts with, read without the locale.
std::optional<double> leadingNumber(const QString& text) {
    const std::string held = text.trimmed().toStdString();
    double value = 0.0;
    const char* first = held.data();
    if (!held.empty() && held.front() == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, held.data() + held.size(), value);
    return error == std::errc() && end != first ? std::optional(value) : std::nullopt;
}

// A number field whose formatter its controller limits and whose text it
// writes; a change of the key (a unit switched) shows with the formatter's
// decimals.
QLineEdit* decimalField(QWidget* root, const InterfaceRow& row) {
    auto* field = named<QLineEdit>(root, row.name);
    auto* formatter = new MQTNumFormatter(field);
    // Digits pass, and the separator where the field shows decimals (the
    // minus sign where its minimum is below zero); a letter is refused at
    // its key, and the field says so.
    formatter->setCanInputNumChars(QStringLiteral("0123456789"));
    // Said once the key's edit has ended: the edit itself clears the note.
    formatter->setRefused([field] {
        if (field->hasFocus()) {
            QMetaObject::invokeMethod(
                field, [field] { Q_EMIT field->inputRejected(); }, Qt::QueuedConnection);
        }
    });
    field->setValidator(formatter);
    if (!row.key) {
        return field;
    }
    WidgetBinding::bindWith(field, row.key, [formatter](QWidget* widget, const std::any& value) {
        const auto number = leadingNumber(DialogWidgets::textOf(value));
        static_cast<QLineEdit*>(widget)->setText(number ? formatter->numberToString(*number)
                                                        : QString());
    });
    return field;
}

// A check box of a selection state (0 off, 1 on, 2 mixed): the mixed state
// shows partly checked, and a click always leads to on or off, never back
// to mixed.
class StateCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

QCheckBox* stateCheckBox(QWidget* root, const InterfaceRow& row) {
    auto* box = named<StateCheckBox>(root, row.name);
    box->setText(DialogWidgets::text(row.titleKey));
    WidgetBinding* binding =
        WidgetBinding::bindWith(box, row.key, [](QWidget* widget, const std::any& value) {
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

// A slider over a length key in hundredths of its unit, from the lowest to
// the highest value the keys of its limits give (texts in the unit). Its
// track stands out from the panel, so that the photographer sees where the
// knob lies between the limits.
MQTSlider* lengthSlider(QWidget* root, const InterfaceRow& row) {
    auto* slider = named<MQTSlider>(root, row.name, Qt::Horizontal);
    slider->setRange(0, 100000);
    slider->setBackColor(gray128Color());
    const auto limit = [slider](const char* limitKey, bool lowest) {
        WidgetBinding::bindWith(slider, limitKey, [lowest](QWidget* widget, const std::any& value) {
            const auto length =
                MQTNumberExtension::numberInEitherNotation(DialogWidgets::textOf(value));
            if (!length) {
                return;
            }
            auto* shown = static_cast<MQTSlider*>(widget);
            const int hundredths = static_cast<int>(std::lround(*length * 100.0));
            if (lowest) {
                shown->setMinimum(hundredths);
            } else {
                shown->setMaximum(hundredths);
            }
        });
    };
    limit(row.minimumKey, true);
    limit(row.maximumKey, false);
    slider->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(row.identifier));
    WidgetBinding* binding =
        WidgetBinding::bindWith(slider, row.key, [](QWidget* widget, const std::any& value) {
            // The text as the length fields show it (a comma under a
            // decimal-comma locale), to the nearest hundredth: 1.15 puts
            // the knob at 115, so that a step from it moves the slot.
            const double number =
                MQTNumberExtension::numberInEitherNotation(DialogWidgets::textOf(value))
                    .value_or(0.0);
            static_cast<MQTSlider*>(widget)->setValue(
                static_cast<int>(std::lround(number * 100.0)));
        });
    // Every move of the photographer's (a drag, a click on the track, a key)
    // writes the position it reaches; the slider's action then commits it.
    QObject::connect(slider, &QAbstractSlider::actionTriggered, binding, [binding, slider](int) {
        binding->keyPathBinding().setValue(std::optional<std::string>(
            QString::number(slider->sliderPosition() / 100.0).toStdString()));
    });
    return slider;
}

// What one row made: its control, the widgets beside it in its place and
// its label.
struct Made {
    QWidget* control = nullptr;
    std::vector<QWidget*> more;
    QLabel* label = nullptr;
};

// A parameter: its label, a slider (a press-and-hold control whose
// identifier names the parameter) and a number field, both over the key;
// the field holds a number beyond the slider's range at its limit and is
// named as the label.
Made parameterRow(QWidget* root, const InterfaceRow& row) {
    Made made;
    made.label = DialogWidgets::fixedLabel(root, row.labelKey);
    auto* slider = named<MQTSlider>(root, row.name, Qt::Horizontal);
    made.label->setBuddy(slider);
    slider->setRange(row.minimumValue, row.maximumValue);
    // Its track stands out from the panel, as the layout area's do.
    slider->setBackColor(gray128Color());
    slider->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(row.identifier));
    WidgetBinding* binding =
        WidgetBinding::bindWith(slider, row.key, [](QWidget* widget, const std::any& value) {
            const auto number = DialogWidgets::numberOf(value);
            static_cast<MQTSlider*>(widget)->setValue(number ? static_cast<int>(*number) : 0);
        });
    QObject::connect(slider, &QSlider::valueChanged, binding, [binding](int value) {
        DialogWidgets::writeNumber(binding->keyPathBinding(), value);
    });
    made.control = slider;
    constexpr int kFieldWidth = 56;
    auto* field =
        DialogWidgets::numberField(root, row.valueName, row.key,
                                   std::pair<double, double>(row.minimumValue, row.maximumValue));
    field->setAccessibleName(made.label->text());
    field->setMaximumWidth(kFieldWidth);
    made.more.push_back(field);
    return made;
}

// A length field with its formatter, its action when the edit ends and a
// stepper of count buttons, whose identifier names the continuous change.
Made lengthRow(QWidget* root, const InterfaceRow& row) {
    Made made;
    // The label naming the range, or the key's own text.
    made.label = row.labelKey ? limitLabel(root, row.labelName, row.labelKey, row.limitKey)
                              : DialogWidgets::label(root, row.labelName, row.limitKey);
    auto* field = named<QLineEdit>(root, row.name);
    made.control = field;
    // Shown as the key holds it; written by the rule when the edit ends.
    WidgetBinding* binding =
        WidgetBinding::bindWith(field, row.key, [](QWidget* widget, const std::any& value) {
            auto* edit = static_cast<QLineEdit*>(widget);
            const QString text = DialogWidgets::textOf(value);
            if (edit->text() != text) {
                edit->setText(text);
            }
        });
    auto* formatter = new MQTNumberFormatter(field);
    formatter->setObjectName(QLatin1String(row.formatter));
    field->setValidator(formatter);
    // Room for a length with its decimals.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
    // The count buttons say which field they step, also a field named by
    // its accessible key alone (its own label hidden or showing a range).
    const char* titleKey = row.labelKey ? row.labelKey : row.accessibleKey;
    const QString title = titleKey ? lengthTitle(titleKey).remove(QLatin1Char('&')) : QString();
    const auto countButton = [&](const char* suffix, const QString& text) {
        auto* button = named<MQTCountButton>(root, (std::string(row.stepper) + suffix).c_str());
        button->setText(text);
        button->setAutoRepeat(true);
        button->setProperty(AreaInterfaces::kIdentifierProperty, QLatin1String(row.identifier));
        if (!title.isEmpty()) {
            button->setAccessibleName(title + QLatin1Char(' ') + text);
        }
        made.more.push_back(button);
        return button;
    };
    auto* down = countButton("Down", QStringLiteral("-"));
    auto* up = countButton("Up", QStringLiteral("+"));
    auto* limits = new MQTNumberFormatter(root);
    limits->setObjectName(QLatin1String(row.stepperFormatter));
    auto* stepper = new MQTStepperController(root);
    stepper->setObjectName(QLatin1String(row.stepper));
    stepper->setTextField(field);
    stepper->setCountUpButton(up);
    stepper->setCountDownButton(down);
    stepper->setFormatter(limits);
    stepper->setValueKeyPath(row.key);
    stepper->setIncrementKeyName("incrementConstant");
    followLengthRule(field, binding, {formatter, limits});
    made.label->setBuddy(field);
    return made;
}

// A pop-up as wide as the item it shows, not as its widest item (the
// floating menu's paper sizes have names of some forty letters; the open
// list is as wide as its widest item). Given less room, it shows as much of
// the item as fits, with an ellipsis where the rest is cut: at its end, or
// in its middle (a profile's name, whose maker and paper stand at its ends);
// a middle cut item is then its tool tip and accessible description whole.
class ShownItemPopUp : public QComboBox, public DialogWidgets::OpeningPopUp {
public:
    explicit ShownItemPopUp(QWidget* parent)
        : QComboBox(parent) {
        connect(this, &QComboBox::currentIndexChanged, this, [this] {
            updateGeometry();
            tellWhole();
        });
        connect(this, &QComboBox::currentTextChanged, this, [this] { tellWhole(); });
    }

    void setElideMode(Qt::TextElideMode mode) {
        elideMode_ = mode;
        tellWhole();
    }

    QSize sizeHint() const override { return sizeFor(currentText()); }
    QSize minimumSizeHint() const override { return sizeFor(QStringLiteral("xxxx")); }

    void showPopup() override {
        opening();
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        option.currentText = shownText();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    void resizeEvent(QResizeEvent* event) override {
        QComboBox::resizeEvent(event);
        tellWhole();
    }

private:
    // The current item's text as it fits the pop-up's text field.
    QString shownText() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, this);
        return fontMetrics().elidedText(currentText(), elideMode_, text.width() - 2);
    }
    // A middle cut item's whole text where the pointer and a screen reader
    // can read it; nothing while it shows whole.
    void tellWhole() {
        if (elideMode_ != Qt::ElideMiddle) {
            return;
        }
        const QString whole = shownText() == currentText() ? QString() : currentText();
        if (toolTip() != whole) {
            setToolTip(whole);
        }
        if (accessibleDescription() != whole) {
            setAccessibleDescription(whole);
        }
    }
    QSize sizeFor(const QString& text) const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        const QSize contents(metrics.horizontalAdvance(text), std::max(metrics.height(), 14) + 2);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
    }

    Qt::TextElideMode elideMode_ = Qt::ElideRight;
};

// A pop-up never narrower than the entry it shows, which shows whole
// whatever room its row has: the row grows instead. Its least width is
// measured afresh from that entry each time it is asked (the toolkit keeps
// the one it measured first, which for a pop-up asked while its list was
// still empty is a few letters wide), and the layout asks again whenever
// the entry shown or the entries change.
class ShownWholePopUp : public QComboBox {
public:
    explicit ShownWholePopUp(QWidget* parent)
        : QComboBox(parent) {
        const auto changed = [this] { updateGeometry(); };
        connect(this, &QComboBox::currentIndexChanged, this, changed);
        QAbstractItemModel* entries = model();
        connect(entries, &QAbstractItemModel::dataChanged, this, changed);
        connect(entries, &QAbstractItemModel::modelReset, this, changed);
    }

    QSize minimumSizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        int width = std::max(metrics.horizontalAdvance(currentText()),
                             metrics.horizontalAdvance(QStringLiteral("xxxx")));
        int height = std::max(metrics.height(), 14) + 2;
        if (!itemIcon(currentIndex()).isNull()) {
            width += iconSize().width() + 4;
            height = std::max(height, iconSize().height() + 2);
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
    }
};

// A tool pop-up over a list of texts (the list key's, or its own entries'),
// its current index bound to the index key; named for assistive technology
// by its tool tip or its accessible key.
MQTToolPopUpButton* toolPopUp(QWidget* root, const InterfaceRow& row) {
    auto* popUp = named<MQTToolPopUpButton>(root, row.name);
    WidgetBinding* index =
        WidgetBinding::bindWith(popUp, row.currentKey, [](QWidget* widget, const std::any& value) {
            const auto at = DialogWidgets::numberOf(value);
            static_cast<QComboBox*>(widget)->setCurrentIndex(at ? static_cast<int>(*at) : -1);
        });
    if (row.key) {
        WidgetBinding::bindWith(popUp, row.key, [index](QWidget* widget, const std::any& value) {
            auto* box = static_cast<QComboBox*>(widget);
            box->clear();
            if (const auto* texts =
                    std::any_cast<std::optional<std::vector<std::optional<std::string>>>>(&value);
                texts && *texts) {
                for (const auto& entry : **texts) {
                    box->addItem(QString::fromStdString(entry.value_or(std::string())));
                }
            }
            // The index may have come before the list.
            const auto at = DialogWidgets::numberOf(index->keyPathBinding().value());
            box->setCurrentIndex(at ? static_cast<int>(*at) : -1);
        });
    }
    QObject::connect(popUp, &QComboBox::activated, index,
                     [index](int at) { DialogWidgets::writeNumber(index->keyPathBinding(), at); });
    if (row.entryKeys) {
        for (const QString& key : QString::fromLatin1(row.entryKeys).split(QLatin1Char(','))) {
            // Each entry takes the pictures its controller gives it later.
            popUp->addMenuItem(key.isEmpty() ? QString()
                                             : DialogWidgets::text(key.toLatin1().data()),
                               QImage(), QString());
        }
    }
    if (row.wholeEntries) {
        DialogWidgets::fitEveryEntry(popUp);
    }
    if (row.toolTipKey) {
        popUp->setToolTip(DialogWidgets::text(row.toolTipKey));
    }
    if (const char* nameKey = row.accessibleKey ? row.accessibleKey : row.toolTipKey) {
        DialogWidgets::nameUntitledPopUp(popUp, DialogWidgets::text(nameKey));
    }
    return popUp;
}

// A tool button: a glyph or a picture, a glyph wide and named by its tool
// tip, or its title's text.
MQTToolButton* toolButton(QWidget* root, const InterfaceRow& row) {
    auto* button = named<MQTToolButton>(root, row.name);
    constexpr int kGlyphWidth = 32;
    if (row.glyph) {
        button->setText(QString::fromUtf8(row.glyph));
        button->setFixedWidth(kGlyphWidth);
    } else if (row.image) {
        button->setIconImage(MQTNamedImage(QString::fromLatin1(row.image)));
        button->setFixedWidth(kGlyphWidth);
    } else {
        button->setText(DialogWidgets::text(row.titleKey));
    }
    if (row.toolTipKey) {
        button->setToolTip(DialogWidgets::text(row.toolTipKey));
        button->setAccessibleName(button->toolTip());
    }
    return button;
}

QComboBox* popUp(QWidget* root, const InterfaceRow& row) {
    switch (row.kind) {
    case Kind::PopUp:
        if (row.fitsShownEntry) {
            auto* shown = named<ShownItemPopUp>(root, row.name);
            if (row.elidesMiddle) {
                shown->setElideMode(Qt::ElideMiddle);
            }
            return row.indexed ? DialogWidgets::bindViewModelIndexPopUp(shown, row.entries, row.key,
                                                                        row.textKey, row.currentKey)
                               : DialogWidgets::bindViewModelPopUp(shown, row.entries, row.key,
                                                                   row.textKey, row.currentKey);
        }
        if (row.showsEntryWhole) {
            return DialogWidgets::bindViewModelPopUp(named<ShownWholePopUp>(root, row.name),
                                                     row.entries, row.key, row.textKey,
                                                     row.currentKey);
        }
        if (row.indexed) {
            return DialogWidgets::viewModelIndexPopUp(root, row.name, row.entries, row.key,
                                                      row.textKey, row.currentKey);
        }
        if (row.sendsEveryChoice) {
            return DialogWidgets::bindViewModelPopUp(
                named<MQTItemChangedActionPopUpButton>(root, row.name), row.entries, row.key,
                row.textKey, row.currentKey);
        }
        return DialogWidgets::viewModelPopUp(root, row.name, row.entries, row.key, row.textKey,
                                             row.currentKey, row.untitled);
    case Kind::GroupedPopUp:
        return DialogWidgets::groupedViewModelPopUp(root, row.name, row.entries, row.key,
                                                    row.textKey, row.childrenKey, row.currentKey);
    case Kind::TextListPopUp:
        return DialogWidgets::textListPopUp(root, row.name, row.key, row.currentKey);
    case Kind::ValueListPopUp:
        return DialogWidgets::valueListPopUp(root, row.name, row.key, row.currentKey,
                                             row.valueText);
    default:
        return nullptr;
    }
}

// The numbers of the list key, the chosen one the current key's value.
QComboBox* numberPopUp(QWidget* root, const InterfaceRow& row) {
    auto* popUp = named<QComboBox>(root, row.name);
    WidgetBinding::bindWith(popUp, row.key, [](QWidget* widget, const std::any& value) {
        auto* box = static_cast<QComboBox*>(widget);
        const QVariant current = box->currentData();
        box->clear();
        if (const auto* numbers = std::any_cast<std::optional<std::vector<int32_t>>>(&value);
            numbers && *numbers) {
            for (const int32_t number : **numbers) {
                box->addItem(QString::number(number), number);
            }
        }
        box->setCurrentIndex(box->findData(current));
    });
    WidgetBinding* current =
        WidgetBinding::bindWith(popUp, row.currentKey, [](QWidget* widget, const std::any& value) {
            auto* box = static_cast<QComboBox*>(widget);
            const auto number = DialogWidgets::numberOf(value);
            box->setCurrentIndex(number ? box->findData(static_cast<int>(*number)) : -1);
        });
    QObject::connect(popUp, &QComboBox::activated, current, [popUp, current](int chosen) {
        DialogWidgets::writeNumber(current->keyPathBinding(), popUp->itemData(chosen).toDouble());
    });
    return popUp;
}

// A heading: its text, or the key's where it holds one.
QLabel* heading(QWidget* root, const InterfaceRow& row) {
    QLabel* title = row.fixedText ? new MQTTextLabel(QString::fromUtf8(row.fixedText), root)
                                  : DialogWidgets::fixedLabel(root, row.titleKey);
    if (row.name) {
        title->setObjectName(QLatin1String(row.name));
    }
    title->setWordWrap(row.wordWrap);
    if (row.key) {
        WidgetBinding::bindWith(title, row.key, [](QWidget* widget, const std::any& value) {
            const QString text = DialogWidgets::textOf(value);
            if (!text.isEmpty()) {
                static_cast<QLabel*>(widget)->setText(text);
            }
        });
    }
    return title;
}

// A press of Return, or of the keypad's Enter, without a modifier.
bool isPlainReturn(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Return (or Enter) in a text field presses the field's own button of the
// window while that button is enabled and shown, so that what was typed is
// acted on where it was typed; otherwise the key goes on to the window's
// default button. The button is found when the key comes: it is built after
// the field.
class ReturnPressesButton : public QObject {
public:
    ReturnPressesButton(QWidget* root, const char* button, QObject* parent)
        : QObject(parent)
        , root_(root)
        , button_(QLatin1String(button)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isPlainReturn(event) || !root_) {
            return false;
        }
        auto* button = root_->findChild<QPushButton*>(button_);
        if (!button || !button->isEnabled() || !button->isVisibleTo(root_)) {
            return false;
        }
        static_cast<void>(watched);
        button->click();
        return true;
    }

private:
    QPointer<QWidget> root_;
    QString button_;
};

// Return (or Enter) that no control of a window took presses the window's
// default button while it is enabled and shown, as in a dialog: a field
// has finished its edit by then, a check box or a pop-up lets the key go
// on to here.
class ReturnPressesDefault : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isPlainReturn(event)) {
            return false;
        }
        auto* root = static_cast<QWidget*>(watched);
        for (QPushButton* button : root->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisibleTo(root)) {
                button->click();
                return true;
            }
        }
        return false;
    }
};

// A field holding a proposed text (a name the window offers, the number a
// window opens in) has it selected each time its window shows, so that
// typing replaces the whole proposal, as a desktop's fields do, and an
// arrow key keeps it.
class SelectsWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            static_cast<QLineEdit*>(watched)->selectAll();
        }
        return false;
    }
};

// A text field, with the formatter that limits its text where one is named
// (an empty name: a formatter without a name).
QLineEdit* textField(QWidget* root, const InterfaceRow& row) {
    auto* field = row.key ? DialogWidgets::textField(root, row.name, row.key)
                          : named<QLineEdit>(root, row.name);
    if (row.formatter) {
        auto* formatter = new MQTTextFormatter(field);
        if (*row.formatter) {
            formatter->setObjectName(QLatin1String(row.formatter));
        }
    }
    if (row.returnPresses) {
        field->installEventFilter(new ReturnPressesButton(root, row.returnPresses, field));
    }
    if (row.selectsWhenShown) {
        field->installEventFilter(new SelectsWhenShown(field));
    }
    return field;
}

// The value a slider gives, beside it with room for a length's decimals.
QLabel* sliderValue(QWidget* root, const InterfaceRow& row) {
    auto* value = DialogWidgets::label(root, row.valueName, row.key);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-00000.000")) +
                           4);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return value;
}

// A text that wraps (fixed, or the key's); a warning shows in the warning colour once its
// controller shows it.
QLabel* note(QWidget* root, const InterfaceRow& row) {
    QLabel* text = DialogWidgets::fixedLabel(root, row.titleKey);
    text->setObjectName(QLatin1String(row.name));
    if (row.key) {
        WidgetBinding::bind(text, Bound::Text, row.key);
    }
    if (row.kind == Kind::Warning) {
        text->setStyleSheet(QStringLiteral("color: #b00020"));
        text->hide();
    } else {
        text->setWordWrap(true);
    }
    return text;
}

// The texts of the key, each on a line of its own.
QPlainTextEdit* textLines(QWidget* root, const InterfaceRow& row) {
    auto* lines = named<QPlainTextEdit>(root, row.name);
    lines->setReadOnly(true);
    WidgetBinding::bindWith(lines, row.key, [](QWidget* widget, const std::any& value) {
        QString text;
        if (const auto* held =
                std::any_cast<std::optional<std::vector<std::optional<std::string>>>>(&value);
            held && *held) {
            for (const auto& line : **held) {
                text += QString::fromStdString(line.value_or(std::string())) + QLatin1Char('\n');
            }
        }
        static_cast<QPlainTextEdit*>(widget)->setPlainText(text);
    });
    return lines;
}

// An image key's picture, scaled into the label's least size.
QLabel* picture(QWidget* root, const InterfaceRow& row) {
    auto* shown = named<QLabel>(root, row.name);
    shown->setMinimumSize(row.minimumWidth, row.minimumHeight);
    shown->setAlignment(Qt::AlignCenter);
    WidgetBinding::bindWith(shown, row.key, [](QWidget* widget, const std::any& value) {
        const auto* image = std::any_cast<std::shared_ptr<view_model::OSImageData>>(&value);
        auto* label = static_cast<QLabel*>(widget);
        if (!image || !*image) {
            label->clear();
            return;
        }
        const QImage held = platform::QMKOSImageDataConverter::imageWithOSImageData(*image);
        label->setPixmap(QPixmap::fromImage(
            held.scaled(label->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    return shown;
}

// Arrows alone: a number typed into them counts once the edit ends.
QDoubleSpinBox* stepper(QWidget* root, const InterfaceRow& row) {
    auto* arrows = named<QDoubleSpinBox>(root, row.name);
    DialogWidgets::arrowsOnly(arrows);
    arrows->setKeyboardTracking(false);
    return arrows;
}

// A bar of work going on (busy) or of the work done, from 0 to 255.
QProgressBar* bar(QWidget* root, const InterfaceRow& row) {
    auto* shown = named<QProgressBar>(root, row.name);
    if (row.kind == Kind::BusyBar) {
        shown->setRange(0, 0);
    } else {
        shown->setRange(0, 255);
        shown->setValue(0);
        shown->setTextVisible(false);
    }
    return shown;
}

// The radio buttons made while a column's rows are built, which are one
// choice: a container's own column, or an indented column under the button
// it belongs to, holds a choice of its own (a column's sections do not).
// Main thread only, as every builder.
class ColumnChoice {
public:
    ColumnChoice()
        : outer_(current_) {
        current_ = this;
    }
    ~ColumnChoice() {
        current_ = outer_;
        DialogWidgets::joinChoice(buttons_);
    }
    ColumnChoice(const ColumnChoice&) = delete;
    ColumnChoice& operator=(const ColumnChoice&) = delete;

    // The button joins the choice of the column being built (none: no choice).
    static void add(QRadioButton* button) {
        if (current_ != nullptr) {
            current_->buttons_.push_back(button);
        }
    }

private:
    static inline ColumnChoice* current_ = nullptr;
    ColumnChoice* outer_;
    std::vector<QRadioButton*> buttons_;
};

// The control of a row one chooses, marks or types in; none for another kind.
QWidget* entryOf(QWidget* root, const InterfaceRow& row) {
    switch (row.kind) {
    case Kind::PopUp:
    case Kind::GroupedPopUp:
    case Kind::TextListPopUp:
    case Kind::ValueListPopUp:
        return popUp(root, row);
    case Kind::NumberPopUp:
        return numberPopUp(root, row);
    case Kind::CheckBox:
        return DialogWidgets::checkBox(root, row.name, row.titleKey, row.key);
    case Kind::RadioButton: {
        QRadioButton* button = DialogWidgets::radioButton(root, row.name, row.titleKey, row.key);
        ColumnChoice::add(button);
        return button;
    }
    case Kind::StateCheckBox:
        return stateCheckBox(root, row);
    case Kind::Button:
        return DialogWidgets::actionButton(root, row.name, row.titleKey, row.action);
    case Kind::TextList:
        return DialogWidgets::textList(root, row.name, row.key, row.currentKey);
    case Kind::CheckList:
        return DialogWidgets::checkList(root, row.name, row.entries, row.key, row.textKey,
                                        row.markKey, row.markableKey);
    case Kind::Table:
        return DialogWidgets::viewModelTable(root, row.name, row.entries, row.key, row.columns,
                                             row.currentKey);
    case Kind::TextField:
        return textField(root, row);
    case Kind::NumberField: {
        // A field with a range (minimumValue below maximumValue) holds a
        // number beyond it at the limit.
        QLineEdit* field = row.minimumValue < row.maximumValue
                               ? DialogWidgets::numberField(
                                     root, row.name, row.key,
                                     std::pair<double, double>(row.minimumValue, row.maximumValue))
                               : DialogWidgets::numberField(root, row.name, row.key);
        if (row.selectsWhenShown) {
            field->installEventFilter(new SelectsWhenShown(field));
        }
        return field;
    }
    case Kind::DecimalField:
        return decimalField(root, row);
    case Kind::Stepper:
        return stepper(root, row);
    case Kind::ToolButton:
        return toolButton(root, row);
    case Kind::ToolPopUp:
        return toolPopUp(root, row);
    case Kind::SelectButton: {
        auto* button = named<MQTSelectButton>(root, row.name);
        button->setProperty("tag", row.tag);
        return button;
    }
    default:
        return nullptr;
    }
}

// The control of a row that shows something; none for another kind.
QWidget* shownOf(QWidget* root, const InterfaceRow& row) {
    switch (row.kind) {
    case Kind::Heading:
        return heading(root, row);
    case Kind::Label:
        return row.key ? DialogWidgets::label(root, row.name, row.key)
                       : named<MQTTextLabel>(root, row.name);
    case Kind::Note:
    case Kind::Warning:
        return note(root, row);
    case Kind::Container:
        return named<QWidget>(root, row.name);
    case Kind::View: {
        QWidget* view = row.make(root);
        view->setObjectName(QLatin1String(row.name));
        return view;
    }
    case Kind::BusyBar:
    case Kind::ProgressBar:
        return bar(root, row);
    case Kind::TextView:
        return named<QTextEdit>(root, row.name);
    case Kind::TextLines:
        return textLines(root, row);
    case Kind::Picture:
        return picture(root, row);
    case Kind::Placeholder: {
        auto* room = named<QWidget>(root, row.name);
        room->hide();
        return room;
    }
    default:
        return nullptr;
    }
}

// The widgets of the row's kind (none for a section's row or a stretch).
Made widgetsOf(QWidget* root, const InterfaceRow& row) {
    Made out;
    if (row.kind == Kind::Length) {
        out = lengthRow(root, row);
    } else if (row.kind == Kind::LengthSlider) {
        out.control = lengthSlider(root, row);
        out.more.push_back(sliderValue(root, row));
    } else if (row.kind == Kind::Parameter) {
        out = parameterRow(root, row);
    } else if (row.kind == Kind::WindowTitle) {
        WidgetBinding::bind(root, Bound::Title, row.key);
    } else {
        out.control = entryOf(root, row);
        if (!out.control) {
            out.control = shownOf(root, row);
        }
    }
    return out;
}

// The name a screen reader reads where the shown text does not name the
// control (no mnemonic's marker in it); a pop-up without a label is read
// by an unshown one, as wide as its longest entry.
void nameAloud(QWidget* control, const InterfaceRow& row) {
    auto* untitled = row.labelKey ? nullptr : qobject_cast<QComboBox*>(control);
    if (untitled) {
        DialogWidgets::nameUntitledPopUp(untitled, DialogWidgets::text(row.accessibleKey));
        DialogWidgets::fitEveryEntry(untitled);
    } else {
        control->setAccessibleName(DialogWidgets::text(row.accessibleKey).remove(QLatin1Char('&')));
    }
}

// The name a screen reader reads of a button that acts for a row: the row's
// title without its mnemonic's marker and its colon, then the button's text
// ("RAW development Choose...", as a length's count buttons read "Left +").
QString rowButtonName(const char* titleKey, const QString& text) {
    QString title = DialogWidgets::text(titleKey).remove(QLatin1Char('&')).trimmed();
    if (title.endsWith(QLatin1Char(':'))) {
        title.chop(1);
    }
    return title + QLatin1Char(' ') + QString(text).remove(QLatin1Char('&'));
}

// What every control row may ask of its control beyond its kind.
void decorate(QWidget* control, const InterfaceRow& row) {
    if (row.textFrom) {
        WidgetBinding::bind(control, Bound::Text, row.textFrom);
    }
    if (row.minimumWidth > 0) {
        control->setMinimumWidth(row.minimumWidth);
    }
    if (row.minimumHeight > 0) {
        control->setMinimumHeight(row.minimumHeight);
    }
    if (row.fixedWidth > 0 && row.fixedHeight > 0) {
        control->setFixedSize(row.fixedWidth, row.fixedHeight);
    } else if (row.fixedWidth > 0) {
        control->setFixedWidth(row.fixedWidth);
    } else if (row.fixedHeight > 0) {
        control->setFixedHeight(row.fixedHeight);
    }
    if (row.expanding) {
        control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    if (row.action && row.kind != Kind::Button) {
        control->setProperty(DialogWidgets::kActionProperty, QLatin1String(row.action));
    }
    if (row.opening) {
        control->setProperty(DialogWidgets::kOpeningActionProperty, QLatin1String(row.opening));
    }
    if (row.tabFocusOnly) {
        control->setFocusPolicy(Qt::TabFocus);
    }
    if (row.centered) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setAlignment(Qt::AlignCenter);
        }
    }
    if (row.toolTipKey && row.kind != Kind::ToolButton && row.kind != Kind::ToolPopUp) {
        control->setToolTip(DialogWidgets::text(row.toolTipKey));
        // An image button says nothing else: it is named by its tool tip.
        if (row.kind == Kind::SelectButton) {
            control->setAccessibleName(control->toolTip());
        }
    }
    // A tool pop-up names itself.
    if (row.accessibleKey && row.kind != Kind::ToolPopUp) {
        nameAloud(control, row);
    }
    if (row.forKey) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setAccessibleName(rowButtonName(row.forKey, button->text()));
        }
    }
    if (row.follow) {
        WidgetBinding::bindWith(control, row.followKey, row.follow);
    }
}

// The widgets of a control row in the section, with the row's bindings,
// action, accessible name and label.
Made made(QWidget* root, const InterfaceRow& row, Kind section) {
    Made out = widgetsOf(root, row);
    QWidget* control = out.control;
    if (!control) {
        return out;
    }
    decorate(control, row);
    // A form row's label of its own, showing a key's text.
    if (!out.label && section == Kind::Form && row.labelName) {
        out.label = DialogWidgets::label(root, row.labelName, row.limitKey);
        out.label->setBuddy(control);
    }
    // The row's label, its buddy the control (a form makes its own).
    if (!out.label && row.labelKey && row.kind != Kind::Length && section != Kind::Form) {
        out.label = DialogWidgets::titleOf(control, row.labelKey);
        // A pop-up beside its label as wide as its longest entry, so that
        // every choice shows whole (one that fits the entry it shows takes
        // that entry's width).
        auto* shown = qobject_cast<QComboBox*>(control);
        if (shown && section != Kind::Column && section != Kind::Cells && !row.fitsShownEntry) {
            DialogWidgets::fitEveryEntry(shown);
        }
    }
    if (row.labelHidden) {
        DialogWidgets::bindHidden(out.label, row.labelHidden);
    }
    // Everything the row shows hides with it, so that a hidden row leaves no gap.
    if (row.hidden) {
        for (QWidget* each : {static_cast<QWidget*>(out.label), control}) {
            if (each && !(each == out.label && row.labelHidden)) {
                DialogWidgets::bindHidden(each, row.hidden);
            }
        }
        for (QWidget* each : out.more) {
            DialogWidgets::bindHidden(each, row.hidden);
        }
    }
    // A row's enabled key enables its control and the controls beside it.
    if (row.enabled) {
        DialogWidgets::bindEnabled(control, row.enabled);
        for (QWidget* each : out.more) {
            DialogWidgets::bindEnabled(each, row.enabled);
        }
    }
    return out;
}

bool isSection(Kind kind) {
    return kind == Kind::Column || kind == Kind::Grid || kind == Kind::Cells ||
           kind == Kind::Line || kind == Kind::Form || kind == Kind::Buttons ||
           kind == Kind::Tabs || kind == Kind::Side;
}

bool isNesting(Kind kind) {
    return kind == Kind::Group || kind == Kind::Indent || kind == Kind::Stack ||
           kind == Kind::Splitter || kind == Kind::Scroll || kind == Kind::End;
}

// Where a container's widget goes: the column or the cell of a section, a
// splitter's next pane, a scroll area's content.
struct ContainerPlace {
    QBoxLayout* column = nullptr;
    QGridLayout* cells = nullptr;
    // A splitter or a scroll area whose rows are containers.
    QWidget* holder = nullptr;
};

void placeContainer(const ContainerPlace& place, QWidget* widget, const InterfaceRow& row) {
    if (auto* split = qobject_cast<QSplitter*>(place.holder)) {
        split->addWidget(widget);
        if (row.stretch > 0) {
            split->setStretchFactor(split->indexOf(widget), row.stretch);
        }
    } else if (auto* scroll = qobject_cast<QScrollArea*>(place.holder)) {
        scroll->setWidget(widget);
    } else if (place.cells) {
        place.cells->addWidget(widget, row.cell.row, row.cell.column);
    } else if (place.column) {
        place.column->addWidget(widget, row.stretch);
    }
}

// A stack's widget and its box: the made widget's own box where it has
// one, turned the stack's way; no margins and no room between its rows
// unless the row gives them.
std::pair<QWidget*, QBoxLayout*> stackOf(QWidget* root, const InterfaceRow& row) {
    QWidget* stack = row.make ? row.make(root) : new QWidget(root);
    stack->setObjectName(QLatin1String(row.name));
    const auto direction = row.horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    auto* box = qobject_cast<QBoxLayout*>(stack->layout());
    if (box) {
        box->setDirection(direction);
    } else {
        box = new QBoxLayout(direction, stack);
    }
    const InterfaceRow::Margins& margins = row.margins;
    if (margins.left >= 0) {
        box->setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
    } else {
        box->setContentsMargins(0, 0, 0, 0);
    }
    box->setSpacing(std::max(row.spacing, 0));
    return {stack, box};
}

// A scroll area (the row's class's where it makes one) whose content is as
// wide as the area and scrolls up and down only.
QScrollArea* scrollOf(QWidget* root, const InterfaceRow& row) {
    auto* scroll = row.make ? qobject_cast<QScrollArea*>(row.make(root)) : nullptr;
    if (!scroll) {
        scroll = new QScrollArea(root);
    }
    scroll->setObjectName(QLatin1String(row.name));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    return scroll;
}

// The size a container's row asks of it: its least size, the room left.
void shapeContainer(QWidget* container, const InterfaceRow& row) {
    if (row.minimumWidth > 0) {
        container->setMinimumWidth(row.minimumWidth);
    }
    if (row.minimumHeight > 0) {
        container->setMinimumHeight(row.minimumHeight);
    }
    if (row.expanding) {
        container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
}

// The layout of one section in the area's column, which places each row's
// widgets as they come.
class SectionLayout {
public:
    SectionLayout(QBoxLayout* column, const InterfaceRow& sectionRow, QGridLayout* cells)
        : column_(column)
        , section_(sectionRow.kind) {
        const Kind section = sectionRow.kind;
        if (section == Kind::Grid) {
            // The label in column 0, the control across the columns 1 to 3
            // (a length row puts its count buttons in 2 and 3).
            grid_ = new QGridLayout;
            grid_->setColumnStretch(1, 1);
            grid_->setHorizontalSpacing(6);
            const InterfaceRow::Margins& margins = sectionRow.margins;
            if (margins.left >= 0) {
                grid_->setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
            }
            column->addLayout(grid_);
        } else if (section == Kind::Cells && cells) {
            // The cells go on after a group set in one of them.
            grid_ = cells;
        } else if (section == Kind::Cells) {
            grid_ = new QGridLayout;
            column->addLayout(grid_);
        } else if (section == Kind::Line) {
            line_ = new QHBoxLayout;
            const InterfaceRow::Margins& margins = sectionRow.margins;
            if (margins.left >= 0) {
                line_->setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
            }
            if (sectionRow.spacing >= 0) {
                line_->setSpacing(sectionRow.spacing);
            }
            column->addLayout(line_);
        } else if (section == Kind::Form) {
            form_ = new QFormLayout;
            column->addLayout(form_);
        } else if (section == Kind::Buttons) {
            line_ = static_cast<QHBoxLayout*>(DialogWidgets::buttonRow(column));
        } else if (section == Kind::Tabs) {
            tabs_ = new QTabWidget(column->parentWidget());
            column->addWidget(tabs_);
        }
    }

    // The row's widgets placed; `nextBeside` when the next row goes beside it.
    void place(const InterfaceRow& row, const Made& widgets, bool nextBeside) {
        QWidget* control = widgets.control;
        if (row.kind == Kind::Stretch && section_ == Kind::Line) {
            line_->addStretch();
        } else if (row.kind == Kind::Stretch) {
            column_->addStretch();
        } else if (!control) {
            return;
        } else if (section_ == Kind::Column) {
            if (widgets.label) {
                column_->addWidget(widgets.label);
            }
            column_->addWidget(control, row.stretch,
                               row.atLeft     ? Qt::AlignLeft
                               : row.centered ? Qt::AlignHCenter
                                              : Qt::Alignment());
        } else if (section_ == Kind::Cells) {
            placeInCells(row, widgets);
        } else if (section_ == Kind::Tabs) {
            tabs_->addTab(control, DialogWidgets::text(row.titleKey));
        } else if (section_ == Kind::Form && row.beside && besides_) {
            besides_->addWidget(control, row.stretch);
            stretched_ = stretched_ || row.stretch > 0;
        } else if (section_ == Kind::Form && nextBeside) {
            closeBesides();
            besides_ = new QHBoxLayout;
            besides_->addWidget(control, row.stretch);
            stretched_ = row.stretch > 0;
            // A field that does not stretch keeps its own width, whatever
            // the widgets beside it ask: the fields of such rows are one
            // width, one under the other (the window grows instead).
            if (row.stretch == 0) {
                QSizePolicy own = control->sizePolicy();
                own.setHorizontalPolicy(QSizePolicy::Fixed);
                control->setSizePolicy(own);
            }
            QLabel* label =
                widgets.label ? widgets.label : DialogWidgets::titleOf(control, row.labelKey);
            form_->addRow(label, besides_);
        } else if (section_ == Kind::Form) {
            closeBesides();
            if (widgets.label) {
                form_->addRow(widgets.label, control);
            } else {
                form_->addRow(DialogWidgets::text(row.labelKey), control);
            }
        } else if (section_ == Kind::Buttons) {
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                button->setDefault(row.isDefault);
            }
            line_->insertWidget(row.leading ? 0 : line_->count(), control);
        } else if (section_ == Kind::Line) {
            if (widgets.label) {
                line_->addWidget(widgets.label);
            }
            line_->addWidget(control, row.stretch);
        } else {
            placeInGrid(row, widgets, nextBeside);
        }
    }

    // The controls side by side of the last grid row end with the room
    // left, unless one of them takes it.
    void closeBesides() {
        if (besides_ && !stretched_) {
            besides_->addStretch();
        }
        besides_ = nullptr;
    }

    // The grid of a section of cells (none for another section).
    QGridLayout* cells() const { return section_ == Kind::Cells ? grid_ : nullptr; }

private:
    // A control at its cell (a heading centred there), its label in the
    // column before it, the widgets beside it (a parameter's field) in the
    // columns after; across, it reaches the grid's right edge. Its stretch
    // is its column's.
    void placeInCells(const InterfaceRow& row, const Made& widgets) {
        const auto [at, column] = row.cell;
        if (row.across) {
            grid_->addWidget(widgets.control, at, column, 1, -1);
            return;
        }
        if (widgets.label && row.above) {
            grid_->addWidget(widgets.label, at - 1, column);
        } else if (widgets.label) {
            grid_->addWidget(widgets.label, at, column - 1);
        }
        grid_->addWidget(widgets.control, at, column,
                         row.kind == Kind::Heading ? Qt::AlignCenter : Qt::Alignment());
        int next = column;
        for (QWidget* each : widgets.more) {
            grid_->addWidget(each, at, ++next);
        }
        if (row.stretch > 0) {
            grid_->setColumnStretch(column, row.stretch);
        }
    }

    void placeInGrid(const InterfaceRow& row, const Made& widgets, bool nextBeside) {
        QWidget* control = widgets.control;
        if (row.beside && besides_) {
            besides_->addWidget(control, row.stretch);
            stretched_ = stretched_ || row.stretch > 0;
            return;
        }
        closeBesides();
        const int place = grid_->rowCount();
        if (row.kind == Kind::Length) {
            grid_->addWidget(control, place, 1);
            grid_->addWidget(widgets.more[0], place, 2);
            grid_->addWidget(widgets.more[1], place, 3);
            grid_->addWidget(widgets.label, place, 0);
        } else if (row.across || row.kind == Kind::Heading) {
            grid_->addWidget(control, place, 0, 1, 4);
        } else if (nextBeside || !widgets.more.empty()) {
            besides_ = new QHBoxLayout;
            besides_->addWidget(control, row.stretch);
            stretched_ = row.stretch > 0;
            for (QWidget* each : widgets.more) {
                besides_->addWidget(each);
            }
            grid_->addWidget(widgets.label, place, 0);
            grid_->addLayout(besides_, place, 1, 1, 3);
            if (!nextBeside) {
                closeBesides();
            }
        } else {
            // A control without a label of its own stands under the one
            // before it, in the controls' column.
            if (widgets.label) {
                grid_->addWidget(widgets.label, place, 0);
            }
            grid_->addWidget(control, place, 1, 1, 3);
        }
    }

    QBoxLayout* column_;
    Kind section_;
    QGridLayout* grid_ = nullptr;
    QHBoxLayout* line_ = nullptr;
    QFormLayout* form_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // The row of controls side by side that the last grid row holds.
    QHBoxLayout* besides_ = nullptr;
    bool stretched_ = false;
};

// Lays the rows of one section out, from `at` to the next section; the row
// after them. The last control it made is `last`'s.
size_t buildSection(QWidget* root, QBoxLayout* column, const InterfaceRow& section,
                    InterfaceTable rows, size_t at, QWidget*& last, QGridLayout*& cells) {
    SectionLayout layout(column, section, cells);
    cells = layout.cells();
    for (; at < rows.size() && !isSection(rows[at].kind) && !isNesting(rows[at].kind); ++at) {
        const bool nextBeside = at + 1 < rows.size() && rows[at + 1].beside;
        const Made widgets = made(root, rows[at], section.kind);
        // A placeholder keeps the room of the control before it.
        if (rows[at].kind == Kind::Placeholder && widgets.control && last) {
            widgets.control->setFixedSize(last->sizeHint());
        }
        layout.place(rows[at], widgets, nextBeside);
        last = widgets.control ? widgets.control : last;
    }
    layout.closeBesides();
    return at;
}

// The column a side section's rows go into: the control before it moves
// into a line with the column at its right.
QVBoxLayout* sideColumn(QBoxLayout* column, QWidget* control) {
    auto* line = new QHBoxLayout;
    const int place = control ? column->indexOf(control) : -1;
    if (place >= 0) {
        const int stretch = column->stretch(place);
        delete column->takeAt(place);
        line->addWidget(control, stretch);
        column->insertLayout(place, line);
    } else {
        column->addLayout(line);
    }
    auto* side = new QVBoxLayout;
    line->addLayout(side);
    return side;
}

// The widget and the column a container's rows go into: a group box, a
// stack, set in the root's own column, or a splitter or scroll area whose
// rows are containers (no column).
std::pair<QWidget*, QBoxLayout*> nestedColumn(QWidget* root, const ContainerPlace& place,
                                              const InterfaceRow& row) {
    QBoxLayout* column = place.column;
    QGridLayout* cells = place.cells;
    if (row.kind == Kind::Indent) {
        auto* inner = new QVBoxLayout;
        inner->setContentsMargins(24, 0, 0, 0);
        if (cells) {
            cells->addLayout(inner, row.cell.row, row.cell.column);
        } else if (column) {
            column->addLayout(inner);
        }
        return {root, inner};
    }
    if (row.kind == Kind::Splitter || row.kind == Kind::Scroll) {
        QWidget* panes = nullptr;
        if (row.kind == Kind::Splitter) {
            auto* split =
                named<MQTSPlitView>(root, row.name, row.horizontal ? Qt::Horizontal : Qt::Vertical);
            split->setChildrenCollapsible(false);
            panes = split;
        } else {
            panes = scrollOf(root, row);
        }
        shapeContainer(panes, row);
        placeContainer(place, panes, row);
        return {panes, nullptr};
    }
    if (row.kind == Kind::Stack) {
        const auto [stack, box] = stackOf(root, row);
        shapeContainer(stack, row);
        if (row.hidden) {
            DialogWidgets::bindHidden(stack, row.hidden);
        }
        placeContainer(place, stack, row);
        return {stack, box};
    }
    QWidget* group = nullptr;
    if (row.titleKey) {
        auto* box = named<QGroupBox>(root, row.name);
        box->setTitle(DialogWidgets::text(row.titleKey));
        group = box;
    } else {
        group = named<QWidget>(root, row.name);
    }
    if (row.hidden) {
        DialogWidgets::bindHidden(group, row.hidden);
    }
    placeContainer(place, group, row);
    auto* inner = new QVBoxLayout(group);
    if (!row.titleKey) {
        inner->setContentsMargins(0, 0, 0, 0);
    }
    return {group, inner};
}

size_t buildColumn(QWidget* root, QBoxLayout* column, InterfaceTable rows, size_t at = 0);

// The container rows of a splitter or a scroll area from `at`, each a pane
// (or the content), to the splitter's or scroll area's end; the row after
// it. A row of another kind has no place there and is left out.
size_t buildPanes(QWidget* holder, InterfaceTable rows, size_t at) {
    while (at < rows.size() && rows[at].kind != Kind::End) {
        const InterfaceRow& row = rows[at];
        if (!isNesting(row.kind) || row.kind == Kind::Indent) {
            qWarning("InterfaceRows: the row %s is no container, which a splitter or scroll "
                     "area holds alone",
                     row.name ? row.name : "(unnamed)");
            ++at;
            continue;
        }
        const auto [inner, innerColumn] =
            nestedColumn(holder, ContainerPlace{.holder = holder}, row);
        at = innerColumn ? buildColumn(inner, innerColumn, rows, at + 1)
                         : buildPanes(inner, rows, at + 1);
    }
    return at + 1;
}

// Every section of the rows from `at` into the root's column, in their
// order, to the end of the rows or of the group they are in; the row after
// them.
size_t buildColumn(QWidget* root, QBoxLayout* column, InterfaceTable rows, size_t at) {
    static constexpr InterfaceRow kColumn{.kind = Kind::Column};
    const ColumnChoice choice;
    const InterfaceRow* section = &kColumn;
    QWidget* last = nullptr;
    // The grid of the section of cells the rows are in, which a group set
    // in one of its cells leaves for the rows after it.
    QGridLayout* cells = nullptr;
    while (at < rows.size()) {
        if (rows[at].kind == Kind::End) {
            return at + 1;
        }
        if (isNesting(rows[at].kind)) {
            if (section->kind == Kind::Cells && !cells) {
                cells = new QGridLayout;
                column->addLayout(cells);
            }
            const auto [inner, innerColumn] =
                nestedColumn(root, ContainerPlace{.column = column, .cells = cells}, rows[at]);
            at = innerColumn ? buildColumn(inner, innerColumn, rows, at + 1)
                             : buildPanes(inner, rows, at + 1);
            continue;
        }
        if (isSection(rows[at].kind)) {
            section = &rows[at];
            cells = nullptr;
            ++at;
        }
        if (section->kind == Kind::Side) {
            QVBoxLayout* side = sideColumn(column, last);
            QGridLayout* none = nullptr;
            at = buildSection(root, side, kColumn, rows, at, last, none);
            side->addStretch();
            section = &kColumn;
        } else {
            at = buildSection(root, column, *section, rows, at, last, cells);
        }
    }
    return at;
}

} // namespace

std::unique_ptr<QWidget> InterfaceRows::build(const char* titleKey, InterfaceTable rows,
                                              const char* hiddenKey, bool flush) {
    std::unique_ptr<QWidget> view;
    if (titleKey) {
        view = std::make_unique<QGroupBox>(DialogWidgets::text(titleKey));
    } else {
        view = std::make_unique<QWidget>();
    }
    view->setObjectName(QStringLiteral("view"));
    if (hiddenKey) {
        DialogWidgets::bindHidden(view.get(), hiddenKey);
    }
    auto* column = new QVBoxLayout(view.get());
    if (flush) {
        column->setContentsMargins(0, 0, 0, 0);
    }
    buildColumn(view.get(), column, rows);
    return view;
}

std::unique_ptr<QWidget> InterfaceRows::buildDialog(const char* titleKey, InterfaceTable rows) {
    std::unique_ptr<QWidget> window = DialogWidgets::dialog(titleKey);
    auto* column = new QVBoxLayout(window.get());
    buildColumn(window.get(), column, rows);
    return window;
}

std::unique_ptr<QWidget> InterfaceRows::buildWindow(const char* titleKey, InterfaceTable rows) {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    window->setObjectName(QStringLiteral("window"));
    if (titleKey) {
        window->setWindowTitle(DialogWidgets::text(titleKey));
    }
    auto* column = new QVBoxLayout(window.get());
    buildColumn(window.get(), column, rows);
    window->installEventFilter(new ReturnPressesDefault(window.get()));
    return window;
}

void InterfaceRows::buildInto(QWidget* root, QBoxLayout* layout, InterfaceTable rows) {
    buildColumn(root, layout, rows);
}

std::vector<std::string_view> InterfaceRows::keyPaths(InterfaceTable rows) {
    std::vector<std::string_view> paths;
    for (const InterfaceRow& row : rows) {
        for (const char* path :
             {row.key, row.textFrom, row.hidden, row.enabled, row.currentKey, row.limitKey,
              row.minimumKey, row.maximumKey, row.labelHidden, row.followKey}) {
            if (path) {
                paths.emplace_back(path);
            }
        }
    }
    return paths;
}

} // namespace qmk::ui
