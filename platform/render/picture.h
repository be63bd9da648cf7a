#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

// Eight bits a channel. Whether the colour is multiplied by alpha is said wherever pixels are handed over.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

Pixel Premultiply(Pixel straight);
Pixel Unpremultiply(Pixel premultiplied);

// Averages each two by two pixels of `whole`, which is `width` wide, into one of `half`.
void Halve(std::span<const Pixel> whole, int width, std::span<Pixel> half);

// How many texels a picture spends on one design pixel.
enum class Detail { Half, Normal, Double };

// What sprites are cut from: a baked atlas page or a `Texture`. The painter asks for its pixels when it first draws
// it, and may forget them at any time.
class Picture {
 public:
  Picture(int width, int height) : _width(width), _height(height) {}
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  virtual ~Picture() = default;

  // In texels at normal detail.
  int Width() const { return _width; }
  int Height() const { return _height; }

  // False when the picture exists at normal detail only.
  virtual bool HasDetails() const = 0;
  // Changes whenever the pixels do.
  virtual unsigned Revision() const = 0;
  // Fills `pixels`, premultiplied and bottom row first. False, with a logged error, when they cannot be had.
  virtual bool Read(Detail detail, std::span<Pixel> pixels) const = 0;

  // Hands the same pixels over in bands of `rows` rows (the last may have fewer), bottom band first, so that a large
  // picture never needs to be whole in memory. `take` gets the first row of each band and its pixels, which last only
  // for the call. False, with a logged error, when they cannot be had; some bands may have been handed over by then.
  using Band = std::function<void(int firstRow, std::span<const Pixel> pixels)>;
  virtual bool ReadInBands(Detail detail, int rows, const Band& take) const;

 private:
  int _width;
  int _height;
};

// A length in texels at normal detail, as it is at `detail`.
constexpr int AtDetail(int texels, Detail detail) { return (texels << static_cast<int>(detail)) / 2; }

}  // namespace platform
