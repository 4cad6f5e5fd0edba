/*
 * Gives each of the three probe classes its callback definitions, in one translation unit.
 */
#include "EntryProbes.h"

namespace qmk::ui::entryprobe {

QMK_VM_DEFINE_CALLBACKS(PrinterEntryProbe, PrinterEntryProbe)
QMK_VM_DEFINE_CALLBACKS(FrameSizeEntryProbe, FrameSizeEntryProbe)
QMK_VM_DEFINE_CALLBACKS(RectDrawProbe, RectDrawProbe)

} // namespace qmk::ui::entryprobe
