// What surrounds a layout settings area in a test: the settings panel, the
// main window and the preview in one observable object over a real main
// model, with the preview angle a test turns (announced like the real ones)
// and a count of the left-click menu closings.
#pragma once

#include "qmk/core/document/MainModel.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaMainWindow.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaOwner.h"
#include "qmk/presentation/layout/ILayoutSettingsAreaPreviewArea.h"

#include <memory>

namespace qmk::view_model::layouttest {

class FakeAreaSurroundings : public model::Observable,
                             public ILayoutSettingsAreaOwner,
                             public ILayoutSettingsAreaMainWindow,
                             public ILayoutSettingsAreaPreviewArea,
                             public std::enable_shared_from_this<FakeAreaSurroundings> {
public:
    // Identifiers of the tests' own block.
    static constexpr model::PropertyId kOwnerChanged = static_cast<model::PropertyId>(90901);
    static constexpr model::PropertyId kModelChanged = static_cast<model::PropertyId>(90902);
    static constexpr model::PropertyId kPreviewChanged = static_cast<model::PropertyId>(90903);
    static constexpr model::PropertyId kAngleChanged = static_cast<model::PropertyId>(90904);

    explicit FakeAreaSurroundings(std::shared_ptr<model::MainModel> model)
        : model_(std::move(model)) {}

    void turnPreview(int32_t angle) {
        angle_ = angle;
        notifyPropertyChanged(kAngleChanged, this, nullptr);
    }
    void replaceModel(std::shared_ptr<model::MainModel> model) {
        model_ = std::move(model);
        notifyPropertyChanged(kModelChanged, this, nullptr);
    }
    int menuClosings() const { return menuClosings_; }
    uint32_t previewType = 0;

    model::Observable& getAreaOwnerObservable() override { return *this; }
    model::PropertyId getAreaOwnerOwnerChangedId() const override { return kOwnerChanged; }
    model::PropertyId getAreaOwnerModelChangedId() const override { return kModelChanged; }
    std::shared_ptr<model::MainModel> getAreaOwnerModel() const override { return model_; }
    std::shared_ptr<ILayoutSettingsAreaMainWindow> getAreaOwnerMainWindow() const override {
        return std::const_pointer_cast<FakeAreaSurroundings>(shared_from_this());
    }

    model::Observable& getAreaMainWindowObservable() override { return *this; }
    model::PropertyId getAreaMainWindowPreviewAreaChangedId() const override {
        return kPreviewChanged;
    }
    std::shared_ptr<ILayoutSettingsAreaPreviewArea> getAreaPreviewArea() const override {
        return std::const_pointer_cast<FakeAreaSurroundings>(shared_from_this());
    }
    uint32_t getAreaCurrentPreviewType() const override { return previewType; }

    model::Observable& getAreaPreviewObservable() override { return *this; }
    model::PropertyId getAreaPreviewUpsideAngleChangedId() const override { return kAngleChanged; }
    int32_t getAreaPreviewUpsideAngle() const override { return angle_; }
    void closeAreaPreviewLeftClickMenu() override { ++menuClosings_; }

private:
    std::shared_ptr<model::MainModel> model_;
    int32_t angle_ = 0;
    int menuClosings_ = 0;
};

} // namespace qmk::view_model::layouttest
