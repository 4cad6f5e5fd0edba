/*
 * Lets the user mark and remove printers in a list of copies, so the rows passed in keep their
 * marks and the caller's list keeps its entries. On OK the outcome is judged against the initial
 * list, and getTargetPrinterIdList works out which printers are gone.
 */
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"

#include <algorithm>

namespace qmk::view_model {

std::shared_ptr<PrinterRemoveWindowPresentationModel>
PrinterRemoveWindowPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrinterRemoveWindowPresentationModel,
                               PrinterRemoveWindowPresentationModelBase>(parent);
}

std::shared_ptr<PrinterRemoveWindowPresentationModel> PrinterRemoveWindowPresentationModel::create(
    VisualPresentationModel* parent,
    const std::vector<std::shared_ptr<PrinterInfoPresentationModel>>& registered) {
    auto window = create(parent);
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> copies;
    for (const auto& entry : registered) {
        // Empty entries get no copy, so later code can use the rows without a null check.
        if (entry) {
            copies.push_back(PrinterInfoPresentationModel::create(
                entry->getPrinterId(), entry->getName(), entry->getConnectionName(),
                entry->getSerialNo()));
            // The list shows the printer as the main window does.
            copies.back()->setDisplayName(entry->getDisplayName());
        }
    }
    window->setPrinters(std::move(copies));
    window->initialPrinters_ = registered;
    window->onUpdateCanDelete();
    return window;
}

void PrinterRemoveWindowPresentationModel::onUpdateCanDelete() {
    const auto printers = getPrinters();
    const auto marked = std::count_if(printers.begin(), printers.end(),
                                      [](const auto& entry) { return entry->getIsTarget(); });
    // Something must be marked, but not everything: with 3 printers, 1 or 2 marks allow deletion,
    // while 0 or 3 do not. At least one printer therefore stays.
    setCanDelete(marked >= 1 && static_cast<size_t>(marked) < printers.size());
}

void PrinterRemoveWindowPresentationModel::onRemoveItems() {
    auto printers = getPrinters();
    printers.erase(std::remove_if(printers.begin(), printers.end(),
                                  [](const auto& entry) { return entry->getIsTarget(); }),
                   printers.end());
    setPrinters(std::move(printers));
    // The marked rows are gone, so the count is 0 and deletion is disabled until another row is
    // marked.
    onUpdateCanDelete();
}

void PrinterRemoveWindowPresentationModel::onOk() {
    // Pressing OK with the list at its initial length reports no success, just like a cancel.
    isSuccess_ = getPrinters().size() != initialPrinters_.size();
    close();
}

void PrinterRemoveWindowPresentationModel::onCancel() {
    isSuccess_ = false;
    close();
}

bool PrinterRemoveWindowPresentationModel::onWindowClose() {
    // Closing the window discards the removals as onCancel does, but without calling close()
    // again.
    isSuccess_ = false;
    return false;
}

std::vector<int> PrinterRemoveWindowPresentationModel::getTargetPrinterIdList() const {
    const auto printers = getPrinters();
    std::vector<int> indexes;
    if (printers.size() == initialPrinters_.size() || initialPrinters_.empty()) {
        return indexes;
    }
    // Copies are matched to the initial entries by printer index, not by row. With initial indexes
    // 4, 7, 9 and rows 4, 9 left, the result is 7. Entries without an id cannot be matched and are
    // left out.
    for (const auto& initial : initialPrinters_) {
        const auto id = initial ? initial->getPrinterId() : nullptr;
        if (!id) {
            continue;
        }
        const auto index = id->getIndex();
        const bool kept = std::any_of(printers.begin(), printers.end(), [&](const auto& entry) {
            const auto other = entry->getPrinterId();
            return other && other->getIndex() == index;
        });
        if (!kept) {
            indexes.push_back(static_cast<int>(index));
        }
    }
    return indexes;
}

} // namespace qmk::view_model
