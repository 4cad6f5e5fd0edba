// The transformers by name.
#include "qmk/ui/views/MQTValueTransformerRegistry.h"

#include "qmk/ui/views/MQT100mmStringValueTransformer.h"
#include "qmk/ui/views/MQT100mmValueTransformer.h"
#include "qmk/ui/views/MQTCheckStateTransformer.h"
#include "qmk/ui/views/MQTLayoutTransformer.h"
#include "qmk/ui/views/MQTMatchingMethodTransformer.h"
#include "qmk/ui/views/MQTMediaTypeTransformer.h"
#include "qmk/ui/views/MQTPrintQualityValueTransformer.h"

namespace qmk::ui {

// Created on the first call and shared by all callers; C++ makes that first creation happen once
// even with several threads.
MQTValueTransformerRegistry& MQTValueTransformerRegistry::shared() {
    static MQTValueTransformerRegistry registry;
    return registry;
}

void MQTValueTransformerRegistry::setValueTransformer(
    const QString& name, std::shared_ptr<MQTValueTransformer> transformer) {
    // A name already present gets the new transformer. Storing null makes the name look unknown to
    // valueTransformer().
    transformers_[name] = std::move(transformer);
}

// Callers share one instance per name rather than getting a copy. An unknown name gives null, and
// find() is used since operator[] would add an entry for it.
std::shared_ptr<MQTValueTransformer>
MQTValueTransformerRegistry::valueTransformer(const QString& name) const {
    const auto found = transformers_.find(name);
    return found == transformers_.end() ? nullptr : found->second;
}

// Names are matched exactly, so they must agree with those used for lookup. Calling this again
// puts new instances under the seven names, while holders of the old ones keep theirs.
void MQTValueTransformerRegistry::registerStandardTransformers() {
    setValueTransformer("PrintQualityValueTransformer",
                        std::make_shared<MQTPrintQualityValueTransformer>(5));
    setValueTransformer("100mmValueTransformer", std::make_shared<MQT100mmValueTransformer>());
    setValueTransformer("100mmStringValueTransformer",
                        std::make_shared<MQT100mmStringValueTransformer>());
    setValueTransformer("LayoutTransformer", std::make_shared<MQTLayoutTransformer>());
    setValueTransformer("MatchingMethodTransformer",
                        std::make_shared<MQTMatchingMethodTransformer>());
    setValueTransformer("MediaTypeTransformer", std::make_shared<MQTMediaTypeTransformer>());
    setValueTransformer("CheckStateTransformer", std::make_shared<MQTCheckStateTransformer>());
}

} // namespace qmk::ui
