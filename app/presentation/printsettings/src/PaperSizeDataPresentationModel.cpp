/*
 * Represents one row of a paper size list, either a real size or an operation such as fitting to
 * the roll width. Operation rows get a fixed id and a text from the string resources when they are
 * created. Size rows can be given a formatter, which builds the display name from the row and runs
 * again whenever the name or the fixed-form size changes.
 */
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

namespace qmk::view_model {

namespace {

constexpr const char* OPERATION_ITEM_ID_EDIT_SIZE = "operation_id_setting";
constexpr const char* OPERATION_ITEM_ID_ORIGINAL_SIZE = "operation_id_original";
constexpr const char* OPERATION_ITEM_ID_PAPER_SIZE_FIT = "operation_id_fitPaper";
constexpr const char* OPERATION_ITEM_ID_ROLL_PAPER_FIT = "operation_id_fitRoll";
constexpr const char* OPERATION_ITEM_NAME_EDIT_SIZE_ID = "IDS_MAIN_LCLICKMENU_CUSTOM_SIZE";
constexpr const char* OPERATION_ITEM_NAME_ORIGINAL_SIZE_ID = "IDS_MAIN_LAYOUT_IMAGESIZE";
constexpr const char* OPERATION_ITEM_NAME_PAPER_SIZE_FIT_ID =
    "IDS_MAIN_LCLICKMENU_FIT_TO_PAPER_SIZE";
constexpr const char* OPERATION_ITEM_NAME_ROLL_PAPER_FIT_ID =
    "IDS_MAIN_LCLICKMENU_FIT_TO_ROLLPAPER_WIDTH";
constexpr const char* OPERATION_ITEM_NAME_ASPECT_RATIO_ID = "IDS_MAIN_LCLICKMENU_ASPECT_RATIO_ID";
constexpr const char* OPERATION_ITEM_NAME_TITLE_ID = "IDS_CUSTOMPAPERSETTINGS_TABLE_PAPERSIZE";

} // namespace

std::shared_ptr<PaperSizeDataPresentationModel> PaperSizeDataPresentationModel::create() {
    return qmk::createInstance<PaperSizeDataPresentationModel,
                               PaperSizeDataPresentationModelBase>();
}

std::shared_ptr<PaperSizeDataPresentationModel>
PaperSizeDataPresentationModel::createOperationItem(PaperSizeItemType type) {
    auto row = create();
    // initialize() marks a row as PaperSize, so the requested type is written over it here.
    // FitRollPaperWidth, for example, then gets the id "operation_id_fitRoll" and the text stored
    // under IDS_MAIN_LCLICKMENU_FIT_TO_ROLLPAPER_WIDTH.
    row->setItemType(type);
    const char* id = nullptr;
    const char* key = nullptr;
    switch (type) {
    case PaperSizeItemType::EditSize:
        id = OPERATION_ITEM_ID_EDIT_SIZE;
        key = OPERATION_ITEM_NAME_EDIT_SIZE_ID;
        break;
    case PaperSizeItemType::OriginalSize:
        id = OPERATION_ITEM_ID_ORIGINAL_SIZE;
        key = OPERATION_ITEM_NAME_ORIGINAL_SIZE_ID;
        break;
    case PaperSizeItemType::FitPaperSize:
        id = OPERATION_ITEM_ID_PAPER_SIZE_FIT;
        key = OPERATION_ITEM_NAME_PAPER_SIZE_FIT_ID;
        break;
    case PaperSizeItemType::FitRollPaperWidth:
        id = OPERATION_ITEM_ID_ROLL_PAPER_FIT;
        key = OPERATION_ITEM_NAME_ROLL_PAPER_FIT_ID;
        break;
    case PaperSizeItemType::AspectRatio:
        // The resource key doubles as the row's id here.
        id = OPERATION_ITEM_NAME_ASPECT_RATIO_ID;
        key = OPERATION_ITEM_NAME_ASPECT_RATIO_ID;
        break;
    case PaperSizeItemType::Title:
        // A title is only a caption: id stays null, so setId is skipped below.
        key = OPERATION_ITEM_NAME_TITLE_ID;
        break;
    default:
        // Leaving here keeps the null key away from getString; the row carries nothing but its
        // type.
        return row;
    }
    if (id) {
        row->setId(id);
    }
    row->setDisplayName(model::ResourceManager::getString(key));
    return row;
}

PaperSizeDataPresentationModel::~PaperSizeDataPresentationModel() {
    formatter_ = nullptr;
}

void PaperSizeDataPresentationModel::initialize() {
    PaperSizeDataPresentationModelBase::initialize();
    setItemType(PaperSizeItemType::PaperSize);
}

// Operation rows are refused with false, which protects their resource text. Otherwise the
// formatter runs at once, so the row should already hold its name and size. An empty formatter is
// accepted too; it ends the updates and leaves the last text standing.
bool PaperSizeDataPresentationModel::setDisplayNameFormatter(
    const DisplayNameFormatter& formatter) {
    if (getItemType() != PaperSizeItemType::PaperSize) {
        return false;
    }
    formatter_ = formatter;
    updateDisplayName();
    return true;
}

// Gives an empty size when the size or either side is missing, so callers have to test the sides
// before they dereference them.
model::Size100mm PaperSizeDataPresentationModel::fixedFormPaperSizeValue_100mm() const {
    const auto size = getFixedFormPaperSize_100mm();
    if (!size || !size->getWidth() || !size->getHeight()) {
        return model::Size100mm();
    }
    return model::Size100mm(size->getWidth()->getValue(), size->getHeight()->getValue());
}

std::string PaperSizeDataPresentationModel::paperSizeText() const {
    const auto size = getFixedFormPaperSize_100mm();
    if (!size || !size->getWidth() || !size->getHeight()) {
        // The name is still formatted, with an empty size in place of the two numbers.
        return common::PrinterInfoUtility::makePaperSizeText(getName(), model::Size100mm());
    }
    return common::PrinterInfoUtility::makePaperSizeText(getName(), size->getWidth()->getValue(),
                                                         size->getHeight()->getValue());
}

void PaperSizeDataPresentationModel::onNameChanged() {
    updateDisplayName();
}

void PaperSizeDataPresentationModel::onFixedFormPaperSize_100mmChanged() {
    updateDisplayName();
}

void PaperSizeDataPresentationModel::updateDisplayName() {
    // Rows without a formatter keep the display name they were given, such as the text of an
    // operation row.
    if (formatter_) {
        setDisplayName(formatter_(*this));
    }
}

} // namespace qmk::view_model
