// The value transformers by name, as the bindings name them. The
// application registers the standard set once at start-up
// (registerStandardTransformers); main thread only.
#pragma once

#include "qmk/ui/views/MQTValueTransformer.h"

#include <QString>

#include <map>
#include <memory>

namespace qmk::ui {

class MQTValueTransformerRegistry {
public:
    // The process's registry.
    static MQTValueTransformerRegistry& shared();

    // Registers the transformer under the name, replacing one of that name.
    void setValueTransformer(const QString& name, std::shared_ptr<MQTValueTransformer> transformer);
    // The transformer of the name, or null.
    std::shared_ptr<MQTValueTransformer> valueTransformer(const QString& name) const;

    // The seven named ones: "PrintQualityValueTransformer" (maximum 5),
    // "100mmValueTransformer", "100mmStringValueTransformer",
    // "LayoutTransformer", "MatchingMethodTransformer",
    // "MediaTypeTransformer", "CheckStateTransformer". The preset image and
    // index set transformers are made by the bindings that use them.
    void registerStandardTransformers();

    // Forgets every transformer. Tests only.
    void clear() { transformers_.clear(); }

private:
    std::map<QString, std::shared_ptr<MQTValueTransformer>> transformers_;
};

} // namespace qmk::ui
