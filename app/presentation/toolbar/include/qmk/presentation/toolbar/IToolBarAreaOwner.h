// What the tool bar and the thumbnail strip need of their owner, the main
// window: the main model it follows, its current layout category, the
// observable that announces their replacement and the window messages are
// shown over. The main window implements it; the areas hold it weakly.
#pragma once

#include "qmk/mediator/MainModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/framework/VisualPresentationModel.h"

#include <memory>

namespace qmk::view_model {

class IToolBarAreaOwner {
public:
    // The identifiers under which the owner announces a new main model and a
    // new current layout category.
    static constexpr model::PropertyId kModelId = static_cast<model::PropertyId>(446);
    static constexpr model::PropertyId kCurrentTypeId = static_cast<model::PropertyId>(427);

    virtual ~IToolBarAreaOwner() = default;

    // The main model; announced as the main window's Model.
    virtual std::shared_ptr<model::MainModel> ownerModel() const = 0;
    // The current layout category; announced as the main window's CurrentType.
    virtual std::shared_ptr<TypeInfoPresentationModel> ownerCurrentType() const = 0;
    // What announces the two above.
    virtual model::Observable* ownerObservable() = 0;
    // The parent of the messages the areas show.
    virtual VisualPresentationModel* ownerVisual() = 0;
};

} // namespace qmk::view_model
