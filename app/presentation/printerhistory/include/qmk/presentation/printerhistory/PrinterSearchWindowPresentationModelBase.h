// The generated part of the printer search window: its search model and
// search setting (both owned and observed), the found and the shown printer
// lists, the search types and the chosen one, the address entry child window
// and the two enable flags.
#pragma once

#include "qmk/presentation/framework/IWindowPresentationModelDelegate.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/SearchPrinterWindowManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {
class PrinterInfo;
} // namespace qmk::model

namespace qmk::view_model {

class PrinterIPInputWindowPresentationModel;
class PrinterInfoPresentationModel;
class SearchTypeInfoPresentationModel;

using PrinterInfoPresentationModelList = std::vector<std::shared_ptr<PrinterInfoPresentationModel>>;
using SearchTypeInfoPresentationModelList =
    std::vector<std::shared_ptr<SearchTypeInfoPresentationModel>>;

class PrinterSearchWindowPresentationModelBase : public WindowPresentationModel,
                                                 public model::Observer,
                                                 public IWindowPresentationModelDelegate {
    QMK_PM_CLASS(PrinterSearchWindowPresentationModelBase, "PrinterSearchWindowPresentationModel")
    QMK_PM_WINDOW_OWNER()
    QMK_PM_LIST(PrinterInfoPresentationModel, SearchedPrinterItems)
    QMK_PM_FROM_VIEW_MODEL(SearchedPrinterItems)
    QMK_PM_PROPERTY(bool, IsSearching, false)
    QMK_PM_FROM_VIEW_MODEL(IsSearching)
    QMK_PM_PROPERTY(std::shared_ptr<SearchTypeInfoPresentationModel>, CurrentSearchType)
    QMK_PM_WINDOW(PrinterIPInputWindowPresentationModel, PrinterIPInputWindow)
    QMK_PM_LIST(SearchTypeInfoPresentationModel, SearchTypes)
    QMK_PM_FROM_VIEW_MODEL(SearchTypes)
    QMK_PM_PROPERTY(bool, IsRegisterPrinterEnable, false)
    QMK_PM_PROPERTY(bool, IsSearchPrinterEnable, false)

public:
    explicit PrinterSearchWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::SearchPrinterWindowManager> getManager() const { return manager_; }
    void setManager(std::shared_ptr<model::SearchPrinterWindowManager> manager);
    std::shared_ptr<model::SearchSetting> getSearchSetting() const { return searchSetting_; }
    void setSearchSetting(std::shared_ptr<model::SearchSetting> setting);

    PrinterInfoPresentationModelList getSearchedPrinters() const { return searchedPrinters_; }
    PrinterInfoPresentationModelList getRegisteredPrinters() const { return registeredPrinters_; }
    void setRegisteredPrinters(PrinterInfoPresentationModelList printers);

    // The user's choice of search type; it goes into the search setting.
    void setFromViewModelCurrentSearchType(std::shared_ptr<SearchTypeInfoPresentationModel> type);

    // The commands of the user interface.
    void searchPrinter() { onSearchPrinter(); }
    void cancelRegister() { onCancelRegister(); }
    void registerPrinter() { onRegisterPrinter(); }
    void checkSearchType() { onCheckSearchType(); }
    void openPrinterIPInputWindow() { onOpenPrinterIPInputWindow(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // What initialize runs first: makes the owned models.
    void makeModels();
    virtual void onManagerChanged() {}
    virtual void onSearchSettingChanged() {}
    virtual void onSearchedPrintersChanged() {}
    virtual void onRegisteredPrintersChanged() {}
    virtual void onSearchPrinter() {}
    virtual void onCancelRegister() {}
    virtual void onRegisterPrinter() {}
    virtual void onCheckSearchType() {}
    virtual void onOpenPrinterIPInputWindow() = 0;
    // Stores the found printers' entries; the derived class watches them.
    virtual void setForSelfSearchedPrinters(PrinterInfoPresentationModelList printers);

    PrinterInfoPresentationModelList searchedPrinters_;

private:
    // The entries of the manager's found printers, one record each, made on
    // first sight and kept while the printer is listed.
    PrinterInfoPresentationModelList entriesOfFound();
    void showCurrentSearchType();

    std::shared_ptr<model::SearchPrinterWindowManager> manager_;
    std::shared_ptr<model::SearchSetting> searchSetting_;
    PrinterInfoPresentationModelList registeredPrinters_;
    std::vector<
        std::pair<std::shared_ptr<dp::discovery::PrinterInfo>, std::shared_ptr<model::PrinterInfo>>>
        foundRecords_;
    // What the manager's and the search setting's announcements do (the source
    // file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
