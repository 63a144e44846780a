#pragma once

#include <string>
#include <string_view>

namespace qx {

// The catalogues name their effect templates inside one resource folder.
inline std::string CatalogueEffect(std::string_view name) {
  return "Effects/RawArts/pp/" + std::string(name);
}

}  // namespace qx
