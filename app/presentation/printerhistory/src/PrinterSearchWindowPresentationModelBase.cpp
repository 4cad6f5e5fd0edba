/*
 * Keeps a search window's fields in step with two shared objects, the search manager and the
 * search setting. Each setter moves the subscription to the new object, refills the fields that
 * depend on it, tells the view and then runs the change hooks. The receivers do the same for a
 * single announced property. Found printers pass through entriesOfFound, which remembers the
 * record made for each one in foundRecords_.
 */
#include "qmk/presentation/printerhistory/PrinterSearchWindowPresentationModelBase.h"

#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/printsettings/PrinterInfoConverter.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrinterSearchWindowPresentationModelBase)

void PrinterSearchWindowPresentationModelBase::makeModels() {
    setManager(model::SearchPrinterWindowManager::create());
    setSearchSetting(model::SearchSetting::create());
}

void PrinterSearchWindowPresentationModelBase::setManager(
    std::shared_ptr<model::SearchPrinterWindowManager> manager) {
    // Setting the same manager again does nothing: no refill, no notices and no hooks.
    if (manager == manager_) {
        return;
    }
    if (manager_) {
        manager_->removeObserver(this);
    }
    manager_ = std::move(manager);
    if (manager_) {
        manager_->addObserver(this);
        // manager_ must already hold the new manager here, because entriesOfFound reads the
        // printers from it.
        setForSelfSearchedPrinters(entriesOfFound());
        setForSelfIsSearching(manager_->getIsSearching());
        setForSelfSearchTypes(SearchTypeInfoPresentationModel::convert(manager_->getSearchTypes()));
    } else {
        // Without a manager the window shows no printers, no search types and no running search.
        setForSelfSearchedPrinters({});
        setForSelfIsSearching(false);
        setForSelfSearchTypes({});
    }
    notifyForViewModelIsSearchingChanged(true);
    notifyForViewModelSearchTypesChanged(true);
    // The hooks wait until all three fields are filled. The derived window's handling of found
    // printers also reads the searching flag, and would otherwise see the previous manager's
    // value.
    onSearchedPrintersChanged();
    onIsSearchingChanged();
    onSearchTypesChanged();
    onManagerChanged();
}

void PrinterSearchWindowPresentationModelBase::setSearchSetting(
    std::shared_ptr<model::SearchSetting> setting) {
    if (setting == searchSetting_) {
        return;
    }
    if (searchSetting_) {
        searchSetting_->removeObserver(this);
    }
    searchSetting_ = std::move(setting);
    if (searchSetting_) {
        searchSetting_->addObserver(this);
    }
    // Runs for a null setting too, and then the current search type becomes null.
    showCurrentSearchType();
    onSearchSettingChanged();
}

void PrinterSearchWindowPresentationModelBase::showCurrentSearchType() {
    setForSelfCurrentSearchType(
        searchSetting_ ? SearchTypeInfoPresentationModel::convert(searchSetting_->getSearchType())
                       : nullptr);
    notifyForViewModelCurrentSearchTypeChanged(true);
    onCurrentSearchTypeChanged();
}

void PrinterSearchWindowPresentationModelBase::setRegisteredPrinters(
    PrinterInfoPresentationModelList printers) {
    // There is no notice to the view here; the hook is what passes the new list on, and it runs
    // even if the list is unchanged.
    registeredPrinters_ = std::move(printers);
    onRegisteredPrintersChanged();
}

void PrinterSearchWindowPresentationModelBase::setFromViewModelCurrentSearchType(
    std::shared_ptr<SearchTypeInfoPresentationModel> type) {
    // The view made this choice itself, so the final false keeps it from being notified back. The
    // setting is then written with this object as originator, which marks the change as its own.
    setFromObserverCurrentSearchType(type, this, false);
    if (searchSetting_) {
        searchSetting_->setFromObserverSearchType(SearchTypeInfoPresentationModel::convert(type),
                                                  this);
    }
}

void PrinterSearchWindowPresentationModelBase::setForSelfSearchedPrinters(
    PrinterInfoPresentationModelList printers) {
    searchedPrinters_ = std::move(printers);
}

// Turns the manager's printers into rows. It needs a manager: setManager and the receiver both
// call it only when one is set.
PrinterInfoPresentationModelList PrinterSearchWindowPresentationModelBase::entriesOfFound() {
    decltype(foundRecords_) kept;
    PrinterInfoPresentationModelList entries;
    for (const auto& found : manager_->getSearchedPrinters()) {
        if (!found) {
            continue;
        }
        std::shared_ptr<model::PrinterInfo> record;
        // Compares pointers, so a repeated announcement with the same printer objects reuses their
        // records. With A and B known and B and C now found, B keeps its record, C gets a new one
        // and A is dropped.
        for (const auto& [printer, known] : foundRecords_) {
            if (printer == found) {
                record = known;
            }
        }
        if (!record) {
            record = std::make_shared<model::PrinterInfo>(
                model::PrinterInfoConverter::convertDplToQmk(*found));
        }
        kept.emplace_back(found, record);
        entries.push_back(PrinterInfoPresentationModel::convert(record));
    }
    // Replacing the whole list keeps it from growing over repeated searches.
    foundRecords_ = std::move(kept);
    return entries;
}

// What the manager's and the search setting's announcements do: each handler
// answers only the object it is bound to.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrinterSearchWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(SearchPrinterWindowManager_IsSearching, self.manager_, {
        if (source == holder.get()) {
            self.setForSelfIsSearching(holder->getIsSearching());
            self.notifyForViewModelIsSearchingChanged(true);
            self.onIsSearchingChanged();
        }
    })
    QMK_PM_ON_HELD(SearchPrinterWindowManager_SearchedPrinters, self.manager_, {
        if (source == holder.get()) {
            // Unlike the other handlers, this one sends no view notice and leaves the reaction to
            // the hook.
            self.setForSelfSearchedPrinters(self.entriesOfFound());
            self.onSearchedPrintersChanged();
        }
    })
    QMK_PM_ON_HELD(SearchPrinterWindowManager_SearchTypes, self.manager_, {
        if (source == holder.get()) {
            self.setForSelfSearchTypes(
                SearchTypeInfoPresentationModel::convert(holder->getSearchTypes()));
            self.notifyForViewModelSearchTypesChanged(true);
            self.onSearchTypesChanged();
        }
    })
    QMK_PM_ON_HELD(SearchSetting_SearchType, self.searchSetting_, {
        if (source == holder.get()) {
            // The view notice and the hook are already part of showCurrentSearchType.
            self.showCurrentSearchType();
        }
    })
};
// clang-format on

QMK_PM_DEFINE_RECEIVE(PrinterSearchWindowPresentationModelBase)

} // namespace qmk::view_model
