// An observable margin of 32-bit integers: the distances to four edges.
#pragma once

#include "qmk/common/MarginBase.h"

#include <memory>

namespace qmk::model {

class Margin : public MarginBase {
public:
    Margin() = default;
    Margin(int32_t left, int32_t top, int32_t right, int32_t bottom);
    ~Margin() override;

    static std::shared_ptr<Margin> create();
    static std::shared_ptr<Margin> create(int32_t left, int32_t top, int32_t right, int32_t bottom);
    static std::shared_ptr<Margin> create(const Margin& other);
};

} // namespace qmk::model
