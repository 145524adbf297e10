/*
 * Dispatches one BoardFx request to the particle generator of its kind, passing only the fields
 * that kind uses. A null list leaves the generators' default list in use.
 */
#include "fx/BoardFx.h"

#include "fx/ParticleGenerators.h"

void spawnBoardFx(const BoardFx& fx, ParticleList* list) {
  switch (fx.kind) {
    case BoardFx::TileBreak: generateTileBreakParticles(fx.value, fx.x, fx.y, list); break;
    case BoardFx::ChainBreak: generateChainBreakParticles(fx.x, fx.y, list); break;
    case BoardFx::BurstAlpha: generateBurstParticleAlpha(fx.x, fx.y, fx.rgb, fx.delay, list); break;
    case BoardFx::Burst: generateBurstParticle(fx.x, fx.y, fx.rgb, fx.delay, list); break;
    case BoardFx::Explosion: generateExplosionParticles(fx.x, fx.y, fx.delay, fx.rgb, list); break;
    // Score takes the delay last, unlike the other generators.
    case BoardFx::Score: generateScoreParticle(fx.value, fx.x, fx.y, list, fx.delay); break;
    case BoardFx::Spark: generateSparkParticle(fx.x, fx.y, fx.rgb, fx.delay, list); break;
    case BoardFx::SparkLong: generateSparkParticleLong(fx.x, fx.y, fx.rgb, fx.delay, list); break;
    case BoardFx::SparkLine: generateSparkLine(fx.x, fx.y, fx.x2, fx.y2, fx.delay, list); break;
  }
}
