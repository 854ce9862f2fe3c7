/*
 * Takes readings of the engine's real-time clock at the start, the stop and each mark, and works
 * out the durations only when a report is asked for.
 */
#include "morvana/toolbox/dev/PerfTimer.h"

#include "engine/base/text/Culture.h"
#include "engine/scene/Time.h"

namespace Morvana {

void PerfTimer::Start(std::string name) {
    startTime = RealTime();
    timerName = std::move(name);
    markList.clear();
}

void PerfTimer::Stop() {
    stopTime = RealTime();
}

void PerfTimer::Mark(std::string markName) {
    markList.emplace_back(RealTime(), std::move(markName));
}

double PerfTimer::RealTime() {
    return Engine::Time::Real();
}

std::string PerfTimer::GetReport() const {
    const Engine::Culture& culture = Engine::Culture::Current();
    const auto seconds = [&](double value) { return culture.Format(value, "G5"); };
    const double total = stopTime - startTime;
    std::string report = "####### PerfTimer : " + timerName + " (" + seconds(total) + ") #######\n";
    // Started at 10, marked at 11 and 13 and stopped at 14, the marks show 1 and 1 (25%), then 3
    // and 2 (50%); the last second follows no mark and gets no line.
    double previous = startTime;
    for (const auto& [time, name] : markList) {
        const std::string sinceStart = seconds(time - startTime);
        report += "# " + sinceStart + " - " + name + " ## " + sinceStart + " :: " + seconds(time - previous) + " (" +
                  culture.Format((time - previous) / total, "P4") + ")\n";
        previous = time;
    }
    return report + "##### End PerfTime " + seconds(total) + " #######";
}

} // namespace Morvana
