/*
 * Keeps the row and column counts shown for an index layout in step with the IndexLayout copy that
 * is bound here. Edits go out through the setForObservable methods to the copy, and the copy's
 * announcements come back through recievePropertyChanged, whose receivers read the count, notify
 * the view and call the change hook. Binding a copy runs the same three steps for both counts at
 * once.
 */
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModelBase.h"

#include "qmk/layout/IndexLayout.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(IndexLayoutSettingsWindowPresentationModelBase)

void IndexLayoutSettingsWindowPresentationModelBase::setCopyIndexLayout(
    const std::shared_ptr<model::IndexLayout>& indexLayout) {
    // Binding the same copy again stops here, so this object is not registered as its observer
    // twice and no hook runs.
    if (copyIndexLayout_ == indexLayout) {
        return;
    }
    // The old copy has to be left before the pointer is replaced, or its later announcements would
    // still arrive here.
    if (copyIndexLayout_) {
        copyIndexLayout_->removeObserver(this);
    }
    copyIndexLayout_ = indexLayout;
    if (copyIndexLayout_) {
        copyIndexLayout_->addObserver(this);
    }
    // Both counts are stored before either notification, so a handler for the rows already reads
    // the new columns. Without a copy both become 0.
    setForSelfRows(copyIndexLayout_ ? copyIndexLayout_->getRows() : 0);
    setForSelfColumns(copyIndexLayout_ ? copyIndexLayout_->getColumns() : 0);
    notifyForViewModelRowsChanged(true);
    notifyForViewModelColumnsChanged(true);
    onRowsChanged();
    onColumnsChanged();
    onCopyIndexLayoutChanged();
}

void IndexLayoutSettingsWindowPresentationModelBase::setForObservableRows(
    uint32_t value, model::Observer* originator) {
    if (copyIndexLayout_) {
        copyIndexLayout_->setFromObserverRows(value, originator);
    }
}

void IndexLayoutSettingsWindowPresentationModelBase::setForObservableColumns(
    uint32_t value, model::Observer* originator) {
    if (copyIndexLayout_) {
        copyIndexLayout_->setFromObserverColumns(value, originator);
    }
}

// What the index layout's announcements do; recievePropertyChanged runs them
// only while a copy is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(IndexLayoutSettingsWindowPresentationModelBase) = {
    QMK_PM_ON(IndexLayout_Rows, {
        self.setForSelfRows(self.copyIndexLayout_->getRows());
        self.notifyForViewModelRowsChanged(true);
        self.onRowsChanged();
    })
    QMK_PM_ON(IndexLayout_Columns, {
        self.setForSelfColumns(self.copyIndexLayout_->getColumns());
        self.notifyForViewModelColumnsChanged(true);
        self.onColumnsChanged();
    })
};
// clang-format on

void IndexLayoutSettingsWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // The receivers use copyIndexLayout_ unchecked, so the null test must come first. Changes this
    // object originated are not echoed back.
    if (originator == this || !copyIndexLayout_) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
