/*
 * Builds a sound by adding notes to one growing mix, and packs samples as a WAV file. Synthesise
 * picks AddTone or AddNoise for each note; both hand a wave function to AddNote, which applies the
 * loudness and pitch curves. Echoes come next and scaling to the peak last, so the gains in a
 * recipe are relative and the echoes count towards the peak.
 */
#include "sound_builder/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "engine/core/Random.h"

namespace tesselko::sound {
namespace {

// A note has rung out when it has fallen by 60 dB, which is this many time constants.
constexpr double RingConstants = 6.9;
constexpr double RadiansPerTurn = 2 * std::numbers::pi;
// In seconds, and in rising order: AddEchoes sets the length of the mix for each in turn, so a
// shorter one after a longer one would cut the end off.
constexpr float EchoDelays[] = {0.071f, 0.113f, 0.179f, 0.263f};
constexpr float EchoFalloff = 0.6f;

// One way in which a struck thing vibrates. The higher ones die sooner, which is most of what tells wood from metal.
struct Partial {
  double pitchRatio;
  double gain;
  double ringShare;
};

// For example, "marimba" at 440 Hz also sounds at 1760 and 4356 Hz, more softly and for less time.
std::vector<Partial> PartialsOf(const std::string& voice) {
  if (voice == "sine") return {{1, 1, 1}};
  if (voice == "wood") return {{1, 1, 1}, {2.57, 0.55, 0.55}, {4.64, 0.25, 0.3}};
  if (voice == "marimba") return {{1, 1, 1}, {4, 0.28, 0.3}, {9.9, 0.05, 0.1}};
  if (voice == "bell") return {{1, 1, 1}, {2, 0.32, 0.6}, {3.01, 0.12, 0.4}, {5.4, 0.05, 0.15}};
  throw std::invalid_argument("There is no voice '" + voice + "'");
}

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * SampleRate);
}

// Adds one note. `wave` gives the next sample for a pitch.
void AddNote(std::vector<float>& mix, const Strike& strike, double start, double hertz, double ring, auto wave) {
  const std::size_t first = SampleCount(start);
  const std::size_t count = SampleCount(strike.attack + ring);
  // The max keeps a short note from cutting off a longer one already in the mix.
  mix.resize(std::max(mix.size(), first + count));
  for (std::size_t index = 0; index < count; ++index) {
    const double time = static_cast<double>(index) / SampleRate;
    // Rises in a straight line during the attack, then decays: with a ring of 0.2, the level 0.1 s
    // after the attack is exp(-3.45), about 0.03. An attack of 0 skips the first branch and its
    // division.
    const double level =
        time < strike.attack ? time / strike.attack : std::exp(-RingConstants * (time - strike.attack) / ring);
    // Uses the strike's own ring, not the shortened `ring`, so that all partials of a note bend
    // together. A glide of 2 climbs an octave over attack and ring.
    const double pitch = hertz * std::pow(strike.glide, time / (strike.attack + strike.ring));
    mix[first + index] += static_cast<float>(strike.gain * level * wave(pitch));
  }
}

void AddTone(std::vector<float>& mix, const Strike& strike, double start, double hertz) {
  for (const Partial& partial : PartialsOf(strike.voice)) {
    // Partials from half the sample rate up would fold back as false lower tones.
    if (hertz * partial.pitchRatio >= SampleRate / 2) continue;
    AddNote(mix, strike, start, hertz * partial.pitchRatio, strike.ring * partial.ringShare,
            [&partial, phase = 0.0](double pitch) mutable {
              // Summing the phase keeps the wave continuous while the pitch glides.
              phase += RadiansPerTurn * pitch / SampleRate;
              return partial.gain * std::sin(phase);
            });
  }
}

// White noise through a band-pass filter at the note's pitch.
void AddNoise(std::vector<float>& mix, const Strike& strike, double start, double hertz) {
  AddNote(mix, strike, start, hertz, strike.ring,
          [random = engine::Random{}, low = 0.0, band = 0.0](double pitch) mutable {
            const double tuning = 2 * std::sin(std::numbers::pi * pitch / SampleRate);
            low += tuning * band;
            band += tuning * (random.Range(-1.0f, 1.0f) - low - 0.7 * band);
            return band;
          });
}

void AddEchoes(std::vector<float>& mix, float gain) {
  // Each echo repeats the dry sound, not the echoes before it. A gain of 0.5 gives 0.5, 0.3, 0.18
  // and 0.108.
  const std::vector<float> dry = mix;
  for (const float delay : EchoDelays) {
    const std::size_t offset = SampleCount(delay);
    mix.resize(dry.size() + offset);
    for (std::size_t index = 0; index < dry.size(); ++index) mix[offset + index] += gain * dry[index];
    gain *= EchoFalloff;
  }
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
  std::vector<float> mix;
  for (const Strike& strike : recipe.strikes) {
    // With `every` at 0 the notes sound together; with `at` 0.1 and `every` 0.05, three notes
    // start at 0.1, 0.15 and 0.2 s.
    for (std::size_t note = 0; note < strike.hertz.size(); ++note) {
      (strike.voice == "noise" ? AddNoise : AddTone)(mix, strike, strike.at + note * strike.every, strike.hertz[note]);
    }
  }
  if (recipe.echo > 0) AddEchoes(mix, recipe.echo);

  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Catches a recipe without notes too, and keeps the scaling below from dividing by zero.
  if (loudest == 0) throw std::invalid_argument("The recipe is silent");
  // The cap at 1 keeps the samples within what EncodeWav can store in 16 bits.
  for (float& sample : mix) sample *= std::min(recipe.peak, 1.0f) / loudest;
  return mix;
}

std::string EncodeWav(std::span<const float> samples) {
  constexpr int BytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
  std::string file;
  const auto put = [&file](std::uint32_t number, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file += static_cast<char>(number >> 8 * byte);
  };

  file += "RIFF";
  // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  put(36 + dataBytes, 4);
  file += "WAVEfmt ";
  put(16, 4);  // The length of this chunk.
  put(1, 2);   // PCM.
  put(1, 2);   // Mono.
  put(SampleRate, 4);
  put(SampleRate * BytesPerSample, 4);
  put(BytesPerSample, 2);
  put(8 * BytesPerSample, 2);
  file += "data";
  put(dataBytes, 4);
  // A negative sample wraps to unsigned, and its low two bytes are its 16-bit form: -0.5 gives
  // -16384, stored as 00 C0.
  for (const float sample : samples) put(static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), BytesPerSample);
  return file;
}

}  // namespace tesselko::sound
