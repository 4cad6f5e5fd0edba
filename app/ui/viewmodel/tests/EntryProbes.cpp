#include "EntryProbes.h"

namespace qmk::ui::entryprobe {

QMK_VM_DEFINE_CALLBACKS(PrinterEntryProbe, PrinterEntryProbe)
QMK_VM_DEFINE_CALLBACKS(FrameSizeEntryProbe, FrameSizeEntryProbe)

} // namespace qmk::ui::entryprobe
