// The generated part of the frame size edit dialog: the name, the width and
// the height of one custom frame size and their bounds, each length held and
// observed with its text mirrored in a text property (typed text goes to the
// length, the length's own re-formatting comes back), the unit taken over
// from the owning custom frame sizes dialog, the unit-dependent input
// settings, the range texts, the aspect-ratio lock and the result flag.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A length property P_100mm whose text is mirrored in the text property P.
#define QMK_GWE_LENGTH_(P)                                                                         \
public:                                                                                            \
    std::shared_ptr<model::Length100mm> get##P##_100mm() const {                                   \
        return m_##P##_100mm;                                                                      \
    }                                                                                              \
    void set##P##_100mm(std::shared_ptr<model::Length100mm> value) {                               \
        if (m_##P##_100mm != value) {                                                              \
            setFromObserver##P##_100mm(std::move(value), this, true);                              \
        }                                                                                          \
    }                                                                                              \
    void setForSelf##P##_100mm(std::shared_ptr<model::Length100mm> value) {                        \
        if (m_##P##_100mm) {                                                                       \
            m_##P##_100mm->removeObserver(this);                                                   \
        }                                                                                          \
        m_##P##_100mm = std::move(value);                                                          \
        if (m_##P##_100mm) {                                                                       \
            m_##P##_100mm->addObserver(this);                                                      \
            setForSelf##P(m_##P##_100mm->getText());                                               \
        } else {                                                                                   \
            setForSelf##P(std::string());                                                          \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P##_100mm(std::shared_ptr<model::Length100mm> value,             \
                                            model::Observer*, bool) {                              \
        setForSelf##P##_100mm(std::move(value));                                                   \
        notifyForViewModel##P##Changed(true);                                                      \
        on##P##Changed();                                                                          \
        on##P##_100mmChanged();                                                                    \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##_100mmChanged() {}                                                         \
    std::shared_ptr<model::Length100mm> m_##P##_100mm;                                             \
                                                                                                   \
private:

// The text property P of the length P_100mm: typed text goes to the length
// through setForObservableP.
#define QMK_GWE_LENGTH_TEXT_(P)                                                                    \
    QMK_PM_STORED_(std::string, P, , )                                                             \
    QMK_PM_VIEW_(P)                                                                                \
public:                                                                                            \
    void set##P(std::string value) {                                                               \
        if (m_##P != value) {                                                                      \
            setFromObserver##P(std::move(value), this, true);                                      \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(std::string value, model::Observer*, bool notifyView) {        \
        setForSelf##P(std::move(value));                                                           \
        if (notifyView) {                                                                          \
            notifyForViewModel##P##Changed(true);                                                  \
        }                                                                                          \
        setForObservable##P(m_##P);                                                                \
        on##P##Changed();                                                                          \
    }                                                                                              \
    virtual void setForObservable##P(const std::string& text) {                                    \
        if (m_##P##_100mm) {                                                                       \
            m_##P##_100mm->setFromObserverText(text, this);                                        \
        }                                                                                          \
    }                                                                                              \
                                                                                                   \
private:

namespace qmk::view_model {

class GWFrameSizeSettingWindowPresentationModel;

using GWFrameSizeRows = std::vector<std::shared_ptr<GWFrameSizeInfoPresentationModel>>;

class GWFrameSizeEditWindowPresentationModelBase : public WindowPresentationModel,
                                                   public model::Observer {
    QMK_PM_CLASS(GWFrameSizeEditWindowPresentationModelBase,
                 "GWFrameSizeEditWindowPresentationModel")
    QMK_PM_PROPERTY_NO_VIEW(GWFrameSizeRows, CustomFrameSizes)
    QMK_PM_PROPERTY_NO_VIEW(std::string, TargetCustomFrameSizeID)
    QMK_GWE_LENGTH_(Width)
    QMK_GWE_LENGTH_(Height)
    QMK_GWE_LENGTH_(MinWidth)
    QMK_GWE_LENGTH_(MaxWidth)
    QMK_GWE_LENGTH_(MinHeight)
    QMK_GWE_LENGTH_(MaxHeight)
    QMK_PM_PROPERTY(std::string, Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_GWE_LENGTH_TEXT_(Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_GWE_LENGTH_TEXT_(Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
    QMK_PM_PROPERTY(std::string, WidthRange)
    QMK_PM_PROPERTY(std::string, HeightRange)
    QMK_GWE_LENGTH_TEXT_(MinWidth)
    QMK_GWE_LENGTH_TEXT_(MaxWidth)
    QMK_GWE_LENGTH_TEXT_(MinHeight)
    QMK_GWE_LENGTH_TEXT_(MaxHeight)
    QMK_PM_PROPERTY(uint8_t, NumberOfDecimals, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfLength, 0)
    QMK_PM_PROPERTY_NO_VIEW(model::UnitType, UnitType, static_cast<model::UnitType>(0))
    QMK_PM_PROPERTY(bool, UseMilimeter, false)
    QMK_PM_FROM_VIEW_MODEL(UseMilimeter)
    QMK_PM_PROPERTY(bool, UseInch, false)
    QMK_PM_FROM_VIEW_MODEL(UseInch)
    QMK_PM_PROPERTY(std::string, Unit)
    QMK_PM_PROPERTY(bool, IsAspectRatioFixed, false)
    QMK_PM_FROM_VIEW_MODEL(IsAspectRatioFixed)
    QMK_PM_PROPERTY(bool, CanBeAspectRatioFixed, false)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsOK, false)
    QMK_PM_PROPERTY(std::string, IncrementConstant)

public:
    explicit GWFrameSizeEditWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    // The custom frame sizes dialog that opened this one: observed, the
    // source of the unit.
    std::shared_ptr<GWFrameSizeSettingWindowPresentationModel> getOwner() const {
        return owner_.lock();
    }
    void setOwner(const std::shared_ptr<GWFrameSizeSettingWindowPresentationModel>& owner);

    void ok() { onOk(); }
    void cancel() { onCancel(); }

    // The owner's unit and the texts of the held lengths, changed by
    // somebody else.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onOwnerChanged() {}
    virtual void onOk() {}
    virtual void onCancel() {}
    // The owner's unit, the two unit flags after it.
    void takeOverOwnersUnit();

private:
    std::weak_ptr<GWFrameSizeSettingWindowPresentationModel> owner_;
};

} // namespace qmk::view_model

#undef QMK_GWE_LENGTH_TEXT_
#undef QMK_GWE_LENGTH_
