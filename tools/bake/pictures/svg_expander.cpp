/*
 * Copies one sprite's element tree into a document of its own, filling in variables and colours on
 * the way. Expand sets up the document, then Copy walks down the tree. Each Copy call owns its
 * Scope, so what an element sets reaches its children but not its siblings; CopyAttributes alone
 * changes the caller's. A <use> is replaced in place by a copy of its shape, while other
 * references go through Definition, which copies the target into _defs under a new id. Both lead
 * back into Copy, with the depth carried along.
 */
#include "tools/bake/pictures/svg_expander.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "tools/bake/pictures/colors.h"
#include "tools/bake/pictures/path_data.h"

namespace bake::pictures {
namespace {

using namespace std::string_view_literals;

// Counts nested elements as well as references, so it bounds all recursion through Copy.
constexpr int kMaxDepth = 64;
constexpr const char* kInkWidth = "4";
// For a line that has no fill anywhere above it.
constexpr const char* kDefaultInk = "#3b2a3f";
constexpr std::array kShapes{"path"sv, "rect"sv,     "circle"sv,  "ellipse"sv,
                             "line"sv, "polyline"sv, "polygon"sv, "text"sv};

bool IsReference(std::string_view attribute) { return attribute == "href" || attribute == "xlink:href"; }

// Overwrites an attribute that exists, so that none is written twice.
void Set(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  (attribute ? attribute : node.append_attribute(name)).set_value(value.c_str());
}

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

// data-with="leaf: #6c7; trunk: #a74". On a used shape these are defaults, which yield to what is already set.
void ReadVariables(const SvgFile& file, pugi::xml_node node, bool asDefaults, Variables& variables) {
  const pugi::xml_attribute with = node.attribute("data-with");
  if (!with) return;
  std::istringstream pairs(with.value());
  // Pairs are read from left to right and a later one may use an earlier: "a: #6c7; b: $a" sets
  // both to #6c7.
  for (std::string pair; std::getline(pairs, pair, ';');) {
    if (Trimmed(pair).empty()) continue;
    const std::size_t colon = pair.find(':');
    if (colon == std::string::npos) file.Fail(node, "data-with takes 'name: value; name: value'");
    const std::string name = Trimmed(pair.substr(0, colon));
    // A default that yields is not expanded either, so its text may name variables that are
    // unknown here.
    if (asDefaults && variables.contains(name)) continue;
    // The right side is worked out before the name is added, so a new variable cannot refer to
    // itself, but one already set can be redefined from its old value.
    variables[name] = ExpandText(Trimmed(pair.substr(colon + 1)), variables, file, node);
  }
}

bool IsMistypedColor(const std::string& paint) {
  // Cuts the alpha digits off before the check: size 5 keeps 1 + 1 * 3 = 4 characters, "#rgb", and
  // size 9 keeps 1 + 2 * 3 = 7, "#rrggbb". Text without a leading # passes, as it may be a
  // colour's name or no colour at all.
  const bool hasAlpha = paint.size() == 5 || paint.size() == 9;
  return paint.starts_with('#') && !IsPlainColor(hasAlpha ? paint.substr(0, 1 + paint.size() / 4 * 3) : paint);
}

}  // namespace

std::string ExpandText(std::string text, const Variables& variables, const SvgFile& file, pugi::xml_node node) {
  // `rest` points into `text` and is stale after the replacement, so each turn makes it anew.
  for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
    const std::string_view rest = std::string_view(text).substr(at + 1);
    // Among the names that begin `rest`, the longest sorts last.
    const auto match = std::find_if(variables.rbegin(), variables.rend(),
                                    [&](const auto& variable) { return rest.starts_with(variable.first); });
    // Every $ must start a known name; there is no way to write a plain one.
    if (match == variables.rend()) file.Fail(node, "unknown variable in '" + text + "'");
    text.replace(at, 1 + match->first.size(), match->second);
    // Steps past the inserted value. A $ inside it is not expanded again, so the loop ends even if
    // a value holds its own name.
    at += match->second.size();
  }
  // Comes after the variables, so that a colour function can take one as its argument.
  const std::optional<std::string> expanded = ExpandColors(text);
  if (!expanded) file.Fail(node, "ink, shade and light take a colour like #rrggbb: '" + text + "'");
  return *expanded;
}

std::string SvgExpander::Expand(const SvgFile& file, pugi::xml_node sprite, const Variables& variables) {
  // The document and the ids must be cleared together: an id kept from the last sprite would point
  // to a definition that is gone.
  _out.reset();
  _definitions.clear();
  // Must exist before any attribute is copied, because the root's own may already refer to a
  // gradient.
  _defs = _out.append_child("defs");

  Scope scope;
  scope.file = &file;
  scope.variables = variables;
  pugi::xml_node sheet = _out.append_child("g");
  // The group stands in for the sheet's root, so the sprite still inherits the fill, stroke and
  // other attributes set there.
  CopyAttributes(file.Root(), sheet, scope);
  for (const char* layout : {"xmlns", "xmlns:xlink", "viewBox", "width", "height"}) sheet.remove_attribute(layout);
  Copy(sprite, sheet, scope);

  std::ostringstream text;
  _out.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

// Takes `scope` by value, as the changes below must end with this element. Returns the copy, to
// which Definition gives its id.
pugi::xml_node SvgExpander::Copy(pugi::xml_node node, pugi::xml_node parent, Scope scope, bool isUsed) {
  const SvgFile& file = *scope.file;
  if (++scope.depth > kMaxDepth) file.Fail(node, "this shape uses itself");
  const std::string_view kind = node.name();
  if (kind == "image" || kind == "style") file.Fail(node, "<" + std::string(kind) + "> is not supported");
  // Must come before the attributes, which may use the variables set on the same element.
  ReadVariables(file, node, isUsed, scope.variables);

  pugi::xml_node copy = parent.append_child(kind == "use" || kind == "symbol" ? "g" : node.name());
  CopyAttributes(node, copy, scope);
  // A sprite's own transform only lays the sheet out.
  if (node.parent() == file.Root()) copy.remove_attribute("transform");
  // Needs the fill, stroke and tone that CopyAttributes has just put into `scope`.
  if (std::ranges::find(kShapes, kind) != kShapes.end()) Paint(copy, scope);
  if (kind == "use") CopyUsed(node, copy, scope);

  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) {
      // A CDATA section becomes ordinary text too, which pugixml escapes on saving.
      copy.append_child(pugi::node_pcdata).set_value(ExpandText(child.value(), scope.variables, file, node).c_str());
    } else if (child.name() != "defs"sv) {
      Copy(child, copy, scope);
    }
  }
  return copy;
}

void SvgExpander::CopyAttributes(pugi::xml_node node, pugi::xml_node copy, Scope& scope) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    // Ids are dropped because a shape may be copied several times; Definition hands out new ones.
    // The reference of a <use> is left to CopyUsed.
    if (name == "id" || name.starts_with("data-") || (IsReference(name) && node.name() == "use"sv)) continue;
    // pugixml accepts a repeated attribute, so the copy is asked whether it has this one already.
    if (copy.attribute(attribute.name())) scope.file->Fail(node, "'" + std::string(name) + "' is given twice");

    std::string value = ExpandText(attribute.value(), scope.variables, *scope.file, node);
    // Leaves before the colour check, which would take "#leaf" for a mistyped colour.
    if (IsReference(name)) {
      Set(copy, "href", "#" + Definition(value, node, scope));
      continue;
    }
    if (value.starts_with("url(") && value.ends_with(')')) {
      // "url(#sky)" has 9 characters, so substr(4, 4) gives "#sky", and the result is something
      // like "url(#d0)".
      value = "url(#" + Definition(value.substr(4, value.size() - 5), node, scope) + ")";
    }
    if (IsMistypedColor(value)) scope.file->Fail(node, "'" + value + "' is not a colour");
    if (name == "d" && !IsSoundPathData(value)) scope.file->Fail(node, "faulty path data: '" + value + "'");

    if (name == "fill") {
      scope.fill = value;
      // A fill without a tone of its own leaves the one from further out in force. A gradient has
      // been copied by now, so ToneOf can look it up by its new id.
      if (std::string tone = ToneOf(value); !tone.empty()) scope.tone = std::move(tone);
    }
    if (name == "stroke") scope.stroke = value;
    if (name == "stroke-width") scope.hasWidth = true;
    // "ink" is no SVG colour and is kept in `scope` alone; Paint gives each shape its real stroke.
    if (name != "stroke" || value != "ink") Set(copy, attribute.name(), value);
  }
}

void SvgExpander::CopyUsed(pugi::xml_node use, pugi::xml_node copy, Scope scope) {
  // Read from the copy, where variables are already filled in. The offset goes last, inside the
  // element's own transform: x 5, y 3 and "scale(2)" give "scale(2) translate(5 3)", so the offset
  // is scaled too.
  const std::string offset = std::string(copy.attribute("x").as_string("0")) + " " + copy.attribute("y").as_string("0");
  Set(copy, "transform", std::string(copy.attribute("transform").value()) + " translate(" + offset + ")");

  const char* reference = use.attribute("href").as_string(use.attribute("xlink:href").value());
  const Target target = Resolve(ExpandText(reference, scope.variables, *scope.file, use), use, scope);
  // Changed only after Resolve, since the reference belongs to the using file. From here on, the
  // shape's own references and faults belong to its file, while variables and paint carry over
  // from the <use>.
  scope.file = target.file;
  Copy(target.node, copy, scope, true);
}

std::string SvgExpander::Definition(const std::string& reference, pugi::xml_node from, const Scope& scope) {
  const Target target = Resolve(reference, from, scope);
  // The variables are part of the key, since one gradient may come out in different colours. The
  // entry is made before the copying below, so a definition that refers to itself finds its id
  // instead of recursing, and nested ones get the next number.
  const auto [known, isNew] =
      _definitions.try_emplace({target.node, scope.variables}, "d" + std::to_string(_definitions.size()));
  if (isNew) {
    // A definition does not inherit the paint of the shape that refers to it, so fill and stroke
    // start from their defaults. The depth goes on counting.
    Scope own;
    own.file = target.file;
    own.variables = scope.variables;
    own.depth = scope.depth;
    pugi::xml_node copy = Copy(target.node, _defs, own, true);
    Set(copy, "id", known->second);
    // A clip path may hold shapes only, so the groups that its <use> elements became are folded into them.
    while (pugi::xml_node group = target.node.name() == "clipPath"sv ? copy.child("g") : pugi::xml_node()) {
      while (pugi::xml_node shape = group.first_child()) {
        // The group's transform comes first, as it was the outer one.
        Set(shape, "transform",
            std::string(group.attribute("transform").value()) + " " + shape.attribute("transform").value());
        // Moving the shape out makes the next one the first child, which ends the inner loop. A
        // nested group moves up in the same way and is folded on a later turn of the outer loop.
        copy.append_move(shape);
      }
      copy.remove_child(group);
    }
  }
  return known->second;
}

SvgExpander::Target SvgExpander::Resolve(const std::string& reference, pugi::xml_node from, const Scope& scope) const {
  const std::size_t hash = reference.find('#');
  if (hash == std::string::npos) scope.file->Fail(from, "'" + reference + "' is neither '#id' nor 'file.svg#id'");

  const SvgFile* file = scope.file;
  if (hash > 0) {
    // The slash makes whole names match: "trees.svg" fits "art/trees.svg" but not
    // "art/bigtrees.svg".
    const std::string ending = "/" + reference.substr(0, hash);
    const auto matches = [&](const SvgFile& other) { return ("/" + other.Path()).ends_with(ending); };
    const auto count = std::ranges::count_if(_library.files, matches);
    if (count == 0) scope.file->Fail(from, "there is no file for '" + reference + "'");
    if (count > 1) scope.file->Fail(from, "several files fit '" + reference + "': add the folder");
    // Points into the library, which must therefore stay unchanged while the target is in use.
    file = &*std::ranges::find_if(_library.files, matches);
  }
  const pugi::xml_node node = file->Find(reference.substr(hash + 1));
  if (!node) scope.file->Fail(from, "there is no '" + reference + "'");
  return {file, node};
}

std::string SvgExpander::ToneOf(const std::string& fill) const {
  if (IsPlainColor(fill)) return fill;
  if (!fill.starts_with("url(#")) return {};
  // Strips "url(#" and ")": of the 8 characters in "url(#d0)", substr(5, 2) leaves "d0".
  const std::string id = fill.substr(5, fill.size() - 6);
  // The last stop of a gradient sets the tone. A missing node or attribute yields empty text in
  // pugixml, so no step needs its own check.
  const std::string lastStop =
      _defs.find_child_by_attribute("id", id.c_str()).last_child().attribute("stop-color").value();
  return IsPlainColor(lastStop) ? lastStop : "";
}

void SvgExpander::Paint(pugi::xml_node shape, const Scope& scope) {
  if (scope.stroke == "ink") {
    Set(shape, "stroke", InkOf(scope.tone).value_or(kDefaultInk));
    // A width set anywhere above is left to be inherited; writing one here would override it.
    if (!scope.hasWidth) Set(shape, "stroke-width", kInkWidth);
    for (const char* corner : {"stroke-linejoin", "stroke-linecap"}) {
      if (!shape.attribute(corner)) Set(shape, corner, "round");
    }
  }
  // `opacity` costs a layer the size of the whole picture. With a single paint, that paint's opacity looks the same.
  const bool filled = scope.fill != "none";
  // With both fill and stroke, separate opacities would let the fill show through the stroke's
  // inner half, so `opacity` stays.
  if (filled == (scope.stroke != "none")) return;
  const char* paintOpacity = filled ? "fill-opacity" : "stroke-opacity";
  // A paint opacity already in force would be replaced, not multiplied: 0.5 within 0.5 should look
  // like 0.25. Then `opacity` stays as well.
  for (pugi::xml_node above = shape; above; above = above.parent()) {
    if (above.attribute(paintOpacity)) return;
  }
  // Does nothing on a shape without `opacity`, as pugixml ignores a rename of a missing attribute.
  shape.attribute("opacity").set_name(paintOpacity);
}

}  // namespace bake::pictures
