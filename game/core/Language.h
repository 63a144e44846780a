#pragma once

namespace qx {

// The language of every bilingual text.
enum class Language { EN = 0, CN = 1 };

}  // namespace qx
