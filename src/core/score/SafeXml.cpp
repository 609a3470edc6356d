#include "core/score/SafeXml.h"

// Debian's expat is built with DTD support (XML_DTD), which also gives its
// guard against entity expansion; the header declares that guard only when
// told so.
#ifndef XML_DTD
#define XML_DTD 1
#endif
#include <expat.h>

#include <climits>
#include <memory>

namespace holvinde {

namespace {

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

struct Reading {
  XML_Parser parser = nullptr;
  XmlHandler* handler = nullptr;
  int depth = 0;
  int maxDepth = 0;
  std::string error;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;

  void Stop(std::string message) {
    if (error.empty()) error = std::move(message);
    XML_StopParser(parser, XML_FALSE);
  }
};

// Once reading stopped, expat may still report the end of the element it
// was in (an empty element's start and end come together): nothing after a
// stop reaches the handler.
void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& reading = *static_cast<Reading*>(data);
  if (!reading.error.empty()) return;
  if (++reading.depth > reading.maxDepth) {
    reading.Stop("the XML is nested more than " + std::to_string(reading.maxDepth) +
                 " levels deep");
    return;
  }
  reading.attributes.clear();
  for (const XML_Char** at = attributes; at[0] != nullptr && at[1] != nullptr; at += 2)
    reading.attributes.emplace_back(at[0], at[1]);
  std::string error = reading.handler->Start(name, reading.attributes);
  if (!error.empty()) reading.Stop(std::move(error));
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto& reading = *static_cast<Reading*>(data);
  if (!reading.error.empty()) return;
  --reading.depth;
  std::string error = reading.handler->End(name);
  if (!error.empty()) reading.Stop(std::move(error));
}

void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  auto& reading = *static_cast<Reading*>(data);
  if (!reading.error.empty()) return;
  reading.handler->Text(std::string_view(text, static_cast<std::size_t>(length)));
}

// Any entity declared in the document (an internal subset's ENTITY) is
// refused: expanding declared entities is how an XML bomb grows.
void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                 const XML_Char*, const XML_Char*, const XML_Char*,
                                 const XML_Char*) {
  static_cast<Reading*>(data)->Stop("the XML declares entities, which a score never needs");
}

// An external entity is never loaded.
int XMLCALL OnExternalEntity(XML_Parser, const XML_Char*, const XML_Char*, const XML_Char*,
                             const XML_Char*) {
  return XML_STATUS_ERROR;
}

}  // namespace

std::string ReadXml(std::string_view bytes, XmlHandler& handler, int maxDepth) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return "the XML is too large";
  const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
  if (!parser) return "out of memory";
  Reading reading;
  reading.parser = parser.get();
  reading.handler = &handler;
  reading.maxDepth = maxDepth;
  XML_SetUserData(parser.get(), &reading);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  XML_SetEntityDeclHandler(parser.get(), OnEntityDeclaration);
  XML_SetExternalEntityRefHandler(parser.get(), OnExternalEntity);
  // The DTD a MusicXML file names (a URL) is never read.
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4)
  // Expat's own guard against entity expansion, kept at its defaults in
  // case an entity ever gets past the refusal above.
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser.get(), 100.0f);
  XML_SetBillionLaughsAttackProtectionActivationThreshold(parser.get(), 8u << 20);
#endif
  const XML_Status status =
      XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
  if (!reading.error.empty()) return reading.error;
  if (status != XML_STATUS_OK)
    return "not well-formed XML (line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) +
           ": " + XML_ErrorString(XML_GetErrorCode(parser.get())) + ")";
  return {};
}

}  // namespace holvinde
