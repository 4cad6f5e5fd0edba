// One row of a paper size list: a paper size of the model shown through the
// owner's display-name formatter, an operation row (edit the custom sizes,
// the image's own size, fit to the paper, fit to the roll width, aspect
// ratio) or a title row. Owners make separator rows themselves.
#pragma once

#include "qmk/common/Size100mm.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModelBase.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::view_model {

class PaperSizeDataPresentationModel : public PaperSizeDataPresentationModelBase {
public:
    using DisplayNameFormatter = std::function<std::string(const PaperSizeDataPresentationModel&)>;

    // A paper-size row with nothing bound.
    static std::shared_ptr<PaperSizeDataPresentationModel> create();
    // An operation or title row with its identifier and display text; any
    // other type gets only its ItemType.
    static std::shared_ptr<PaperSizeDataPresentationModel>
    createOperationItem(PaperSizeItemType type);

    ~PaperSizeDataPresentationModel() override;

    void initialize() override;

    // Taken only by a paper-size row (false otherwise, the text unchanged);
    // a non-empty formatter sets DisplayName at once and after every change
    // of the name or the size.
    bool setDisplayNameFormatter(const DisplayNameFormatter& formatter);

    // The row's size; empty without a size or without both lengths.
    model::Size100mm fixedFormPaperSizeValue_100mm() const;
    // The row's name with its size in the display unit, the text
    // PrinterInfoUtility::makePaperSizeText gives for the name and
    // fixedFormPaperSizeValue_100mm(), without making that size.
    std::string paperSizeText() const;

protected:
    void onNameChanged() override;
    void onFixedFormPaperSize_100mmChanged() override;

private:
    void updateDisplayName();

    DisplayNameFormatter formatter_;
};

} // namespace qmk::view_model
