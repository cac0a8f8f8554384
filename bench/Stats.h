#pragma once
// Repeated timings reduced to median, min and max, and a figure measured against its
// baseline in the same run, written as one JSON object per line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Spread SpreadOf(std::vector<double> samples)
{
    Spread spread;
    if (samples.empty()) return spread;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    spread.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    spread.min = samples.front();
    spread.max = samples.back();
    return spread;
}

inline double NowMicroseconds()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

// Runs `action` once per sample, each sample timing `repeat` calls, and gives microseconds
// per call.
inline Spread TimeEach(int samples, int repeat, const std::function<void()>& action)
{
    std::vector<double> times;
    for (int s = 0; s < samples; ++s) {
        const double start = NowMicroseconds();
        for (int i = 0; i < repeat; ++i) action();
        times.push_back((NowMicroseconds() - start) / repeat);
    }
    return SpreadOf(times);
}

// One line of results: {"group", "name", "unit", value and baseline spreads, ratio}.
class ResultWriter {
public:
    explicit ResultWriter(const wchar_t* path) : m_file(_wfopen(path, L"w")) {}
    ~ResultWriter()
    {
        if (m_file) std::fclose(m_file);
    }
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;
    bool ok() const { return m_file != nullptr; }

    void Figure(const std::string& group, const std::string& name, const std::string& baselineName,
                const Spread& value, const Spread& baseline, int samples)
    {
        const double ratio = baseline.median > 0 ? value.median / baseline.median : 0;
        std::fprintf(m_file,
                     "{\"group\": \"%s\", \"name\": \"%s\", \"unit\": \"us\", \"samples\": %d, "
                     "\"value\": {\"median\": %.2f, \"min\": %.2f, \"max\": %.2f}, "
                     "\"baseline_name\": \"%s\", "
                     "\"baseline\": {\"median\": %.2f, \"min\": %.2f, \"max\": %.2f}, \"ratio\": %.2f}\n",
                     group.c_str(), name.c_str(), samples, value.median, value.min, value.max,
                     baselineName.c_str(), baseline.median, baseline.min, baseline.max, ratio);
        std::fflush(m_file);
        std::printf("%-8s %-44s %10.1f us  (baseline %8.1f us)  %6.2fx\n", group.c_str(), name.c_str(),
                    value.median, baseline.median, ratio);
        std::fflush(stdout);
    }

private:
    std::FILE* m_file;
};

} // namespace bench
