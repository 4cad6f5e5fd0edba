/*
 * Keeps a list of named interfaces and builds a widget tree from a name. A tree can be built
 * before it is needed with loadAhead; load then hands that one over, and otherwise builds afresh.
 */
#include "qmk/ui/shell/UiFactory.h"

#include "qmk/ui/shell/ShellInterfaces.h"

#include <algorithm>

namespace qmk::ui {

UiFactory& UiFactory::shared() {
    // Never deleted, so trees still held ahead are not destroyed at program exit, after the
    // application object. Registration gets the new object directly, since calling shared() from
    // it would re-enter this initialisation.
    static UiFactory* factory = [] {
        auto* made = new UiFactory;
        ShellInterfaces::registerInterfaces(*made);
        return made;
    }();
    return *factory;
}

void UiFactory::add(Interface interface) {
    const auto same =
        std::find_if(interfaces_.begin(), interfaces_.end(),
                     [&](const Interface& held) { return held.name == interface.name; });
    // Names stay unique: a second interface of the same name takes the first one's place.
    if (same != interfaces_.end()) {
        *same = std::move(interface);
    } else {
        interfaces_.push_back(std::move(interface));
    }
}

bool UiFactory::contains(std::string_view name) const {
    return std::any_of(interfaces_.begin(), interfaces_.end(),
                       [&](const Interface& held) { return held.name == name; });
}

std::unique_ptr<QWidget> UiFactory::load(std::string_view name) const {
    const auto ahead = std::find_if(loadedAhead_.begin(), loadedAhead_.end(),
                                    [&](const auto& loaded) { return loaded.first == name; });
    if (ahead != loadedAhead_.end()) {
        // Moved out before the erase, which would destroy the tree.
        std::unique_ptr<QWidget> tree = std::move(ahead->second);
        loadedAhead_.erase(ahead);
        return tree;
    }
    return build(name);
}

std::unique_ptr<QWidget> UiFactory::build(std::string_view name) const {
    for (const auto& interface : interfaces_) {
        if (interface.name == name && interface.build) {
            return interface.build();
        }
    }
    return nullptr;
}

void UiFactory::loadAhead(std::string_view name) {
    if (std::unique_ptr<QWidget> tree = build(name)) {
        loadedAhead_.emplace_back(std::string(name), std::move(tree));
    }
}

void UiFactory::dropLoadedAhead() {
    loadedAhead_.clear();
}

// The pointers are borrowed: load passes a tree to its caller, and dropLoadedAhead destroys them.
std::vector<QWidget*> UiFactory::treesLoadedAhead() const {
    std::vector<QWidget*> trees;
    trees.reserve(loadedAhead_.size());
    for (const auto& [name, tree] : loadedAhead_) {
        trees.push_back(tree.get());
    }
    return trees;
}

} // namespace qmk::ui
