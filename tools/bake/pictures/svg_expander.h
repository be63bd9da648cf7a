#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "tools/bake/pictures/art_library.h"

namespace bake::pictures {

// Replaces each `$word` by the variable with the longest matching name, and works out the colour functions.
// A failure is laid at `node` of `file`.
std::string ExpandText(std::string text, const Variables& variables, const SvgFile& file, pugi::xml_node node);

// Turns one sprite of a sheet into plain SVG that stands alone: variables, colour functions and `stroke="ink"` are
// worked out, and whatever it uses, from its own file or another, is copied in.
class SvgExpander {
 public:
  explicit SvgExpander(const ArtLibrary& library) : _library(library) {}

  // The markup that goes inside an <svg> element.
  std::string Expand(const SvgFile& file, pugi::xml_node sprite, const Variables& variables);

 private:
  // What an element inherits.
  struct Scope {
    const SvgFile* file = nullptr;
    Variables variables;
    std::string fill = "black";
    // The nearest fill that gives an outline its tone.
    std::string tone;
    std::string stroke = "none";
    bool hasWidth = false;
    int depth = 0;
  };
  struct Target {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
  };

  pugi::xml_node Copy(pugi::xml_node node, pugi::xml_node parent, Scope scope, bool isUsed = false);
  void CopyAttributes(pugi::xml_node node, pugi::xml_node copy, Scope& scope);
  void CopyUsed(pugi::xml_node use, pugi::xml_node copy, Scope scope);
  std::string Definition(const std::string& reference, pugi::xml_node from, const Scope& scope);
  Target Resolve(const std::string& reference, pugi::xml_node from, const Scope& scope) const;
  std::string ToneOf(const std::string& fill) const;
  static void Paint(pugi::xml_node shape, const Scope& scope);

  const ArtLibrary& _library;
  pugi::xml_document _out;
  pugi::xml_node _defs;
  // The ids given to copied gradients, clip paths and the like.
  std::map<std::pair<pugi::xml_node, Variables>, std::string> _definitions;
};

}  // namespace bake::pictures
