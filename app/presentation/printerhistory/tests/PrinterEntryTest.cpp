// The printer entries: the texts composed from the bound record, the mark
// announced to the dialogs that watch it, and the removal window working on
// detached copies of them.
#include "PrinterDialogOwner.h"

#include "qmk/presentation/printerhistory/PrinterInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/PrinterRemoveWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// What an entry announces to its observers.
class EntryAnnouncements : public model::Observer {
public:
    // Keeps the id and ignores the sender, so one instance should observe one entry at a time.
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ids.push_back(id);
    }
    // In order of arrival with repeats kept, so a test can check both the number and the sequence
    // of announcements.
    std::vector<model::PropertyId> ids;
};

// The index goes into the printer id as its second value, with index + 1 as the first. Keeping the
// two different shows which of them the removal window reports.
std::shared_ptr<model::PrinterInfo> printerRecord(const std::string& name, model::PortType type,
                                                  const std::string& port,
                                                  const std::string& serial, uint32_t index = 0) {
    auto record = model::PrinterInfo::create();
    record->setName(name);
    record->setPortType(type);
    record->setPortName(port);
    record->setSerialNo(serial);
    record->setPrinterId(model::PrinterID::create(index + 1, index));
    return record;
}

using PrinterEntry = PresentationTest;

TEST_F(PrinterEntry, ComposesConnectionAndDisplayNamesFromTheRecordsPort) {
    struct Case {
        model::PortType type;
        std::string port;
        std::string connection;
        std::string display;
    };
    // A USB printer shows the fixed word "USB" instead of its port and adds the serial number to
    // the display name. A network printer shows its address and no serial number.
    const std::vector<Case> cases = {
        {model::PortType::Usb, "usb-3-1", "USB", "LX-K1 USB SNK1"},
        {model::PortType::IPv4, "192.0.2.10", "192.0.2.10", "LX-K1 192.0.2.10"},
        {model::PortType::IPv6, "fe80::1", "fe80::1", "LX-K1 fe80::1"},
    };
    for (const auto& c : cases) {
        const auto record = printerRecord("LX-K1", c.type, c.port, "SNK1");
        const auto entry = PrinterInfoPresentationModel::convert(record);
        EXPECT_EQ(entry->getConnectionName(), c.connection) << c.port;
        EXPECT_EQ(entry->getDisplayName(), c.display) << c.port;
        // Converting the same record again must give the same object, so every dialog shares one
        // entry and its mark.
        EXPECT_EQ(PrinterInfoPresentationModel::convert(record), entry);
    }
}

TEST_F(PrinterEntry, FollowsTheRecordsSerialNumberAndIgnoresOtherIds) {
    const auto record = printerRecord("LX-K1", model::PortType::Usb, "usb-3-1", "SNK1");
    const auto entry = PrinterInfoPresentationModel::convert(record);
    // Drops the callbacks from the conversion; those that matter start with the change to the
    // record.
    harness.clearCalls();
    record->setSerialNo("SNK2");
    EXPECT_EQ(entry->getSerialNo(), "SNK2");
    // The serial number is part of a USB display name, so the composed text has to be renewed
    // together with the mirrored value.
    EXPECT_EQ(entry->getDisplayName(), "LX-K1 USB SNK2");
    EXPECT_EQ(entry->getConnectionName(), "USB");
    // The network interface index, the device name and the friendly name are
    // not mirrored.
    harness.clearCalls();
    record->setNicIndex(4);
    record->setDeviceName("other");
    record->setFriendlyName("other");
    EXPECT_TRUE(harness.callsOf(*entry).empty());
}

TEST_F(PrinterEntry, ARecordGoneAndANewOneGiveANewEntryAndANullRecordClearsTheMirroredValues) {
    auto record = printerRecord("LX-K1", model::PortType::IPv4, "192.0.2.10", "SNK1");
    // Held weakly, so the test does not keep the entry alive itself and can see whether it goes
    // with the record.
    std::weak_ptr<PrinterInfoPresentationModel> first =
        PrinterInfoPresentationModel::convert(record);
    record.reset();
    // The registry let the entry go with its record.
    EXPECT_TRUE(first.expired());
    record = printerRecord("LX-K2", model::PortType::IPv4, "192.0.2.11", "SNK2");
    const auto entry = PrinterInfoPresentationModel::convert(record);
    EXPECT_EQ(entry->getName(), "LX-K2");
    // Marked before the observer is added, so this change does not appear among the recorded ids.
    entry->setIsTarget(true);
    EntryAnnouncements heard;
    entry->addObserver(&heard);
    // Clearing the record empties name, serial number and id but announces just the change of the
    // model. Observers that need the values must read them again on that one id.
    entry->setModel(nullptr);
    // The observer is a local object, so it is taken off before it goes out of scope.
    entry->removeObserver(&heard);
    EXPECT_EQ(entry->getName(), "");
    EXPECT_EQ(entry->getSerialNo(), "");
    EXPECT_EQ(entry->getPrinterId(), nullptr);
    // The mark belongs to the entry, not to the record, and therefore survives the loss of it.
    EXPECT_TRUE(entry->getIsTarget());
    EXPECT_EQ(heard.ids,
              (std::vector<model::PropertyId>{model::pid::PrinterInfoPresentationModel_Model}));
}

TEST_F(PrinterEntry, AFreshEntryIsNotRegisteredNotMarkedAndShowsNoTexts) {
    const auto entry = PrinterInfoPresentationModel::create();
    EXPECT_TRUE(entry->getNotRegistered());
    EXPECT_FALSE(entry->getIsTarget());
    EXPECT_FALSE(entry->getIsSeparator());
    // Display names are composed from a bound record; setting a value directly on an entry without
    // one leaves the text empty.
    entry->setSerialNo("SN");
    EXPECT_EQ(entry->getDisplayName(), "");
    // An entry made from single values shows its port as the connection name, but without a record
    // it has no display name either.
    const auto copy =
        PrinterInfoPresentationModel::create(model::PrinterID::create(), "A", "192.0.2.1", "S");
    EXPECT_EQ(copy->getConnectionName(), "192.0.2.1");
    EXPECT_EQ(copy->getDisplayName(), "");
}

TEST_F(PrinterEntry, AMarkFromTheViewIsAnnouncedEvenUnchangedOneFromCodeOnlyWhenItChanges) {
    const auto entry = PrinterInfoPresentationModel::create();
    EntryAnnouncements heard;
    entry->addObserver(&heard);
    // The mark is false from the start, so setting false from code changes nothing and stays
    // silent.
    entry->setIsTarget(false);
    EXPECT_TRUE(heard.ids.empty());
    // The same unchanged value is announced when it comes from the view. With the real change in
    // the next line that makes the two ids expected below.
    entry->setFromViewModelIsTarget(false);
    entry->setIsTarget(true);
    entry->removeObserver(&heard);
    EXPECT_EQ(heard.ids,
              (std::vector<model::PropertyId>{model::pid::PrinterInfoPresentationModel_IsTarget,
                                              model::pid::PrinterInfoPresentationModel_IsTarget}));
}

// Gives each test three network printers and a way to run the removal window on them with a
// script.
class PrinterRemoval : public PresentationTest {
protected:
    void SetUp() override {
        for (uint32_t i = 0; i < 3; ++i) {
            // Printer i gets the id values i + 1 and i, so its index equals its place in the list.
            records.push_back(printerRecord("LX-" + std::to_string(i), model::PortType::IPv4,
                                            "192.0.2." + std::to_string(i),
                                            "SN" + std::to_string(i), i));
            registered.push_back(PrinterInfoPresentationModel::convert(records.back()));
        }
    }
    // Returns the window after it has closed, so that its result can be read. The script may be
    // captured by reference because setRemoveWindow() runs it before this method returns.
    std::shared_ptr<PrinterRemoveWindowPresentationModel>
    open(std::vector<std::shared_ptr<PrinterInfoPresentationModel>> printers,
         std::function<void(PrinterRemoveWindowPresentationModel&, WindowRun&)> script) {
        const auto window = PrinterRemoveWindowPresentationModel::create(owner.get(), printers);
        harness.onWindow("PrinterRemoveWindowPresentationModel", [&](WindowRun& run) {
            script(*run.as<PrinterRemoveWindowPresentationModel>(), run);
        });
        owner->setRemoveWindow(window);
        EXPECT_EQ(owner->getRemoveWindow(), nullptr);
        return window;
    }
    std::vector<std::shared_ptr<model::PrinterInfo>> records;
    std::vector<std::shared_ptr<PrinterInfoPresentationModel>> registered;
    std::shared_ptr<PrinterDialogOwner> owner = PrinterDialogOwner::create();
};

TEST_F(PrinterRemoval, OffersRemovingOnlyWhileSomeButNotAllPrintersAreMarked) {
    struct Case {
        size_t printers;
        std::vector<size_t> marked;
        bool canDelete;
    };
    // At least one printer must remain. That is why a single marked printer cannot be removed, nor
    // can all three, while one or two of three can.
    const std::vector<Case> cases = {
        {1, {0}, false}, {3, {}, false}, {3, {1}, true}, {3, {0, 2}, true}, {3, {0, 1, 2}, false},
    };
    for (const auto& c : cases) {
        // The iterator pair in braces makes a list of the first c.printers entries. The window is
        // not run here, and since it works on copies, marks from one case do not carry over to the
        // next.
        const auto window = PrinterRemoveWindowPresentationModel::create(
            owner.get(), {registered.begin(), registered.begin() + c.printers});
        for (size_t i : c.marked) {
            window->getPrinters()[i]->setFromViewModelIsTarget(true);
        }
        // Called explicitly after the marks are set, since the state is read directly afterwards.
        window->updateCanDelete();
        EXPECT_EQ(window->getCanDelete(), c.canDelete) << c.printers << " " << c.marked.size();
    }
}

TEST_F(PrinterRemoval, ConfirmingAfterRemovingTheSecondGivesItsIndex) {
    const auto window = open(registered, [](auto& dialog, WindowRun&) {
        dialog.getPrinters()[1]->setFromViewModelIsTarget(true);
        dialog.updateCanDelete();
        dialog.removeItems();
        EXPECT_EQ(dialog.getPrinters().size(), 2u);
        // Two printers are left and neither is marked, so there is nothing to remove and the
        // command is off again.
        EXPECT_FALSE(dialog.getCanDelete());
        dialog.ok();
    });
    EXPECT_TRUE(window->getIsSuccess());
    // The second printer has the id values 2 and 1. The expected 1 is its index, not the first id
    // value.
    EXPECT_EQ(window->getTargetPrinterIdList(), (std::vector<int>{1}));
    // The main window's entries keep their marks.
    EXPECT_FALSE(registered[1]->getIsTarget());
}

TEST_F(PrinterRemoval, ConfirmingWithoutRemovalOrClosingAfterRemovalsReportsNoSuccess) {
    // OK alone is not success: with nothing removed the main window has nothing to do, and the id
    // list stays empty.
    auto window = open(registered, [](auto& dialog, WindowRun&) { dialog.ok(); });
    EXPECT_FALSE(window->getIsSuccess());
    EXPECT_TRUE(window->getTargetPrinterIdList().empty());

    window = open(registered, [](auto& dialog, WindowRun& run) {
        dialog.getPrinters()[0]->setFromViewModelIsTarget(true);
        // A removal takes effect in the window's own list. Closing by the box afterwards discards
        // it, so the caller must rely on getIsSuccess() before using the ids.
        dialog.removeItems();
        EXPECT_TRUE(run.pressCloseButton());
    });
    EXPECT_FALSE(window->getIsSuccess());
}

} // namespace
} // namespace qmk::view_model
