// Changes of the pages of the layout document: adding, deleting and turning
// pages.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"

namespace qmk::model {

class ILayoutPageModifier {
public:
    virtual ~ILayoutPageModifier() = default;

    // The images of the current page's slots.
    virtual ImageIDSets getImageIDSetsOnCurrentPage() const = 0;
    virtual void addPageAtNext(const LayoutCompletion& completion) = 0;
    virtual void deletePage() = 0;
    virtual void changePage(bool next, const LayoutCompletion& completion) = 0;
};

} // namespace qmk::model
