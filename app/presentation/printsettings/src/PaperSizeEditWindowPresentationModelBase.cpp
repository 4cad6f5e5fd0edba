#include "qmk/presentation/printsettings/PaperSizeEditWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PaperSizeEditWindowPresentationModelBase)

void PaperSizeEditWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                      model::Observable* source,
                                                                      model::Observer* originator) {
    if (id != model::pid::Length100mm_Text || originator == this || !source) {
        return;
    }
    const auto is = [source](const std::shared_ptr<model::Length100mm>& length) {
        return length && static_cast<model::Observable*>(length.get()) == source;
    };
    if (is(m_Width_100mm)) {
        setForSelfWidth(m_Width_100mm->getText());
        notifyForViewModelWidthChanged(true);
        onWidthChanged();
    }
    if (is(m_Height_100mm)) {
        setForSelfHeight(m_Height_100mm->getText());
        notifyForViewModelHeightChanged(true);
        onHeightChanged();
    }
    if (is(m_MinWidth_100mm)) {
        setForSelfMinWidth(m_MinWidth_100mm->getText());
        notifyForViewModelMinWidthChanged(true);
        onMinWidthChanged();
    }
    if (is(m_MaxWidth_100mm)) {
        setForSelfMaxWidth(m_MaxWidth_100mm->getText());
        notifyForViewModelMaxWidthChanged(true);
        onMaxWidthChanged();
    }
    if (is(m_MinHeight_100mm)) {
        setForSelfMinHeight(m_MinHeight_100mm->getText());
        notifyForViewModelMinHeightChanged(true);
        onMinHeightChanged();
    }
    if (is(m_MaxHeight_100mm)) {
        setForSelfMaxHeight(m_MaxHeight_100mm->getText());
        notifyForViewModelMaxHeightChanged(true);
        onMaxHeightChanged();
    }
}

} // namespace qmk::view_model
