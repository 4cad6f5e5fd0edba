/*
 * Holds the list of curve anchors and the selected index, and keeps both in step with two key
 * paths of a view model. A change made through a setter is stored, written out through its binding
 * and then told to the listeners; a change from the view model arrives in takeContent or
 * takeSelection and is told the same way. While a setter writes, writing_ is set, so the echo of
 * its own write is ignored. Listeners receive true for a new list and false for a new selection.
 */
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"

#include "qmk/ui/viewmodel/QMKPointViewModel.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qmk::ui {

namespace {

using PointList = std::optional<std::vector<std::shared_ptr<QMKPointViewModel>>>;

// Sets a flag for a scope and puts back what it held.
class AnchorListWriting {
public:
    // The old value is remembered rather than assumed to be false. When one write runs inside
    // another, the inner scope's end puts back true, and the outer one stays protected.
    explicit AnchorListWriting(bool& flag)
        : flag_(flag)
        , held_(flag) {
        flag_ = true;
    }
    ~AnchorListWriting() { flag_ = held_; }
    AnchorListWriting(const AnchorListWriting&) = delete;
    AnchorListWriting& operator=(const AnchorListWriting&) = delete;

private:
    bool& flag_;
    bool held_;
};

} // namespace

MQTToneCurveAnchorItemModel::MQTToneCurveAnchorItemModel() = default;

MQTToneCurveAnchorItemModel::~MQTToneCurveAnchorItemModel() = default;

// The token is the handle for removeListener. Numbers count upward and are not given out again
// after a removal.
int MQTToneCurveAnchorItemModel::addListener(Listener listener) {
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void MQTToneCurveAnchorItemModel::removeListener(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

// A listener may add or remove listeners while it is called, so the walk goes over a copy of the
// tokens and looks each one up again. One removed meanwhile is skipped, and one added meanwhile
// first hears the next change.
void MQTToneCurveAnchorItemModel::tell(bool arrangedObjects) {
    std::vector<int> tokens;
    for (const auto& entry : listeners_) {
        tokens.push_back(entry.first);
    }
    for (const int token : tokens) {
        const auto found =
            std::find_if(listeners_.begin(), listeners_.end(),
                         [token](const auto& entry) { return entry.first == token; });
        if (found != listeners_.end()) {
            // The copy keeps the function alive even if it removes its own entry during the call.
            const auto listener = found->second;
            listener(arrangedObjects);
        }
    }
}

// Replaces an earlier binding. A null root leaves the model unbound: the list stays as it is and
// the setters go on working without writing anywhere.
void MQTToneCurveAnchorItemModel::bind(const std::shared_ptr<QMKObjectViewModel>& root,
                                       const std::string& contentKeyPath,
                                       const std::string& selectionKeyPath) {
    content_.reset();
    selectionBinding_.reset();
    if (!root) {
        return;
    }
    content_ = std::make_unique<KeyPathBinding>(
        contentKeyPath, [this](const std::any& value) { takeContent(value); });
    selectionBinding_ = std::make_unique<KeyPathBinding>(
        selectionKeyPath, [this](const std::any& value) { takeSelection(value); });
    // Both bindings exist before either gets its root, because takeContent also asks the selection
    // binding for its value. The content goes first, as an index can be judged only against its
    // list.
    content_->setRoot(root);
    selectionBinding_->setRoot(root);
}

MQTToneCurveAnchorItemModel::Item MQTToneCurveAnchorItemModel::newObject() const {
    return std::make_shared<MQTToneCurveAnchorItem>();
}

void MQTToneCurveAnchorItemModel::setArrangedObjects(std::vector<Item> items) {
    items_ = std::move(items);
    if (content_) {
        std::vector<std::shared_ptr<QMKPointViewModel>> points;
        points.reserve(items_.size());
        for (const auto& item : items_) {
            auto point = std::make_shared<QMKPointViewModel>();
            // A null item is written as the point (0, 0) and not skipped, so indexes mean the same
            // on both sides.
            point->setX(item ? item->x() : 0);
            point->setY(item ? item->y() : 0);
            points.push_back(std::move(point));
        }
        const AnchorListWriting writing(writing_);
        // The value has exactly the optional type that takeContent casts to; another type would be
        // read there as no list.
        content_->setValue(PointList(std::move(points)));
    }
    // An index beyond the shortened list is given up: with 4 items, 3 stays and 4 becomes -1.
    if (selection_ >= static_cast<int>(items_.size())) {
        selection_ = -1;
    }
    tell(true);
}

void MQTToneCurveAnchorItemModel::setSelectionIndex(int index) {
    const int selection = clampedSelection(index);
    if (selection == selection_) {
        // Stopping at an unchanged index also ends the exchange when a listener sets the same
        // selection again.
        return;
    }
    selection_ = selection;
    if (selectionBinding_) {
        const AnchorListWriting writing(writing_);
        selectionBinding_->setValue(static_cast<int32_t>(selection_));
    }
    tell(false);
}

// Out of range means no selection, not the nearest item. With 3 items, 2 stays 2, while 3 and -5
// both become -1; an empty list always gives -1.
int MQTToneCurveAnchorItemModel::clampedSelection(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

// Builds new items from the view model's points, so item pointers taken earlier no longer belong
// to the list. A value of another type, or an empty optional, gives an empty list.
void MQTToneCurveAnchorItemModel::takeContent(const std::any& value) {
    if (writing_) {
        return;
    }
    std::vector<Item> items;
    if (const auto* points = std::any_cast<PointList>(&value); points && *points) {
        for (const auto& point : **points) {
            items.push_back(point ? std::make_shared<MQTToneCurveAnchorItem>(point->x(), point->y())
                                  : std::make_shared<MQTToneCurveAnchorItem>());
        }
    }
    items_ = std::move(items);
    tell(true);
    if (selectionBinding_) {
        // The selection is read again because the new list may make it valid. An index of 3 that
        // arrived while the list was empty was stored as -1; with 5 items it is now accepted.
        takeSelection(selectionBinding_->value());
    }
}

void MQTToneCurveAnchorItemModel::takeSelection(const std::any& value) {
    if (writing_) {
        return;
    }
    // The pointer form of any_cast gives null for another type and does not throw, and null is
    // then taken as no selection.
    const auto* index = std::any_cast<int32_t>(&value);
    const int selection = clampedSelection(index ? *index : -1);
    if (selection != selection_) {
        selection_ = selection;
        tell(false);
    }
}

} // namespace qmk::ui
