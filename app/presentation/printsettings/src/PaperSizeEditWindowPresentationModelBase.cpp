#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PaperSizeEditWindowPresentationModelBase)

// What a bound length's new text does: the text properties of every length
// that is the announcing one take its text.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PaperSizeEditWindowPresentationModelBase) = {
    QMK_PM_ON(Length100mm_Text, {
        const auto is = [source](const std::shared_ptr<model::Length100mm>& length) {
            return length && static_cast<model::Observable*>(length.get()) == source;
        };
        if (is(self.m_Width_100mm)) {
            self.setForSelfWidth(self.m_Width_100mm->getText());
            self.notifyForViewModelWidthChanged(true);
            self.onWidthChanged();
        }
        if (is(self.m_Height_100mm)) {
            self.setForSelfHeight(self.m_Height_100mm->getText());
            self.notifyForViewModelHeightChanged(true);
            self.onHeightChanged();
        }
        if (is(self.m_MinWidth_100mm)) {
            self.setForSelfMinWidth(self.m_MinWidth_100mm->getText());
            self.notifyForViewModelMinWidthChanged(true);
            self.onMinWidthChanged();
        }
        if (is(self.m_MaxWidth_100mm)) {
            self.setForSelfMaxWidth(self.m_MaxWidth_100mm->getText());
            self.notifyForViewModelMaxWidthChanged(true);
            self.onMaxWidthChanged();
        }
        if (is(self.m_MinHeight_100mm)) {
            self.setForSelfMinHeight(self.m_MinHeight_100mm->getText());
            self.notifyForViewModelMinHeightChanged(true);
            self.onMinHeightChanged();
        }
        if (is(self.m_MaxHeight_100mm)) {
            self.setForSelfMaxHeight(self.m_MaxHeight_100mm->getText());
            self.notifyForViewModelMaxHeightChanged(true);
            self.onMaxHeightChanged();
        }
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
