#pragma once
// A programme's type: the type code character of its entry line minus 40, 0..14. The
// type buttons, the hidden-type settings and the listing's type images all count them.

namespace kanavo {

inline constexpr int kProgrammeTypeCount = 15;

} // namespace kanavo
