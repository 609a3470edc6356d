/*
 * Gives the about-menu text for its id and an empty string otherwise.
 */
#include "core/resources/StringResources.h"

#include "core/resources/ResourceIds.h"

namespace holvinde {

std::string LoadStringResource(int id) {
  if (id == ids::kAboutMenuString) return "&About holvinde...";
  return {};
}

}  // namespace holvinde
