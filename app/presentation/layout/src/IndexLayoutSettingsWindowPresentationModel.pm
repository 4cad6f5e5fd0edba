# The index layout window's generated half: the index layout it edits, the
# two range captions and the rows and columns, which go into the index layout
# as they are entered.
# The form of a line: cmake/presentation_model_gen.py.

class       IndexLayoutSettingsWindowPresentationModelBase  IndexLayoutSettingsWindowPresentationModel  WindowPresentationModel  model::Observer
parent      VisualPresentationModel*
# The index layout window's keys.
viewmodel   QMKIndexLayoutSettingsWindowViewModel  QMKWindowViewModel  qmk/ui/viewmodel/QMKWindowViewModel.h

include     cstdint
include     string
declare     qmk::model  IndexLayout
source      qmk/layout/IndexLayout.h

# kind  name             type                default / mirrored value / options                       view model key
# The copy being edited: binding it shows its rows and columns.
child   CopyIndexLayout  model::IndexLayout
value   RowsTitle        std::string         view                                                     vm=text:rowsTitle:FromModel
value   ColumnsTitle     std::string         view                                                     vm=text:columnsTitle:FromModel
value   Rows             uint32_t            =0 from=CopyIndexLayout.Rows view pushed edited          vm=number/uint32_t:rows
value   Columns          uint32_t            =0 from=CopyIndexLayout.Columns view pushed edited       vm=number/uint32_t:columns

command ok      empty
command cancel  empty
