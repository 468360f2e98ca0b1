// How fast skins load and save and images decode: run build/bench/bench/skin_file_benchmark.
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <chrono>

#include <cstring>

#include "skin/file/skin.h"
#include "core/bmp_writer.h"
#include "skin/image/image.h"

namespace {

// A 24-bit BMP of the given size with a gradient.
std::vector<uint8_t> MakeBmp(int width, int height) {
  // Each pixel packs the low byte of x into bits 16 to 23, the low byte of y into bits 8 to 15 and
  // x XOR y into the lowest byte; for example x = 3, y = 5 gives 0x030506.
  return quornix::Bmp24(width, height, [](int x, int y) {
    return static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x ^ y) & 0xFF));
  });
}

// A skin of the size real ones have: a hundred controls of several types and a few images.
void FillSkin(skinfile::Skin& skin) {
  // The hundred controls cycle through these nine types by i % 9, so the first type appears 12
  // times (i = 0, 9, …, 99) and each of the others 11 times.
  const int32_t types[] = {1, 4, 5, 7, 12, 14, 16, 17, 29};
  for (int i = 0; i < 100; ++i) {
    auto o = skinfile::SkinObject::Create(types[i % 9], {});
    o->SetName("object" + std::to_string(i));
    skin.Put(std::move(o));
  }
  for (int i = 0; i < 4; ++i) {
    auto image = skinfile::SkinObject::Create(skinfile::kImageType, {});
    image->SetName("image" + std::to_string(i));
    // The same format value 1 is passed to DecodeImage in the large-skin benchmark when these
    // images are decoded.
    image->imageFormat = 1;
    image->imageData = MakeBmp(256, 256);
    skin.Put(std::move(image));
  }
}

// Builds the same skin that BM_SaveSkin saves, so the load benchmark reads exactly what a save
// writes.
std::vector<uint8_t> SkinFile() {
  skinfile::Skin skin;
  FillSkin(skin);
  return skin.Save();
}

void BM_SaveSkin(benchmark::State& state) {
  skinfile::Skin skin;
  FillSkin(skin);
  size_t bytes = 0;
  // Only the last save's size is kept; it is reported once as the file_bytes counter.
  for (auto _ : state) bytes = skin.Save().size();
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSkin);

void BM_LoadSkin(benchmark::State& state) {
  std::vector<uint8_t> file = SkinFile();
  for (auto _ : state) {
    // A fresh Skin each iteration means every load starts empty, never on top of the previous
    // iteration's objects.
    skinfile::Skin skin;
    benchmark::DoNotOptimize(skin.LoadMemory(file.data(), file.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_LoadSkin);

void BM_DecodeBmp(benchmark::State& state) {
  // range(0) is both width and height, so the two runs decode 64 x 64 and 512 x 512 images.
  std::vector<uint8_t> bmp = MakeBmp(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  skinimage::Image image;
  for (auto _ : state) benchmark::DoNotOptimize(skinimage::DecodeBmp(bmp.data(), bmp.size(), image));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bmp.size()));
}
BENCHMARK(BM_DecodeBmp)->Arg(64)->Arg(512);

// A large skin (ten 1024 x 1024 images, 30 MB of pixels) loaded, against bare LZO
// decompression of the same payload; "ratio" is load time / decompress time, and
// "ratio_to_decompress_and_decode" also counts decoding the same images on their own.
void BM_LargeSkinAgainstDecompression(benchmark::State& state) {
  skinfile::Skin skin;
  for (int i = 0; i < 10; ++i) {
    auto image = skinfile::SkinObject::Create(skinfile::kImageType, {});
    image->SetName("large" + std::to_string(i));
    image->imageFormat = 1;
    image->imageData = MakeBmp(1024, 1024);
    skin.Put(std::move(image));
  }
  std::vector<uint8_t> file = skin.Save();
  int32_t length;
  // The code treats the first four bytes of the saved file as the unpacked payload length and
  // everything after them as LZO1X data.
  std::memcpy(&length, file.data(), 4);
  std::vector<uint8_t> payload(static_cast<size_t>(length));
  double loadSeconds = 0, decompressSeconds = 0, decodeSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // lzo1x_decompress_safe reads the output capacity through this pointer and writes the produced
    // length back, so it is reset on every iteration.
    lzo_uint size = payload.size();
    lzo1x_decompress_safe(file.data() + 4, file.size() - 4, payload.data(), &size, nullptr);
    auto middle = std::chrono::steady_clock::now();
    skinfile::Skin loaded;
    // LoadMemory is timed from middle to end and is given the whole file, so its time includes its
    // own decompression.
    benchmark::DoNotOptimize(loaded.LoadMemory(file.data(), file.size()));
    auto end = std::chrono::steady_clock::now();
    // Decoding runs after end is taken, so it counts only in decode_ms and not in the load time.
    for (const auto& entry : loaded.images()) {
      skinimage::Image image;
      skinimage::DecodeImage(entry.second->imageData.data(), entry.second->imageData.size(), 1, image);
    }
    auto decoded = std::chrono::steady_clock::now();
    decompressSeconds += std::chrono::duration<double>(middle - start).count();
    loadSeconds += std::chrono::duration<double>(end - middle).count();
    decodeSeconds += std::chrono::duration<double>(decoded - end).count();
  }
  state.counters["payload_MB"] = length / 1e6;
  state.counters["decompress_ms"] = 1000 * decompressSeconds / state.iterations();
  state.counters["load_ms"] = 1000 * loadSeconds / state.iterations();
  state.counters["decode_ms"] = 1000 * decodeSeconds / state.iterations();
  // For example, a 50 ms load against a 10 ms decompression gives a ratio of 5.
  state.counters["ratio"] = loadSeconds / decompressSeconds;
  state.counters["ratio_to_decompress_and_decode"] = loadSeconds / (decompressSeconds + decodeSeconds);
}
BENCHMARK(BM_LargeSkinAgainstDecompression)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
