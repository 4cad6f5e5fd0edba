// The generated part of the layout settings area's state handler: the chain
// it follows through its owner, the layout settings area (main model →
// printer → print setting → current paper source; main model → layout →
// layout setting; main model → layout category), and the five inputs the
// area's visible controls depend on. It tells no observer and has no
// user-interface counterpart; every binding is weak and observed.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::model {
// Forward declarations are enough here, because shared_ptr and weak_ptr members and their lock()
// calls compile with incomplete types; code that calls into these objects needs their full
// headers.
class InputBin;
class Layout;
class LayoutCategoryType;
class LayoutSetting;
class MainModel;
class PrintSetting;
class Printer;
} // namespace qmk::model

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel;
class LayoutSettingsAreaVisibilityPresentationModel;
class PositionTypePresentationModel;
class TypeInfoPresentationModel;

// Tracks a chain of model objects reached from the owning area and caches the inputs that decide
// which controls show. Changes arrive through recievePropertyChanged or the setters, and the
// protected hooks hand them to a derived class, which overrides the ones it cares about. Links to
// bound objects are weak, so this object does not keep the area or the model alive; the two type
// values are held strongly.
class LayoutSettingsAreaStateHandlerPresentationModelBase : public ObjectPresentationModel,
                                                            public model::Observable,
                                                            public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(LayoutSettingsAreaStateHandlerPresentationModelBase)

public:
    using Area = LayoutSettingsAreaPresentationModel;
    using Visibilities = LayoutSettingsAreaVisibilityPresentationModel;

    // Null before an owner is bound and again once the area is destroyed. The same holds for every
    // getter here that locks a weak pointer, so keep the returned pointer for as long as the
    // object is used and test it first.
    std::shared_ptr<Area> getOwner() const { return owner_.lock(); }
    std::shared_ptr<model::MainModel> getModel() const { return model_.lock(); }
    std::shared_ptr<model::Printer> getPrinter() const { return printer_.lock(); }
    std::shared_ptr<model::PrintSetting> getPrintSetting() const { return printSetting_.lock(); }
    std::shared_ptr<model::Layout> getLayout() const { return layout_.lock(); }
    std::shared_ptr<model::LayoutSetting> getLayoutSetting() const { return layoutSetting_.lock(); }
    std::shared_ptr<model::LayoutCategoryType> getLayoutCategoryType() const {
        return layoutCategoryType_.lock();
    }
    // Returns the strongly held value, so unlike the locked links it cannot expire between two
    // calls; it is null until a value has been stored.
    std::shared_ptr<TypeInfoPresentationModel> getCurrentLayoutCategoryType() const {
        return currentLayoutCategoryType_;
    }
    std::shared_ptr<PositionTypePresentationModel> getCurrentImagePositionType() const {
        return currentImagePositionType_;
    }
    // False also before any printer is bound, so false alone does not prove that a printer without
    // roll paper is present.
    bool getHasRollPaper() const { return hasRollPaper_; }
    bool getIsBorderlessLayout() const { return isBorderlessLayout_; }
    std::shared_ptr<model::InputBin> getCurrentInputBin() const { return currentInputBin_.lock(); }
    std::shared_ptr<Visibilities> getVisibilities() const { return visibilities_.lock(); }

    // Binds the owner and everything found through it.
    void setOwner(const std::shared_ptr<Area>& owner);
    void setModel(const std::shared_ptr<model::MainModel>& model);

    // The setFromObserver variants are virtual and carry an originator, so a derived class can
    // step in at each link of the chain. The setForSelf variants take no originator and are not
    // virtual.
    virtual void setFromObserverOwner(const std::shared_ptr<Area>& owner,
                                      model::Observer* originator);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator);
    virtual void setFromObserverPrinter(const std::shared_ptr<model::Printer>& printer,
                                        model::Observer* originator);
    virtual void setFromObserverPrintSetting(const std::shared_ptr<model::PrintSetting>& setting,
                                             model::Observer* originator);
    virtual void setFromObserverLayout(const std::shared_ptr<model::Layout>& layout,
                                       model::Observer* originator);
    virtual void setFromObserverLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting,
                                              model::Observer* originator);
    virtual void
    setFromObserverLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type,
                                      model::Observer* originator);

    void setForSelfOwner(const std::shared_ptr<Area>& owner);
    void setForSelfModel(const std::shared_ptr<model::MainModel>& model);
    void setForSelfPrinter(const std::shared_ptr<model::Printer>& printer);
    void setForSelfPrintSetting(const std::shared_ptr<model::PrintSetting>& setting);
    void setForSelfLayout(const std::shared_ptr<model::Layout>& layout);
    void setForSelfLayoutSetting(const std::shared_ptr<model::LayoutSetting>& setting);
    void setForSelfLayoutCategoryType(const std::shared_ptr<model::LayoutCategoryType>& type);
    // The paper source and the visibility object have just this form of setter; there is no
    // virtual variant with an originator to override for them.
    void setForSelfCurrentInputBin(const std::shared_ptr<model::InputBin>& inputBin);
    void setForSelfVisibilities(const std::shared_ptr<Visibilities>& visibilities);

    // The spelling has to match the inherited virtual function; correcting it here alone would
    // fail to compile because of override.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // Hooks do nothing by default, so a derived class overrides just those it needs. Virtual calls
    // made while this base is being constructed would reach these empty bodies, so binding has to
    // wait until the derived object is complete.
    virtual void onOwnerChanged() {}
    virtual void onModelChanged() {}
    virtual void onPrinterChanged() {}
    virtual void onPrintSettingChanged() {}
    virtual void onLayoutChanged() {}
    virtual void onLayoutSettingChanged() {}
    virtual void onLayoutCategoryTypeChanged() {}
    // This hook and the four after it are the ones the derived state handler turns into
    // requestRefresh. Each call is its own request: if a change of printer reports both roll paper
    // and paper source, the refresh is requested twice.
    virtual void onCurrentLayoutCategoryTypeChanged() {}
    virtual void onCurrentImagePositionTypeChanged() {}
    virtual void onHasRollPaperChanged() {}
    virtual void onIsBorderlessLayoutChanged() {}
    virtual void onCurrentInputBinChanged() {}
    // The derived state handler does not override this one, so a newly bound visibility object
    // does not request a refresh through this hook.
    virtual void onVisibilitiesChanged() {}

private:
    void rereadCurrentLayoutCategoryType();
    void rereadCurrentImagePositionType();
    void notifyModelHooks();
    void notifyPrinterHooks();
    void notifyPrintSettingHooks();
    void notifyLayoutHooks();
    void notifyLayoutSettingHooks();
    void notifyLayoutCategoryTypeHooks();

    // Weak, so an area that owns this handler does not form a reference cycle with it.
    std::weak_ptr<Area> owner_;
    std::weak_ptr<model::MainModel> model_;
    std::weak_ptr<model::Printer> printer_;
    std::weak_ptr<model::PrintSetting> printSetting_;
    std::weak_ptr<model::Layout> layout_;
    std::weak_ptr<model::LayoutSetting> layoutSetting_;
    std::weak_ptr<model::LayoutCategoryType> layoutCategoryType_;
    // These two are shared rather than weak, so the values stay readable even if nobody else holds
    // them.
    std::shared_ptr<TypeInfoPresentationModel> currentLayoutCategoryType_;
    std::shared_ptr<PositionTypePresentationModel> currentImagePositionType_;
    bool hasRollPaper_ = false;
    bool isBorderlessLayout_ = false;
    // An expired paper source reads as null, the same as one that was never set.
    std::weak_ptr<model::InputBin> currentInputBin_;
    std::weak_ptr<Visibilities> visibilities_;
    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
