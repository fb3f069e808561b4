// The script driver: reads commands line by line, runs them on a HeadlessHost and
// prints query answers to an output stream, each flushed at once. The first
// failing command prints "error: line N: REASON" and stops the run (exit 1).
// "text TARGET" answers a label's text; a button answers its child "Label"
// (an option's text, not its letter badge), anything else the first label below it.
// "rect TARGET" answers a target's on-screen rectangle in display pixels.
// "drag X1 Y1 X2 Y2 [STEPS]" moves one finger from (X1, Y1) to (X2, Y2) in
// display pixels: a touch that begins, moves in STEPS equal steps (10 unless
// given) one frame apart, and ends; it answers nothing. A drag scrolls the
// scroll view it starts on and clicks no button.
// "key NAME" presses a key as the window's keyboard does (NAME as key_events.h
// reads it: 1-5, A-E, Left, Enter, Escape, Shift+Tab, ...) and runs one frame.
// Layers add their own commands (the ad network's "ads", the share sheet's
// "shares") through AddCommand before the run; the driver counts their words
// as it counts its own, and they read numbers with DriverNumber/DriverInteger.
// "help" lists every command by its usage line, one a line, then "end".
#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "headless_host.h"

namespace ov {

// Splits one script line into words: blanks separate; a double-quoted word may
// hold blanks and the escapes \" \\ \n. Throws DriverError on an open quote.
std::vector<std::string> SplitScriptLine(const std::string& line);

// How every command reads a number word, the driver's own and a layer's alike:
// plain decimal text ("12", "-0.25": no exponent, no hex, no "inf") within the
// command's range, else a DriverError with the usage line and the range
// ("usage: wait S; '1e19' is not a number from 0 to 3600").
double DriverNumber(const std::string& word, double min, double max, const std::string& usage);
int DriverInteger(const std::string& word, int min, int max, const std::string& usage);

// How many words a command takes after its name; another count answers
// "usage: " and the command's usage line.
struct CommandWords {
    static constexpr size_t kAny = size_t(-1);
    size_t min = 0, max = kAny;
};

class ScriptDriver {
public:
    using Handler = std::function<void(const std::vector<std::string>& args, std::ostream& out)>;
    // The longest virtual time one command may span (an hour, 216 000 frames).
    static constexpr double kMaxWaitSeconds = 3600;
    ScriptDriver(HeadlessHost& host, std::ostream& out);
    // Adds (or replaces) a command for every driver made afterwards: `usage` is
    // its line in "help" ("shares"); args exclude the command word.
    static void AddCommand(const std::string& name, const std::string& usage, Handler handler, CommandWords words = {});
    // Runs every line; returns the exit status (0, or 1 after the first error).
    int Run(std::istream& in);
    // Runs one line (throws DriverError).
    void RunLine(const std::string& line);

private:
    struct Command {
        std::string usage;
        CommandWords words;
        Handler run;
    };
    static std::map<std::string, Command>& layerCommands();

    std::ostream& out_;
    std::map<std::string, Command> commands_;
};

}  // namespace ov
