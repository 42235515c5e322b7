/*
 * Throttles progress reports: it reports step 0 on construction, then every stride-th item and the
 * last one.
 */
#include "search/Progress.h"

#include <algorithm>

namespace armorist::search {

ProgressReporter::ProgressReporter(const ProgressCallback &callback, int total, int stride)
    : m_callback(callback), m_total(total), m_stride(std::max(1, stride))
{
    if (m_callback)
        m_callback(m_total, 0);
}

void ProgressReporter::step(int i) const
{
    // Total 3000 with stride 1024 reports 1, 1025, 2049 and 3000.
    if (m_callback && (i % m_stride == 0 || i + 1 == m_total))
        m_callback(m_total, i + 1);
}

} // namespace armorist::search
