// One row of the bench table: figure, value, limit and verdict, tab-separated so that
// scripts/bench can line up the rows of every program in one table.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// A limit of NAN prints no limit and no verdict. Returns whether the figure is within its limit.
inline bool PrintFigure(const char *name, double value, const char *unit, double limit = NAN,
                        int decimals = 1) {
    const bool within = std::isnan(limit) || value <= limit;
    std::printf("%s\t%.*f %s", name, decimals, value, unit);
    if (std::isnan(limit))
        std::printf("\t\t\n");
    else
        std::printf("\t<= %.*f %s\t%s\n", decimals, limit, unit, within ? "ok" : "OVER");
    std::fflush(stdout);
    return within;
}

// A row for a measurement that did not happen: it fails loudly instead of showing a figure.
inline bool PrintFailure(const char *name, const char *why) {
    std::printf("%s\tnot measured: %s\t\tFAILED\n", name, why);
    std::fflush(stdout);
    return false;
}

// The middle value of a run's samples (the upper middle of an even count): one slow run, a
// stray page fault or timer, does not move it.
inline double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
