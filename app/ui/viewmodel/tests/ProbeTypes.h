// The types of the probe presentation model's values that are the tests' own.
#pragma once

#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui::probe {

enum class ProbeMode : int32_t { Off = 0, Fast = 3, Fine = 7 };

using ProbeAreas = std::vector<std::shared_ptr<view_model::RectDoublePresentationModel>>;
using ProbeLabels = std::vector<std::string>;
using ProbeModes = std::vector<ProbeMode>;

} // namespace qmk::ui::probe
