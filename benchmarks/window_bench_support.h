// What the window benchmarks share: their main, a scratch folder of the run's own, the peak resident
// memory of the process, and the largest worksheet.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "base/shared_state.h"
#include "output/worksheets.h"

// A folder of the run's own in the temporary folder, named from the prefix and the process; made at the
// first call, whose prefix it keeps. The benchmark removes it at its end.
inline const std::filesystem::path& BenchFolder(const std::string& prefix) {
    static const std::filesystem::path folder = [&prefix] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

inline double PeakResidentMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The largest sheet: the weight-and-balance sheet with every station in use.
inline std::string FullWorksheet() {
    SetStartupConstants();
    WBSheetRecord view;
    view.NumSeats = WBData.NumSeats;
    view.NumBaggs = WBData.NumBaggs;
    for (size_t i = 0; i < view.Seats.size(); ++i)
        view.Seats[i] = {"Seat " + std::to_string(i + 1), "170"};
    for (size_t i = 0; i < view.Baggs.size(); ++i)
        view.Baggs[i] = {"Baggage " + std::to_string(i + 1), "50"};
    for (WBRowView& fuel : view.Fuel)
        fuel = {"Fuel", "1000"};
    view.DateText = "12/14/2026";
    return WBWorksheet(view);
}

// The window benchmarks' main: on Qt's offscreen platform, the benchmarks asked for; then the scratch
// folder of the prefix goes.
inline int RunWindowBenchmarks(int argc, char** argv, const std::string& folderPrefix) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(BenchFolder(folderPrefix), ignored);
    return 0;
}
