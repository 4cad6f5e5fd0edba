// What the tool bar and the thumbnail strip need of their owner, the main
// window: the main model it follows, its current layout category, the
// observable that announces their replacement, the window messages are
// shown over, and the import of dropped image files. The main window implements it; the areas hold
// it weakly.
#pragma once

#include "qmk/common/PropertyId.h"

#include <memory>

namespace qmk::model {
class MainModel;
class Observable;
} // namespace qmk::model

namespace qmk::view_model {

class DragEventDataPresentationModel;
class PreviewAreaPresentationModel;
class TypeInfoPresentationModel;
class VisualPresentationModel;

class IToolBarAreaOwner {
public:
    // The identifiers under which the owner announces a new main model and a
    // new current layout category.
    static constexpr model::PropertyId kModelId = static_cast<model::PropertyId>(446);
    static constexpr model::PropertyId kCurrentTypeId = static_cast<model::PropertyId>(427);
    // The identifier under which the owner announces a new preview area.
    static constexpr model::PropertyId kPreviewAreaId = static_cast<model::PropertyId>(455);

    virtual ~IToolBarAreaOwner() = default;

    // The main model; announced as the main window's Model.
    virtual std::shared_ptr<model::MainModel> ownerModel() const = 0;
    // The current layout category; announced as the main window's CurrentType.
    virtual std::shared_ptr<TypeInfoPresentationModel> ownerCurrentType() const = 0;
    // What announces the two above.
    virtual model::Observable* ownerObservable() = 0;
    // The parent of the messages the areas show.
    virtual VisualPresentationModel* ownerVisual() = 0;
    // Imports the payload's image files, without its drop position, when it
    // carries files and image files may be opened now; leaves its Effects.
    virtual void
    acceptDropImageFile(const std::shared_ptr<DragEventDataPresentationModel>& data) = 0;
    // The preview the tool bar zooms and turns; none by default.
    virtual std::shared_ptr<PreviewAreaPresentationModel> ownerPreviewArea() const {
        return nullptr;
    }
};

} // namespace qmk::view_model
