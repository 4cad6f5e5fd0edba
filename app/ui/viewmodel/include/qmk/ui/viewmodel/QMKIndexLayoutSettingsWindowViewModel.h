// The index layout dialog: the rows and columns of an index print with their
// labels; the presentation model clamps both to the index layout's limits.
#pragma once

#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKIndexLayoutSettingsWindowViewModel : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKIndexLayoutSettingsWindowViewModel,
                 view_model::IndexLayoutSettingsWindowPresentationModelBase)
    QMK_VM_TEXT(rowsTitle, RowsTitle, FromModel)
    QMK_VM_TEXT(columnsTitle, ColumnsTitle, FromModel)
    QMK_VM_NUMBER(uint32_t, rows, Rows, Both)
    QMK_VM_NUMBER(uint32_t, columns, Columns, Both)
    QMK_VM_COMMAND(ok)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
