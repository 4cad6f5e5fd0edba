// Tells the corrections whether the current clear coat is the kind that
// leaves white uncoated; the print settings answer it.
#pragma once

namespace qmk::model {

class IClearCoatInfoProvider {
public:
    virtual ~IClearCoatInfoProvider() = default;
    virtual bool isCurrentClearCoatExceptionWhite() const = 0;
};

} // namespace qmk::model
