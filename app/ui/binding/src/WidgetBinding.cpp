#include "qmk/ui/binding/WidgetBinding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include <optional>
#include <string>
#include <unordered_map>

namespace qmk::ui {
namespace {

bool flagOfBinding(const std::any& value) {
    const bool* flag = std::any_cast<bool>(&value);
    return flag && *flag;
}

QString textOfBinding(const std::any& value) {
    const auto* text = std::any_cast<std::optional<std::string>>(&value);
    return text && *text ? QString::fromStdString(**text) : QString();
}

// Whether the object roots the bindings below it.
bool rootsItsOwnBindings(const QObject* holder) {
    return WidgetBinding::markOf(holder, WidgetBinding::kOwnRootProperty).toBool();
}

} // namespace

QVariant WidgetBinding::markOf(const QObject* object, const char* name) {
    if (!object->dynamicPropertyNames().contains(name)) {
        return {};
    }
    return object->property(name);
}

WidgetBinding* WidgetBinding::bind(QWidget* widget, Property property, std::string_view keyPath) {
    if (!widget) {
        return nullptr;
    }
    return new WidgetBinding(widget, property, keyPath);
}

WidgetBinding* WidgetBinding::bindWith(QWidget* widget, std::string_view keyPath, Show show) {
    if (!widget || !show) {
        return nullptr;
    }
    return new WidgetBinding(widget, keyPath, std::move(show));
}

std::vector<WidgetBinding*> WidgetBinding::bindingsIn(QWidget* root) {
    std::vector<WidgetBinding*> bindings;
    if (!root) {
        return bindings;
    }
    // A plain QObject subclass: found by its C++ type, not Qt's meta type.
    for (QObject* object : root->findChildren<QObject*>()) {
        if (auto* binding = dynamic_cast<WidgetBinding*>(object)) {
            bindings.push_back(binding);
        }
    }
    return bindings;
}

void WidgetBinding::setRootOfAll(QWidget* root,
                                 const std::shared_ptr<QMKObjectViewModel>& viewModel) {
    // Each holder asked once: the bindings of a panel share their holders.
    std::unordered_map<const QObject*, bool> roots;
    const auto rootsOwn = [&roots](const QObject* holder) {
        const auto [at, added] = roots.try_emplace(holder, false);
        if (added) {
            at->second = rootsItsOwnBindings(holder);
        }
        return at->second;
    };
    for (WidgetBinding* binding : bindingsIn(root)) {
        // A panel nested in the tree roots its own bindings.
        bool nested = false;
        for (QObject* holder = binding->parent(); holder && holder != root;
             holder = holder->parent()) {
            if (rootsOwn(holder)) {
                nested = true;
                break;
            }
        }
        if (!nested) {
            binding->setRoot(viewModel);
        }
    }
}

WidgetBinding::WidgetBinding(QWidget* widget, Property property, std::string_view keyPath)
    : QObject(widget)
    , widget_(widget)
    , property_(property)
    , binding_(keyPath, [this](const std::any& value) { show(value); }) {
    if (property == Property::Checked) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A radio button is chosen by its click, never unchosen.
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            connect(button, &QAbstractButton::clicked, this, [this, radio](bool checked) {
                binding_.setValue(std::any(radio || checked));
                // The key may have refused or corrected the value.
                show(binding_.value());
            });
        }
    } else if (property == Property::Text) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                binding_.setValue(std::any(text.isEmpty() ? std::optional<std::string>()
                                                          : std::optional(text.toStdString())));
            });
        }
    }
}

WidgetBinding::WidgetBinding(QWidget* widget, std::string_view keyPath, Show show)
    : QObject(widget)
    , widget_(widget)
    , property_(Property::Shown)
    , shown_(std::move(show))
    , binding_(keyPath, [this](const std::any& value) { this->show(value); }) {}

void WidgetBinding::show(const std::any& value) {
    const QSignalBlocker blocker(widget_);
    switch (property_) {
    case Property::Shown:
        shown_(widget_, value);
        break;
    case Property::Checked:
        if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
            button->setChecked(flagOfBinding(value));
        }
        break;
    case Property::Text: {
        const QString text = textOfBinding(value);
        if (auto* label = qobject_cast<QLabel*>(widget_)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
            button->setText(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
            // The user's own typing comes back equal: the caret stays.
            if (edit->text() != text) {
                edit->setText(text);
            }
        }
        break;
    }
    case Property::Hidden: {
        const bool hidden = flagOfBinding(value);
        // A view not yet put in its window has no parent: shown now, it
        // would open as a window of its own for a moment. Whoever puts it
        // in its place shows it; until then it stays as it was made.
        if (!hidden && !widget_->parentWidget() && !widget_->isVisible()) {
            break;
        }
        widget_->setHidden(hidden);
        break;
    }
    case Property::Enabled:
        widget_->setEnabled(flagOfBinding(value));
        break;
    case Property::Default:
        if (auto* button = qobject_cast<QPushButton*>(widget_)) {
            button->setDefault(flagOfBinding(value));
        }
        break;
    case Property::Title:
        widget_->setWindowTitle(textOfBinding(value));
        break;
    }
}

} // namespace qmk::ui
