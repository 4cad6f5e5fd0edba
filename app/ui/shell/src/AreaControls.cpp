/*
 * Walks a finished widget tree, reads the names its controls carry as properties, and ties each
 * named control to a callback or a delegate. Controls without a name are passed over. The tree is
 * read at the moment of the call, so controls added later stay unconnected, and a second
 * connectActions over the same tree would make a click perform its action twice.
 */
#include "AreaControls.h"

#include "DialogWidgets.h"

#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/views/MQTCountButton.h"
#include "qmk/ui/views/MQTSlider.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace qmk::ui {

void AreaControls::connectActions(QWidget* root, QObject* receiver, const Action& perform) {
    if (!root) {
        return;
    }
    const auto actionOf = [](const QObject* control) {
        return DialogWidgets::markOf(control, DialogWidgets::kActionProperty).toStdString();
    };
    // findChildren searches at every depth but leaves out root itself, so a control passed as root
    // is not connected.
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (const std::string name = actionOf(button); !name.empty()) {
            QObject::connect(button, &QAbstractButton::clicked, receiver,
                             [perform, name] { perform(name); });
        }
    }
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (const std::string name = actionOf(field); !name.empty()) {
            QObject::connect(field, &QLineEdit::editingFinished, receiver,
                             [perform, name] { perform(name); });
        }
    }
    // A pop-up's action follows its choice (the binding has written it).
    for (QComboBox* popUp : root->findChildren<QComboBox*>()) {
        if (const std::string name = actionOf(popUp); !name.empty()) {
            // activated comes only from a user's choice, even of the entry already current, so
            // setting the index from code does not run the action.
            QObject::connect(popUp, &QComboBox::activated, receiver,
                             [perform, name] { perform(name); });
        }
    }
    // A pop-up's opening action runs before its list shows; never after the
    // receiver has gone.
    for (QComboBox* popUp : root->findChildren<QComboBox*>()) {
        const std::string name =
            DialogWidgets::markOf(popUp, DialogWidgets::kOpeningActionProperty).toStdString();
        // The property alone is not enough: a plain QComboBox that carries it fails this cast and
        // is skipped.
        auto* opens = dynamic_cast<DialogWidgets::OpeningPopUp*>(popUp);
        if (!name.empty() && opens) {
            // This callback is stored without a receiver for Qt to watch, unlike the connections
            // above, so the QPointer, null once the receiver is destroyed, does that work.
            opens->setOpening([guard = QPointer<QObject>(receiver), perform, name] {
                if (guard) {
                    perform(name);
                }
            });
        }
    }
    // A slider's action follows each move of the photographer's (the
    // binding has written the position it reached).
    for (QAbstractSlider* slider : root->findChildren<QAbstractSlider*>()) {
        if (const std::string name = actionOf(slider); !name.empty()) {
            // actionTriggered follows user actions and not setValue, so a position written from
            // code does not run the action.
            QObject::connect(slider, &QAbstractSlider::actionTriggered, receiver,
                             [perform, name] { perform(name); });
        }
    }
}

void AreaControls::setCountDelegate(QWidget* root,
                                    const std::weak_ptr<MQTCountButtonDelegate>& delegate) {
    if (!root) {
        return;
    }
    for (MQTCountButton* button : children<MQTCountButton>(root)) {
        if (!identifierOf(button).isEmpty()) {
            button->setCountDelegate(delegate);
        }
    }
    for (MQTSlider* slider : children<MQTSlider>(root)) {
        if (!identifierOf(slider).isEmpty()) {
            slider->setSliderDelegate(delegate);
        }
    }
}

// A null control and one without the property both give an empty string, which setCountDelegate
// takes as a reason to skip.
QString AreaControls::identifierOf(const QObject* control) {
    return control ? DialogWidgets::markOf(control, AreaInterfaces::kIdentifierProperty)
                   : QString();
}

} // namespace qmk::ui
