// The script driver's parser and its fixed command set.
#include "script_driver.h"

#include <charconv>
#include <climits>
#include <ctime>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "platform/engine/application.h"
#include "platform/engine/class_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/wall_clock.h"

namespace ov {

std::vector<std::string> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < n) {
                    char e = line[i++];
                    if (e == 'n') w += '\n';
                    else if (e == '"' || e == '\\') w += e;
                    else throw DriverError(std::string("unknown escape \\") + e);
                } else {
                    w += c;
                }
            }
            if (!closed) throw DriverError("a quoted argument is not closed");
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

std::map<std::string, ScriptDriver::Command>& ScriptDriver::layerCommands() {
    static std::map<std::string, Command> commands;
    return commands;
}

void ScriptDriver::AddCommand(const std::string& name, const std::string& usage, Handler handler, CommandWords words) {
    layerCommands()[name] = {usage, words, std::move(handler)};
}

namespace {
void need(const std::vector<std::string>& a, size_t min, size_t max, const std::string& usage) {
    if (a.size() < min || a.size() > max) throw DriverError("usage: " + usage);
}
[[noreturn]] void outOfRange(const std::string& s, const std::string& usage, const std::string& kind,
                             const std::string& min, const std::string& max) {
    throw DriverError("usage: " + usage + "; '" + s + "' is not " + kind + " from " + min + " to " + max);
}
// Digits with at most one point, after an optional minus: what from_chars
// reads besides (an exponent, "inf", "nan") is refused before it.
bool plainDecimal(const std::string& s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0, digits = 0, points = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++digits;
        else if (s[i] == '.' && ++points == 1) continue;
        else return false;
    }
    return digits > 0;
}
template <typename Int>
Int integer(const std::string& s, Int min, Int max, const std::string& usage) {
    Int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        outOfRange(s, usage, "an integer", std::to_string(min), std::to_string(max));
    return v;
}
}  // namespace

double DriverNumber(const std::string& s, double min, double max, const std::string& usage) {
    double v = 0;
    if (plainDecimal(s)) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(v) && v >= min && v <= max) return v;
    }
    outOfRange(s, usage, "a number", ShortestNumber(min), ShortestNumber(max));
}

int DriverInteger(const std::string& s, int min, int max, const std::string& usage) {
    return integer<int>(s, min, max, usage);
}

namespace {
// The ranges: an hour of virtual time at most per wait (216 000 frames, also
// the most frames or drag steps), a display of at most 100 000 pixels a side,
// pointer positions within a million pixels of the display, a time scale up to 100.
constexpr double kMaxWaitSeconds = ScriptDriver::kMaxWaitSeconds;
constexpr int kMaxFrames = 216000;
constexpr int kMaxDisplaySide = 100000;
constexpr double kMaxPointer = 1e6;
constexpr double kMaxTimeScale = 100;

const char* boolText(bool b) {
    return b ? "true" : "false";
}
void line(std::ostream& out, const std::string& s) {
    out << s << '\n' << std::flush;
}

// "date YYYY-MM-DD [HH:MM]": the wall clock stands at that local time from now on.
void fixDate(const std::vector<std::string>& a) {
    constexpr const char* usage = "date YYYY-MM-DD [HH:MM]";
    const std::string& d = a[0];
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') throw DriverError(std::string("usage: ") + usage);
    std::tm tm{};
    tm.tm_year = DriverInteger(d.substr(0, 4), 1970, 9999, usage) - 1900;
    tm.tm_mon = DriverInteger(d.substr(5, 2), 1, 12, usage) - 1;
    tm.tm_mday = DriverInteger(d.substr(8, 2), 1, 31, usage);
    if (a.size() == 2) {
        const std::string& t = a[1];
        if (t.size() != 5 || t[2] != ':') throw DriverError(std::string("usage: ") + usage);
        tm.tm_hour = DriverInteger(t.substr(0, 2), 0, 23, usage);
        tm.tm_min = DriverInteger(t.substr(3, 2), 0, 59, usage);
    } else {
        tm.tm_hour = 12;
    }
    tm.tm_isdst = -1;
    const std::time_t at = std::mktime(&tm);
    SetWallClockForTests([at] { return at; });
}

// A command of the driver's own: its usage line and how many words it takes.
struct Builtin {
    const char* name;
    const char* usage;
    size_t minArgs, maxArgs;
    std::function<void(const std::vector<std::string>& a, std::ostream& out)> run;
};
constexpr size_t kAny = CommandWords::kAny;
}  // namespace

ScriptDriver::ScriptDriver(HeadlessHost& host, std::ostream& out) : out_(out) {
    auto& h = host;
    using Args = const std::vector<std::string>&;
    const Builtin builtins[] = {
        // "size W H" is an action, "size TARGET" a query: told apart by the count.
        {"size", "size W H | size TARGET", 1, 2, [&h](Args a, std::ostream& o) {
             if (a.size() == 2)
                 h.SetSize(DriverInteger(a[0], 1, kMaxDisplaySide, "size W H"), DriverInteger(a[1], 1, kMaxDisplaySide, "size W H"));
             else line(o, h.SizeOf(a[0]));
         }},
        {"date", "date YYYY-MM-DD [HH:MM]", 1, 2, [](Args a, std::ostream&) { fixDate(a); }},
        {"seed", "seed N", 1, 1, [&h](Args a, std::ostream&) {
             h.Seed(integer<uint64_t>(a[0], 0, std::numeric_limits<uint64_t>::max(), "seed N"));
         }},
        {"pref", "pref int|str|del|get KEY ...", 1, kAny, [](Args a, std::ostream& o) {
             if (a[0] == "int") { need(a, 3, 3, "pref int KEY N");
                 Prefs().SetInt(a[1], DriverInteger(a[2], INT_MIN, INT_MAX, "pref int KEY N")); }
             else if (a[0] == "str") { need(a, 3, 3, "pref str KEY TEXT"); Prefs().SetString(a[1], a[2]); }
             else if (a[0] == "del") { need(a, 2, 2, "pref del KEY"); Prefs().DeleteKey(a[1]); }
             else if (a[0] == "get") {
                 need(a, 2, 2, "pref get KEY");
                 std::string kind = Prefs().KindOf(a[1]);
                 if (kind == "int") line(o, "int " + std::to_string(Prefs().GetInt(a[1])));
                 else if (kind == "str") line(o, "str " + EscapeForDriver(Prefs().GetString(a[1])));
                 else if (kind == "float") line(o, "float " + ShortestNumber(Prefs().GetFloat(a[1])));
                 else line(o, "none");
             } else throw DriverError("pref takes int, str, del or get");
         }},
        {"start", "start", 0, 0, [&h](Args, std::ostream&) { h.Start(); }},
        {"load", "load NAME", 1, 1, [&h](Args a, std::ostream&) { h.Load(a[0]); }},
        {"wait", "wait S", 1, 1, [&h](Args a, std::ostream&) { h.Wait(DriverNumber(a[0], 0, kMaxWaitSeconds, "wait S")); }},
        {"frames", "frames N", 1, 1, [&h](Args a, std::ostream&) { h.Frames(DriverInteger(a[0], 0, kMaxFrames, "frames N")); }},
        {"timescale", "timescale X", 1, 1, [&h](Args a, std::ostream&) {
             h.TimeScale(float(DriverNumber(a[0], 0, kMaxTimeScale, "timescale X")));
         }},
        {"tap", "tap TARGET", 1, 1, [&h](Args a, std::ostream&) { h.Tap(a[0]); }},
        {"key", "key NAME", 1, 1, [&h](Args a, std::ostream&) { h.Key(a[0]); }},
        {"touch", "touch PHASE X Y", 3, 3, [&h](Args a, std::ostream&) {
             static const std::map<std::string, TouchPhase> phases = {
                 {"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"stationary", TouchPhase::Stationary},
                 {"ended", TouchPhase::Ended}, {"cancelled", TouchPhase::Canceled}};
             auto it = phases.find(a[0]);
             if (it == phases.end()) throw DriverError("PHASE is began, moved, stationary, ended or cancelled");
             const char* usage = "touch PHASE X Y";
             h.Touch(it->second, float(DriverNumber(a[1], -kMaxPointer, kMaxPointer, usage)),
                     float(DriverNumber(a[2], -kMaxPointer, kMaxPointer, usage)));
         }},
        {"drag", "drag X1 Y1 X2 Y2 [STEPS]", 4, 5, [&h](Args a, std::ostream&) {
             const char* usage = "drag X1 Y1 X2 Y2 [STEPS]";
             auto at = [&a, usage](size_t i) { return float(DriverNumber(a[i], -kMaxPointer, kMaxPointer, usage)); };
             h.Drag(at(0), at(1), at(2), at(3), a.size() == 5 ? DriverInteger(a[4], 1, kMaxFrames, usage) : 10);
         }},
        {"call", "call Class.Op [ARG]", 1, 2, [&h](Args a, std::ostream&) {
             h.Call(a[0], a.size() == 2 ? std::optional<std::string>(a[1]) : std::nullopt);
         }},
        {"pause", "pause", 0, 0, [&h](Args, std::ostream&) { h.Pause(); }},
        {"resume", "resume", 0, 0, [&h](Args, std::ostream&) { h.Resume(); }},
        {"screenshot", "screenshot FILE", 1, 1, [&h](Args a, std::ostream&) { h.Screenshot(a[0]); }},
        {"scene", "scene", 0, 0, [&h](Args, std::ostream& o) { line(o, h.Scene()); }},
        {"text", "text TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.Text(a[0])); }},
        {"shown", "shown TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, boolText(h.Shown(a[0]))); }},
        {"color", "color TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.ColorOf(a[0])); }},
        {"interactable", "interactable TARGET", 1, 1,
         [&h](Args a, std::ostream& o) { line(o, boolText(h.Interactable(a[0]))); }},
        {"enabled", "enabled TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, boolText(h.Enabled(a[0]))); }},
        {"position", "position TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.PositionOf(a[0])); }},
        {"rect", "rect TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.RectOf(a[0])); }},
        {"sprite", "sprite TARGET", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.SpriteOf(a[0])); }},
        {"children", "children TARGET", 1, 1,
         [&h](Args a, std::ostream& o) { line(o, std::to_string(h.Children(a[0]))); }},
        {"field", "field Class.name", 1, 1, [&h](Args a, std::ostream& o) { line(o, h.Field(a[0])); }},
        {"log", "log", 0, 0, [](Args, std::ostream& o) {
             for (auto& l : Log::TakeRecorded())
                 line(o, std::string(l.level == LogLevel::Info ? "info: " : "warning: ") + EscapeForDriver(l.text));
             line(o, "end");
         }},
        {"urls", "urls", 0, 0, [](Args, std::ostream& o) {
             for (auto& u : Application::TakeOpenedUrls()) line(o, EscapeForDriver(u));
             line(o, "end");
         }},
        // The window's close button (or Alt+F4): the app may ask before it quits.
        {"close", "close", 0, 0, [](Args, std::ostream&) { Application::RequestClose(); }},
        {"focused", "focused", 0, 0, [](Args, std::ostream& o) {
             GameObject* f = Engine::Get().keys().focused();
             line(o, f ? f->Path() : "none");
         }},
        {"quitting", "quitting", 0, 0, [](Args, std::ostream& o) { line(o, boolText(Application::IsQuitting())); }},
        {"dump", "dump [TARGET]", 0, 1, [&h](Args a, std::ostream& o) { o << h.Dump(a.empty() ? "" : a[0]) << std::flush; }},
        {"help", "help", 0, 0, [this](Args, std::ostream& o) {
             for (auto& [name, command] : commands_) line(o, command.usage);
             line(o, "end");
         }},
    };
    for (const Builtin& b : builtins) commands_[b.name] = {b.usage, {b.minArgs, b.maxArgs}, b.run};
    for (auto& [name, command] : layerCommands()) commands_[name] = command;
}

void ScriptDriver::RunLine(const std::string& raw) {
    auto words = SplitScriptLine(raw);
    if (words.empty() || words[0].starts_with("#")) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end() || !it->second.run) throw DriverError("unknown command '" + words[0] + "'");
    std::vector<std::string> args(words.begin() + 1, words.end());
    need(args, it->second.words.min, it->second.words.max, it->second.usage);
    it->second.run(args, out_);
}

namespace {

enum class Read { Line, TooLong, End };

// The longest line a script may hold: far above any value a script sets (a store
// of 10 000 statistics records is 0.3 MB), and it bounds what one line costs.
constexpr size_t kMaxLineBytes = 4 << 20;

// Reads one line without its newline, never more than kMaxLineBytes of it: a
// longer line is refused before it is read whole.
Read ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return Read::Line;
        if (line.size() == kMaxLineBytes) return Read::TooLong;
        line.push_back(char(c));
    }
    return any ? Read::Line : Read::End;
}

}  // namespace

int ScriptDriver::Run(std::istream& in) {
    std::string line;
    int number = 0;
    for (Read read; (read = ReadLine(in, line)) != Read::End;) {
        ++number;
        if (read == Read::TooLong) {
            out_ << "error: line " << number << ": longer than " << kMaxLineBytes
                 << " bytes, the most a driver line may hold\n" << std::flush;
            return 1;
        }
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            out_ << "error: line " << number << ": " << e.what() << '\n' << std::flush;
            return 1;
        }
    }
    return 0;
}

}  // namespace ov
