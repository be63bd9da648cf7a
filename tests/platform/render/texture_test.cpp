/*
 * Checks that a sprite's pixels come out in a known order and survive a PNG round trip, and that
 * bad bytes or a missing name end in a false value. The last test moves on to scenes, where the
 * same absence is logged with the line that caused it.
 */
#include "platform/render/atlas.h"
#include "tests/support/picture_test.h"

namespace tests {
namespace {

using Textures = GameTest;

TEST_F(Textures, ASpritesPixelsComeBottomRowFirstAndSurviveAPng) {
  Texture flag = Atlas("render").GetSprite("flag").ToTexture();
  ASSERT_EQ(flag.Pixels().size(), 100 * 100);
  EXPECT_EQ(flag.Pixels().front(), kRed);
  EXPECT_EQ(flag.Pixels().back(), kBlue);

  flag.Edit()[1] = {10, 200, 30, 40};
  EXPECT_THAT(Texture::Decode(flag.EncodePng()).Pixels(), testing::ElementsAreArray(flag.Pixels()));
}

TEST_F(Textures, DamagedForeignAndHugePicturesAreRefused) {
  using namespace std::string_literals;
  const std::string png = Texture(64, 64, kRed).EncodePng();
  // Bytes 16 to 23 of a PNG hold its width and height, so this header claims 65535 by 65535
  // pixels.
  const std::string hugePng = std::string(png).replace(16, 8, "\0\0\xff\xff\0\0\xff\xff"s);
  const std::string hugeJpeg = "\xff\xd8\xff\xc0\0\x0b\x08\xff\xff\xff\xff\x01\x01\x11\0"s;
  // The first 33 bytes are the signature and the header chunk. An empty chunk follows, and no end
  // chunk.
  const std::string endlessPng = png.substr(0, 33) + "\0\0\0\0noTe\0\0\0\0"s;
  for (const std::string& bytes :
       {""s, "GIF89a"s, "\xff\xd8\xff"s, png.substr(0, 20), png.substr(0, 60), endlessPng, hugePng, hugeJpeg}) {
    EXPECT_FALSE(Texture::Decode(bytes));
  }
}

TEST_F(Textures, AMissingSpriteIsReportedAndAFailureInAScene) {
  EXPECT_FALSE(Atlas("render").GetSprite("unicorn"));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("missing sprite: render/unicorn"));
  Add("/A: {SpriteRenderer: render/unicorn}\n/B: {SpriteRenderer: {material: {shader: Wobble, _Scale: 1}}}");
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr(":1: there is no sprite"), testing::HasSubstr(":2:")));
}

}  // namespace
}  // namespace tests
