// An observable point of doubles (preview and drawing coordinates).
#pragma once

#include "qmk/common/PointDoubleBase.h"
#include "qmk/common/PointValue.h"

#include <memory>

namespace qmk::model {

// Adds constructors and shared-pointer factories to the stored X and Y, and converts to and from
// the plain PointValue.
class PointDouble : public PointDoubleBase {
public:
    PointDouble() = default;
    PointDouble(double x, double y);
    // Explicit, so that a plain value is not silently turned into an observable object.
    explicit PointDouble(const common::PointValue<double>& value);
    ~PointDouble() override;

    static std::shared_ptr<PointDouble> create();
    static std::shared_ptr<PointDouble> create(const PointDouble& other);
    static std::shared_ptr<PointDouble> create(double x, double y);

    common::PointValue<double> getValue() const { return {getX(), getY()}; }
};

} // namespace qmk::model
