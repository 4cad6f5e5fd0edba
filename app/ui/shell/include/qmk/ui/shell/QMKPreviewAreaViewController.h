// The preview area's controller: the preview's display area shows the
// represented object, the canvas (MQTPreviewDrawAreaView) takes drags of
// files ("text/uri-list") and of the program's own drag data
// (QMKDragEventDataViewModel::kPboardType) and asks this controller about
// them, and the canvas carries the floating menu of the selected slot
// (QMKPreviewFloatingMenuViewController over the view model's floating
// menu, kept above the canvas's items and its event view). The gallery
// wrap's whole and print tabs (GWPreviewTabBarController) follow the
// represented object.
//
// A drag over the canvas becomes drag data (MQTDragEventData) for
// draggingOver, whose effects decide the operation (0 refuses); a drop goes
// to acceptDrop the same way, and one the view model takes (effects not 0)
// makes the area's view the window's focus. A drag of none of the
// registered types is refused without asking. An action the floating menu
// lacks goes to the next responder the main window sets. Main thread only.
#pragma once

#include "qmk/ui/shell/QMKPreviewAreaViewControllerBase.h"
#include "qmk/ui/views/MQTDropViewDelegate.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace qmk::ui {

class GWPreviewTabBarController;
class QMKDragEventDataViewModel;
class QMKPreviewFloatingMenuViewController;

class QMKPreviewAreaViewController : public QMKPreviewAreaViewControllerBase,
                                     public MQTDropViewDelegate {
public:
    QMKPreviewAreaViewController();
    ~QMKPreviewAreaViewController() override;

    // A controller for the view model with its view installed in the parent.
    static std::shared_ptr<QMKPreviewAreaViewController>
    create(QWidget* parent, const std::shared_ptr<QMKPreviewAreaViewModel>& viewModel);

    std::shared_ptr<QMKPreviewAreaViewModel> viewModel() const { return previewArea(); }
    MQTPreviewDisplayAreaView* displayAreaView() const { return displayAreaView_.data(); }
    MQTPreviewDrawAreaView* previewDrawAreaView() const { return previewDrawAreaView_.data(); }
    const std::shared_ptr<QMKPreviewFloatingMenuViewController>&
    floatingMenuViewController() const {
        return floatingMenu_;
    }
    // The drag types the canvas takes.
    const QStringList& registeredDragTypes() const { return registeredDragTypes_; }

    // The canvas's questions: the operation of a drag over it and whether a
    // drop was taken.
    std::optional<Qt::DropAction> dropViewValidateDrop(MQTDropView& view,
                                                       QDragMoveEvent& drag) override;
    std::optional<bool> dropViewAcceptDrop(MQTDropView& view, QDropEvent& drop) override;
    // The same for drag data already made: draggingOver's effects, and
    // whether acceptDrop took it (then the area's view has the focus).
    int32_t validateDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data);
    bool acceptDrop(const std::shared_ptr<QMKDragEventDataViewModel>& data);

    // Where the floating menu's actions it lacks go.
    void setNextResponder(std::function<bool(std::string_view action)> responder);

protected:
    void viewDidLoad() override;
    void representedObjectDidChange() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<QMKDragEventDataViewModel> dragData(MQTDropView& view, QDropEvent& event) const;

    QPointer<MQTPreviewDisplayAreaView> displayAreaView_;
    QPointer<MQTPreviewDrawAreaView> previewDrawAreaView_;
    std::shared_ptr<QMKPreviewFloatingMenuViewController> floatingMenu_;
    QPointer<GWPreviewTabBarController> gwPreviewTabBar_;
    QStringList registeredDragTypes_;
};

} // namespace qmk::ui
