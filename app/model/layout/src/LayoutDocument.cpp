// The document's own small members.
#include "qmk/layout/Layout.h"

namespace qmk::model {

// ---- start-up -----------------------------------------------------------------------------

void Layout::setLayoutInfoCreatorFactory(const LayoutInfoCreatorFactory* factory) {
    factory_ = factory;
}

void Layout::setDelegate(ILayoutDelegate* delegate) {
    delegate_ = delegate;
}

const LayoutContext& Layout::context() const {
    return context_;
}

bool Layout::isInitialized() const {
    return initialized_;
}

// ---- selection, geometry and accessors ------------------------------------------------------

void Layout::setIsAreaSelectMode(bool on) {
    LayoutBase::setIsAreaSelectMode(on);
}

std::shared_ptr<LayoutTypeInfo> Layout::currentLayoutTypeInfo() const {
    return getCurrentLayoutTypeInfo();
}

bool Layout::getIsChangedAlignOrientation() const {
    return getSwitchAlignment();
}

} // namespace qmk::model
