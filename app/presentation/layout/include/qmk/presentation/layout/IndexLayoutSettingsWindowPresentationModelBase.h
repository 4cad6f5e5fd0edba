// The generated part of the index layout window: the index layout it edits,
// the two range captions and the rows and columns, which go into the index
// layout as they are entered.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/WindowPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {
class IndexLayout;
} // namespace qmk::model

namespace qmk::view_model {

class IndexLayoutSettingsWindowPresentationModelBase : public WindowPresentationModel,
                                                       public model::Observer {
    QMK_PM_CLASS(IndexLayoutSettingsWindowPresentationModelBase,
                 "IndexLayoutSettingsWindowPresentationModel")
    QMK_PM_PROPERTY(std::string, RowsTitle)
    QMK_PM_PROPERTY(std::string, ColumnsTitle)
    // Rows and columns: the kit's members, written into the index layout.
    QMK_PM_STORED_(uint32_t, Rows, , 0)
    QMK_PM_VIEW_(Rows)
    QMK_PM_SETTERS_(uint32_t, Rows, QMK_PM_UI_STEP_(Rows), setForObservableRows(m_Rows, this);)
    QMK_PM_FROM_VIEW_MODEL(Rows)
    QMK_PM_STORED_(uint32_t, Columns, , 0)
    QMK_PM_VIEW_(Columns)
    QMK_PM_SETTERS_(uint32_t, Columns, QMK_PM_UI_STEP_(Columns),
                    setForObservableColumns(m_Columns, this);)
    QMK_PM_FROM_VIEW_MODEL(Columns)

public:
    explicit IndexLayoutSettingsWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::IndexLayout> getCopyIndexLayout() const { return copyIndexLayout_; }
    // Binds the index layout and shows its rows and columns.
    void setCopyIndexLayout(const std::shared_ptr<model::IndexLayout>& indexLayout);

    // Into the bound index layout, with the given originator.
    void setForObservableRows(uint32_t value, model::Observer* originator);
    void setForObservableColumns(uint32_t value, model::Observer* originator);

    // The commands of the user interface.
    void ok() { onOk(); }
    void cancel() { onCancel(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onCopyIndexLayoutChanged() {}
    virtual void onOk() {}
    virtual void onCancel() {}

private:
    std::shared_ptr<model::IndexLayout> copyIndexLayout_;
    // What the index layout's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
