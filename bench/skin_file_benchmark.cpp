// How fast skins load and save and images decode: run build/bench/bench/skin_file_benchmark.
#include <benchmark/benchmark.h>

#include <cstring>

#include "skin/file/skin.h"
#include "skin/image/image.h"

namespace {

// A 24-bit bottom-up BMP of the given size with a gradient.
std::vector<uint8_t> MakeBmp(int width, int height) {
  int stride = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> bmp(54 + static_cast<size_t>(stride) * height, 0);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bmp[26] = 1;
  bmp[28] = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &bmp[54 + static_cast<size_t>(y) * stride + 3 * x];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = static_cast<uint8_t>(x ^ y);
    }
  return bmp;
}

// A skin of the size real ones have: a hundred controls of several types and a few images.
void FillSkin(skinfile::Skin& skin) {
  const int32_t types[] = {1, 4, 5, 7, 12, 14, 16, 17, 29};
  for (int i = 0; i < 100; ++i) {
    auto o = skinfile::SkinObject::Create(types[i % 9], {});
    o->SetName("object" + std::to_string(i));
    skin.Put(std::move(o));
  }
  for (int i = 0; i < 4; ++i) {
    auto image = skinfile::SkinObject::Create(skinfile::kImageType, {});
    image->SetName("image" + std::to_string(i));
    image->imageFormat = 1;
    image->imageData = MakeBmp(256, 256);
    skin.Put(std::move(image));
  }
}

std::vector<uint8_t> SkinFile() {
  skinfile::Skin skin;
  FillSkin(skin);
  return skin.Save();
}

void BM_SaveSkin(benchmark::State& state) {
  skinfile::Skin skin;
  FillSkin(skin);
  size_t bytes = 0;
  for (auto _ : state) bytes = skin.Save().size();
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSkin);

void BM_LoadSkin(benchmark::State& state) {
  std::vector<uint8_t> file = SkinFile();
  for (auto _ : state) {
    skinfile::Skin skin;
    benchmark::DoNotOptimize(skin.LoadMemory(file.data(), file.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_LoadSkin);

void BM_DecodeBmp(benchmark::State& state) {
  std::vector<uint8_t> bmp = MakeBmp(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  skinimage::Image image;
  for (auto _ : state) benchmark::DoNotOptimize(skinimage::DecodeBmp(bmp.data(), bmp.size(), image));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bmp.size()));
}
BENCHMARK(BM_DecodeBmp)->Arg(64)->Arg(512);

}  // namespace

BENCHMARK_MAIN();
