// The generated part of the custom paper size list window: the rows, the
// selected index, the edit window it may have open and whether the list was
// changed, with the list's commands. Closing the edit window (its
// closePaperSizeEditWindow) runs onClosePaperSizeEditWindow.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::view_model {

class PaperSizeSettingWindowPresentationModelBase : public WindowPresentationModel,
                                                    public model::Observer,
                                                    public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PaperSizeSettingWindowPresentationModelBase,
                 "PaperSizeSettingWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_PROPERTY(PaperSizeRows, PaperSizes)
    QMK_PM_FROM_VIEW_MODEL(PaperSizes)
    QMK_PM_PROPERTY(int32_t, SelectedIndex, 0)
    QMK_PM_FROM_VIEW_MODEL(SelectedIndex)
    QMK_PM_WINDOW(PaperSizeEditWindowPresentationModel, PaperSizeEditWindow)
    QMK_PM_PROPERTY(bool, HasEdited, false)
    QMK_PM_FROM_VIEW_MODEL(HasEdited)

public:
    explicit PaperSizeSettingWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void commit() { onCommit(); }
    void cancel() { onCancel(); }
    void add() { onAdd(); }
    void edit() { onEdit(); }
    void remove() { onRemove(); }
    void openPaperSizeEditWindow() { onOpenPaperSizeEditWindow(); }

protected:
    virtual void onCommit() {}
    virtual void onCancel() {}
    virtual void onAdd() {}
    virtual void onEdit() {}
    virtual void onRemove() {}
    virtual void onOpenPaperSizeEditWindow() {}
};

} // namespace qmk::view_model
