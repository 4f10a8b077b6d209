#include "Kernels.h"

#include <benchmark/benchmark.h>

#include "content_server/Render.h"
#include "cutter/CutCatalogue.h"
#include "cutter/PuzzleFactory.h"
#include "cutter/PuzzleMeshDataJob.h"
#include "engine/core/Mailbox.h"
#include "engine/core/ParallelFor.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/io/Paths.h"
#include "saves/Settings.h"

namespace tesselko::bench::Kernels {
namespace {

constexpr int PhotographPixels = 2048;
constexpr int Repetitions = 10;

// The catalogue's first picture, as the content server would encode it.
std::string RenderPhotograph() {
  const auto manifest = server::Manifest::Load(Paths::Get().resources / "catalogue/pictures.json");
  const server::Source& source = manifest.sources.front();
  return server::Render({source.file, source.crops.front(), PhotographPixels, PhotographPixels});
}

void Decode(benchmark::State& state, const std::string& file) {
  for ([[maybe_unused]] auto turn : state) benchmark::DoNotOptimize(ImageCodec::Decode(file));
}

void Cut(benchmark::State& state, const PuzzleSettings& settings) {
  for ([[maybe_unused]] auto turn : state) {
    const auto cut = std::make_shared<const PuzzleData>(*PuzzleFactory::FromPuzzleSettings(settings, 0, "bench"));
    PuzzleMeshDataJob job{cut, Settings::PuzzleSettings::PointsPerEdge,
                          Settings::PuzzleSettings::PuzzlePiecePaddingSize};
    ParallelFor(job.PieceCount(), [&job](int index) { job.Execute(index); }).Complete();
    Mailbox::Deliver();
  }
}

class Collector : public benchmark::BenchmarkReporter {
public:
  explicit Collector(Readings& readings) : readings(readings) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) readings.Add(run.run_name.function_name, run.GetAdjustedRealTime());
    }
  }

private:
  Readings& readings;
};

}  // namespace

void Register() {
  Paths::Set({.resources = Paths::DefaultResources()});
  for (auto* kernel : {benchmark::RegisterBenchmark("decode", Decode, RenderPhotograph()),
                       benchmark::RegisterBenchmark("cut", Cut, CutCatalogue::Load().back())}) {
    kernel->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Repetitions);
  }
}

void Measure(Readings& readings) {
  Collector collector{readings};
  benchmark::RunSpecifiedBenchmarks(&collector);
}

}  // namespace tesselko::bench::Kernels
