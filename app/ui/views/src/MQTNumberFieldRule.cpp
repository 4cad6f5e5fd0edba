// The end of a number field's edit: held, put back, said.
#include "qmk/ui/views/MQTNumberFieldRule.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/ui/views/MQTNumberExtension.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <cmath>
#include <cstdio>

namespace qmk::ui {
namespace {

constexpr const char* kRuleName = "mqtNumberFieldRule";

QString noteText(const char* key, const std::vector<QString>& parameters) {
    if (parameters.empty()) {
        return QString::fromStdString(model::ResourceManager::getString(key));
    }
    std::vector<std::string> held;
    held.reserve(parameters.size());
    for (const QString& parameter : parameters) {
        held.push_back(parameter.toStdString());
    }
    return QString::fromStdString(model::ResourceManager::getString(key, held));
}

} // namespace

MQTNumberFieldRule::Settled MQTNumberFieldRule::settle(std::optional<double> typed,
                                                       std::optional<double> minimum,
                                                       std::optional<double> maximum,
                                                       std::optional<double> last) {
    if (!typed) {
        return {Outcome::PutBack, last};
    }
    if (minimum && *typed < *minimum) {
        return {Outcome::HeldAtMinimum, minimum};
    }
    if (maximum && *typed > *maximum) {
        return {Outcome::HeldAtMaximum, maximum};
    }
    return {Outcome::Taken, typed};
}

MQTNumberFieldRule::MQTNumberFieldRule(QLineEdit* field)
    : QObject(field)
    , field_(field) {
    setObjectName(QLatin1String(kRuleName));
    // A key the field's filter refuses (a letter, a digit too many) is said.
    connect(field, &QLineEdit::inputRejected, this,
            [this] { say(noteText("IDS_NUMBERFIELD_REFUSED", {})); });
    // A new edit starts without the last one's note.
    connect(field, &QLineEdit::textEdited, this, [this] {
        if (!note().isEmpty()) {
            say(QString());
        }
    });
    field->installEventFilter(this);
}

bool MQTNumberFieldRule::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || ending_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) || numberOf(field_->text())) {
        return false;
    }
    // The field ends its edit as for any Return (the value comes back and
    // is said); the key goes no further.
    ending_ = true;
    static_cast<QObject*>(field_)->event(event);
    ending_ = false;
    // The field ignores a Return, which would take it on to the window.
    event->accept();
    return true;
}

MQTNumberFieldRule* MQTNumberFieldRule::of(QLineEdit* field) {
    if (auto* rule = const_cast<MQTNumberFieldRule*>(find(field))) {
        return rule;
    }
    return new MQTNumberFieldRule(field);
}

const MQTNumberFieldRule* MQTNumberFieldRule::find(const QLineEdit* field) {
    if (!field) {
        return nullptr;
    }
    return dynamic_cast<const MQTNumberFieldRule*>(
        field->findChild<QObject*>(QLatin1String(kRuleName), Qt::FindDirectChildrenOnly));
}

std::optional<double> MQTNumberFieldRule::numberOf(const QString& text) {
    return MQTNumberExtension::numberWithCurrentLocaleString(text);
}

MQTNumberFieldRule::Settled MQTNumberFieldRule::settleTyped() const {
    const auto [minimum, maximum] =
        limits_ ? limits_() : std::pair<std::optional<double>, std::optional<double>>();
    return settle(numberOf(field_->text()), minimum, maximum, modelValue());
}

void MQTNumberFieldRule::tell(const QString& typed) {
    const QString shown = field_->text().trimmed();
    const QString entered = typed.trimmed();
    if (entered == shown) {
        say(QString());
        return;
    }
    const auto typedNumber = numberOf(entered);
    const auto shownNumber = numberOf(shown);
    if (typedNumber && shownNumber && std::fabs(*typedNumber - *shownNumber) < resolution_ / 2) {
        // The same number written anew ("5" shown as "5.00").
        say(QString());
        return;
    }
    if (!typedNumber) {
        say(entered.isEmpty() ? noteText("IDS_NUMBERFIELD_EMPTY_PUTBACK", {shown})
                              : noteText("IDS_NUMBERFIELD_NONUMBER_PUTBACK", {entered, shown}));
        return;
    }
    // A number within the limits that the field shows otherwise was not held
    // at a limit: a count rounds it to a whole one (2.5 copies are 3), the
    // model may correct it itself.
    const auto [minimum, maximum] =
        limits_ ? limits_() : std::pair<std::optional<double>, std::optional<double>>();
    const bool within = (minimum || maximum) && (!minimum || *typedNumber >= *minimum) &&
                        (!maximum || *typedNumber <= *maximum);
    say(noteText(within ? "IDS_NUMBERFIELD_TAKEN_AS" : "IDS_NUMBERFIELD_HELD", {entered, shown}));
}

QString MQTNumberFieldRule::note() const {
    return field_->property(kNoteProperty).toString();
}

bool MQTNumberFieldRule::showsModelValue() const {
    const auto model = modelValue();
    const auto shown = numberOf(field_->text());
    if (!model || !shown) {
        return !model && !shown;
    }
    return std::fabs(*model - *shown) < resolution_ / 2;
}

void MQTNumberFieldRule::say(const QString& note) {
    field_->setProperty(kNoteProperty, note);
    field_->setToolTip(note);
    field_->setAccessibleDescription(note);
    if (note.isEmpty()) {
        return;
    }
    if (field_->isVisible()) {
        QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), note, field_);
    }
    QAccessibleEvent changed(field_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    std::printf("QZMQTAPP: field %s: %s\n", field_->objectName().toUtf8().constData(),
                note.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace qmk::ui
