// The printer marks: the application-wide switch for registration marks and
// the current registration marks. Saved in and restored from favourites,
// print-history entries and undo snapshots; tells its registered observers
// when it was reset or restored. The layout setting and the gallery-wrap
// frame setting mirror both properties and write a user's change through
// the set-from-observer members with themselves as originator.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/printjob/IPrinterMarksObserver.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::model {

class RegistrationMarks;

class PrinterMarksBase : public Observable {
    QMK_MODEL_BASE(PrinterMarksBase)
    QMK_PROPERTY(std::shared_ptr<RegistrationMarks>, RegistrationMarks,
                 PrinterMarks_RegistrationMarks)

public:
    bool getIsUsingRegistrationMarks() const { return m_IsUsingRegistrationMarks; }
    // Stores and announces also an unchanged value.
    void setIsUsingRegistrationMarks(bool value) {
        setFromObserverIsUsingRegistrationMarks(value, qmkSelfObserver());
    }
    virtual void setFromObserverIsUsingRegistrationMarks(bool value, Observer* originator) {
        setForSelfIsUsingRegistrationMarks(value);
        notifyIsUsingRegistrationMarksChanged(originator);
    }
    void setForSelfIsUsingRegistrationMarks(bool value) { m_IsUsingRegistrationMarks = value; }
    void notifyIsUsingRegistrationMarksChanged(Observer* originator) {
        notifyPropertyChanged(pid::PrinterMarks_IsUsingRegistrationMarks, this, originator);
        onIsUsingRegistrationMarksChanged();
    }

protected:
    virtual void onIsUsingRegistrationMarksChanged() {}

private:
    bool m_IsUsingRegistrationMarks = false;
};

class PrinterMarks : public PrinterMarksBase, public IFavoriteDataSerializable {
public:
    ~PrinterMarks() override = default;

    // Owns a new, empty RegistrationMarks.
    static std::shared_ptr<PrinterMarks> create() {
        return qmk::createInstance<PrinterMarks, PrinterMarksBase>();
    }
    void initialize() override;

    // Switch off, the held marks at their start-up values.
    void initializeAtStartup();

    // Kept weakly, in registration order; an empty observer is ignored.
    void registerObserver(const std::shared_ptr<IPrinterMarksObserver>& observer) {
        if (observer) {
            observers_.push_back(observer);
        }
    }
    // Every observer still alive, in registration order.
    void notifyObservers() {
        for (const auto& weak : observers_) {
            if (auto observer = weak.lock()) {
                observer->printerMarksUpdated();
            }
        }
    }

    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData&) const override { return true; }
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData*) const override {
        return false;
    }
    void preDeserializeFavorite() override {}
    void postDeserializeFavorite() override {}
    // Switch off, default marks, then the observers are told.
    void deserializeToDefault() override;
    // 0, or 11 when the record's marks were not valid and the defaults were
    // restored instead; a collaborating application's favourite restores the
    // defaults with 0.
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

private:
    std::vector<std::weak_ptr<IPrinterMarksObserver>> observers_;
};

} // namespace qmk::model
