// One entry of the thumbnail strip bound to its thumbnail's view model: the
// entry view shows the thumbnail (the "unknown_N" image at its own size for
// an image that cannot be used, otherwise the picture scaled to fit), the
// name with its tool tip, the count with the minus and plus buttons (enabled
// only for a usable image, minus above 0, plus below the count limit) and the
// print-target check box, each hidden as the view model says. A click on the
// check box writes the print flag, which the box then shows as the view model
// holds it. Plus and minus
// write the new count to the view model (which places or removes the image's
// slots), tell the first-responder delegate and let the main loop run for
// 0.1 s; the entry may be gone afterwards, which ends the action quietly.
// Main thread only.
#pragma once

#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qmk::ui {

class MQTThumbnailItemView;
class QMKThumbnailItemViewModel;

class MQTThumbnailCollectionViewItem : public QObject, public ViewModelObserver {
public:
    // The entry lives as long as its view, which it makes with the parent.
    explicit MQTThumbnailCollectionViewItem(QWidget* parent = nullptr);
    ~MQTThumbnailCollectionViewItem() override;

    MQTThumbnailItemView* view() const { return view_; }
    const std::shared_ptr<QMKThumbnailItemViewModel>& representedObject() const { return object_; }
    void setRepresentedObject(const std::shared_ptr<QMKThumbnailItemViewModel>& object);
    void
    setFirstResponderChangeDelegate(std::function<void(MQTThumbnailCollectionViewItem*)> delegate) {
        firstResponderDelegate_ = std::move(delegate);
    }
    // Hides the count control and the name while the entry is drawn as a
    // drag image.
    void setDrawDragImage(bool value);
    // Whether the thumbnail is scaled to fit (false for the unknown image).
    bool isThumbnailScaled() const { return thumbnailScaled_; }

    void updateState();
    void updateThumbnailImageViewImage();
    void countUp();
    void countDown();

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

private:
    void changeCount(int step);
    void togglePrint();
    void observe(bool on);

    MQTThumbnailItemView* view_;
    std::shared_ptr<QMKThumbnailItemViewModel> object_;
    std::function<void(MQTThumbnailCollectionViewItem*)> firstResponderDelegate_;
    bool thumbnailScaled_ = false;
};

} // namespace qmk::ui
