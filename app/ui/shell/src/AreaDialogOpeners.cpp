/*
 * Holds a child window slot for each added key and hands a changed window view model to the slot
 * found by its key.
 */
#include "AreaDialogOpeners.h"

#include "qmk/ui/shell/QMKDialogWindowControllers.h"

namespace qmk::ui {

void AreaDialogOpeners::add(const std::string& key) {
    add(key, QMKDialogWindowControllers::factory(
                 std::string(QMKDialogWindowControllers::interfaceForKey(key))));
}

void AreaDialogOpeners::add(const std::string& key, ChildWindowSlot::Factory factory) {
    // Each slot has its own heap allocation, so pointers returned by slot stay valid when the
    // vector grows.
    slots_.push_back(std::make_unique<ChildWindowSlot>(key, std::move(factory)));
}

ChildWindowSlot* AreaDialogOpeners::slot(std::string_view key) {
    // Searched in order of adding: with a key added twice, the first slot answers.
    for (const auto& held : slots_) {
        if (held->key() == key) {
            return held.get();
        }
    }
    return nullptr;
}

bool AreaDialogOpeners::changed(std::string_view key,
                                const std::shared_ptr<QMKWindowViewModel>& window) {
    ChildWindowSlot* opener = slot(key);
    if (!opener) {
        return false;
    }
    opener->changed(window);
    return true;
}

} // namespace qmk::ui
