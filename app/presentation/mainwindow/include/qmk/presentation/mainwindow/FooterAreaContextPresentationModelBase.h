// The generated part of the footer area: the layout information or the
// gallery-wrap frame set it follows (held weakly, one at a time), whether
// either can be printed, and IsPrintEnable, the only value it announces. No
// view model mirrors it; only the main window reads it.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/mainwindow/MainWindowPropertyIds.h"

#include <memory>

namespace qmk::model {
// Forward declarations are enough here, as the class only holds and passes pointers to these
// types. Code that calls into them needs their own headers.
class GWFrameSet;
class LayoutInfo;
} // namespace qmk::model

namespace qmk::view_model {

// Two inputs, each with its own flag, stand behind one announced result. The setters and the
// receivers bring changes in, and the on...Changed hooks let the derived class react to them.
class FooterAreaContextPresentationModelBase : public ObjectPresentationModel,
                                               public model::Observable,
                                               public model::Observer {
    QMK_PM_UNMIRRORED_CLASS(FooterAreaContextPresentationModelBase)

public:
    ~FooterAreaContextPresentationModelBase() override;

    // Null when nothing is followed or the layout information has been destroyed, so callers must
    // check the result. The returned pointer keeps the object alive while they use it.
    std::shared_ptr<model::LayoutInfo> getLayoutInfo() const { return m_LayoutInfo.lock(); }
    void setLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    virtual void setFromObserverLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info,
                                           model::Observer* originator);
    void setForSelfLayoutInfo(const std::shared_ptr<model::LayoutInfo>& info);
    // The originator is ignored: this only runs the hook, and no observer is told. The frame set
    // and the two inner flags work the same way.
    void notifyLayoutInfoChanged(model::Observer*) { onLayoutInfoChanged(); }

    std::shared_ptr<model::GWFrameSet> getGwFrameSet() const { return m_GwFrameSet.lock(); }
    void setGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);
    virtual void setFromObserverGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet,
                                           model::Observer* originator);
    void setForSelfGwFrameSet(const std::shared_ptr<model::GWFrameSet>& frameSet);
    void notifyGwFrameSetChanged(model::Observer*) { onGwFrameSetChanged(); }

    bool getIsPrintEnable() const { return m_IsPrintEnable; }
    void setIsPrintEnable(bool value);
    virtual void setFromObserverIsPrintEnable(bool value, model::Observer* originator);
    // Stores the value and nothing else. Observers hear of it only through
    // notifyIsPrintEnableChanged, which takes the originator for that reason.
    void setForSelfIsPrintEnable(bool value) { m_IsPrintEnable = value; }
    void notifyIsPrintEnableChanged(model::Observer* originator);

    bool getIsDefaultPrintEnable() const { return m_IsDefaultPrintEnable; }
    // Storing true here leaves m_IsPrintEnable as it was; the hook that can act on it runs only
    // when notifyIsDefaultPrintEnableChanged is called afterwards.
    void setForSelfIsDefaultPrintEnable(bool value) { m_IsDefaultPrintEnable = value; }
    void notifyIsDefaultPrintEnableChanged() { onIsDefaultPrintEnableChanged(); }

    bool getIsGWPrintEnable() const { return m_IsGWPrintEnable; }
    void setForSelfIsGWPrintEnable(bool value) { m_IsGWPrintEnable = value; }
    void notifyIsGWPrintEnableChanged() { onIsGWPrintEnableChanged(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // The hooks are empty rather than pure, so a derived class overrides just those it needs.
    virtual void onLayoutInfoChanged() {}
    virtual void onGwFrameSetChanged() {}
    virtual void onIsPrintEnableChanged() {}
    virtual void onIsDefaultPrintEnableChanged() {}
    virtual void onIsGWPrintEnableChanged() {}

private:
    // What the followed layout information's and frame set's announcements
    // do.
    QMK_PM_RECEIVERS()

    std::weak_ptr<model::LayoutInfo> m_LayoutInfo;
    // Weak, so following a frame set does not prolong its life; the owner elsewhere decides when
    // it goes.
    std::weak_ptr<model::GWFrameSet> m_GwFrameSet;
    // All three flags start false, so printing stays disabled until one of them is set.
    bool m_IsPrintEnable = false;
    bool m_IsDefaultPrintEnable = false;
    bool m_IsGWPrintEnable = false;
};

} // namespace qmk::view_model
