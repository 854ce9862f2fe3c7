#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Morvana {

/// A stopwatch on real time with named marks, reported as the time between marks and their share of the total.
class PerfTimer {
public:
    std::string timerName;
    double startTime = 0;
    double stopTime = 0;
    /// In the order made.
    std::vector<std::pair<double, std::string>> markList;

    /// Removes the marks.
    void Start(std::string name);
    void Stop();
    void Mark(std::string markName);
    /// In seconds since the start of the run, whatever the time scale.
    static double RealTime();

    /// In the user's number format. The shares mean something only once `Stop` came after the last mark.
    std::string GetReport() const;
};

} // namespace Morvana
