#include "qmk/common/MQTEnvironment.h"

#include "qmk/common/Environment.h"

bool MQTIsMetric() {
    return qmk::model::Environment::isMetric();
}
