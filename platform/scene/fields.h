// How a component tells the scene loader about its fields. The same description serves loading and copying:
//
//   void Gauge::Describe(Fields& fields) {
//     fields("icon", icon);
//     fields("speed", _speed);
//   }
//
// A field may be a bool, int, float, string, Vec2, Vec3, Color, Rect, Data, enum class (by enumerator name), Ref to an
// object or component (by path, or "prefab:name"), a vector or optional of these, or a struct with its own Describe.
// Specialise FieldCodec for anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets/data.h"
#include "platform/scene/component.h"

namespace platform {

// Turns what a scene file says about another object into that object.
class References {
 public:
  explicit References(Object& from) : _from(from) {}

  // A null `matches` asks for the object itself. Throws a ContentError when there is no such thing.
  Node& Resolve(const Data& reference, detail::Matcher matches, std::string_view typeName) const;

 private:
  Object& _from;
};

// Pairs the nodes of a tree with those of its copy.
class Copies {
 public:
  virtual ~Copies() = default;
  virtual Node* Of(Node* original) const = 0;  // a node outside the tree stands for itself
};

// A specialisation has `static void Read(T&, const Data&, const References&)`, which throws a ContentError on a bad
// value, and, only if assigning is not enough, `static void Copy(T& to, T& from, const Copies&)`.
template <class T>
struct FieldCodec;

template <class T>
void CopyField(T& to, T& from, const Copies& copies) {
  if constexpr (requires { FieldCodec<T>::Copy(to, from, copies); }) {
    FieldCodec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& field) {
    Add({name, &field, &ReadAs<T>, &CopyAs<T>});
  }

  // A map sets fields by name, a list sets them in their order, a scalar sets the first.
  void Read(const Data& data, const References& references) const;
  void CopyFrom(const Fields& original, const Copies& copies) const;

 private:
  struct Field {
    std::string_view name;
    void* address;
    void (*read)(void*, const Data&, const References&);
    void (*copy)(void*, void*, const Copies&);
  };

  template <class T>
  static void ReadAs(void* field, const Data& data, const References& references) {
    FieldCodec<T>::Read(*static_cast<T*>(field), data, references);
  }

  template <class T>
  static void CopyAs(void* to, void* from, const Copies& copies) {
    CopyField(*static_cast<T*>(to), *static_cast<T*>(from), copies);
  }

  void Add(const Field& field);
  const Field& Named(const Data& value) const;

  std::vector<Field> _fields;
};

template <class T>
Fields FieldsOf(T& described) {
  Fields fields;
  described.Describe(fields);
  return fields;
}

namespace detail {

template <class T, auto kGet>
struct PlainCodec {
  static void Read(T& field, const Data& data, const References&) { field = (data.*kGet)(); }
};

}  // namespace detail

// clang-format off
template <> struct FieldCodec<bool> : detail::PlainCodec<bool, &Data::AsBool> {};
template <> struct FieldCodec<int> : detail::PlainCodec<int, &Data::AsInt> {};
template <> struct FieldCodec<float> : detail::PlainCodec<float, &Data::AsFloat> {};
template <> struct FieldCodec<std::string> : detail::PlainCodec<std::string, &Data::AsText> {};
template <> struct FieldCodec<Vec2> : detail::PlainCodec<Vec2, &Data::AsVec2> {};
template <> struct FieldCodec<Vec3> : detail::PlainCodec<Vec3, &Data::AsVec3> {};
template <> struct FieldCodec<Color> : detail::PlainCodec<Color, &Data::AsColor> {};
template <> struct FieldCodec<Rect> : detail::PlainCodec<Rect, &Data::AsRect> {};
// clang-format on

template <>
struct FieldCodec<Data> {
  static void Read(Data& field, const Data& data, const References&) { field = data; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(E& field, const Data& data, const References&) {
    const auto value = ParseEnum<E>(data.AsText());
    if (!value) data.Fail(Format("{0} has no value \"{1}\"", TypeName<E>(), data.AsText()));
    field = *value;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& field, const Data& data, const References& references) {
    detail::Matcher matches = nullptr;
    if constexpr (std::is_base_of_v<Component, T>) matches = &detail::Is<T>;
    field = data ? static_cast<T*>(&references.Resolve(data, matches, TypeName<T>())) : nullptr;
  }
  static void Copy(Ref<T>& to, Ref<T>& from, const Copies& copies) { to = static_cast<T*>(copies.Of(from.OrNull())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& field, const Data& data, const References& references) {
    if (data && !data.IsList()) data.Fail("expected a list");
    field.clear();
    for (const Data& item : data) FieldCodec<T>::Read(field.emplace_back(), item, references);
  }
  static void Copy(std::vector<T>& to, std::vector<T>& from, const Copies& copies) {
    to.clear();
    for (T& item : from) CopyField(to.emplace_back(), item, copies);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const Data& data, const References& references) {
    field.reset();
    if (data) FieldCodec<T>::Read(field.emplace(), data, references);
  }
  static void Copy(std::optional<T>& to, std::optional<T>& from, const Copies& copies) {
    to.reset();
    if (from) CopyField(to.emplace(), *from, copies);
  }
};

template <class T>
requires requires(T record, Fields fields) { record.Describe(fields); }
struct FieldCodec<T> {
  static void Read(T& field, const Data& data, const References& references) { FieldsOf(field).Read(data, references); }
  static void Copy(T& to, T& from, const Copies& copies) { FieldsOf(to).CopyFrom(FieldsOf(from), copies); }
};

}  // namespace platform
