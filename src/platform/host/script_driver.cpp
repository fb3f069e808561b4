// The script driver's parser and its fixed command set.
#include "script_driver.h"

#include <istream>
#include <ostream>

#include "platform/engine/application.h"
#include "platform/engine/class_library.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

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

std::map<std::string, ScriptDriver::Handler>& ScriptDriver::Extensions() {
    static std::map<std::string, Handler> ext;
    return ext;
}

namespace {
void need(const std::vector<std::string>& a, size_t min, size_t max, const char* usage) {
    if (a.size() < min || a.size() > max) throw DriverError(std::string("usage: ") + usage);
}
double number(const std::string& s) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) throw DriverError("not a number: '" + s + "'");
        return v;
    } catch (const std::logic_error&) {
        throw DriverError("not a number: '" + s + "'");
    }
}
int integer(const std::string& s) {
    auto v = TryParseInt(s);
    if (!v) throw DriverError("not an integer: '" + s + "'");
    return *v;
}
const char* boolText(bool b) {
    return b ? "true" : "false";
}
}  // namespace

ScriptDriver::ScriptDriver(HeadlessHost& host, std::ostream& out) : host_(host), out_(out) {
    auto& h = host_;
    auto line = [this](const std::string& s) { out_ << s << '\n' << std::flush; };
    commands_ = {
        {"size", [&h](auto& a, auto&) { need(a, 2, 2, "size W H"); h.SetSize(integer(a[0]), integer(a[1])); }},
        {"seed", [&h](auto& a, auto&) { need(a, 1, 1, "seed N"); h.Seed(std::stoull(a[0])); }},
        {"pref", [line](auto& a, auto&) {
             if (a.empty()) throw DriverError("usage: pref int|str|del|get KEY ...");
             if (a[0] == "int") { need(a, 3, 3, "pref int KEY N"); Prefs().SetInt(a[1], integer(a[2])); }
             else if (a[0] == "str") { need(a, 3, 3, "pref str KEY TEXT"); Prefs().SetString(a[1], a[2]); }
             else if (a[0] == "del") { need(a, 2, 2, "pref del KEY"); Prefs().DeleteKey(a[1]); }
             else if (a[0] == "get") {
                 need(a, 2, 2, "pref get KEY");
                 std::string kind = Prefs().KindOf(a[1]);
                 if (kind == "int") line("int " + std::to_string(Prefs().GetInt(a[1])));
                 else if (kind == "str") line("str " + EscapeForDriver(Prefs().GetString(a[1])));
                 else if (kind == "float") line("float " + ShortestNumber(Prefs().GetFloat(a[1])));
                 else line("none");
             } else throw DriverError("pref takes int, str, del or get");
         }},
        {"start", [&h](auto& a, auto&) { need(a, 0, 0, "start"); h.Start(); }},
        {"load", [&h](auto& a, auto&) { need(a, 1, 1, "load NAME"); h.Load(a[0]); }},
        {"wait", [&h](auto& a, auto&) { need(a, 1, 1, "wait S"); h.Wait(number(a[0])); }},
        {"frames", [&h](auto& a, auto&) { need(a, 1, 1, "frames N"); h.Frames(integer(a[0])); }},
        {"timescale", [&h](auto& a, auto&) { need(a, 1, 1, "timescale X"); h.TimeScale(float(number(a[0]))); }},
        {"tap", [&h](auto& a, auto&) { need(a, 1, 1, "tap TARGET"); h.Tap(a[0]); }},
        {"touch", [&h](auto& a, auto&) {
             need(a, 3, 3, "touch PHASE X Y");
             static const std::map<std::string, TouchPhase> phases = {
                 {"began", TouchPhase::Began}, {"moved", TouchPhase::Moved}, {"stationary", TouchPhase::Stationary},
                 {"ended", TouchPhase::Ended}, {"cancelled", TouchPhase::Canceled}};
             auto it = phases.find(a[0]);
             if (it == phases.end()) throw DriverError("PHASE is began, moved, stationary, ended or cancelled");
             h.Touch(it->second, float(number(a[1])), float(number(a[2])));
         }},
        {"call", [&h](auto& a, auto&) {
             need(a, 1, 2, "call Class.Op [ARG]");
             h.Call(a[0], a.size() == 2 ? std::optional<std::string>(a[1]) : std::nullopt);
         }},
        {"pause", [&h](auto& a, auto&) { need(a, 0, 0, "pause"); h.Pause(); }},
        {"resume", [&h](auto& a, auto&) { need(a, 0, 0, "resume"); h.Resume(); }},
        {"screenshot", [&h](auto& a, auto&) { need(a, 1, 1, "screenshot FILE"); h.Screenshot(a[0]); }},
        {"scene", [&h, line](auto& a, auto&) { need(a, 0, 0, "scene"); line(h.Scene()); }},
        {"text", [&h, line](auto& a, auto&) { need(a, 1, 1, "text TARGET"); line(h.Text(a[0])); }},
        {"shown", [&h, line](auto& a, auto&) { need(a, 1, 1, "shown TARGET"); line(boolText(h.Shown(a[0]))); }},
        {"color", [&h, line](auto& a, auto&) { need(a, 1, 1, "color TARGET"); line(h.ColorOf(a[0])); }},
        {"interactable", [&h, line](auto& a, auto&) { need(a, 1, 1, "interactable TARGET"); line(boolText(h.Interactable(a[0]))); }},
        {"enabled", [&h, line](auto& a, auto&) { need(a, 1, 1, "enabled TARGET"); line(boolText(h.Enabled(a[0]))); }},
        {"size", nullptr},
        {"position", [&h, line](auto& a, auto&) { need(a, 1, 1, "position TARGET"); line(h.PositionOf(a[0])); }},
        // Where a target is on the display, in pixels "x y w h": what a click
        // from outside (the desktop test's xdotool) aims at, halved for the window.
        {"rect", [&h, line](auto& a, auto&) {
             need(a, 1, 1, "rect TARGET");
             const RectF r = Engine::Get().PixelRect(h.Resolve(a[0]));
             line(ShortestNumber(r.x) + " " + ShortestNumber(r.y) + " " + ShortestNumber(r.w) + " " +
                  ShortestNumber(r.h));
         }},
        {"sprite", [&h, line](auto& a, auto&) { need(a, 1, 1, "sprite TARGET"); line(h.SpriteOf(a[0])); }},
        {"children", [&h, line](auto& a, auto&) { need(a, 1, 1, "children TARGET"); line(std::to_string(h.Children(a[0]))); }},
        {"field", [&h, line](auto& a, auto&) { need(a, 1, 1, "field Class.name"); line(h.Field(a[0])); }},
        {"log", [line](auto& a, auto&) {
             need(a, 0, 0, "log");
             for (auto& l : Log::TakeRecorded())
                 line(std::string(l.level == LogLevel::Info ? "info: " : "warning: ") + EscapeForDriver(l.text));
             line("end");
         }},
        {"urls", [line](auto& a, auto&) {
             need(a, 0, 0, "urls");
             for (auto& u : Application::TakeOpenedUrls()) line(EscapeForDriver(u));
             line("end");
         }},
        {"quitting", [line](auto& a, auto&) { need(a, 0, 0, "quitting"); line(boolText(Application::IsQuitting())); }},
        {"dump", [&h, this](auto& a, auto&) {
             need(a, 0, 1, "dump [TARGET]");
             out_ << h.Dump(a.empty() ? "" : a[0]) << std::flush;
         }},
    };
    // "size W H" is an action, "size TARGET" a query: told apart by the count.
    commands_["size"] = [&h, line](auto& a, auto&) {
        if (a.size() == 2) h.SetSize(integer(a[0]), integer(a[1]));
        else if (a.size() == 1) line(h.SizeOf(a[0]));
        else throw DriverError("usage: size W H | size TARGET");
    };
    for (auto& [name, handler] : Extensions()) commands_[name] = handler;
}

void ScriptDriver::AddCommand(const std::string& name, Handler handler) {
    commands_[name] = std::move(handler);
}

void ScriptDriver::RunLine(const std::string& raw) {
    auto words = SplitScriptLine(raw);
    if (words.empty() || words[0].starts_with("#")) return;
    auto it = commands_.find(words[0]);
    if (it == commands_.end() || !it->second) throw DriverError("unknown command '" + words[0] + "'");
    std::vector<std::string> args(words.begin() + 1, words.end());
    it->second(args, out_);
}

int ScriptDriver::Run(std::istream& in) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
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
