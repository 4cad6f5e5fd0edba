// Stored properties of the editable margin: four member lengths. Replacing a
// member is announced; a change inside a member only by the member itself.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class Margin100mmBase : public Observable {
    QMK_MODEL_BASE(Margin100mmBase)
    QMK_CHILD(Length100mm, Left, Margin100mm_Left)
    QMK_CHILD(Length100mm, Top, Margin100mm_Top)
    QMK_CHILD(Length100mm, Right, Margin100mm_Right)
    QMK_CHILD(Length100mm, Bottom, Margin100mm_Bottom)

public:
    // A new default length (0, no sign) in every member, stored without
    // announcing.
    void initialize() override {
        setForSelfLeft(Length100mm::create());
        setForSelfTop(Length100mm::create());
        setForSelfRight(Length100mm::create());
        setForSelfBottom(Length100mm::create());
    }

public:
    Margin100mmBase() = default;
    Margin100mmBase(const Margin100mmBase&) = default;
    Margin100mmBase(Margin100mmBase&&) = default;
    Margin100mmBase& operator=(const Margin100mmBase&) = default;
    Margin100mmBase& operator=(Margin100mmBase&&) = default;
    // Defined in the source file, which alone emits the class's virtual functions.
    ~Margin100mmBase() override;
};

} // namespace qmk::model
