// The program's interface files: each name a window controller or view
// controller loads ("ConfirmWindow") maps to a builder that makes its widget
// tree, with the key-path bindings of its controls already in place
// (WidgetBinding children, rooted by the controller). A controller finds its
// outlets by objectName. Each interface also lists the outlets and the named
// images its controllers rely on and the view model its bindings start
// from (and, for one that is a table of rows, its rows), which the manifest
// test resolves.
// Main thread only.
#pragma once

#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/viewmodel/ViewModelKeyTable.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class UiFactory {
public:
    using Builder = std::function<std::unique_ptr<QWidget>()>;
    struct Interface {
        std::string name;
        Builder build;
        // objectNames a controller reads; the root window's is "window".
        std::vector<std::string> outlets;
        // Names for ApplicationImages.
        std::vector<std::string> images;
        // The key table of the view model the bindings start from; null
        // when the interface binds nothing.
        const ViewModelKeyTable* viewModelKeys = nullptr;
        // The rows an interface built from a table is made of; empty for
        // one built by hand.
        InterfaceTable rows = {};
    };

    // The program's one factory, with the shell's interfaces registered.
    static UiFactory& shared();

    // Replaces an interface of the same name.
    void add(Interface interface);
    bool contains(std::string_view name) const;
    // A new widget tree; null for a name without interface.
    std::unique_ptr<QWidget> load(std::string_view name) const;
    const std::vector<Interface>& interfaces() const { return interfaces_; }

    // The widget of that objectName in the tree (the root itself included)
    // as T; null when there is none or it is another class.
    template <class T> static T* outlet(QWidget* root, const char* name) {
        if (!root) {
            return nullptr;
        }
        if (root->objectName() == QLatin1String(name)) {
            return qobject_cast<T*>(root);
        }
        return root->findChild<T*>(QLatin1String(name));
    }

private:
    std::vector<Interface> interfaces_;
};

} // namespace qmk::ui
