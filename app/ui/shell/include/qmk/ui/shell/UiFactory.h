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

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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
        // Names for ApplicationImages that its views look up (those of the
        // first picture's interfaces are read ahead at the start).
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
    // A new widget tree; null for a name without interface. The tree loaded
    // ahead for the name, when there is one, is given (once) in its place.
    std::unique_ptr<QWidget> load(std::string_view name) const;
    // Loads a tree for the next load of the name to take: the same tree a
    // load then would make, since a tree is made from its interface alone
    // (no model is read until it is bound). Main thread, as every load.
    void loadAhead(std::string_view name);
    // The trees loaded ahead that no load has taken, let go of.
    void dropLoadedAhead();
    std::size_t loadedAheadCount() const { return loadedAhead_.size(); }
    // The trees loaded ahead that no load has taken yet, in their order.
    std::vector<QWidget*> treesLoadedAhead() const;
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
    std::unique_ptr<QWidget> build(std::string_view name) const;

    std::vector<Interface> interfaces_;
    mutable std::vector<std::pair<std::string, std::unique_ptr<QWidget>>> loadedAhead_;
};

} // namespace qmk::ui
