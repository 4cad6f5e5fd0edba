#include "qmk/ui/shell/QMKPreviewFloatingMenuViewController.h"

#include "DialogWidgets.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <any>
#include <functional>
#include <utility>

namespace qmk::ui {

namespace {

// The scroll area whose document holds the widget, if any.
QScrollArea* enclosingFloatingMenuScrollArea(QWidget* widget) {
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent)) {
            return area;
        }
    }
    return nullptr;
}

// Calls back when the watched widget's controls ask for another size, when
// its size changes and when it shows.
class FloatingMenuSizeWatch : public QObject {
public:
    FloatingMenuSizeWatch(QWidget* watched, std::function<void()> asked,
                          std::function<void()> resized, std::function<void()> shown)
        : QObject(watched)
        , asked_(std::move(asked))
        , resized_(std::move(resized))
        , shown_(std::move(shown)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::LayoutRequest) {
                asked_();
            } else if (event->type() == QEvent::Resize) {
                resized_();
            } else if (event->type() == QEvent::Show) {
                shown_();
            }
        }
        return false;
    }

private:
    std::function<void()> asked_;
    std::function<void()> resized_;
    std::function<void()> shown_;
};

} // namespace

QMKPreviewFloatingMenuViewController::QMKPreviewFloatingMenuViewController()
    : menuBinding_("menuController.leftClickMenu",
                   [this](const std::any& value) {
                       const auto* menu =
                           std::any_cast<std::shared_ptr<QMKPreviewFloatingMenuViewModel>>(&value);
                       setRepresentedObject(menu ? *menu : nullptr);
                   })
    , transformBinding_("affine_MtoV", [this](const std::any& value) {
        const auto* affine = std::any_cast<std::shared_ptr<QMKAffineTransformViewModel>>(&value);
        setTransform(affine ? *affine : nullptr);
    }) {}

QMKPreviewFloatingMenuViewController::~QMKPreviewFloatingMenuViewController() {
    // The canvas may keep the view a little longer.
    delete sizeWatch_.data();
    stopObserving();
}

void QMKPreviewFloatingMenuViewController::followPreviewArea(
    const std::shared_ptr<QMKPreviewAreaViewModel>& previewArea) {
    menuBinding_.setRoot(previewArea);
    transformBinding_.setRoot(previewArea);
}

void QMKPreviewFloatingMenuViewController::setTransform(
    std::shared_ptr<QMKAffineTransformViewModel> transform) {
    transform_ = std::move(transform);
    if (const auto menu = floatingMenu()) {
        menu->setAffine(transform_);
        // A zoom or a page that moves in the preview brings a new transform
        // while the slot stays where it was on the paper: the shown menu
        // goes with its slot instead of staying where the old page had it.
        if (menu->isVisible()) {
            menu->updateDrawRect();
        }
    }
}

void QMKPreviewFloatingMenuViewController::configureConstraintForView(QWidget* canvas) {
    QWidget* menu = view();
    if (!menu || !canvas) {
        return;
    }
    canvas_ = canvas;
    menu->setParent(canvas);
    menu->move(0, 0);
    menu->raise();
    const auto floating = floatingMenu();
    menu->setVisible(floating && floating->isVisible());
}

void QMKPreviewFloatingMenuViewController::viewDidLoad() {
    QWidget* root = view();
    root->adjustSize();
    // The menu grows and shrinks with its controls (the paper sizes' names
    // arrive after it is built, buttons hide and show) and stays against the
    // slot with its new size.
    sizeWatch_ = new FloatingMenuSizeWatch(
        root, [this] { fitToControls(); },
        [this, root] {
            if (const auto menu = floatingMenu()) {
                menu->setViewFrameSize(
                    {static_cast<double>(root->width()), static_cast<double>(root->height())});
                if (menu->isVisible()) {
                    menu->updateDrawRect();
                }
            }
        },
        [this] { updatePlacement(); });
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QString action = DialogWidgets::markOf(button, DialogWidgets::kActionProperty);
        if (!action.isEmpty()) {
            QObject::connect(button, &QAbstractButton::clicked, root,
                             [this, name = action.toStdString()] { performAction(name); });
        }
    }
    for (QComboBox* popUp : root->findChildren<QComboBox*>()) {
        const QString action = DialogWidgets::markOf(popUp, DialogWidgets::kActionProperty);
        if (!action.isEmpty()) {
            QObject::connect(popUp, &QComboBox::activated, root,
                             [this, name = action.toStdString()] { performAction(name); });
        }
    }
}

bool QMKPreviewFloatingMenuViewController::performAction(std::string_view name) {
    if (QMKPreviewFloatingMenuViewControllerBase::performAction(name)) {
        return true;
    }
    return nextResponder_ && nextResponder_(name);
}

void QMKPreviewFloatingMenuViewController::stopObserving() {
    if (const auto old = observed_.lock()) {
        old->removeObserver(*this, "drawRect");
        old->removeObserver(*this, "addImageSlotVisibility");
    }
    observed_.reset();
    observedAddress_ = nullptr;
}

void QMKPreviewFloatingMenuViewController::representedObjectDidChange() {
    const auto menu = floatingMenu();
    if (menu.get() == observedAddress_ && menu) {
        return;
    }
    stopObserving();
    if (!menu) {
        return;
    }
    observed_ = menu;
    observedAddress_ = menu.get();
    menu->addObserver(*this, "drawRect");
    QWidget* root = view();
    menu->setViewFrameSize(root ? common::SizeValue<double>{static_cast<double>(root->width()),
                                                            static_cast<double>(root->height())}
                                : common::SizeValue<double>{0.0, 0.0});
    menu->addObserver(*this, "addImageSlotVisibility");
    menu->setAffine(transform_);
    updateAddImageSlotButton(menu->addImageSlotVisibilityEnumValue());
}

void QMKPreviewFloatingMenuViewController::valueDidChange(QMKObjectViewModel& viewModel,
                                                          std::string_view key) {
    if (&viewModel != observedAddress_ || observed_.expired()) {
        return;
    }
    if (key == "drawRect") {
        updatePlacement();
    } else if (key == "addImageSlotVisibility") {
        if (const auto menu = floatingMenu()) {
            updateAddImageSlotButton(menu->addImageSlotVisibilityEnumValue());
        }
    }
}

double QMKPreviewFloatingMenuViewController::getWithinRangeValue(double value, double minimum,
                                                                 double maximum) {
    if (value > maximum) {
        return maximum;
    }
    return value < minimum ? minimum : value;
}

double QMKPreviewFloatingMenuViewController::visibleWidth() const {
    const auto menu = floatingMenu();
    const auto display = menu ? menu->displayAreaRect() : nullptr;
    return display ? display->NSRectValue().width : 0.0;
}

void QMKPreviewFloatingMenuViewController::fitToControls() {
    QWidget* root = view();
    // Measured once shown: a hidden menu's rows keep the measure of the
    // controls they had when it was last shown (the gallery wrap hides the
    // slot sizes and shows Edit Image… while the menu is hidden), and a size
    // set while it shows, from its first resize event, would never be laid
    // out (its buttons would keep the places of the old width).
    if (!root || !root->isVisible()) {
        return;
    }
    // A control whose size changed with its signals blocked (the bindings
    // choose the pop-up's item that way) has not told the layout: measured
    // again, once, where the layout's measure differs from its own.
    // The controls sit in the rows' line, inside the view's column: a line
    // measured again forgets its own measure too.
    const std::function<bool(QLayout*)> measure = [&measure](QLayout* layout) {
        bool changed = false;
        for (int at = 0; layout && at < layout->count(); ++at) {
            QLayoutItem* item = layout->itemAt(at);
            QWidget* control = item ? item->widget() : nullptr;
            if (control && item->sizeHint() != QWidgetItem(control).sizeHint()) {
                control->updateGeometry();
                changed = true;
            }
            changed = (item && measure(item->layout())) || changed;
        }
        if (changed && layout) {
            layout->invalidate();
        }
        return changed;
    };
    measure(root->layout());
    const QSize wanted = root->sizeHint();
    int width = wanted.width();
    // Within the visible part of the preview, its margin kept; narrower than
    // its controls want, the paper sizes' pop-up gives up room first.
    const double visible = visibleWidth() - kVisibleMargin;
    if (visible > 0.0 && width > visible) {
        width = std::max(root->minimumSizeHint().width(), static_cast<int>(visible));
    }
    if (root->size() != QSize(width, wanted.height())) {
        root->resize(width, wanted.height());
    }
}

void QMKPreviewFloatingMenuViewController::updatePlacement() {
    const auto menu = floatingMenu();
    if (!menu) {
        return;
    }
    fitToControls();
    const common::RectValue<double>& slot = menu->drawRect();
    common::RectValue<double> area{0.0, 0.0, 0.0, 0.0};
    if (const auto display = menu->displayAreaRect()) {
        area = display->NSRectValue();
    }
    QWidget* root = view();
    QPointF visibleOrigin(0.0, 0.0);
    if (QScrollArea* scroll = enclosingFloatingMenuScrollArea(root)) {
        if (QWidget* document = scroll->widget()) {
            visibleOrigin = document->mapFrom(scroll->viewport(), QPoint(0, 0));
        }
    }
    const double menuWidth = root ? root->width() : 0.0;
    const double menuHeight = root ? root->height() : 0.0;
    leading_ = getWithinRangeValue(slot.left + slot.width - menuWidth, visibleOrigin.x(),
                                   visibleOrigin.x() + area.width - (menuWidth + kVisibleMargin));
    top_ = getWithinRangeValue(slot.top, visibleOrigin.y(),
                               visibleOrigin.y() + area.height - (menuHeight + kVisibleMargin));
    if (root) {
        root->move(static_cast<int>(leading_), static_cast<int>(top_));
        root->updateGeometry();
    }
}

void QMKPreviewFloatingMenuViewController::updateAddImageSlotButton(uint64_t visibility) {
    QWidget* root = view();
    auto* button = UiFactory::outlet<QWidget>(root, "addImageSlotButton");
    auto* dummy = UiFactory::outlet<QWidget>(root, "addImageSlotButtonDummy");
    switch (visibility) {
    case 0:
        if (button) {
            button->setEnabled(true);
            button->setVisible(true);
        }
        if (dummy) {
            dummy->setVisible(false);
        }
        break;
    case 1:
    case 2:
        if (button) {
            button->setEnabled(false);
            button->setVisible(false);
        }
        if (dummy) {
            dummy->setVisible(visibility == 1);
        }
        break;
    default:
        break;
    }
    if (root) {
        root->updateGeometry();
    }
}

} // namespace qmk::ui
