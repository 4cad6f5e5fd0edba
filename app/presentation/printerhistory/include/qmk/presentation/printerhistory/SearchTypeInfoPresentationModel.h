// A search type entry; the registry behind convert makes them.
#pragma once

#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class SearchTypeInfoPresentationModel : public SearchTypeInfoPresentationModelBase {
public:
    static std::shared_ptr<SearchTypeInfoPresentationModel> create();

    void initialize() override;
};

} // namespace qmk::view_model
