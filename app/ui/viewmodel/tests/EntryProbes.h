// Stand-ins for list entries whose view-model classes live elsewhere: enough
// keys for the dialog tests to find and mark rows. Each installs its
// callbacks like a real class, so the harness's recorder no longer holds the
// entries' callback data.
#pragma once

#include "qmk/presentation/framework/RectDrawDoublePresentationModelBase.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModelBase.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui::entryprobe {

class PrinterEntryProbe : public QMKObjectViewModel {
    QMK_VM_CLASS(PrinterEntryProbe, view_model::PrinterInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, Both)
    QMK_VM_FLAG(isTarget, IsTarget, Both)
};

class FrameSizeEntryProbe : public QMKObjectViewModel {
    QMK_VM_CLASS(FrameSizeEntryProbe, view_model::GWFrameSizeInfoPresentationModelBase)
    QMK_VM_TEXT(name, Name, FromModel)
};

class RectDrawProbe : public QMKObjectViewModel {
    QMK_VM_CLASS(RectDrawProbe, view_model::RectDrawDoublePresentationModelBase)
};

} // namespace qmk::ui::entryprobe
