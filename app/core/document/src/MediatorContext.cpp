/*
 * Answers small questions for holders of the context and builds the service container from it,
 * with fallback answers where a model or delegate is absent.
 */
#include "qmk/core/document/MediatorContext.h"

#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/layout/LayoutCategoryType.h"

namespace qmk::model {

std::shared_ptr<service::Container>
MediatorContext::makeServiceContainer(service::IContainerDelegate* delegate) const {
    return std::make_shared<service::Container>(delegate, *this);
}

TypeID MediatorContext::currentLayoutCategory() const {
    return layoutCategory ? layoutCategory->getCurrentLayoutCategoryTypeID() : kNoLayoutCategory;
}

// Takes the hook as a member pointer, so one null check serves every hook; false also means that
// nobody was there to ask.
bool MediatorContext::delegateHandles(
    bool (IMainMediatorDelegate::*hook)(const MainMediator&)) const {
    return delegate != nullptr && mediator != nullptr && (delegate->*hook)(*mediator);
}

} // namespace qmk::model
