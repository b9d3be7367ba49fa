// A particle emitter: small glowing dots born at the node's world position that drift, shrink and fade.
//
// Particles live in world space, so a moving emitter leaves a trail behind it. The particle buffer
// has a fixed capacity made when the component is created; emitting and simulating never allocate,
// and a full buffer simply emits nothing until a particle dies. Random draws come from the engine's
// one seedable source, so a seeded run emits the same particles.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace mavrel::engine {

class ParticleEmitter : public Component {
 public:
  // A value drawn uniformly between two bounds (equal bounds give a constant).
  struct Range {
    float min = 0;
    float max = 0;
    float Draw() const;
  };

  // Particles per second (drawn anew every frame). 0 and 0 stops emitting; live particles run out.
  Range rateOverTime{10, 10};
  Range lifetime{0.5f, 0.8f};        // seconds
  Range startSize{0.2f, 0.3f};       // world units
  Range startSpeed{0.1f, 0.4f};      // world units per second, in a random direction
  float endSizeFactor = 0.2f;        // size at the end of its life, relative to its start
  float drag = 2;                    // per second: speed is multiplied by exp(-drag * dt)
  Color startColor{1, 1, 1, 0.9f};
  Color endColor{1, 1, 1, 0};        // colour and alpha blend from start to end over the life
  // Drawn stretched over each particle; empty draws a soft disc (a faint halo round a bright core).
  std::shared_ptr<const Sprite> sprite;
  float coreFraction = 0.45f;        // soft disc: the core's size relative to the halo
  float haloAlpha = 0.35f;           // soft disc: the halo's alpha relative to the core
  // Capacity of the particle buffer; read when the component is created.
  int maxParticles = 64;

  // Sets both bounds of the emission rate.
  void SetRate(float particlesPerSecond) { rateOverTime = {particlesPerSecond, particlesPerSecond}; }
  bool IsEmitting() const { return rateOverTime.max > 0; }
  // Emits `count` particles at once at the node's position (as many as fit).
  void Emit(int count);
  // Removes every live particle.
  void Clear();
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  int Capacity() const { return static_cast<int>(particles_.capacity()); }

  void OnCreate() override;
  void OnUpdate() override;
  void OnRender(RenderContext& ctx) override;

  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
  };
  const std::vector<Particle>& Particles() const { return particles_; }

 private:
  void Spawn(Vec3 position);

  std::vector<Particle> particles_;
  float pending_ = 0;       // fraction of a particle owed by the rate
  Vec3 lastPosition_{};
  bool hasLastPosition_ = false;
};

}  // namespace mavrel::engine
