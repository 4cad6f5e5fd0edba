// The printer model in favourites: the current printer written into a
// favourite record, the check and the application of a record (its printer
// made current before the print settings apply their part, with what that
// changed of the roll paper width and borderless printing), and the return
// to the defaults, which chooses a printer when there is none.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
} // namespace favorite

class PrinterChangeEditor;
struct PrinterContext;

class PrinterFavoriteEditor {
public:
    // Both outlive the editor; the change editor switches the library's
    // printer and finds the record's printer.
    PrinterFavoriteEditor(PrinterContext& context, PrinterChangeEditor& change)
        : context_(context)
        , change_(change) {}

    // The current printer (none: the printer part stays) and the print
    // settings' part; the print settings' answer, 0 without them.
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
    // The record's printer is registered and, but for a relation favourite,
    // its printer, print setting and colour parts are valid; then the print
    // settings' answer.
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const;
    void preDeserializeFavorite();
    // 10, nothing touched, when the record's printer is not registered, its
    // printer part is invalid (but for a relation favourite) or the printer
    // cannot be made current; else the print settings' answer.
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data);
    void postDeserializeFavorite();
    // Without a current printer the start-up favourite's printer (the first
    // when it is not registered) is made current; then the print settings
    // return to the printer's defaults. Nothing without printers.
    void deserializeToDefault();

private:
    PrinterContext& context_;
    PrinterChangeEditor& change_;
};

} // namespace qmk::model
