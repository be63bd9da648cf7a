// The bake's step for *.rig.yaml (docs/rigs.md). It comes after the pictures, whose names it checks.
#pragma once

namespace bake {

class Bake;

void BakeRigs(Bake& bake);

}  // namespace bake
