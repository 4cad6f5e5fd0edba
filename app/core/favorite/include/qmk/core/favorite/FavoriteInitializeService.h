// The favourite part of the start-up: the favourite list read, then the
// start-up favourite applied with its fall-backs, finally the printer
// default, which always applies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {
class IFavoriteDataSerializable;
class IFavoriteInitializer;
class IPrinterAccessor;
} // namespace qmk::model

namespace qmk::service {

class GARecordService;

class FavoriteInitializeService {
public:
    // Neither is owned.
    FavoriteInitializeService(model::IFavoriteInitializer& favorite,
                              const model::IPrinterAccessor& printer)
        : favorite_(favorite)
        , printer_(printer) {}

    // The models in the order of every capture and apply; not owned.
    void initializeAtStartup(const std::vector<model::IFavoriteDataSerializable*>& models);
    // Without a registered printer the printer default is current whatever
    // the list named. A given recorder records the collaborating
    // application's hand-off with the versions and the text. A favourite
    // that applies with adjustments becomes the custom favourite; one that
    // does not apply gives way: a hand-off to the favourite the list named
    // (and leaves the list), anything else to the printer default.
    void applyFavoriteAtStartup(const GARecordService* recorder, std::uint32_t majorVersion,
                                std::uint32_t minorVersion, const std::string& text);

private:
    model::IFavoriteInitializer& favorite_;
    const model::IPrinterAccessor& printer_;
};

} // namespace qmk::service
