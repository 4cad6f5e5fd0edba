// A key path bound to one property of a widget, living as the widget's
// child (it goes with the widget). The widget is updated from the key under
// a QSignalBlocker, so an update never reads as the user's; the key is
// written only from the widget's user signals (a button's clicked, a line
// edit's textEdited), through KeyPathBinding::setValue and its guard.
// Values of another type than the property expects read as false or empty.
// Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;

namespace qmk::ui {

class WidgetBinding : public QObject {
public:
    enum class Property {
        Checked, // a check box or radio button's state (bool), written when clicked (a radio
                 // button's click always writes true)
        Text,    // a label's, button's or line edit's text (optional text); a line edit writes
        Hidden,  // the widget hidden while the key is true
        Enabled, // the widget enabled while the key is true
        Default, // a push button's default state (bool)
        Title,   // the window title (optional text)
        Shown,   // shown by the function the builder gave (bindWith); written by the builder
    };
    using Show = std::function<void(QWidget* widget, const std::any& value)>;

    // The binding belongs to the widget. The root comes with setRoot.
    static WidgetBinding* bind(QWidget* widget, Property property, std::string_view keyPath);
    // A key shown by the builder's own function (a list, a number field), under a
    // QSignalBlocker as the others; the builder writes through keyPathBinding().
    static WidgetBinding* bindWith(QWidget* widget, std::string_view keyPath, Show show);

    // The dynamic property (true) of a panel's view whose bindings have a
    // root of their own: setRootOfAll leaves the panel's subtree alone when
    // the panel lies inside the tree it roots (an area in a window).
    static constexpr const char* kOwnRootProperty = "mqtOwnBindingRoot";
    // The value of a dynamic property an interface marks an object with,
    // none on an object without it. Looked for among the object's own
    // properties first: asking for a name goes through every property the
    // object's classes declare.
    static QVariant markOf(const QObject* object, const char* name);

    // Every binding of the widget tree (the root's own included).
    static std::vector<WidgetBinding*> bindingsIn(QWidget* root);
    // Roots every binding of the tree at the view model, but for those
    // inside a nested panel marked with kOwnRootProperty.
    static void setRootOfAll(QWidget* root, const std::shared_ptr<QMKObjectViewModel>& viewModel);

    void setRoot(const std::shared_ptr<QMKObjectViewModel>& root) { binding_.setRoot(root); }
    KeyPathBinding& keyPathBinding() { return binding_; }
    Property property() const { return property_; }

private:
    WidgetBinding(QWidget* widget, Property property, std::string_view keyPath);
    WidgetBinding(QWidget* widget, std::string_view keyPath, Show show);
    void show(const std::any& value);

    QWidget* widget_;
    Property property_;
    Show shown_;
    KeyPathBinding binding_;
};

} // namespace qmk::ui
