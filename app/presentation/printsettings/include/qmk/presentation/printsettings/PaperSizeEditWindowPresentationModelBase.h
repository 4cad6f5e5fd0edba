// The generated part of the paper size edit window: the name, the width and
// the height of one custom paper size and their allowed limits, each length
// bound to a model length whose text the window mirrors (the user's typing
// goes to the length at once, the length's own re-formatting comes back),
// the unit-dependent input settings, the range texts and the result flag.
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/UnitType.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A length property P_100mm whose text is mirrored in the text property P.
#define QMK_PSE_LENGTH_(P)                                                                         \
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

// The text property P of the length P_100mm: typed text goes to the length.
#define QMK_PSE_LENGTH_TEXT_(P)                                                                    \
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
        if (m_##P##_100mm) {                                                                       \
            m_##P##_100mm->setFromObserverText(m_##P, this);                                       \
        }                                                                                          \
        on##P##Changed();                                                                          \
    }                                                                                              \
                                                                                                   \
private:

namespace qmk::view_model {

using PaperSizeRows = std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;

class PaperSizeEditWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer {
    QMK_PM_CLASS(PaperSizeEditWindowPresentationModelBase, "PaperSizeEditWindowPresentationModel")
    QMK_PM_PROPERTY_NO_VIEW(PaperSizeRows, CustomPaperSizes)
    QMK_PM_PROPERTY_NO_VIEW(std::string, TargetCustomPaperSizeID)
    QMK_PSE_LENGTH_(Width)
    QMK_PSE_LENGTH_(Height)
    QMK_PSE_LENGTH_(MinWidth)
    QMK_PSE_LENGTH_(MaxWidth)
    QMK_PSE_LENGTH_(MinHeight)
    QMK_PSE_LENGTH_(MaxHeight)
    QMK_PM_PROPERTY(std::string, Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PSE_LENGTH_TEXT_(Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PSE_LENGTH_TEXT_(Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
    QMK_PM_PROPERTY(std::string, WidthRange)
    QMK_PM_PROPERTY(std::string, HeightRange)
    QMK_PSE_LENGTH_TEXT_(MinWidth)
    QMK_PSE_LENGTH_TEXT_(MaxWidth)
    QMK_PSE_LENGTH_TEXT_(MinHeight)
    QMK_PSE_LENGTH_TEXT_(MaxHeight)
    QMK_PM_PROPERTY(uint8_t, NumberOfDecimals, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfName, 0)
    QMK_PM_PROPERTY(uint8_t, MaxLengthOfLength, 0)
    QMK_PM_PROPERTY_NO_VIEW(model::UnitType, UnitType, static_cast<model::UnitType>(0))
    QMK_PM_PROPERTY(bool, IsMetric, true)
    QMK_PM_PROPERTY(std::string, Unit)
    QMK_PM_PROPERTY_NO_VIEW(bool, IsOK, false)
    QMK_PM_PROPERTY(std::string, IncrementConstant)

public:
    explicit PaperSizeEditWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    void ok() { onOk(); }
    void cancel() { onCancel(); }

    // Only the text of a bound length, changed by somebody else.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onOk() {}
    virtual void onCancel() {}
};

} // namespace qmk::view_model

#undef QMK_PSE_LENGTH_TEXT_
#undef QMK_PSE_LENGTH_
