/*
 * Parses trace lines of the form "ns kind fields" into one vector per kind, and derives latency
 * and timing-error figures from them in ms. Every figure scans the vectors in file order and pairs
 * each event with the first matching later one, so the trace is expected to be in time order.
 * percentile() and median() then summarise any of those figures.
 */
#include "trace_log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bench {

Trace read_trace(std::istream& in) {
    Trace trace;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::int64_t ns = 0;
        std::string kind;
        // If the timestamp fails to parse, the stream fails, kind stays empty, no branch matches,
        // and the line is counted as unread.
        fields >> ns >> kind;
        bool read = false;
        if (kind == "tick") {
            Tick t;
            t.ns = ns;
            read = static_cast<bool>(fields >> t.timer >> t.interval_ms >> t.due_ms);
            if (read) trace.ticks.push_back(std::move(t));
        } else if (kind == "key") {
            KeyPress k;
            k.ns = ns;
            read = static_cast<bool>(fields >> k.x_time_ms >> k.key);
            if (read) trace.keys.push_back(k);
        } else if (kind == "paint") {
            Paint p;
            p.ns = ns;
            // A paint's window is the rest of the line, spaces included. A line with no title ends
            // at eof with failbit set, and the eof() check still keeps it, with an empty window.
            fields >> std::ws;
            std::getline(fields, p.window);
            read = static_cast<bool>(fields) || fields.eof();
            if (read) trace.paints.push_back(std::move(p));
        } else if (kind == "button") {
            ButtonAction b;
            b.ns = ns;
            read = static_cast<bool>(fields >> b.button >> b.what);
            if (read) trace.buttons.push_back(std::move(b));
        } else if (kind == "pad") {
            PadChange c;
            c.ns = ns;
            read = static_cast<bool>(fields >> c.button >> c.down);
            if (read) trace.pad_changes.push_back(c);
        } else if (kind == "sample") {
            SampleAsk a;
            a.ns = ns;
            read = static_cast<bool>(fields >> a.sample >> a.play);
            if (read) trace.samples.push_back(std::move(a));
        } else if (kind == "sound") {
            Sounded s;
            s.ns = ns;
            read = static_cast<bool>(fields >> s.play);
            if (read) trace.sounds.push_back(s);
        } else if (kind == "output") {
            // An output line sets the trace-wide rate and frame count, and a later output line
            // overwrites an earlier one.
            read = static_cast<bool>(fields >> trace.output_rate >> trace.output_frames);
        }
        if (!read) ++trace.unread_lines;
    }
    return trace;
}

std::optional<std::int64_t> first_paint(const Trace& trace, std::string_view title) {
    for (const Paint& p : trace.paints)
        if (p.window.starts_with(title)) return p.ns;
    return std::nullopt;
}

std::vector<double> interval_errors(const Trace& trace, std::string_view timer) {
    std::vector<double> errors;
    const Tick* previous = nullptr;
    for (const Tick& t : trace.ticks) {
        if (t.timer != timer) continue;
        // The first tick of each timer only becomes the previous tick, so n ticks give n-1 errors.
        // For example, ticks 16.5 ms apart with due moments 16 ms apart give 0.5.
        if (previous)
            errors.push_back(static_cast<double>(t.ns - previous->ns) / 1e6 -
                             static_cast<double>(t.due_ms - previous->due_ms));
        previous = &t;
    }
    return errors;
}

std::vector<double> key_to_paint(const Trace& trace, std::string_view title) {
    std::vector<double> latencies;
    for (const KeyPress& k : trace.keys) {
        const auto answer = std::ranges::find_if(
            trace.paints, [&](const Paint& p) { return p.ns >= k.ns && p.window.starts_with(title); });
        if (answer == trace.paints.end() || answer->ns - k.ns > 1'000'000'000) continue;
        // X time is the server's monotonic clock in ms, kept in 32 bits.
        const auto paint_ms = static_cast<std::uint32_t>(answer->ns / 1'000'000);
        // The paint time is cut to 32-bit ms to match the X time, and the unsigned subtraction
        // wraps with the counter. For example, paint ns 5'000'300'000 gives 5000 ms, and with
        // x_time 4990 that makes since 10, plus a fraction of 0.3, for 10.3 ms.
        const auto since = static_cast<std::int32_t>(paint_ms - static_cast<std::uint32_t>(k.x_time_ms));
        const double fraction = static_cast<double>(answer->ns % 1'000'000) / 1e6;
        latencies.push_back(since + fraction);
    }
    return latencies;
}

std::vector<double> pad_to_paint(const Trace& pad, const Trace& trace, std::string_view title) {
    std::vector<double> latencies;
    const auto& changes = pad.pad_changes;
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (!change->down) continue;
        // A button action counts for this change only if it falls before the pad's next change, or
        // within one second when this is the last change.
        const std::int64_t before =
            std::next(change) == changes.end() ? change->ns + 1'000'000'000 : std::next(change)->ns;
        const auto acted = std::ranges::find_if(trace.buttons, [&](const ButtonAction& b) {
            // Only presses that acted count; repeats and releases are skipped.
            return b.ns >= change->ns && b.ns < before && b.what == "press";
        });
        if (acted == trace.buttons.end()) continue;
        const auto answer = std::ranges::find_if(
            trace.paints, [&](const Paint& p) { return p.ns >= acted->ns && p.window.starts_with(title); });
        if (answer == trace.paints.end() || answer->ns - change->ns > 1'000'000'000) continue;
        latencies.push_back(static_cast<double>(answer->ns - change->ns) / 1e6);
    }
    return latencies;
}

std::vector<double> ask_to_sound(const Trace& trace) {
    std::vector<double> latencies;
    for (const SampleAsk& ask : trace.samples) {
        const auto sounded =
            std::ranges::find_if(trace.sounds, [&](const Sounded& s) { return s.play == ask.play; });
        if (sounded != trace.sounds.end())
            latencies.push_back(static_cast<double>(sounded->ns - ask.ns) / 1e6);
    }
    return latencies;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // For example, with {10, 20, 30, 40} and p = 50, rank is 1.5, below is 1 and above is 2,
    // giving 25. With p = 100, above is clamped to the last index. values is taken by value, so
    // sorting leaves the caller's vector as it was.
    const double rank = p / 100 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

} // namespace bench
