// Speed targets checked in the same run as the measurement: one line per target, and an exit
// status that fails the run when a target is missed or a benchmark could not run.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace stickwise::bench {

// Prints as usual and keeps each benchmark's fastest repetition (real time per iteration), by
// its name and arguments ("BM_AnalyzeTake/40000"), and the error of any that could not run.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, std::string> errors;
    std::map<std::string, benchmark::UserCounters> counters;  // of the last repetition

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = key(run);
            if (run.error_occurred) {
                errors[name] = run.error_message;
                continue;
            }
            if (run.iterations == 0 || run.run_type != Run::RT_Iteration) continue;
            counters[name] = run.counters;
            const double t = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto it = seconds.find(name);
            if (it == seconds.end() || t < it->second) seconds[name] = t;
        }
    }

private:
    static std::string key(const Run& run)
    {
        const auto& n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }
};

// Collects the verdicts; `exit_status` is 0 only when every target was measured and met.
class Targets {
public:
    explicit Targets(const TargetReporter& reporter) : reporter_(reporter) {}

    // The benchmark's time per iteration is at most `limit_ms`.
    void at_most_ms(const std::string& run, double limit_ms, const std::string& what)
    {
        const double* s = find(run, what);
        if (!s) return;
        const double ms = *s * 1e3;
        verdict(what, fmt_ms(ms), "at most " + fmt_ms(limit_ms), ms <= limit_ms);
    }

    // Ours is at least `ratio` times as fast as theirs (1.0: at least as fast).
    void as_fast_as(const std::string& ours, const std::string& theirs, double ratio, const std::string& what)
    {
        const double* o = find(ours, what);
        const double* t = find(theirs, what);
        if (!o || !t) return;
        const double r = *t / *o;
        verdict(what, fmt_ratio(r), "at least " + fmt_ratio(ratio), r >= ratio);
    }

    // A check of its own (say, that two results agree).
    void holds(bool ok, const std::string& figure, const std::string& target, const std::string& what)
    {
        verdict(what, figure, target, ok);
    }

    // A target that could not be measured at all fails with its reason.
    void cannot_run(const std::string& what, const std::string& reason)
    {
        std::printf("%s: not measured (%s): NOT MET\n", what.c_str(), reason.c_str());
        failed_ = true;
    }

    int exit_status() const { return failed_ ? 1 : 0; }
    const TargetReporter& reporter() const { return reporter_; }

private:
    const double* find(const std::string& run, const std::string& what)
    {
        if (const auto e = reporter_.errors.find(run); e != reporter_.errors.end()) {
            cannot_run(what, run + ": " + e->second);
            return nullptr;
        }
        const auto it = reporter_.seconds.find(run);
        if (it == reporter_.seconds.end()) {
            cannot_run(what, run + " did not run");
            return nullptr;
        }
        return &it->second;
    }

    void verdict(const std::string& what, const std::string& figure, const std::string& target, bool met)
    {
        std::printf("%s: %s (target %s): %s\n", what.c_str(), figure.c_str(), target.c_str(), met ? "met" : "NOT MET");
        if (!met) failed_ = true;
    }

    static std::string fmt_ms(double ms)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.3f ms", ms);
        return buf;
    }
    static std::string fmt_ratio(double r)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2fx", r);
        return buf;
    }

    const TargetReporter& reporter_;
    bool failed_ = false;
};

// Runs the benchmarks of this program, then `check(targets)`; the exit status of main.
template <typename Check>
int run_and_check(int argc, char** argv, Check check)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Targets targets(reporter);
    check(targets);
    return targets.exit_status();
}

}  // namespace stickwise::bench
