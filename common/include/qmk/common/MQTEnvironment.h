// The environment's unit for code outside the model.
#pragma once

// True when the environment shows lengths in millimetres
// (qmk::model::Environment::isMetric).
bool MQTIsMetric();
