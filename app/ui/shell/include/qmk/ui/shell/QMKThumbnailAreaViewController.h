// The main window's thumbnail strip ("ThumbnailArea", over the thumbnail
// area's view model): one entry per arranged thumbnail, the strip's
// selection and the thumbnails' isSelected kept in step both ways (a single
// selection never goes empty), the strip laid out for its place (0 left,
// 1 bottom and every other value, 2 right: the scroll direction, the fixed
// width or height and the close bar's type), drags of the selected
// thumbnails (only while sorting is possible and the presentation model
// allows one), drops of thumbnails and files at the index the pointer picks
// (after the thumbnail's middle the one after it; in the gallery-wrap whole
// preview after the last one, in its print preview 0 with no drop bar), the
// context menu of a thumbnail from the menu delegate (a thumbnail outside
// the selection becomes the one selected first) and a thumbnail's count
// change told to the first-responder delegate.
//
// The main window's controller makes it (create, or make_shared and
// setRepresentedObject), installs its view and sets its layout type from
// the window's current layout. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKThumbnailAreaViewControllerBase.h"
#include "qmk/ui/shell/ThumbnailAreaControllerInterface.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/ui/views/MQTCloseBarButton.h"
#include "qmk/ui/views/MQTCollectionViewDelegate.h"
#include "qmk/ui/views/MQTMyCollectionView.h"

#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QSet>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QContextMenuEvent;
class QDropEvent;
class QMenu;
class QMimeData;

namespace qmk::ui {

class MQTThumbnailCollectionViewItem;
class MQTThumbnailItemView;
class QMKDragEventDataViewModel;
class QMKThumbnailAreaViewModel;
class QMKThumbnailItemViewModel;

class QMKThumbnailAreaViewController : public QMKThumbnailAreaViewControllerBase,
                                       public ThumbnailAreaControllerInterface,
                                       public MQTCollectionViewDelegate,
                                       public ViewModelObserver {
public:
    // The context menu of the thumbnail at the index (the caller shows it);
    // null for none.
    using MenuDelegate =
        std::function<QMenu*(QMKThumbnailAreaViewController&, int index, QContextMenuEvent*)>;
    using FirstResponderChangeDelegate = std::function<void(QMKThumbnailAreaViewController&)>;

    QMKThumbnailAreaViewController();
    ~QMKThumbnailAreaViewController() override;

    // A controller for the view model with its view installed in the
    // parent (none when the parent is null).
    static std::shared_ptr<QMKThumbnailAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKThumbnailAreaViewModel>& viewModel);

    std::shared_ptr<QMKThumbnailAreaViewModel> viewModel() const { return viewModel_.lock(); }
    MQTMyCollectionView* collectionView() const { return collectionView_.data(); }
    MQTCloseBarButton* closeBarButton() const { return closeBarButton_.data(); }
    QScrollArea* scrollView() const { return scrollView_.data(); }
    // The entries, in the arranged order.
    const std::vector<MQTThumbnailCollectionViewItem*>& items() const { return items_; }

    void setMenuDelegate(MenuDelegate delegate) { menuDelegate_ = std::move(delegate); }
    void setResponderChangeDelegate(FirstResponderChangeDelegate delegate) {
        responderChangeDelegate_ = std::move(delegate);
    }

    int64_t thumbnailAreaViewLayoutType() const { return layoutType_; }
    void setThumbnailAreaViewLayoutType(int64_t type);
    void updateThumbnailAreaView();
    bool isDeployed() const override;
    void setIsDeployed(bool deployed) override;

    // ---- what the main window's controller asks of the strip ----
    void setThumbnailAreaViewLayoutType(int layout) override {
        setThumbnailAreaViewLayoutType(static_cast<int64_t>(layout));
    }
    // The window's menu for a thumbnail, asked with the right press the
    // context-menu request stands for; the strip keeps the menu it shows.
    void setMenuDelegate(ThumbnailAreaControllerInterface::MenuDelegate delegate) override;
    void setFirstResponderChangeDelegate(
        ThumbnailAreaControllerInterface::FirstResponderChangeDelegate delegate) override;
    double widthBase() const { return widthBase_; }
    double heightBase() const { return heightBase_; }

    void reloadCollectionView();
    void updateCollectionViewSelectionIndexPaths();
    void updateThumbnailItemSelected(bool selected, const QSet<int>& indexes);
    // What a deselection request may take away: nothing when it would
    // leave a single selection empty.
    QSet<int> shouldDeselectItems(const QSet<int>& indexes) const;

    // Starting a drag: whether the selection may be dragged (the drag data
    // kept until it is written).
    bool canDragItems();
    // The kept drag data as the drag's payload (taken away); null without.
    QMimeData* writeItemsToPasteboard();
    // The dragged entries drawn as a drag image.
    QPixmap draggingImageForItems(const QSet<int>& indexes);

    // The drop index the pointer (in the collection view) picks from the
    // proposed one, by the adding mode; none in the gallery-wrap print
    // preview.
    std::optional<int> dropIndexForLocation(const QPointF& location) const;
    // A drag over the strip and a drop on it: the effects the presentation
    // model answers.
    int32_t validateDrop(QDropEvent& event);
    bool acceptDrop(QDropEvent& event);

    QMenu* thumbnailItemViewMenuForEvent(MQTThumbnailItemView* view, QContextMenuEvent* event);
    void thumbnailItemChangeFirstResponder();

    void didDeselectItems(MQTCollectionView* view, const QSet<int>& items) override;
    void didSelectItems(MQTCollectionView* view, const QSet<int>& items) override;
    void startDrag(MQTCollectionView* view, const QSet<int>& items) override;

    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view key) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerForCollectionViewDragAndDrop();
    void observeItems(bool on);
    std::vector<std::shared_ptr<QMKThumbnailItemViewModel>> arrangedItems() const;
    std::shared_ptr<QMKDragEventDataViewModel> dragDataFor(const QDropEvent& event) const;
    void updateSelectionRules();

    std::weak_ptr<QMKThumbnailAreaViewModel> viewModel_;
    const QMKObjectViewModel* observedArea_ = nullptr;
    // The items whose isSelected is observed.
    std::vector<std::weak_ptr<QMKThumbnailItemViewModel>> observedItems_;
    QPointer<QWidget> root_;
    QPointer<MQTMyCollectionView> collectionView_;
    QPointer<MQTCloseBarButton> closeBarButton_;
    QPointer<QScrollArea> scrollView_;
    std::vector<MQTThumbnailCollectionViewItem*> items_;
    MenuDelegate menuDelegate_;
    FirstResponderChangeDelegate responderChangeDelegate_;
    std::unique_ptr<QMenu> windowMenu_;
    std::shared_ptr<QMKDragEventDataViewModel> dragData_;
    int64_t layoutType_ = 0;
    double widthBase_ = 0.0;
    double heightBase_ = 0.0;
    // While the strip follows the view models, its reports are not the user's.
    bool syncing_ = false;
    bool laying_ = false;
};

} // namespace qmk::ui
