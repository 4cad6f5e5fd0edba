// Names of the nesting layout and of the roll-paper entry it uses.
#pragma once

namespace qmk::common {

inline constexpr char NESTING_PAPERID[] = "NestingPaperID";
inline constexpr char NESTING_PAPERNAME[] = "NestingPaperName";
inline constexpr char NESTING_LAYOUTNAME[] = "Nesting";

} // namespace qmk::common
