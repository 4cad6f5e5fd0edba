/*
 * Derives the tool bar's page text from the current page and the page total. A change of either
 * number rebuilds the text, such as 2/5, before the base class handles that number's own change. A
 * text equal to the held one is not announced.
 */
#include "qmk/ui/viewmodel/QMKToolBarAreaViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKToolBarAreaViewModelBase, QMKToolBarAreaViewModel)

void QMKToolBarAreaViewModel::setDisplayPageString(std::optional<std::string> text) {
    if (displayPageString_ && text && *displayPageString_ == *text) {
        return;
    }
    QMKObjectViewModel::willChangeValueForKey("displayPageString");
    displayPageString_ = std::move(text);
    QMKObjectViewModel::didChangeValueForKey("displayPageString");
}

void QMKToolBarAreaViewModel::didChangeValueForKey(std::string_view key) {
    if (key == "currentPageNum" || key == "totalPageCount") {
        setDisplayPageString(std::to_string(currentPageNum()) + "/" +
                             std::to_string(totalPageCount()));
    }
    QMKToolBarAreaViewModelBase::didChangeValueForKey(key);
}

} // namespace qmk::ui
