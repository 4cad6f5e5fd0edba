// The cursor a window wants shown. Only the window's own presentation model
// observes it (announced as MouseCursorPresentationModel_MouseCursorType), so
// it has no user-interface callbacks; an equal value is not announced again.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/preview/MouseCursorTypes.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"

namespace qmk::view_model {

class MouseCursorPresentationModelBase : public ObjectPresentationModel,
                                         public model::Observable,
                                         public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(MouseCursorPresentationModelBase)
    QMK_PM_STORED_(MouseCursorTypeID, MouseCursorType,
                   QMK_PM_ANNOUNCE_(MouseCursorPresentationModel_MouseCursorType),
                   MouseCursorTypeID::None)
    QMK_PM_SETTERS_(MouseCursorTypeID, MouseCursorType, , )

public:
    void initialize() override {}
    // Observes nothing.
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}
};

} // namespace qmk::view_model
