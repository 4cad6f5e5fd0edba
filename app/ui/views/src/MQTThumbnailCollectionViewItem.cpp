// The strip entry's binding to its thumbnail's view model.
#include "qmk/ui/views/MQTThumbnailCollectionViewItem.h"

#include "qmk/platform/qt/QMKOSImageDataConverter.h"
#include "qmk/ui/viewmodel/QMKObjectViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailItemViewModel.h"
#include "qmk/ui/views/MQTCheckButton.h"
#include "qmk/ui/views/MQTSkinImages.h"
#include "qmk/ui/views/MQTTextField.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailItemView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace qmk::ui {
namespace {

// The same list serves adding and removing, so the two cannot drift apart. A key added here also
// needs a place in valueDidChange, where a key it does not name refreshes the picture alone, as
// displayThumbnail does.
const char* const kEntryObservedKeys[] = {
    "count",   "isInvalid",     "displayThumbnail",    "maxCount",
    "isPrint", "isPrintHidden", "displayLabelContent", "isCountOperationHidden"};

} // namespace

MQTThumbnailCollectionViewItem::MQTThumbnailCollectionViewItem(QWidget* parent)
    : QObject(nullptr)
    , view_(new MQTThumbnailItemView(parent)) {
    // The item starts without a parent because its view has to exist first. From here on the view
    // owns the item, so deleting the view deletes the item too.
    setParent(view_);
    QObject::connect(view_->countOperationView()->plusButton(), &QAbstractButton::clicked, this,
                     [this] { countUp(); });
    QObject::connect(view_->countOperationView()->minusButton(), &QAbstractButton::clicked, this,
                     [this] { countDown(); });
    // The print-target check box writes the image's print flag; the view
    // model's answer (which may refuse) then sets the box again.
    QObject::connect(view_->targetToPrintButton(), &QAbstractButton::clicked, this,
                     [this] { togglePrint(); });
}

MQTThumbnailCollectionViewItem::~MQTThumbnailCollectionViewItem() {
    // The view model was handed a reference to this item and would go on announcing to it after
    // its end. Nothing of the view is touched here, as the view may itself be in the middle of
    // being destroyed.
    observe(false);
}

// Registers or withdraws this item for the whole key list on the object held at the moment.
// Without an object it does nothing, which lets the destructor and setRepresentedObject call it
// unconditionally.
void MQTThumbnailCollectionViewItem::observe(bool on) {
    if (!object_) {
        return;
    }
    for (const char* key : kEntryObservedKeys) {
        if (on) {
            object_->addObserver(*this, key);
        } else {
            object_->removeObserver(*this, key);
        }
    }
}

void MQTThumbnailCollectionViewItem::setRepresentedObject(
    const std::shared_ptr<QMKThumbnailItemViewModel>& object) {
    if (object == object_) {
        return;
    }
    // This has to come before the new object is stored, because observe works on object_.
    // Afterwards the old view model could no longer be reached to withdraw from it.
    observe(false);
    object_ = object;
    if (object_) {
        // The width is passed on before observing begins, so a change it sets off does not come
        // back here. The updateState below reads the outcome in any case.
        object_->setWidth(static_cast<uint32_t>(view_->thumbnailImageView()->width()));
        observe(true);
    }
    updateState();
}

void MQTThumbnailCollectionViewItem::valueDidChange(QMKObjectViewModel& viewModel,
                                                    std::string_view key) {
    // An announcement from a view model other than the bound one must not overwrite what the entry
    // shows.
    if (&viewModel != object_.get()) {
        return;
    }
    // A change of usability also turns the count buttons on or off.
    if (key == "count" || key == "maxCount" || key == "isInvalid" || key == "isPrint" ||
        key == "isPrintHidden" || key == "displayLabelContent" || key == "isCountOperationHidden") {
        updateState();
    } else {
        updateThumbnailImageViewImage();
    }
}

// Brings the whole entry in line with the view model: buttons, picture, count, name and print box.
// It reads everything afresh, so it may be called at any time and in any number.
void MQTThumbnailCollectionViewItem::updateState() {
    if (!object_) {
        return;
    }
    const int32_t count = object_->count();
    const bool valid = !object_->isInvalid();
    MQTThumbnailCountOperationView* counter = view_->countOperationView();
    counter->minusButton()->setEnabled(count > 0 && valid);
    // The sign is tested before the cast, since a count of -1 would turn into 4294967295. With a
    // maximum of 5, a count of 4 leaves plus enabled and 5 disables it; a negative count disables
    // both buttons.
    counter->plusButton()->setEnabled(count >= 0 &&
                                      static_cast<uint32_t>(count) < object_->maxCount() && valid);
    updateThumbnailImageViewImage();
    counter->countTextField()->setText(QString::number(count));
    counter->setVisible(!object_->isCountOperationHidden());
    const QString name =
        QString::fromStdString(object_->displayLabelContent().value_or(std::string()));
    // A name longer than the entry is shortened in its middle, so that its
    // start and its extension show; the tool tip holds it whole.
    QLabel* nameField = view_->nameTextField();
    const QMargins margins = view_->layout() ? view_->layout()->contentsMargins() : QMargins();
    // With the entry's fixed width of 104 and margins of 2 on both sides, the name gets 100
    // pixels.
    const int room = view_->width() - margins.left() - margins.right();
    nameField->setText(nameField->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
    nameField->setToolTip(name);
    // Every entry's buttons read alike: a screen reader tells whose they are.
    for (QWidget* control : {static_cast<QWidget*>(counter->minusButton()),
                             static_cast<QWidget*>(counter->plusButton()),
                             static_cast<QWidget*>(counter->countTextField())}) {
        control->setAccessibleDescription(name);
    }
    view_->targetToPrintButton()->setVisible(!object_->isPrintHidden());
    // The box takes 1 for on and 0 for off, and togglePrint reads it back by the same values.
    view_->targetToPrintButton()->setValue(object_->isPrint() ? 1 : 0);
}

void MQTThumbnailCollectionViewItem::updateThumbnailImageViewImage() {
    if (!object_) {
        return;
    }
    QLabel* imageView = view_->thumbnailImageView();
    if (object_->isInvalid()) {
        thumbnailScaled_ = false;
        imageView->setPixmap(QPixmap::fromImage(MQTNamedImage(QStringLiteral("unknown_N"))));
        return;
    }
    thumbnailScaled_ = true;
    const QImage picture =
        platform::QMKOSImageDataConverter::imageWithOSImageData(object_->displayThumbnail());
    // A picture that could not be made clears the label, so the previous thumbnail does not stay
    // behind.
    imageView->setPixmap(
        picture.isNull() ? QPixmap()
                         : QPixmap::fromImage(picture.scaled(imageView->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation)));
}

// Reduces the entry to its thumbnail while a drag image is drawn, and restores it with false. The
// counter comes back only if an object is bound and does not hide it.
void MQTThumbnailCollectionViewItem::setDrawDragImage(bool value) {
    view_->countOperationView()->setVisible(!value && object_ &&
                                            !object_->isCountOperationHidden());
    view_->nameTextField()->setVisible(!value);
    view_->setIsDragging(value);
}

void MQTThumbnailCollectionViewItem::togglePrint() {
    if (!object_) {
        return;
    }
    // It turns null when this item is destroyed, which tells the code after the call whether
    // members may still be used.
    const QPointer<QObject> self(this);
    object_->setIsPrint(view_->targetToPrintButton()->value() == 1);
    // The change may have rebuilt the strip.
    if (self) {
        // The box has already changed by the click, so it is set again from the view model even
        // when that kept its old flag and announced nothing.
        updateState();
    }
}

void MQTThumbnailCollectionViewItem::countUp() {
    changeCount(1);
}

void MQTThumbnailCollectionViewItem::countDown() {
    changeCount(-1);
}

// Both buttons end here. The limits are checked again, so a step beyond them changes nothing: at a
// count of 0 a step of -1 leaves 0.
void MQTThumbnailCollectionViewItem::changeCount(int step) {
    if (!object_) {
        return;
    }
    const QPointer<QObject> self(this);
    // A button pressed by key keeps the focus, so that it can be pressed
    // again; a click hands the focus to the preview.
    const QWidget* focused = QApplication::focusWidget();
    // This must be found out before the count changes. Reaching a limit disables the pressed
    // button, and Qt then moves the focus away from it.
    const bool byKey = focused && view_->isAncestorOf(focused);
    const int32_t count = object_->count();
    if (step > 0 && count >= 0 && static_cast<uint32_t>(count) < object_->maxCount()) {
        object_->setCount(count + 1);
    } else if (step < 0 && count > 0) {
        object_->setCount(count - 1);
    }
    // The view model's change may have rebuilt the strip.
    if (!self) {
        return;
    }
    view_->countOperationView()->countTextField()->setText(QString::number(object_->count()));
    updateState();
    if (firstResponderDelegate_ && !byKey) {
        firstResponderDelegate_(this);
    }
    // The delegate is foreign code and may have removed this entry as well, hence the second test.
    if (!self) {
        return;
    }
    // The call returns after about 100 milliseconds, while other events go on being handled. From
    // here on it uses locals alone.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace qmk::ui
