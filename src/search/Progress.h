#pragma once

#include <functional>

namespace armorist::search {

// Progress of a long loop, for the progress window: the number of items and the current item
// (ProgresTotal, ProgresPas). The window throttles its repaints itself, so the engine calls it
// freely; a null callback is allowed.
using ProgressCallback = std::function<void(int total, int step)>;

// Calls the callback once every `stride` steps and at the last step, so that loops over
// hundreds of thousands of families pay for a few hundred calls only.
class ProgressReporter
{
  public:
    ProgressReporter(const ProgressCallback &callback, int total, int stride = 1024);

    // Item i (0-based) is being handled.
    void step(int i) const;

  private:
    const ProgressCallback &m_callback;
    int m_total;
    int m_stride;
};

} // namespace armorist::search
