// What the area controllers share: the controls of a panel that name an
// action (the "mqtAction" property: a button's click, a field's end of edit,
// a pop-up's choice; "mqtOpeningAction": a pop-up's list opening) connected
// to the controller's action by name, the
// press-and-hold controls (count buttons and skinned sliders) given their
// delegate, and a control's identifier. Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QWidget;

namespace qmk::ui {

class MQTCountButtonDelegate;

class AreaControls {
public:
    using Action = std::function<void(const std::string& name)>;

    // Every control of the tree that names an action sends it through
    // perform; the connections go with the receiver.
    static void connectActions(QWidget* root, QObject* receiver, const Action& perform);
    // Every count button and skinned slider of the tree that has an
    // identifier tells the delegate its presses.
    static void setCountDelegate(QWidget* root,
                                 const std::weak_ptr<MQTCountButtonDelegate>& delegate);
    // The control's identifier; empty without one.
    static QString identifierOf(const QObject* control);

    // The command of that name in the table sent to the view model (the
    // controller's represented object as VM), guarded; false for a name the
    // table lacks.
    template <class VM, class Controller>
    static bool perform(Controller& controller,
                        const std::vector<std::pair<std::string_view, void (VM::*)()>>& table,
                        std::string_view name) {
        for (const auto& [held, command] : table) {
            if (held == name) {
                controller.runAction([&controller, member = command] {
                    if (const auto viewModel =
                            std::dynamic_pointer_cast<VM>(controller.representedObject())) {
                        ((*viewModel).*member)();
                    }
                });
                return true;
            }
        }
        return false;
    }

    // The action names of such a table, in its order.
    template <class Command>
    static std::vector<std::string_view>
    names(const std::vector<std::pair<std::string_view, Command>>& table) {
        std::vector<std::string_view> found;
        found.reserve(table.size());
        for (const auto& entry : table) {
            found.push_back(entry.first);
        }
        return found;
    }

    // The object of that name in the tree (the root itself included) as T,
    // and every object of the tree that is a T (the classes of the views
    // carry no meta-object of their own).
    template <class T> static T* child(QObject* root, const char* name) {
        if (!root) {
            return nullptr;
        }
        if (root->objectName() == QLatin1String(name)) {
            if (auto* self = dynamic_cast<T*>(root)) {
                return self;
            }
        }
        for (QObject* found : root->findChildren<QObject*>(QLatin1String(name))) {
            if (auto* held = dynamic_cast<T*>(found)) {
                return held;
            }
        }
        return nullptr;
    }
    template <class T> static std::vector<T*> children(QObject* root) {
        std::vector<T*> found;
        if (root) {
            for (QObject* object : root->findChildren<QObject*>()) {
                if (auto* held = dynamic_cast<T*>(object)) {
                    found.push_back(held);
                }
            }
        }
        return found;
    }
};

} // namespace qmk::ui
