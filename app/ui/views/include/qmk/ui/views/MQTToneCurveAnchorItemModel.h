// The tone-curve editor's external anchor list, as the colour panel's
// interface binds it: the anchor items in curve order and the selected
// index (-1 for none), kept in step with two keys of a view model, the
// colour panel's "toneCurvePoints" (point view models) and
// "selectedToneCurvePointIndex", through key-path bindings. A change on the
// view model's side replaces the items (new ones) or the selection and is
// signalled; a change made here is written to the key (the items as new
// point view models, so that the panel always takes the list) and signalled
// once, without the key's echo coming back. Unbound, it is a plain list.
// Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/views/MQTToneCurveAnchorItem.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::ui {

class QMKObjectViewModel;

class MQTToneCurveAnchorItemModel {
public:
    using Item = std::shared_ptr<MQTToneCurveAnchorItem>;
    // Told after the list (true) or the selection (false) changed.
    using Listener = std::function<void(bool arrangedObjects)>;

    MQTToneCurveAnchorItemModel();
    ~MQTToneCurveAnchorItemModel();
    MQTToneCurveAnchorItemModel(const MQTToneCurveAnchorItemModel&) = delete;
    MQTToneCurveAnchorItemModel& operator=(const MQTToneCurveAnchorItemModel&) = delete;

    // A token for removeListener; a removed listener is not told any more.
    int addListener(Listener listener);
    void removeListener(int token);

    // Binds the list and the selection to key paths from root (null unbinds)
    // and takes their values.
    void bind(const std::shared_ptr<QMKObjectViewModel>& root,
              const std::string& contentKeyPath = "toneCurvePoints",
              const std::string& selectionKeyPath = "selectedToneCurvePointIndex");

    const std::vector<Item>& arrangedObjects() const { return items_; }
    // A new item at (0, 0), not yet in the list.
    Item newObject() const;
    // The whole list at once; written to the bound key when it is bound.
    void setArrangedObjects(std::vector<Item> items);

    // -1 when nothing is selected.
    int selectionIndex() const { return selection_; }
    // An index outside the list clears the selection.
    void setSelectionIndex(int index);

private:
    void tell(bool arrangedObjects);
    void takeContent(const std::any& value);
    void takeSelection(const std::any& value);
    int clampedSelection(int index) const;

    std::vector<Item> items_;
    int selection_ = -1;
    bool writing_ = false;
    std::unique_ptr<KeyPathBinding> content_;
    std::unique_ptr<KeyPathBinding> selectionBinding_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
};

} // namespace qmk::ui
