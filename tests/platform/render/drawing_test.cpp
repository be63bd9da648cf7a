/*
 * Draws small scenes, takes pictures of them and compares single pixels, whole pictures or the
 * batches behind them. With the default camera one unit is 100 pixels, which turns sizes in the
 * world into pixel counts. Most tests change one property after a first picture and shoot again,
 * because the picture read by the checks is the last one taken. The later tests look at costs
 * instead: batches, texture reads and memory.
 */
#include <malloc.h>

#include <cstdlib>

#include "platform/core/screen.h"
#include "platform/render/composer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/picture_test.h"

namespace tests {
namespace {

using Drawing = PictureTest;

TEST_F(Drawing, SpritesStandOnTheirPivotAndFollowTheirPose) {
  // The flag is red below and blue above, with its pivot at the lower left corner. Turned by 90
  // degrees at scale 2, its point (0.9, 0.9) lands at (4 - 1.8, 1.8), which is where blue is
  // expected.
  Add(R"(
/Plain: {SpriteRenderer: render/flag}
/Flipped: {at: [-2, 0], SpriteRenderer: {sprite: render/flag, flipX: true}}
/Turned: {at: [4, 0], rotation: 90, scale: 2, SpriteRenderer: render/flag}
/Faded: {at: [0, -2], SpriteRenderer: {sprite: render/tile, color: "#00ff00", alpha: 0.5}})");
  Shoot();
  EXPECT_EQ(At(0.5f, 0.25f), kRed);
  EXPECT_EQ(At(0.5f, 0.75f), kBlue);
  EXPECT_EQ(At(-0.1f, 0.25f), kBlack);
  EXPECT_EQ(At(-2.5f, 0.75f), kBlue);
  EXPECT_EQ(At(2.2f, 1.8f), kBlue);
  // Green at half alpha over the black background.
  EXPECT_THAT(At(0, -2), IsNearRgb(0, 128, 0));
  EXPECT_EQ(Find<SpriteRenderer>("Flipped")->Bounds(), (Rect{{-3, 0}, {-2, 1}}));
}

TEST_F(Drawing, OrderThenDepthThenTreeDecideAndAGroupIsDrawnTogether) {
  Add(R"(
/Red: {SpriteRenderer: [render/square, 5, "#ff0000"]}
/Group:
  SortingGroup: 5
  /Blue: {SpriteRenderer: [render/square, -1, "#0000ff"]}
  /White: {SpriteRenderer: [render/square, -2]})");
  // The comma takes the new picture before the pixel is read.
  const auto front = [&] { return Shoot(), At(0, 0); };
  // Red and the group share order 5 and depth 0, so the later one in the tree is in front. The
  // orders -1 and -2 count within the group alone.
  EXPECT_EQ(front(), kBlue);
  // A smaller z is nearer and decides between equal orders, but the group's order 6 below outranks
  // it.
  Find("Red")->SetPosition({0, 0, -1});
  EXPECT_EQ(front(), kRed);
  Find<SortingGroup>("Group")->SetOrder(6);
  EXPECT_EQ(front(), kBlue);
  // Without the group its children compete with their own orders, -1 and -2, and lose to Red's 5.
  Find<SortingGroup>("Group")->SetEnabled(false);
  EXPECT_EQ(front(), kRed);
  Find("Red")->SetActive(false);
  Find<Renderer>("Group/Blue")->SetEnabled(false);
  EXPECT_EQ(front(), kWhite);
}

TEST_F(Drawing, EdgesHaveNoDarkFringeAndTilesNoSeamAtAnyDetail) {
  // White on white: the wall fills the view, so a darker pixel can come from nowhere but a seam
  // between tiles or the rim of the disc. The odd offsets keep the edges off the pixel grid, and
  // the three camera sizes shrink the pictures by different amounts.
  Add(R"(
/Wall: {at: [0.003, 0.007], SpriteRenderer: {sprite: render/tile, size: [40, 40]}}
/Disc: {at: [1.234, 0], rotation: 31, SpriteRenderer: [render/disc, 1]})");
  for (const float size : {1.3f, 3.6f, 9.7f}) {
    Camera::Main()->SetOrthographicSize(size);
    Shoot();
    EXPECT_GE(std::ranges::min(shot.Pixels(), {}, &Pixel::r).r, 253) << size;
  }
}

TEST_F(Drawing, ASizeCropsFromThePivotOrStretchesAllButTheBorder) {
  Add(R"(
/Cropped: {SpriteRenderer: {sprite: render/flag, size: [1, 0.6]}}
/Sliced: {at: [-4, 0], SpriteRenderer: {sprite: render/frame, size: [4, 2], mode: Sliced}})");
  Shoot();
  // Cropping leaves the flag's colours where they were, with the change at 0.5 and the cut at 0.6.
  // Scaling it down would have moved the change to 0.3.
  EXPECT_EQ(At(0.5f, 0.45f), kRed);
  EXPECT_EQ(At(0.5f, 0.55f), kBlue);
  EXPECT_EQ(At(0.5f, 0.65f), kBlack);
  // The frame's right edge is at -2. A point 0.15 inside is still border and one 0.3 from the top
  // is not, so the border has kept its width while the middle was stretched.
  EXPECT_EQ(At(-2.15f, 0), kRed);
  EXPECT_EQ(At(-2.35f, 0.7f), kBlue);
}

TEST_F(Drawing, MasksShowInsideOrOutsideAndKeepToTheirOwn) {
  // The cup's mask is limited to the cup, and Hole works from order 10 up. That leaves Unreached,
  // at order 5, with no mask to be inside of, so it is not drawn at all; otherwise it would show
  // white at (2, 0).
  Add(R"(
/Cup:
  /Mask: {SpriteMask: {sprite: render/disc, scope: ..}}
  /Tooth: {scale: 8, SpriteRenderer: {sprite: render/square, color: "#ff0000", mask: Inside}}
/Hole: {at: [2, 0], SpriteMask: {sprite: render/disc, fromOrder: 10}}
/Dim: {at: [2, 0], scale: 2, SpriteRenderer: {sprite: render/square, order: 10, mask: Outside}}
/Unreached: {scale: 8, SpriteRenderer: {sprite: render/square, order: 5, mask: Inside}})");
  Shoot();
  EXPECT_EQ(At(0, 0.4f), kRed);
  EXPECT_EQ(At(0.45f, 0.45f), kBlack);
  EXPECT_EQ(At(2, 0), kBlack);
  EXPECT_EQ(At(2.45f, 0.45f), kWhite);

  Texture painted(100, 100);
  // A new texture is transparent, so as a mask it lets nothing through.
  Find<SpriteMask>("Cup/Mask")->SetSprite(Sprite(painted));
  Shoot();
  EXPECT_EQ(At(0, -0.4f), kBlack);
  // Rows start at the bottom, so the first half of the pixels is the lower half. The edit must
  // show without setting the sprite again.
  std::ranges::fill(painted.Edit().first(painted.Pixels().size() / 2), kWhite);
  Shoot();
  EXPECT_EQ(At(0, -0.4f), kRed);
  EXPECT_EQ(At(0, 0.4f), kBlack);
}

TEST_F(Drawing, Materials) {
  Add(R"(
/Base: {at: [-5, 0], SpriteRenderer: [render/square, 0, "#0000ff"]}
/Light: {at: [-5, 0], SpriteRenderer: {sprite: render/square, color: "#ff0000", material: Additive}}
/Fill: {at: [-3, 0], SpriteRenderer: {sprite: render/flag, material: {shader: Fill, _FillColor: "#00ff00", _FillPhase: 0.5}}}
/Outline: {SpriteRenderer: {sprite: render/disc, material: {shader: Outline, _OutlineSize: 2}}}
/Wobble: {at: [2, 0], SpriteRenderer: {sprite: render/flag, material: {shader: Wobble, _Speed: 1.57, _Strength: 0.5}}}
/Shine: {at: [5, 0], SpriteRenderer: {sprite: render/square, color: "#000000", material: Shine}})");
  // The sprite may be just a part of a larger texture, so the shader is told which part, to place
  // its band across the sprite itself.
  const Rect uv = Sprite::Named("render/square").Uv();
  Material& shine = Find<Renderer>("Shine")->EditMaterial();
  shine.SetVector("_UVMin", {uv.min.x, uv.min.y});
  shine.SetVector("_UVMax", {uv.max.x, uv.max.y});
  shine.SetFloat("_ShineLocation", 0.5f);
  shine.SetFloat("_ShineBrightness", 1);
  Seconds(1);
  Shoot();

  // Red added to blue gives magenta, and the flag's red mixed half and half with green gives (128,
  // 128, 0).
  EXPECT_THAT(At(-5, 0), IsNearRgb(255, 0, 255));
  EXPECT_THAT(At(-2.5f, 0.25f), IsNearRgb(128, 128, 0));
  // The disc's radius is 0.5, so the red at 0.58 lies outside the sprite's own shape, and the
  // outline has ended by 0.66.
  EXPECT_EQ(At(0.45f, 0), kWhite);
  EXPECT_EQ(At(0.58f, 0), kRed);
  EXPECT_EQ(At(0.66f, 0), kBlack);
  // The foot stays in place while the top swings to the right: 3.4 is beyond the flag's resting
  // edge at 3.
  EXPECT_EQ(At(2.1f, 0.05f), kRed);
  EXPECT_EQ(At(3.4f, 0.95f), kBlue);
  EXPECT_GT(At(5, 0).g, 190);
  EXPECT_EQ(At(5.4f, 0.4f), kBlack);

  // This shader has no such property, and setting it must report one error instead of passing in
  // silence.
  shine.SetFloat("_Speed", 1);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Drawing, TheIrisGoesFromClosedToAllOpenWithAnyShape) {
  const auto curtain =
      Add("/Curtain: {scale: 20, SpriteRenderer: {sprite: render/tile, material: Iris}}")->Get<Renderer>();
  curtain->EditMaterial().SetVector("_MaskPosition", {0, 0});
  // The share of the picture that the white curtain still hides.
  const auto covered = [&](float scale) {
    curtain->EditMaterial().SetFloat("_Scale", scale);
    Shoot();
    return static_cast<double>(std::ranges::count(shot.Pixels(), kWhite)) / shot.Pixels().size();
  };
  // An empty sprite stands for no texture, so the iris must work without a shape as well as with
  // the disc.
  for (const Sprite& shape : {Sprite(), Sprite::Named("render/disc")}) {
    curtain->EditMaterial().SetTexture("_MaskTex", shape);
    EXPECT_EQ(covered(0), 1);
    EXPECT_GT(covered(0.3f), 0.5);
    // Looks at the picture that covered(0.3f) has just taken. The mask sits at the lower left
    // corner, so this pixel near it is already open.
    EXPECT_EQ(shot.At(50, 50), kBlack);
    EXPECT_EQ(covered(2.5f), 0);
  }
}

TEST_F(Drawing, CamerasDrawTheirLayersInTheirViewports) {
  Add(R"(
/Far: {Camera: {layer: Background, depth: -1, background: "#0000ff", viewport: [0.25, 0, 0.75, 1]}}
/Hill: {at: [0, 2], SpriteRenderer: {sprite: render/square, order: 9, layer: Background}}
/Child: {at: [10, 1], SpriteRenderer: [render/square, 0, "#ff0000"]})");
  Screen::Resize(800, 400);
  const Ref<Camera> camera = Camera::Main();
  camera->SetPosition({10, 0});
  camera->SetOrthographicSize(2);
  // The two pairs are corners, not a corner and a size: the view covers pixels 200 to 600. Its
  // centre, 400, is at x = 10, so with 100 pixels to a unit pixel 600 is at 12.
  camera->SetViewport({{0.25f, 0}, {0.75f, 1}});
  Shoot();
  EXPECT_EQ(camera->ScreenToWorld({600, 400}), Vec2(12, 2));
  EXPECT_EQ(shot.At(100, 200), kBlack);
  EXPECT_EQ(shot.At(300, 200), kBlue);
  // Hill has the higher order, but cameras draw by depth first, so Child covers it. Once Child is
  // hidden, Hill shows through, because the main camera does not wipe what Far has drawn.
  EXPECT_EQ(shot.At(400, 300), kRed);
  Find("Child")->SetActive(false);
  Shoot();
  EXPECT_EQ(shot.At(400, 300), kWhite);
}

// Draws a large rectangle under two nested clips and a small one after both have been removed.
class ClippedSheet : public Renderer {
  void Draw(DrawList& list) override {
    list.PushClip({{0, 0}, {2, 2}});
    list.PushClip({{1, -5}, {5, 5}});
    list.AddRect({{-9, -9}, {9, 9}}, Color::White());
    list.PopClip();
    list.PopClip();
    list.AddRect({{-2, -2}, {-1, -1}}, {1, 0, 0, 1});
  }
};

TEST_F(Drawing, ClipsNestAndEnd) {
  Object::Create("Sheet")->Add<ClippedSheet>()->SetPosition({1, 0});
  Shoot();
  // The clips overlap in x from 1 to 2 and y from 0 to 2, which is 100 by 200 pixels. The inner
  // clip alone would let through much more.
  EXPECT_EQ(std::ranges::count(shot.Pixels(), kWhite), 100 * 200);
  EXPECT_EQ(At(2.5f, 1), kWhite);
  EXPECT_EQ(At(-0.5f, -1.5f), kRed);
}

TEST_F(Drawing, SpritesOfOnePageAreOneBatchAndUnseenOnesLoadNothing) {
  Add(R"(
/Meadow: {SpriteRenderer: render/meadow}
/Ball_$i: {each: {i: 0..5}, at: [$i, 0], SpriteRenderer: render/ball}
/Away: {at: [50, 0], SpriteRenderer: render/meadow}
/Flat: {scale: 0, SpriteRenderer: render/meadow})");
  Composer composer;
  const std::vector<DrawList::Batch>& batches = composer.Compose().at(0).list.Batches();
  ASSERT_EQ(batches.size(), 2);
  // The meadow is opaque and lies exactly on the pixel grid. The six balls share the second batch,
  // with two triangles or 6 indices apiece. Away is out of view and Flat has no area, so neither
  // adds anything.
  EXPECT_TRUE(batches[0].opaque);
  EXPECT_TRUE(batches[0].aligned);
  EXPECT_EQ(batches[1].indexCount, 6 * 6);

  // Half a pixel is enough to lose the alignment.
  Find("Meadow")->SetX(0.005f);
  EXPECT_FALSE(composer.Compose().at(0).list.Batches().at(0).aligned);
}

// A picture of a quarter of the texture budget, which counts how often the painter reads it.
class CountedPicture final : public Picture {
 public:
  CountedPicture() : Picture(2048, 1024) {}
  bool HasDetails() const override { return false; }
  // A constant revision says that the pixels have not changed, so a second read can mean just that
  // the texture was dropped in between.
  unsigned Revision() const override { return 0; }
  bool Read(Detail, std::span<Pixel> pixels) const override {
    ++reads;
    std::ranges::fill(pixels, kWhite);
    return true;
  }

  // Mutable because Read is const.
  mutable int reads = 0;
};

// Pages that the picture no longer shows give way to those that it does, and what it shows stays even when it is
// more than the budget.
TEST_F(Drawing, TexturesGiveWayToWhatThePictureShows) {
  std::vector<std::shared_ptr<CountedPicture>> pages;
  std::vector<Ref<Object>> shown;
  for (int i = 0; i < 6; ++i) {
    pages.push_back(std::make_shared<CountedPicture>());
    shown.push_back(Object::Create(Format("Page_{0}", i)));
    shown.back()->Add<SpriteRenderer>()->SetSprite(
        Sprite({.picture = pages.back(), .bounds = {{-1, -1}, {1, 1}}, .uv = {{0, 0}, {1, 1}}}));
  }
  const auto show = [&](std::initializer_list<int> which) {
    // Pages that are not listed are switched off, so they no longer count as shown.
    for (int i = 0; i < 6; ++i) shown[i]->SetActive(std::ranges::count(which, i) > 0);
    Shoot();
  };
  const auto reads = [&](int first, int end) {
    int sum = 0;
    for (int i = first; i < end; ++i) sum += pages[i]->reads;
    return sum;
  };
  show({0, 1, 2, 3});
  show({4, 5});
  show({0, 1, 2, 3});
  // The budget holds four pages, so showing pages 4 and 5 pushed out two of the first four, which
  // are now read a second time.
  EXPECT_EQ(reads(0, 4), 4 + 2);  // two of them had given way to the last picture's
  show({0, 1, 2, 3, 4, 5});
  show({0, 1, 2, 3, 4, 5});
  // Six pages are more than the budget, yet the second picture reads nothing again. Pages 4 and 5
  // had been pushed out before and account for one more read each.
  EXPECT_EQ(reads(0, 4), 4 + 2);
  EXPECT_EQ(reads(4, 6), 2 + 2);
}

// A page's texture is freed when its scene is left. Its memory must go back to the system, and not stay with the
// process as a hole in the heap that a scene of smaller pages cannot fill.
TEST_F(Drawing, AFreedPageGivesItsMemoryBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  Add("/Meadow: {SpriteRenderer: render/meadow}");
  Shoot();
  constexpr std::size_t kPageBytes = 2048 * 2048 * sizeof(Pixel);
  // Two rounds are needed: by default glibc raises its mmap threshold when a mapped block is
  // freed, so the second block of the same size would come from the heap, and the mapped total
  // would not grow.
  for (const char* scene : {"first", "second"}) {
    const std::size_t mapped = mallinfo2().hblkhd;
    // Volatile keeps the compiler from dropping an allocation whose memory is not used.
    void* volatile page = std::malloc(kPageBytes);
    EXPECT_GE(mallinfo2().hblkhd, mapped + kPageBytes) << scene;
    std::free(page);
    EXPECT_EQ(mallinfo2().hblkhd, mapped) << scene;
  }
}

}  // namespace
}  // namespace tests
