// The properties of an area that mirrors the model objects of its binding
// chain (owner → main model → the objects it shows), as the print settings
// and colour management areas do.
//
// QMK_PM_CHAIN_MIRROR_(T, P): a value mirrored from a model object: stored,
// the user interface's callback when asked, the write-back to the model object
// (setForObservable##P, which the class defines), then the hook.
// QMK_PM_CHAIN_MIRROR_NO_VIEW_(T, P): the same without a callback.
// QMK_PM_CHAIN_OBJECT_(C, P): a model object of the chain, held weakly; the
// class defines setFromObserver##P and setForSelf##P.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"

#define QMK_PM_CHAIN_MIRRORED_(T, P, VIEW, UI_STEP)                                                \
    QMK_PM_STORED_(T, P, , )                                                                       \
    VIEW public : void set##P(T value) {                                                           \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), qmkOwnObserver(), true);                          \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(T value, ::qmk::model::Observer* originator,                   \
                                    [[maybe_unused]] bool notifyView) {                            \
        setForSelf##P(std::move(value));                                                           \
        UI_STEP                                                                                    \
        setForObservable##P(m_##P, originator);                                                    \
        on##P##Changed();                                                                          \
    }                                                                                              \
    virtual void setForObservable##P(T value, ::qmk::model::Observer* originator);                 \
                                                                                                   \
private:

#define QMK_PM_CHAIN_MIRROR_(T, P) QMK_PM_CHAIN_MIRRORED_(T, P, QMK_PM_VIEW_(P), QMK_PM_UI_STEP_(P))
#define QMK_PM_CHAIN_MIRROR_NO_VIEW_(T, P) QMK_PM_CHAIN_MIRRORED_(T, P, , )

#define QMK_PM_CHAIN_OBJECT_(C, P)                                                                 \
public:                                                                                            \
    std::shared_ptr<C> get##P() const {                                                            \
        return m_##P.lock();                                                                       \
    }                                                                                              \
    void set##P(const std::shared_ptr<C>& value) {                                                 \
        if (value != m_##P.lock()) {                                                               \
            setFromObserver##P(value, qmkOwnObserver(), true);                                     \
        }                                                                                          \
    }                                                                                              \
    virtual void setFromObserver##P(const std::shared_ptr<C>& value,                               \
                                    ::qmk::model::Observer* originator, bool notifyView);          \
    void setForSelf##P(const std::shared_ptr<C>& value);                                           \
                                                                                                   \
protected:                                                                                         \
    virtual void on##P##Changed() {}                                                               \
    std::weak_ptr<C> m_##P;                                                                        \
                                                                                                   \
private:
