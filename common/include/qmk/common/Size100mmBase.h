// Stored properties of the editable size: two member lengths. Replacing a
// member is announced; a change inside a member only by the member itself.
#pragma once

#include "qmk/common/CommonPropertyIds.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/Property.h"

namespace qmk::model {

class Size100mmBase : public Observable {
    QMK_MODEL_BASE(Size100mmBase)
    QMK_CHILD(Length100mm, Width, Size100mm_Width)
    QMK_CHILD(Length100mm, Height, Size100mm_Height)

public:
    // A new default length (0, no sign) as width and as height, stored
    // without announcing.
    void initialize() override {
        setForSelfWidth(Length100mm::create());
        setForSelfHeight(Length100mm::create());
    }

public:
    Size100mmBase() = default;
    Size100mmBase(const Size100mmBase&) = default;
    Size100mmBase(Size100mmBase&&) = default;
    Size100mmBase& operator=(const Size100mmBase&) = default;
    Size100mmBase& operator=(Size100mmBase&&) = default;
    // Defined in the source file, which alone emits the class's virtual functions.
    ~Size100mmBase() override;
};

} // namespace qmk::model
