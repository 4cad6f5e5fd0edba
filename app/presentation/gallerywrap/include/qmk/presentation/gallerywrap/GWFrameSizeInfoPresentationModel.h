// One row of a gallery-wrap frame size list: a frame size of the model shown
// through an exchangeable display-name formatter (by default its name), the
// command row that opens the custom frame sizes dialog, or a separator.
#pragma once

#include "qmk/common/UnitType.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModelBase.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::view_model {

class GWFrameSizeInfoPresentationModel : public GWFrameSizeInfoPresentationModelBase {
public:
    using DisplayNameFormatter =
        std::function<std::string(const GWFrameSizeInfoPresentationModel&)>;

    GWFrameSizeInfoPresentationModel();
    ~GWFrameSizeInfoPresentationModel() override;

    // A data row with nothing bound, showing its name.
    static std::shared_ptr<GWFrameSizeInfoPresentationModel> create();
    // A data row with this formatter (an empty one keeps the name).
    static std::shared_ptr<GWFrameSizeInfoPresentationModel>
    createDataItem(const DisplayNameFormatter& formatter);
    // The command row or a separator; empty for a data row.
    static std::shared_ptr<GWFrameSizeInfoPresentationModel>
    createOperationItem(GWFrameSizeItemType type);

    // Only a data row takes a formatter, and only a non-empty one; the
    // display text is made at once.
    bool setDisplayNameFormatter(const DisplayNameFormatter& formatter);
    // The bound size shows its lengths in the unit; nothing without a size.
    void setUnitType(model::UnitType unit);
    void updateDisplayName();

protected:
    void onNameChanged() override;
    void onSize_100mmChanged() override;

private:
    DisplayNameFormatter formatter_;
};

} // namespace qmk::view_model
