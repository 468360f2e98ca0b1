#pragma once
// Timing for the benchmarks: the performance counter around a piece of work.
#include <windows.h>

#include <functional>

namespace bench {

// Wall time of one run, in milliseconds.
inline double Milliseconds(const std::function<void()>& run) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  run();
  QueryPerformanceCounter(&end);
  return 1000.0 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

// Mean milliseconds of one call over `calls`, after one call that warms up caches and
// lazily built state.
inline double MillisecondsPerCall(int calls, const std::function<void()>& call) {
  call();
  return Milliseconds([&] {
           for (int i = 0; i < calls; ++i) call();
         }) /
         calls;
}

}  // namespace bench
