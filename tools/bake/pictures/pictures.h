#pragma once

namespace bake {

class Bake;

// Draws every *.svg onto pages, and publishes its sprites, pages and atlas. The format is in docs/pictures.md.
void BakePictures(Bake& bake);

}  // namespace bake
