// dp::UUID is the common layer's UUID text.
#include "dp/UUID.h"

#include "qmk/common/Uuid.h"

namespace dp {

UUID::UUID()
    : text_(qmk::common::Uuid().stringValue()) {}

} // namespace dp
