// The game's clock, in seconds. It moves only from frame to frame, so the driver can run it as fast as it likes.
#pragma once

namespace platform::Time {

inline constexpr int kFrameRate = 60;
inline constexpr float kFixedStep = 0.02f;

long Frame();

// Game time follows the time scale.
float Delta();
double Now();
float Scale();
void SetScale(float scale);

// Real time does not.
float RealDelta();
double RealNow();

// Allows for rounding, so that one second is sixty frames and not sixty-one.
constexpr bool HasCome(double moment, double now) { return moment <= now + 1e-5; }

// Starts the next frame. Only the engine calls it.
void Advance(float realSeconds);

}  // namespace platform::Time
