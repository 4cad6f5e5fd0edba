#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PaperSizeEditWindowPresentationModelBase)

// What a bound length's new text does: the text properties of every length
// that is the announcing one take its text.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PaperSizeEditWindowPresentationModelBase) = {
    QMK_PM_ON(Length100mm_Text, {
        QMK_PM_TAKE_LENGTH_TEXT(Width)
        QMK_PM_TAKE_LENGTH_TEXT(Height)
        QMK_PM_TAKE_LENGTH_TEXT(MinWidth)
        QMK_PM_TAKE_LENGTH_TEXT(MaxWidth)
        QMK_PM_TAKE_LENGTH_TEXT(MinHeight)
        QMK_PM_TAKE_LENGTH_TEXT(MaxHeight)
    })
};
// clang-format on

void PaperSizeEditWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    if (originator == this || !source) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
