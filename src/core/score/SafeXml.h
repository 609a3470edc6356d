#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace holvinde {

// The events of an XML document that the score's readers need: an element
// starts (its name and attributes), its text, and it ends.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  // Returns an error message to stop reading, or an empty string.
  virtual std::string Start(
      std::string_view name,
      const std::vector<std::pair<std::string_view, std::string_view>>& attributes) = 0;
  virtual void Text(std::string_view text) = 0;
  virtual std::string End(std::string_view name) = 0;
};

// Reads the document with expat, without a DTD: an internal subset that
// declares an entity, a reference to an external entity and a document
// nested deeper than `maxDepth` are refused (nothing is loaded from a file
// or the network; XML's five predefined entities and character references
// are all that is expanded). Gives an empty string when the whole document
// was read, else the message of why not: a handler's, or "not well-formed
// XML (line N: REASON)".
std::string ReadXml(std::string_view bytes, XmlHandler& handler, int maxDepth);

}  // namespace holvinde
