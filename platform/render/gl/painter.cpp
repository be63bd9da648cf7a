/*
 * Turns the views that the composer makes into OpenGL draws. Paint announces the pictures of all
 * views to the texture cache, then for each view fills its stencil targets and draws its list into
 * the given framebuffer. Both passes go through PaintList, which uploads a list's points and
 * indices, and Prepare, which sets the state for one batch. PaintList fills whichever buffers are
 * bound, so those bound in the constructor must stay so. Programs and stencil targets are made
 * when first needed and kept for later frames.
 */
#include "platform/render/gl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/screen.h"

namespace platform::gl {
namespace {

using Point = DrawList::Point;

// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(*-int-to-ptr)

void Select(Unit unit) { glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit)); }

// Calls glViewport or glScissor.
void SetPixels(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  // Edges are rounded, not the size, so rectangles that share an edge meet without a gap: 10.4 to
  // 20.6 becomes 10 to 21, 11 wide. OpenGL rejects negative sizes, hence the clamp to 0.
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  set(whole(rect.min.x), whole(rect.min.y), std::max(0, whole(rect.max.x) - whole(rect.min.x)),
      std::max(0, whole(rect.max.y) - whole(rect.min.y)));
}

void Clear(const Rect& pixels, Color color) {
  // The scissor is what bounds glClear, which ignores the viewport. The test stays on until Clip
  // sets it for the next batch.
  glEnable(GL_SCISSOR_TEST);
  SetPixels(glScissor, pixels);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Clip(const std::optional<Rect>& clip, const View& view) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  // One scale, taken from the heights, serves both axes: 1080 pixels over a world 10.8 high gives
  // 100, so a clip 2 units in from the world's corner starts 200 pixels in from the view's.
  const float scale = view.pixels.Size().y / view.world.Size().y;
  const Rect seen = clip->Intersection(view.world);
  glEnable(GL_SCISSOR_TEST);
  SetPixels(glScissor, {view.pixels.min + (seen.min - view.world.min) * scale,
                        view.pixels.min + (seen.max - view.world.min) * scale});
}

// The software rasterizer hands each batch of draws, which ends at a change of framebuffer or a flush, to its threads,
// and starts the next batch in a new one while they are busy. A finished batch keeps the textures that it drew from
// until it is taken up again, and the first idle one is always taken: one that stood idle while others were busy can
// hold a dropped page's memory for a whole scene. Waiting for each batch before the next keeps them to one.
void FinishBatch() { glFinish(); }

void DrawInto(GLuint framebuffer) {
  FinishBatch();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Tells the cache of every picture that the list draws from.
void Announce(TextureCache& textures, const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.picture) textures.WillDraw(*batch.picture, batch.detail);
    if (batch.material != nullptr && batch.material->GetTexture()) {
      textures.WillDraw(*batch.material->GetTexture().GetShape().picture, Detail::Normal);
    }
  }
}

}  // namespace

Painter::Painter() {
  glGenBuffers(1, &_points);
  glGenBuffers(1, &_indices);
  glBindBuffer(GL_ARRAY_BUFFER, _points);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  // The pointers remember the buffer bound now, so PaintList can refill it without setting them
  // again. The numbers 0 to 2 match the locations in the vertex shader.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), Offset(offsetof(Point, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // Colours are premultiplied, so the source is added as it is: half-clear white, 0.5 in all four
  // channels, gives 0.5 over black.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);

  glGenSamplers(1, &_unsmoothed);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glSamplerParameteri(_unsmoothed, filter, GL_NEAREST);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(_unsmoothed, wrap, GL_CLAMP_TO_EDGE);
}

Painter::~Painter() {
  glDeleteBuffers(1, &_points);
  glDeleteBuffers(1, &_indices);
  glDeleteSamplers(1, &_unsmoothed);
}

void Painter::Paint(GLuint framebuffer) {
  const std::vector<View>& views = _composer.Compose();
  FinishBatch();
  _textures.BeginFrame();
  // All lists are announced before the first Bind, or making room for one view could drop a
  // texture that a later view draws.
  for (const View& view : views) {
    Announce(_textures, view.list);
    for (const DrawList& stencil : view.stencils) Announce(_textures, stencil);
  }
  for (const View& view : views) {
    SetPixels(glViewport, view.pixels);
    PaintStencils(view);
    DrawInto(framebuffer);
    // Later views draw over the first, so clearing happens once. Black fills what the first view
    // leaves uncovered.
    if (&view == &views.front()) {
      const Rect screen{{}, Screen::Size()};
      if (view.pixels != screen) Clear(screen, Color::Black());
      Clear(view.pixels, view.clearColor);
    }
    PaintList(view.list, view, Pass::Color);
  }
}

void Painter::PaintStencils(const View& view) {
  _stencils.resize(std::max(_stencils.size(), view.stencils.size()));
  for (std::size_t i = 0; i < view.stencils.size(); ++i) {
    std::unique_ptr<Target>& target = _stencils[i];
    // The target has the screen's size so that a fragment's window position is also its texel in
    // the stencil.
    if (!target || !target->Fits(Screen::Width(), Screen::Height())) {
      target = std::make_unique<Target>(Screen::Width(), Screen::Height(), GL_R8);
    }
    DrawInto(target->Framebuffer());
    Clear({{}, Screen::Size()}, Color::Black());
    PaintList(view.stencils[i], view, Pass::Stencil);
  }
}

void Painter::PaintList(const DrawList& list, const View& view, Pass pass) {
  glBufferData(GL_ARRAY_BUFFER, std::span(list.Points()).size_bytes(), list.Points().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.Indices()).size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
  for (const DrawList::Batch& batch : list.Batches()) {
    Prepare(batch, view, pass);
    // firstIndex counts indices, but OpenGL wants bytes: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

void Painter::Prepare(const DrawList::Batch& batch, const View& view, Pass pass) {
  const Material* material = batch.material;
  const Features features{.shader = material != nullptr ? material->GetShader() : Shader::Plain,
                          .textured = batch.picture != nullptr,
                          .silhouette = batch.silhouette || pass == Pass::Stencil,
                          .masked = batch.masking.stencil >= 0,
                          .hasShape = material != nullptr && material->GetTexture()};
  // The program is compiled for the first batch with these features; later ones find it in the
  // map.
  const Program& program = _programs.try_emplace(features, features).first->second;
  program.Use();
  program.SetView(view.world);
  if (material != nullptr) program.SetMaterial(*material);
  if (features.hasShape) {
    Select(Unit::Shape);
    _textures.Bind(material->GetTexture().GetShape().picture, Detail::Normal);
  }
  if (features.masked) {
    Select(Unit::Stencil);
    glBindTexture(GL_TEXTURE_2D, _stencils[batch.masking.stencil]->TextureName());
    program.SetOutside(batch.masking.outside);
  }
  Select(Unit::Picture);
  if (features.textured) _textures.Bind(batch.picture, batch.detail);
  // A bound sampler overrides the texture's own linear filter, and 0 brings that back.
  glBindSampler(static_cast<GLuint>(Unit::Picture), batch.aligned ? _unsmoothed : 0);
  (batch.opaque ? glDisable : glEnable)(GL_BLEND);
  Clip(batch.clip, view);
}

}  // namespace platform::gl
